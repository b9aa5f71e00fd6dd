/*
 * Splits a subgroup of Ih into conjugacy classes, or gathers which elements carry one element to
 * each of its conjugates, using the product and inverse tables. Both functions work on a sorted
 * copy, so the caller's order does not affect the result.
 */
#include "core/conjugacy_classes.h"

#include <algorithm>

#include "tables/element_mask.h"

namespace ico::core {

std::vector<std::vector<tables::Element>> ConjugacyPartition(
    const tables::GroupTables& tables, std::span<const tables::Element> elements) {
  std::vector<tables::Element> sorted(elements.begin(), elements.end());
  std::sort(sorted.begin(), sorted.end());
  tables::ElementMask placed;
  std::vector<std::vector<tables::Element>> classes;
  for (const tables::Element x : sorted) {
    // Classes are disjoint, so a placed x would only rebuild an earlier class.
    if (placed.Has(x)) continue;
    tables::ElementMask members;
    for (const tables::Element g : sorted) {
      members.Add(tables.Product(tables.Product(g, x), tables.Inverse(g)));
    }
    std::vector<tables::Element>& cls = classes.emplace_back();
    // CharacterTable::ClassOf binary-searches these lists, so members are taken in sorted order.
    for (const tables::Element y : sorted) {
      if (members.Has(y)) {
        cls.push_back(y);
        placed.Add(y);
      }
    }
  }
  return classes;
}

std::vector<Conjugation> Conjugations(const tables::GroupTables& tables,
                                      std::span<const tables::Element> elements,
                                      tables::Element g) {
  std::vector<tables::Element> sorted(elements.begin(), elements.end());
  std::sort(sorted.begin(), sorted.end());
  std::vector<Conjugation> conjugations;
  for (const tables::Element x : sorted) {
    const tables::Element conjugate = tables.Product(tables.Product(x, g), tables.Inverse(x));
    // The x giving one conjugate form a coset of g's centralizer, so in a group the lists are
    // equally long: 60 / 12 = 5 for a five-fold rotation in I.
    auto it = std::find_if(conjugations.begin(), conjugations.end(),
                           [conjugate](const Conjugation& c) { return c.conjugate == conjugate; });
    if (it == conjugations.end()) it = conjugations.insert(conjugations.end(), {conjugate, {}});
    it->by.push_back(x);
  }
  std::sort(conjugations.begin(), conjugations.end(),
            [](const Conjugation& a, const Conjugation& b) { return a.conjugate < b.conjugate; });
  return conjugations;
}

}  // namespace ico::core
