#include "text/json.h"

#include <gtest/gtest.h>

#include <string>

namespace ico::text {
namespace {

TEST(JsonWriterTest, CommasGoBetweenItemsAtEveryDepth) {
  JsonWriter json;
  json.BeginObject().Key("pages").BeginArray();
  json.BeginObject().Key("lines").BeginArray().EndArray().Key("form").Number(66).EndObject();
  json.BeginObject().EndObject();
  json.BeginArray().Number(-1).Bool(true).Bool(false).String("x").EndArray();
  json.EndArray().Key("n").Number(0).EndObject();
  EXPECT_EQ(json.text(), R"({"pages":[{"lines":[],"form":66},{},[-1,true,false,"x"]],"n":0})");
}

TEST(JsonWriterTest, StringsEscapeQuotesBackslashesAndEveryByteOutsidePrintableAscii) {
  struct Case {
    std::string text;
    std::string json;
  };
  const Case kCases[] = {
      {R"(say "a\b")", R"("say \"a\\b\"")"},
      {" ~", R"(" ~")"},
      {"\033E\r\n", R"("\u001bE\u000d\u000a")"},
      {std::string("\0", 1), R"("\u0000")"},
      // bytes, read back as code points 0-255
      {"\x7f\x80\xff", R"("\u007f\u0080\u00ff")"},
  };
  for (const Case& c : kCases) {
    JsonWriter json;
    json.String(c.text);
    EXPECT_EQ(json.text(), c.json);
  }
}

TEST(JsonWriterTest, KeysAreEscapedAsStringsAre) {
  JsonWriter json;
  json.BeginObject().Key("a\"b").Number(1).EndObject();
  EXPECT_EQ(json.text(), R"({"a\"b":1})");
}

}  // namespace
}  // namespace ico::text
