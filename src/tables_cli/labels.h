#pragma once

#include <string>
#include <string_view>

#include "core/character_table.h"
#include "core/point_group_type.h"

namespace ico::tables_cli {

/// How one output spells the labels of classes and representations: the symbols and the marks
/// around indices, powers and primes. Markdown and JSON write what the plain text does.
struct LabelSpelling {
  std::string_view sigma;
  std::string (*subscript)(std::string_view text);
  std::string (*superscript)(int power);
  std::string_view prime;
  std::string_view double_prime;
};

/// For a reader: "12C5²", "σv′(yz)", "T1g", "A″".
extern const LabelSpelling kTextSpelling;
/// For LaTeX math mode: "12C_{5}^{2}", "\sigma_{v}'(yz)", "T_{1g}", "A''".
extern const LabelSpelling kLatexSpelling;

/// A class's label, its size written before the symbol when more than one.
std::string ClassLabelText(const core::ConjugacyClass& cls,
                           const LabelSpelling& spelling = kTextSpelling);
std::string IrrepLabelText(const core::IrrepLabel& label,
                           const LabelSpelling& spelling = kTextSpelling);

/// The name of a point-group type for LaTeX math mode: "C_{2v}", "I_{h}", "S_{10}", "T".
std::string LatexTypeName(core::PointGroupType type);

/// `text` with LaTeX's special characters escaped and its few symbols (√5, ×, Γ, σ, χ, φ,
/// primes, superscripts) in LaTeX, for running text.
std::string LatexEscaped(std::string_view text);

}  // namespace ico::tables_cli
