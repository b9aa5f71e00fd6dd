#include "features/vectorrep/element_entry.h"

#include <string_view>

#include "core/vector_rep.h"
#include "shell/context.h"

namespace ico::features::vectorrep {
namespace {

constexpr std::string_view kRule =
    "------------------------------------------------------------------------";
static_assert(kRule.size() == 72);

void TwoZones(platform::Output& out) {
  out.Zone();
  out.Zone();
}

// The third entry's first zone advance cannot reach column 71 on an 80-column line, so it
// ends the line and the second lands on the next one: each matrix row is then followed by a
// line of 14 blanks. On a 136-column printer both stay on the row.
void WriteMatrix(platform::Output& out, EntryDevice device, const core::VectorMatrices& matrices,
                 int e) {
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) {
      for (const std::string_view text : core::ClassifyEntry(matrices.At(e, r, c))) {
        out.Text(text);
        TwoZones(out);
      }
    }
    out.LineEnd();
    if (device == EntryDevice::kPrinter) out.LineEnd();
  }
}

void WritePermutation(platform::Output& out, const core::VertexPermutations& permutations, int e) {
  for (int v = 1; v <= core::kVertexCount; ++v) {
    out.Text("     ");
    out.Number(v);
    out.Zone();
    out.Text("------->");
    out.Zone();
    out.Number(permutations.At(e, v));
    out.LineEnd();
  }
}

}  // namespace

void WriteElementEntry(platform::Output& out, EntryDevice device, const RepresentationData& data,
                       int e) {
  const bool printer = device == EntryDevice::kPrinter;

  out.Text("ELEMENT #");
  out.Zone();
  out.Text(" INTERNATIONAL NOTATION");
  out.Zone();
  out.Text("    SCHONFLIES NOTATION");
  out.LineEnd();
  out.Line(kRule);

  out.Number(e);
  TwoZones(out);
  out.Text(data.tables.Symbol(tables::Notation::kInternational, e));
  TwoZones(out);
  out.Text(data.tables.Symbol(tables::Notation::kSchoenflies, e));
  out.LineEnd();
  out.Line(kRule);
  if (printer) out.LineEnd();

  WriteMatrix(out, device, data.matrices, e);
  if (printer) out.EmptyLines(2);

  WritePermutation(out, data.permutations, e);
}

}  // namespace ico::features::vectorrep
