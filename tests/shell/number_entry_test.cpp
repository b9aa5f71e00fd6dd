#include "shell/number_entry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/headless.h"

namespace ico::shell {
namespace {

TEST(NumberEntryTest, ReadsTheNumberItsLeadingCharactersSpell) {
  struct Case {
    std::string line;
    float value;
  };
  const Case cases[] = {
      {"1", 1.0f},     {"2.0", 2.0f},    {" 2 abc", 2.0f}, {"\t\n 7", 7.0f}, {"2.5", 2.5f},
      {"0", 0.0f},     {"-1", -1.0f},    {"+3", 3.0f},     {"", 0.0f},       {"abc", 0.0f},
      {"1e0", 1.0f},   {"1E1", 10.0f},   {"25d-1", 2.5f},  {"5D+1", 50.0f},  {"1e", 1.0f},
      {"1e+", 1.0f},   {"0x1", 0.0f},    {".5", 0.5f},     {"5.", 5.0f},     {".", 0.0f},
      {"-", 0.0f},     {"2 3", 2.0f},    {"inf", 0.0f},    {"nan", 0.0f},    {"1,5", 1.0f},
      {"0012", 12.0f}, {"1e-999", 0.0f}, {"--1", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ParseTypedNumber(c.line), c.value);
  }
  EXPECT_TRUE(std::isinf(ParseTypedNumber("1e999")));
  // A line that spells no number reads as 0, yet stays apart from a typed 0.
  for (const std::string none : {"", "abc", "-", ".", "--1", "inf"}) {
    EXPECT_EQ(TypedNumber(none), std::nullopt) << none;
  }
  for (const std::string zero : {"0", "-0", "0.0", "1e-999"}) {
    EXPECT_EQ(TypedNumber(zero), 0.0f) << zero;
  }
}

TEST(NumberEntryTest, AcceptsOnlyTheWholeNumbersOffered) {
  struct Case {
    float value;
    int n;
    std::optional<int> chosen;
  };
  const Case cases[] = {
      {1.0f, 2, 1},
      {2.0f, 2, 2},
      {3.0f, 2, std::nullopt},
      {0.0f, 2, std::nullopt},
      {1.5f, 2, std::nullopt},
      {-1.0f, 58, std::nullopt},
      {58.0f, 58, 58},
      {59.0f, 58, std::nullopt},
      {NAN, 120, std::nullopt},
      {INFINITY, 120, std::nullopt},
      // 1 + 2^-24 is not representable: as a single-precision number it is exactly 1.
      {static_cast<float>(1.0 + 1.0 / (1 << 25)), 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(MatchWholeNumber(c.value, c.n), c.chosen);
  }
}

TEST(NumberEntryTest, InvalidNumbersBeepAndAskAgainOnTheNextRow) {
  support::Headless h;
  h.console.Line("3").Line("abc").Line("").Line("1.5").Line("2 and more");
  EXPECT_EQ(ReadNumberInRange(h.ctx, 2), 2);
  EXPECT_EQ(h.console.beeps(), 4);
  const platform::Screen& screen = h.console.screen();
  EXPECT_EQ(screen.RowText(1).substr(0, 3), "? 3");
  EXPECT_EQ(screen.RowText(2).substr(0, 5), "? abc");
  EXPECT_EQ(screen.RowText(3).substr(0, 2), "? ");
  EXPECT_EQ(screen.RowText(4).substr(0, 5), "? 1.5");
  EXPECT_EQ(screen.RowText(5).substr(0, 12), "? 2 and more");
  EXPECT_EQ(screen.Row(), 6);
  EXPECT_EQ(screen.Column(), 1);
}

TEST(NumberEntryTest, BackspaceErasesAndTheLineHasAFixedCapacity) {
  support::Headless h;
  h.console.Keys("45\b\b1").Special().Keys("\r");
  RefusedKeys keys(h.console);
  EXPECT_EQ(ReadTypedLine(h.ctx, keys), "1");
  EXPECT_EQ(h.console.screen().RowText(1).substr(0, 4), "? 1 ");
  EXPECT_EQ(h.console.beeps(), 1);  // the function key

  // A pasted line of thousands of characters: the first 255 are taken, every other one beeps,
  // and the list above stays on the screen.
  support::Headless pasted;
  platform::Screen& screen = pasted.console.screen();
  screen.Locate(18, 1);
  screen.Text("the list above");
  screen.LineEnd();
  pasted.console.Line(std::string(3000, '7'));
  RefusedKeys pasted_keys(pasted.console);
  EXPECT_EQ(ReadTypedLine(pasted.ctx, pasted_keys), std::string(255, '7'));
  EXPECT_EQ(pasted.console.beeps(), 3000 - 255);
  EXPECT_EQ(screen.RowText(18).substr(0, 14), "the list above");
  EXPECT_EQ(screen.RowText(19), "? " + std::string(78, '7'));
  EXPECT_EQ(screen.RowText(22).substr(0, 18), std::string(17, '7') + " ");
  EXPECT_EQ(screen.Row(), 23);
}

// A megabyte pasted at once: the line takes its 255 characters, the rest of the burst already
// in the buffer is dropped with a single beep, and the RETURN at its end still ends the line.
TEST(NumberEntryTest, APastedBurstPastTheLineBeepsOnce) {
  support::Headless h;
  h.console.Keys("1").Typeahead(std::string(1'000'000, '2') + "\r");
  RefusedKeys keys(h.console);
  EXPECT_EQ(ReadTypedLine(h.ctx, keys), "1" + std::string(254, '2'));
  EXPECT_EQ(h.console.beeps(), 1);
  EXPECT_EQ(h.console.keys_left(), 0u);

  // A key typed after the burst is refused and beeps again: a new burst.
  support::Headless again;
  again.console.Keys("3").Typeahead(std::string(300, '4')).Keys("5\r");
  RefusedKeys again_keys(again.console);
  ReadTypedLine(again.ctx, again_keys);
  EXPECT_EQ(again.console.beeps(), 2);
}

// Refused answers pasted at a number prompt: each line is echoed and asked for again as if typed,
// but the whole paste beeps once, and a number typed after it is still taken.
TEST(NumberEntryTest, APastedBurstOfRefusedAnswersBeepsOnce) {
  std::string x_lines;
  for (int i = 0; i < 25'000; ++i) x_lines += "x\r";
  struct Case {
    const char* name;
    std::string first_key;  // typed at the key wait the paste begins at
    std::string rest;       // the rest of the paste, already in the buffer
  };
  const Case cases[] = {
      {"40 RETURNs", "\r", std::string(39, '\r')},
      {"50 KB of x lines", "x", x_lines.substr(1)},
      {"wrong numbers and a key no line takes", "7", "\r0\r\x01-1\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    support::Headless h;
    h.console.Keys(c.first_key).Typeahead(c.rest).Line("2");
    EXPECT_EQ(ReadNumberInRange(h.ctx, 5), 2);
    EXPECT_EQ(h.console.beeps(), 1);
    EXPECT_EQ(h.console.screen().RowText(h.console.screen().Row() - 1).substr(0, 4), "? 2 ");
  }

  // A number offered inside the paste is taken there; the paste's refusals still beep once.
  support::Headless inside;
  inside.console.Keys("9").Typeahead("\r\r3\r4\r");
  EXPECT_EQ(ReadNumberInRange(inside.ctx, 5), 3);
  EXPECT_EQ(inside.console.beeps(), 1);
  EXPECT_EQ(inside.console.keys_left(), 2u);

  // Two pastes with a pause between them are two bursts.
  support::Headless twice;
  twice.console.Keys("\r").Typeahead("\r\r").Keys("\r").Typeahead("\r").Line("1");
  EXPECT_EQ(ReadNumberInRange(twice.ctx, 5), 1);
  EXPECT_EQ(twice.console.beeps(), 2);
}

}  // namespace
}  // namespace ico::shell
