#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/character_table.h"
#include "core/operations.h"
#include "tables/group_tables.h"
#include "tables_cli/command_line.h"
#include "tables_cli/document.h"
#include "text/json.h"

namespace ico::tables_cli {

/// What every report reads: the operations, the request, and the group's character table,
/// built only when a report asks for it (a lattice needs none).
class Context {
 public:
  Context(const core::Operations& ops, const Request& request) : ops_(ops), request_(request) {}

  const core::Operations& ops() const { return ops_; }
  const Request& request() const { return request_; }
  const tables::GroupTables& tables() const { return ops_.tables(); }
  const core::CharacterTable& Table() const;
  /// The group's name, in the notation asked for or Schoenflies.
  std::string GroupName() const;
  /// Element e by number, or by symbol in the notation asked for.
  std::string ElementText(tables::Element e) const;
  /// The elements one after the other: numbers by blanks, symbols by commas.
  std::string ElementList(const std::vector<tables::Element>& elements) const;

 private:
  const core::Operations& ops_;
  const Request& request_;
  mutable std::optional<core::CharacterTable> table_;
};

/// What a request computed, ready to be written: only the writer of the format asked for runs.
struct Answer {
  std::function<void(Document&)> document;      // text, Markdown and LaTeX
  std::function<void(text::JsonWriter&)> json;  // the members of the answer's object
  std::function<std::string()> drawing;         // dot and svg, which only the lattice draws
};

// The reports, one family to a file.
// Classes and characters, with reductions and products (characters_report.cpp):
Answer ClassesReport(const Context& c);
Answer CharactersReport(const Context& c);
Answer ReduceReport(const Context& c);
Answer ProductReport(const Context& c);
// Vibrations and splitting (vibrations_report.cpp):
Answer VibrationsReport(const Context& c);
Answer SplittingReport(const Context& c);
// Correlation (correlation_report.cpp):
Answer CorrelateReport(const Context& c);
// The subgroup lattice (lattice_report.cpp):
Answer LatticeReport(const Context& c);
// Representations as matrices (matrices_report.cpp):
Answer MatricesReport(const Context& c);
// Symmetry-adapted combinations (combinations_report.cpp):
Answer SalcReport(const Context& c);
// Coupling coefficients (coupling_report.cpp):
Answer CouplingReport(const Context& c);
// The Jahn-Teller effect of a term (jahn_teller_report.cpp):
Answer JahnTellerReport(const Context& c);

}  // namespace ico::tables_cli
