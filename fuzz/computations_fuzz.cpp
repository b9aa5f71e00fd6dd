// Any product table of values 1-60, whether a group or not, and any element list: the coset,
// conjugate, centralizer, normalizer and identification computations stay inside their
// arrays, end, and give only elements of the point group.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/conjugates.h"
#include "core/cosets.h"
#include "core/identify_subgroup.h"
#include "core/set_operations.h"
#include "tables/group_tables.h"

namespace {

using ico::tables::Element;
using ico::tables::Group;

void CheckElements(std::span<const Element> elements, int order) {
  for (const Element e : elements) {
    if (e < 1 || e > order) __builtin_trap();
  }
}

}  // namespace

// The input: two selector bytes (group, subgroup entry), then the product table of I row by
// row, one byte an entry (taken modulo 60), repeated if short; what follows the table is an
// element list.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kTable = ico::tables::kOrderI * ico::tables::kOrderI;
  if (size < 3) return 0;
  const Group group = (data[0] & 1) != 0 ? Group::kIh : Group::kI;
  const std::uint8_t* table = data + 2;
  const std::size_t table_bytes = size - 2;
  ico::tables::RotationTable rotations{};
  for (std::size_t i = 0; i < kTable; ++i) {
    rotations[i / ico::tables::kOrderI][i % ico::tables::kOrderI] =
        static_cast<Element>(1 + table[i % table_bytes] % ico::tables::kOrderI);
  }
  const ico::tables::GroupTables t = ico::tables::BuildUncheckedTables(rotations);
  const int order = t.GroupOrder(group);
  const int entry = 1 + data[1] % t.SubgroupCount(group);

  std::vector<Element> listed;
  for (std::size_t i = kTable; i < table_bytes; ++i) {
    listed.push_back(static_cast<Element>(1 + table[i] % order));
  }

  const ico::core::CosetDecomposition cosets = ico::core::DecomposeIntoCosets(t, group, entry);
  // Each row starts at an element no row covered yet, so there are at most `order` rows
  // (in a table that is no group they may overlap).
  if (cosets.n() > order) __builtin_trap();
  for (int i = 1; i <= cosets.n(); ++i) {
    if (static_cast<int>(cosets.Row(i).size()) != cosets.m()) __builtin_trap();
    CheckElements(cosets.Row(i), order);
  }

  const ico::core::ConjugateWork conjugates = ico::core::ComputeConjugates(t, group, entry);
  for (int c = 1; c <= conjugates.n(); ++c) {
    CheckElements(conjugates.ConjugateRow(c), order);
    CheckElements(conjugates.ConjugatorRow(c), order);
  }

  for (const std::span<const Element> set :
       {t.SubgroupElements(entry), std::span<const Element>(listed)}) {
    CheckElements(ico::core::ComputeCentralizer(t, group, set).Elements(), order);
    CheckElements(ico::core::ComputeNormalizer(t, group, set).Elements(), order);
    const ico::core::Identification named = ico::core::IdentifySubgroup(t, group, set);
    if (!named.whole_group && (named.entry < 1 || named.entry > t.SubgroupCount(group))) {
      __builtin_trap();
    }
  }
  ico::core::IsNormalSubgroup(t, group, entry);
  return 0;
}
