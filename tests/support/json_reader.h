/*
 * Recursive descent turns a text into a tree of values that tests then query by name or index.
 * Parsing starts at the static entry point, which reads one value and then insists that nothing
 * but white space is left. All the reading steps share one position in the text: each starts where
 * the last one stopped and leaves it just past what it consumed. A syntax error throws with that
 * position, so a partly built tree never reaches the caller.
 */
#pragma once

// A small JSON reader for the tests: enough to take the program's documents apart and to fail
// on anything that is not JSON.

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ico::support {

// The kind tells which one of the other fields holds the value; the rest keep their defaults.
struct Json {
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };
  Kind kind = Kind::kNull;
  bool boolean = false;
  std::int64_t number = 0;
  std::string string;
  std::vector<Json> array;
  std::vector<std::pair<std::string, Json>> object;  // in document order

  // Searches in document order, so the first of two equal names wins. A value that is not an
  // object has no members and throws here too.
  const Json& operator[](std::string_view key) const {
    for (const auto& [name, value] : object) {
      if (name == key) return value;
    }
    throw std::out_of_range("no member " + std::string(key));
  }
  const Json& operator[](std::size_t i) const { return array.at(i); }
  bool Has(std::string_view key) const {
    for (const auto& [name, value] : object) {
      if (name == key) return true;
    }
    return false;
  }
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& [name, value] : object) keys.push_back(name);
    return keys;
  }
  /// An object of names to whole numbers, as a map.
  std::map<std::string, int> Counts() const {
    // Here a repeated name keeps its last value, unlike the lookup by name. A member that is not a
    // number counts as 0.
    std::map<std::string, int> counts;
    for (const auto& [name, value] : object) counts[name] = static_cast<int>(value.number);
    return counts;
  }
};

class JsonParser {
 public:
  /// The one value `text` holds, surrounded by white space only; throws std::runtime_error.
  static Json Parse(std::string_view text) {
    JsonParser parser(text);
    Json value = parser.Value();
    parser.Space();
    if (parser.at_ != text.size()) parser.Fail("text after the value");
    return value;
  }

 private:
  explicit JsonParser(std::string_view text) : text_(text) {}
  [[noreturn]] void Fail(const std::string& why) const {
    throw std::runtime_error("not JSON at " + std::to_string(at_) + ": " + why);
  }
  void Space() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\t' || text_[at_] == '\r'))
      ++at_;
  }
  // White space is skipped even when the character does not match, so callers can try one
  // character after another.
  bool Take(char c) {
    Space();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  std::string String() {
    if (!Take('"')) Fail("a string expected");
    std::string s;
    while (at_ < text_.size() && text_[at_] != '"') {
      // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
      // text would be refused.
      if (static_cast<unsigned char>(text_[at_]) < 0x20) Fail("a raw control character");
      if (text_[at_] == '\\') {
        ++at_;
        if (at_ >= text_.size()) Fail("an unfinished escape");
        const char e = text_[at_];
        if (e == 'u') {
          if (at_ + 4 >= text_.size()) Fail("a short \\u escape");
          s += static_cast<char>(std::stoi(std::string(text_.substr(at_ + 1, 4)), nullptr, 16));
          // Stops on the last hex digit; the shared step at the end of the loop moves past it.
          at_ += 4;
        } else if (e == 'n') {
          s += '\n';
        } else if (e == '"' || e == '\\' || e == '/') {
          s += e;
        } else {
          Fail("an unknown escape");
        }
      } else {
        s += text_[at_];
      }
      ++at_;
    }
    if (at_ >= text_.size()) Fail("an unfinished string");
    ++at_;
    return s;
  }
  Json Value() {
    Json v;
    Space();
    if (at_ >= text_.size()) Fail("a value expected");
    const char c = text_[at_];
    if (c == '{') {
      v.kind = Json::Kind::kObject;
      ++at_;
      // An empty object is settled here, so a name must follow every comma: {"a":1,} fails in
      // String().
      if (Take('}')) return v;
      do {
        std::string key = String();
        if (!Take(':')) Fail("':' expected");
        v.object.emplace_back(std::move(key), Value());
      } while (Take(','));
      if (!Take('}')) Fail("'}' expected");
    } else if (c == '[') {
      v.kind = Json::Kind::kArray;
      ++at_;
      if (Take(']')) return v;
      do v.array.push_back(Value());
      while (Take(','));
      if (!Take(']')) Fail("']' expected");
    } else if (c == '"') {
      v.kind = Json::Kind::kString;
      v.string = String();
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      v.kind = Json::Kind::kNumber;
      std::size_t used = 0;
      v.number = std::stoll(std::string(text_.substr(at_, 24)), &used);
      // For "42," two characters are used and the comma is next. For "1.5" the number is 1 and the
      // caller fails on the point.
      at_ += used;
    } else if (text_.substr(at_, 4) == "true" || text_.substr(at_, 5) == "false") {
      v.kind = Json::Kind::kBool;
      v.boolean = text_[at_] == 't';
      at_ += v.boolean ? 4 : 5;
    } else if (text_.substr(at_, 4) == "null") {
      at_ += 4;
    } else {
      Fail("no value");
    }
    return v;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace ico::support
