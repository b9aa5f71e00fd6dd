/*
 * Turns a matrix entry into its exact-value texts by comparing it, widened to double, with each
 * table value in turn.
 */
#include "features/vectorrep/entry_classifier.h"

#include <cmath>

namespace ico::features::vectorrep {

std::vector<std::string_view> ClassifyEntry(float x) {
  constexpr double kTolerance = 1e-6;
  std::vector<std::string_view> texts;
  for (const EntryTest& test : kEntryTests) {
    if (std::abs(static_cast<double>(x) - test.value) < kTolerance) texts.push_back(test.text);
  }
  return texts;
}

}  // namespace ico::features::vectorrep
