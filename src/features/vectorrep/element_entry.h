#pragma once

#include "core/vector_rep.h"
#include "platform/output.h"
#include "tables/group_tables.h"

namespace ico::features::vectorrep {

/// The screen leaves out the empty lines that space the printed page.
enum class EntryDevice { kScreen, kPrinter };

/// What one element entry needs: the symbols and the per-run data.
struct RepresentationData {
  const tables::GroupTables& tables;
  const core::VectorMatrices& matrices;
  const core::VertexPermutations& permutations;
};

/// Writes element e: heading, rules, number and both symbols, the matrix in exact values and
/// the twelve vertex images.
void WriteElementEntry(platform::Output& out, EntryDevice device, const RepresentationData& data,
                       int e);

}  // namespace ico::features::vectorrep
