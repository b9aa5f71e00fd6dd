#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ico::text {

/// Writes one JSON value, compact, in the order of the calls: objects and arrays are opened and
/// closed explicitly, and the writer puts the commas.
class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  /// The name of the next member of the open object.
  JsonWriter& Key(std::string_view name);
  /// UTF-8 text: its characters as they are, control characters escaped, and each byte that
  /// is not part of a well-formed UTF-8 sequence as U+FFFD, so the document is always valid.
  JsonWriter& String(std::string_view text);
  /// Raw bytes (what a printer line holds): each byte outside printable ASCII is written as
  /// \u00NN, so a reader gets back code points 0-255, one per byte.
  JsonWriter& Bytes(std::string_view bytes);
  JsonWriter& Number(std::int64_t value);
  JsonWriter& Bool(bool value);

  /// The text written so far; a whole value once every object and array is closed.
  const std::string& text() const { return text_; }

 private:
  void BeforeValue();
  JsonWriter& Open(char bracket);
  JsonWriter& Close(char bracket);

  std::string text_;
  std::vector<bool> open_has_items_;  // one entry per open object or array
  bool after_key_ = false;
};

}  // namespace ico::text
