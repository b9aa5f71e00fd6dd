#pragma once

#include <cstdint>

namespace ico::tables {

/// Element numbers are 16-bit, 1..120; 0 means "none".
using Element = std::int16_t;

inline constexpr int kOrderI = 60;
inline constexpr int kOrderIh = 120;
inline constexpr int kSubgroupCount = 163;
inline constexpr int kInversion = 61;

}  // namespace ico::tables
