#pragma once

#include <string_view>

namespace ico::platform {

/// The four item kinds every listing is made of; the screen and the printer both take them,
/// so a listing can be written once for either device.
class Output {
 public:
  virtual ~Output() = default;

  /// A text item; an item that does not fit into the rest of the line starts the next one.
  virtual void Text(std::string_view text) = 0;
  /// A number: sign position, digits, one trailing blank; fit-tested like a text item.
  virtual void Number(double value) = 0;
  /// Advance to the next 14-column print zone, or end the line when the next zone would not fit.
  virtual void Zone() = 0;
  virtual void LineEnd() = 0;

  void Line(std::string_view text) {
    Text(text);
    LineEnd();
  }
  void EmptyLines(int count) {
    for (int i = 0; i < count; ++i) LineEnd();
  }
};

}  // namespace ico::platform
