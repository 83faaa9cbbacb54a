#include "platform/metrics.h"

#include "platform/offscreen/window_system.h"
#include "platform/text_extent.h"

namespace platform {

// Fixed figures for 96 pixels per inch, which tests may change (offscreen.h).
int FontLineHeight(const FontDescription& font) {
  return font.height + offscreen::State().metrics.internalLeading;
}

int DefaultFontLineHeight() { return offscreen::State().metrics.defaultFontLineHeight; }

int ThinBorderHeight() { return offscreen::State().metrics.thinBorderHeight; }

bool NewStyleControls() { return offscreen::State().metrics.newStyleControls; }

// Every character is (height + 1) / 2 pixels wide.
TextSize TextExtent(const FontDescription& font, const std::string& text) {
  return {static_cast<int>(text.size()) * ((font.height + 1) / 2), FontLineHeight(font)};
}

namespace offscreen {

void SetMetrics(const Metrics& metrics) { State().metrics = metrics; }
void ResetMetrics() { State().metrics = Metrics{}; }

int LineHeightOf(const Window& window) {
  return window.font != nullptr ? FontLineHeight(*window.font) : FontLineHeight(FontDescription{});
}

}  // namespace offscreen
}  // namespace platform
