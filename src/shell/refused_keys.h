#pragma once

#include "platform/console.h"
#include "platform/key.h"

namespace ico::shell {

/// The keys of one question, with what was refused among them. A refused key beeps; the keys
/// that follow it within a moment (the rest of a paste) are read at once, and those refused too
/// are dropped without a beep: one beep per burst, however long the paste. A refused answer (a
/// typed line) beeps the same way, once for a burst of them.
class RefusedKeys {
 public:
  explicit RefusedKeys(platform::Console& console) : console_(console) {}

  /// The next key: while a refused burst lasts, the next one waiting; else a key wait.
  platform::Key Next();
  /// The key just read is not taken: the first of a burst beeps.
  void Refuse();
  /// The answer just ended is not taken: the first of a burst beeps, and the question is asked
  /// again at a key wait, so the student sees it asked.
  void RefuseAnswer();

 private:
  platform::Console& console_;
  bool in_burst_ = false;
  bool asking_again_ = false;
};

}  // namespace ico::shell
