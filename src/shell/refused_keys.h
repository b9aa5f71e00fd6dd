#pragma once

#include "platform/console.h"
#include "platform/key.h"

namespace ico::shell {

/// The keys of one key wait, with what was refused among them. A refused key beeps; the keys
/// that follow it within a moment (the rest of a paste) are read at once, and those refused too
/// are dropped without a beep: one beep per burst, however long the paste.
class RefusedKeys {
 public:
  explicit RefusedKeys(platform::Console& console) : console_(console) {}

  /// The next key: while a refused burst lasts, the next one waiting; then a key wait.
  platform::Key Next();
  /// The key just read is not taken: the first of a burst beeps.
  void Refuse();
  /// The key just read is taken: a key refused after it starts a new burst.
  void Take() { in_burst_ = false; }

 private:
  platform::Console& console_;
  bool in_burst_ = false;
};

}  // namespace ico::shell
