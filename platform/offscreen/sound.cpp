#include "platform/sound.h"

#include "platform/offscreen/window_system.h"

namespace platform {

// Nothing to hear: the beep is counted for the tests.
void Beep() { offscreen::Beep(); }

namespace offscreen {

void Beep() { ++State().beeps; }
int Beeps() { return State().beeps; }
void ResetBeeps() { State().beeps = 0; }

}  // namespace offscreen
}  // namespace platform
