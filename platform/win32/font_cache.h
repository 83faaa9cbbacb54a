#pragma once
// Font objects made from descriptions, one per distinct description, kept until the process ends,
// with the height of a line of each (measured once: a font object's metrics never change).

#include <windows.h>

#include "platform/font_description.h"

namespace platform::win32 {

HFONT FontHandle(const FontDescription& font);
// The text metric's full height (tmHeight) of the font; 0 when it cannot be measured.
int FontHandleLineHeight(const FontDescription& font);
// The same for a font object of the system's (a stock font).
int LineHeightOf(HGDIOBJ font);

}  // namespace platform::win32
