/*
 * Shows a caption in a STATIC child window. While autoSize_ is set, AdjustBounds resizes the label
 * to the caption's text extent in its font. AdjustBounds runs after a caption change, a font
 * change, the making of the window and a change of AutoSize. The label also answers the parent's
 * reflected colour request.
 */
#include "framework/label.h"

#include "platform/control_colours.h"
#include "platform/control_styles.h"
#include "platform/text_extent.h"
#include "platform/window_styles.h"

namespace fw {
namespace {

std::uint32_t Rgb(TColor colour) {
  // A colour with the kSystemColour bit set names a system colour by its low byte; any other
  // colour keeps its low three bytes as the RGB value.
  if ((colour & kSystemColour) != 0) {
    return platform::SystemColourRgb(static_cast<int>(colour & 0xFFu));
  }
  return colour & 0x00FFFFFFu;
}

}  // namespace

TLabel::TLabel(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 65, 17); }

void TLabel::SetCaption(const std::string& caption) { SetTextBuf(caption); }

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustBounds();
}

void TLabel::CreateParams(platform::NativeWindowParams& params) const {
  TWinControl::CreateParams(params);
  params.className = "TLabel";
  params.baseClass = "STATIC";
  params.style |= platform::kSsLeft | platform::kSsNoPrefix;
  params.style &= ~platform::kWsTabStop;
}

void TLabel::CreateWnd() {
  TWinControl::CreateWnd();
  AdjustBounds();
}

void TLabel::CNCtlColorStatic(platform::Message& m) {
  const TColor background = Parent() != nullptr ? Parent()->Color() : Color();
  m.result = platform::PrepareControlColours(m.wParam, Rgb(Font().Color()), Rgb(background));
}

void TLabel::WMSetText(platform::Message& m) {
  TWinControl::WMSetText(m);
  AdjustBounds();
}

void TLabel::FontChanged() {
  TWinControl::FontChanged();
  AdjustBounds();
}

void TLabel::AdjustBounds() {
  if (!autoSize_) {
    return;
  }
  const platform::TextSize size = platform::TextExtent(Font().Description(), Caption());
  SetBounds(Left(), Top(), size.width, size.height);
}

}  // namespace fw
