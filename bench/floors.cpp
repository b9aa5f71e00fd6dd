/*
 * Replays the bare table reads and arithmetic of the computations, giving times against which the
 * program's own can be divided. The Find functions do the searching and testing beforehand and
 * record how far each test reads or which representatives are needed. The loop functions then
 * repeat just those products from the record, which must come from the same tables and group.
 * Loading and the matrices need no such record: the one fills buffers sized in advance, the other
 * works from constants.
 */
#include "floors.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "features/cosets/decompose.h"
#include "tables/builtin_data.h"

namespace ico::bench::floors {

using tables::Element;

// The file buffer holds 65536 bytes. The other two grow to the total over all data runs, so
// LoadTables can write by index without allocating.
LoadFloor::LoadFloor() : file(std::size_t{1} << 16) {
  for (const tables::DataRun& run : tables::BuiltinDataSequence()) {
    texts.resize(texts.size() + run.texts.size());
    numbers.resize(numbers.size() + run.numbers.size());
  }
}

int LoadTables(LoadFloor& work, const std::filesystem::path& mtable_path) {
  const int fd = ::open(mtable_path.c_str(), O_RDONLY);
  if (fd < 0) throw std::runtime_error("cannot open " + mtable_path.string());
  // One call reads at most the size of the buffer, and nothing is allocated for it.
  const ssize_t size = ::read(fd, work.file.data(), work.file.size());
  ::close(fd);
  // Zero means an empty file and a negative size a failed read; both throw, after the descriptor
  // has been closed.
  if (size <= 0) throw std::runtime_error("cannot read " + mtable_path.string());

  int count = 0;
  int value = 0;
  bool in_number = false;
  // Parsing stops once the 3600 products of the 60 x 60 table are stored, whatever follows them.
  for (ssize_t i = 0; i < size && count < tables::kOrderI * tables::kOrderI; ++i) {
    const char c = work.file[static_cast<std::size_t>(i)];
    if (c >= '0' && c <= '9') {
      // The digits of 12 give 1 and then 1 * 10 + 2 = 12; the first character that is not a digit
      // ends the number.
      value = value * 10 + (c - '0');
      in_number = true;
    } else if (in_number) {
      // Numbers fill the table row by row: count 61 goes to row 1, column 1.
      work.mult[static_cast<std::size_t>(count / 60)][static_cast<std::size_t>(count % 60)] =
          static_cast<Element>(value);
      ++count;
      value = 0;
      in_number = false;
    }
  }
  // A file that ends right after a digit has no character to close its last number, so it is
  // stored here. The count test keeps the index inside the table.
  if (in_number && count < tables::kOrderI * tables::kOrderI) {
    work.mult[static_cast<std::size_t>(count / 60)][static_cast<std::size_t>(count % 60)] =
        static_cast<Element>(value);
  }
  for (std::size_t a = 0; a < 60; ++a) {
    for (std::size_t b = 0; b < 60; ++b) {
      // Element 60 + k is element k times the inversion, which commutes with everything and
      // cancels in pairs. If a product is 7, two inverted factors give 7 again and one gives 67.
      const Element p = work.mult[a][b];
      work.mult[60 + a][60 + b] = p;
      work.mult[60 + a][b] = static_cast<Element>(60 + p);
      work.mult[a][60 + b] = static_cast<Element>(60 + p);
    }
  }
  // These indices run on across the data runs, in the same sequence the constructor used for the
  // sizes.
  std::size_t text = 0;
  std::size_t number = 0;
  for (const tables::DataRun& run : tables::BuiltinDataSequence()) {
    for (const std::string_view s : run.texts) work.texts[text++] = s;
    for (const Element e : run.numbers) work.numbers[number++] = e;
  }
  // The inverses are the built-in numbers that follow the symbols.
  for (std::size_t k = 0; k < 60; ++k) {
    work.inverse[k] = work.numbers[k];
    // An inverted element has an inverted inverse: if 5 has inverse 9, then 65 has inverse 69.
    work.inverse[60 + k] = static_cast<Element>(60 + work.numbers[k]);
  }
  // Reads the last entry filled in each table; the index needs at least one text to have been
  // copied.
  return work.mult[119][119] + work.inverse[119] + static_cast<int>(work.texts[text - 1].size());
}

SetReads FindCentreReads(const tables::GroupTables& t, int group) {
  SetReads centre;
  for (int s = 1; s <= t.GroupOrder(group); ++s) centre.set.push_back(static_cast<Element>(s));
  for (int x = 1; x <= t.GroupOrder(group); ++x) {
    std::size_t read = 0;
    while (read < centre.set.size()) {
      // The index advances before the comparison, so the failing element is counted too. An x that
      // commutes with the first two elements but not the third gets 3.
      const Element s = centre.set[read++];
      if (t.Product(x, s) != t.Product(s, x)) break;
    }
    // A count is at most the group order, 120, and so fits in eight bits.
    centre.reads.push_back(static_cast<std::uint8_t>(read));
  }
  return centre;
}

int Centralizers(const tables::GroupTables& t, int group, const SetReads& centre) {
  const int order = t.GroupOrder(group);
  int folded = 0;
  for (int s = 1; s <= order; ++s) {
    // The exclusive or brings both products into the sum with one cheap operation. For 60 elements
    // this loop makes 7200 reads.
    for (int x = 1; x <= order; ++x) folded += t.Product(x, s) ^ t.Product(s, x);
  }
  for (std::size_t k = 0; k < centre.reads.size(); ++k) {
    // Position k of the counts belongs to element k + 1, because x was tried from 1 upwards.
    const int x = static_cast<int>(k) + 1;
    for (std::size_t j = 0; j < centre.reads[k]; ++j) {
      const Element s = centre.set[j];
      folded += t.Product(x, s) ^ t.Product(s, x);
    }
  }
  return folded;
}

std::vector<SetReads> FindConjugationReads(const tables::GroupTables& t, int group,
                                           bool until_first_failing_x) {
  std::vector<SetReads> all;
  for (int entry = 1; entry <= t.SubgroupCount(group); ++entry) {
    const auto elements = t.SubgroupElements(entry);
    SetReads set{.set = {elements.begin(), elements.end()}, .reads = {}};
    for (int x = 1; x <= t.GroupOrder(group); ++x) {
      std::size_t read = 0;
      bool kept = true;
      while (kept && read < set.set.size()) {
        const Element y = t.Product(x, t.Product(set.set[read++], t.Inverse(x)));
        // The conjugate x s x^-1 must lie in the set again; the first one outside ends the reading
        // for this x.
        kept = std::find(set.set.begin(), set.set.end(), y) != set.set.end();
      }
      set.reads.push_back(static_cast<std::uint8_t>(read));
      // The break comes after the count is stored, so the failing x is included. For a set of
      // three, counts 3, 3, 1 mean that x = 3 failed at its first element and x = 4 was never
      // tried.
      if (!kept && until_first_failing_x) break;
    }
    all.push_back(std::move(set));
  }
  return all;
}

int Conjugations(const tables::GroupTables& t, const std::vector<SetReads>& all) {
  int folded = 0;
  for (const SetReads& set : all) {
    for (std::size_t k = 0; k < set.reads.size(); ++k) {
      const int x = static_cast<int>(k) + 1;
      // The inverse is fetched once per x, since it is the same for all the elements read.
      const Element x_inverse = t.Inverse(x);
      for (std::size_t j = 0; j < set.reads[k]; ++j) {
        folded += t.Product(x, t.Product(set.set[j], x_inverse));
      }
    }
  }
  return folded;
}

int Conjugates(const tables::GroupTables& t, int group) {
  int folded = 0;
  for (int entry = 1; entry <= t.SubgroupCount(group); ++entry) {
    const auto h = t.SubgroupElements(entry);
    // In the group of 60 this leaves 59 values of g, so a subgroup of 12 costs 59 * 12 * 2 = 1416
    // products.
    for (int g = 2; g <= t.GroupOrder(group); ++g) {
      const Element g_inverse = t.Inverse(g);
      for (const Element e : h) folded += t.Product(t.Product(g, e), g_inverse);
    }
  }
  return folded;
}

std::vector<CosetRepresentatives> FindCosetRepresentatives(const tables::GroupTables& t,
                                                           int group) {
  std::vector<CosetRepresentatives> all;
  for (int entry = 1; entry <= t.SubgroupCount(group); ++entry) {
    const auto d = features::cosets::DecomposeIntoCosets(t, group, entry);
    CosetRepresentatives reps{.entry = entry};
    // Row 1 is the subgroup itself and needs no products, so the rows start at 2.
    for (int i = 2; i <= d.n(); ++i) {
      reps.rows.push_back(d.Row(i)[0]);
      // The mark at i - 1 relates row i to the row before it. Unless it says they share a double
      // coset, row i opens a new one and its first element represents it.
      if (d.Mark(i - 1) != features::cosets::CosetMark::kSameDoubleCoset) {
        reps.double_cosets.push_back(d.Row(i)[0]);
      }
    }
    all.push_back(std::move(reps));
  }
  return all;
}

int Cosets(const tables::GroupTables& t, const std::vector<CosetRepresentatives>& all) {
  int folded = 0;
  for (const CosetRepresentatives& reps : all) {
    const auto h = t.SubgroupElements(reps.entry);
    // A subgroup of 12 in the group of 60 has 5 rows, 4 of them after the subgroup, so 4 * 12 = 48
    // products fill them.
    for (const Element x : reps.rows) {
      for (const Element e : h) folded += t.Product(x, e);
    }
    for (const Element g : reps.double_cosets) {
      for (const Element e : h) folded += t.Product(e, g);
    }
  }
  return folded;
}

float MatricesAndImages() {
  using Matrix = std::array<std::array<float, 3>, 3>;
  constexpr float kG[3][3] = {{.5f, -.809017f, .309017f},
                              {.809017f, .309017f, -.5f},
                              {.309017f, .5f, .809017f}};
  constexpr float kT = 0.618034f;
  constexpr float kVertices[12][3] = {{kT, 0, 1},  {-kT, 0, 1}, {0, 1, kT},    {1, kT, 0},
                                      {1, -kT, 0}, {0, -1, kT}, {-1, kT, 0},   {0, 1, -kT},
                                      {kT, 0, -1}, {0, -1, -kT}, {-1, -kT, 0}, {-kT, 0, -1}};
  std::array<Matrix, 120> m{};
  // The base matrices are signed permutation matrices; twelve of that shape cost the same.
  for (std::size_t n = 0; n < 12; ++n) {
    // Row r has its one nonzero entry in column (r + n) % 3: for n = 1 row 0 holds -1 in column 1.
    for (std::size_t r = 0; r < 3; ++r) m[n][r][(r + n) % 3] = (n % 2 == 0) ? 1.0f : -1.0f;
  }
  for (std::size_t r = 0; r < 3; ++r) {
    for (std::size_t c = 0; c < 3; ++c) m[12][r][c] = kG[r][c];
  }
  // Each product is kG times an earlier matrix, stored twelve places on. From g = 12 the factor is
  // itself a result, kG at first and then products of this loop, so g must ascend.
  for (std::size_t g = 1; g < 48; ++g) {
    for (std::size_t a = 0; a < 3; ++a) {
      for (std::size_t b = 0; b < 3; ++b) {
        float sum = 0;
        for (std::size_t c = 0; c < 3; ++c) sum = kG[a][c] * m[g][c][b] + sum;
        m[12 + g][a][b] = sum;
      }
    }
  }
  for (std::size_t g = 0; g < 60; ++g) {
    for (std::size_t a = 0; a < 3; ++a) {
      for (std::size_t b = 0; b < 3; ++b) m[60 + g][a][b] = -m[g][a][b];
    }
  }
  float folded = 0;
  for (const Matrix& e : m) {
    for (const auto& v : kVertices) {
      for (std::size_t s = 0; s < 3; ++s) {
        float w = 0;
        // Sums component s of the matrix applied to the vertex, three multiplications and
        // additions each.
        for (std::size_t r = 0; r < 3; ++r) w = v[r] * e[s][r] + w;
        folded += w;
      }
    }
  }
  return folded;
}

}  // namespace ico::bench::floors
