#include "shell/refused_keys.h"

namespace ico::shell {

platform::Key RefusedKeys::Next() {
  if (in_burst_) {
    if (const auto waiting = console_.PollKey()) return *waiting;
    in_burst_ = false;
  }
  return console_.WaitKey();
}

void RefusedKeys::Refuse() {
  if (!in_burst_) console_.Beep();
  in_burst_ = true;
}

}  // namespace ico::shell
