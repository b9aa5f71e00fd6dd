#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace ico::features::vectorrep {

/// One test of EntryClassifier: |x - value| < 1e-6 in double precision prints `text`.
struct EntryTest {
  double value;
  std::string_view text;
};

/// The nine exact values a matrix entry can take, in the order they are tried. T = 1.618034,
/// so .5T = 0.809017 and .5/T = 0.309017. The negative ones read |c + x|, which is exactly
/// |x - (-c)| in floating point.
inline constexpr std::array<EntryTest, 9> kEntryTests = {{
    {.value = 0.0, .text = "0"},
    {.value = 1.0, .text = "1"},
    {.value = -1.0, .text = "-1"},
    {.value = 0.809017, .text = ".5T"},
    {.value = -0.809017, .text = "-.5T"},
    {.value = 0.309017, .text = ".5/T"},
    {.value = -0.309017, .text = "-.5/T"},
    {.value = 0.5, .text = ".5"},
    {.value = -0.5, .text = "-.5"},
}};

/// The texts of every test that `x` passes, in test order; each is printed. With the built
/// matrices exactly one passes for every entry.
std::vector<std::string_view> ClassifyEntry(float x);

}  // namespace ico::features::vectorrep
