#pragma once

#include "core/character_table.h"
#include "core/operations.h"

namespace ico::core {

/// The character of the 2l + 1 spherical harmonics of degree l: a rotation by θ gives
/// 1 + Σ_{m=1..l} 2 cos mθ, with 2 cos θ = trace - 1 of the program's matrix and the multiples
/// from 2 cos (m+1)θ = 2 cos θ · 2 cos mθ - 2 cos (m-1)θ; the inversion times a rotation gives
/// (-1)^l times the rotation's. Throws std::invalid_argument for l < 0.
Character HarmonicCharacter(const Operations& ops, const CharacterTable& table, int l);

}  // namespace ico::core
