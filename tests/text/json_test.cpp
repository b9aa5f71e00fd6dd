/*
 * Checks the exact text JsonWriter builds: where commas go in nested containers, and how strings,
 * raw bytes and keys are escaped. Each case starts with a new writer, because the text accumulates
 * over the chained calls.
 */
#include "text/json.h"

#include <gtest/gtest.h>

#include <string>

namespace ico::text {
namespace {

TEST(JsonWriterTest, CommasGoBetweenItemsAtEveryDepth) {
  JsonWriter json;
  json.BeginObject().Key("pages").BeginArray();
  json.BeginObject().Key("lines").BeginArray().EndArray().Key("form").Number(66).EndObject();
  // An empty object still counts as an item, so a comma must follow it before the next array.
  json.BeginObject().EndObject();
  json.BeginArray().Number(-1).Bool(true).Bool(false).String("x").EndArray();
  json.EndArray().Key("n").Number(0).EndObject();
  EXPECT_EQ(json.text(), R"({"pages":[{"lines":[],"form":66},{},[-1,true,false,"x"]],"n":0})");
}

TEST(JsonWriterTest, TextKeepsItsCharactersAndEscapesControlsAndMalformedBytes) {
  struct Case {
    std::string text;
    std::string json;
  };
  // Malformed input costs one U+FFFD per byte, not per sequence: the three bytes ED A0 80 give
  // three, while the valid "a" before a cut sequence survives.
  const Case kCases[] = {
      {R"(say "a\b")", R"("say \"a\\b\"")"},
      {" ~", R"(" ~")"},
      {"\033E\r\n\x7f", R"("\u001bE\u000d\u000a\u007f")"},
      {std::string("\0", 1), R"("\u0000")"},
      {"12C5² 15σ A″ 𝜒", "\"12C5² 15σ A″ 𝜒\""},
      // a lone continuation byte, a cut sequence, an overlong slash, a surrogate, beyond U+10FFFF
      {"\x80", R"("\ufffd")"},
      {"a\xcf", R"("a\ufffd")"},
      {"\xc0\xaf", R"("\ufffd\ufffd")"},
      {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},
      {"\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},
  };
  for (const Case& c : kCases) {
    JsonWriter json;
    json.String(c.text);
    EXPECT_EQ(json.text(), c.json) << c.text;
  }
}

TEST(JsonWriterTest, BytesAreCodePointsOneByteEach) {
  JsonWriter json;
  json.Bytes("\x1b\"E\x7f\x80\xcf\x83\xff");
  EXPECT_EQ(json.text(), R"("\u001b\"E\u007f\u0080\u00cf\u0083\u00ff")");
}

TEST(JsonWriterTest, KeysAreEscapedAsStringsAre) {
  JsonWriter json;
  json.BeginObject().Key("a\"b").Number(1).EndObject();
  EXPECT_EQ(json.text(), R"({"a\"b":1})");
}

}  // namespace
}  // namespace ico::text
