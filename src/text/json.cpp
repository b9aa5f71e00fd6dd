/*
 * Builds compact JSON by appending to one string in the order of the calls. Every key and value
 * first passes through BeforeValue, which decides from a stack of flags, one per open container,
 * whether a comma is due. A key sets a further flag, so that the value after it gets no comma.
 * Nesting is not checked: the caller must close what it opens and follow each key with one value.
 */
#include "text/json.h"

#include <cstdio>

namespace ico::text {
namespace {

void AppendEscaped(std::string& out, unsigned char byte) {
  char escaped[7];
  std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
  out += escaped;
}

// The length of the well-formed UTF-8 sequence at the start of `text`, 0 for none: no
// overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto continuation = [&](std::size_t i) {
    return i < text.size() && (at(i) & 0xc0) == 0x80;
  };
  // The caller must pass at least one byte, as this read has no bounds check. Later bytes are
  // checked, so a sequence cut off by the end of the text gives 0.
  const unsigned char lead = at(0);
  if (lead >= 0xc2 && lead <= 0xdf) return continuation(1) ? 2 : 0;
  if (lead >= 0xe0 && lead <= 0xef) {
    if (!continuation(1) || !continuation(2)) return 0;
    if (lead == 0xe0 && at(1) < 0xa0) return 0;   // overlong
    if (lead == 0xed && at(1) >= 0xa0) return 0;  // a surrogate
    return 3;
  }
  if (lead >= 0xf0 && lead <= 0xf4) {
    if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
    if (lead == 0xf0 && at(1) < 0x90) return 0;   // overlong
    if (lead == 0xf4 && at(1) >= 0x90) return 0;  // above U+10FFFF
    return 4;
  }
  return 0;
}

// A quote, a backslash or a control character escaped; true when `byte` was one of them.
bool AppendAsciiEscape(std::string& out, unsigned char byte) {
  if (byte == '"' || byte == '\\') {
    out += '\\';
    out += static_cast<char>(byte);
    return true;
  }
  if (byte < 0x20 || byte == 0x7f) {
    AppendEscaped(out, byte);
    return true;
  }
  return false;
}

void AppendText(std::string& out, std::string_view text) {
  out += '"';
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      if (!AppendAsciiEscape(out, byte)) out += text[i];
      ++i;
    } else if (const std::size_t length = Utf8SequenceLength(text.substr(i)); length > 0) {
      out += text.substr(i, length);
      i += length;
    } else {
      // Only one byte is skipped, so the next is judged afresh: a lone e2 82 at the end gives two
      // replacements.
      out += "\\ufffd";
      ++i;
    }
  }
  out += '"';
}

void AppendBytes(std::string& out, std::string_view bytes) {
  out += '"';
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (AppendAsciiEscape(out, byte)) continue;
    if (byte >= 0x80) {
      AppendEscaped(out, byte);
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace

void JsonWriter::BeforeValue() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  // A value outside every container has no flag to consult and takes no comma.
  if (open_has_items_.empty()) return;
  if (open_has_items_.back()) text_ += ',';
  open_has_items_.back() = true;
}

JsonWriter& JsonWriter::Open(char bracket) {
  BeforeValue();
  text_ += bracket;
  open_has_items_.push_back(false);
  return *this;
}

// Needs a matching Open, since popping an empty vector is undefined. The enclosing container was
// marked as having an item when this one opened, so the next sibling gets its comma.
JsonWriter& JsonWriter::Close(char bracket) {
  open_has_items_.pop_back();
  text_ += bracket;
  return *this;
}

JsonWriter& JsonWriter::BeginObject() { return Open('{'); }
JsonWriter& JsonWriter::EndObject() { return Close('}'); }
JsonWriter& JsonWriter::BeginArray() { return Open('['); }
JsonWriter& JsonWriter::EndArray() { return Close(']'); }

// The comma goes before the name, as in {"a":1,"b":2}; after_key_ then keeps BeforeValue from
// adding another after the colon.
JsonWriter& JsonWriter::Key(std::string_view name) {
  BeforeValue();
  AppendText(text_, name);
  text_ += ':';
  after_key_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
  BeforeValue();
  AppendText(text_, text);
  return *this;
}

JsonWriter& JsonWriter::Bytes(std::string_view bytes) {
  BeforeValue();
  AppendBytes(text_, bytes);
  return *this;
}

JsonWriter& JsonWriter::Number(std::int64_t value) {
  BeforeValue();
  text_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
  return *this;
}

}  // namespace ico::text
