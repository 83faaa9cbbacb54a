#pragma once
// Text and system metrics.

#include "platform/font_description.h"

namespace platform {

// The height of one line of text in the font (the text metric's full height).
int FontLineHeight(const FontDescription& font);
// The same for the system's default font.
int DefaultFontLineHeight();
// The height of a thin window border (SM_CYBORDER).
int ThinBorderHeight();
// Whether the system draws controls in the new 3-D style (sunken client edges).
bool NewStyleControls();

}  // namespace platform
