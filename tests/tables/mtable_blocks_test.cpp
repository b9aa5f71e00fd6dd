#include <gtest/gtest.h>

#include <istream>
#include <streambuf>
#include <string>

#include "tables/mtable_reader.h"

namespace ico::tables {
namespace {

// A device that hands over one character at a time, as a pipe or a terminal may.
class TrickleBuffer : public std::streambuf {
 public:
  explicit TrickleBuffer(std::string text) : text_(std::move(text)) {}

 protected:
  int_type underflow() override {
    if (position_ == text_.size()) return traits_type::eof();
    char* c = text_.data() + position_;
    setg(c, c, c + 1);
    ++position_;
    return traits_type::to_int_type(*c);
  }

 private:
  std::string text_;
  std::size_t position_ = 0;
};

TEST(MtableReaderTest, ReadsADeviceThatGivesOneCharacterAtATime) {
  std::string text;
  for (int i = 1; i <= kOrderI * kOrderI; ++i) {
    text += std::to_string((i * 11) % 60 + 1);
    text += i % 7 == 0 ? "\r\n" : ", ";
  }
  text += "tail";
  TrickleBuffer device(text);
  std::istream in(&device);
  const RotationTable table = ReadMultiplicationTable(in, "MTABLE.DTA");
  for (int i = 1; i <= kOrderI * kOrderI; ++i) {
    ASSERT_EQ(table[(i - 1) / kOrderI][(i - 1) % kOrderI], (i * 11) % 60 + 1) << i;
  }
  // The separator after the last number is the first character left for whoever reads next.
  EXPECT_EQ(in.rdbuf()->sgetc(), ',');
}

}  // namespace
}  // namespace ico::tables
