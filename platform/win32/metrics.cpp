#include "platform/metrics.h"

#include <windows.h>

#include "platform/win32/font_cache.h"

namespace platform {

int FontLineHeight(const FontDescription& font) { return win32::FontHandleLineHeight(font); }

int DefaultFontLineHeight() {
  // The stock font's metrics do not change while the process runs.
  static const int height = win32::LineHeightOf(GetStockObject(SYSTEM_FONT));
  return height;
}

int ThinBorderHeight() { return GetSystemMetrics(SM_CYBORDER); }

bool NewStyleControls() {
  // Every Windows from version 4 on draws the new style.
  static const bool newStyle = LOBYTE(LOWORD(GetVersion())) >= 4;
  return newStyle;
}

}  // namespace platform
