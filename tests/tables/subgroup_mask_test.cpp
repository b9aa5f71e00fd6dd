/*
 * Checks the element sets kept as masks and the reader that hands out built-in data in blocks. The
 * masks are compared element by element with the lists they come from, first for a hand-made set
 * and then for each subgroup entry. The reader is driven through two small runs, with requests
 * that must fail placed between those that succeed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/tables.h"
#include "tables/builtin_data.h"
#include "tables/element_mask.h"

namespace ico::tables {
namespace {

using support::TestTables;

TEST(ElementMaskTest, HoldsExactlyTheElementsAddedAcrossBothWords) {
  // 63 to 66 lie on both sides of the step from one 64-bit word to the next; 1 and 120 are the
  // ends of the element range.
  const std::vector<Element> set = {1, 63, 64, 65, 66, 120};
  const ElementMask mask = ElementMask::Of(set);
  for (Element e = 1; e <= kOrderIh; ++e) {
    EXPECT_EQ(mask.Has(e), std::find(set.begin(), set.end(), e) != set.end()) << e;
  }
  // The same set in another order is the same mask; one element more or less is not.
  EXPECT_EQ(ElementMask::Of(std::vector<Element>{120, 66, 65, 64, 63, 1}), mask);
  EXPECT_NE(ElementMask::Of(std::vector<Element>{1, 63, 64, 65, 66}), mask);
  EXPECT_NE(ElementMask::Of(std::vector<Element>{1, 63, 64, 65, 66, 120, 119}), mask);
}

TEST(SubgroupMaskTest, EveryEntryMaskHoldsExactlyItsElements) {
  const GroupTables& t = TestTables();
  for (int entry = 1; entry <= kSubgroupCount; ++entry) {
    SCOPED_TRACE(entry);
    const auto elements = t.SubgroupElements(entry);
    for (Element e = 1; e <= kOrderIh; ++e) {
      ASSERT_EQ(t.SubgroupMask(entry).Has(e),
                std::find(elements.begin(), elements.end(), e) != elements.end())
          << e;
    }
  }
}

TEST(DataSequenceReaderTest, BlocksComeFromOneRunOnly) {
  constexpr std::string_view kTexts[] = {"a", "b", "c"};
  constexpr Element kNumbers[] = {7, 8};
  const DataRun runs[] = {{.what = "letters", .texts = kTexts, .numbers = {}},
                          {.what = "numbers", .texts = {}, .numbers = kNumbers}};
  DataSequenceReader reader(runs);
  EXPECT_EQ(reader.NextTexts(1)[0], "a");
  // A refused request must consume nothing: the next call still gets "b" and "c".
  EXPECT_THROW(reader.NextTexts(3), std::logic_error);  // only two letters are left
  const auto letters = reader.NextTexts(2);
  EXPECT_EQ(std::vector<std::string_view>(letters.begin(), letters.end()),
            (std::vector<std::string_view>{"b", "c"}));
  EXPECT_THROW(reader.NextTexts(1), std::logic_error);  // numbers come next
  const auto numbers = reader.NextNumbers(2);
  EXPECT_EQ(std::vector<Element>(numbers.begin(), numbers.end()), (std::vector<Element>{7, 8}));
  // Three letters and two numbers; the refused requests add nothing.
  EXPECT_EQ(reader.ItemsRead(), 5u);
  EXPECT_TRUE(reader.AtEnd());
}

}  // namespace
}  // namespace ico::tables
