/*
 * Runs the plain implementations and the program's own side by side on the same tables and demands
 * identical results, including element order, names and marks. Inputs run through both groups and
 * every subgroup entry, with single elements, the whole group and an unclosed set added where they
 * apply. Both sides number elements, entries and rows from 1, while the vectors that hold them
 * start at 0, so the comparisons shift indices where the two meet.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "core/conjugates.h"
#include "core/cosets.h"
#include "core/set_operations.h"
#include "core/vector_rep.h"
#include "reference/plain/centralizer.h"
#include "reference/plain/conjugates.h"
#include "reference/plain/cosets.h"
#include "reference/plain/normalizer.h"
#include "reference/plain/product_tables.h"
#include "reference/plain/vector_rep.h"
#include "support/tables.h"

namespace ico::reference {
namespace {

using tables::Element;

// The plain implementations are the reference the benchmarks compare the program with, so
// they must give the program's results for every input the benchmarks feed them.

std::vector<Element> WholeGroup(const tables::GroupTables& t, tables::Group group) {
  std::vector<Element> all(static_cast<std::size_t>(t.GroupOrder(group)));
  // Fills 1, 2, 3 and so on up to the group order, because element numbers have no 0.
  std::iota(all.begin(), all.end(), Element{1});
  return all;
}

void ExpectSameSet(const plain::ComputedSet& plain, const core::ComputedSet& program) {
  // Vectors are compared, not sets, so both sides must list the elements in the same order.
  EXPECT_EQ(plain.elements,
            std::vector<Element>(program.Elements().begin(), program.Elements().end()));
  EXPECT_EQ(plain.identification.whole_group, program.identification().whole_group);
  EXPECT_EQ(plain.identification.entry, program.identification().entry);
}

TEST(PlainReferenceTest, ProductTablesMatchLoadTables) {
  const auto& t = support::TestTables();
  // The plain loader reads the data file itself, so this compares two separate readings of the
  // products.
  const plain::ProductTables p = plain::LoadProductTables(ICO_DATA_DIR "/MTABLE.DTA");
  for (int a = 1; a <= tables::kOrderIh; ++a) {
    SCOPED_TRACE(a);
    EXPECT_EQ(p.inverse[a], t.Inverse(a));
    // ASSERT ends the test at the first wrong product; otherwise a shifted table could report up
    // to 14400 failures.
    for (int b = 1; b <= tables::kOrderIh; ++b) ASSERT_EQ(p.mult[a][b], t.Product(a, b)) << b;
  }
}

TEST(PlainReferenceTest, CentralizersOfEveryElementSubgroupAndTheCentreMatch) {
  const auto& t = support::TestTables();
  for (const tables::Group group : tables::kGroups) {
    SCOPED_TRACE(::testing::Message() << "group " << group);
    for (Element e = 1; e <= t.GroupOrder(group); ++e) {
      // A one-element set need not be a subgroup; the centralizer is then everything that commutes
      // with e.
      const std::vector<Element> set = {e};
      ExpectSameSet(plain::ComputeCentralizer(t, group, set),
                    core::ComputeCentralizer(t, group, set));
    }
    for (int entry = 1; entry <= t.SubgroupCount(group); ++entry) {
      ExpectSameSet(plain::ComputeCentralizer(t, group, t.SubgroupElements(entry)),
                    core::ComputeCentralizer(t, group, t.SubgroupElements(entry)));
    }
    // The centralizer of the whole group is its centre, the case the subgroup entries above do not
    // cover, since the whole group is passed here as a plain list.
    const std::vector<Element> all = WholeGroup(t, group);
    ExpectSameSet(plain::ComputeCentralizer(t, group, all),
                  core::ComputeCentralizer(t, group, all));
  }
}

TEST(PlainReferenceTest, NormalizersAndNormalityFlagsMatch) {
  const auto& t = support::TestTables();
  for (const tables::Group group : tables::kGroups) {
    SCOPED_TRACE(::testing::Message() << "group " << group);
    for (int entry = 1; entry <= t.SubgroupCount(group); ++entry) {
      SCOPED_TRACE(entry);
      ExpectSameSet(plain::ComputeNormalizer(t, group, t.SubgroupElements(entry)),
                    core::ComputeNormalizer(t, group, t.SubgroupElements(entry)));
      EXPECT_EQ(plain::IsNormalSubgroup(t, group, entry), core::IsNormalSubgroup(t, group, entry));
    }
    // A set in an order of its own, not closed: the search from S[1] onward still decides.
    const std::vector<Element> subset = {3, 2, 13};
    // The set is passed as 3, 2, 13, neither sorted nor a subgroup, so code that relied on
    // ascending input or closure would show up as a difference.
    ExpectSameSet(plain::ComputeNormalizer(t, group, subset),
                  core::ComputeNormalizer(t, group, subset));
    // The flags come from one call for the group, whereas the loop above asks about one entry at a
    // time; both ways are compared.
    EXPECT_EQ(plain::NormalityFlags(t, group), core::NormalityFlags(t, group));
  }
}

TEST(PlainReferenceTest, ConjugatesOfEveryEntryMatch) {
  const auto& t = support::TestTables();
  for (const tables::Group group : tables::kGroups) {
    for (int entry = 1; entry <= t.SubgroupCount(group); ++entry) {
      SCOPED_TRACE(::testing::Message() << "group " << group << " entry " << entry);
      const plain::Conjugates p = plain::ComputeConjugates(t, group, entry);
      const core::ConjugateWork w = core::ComputeConjugates(t, group, entry);
      // The loop bound comes from the program's count and also indexes the plain tables, so equal
      // sizes have to be established before any row is read.
      ASSERT_EQ(p.conjugate_table.size(), static_cast<std::size_t>(w.n()));
      for (int c = 1; c <= w.n(); ++c) {
        // Conjugates are numbered from 1, rows from 0.
        const auto row = static_cast<std::size_t>(c - 1);
        EXPECT_EQ(p.conjugate_table[row],
                  std::vector<Element>(w.ConjugateRow(c).begin(), w.ConjugateRow(c).end()))
            << "conjugate " << c;
        // The conjugators are compared too: two implementations could find the same conjugate
        // subgroups and still assign different elements that lead to them.
        EXPECT_EQ(p.conjugator_table[row],
                  std::vector<Element>(w.ConjugatorRow(c).begin(), w.ConjugatorRow(c).end()))
            << "conjugate " << c;
        EXPECT_EQ(p.conjugate_names[row], w.ConjugateName(c)) << "conjugate " << c;
      }
    }
  }
}

TEST(PlainReferenceTest, CosetDecompositionsOfEveryEntryMatch) {
  const auto& t = support::TestTables();
  for (const tables::Group group : tables::kGroups) {
    for (int entry = 1; entry <= t.SubgroupCount(group); ++entry) {
      SCOPED_TRACE(::testing::Message() << "group " << group << " entry " << entry);
      const plain::Cosets p = plain::DecomposeIntoCosets(t, group, entry);
      const core::CosetDecomposition d = core::DecomposeIntoCosets(t, group, entry);
      // Both dimensions are asserted first because they fix where each row of the flat table
      // begins and ends.
      ASSERT_EQ(p.n, d.n());
      ASSERT_EQ(p.m, d.m());
      for (int i = 1; i <= d.n(); ++i) {
        const auto row = d.Row(i);
        // The plain table is one flat vector with m elements per row. With m = 5, row 2 covers
        // positions 5 to 9; the end iterator is one past the last element.
        EXPECT_EQ(std::vector<Element>(p.table.begin() + (i - 1) * p.m, p.table.begin() + i * p.m),
                  std::vector<Element>(row.begin(), row.end()))
            << "row " << i;
        // The plain side stores marks as integers, so the program's mark is converted to its
        // numeric value before comparing.
        EXPECT_EQ(p.marks[static_cast<std::size_t>(i - 1)], static_cast<int>(d.Mark(i))) << i;
      }
    }
  }
}

TEST(PlainReferenceTest, MatricesAndVertexPermutationsMatchExactly) {
  const plain::VectorRep p = plain::BuildVectorRep();
  const auto matrices = core::BuildMatrices([](int) {});
  const auto vertices = core::BuildIcosahedronVertices();
  const auto permutations = core::ComputePermutations(matrices, vertices, [](int) {});
  for (int e = 1; e <= tables::kOrderIh; ++e) {
    SCOPED_TRACE(e);
    // Compared without a tolerance: both sides must arrive at the same floating-point values, not
    // merely close ones.
    for (int r = 1; r <= 3; ++r) {
      for (int c = 1; c <= 3; ++c) EXPECT_EQ(p.m[e][r][c], matrices.At(e, r, c));
    }
    // The permutations follow from the matrices and vertices, so a mismatch here with equal
    // matrices points to the vertices or to the matching of images.
    for (int v = 1; v <= 12; ++v) EXPECT_EQ(p.p[e][v], permutations.At(e, v)) << v;
  }
  for (int k = 1; k <= 12; ++k) {
    // The plain array counts coordinates from 1, the program's vertex from 0.
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(p.v[k][c], vertices.Of(k)[c - 1]);
  }
}

}  // namespace
}  // namespace ico::reference
