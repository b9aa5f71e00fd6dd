#pragma once

#include <string>
#include <string_view>

namespace ico::tables_cli {

/// A class or representation name as the core spells it ("12C5^2", "sigma_v'(yz)", "T1g",
/// "A''") written for a reader: "12C5²", "σv′(yz)", "T1g", "A″".
std::string TextName(std::string_view name);

/// A sentence of the core's (the axes convention) for a reader: the names in it as TextName
/// writes them, sqrt5 as √5.
std::string TextProse(std::string_view prose);

/// The name of a point-group type for LaTeX math mode: "C_{2v}", "I_{h}", "S_{10}", "T".
std::string LatexTypeName(std::string_view type);

/// The same name for LaTeX math mode: "12C_{5}^{2}", "\sigma_{v}'(yz)", "T_{1g}", "A''".
std::string LatexName(std::string_view name);

/// `text` with LaTeX's special characters escaped and its few symbols (√5, ×, Γ, σ, χ, φ,
/// primes, superscripts) in LaTeX, for running text.
std::string LatexEscaped(std::string_view text);

}  // namespace ico::tables_cli
