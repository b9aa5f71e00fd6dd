#pragma once

#include <optional>

#include "platform/key.h"
#include "platform/screen.h"

namespace ico::platform {

/// The machine the program believes it runs on: a text screen, a keyboard buffer and a beep.
/// Keys typed while the program is busy stay in the buffer for the next WaitKey or PollKey.
class Console {
 public:
  virtual ~Console() = default;

  virtual Screen& screen() = 0;
  /// Shows the screen, then blocks until a key is in the buffer and takes it. Every console's
  /// key wait comes this way, so all of them mark the screen seen alike: the student has had
  /// it in front of them, and a paged listing may scroll its rows away from now on.
  Key WaitKey() {
    const Key key = AwaitKey();
    screen().MarkSeen();
    return key;
  }
  /// Shows the screen; takes a waiting key if there is one, never blocks.
  virtual std::optional<Key> PollKey() = 0;
  /// PollKey that, when no key is waiting, waits up to `milliseconds` for one: how the rest of
  /// a paste, which a terminal may pass on in pieces, is told from a key typed later. A console
  /// whose keys never arrive in pieces need not wait.
  virtual std::optional<Key> PollKeyWithin(int milliseconds) {
    static_cast<void>(milliseconds);
    return PollKey();
  }
  /// Whether a key is waiting, or arrives within `milliseconds`, left in the buffer for the next
  /// WaitKey or PollKey: how a question asked anew at a key wait tells the rest of a paste from
  /// a key typed later. A console that cannot look ahead answers no.
  virtual bool KeyArrivesWithin(int milliseconds) {
    static_cast<void>(milliseconds);
    return false;
  }
  virtual void Beep() = 0;
  /// A short pause that leaves a message readable (the screen is shown first).
  virtual void Pause() = 0;
  /// Shows the screen as it stands (progress messages before a long computation or printout).
  virtual void Present() = 0;
  /// Which element of the group the screen shows from now on, or none: a front end that offers
  /// more about an element beside the screen follows it. Terminals have nothing beside it.
  virtual void ScreenShowsElement(std::optional<int> element) { static_cast<void>(element); }

 protected:
  /// The console's own key wait: shows the screen, blocks until a key is there, takes it.
  virtual Key AwaitKey() = 0;
};

}  // namespace ico::platform
