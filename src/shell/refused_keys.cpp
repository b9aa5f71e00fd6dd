#include "shell/refused_keys.h"

namespace ico::shell {

namespace {

// The pieces of one paste reach the program closer together than this, even on a loaded
// machine; two keys a student types are further apart. The bytes of one key may be as far
// apart as this too.
constexpr int kBurstGapMilliseconds = 150;

}  // namespace

platform::Key RefusedKeys::Next() {
  if (asking_again_) {
    asking_again_ = false;
    if (in_burst_ && !console_.KeyArrivesWithin(kBurstGapMilliseconds)) in_burst_ = false;
    return console_.WaitKey();
  }
  if (in_burst_) {
    if (const auto waiting = console_.PollKeyWithin(kBurstGapMilliseconds)) return *waiting;
    in_burst_ = false;
  }
  return console_.WaitKey();
}

void RefusedKeys::Refuse() {
  if (!in_burst_) console_.Beep();
  in_burst_ = true;
}

void RefusedKeys::RefuseAnswer() {
  Refuse();
  asking_again_ = true;
}

}  // namespace ico::shell
