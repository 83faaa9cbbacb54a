/*
 * Wraps the system EDIT control as a framework control: text, read-only state, length limit and
 * selection go to the window as edit messages once it exists, and the fields keep the settings
 * that CreateParams and CreateWnd apply when a window is made. Typed changes arrive as reflected
 * EN_CHANGE notifications in CNCommand, while WMSetText mutes them and raises Change once
 * afterwards if the text differs. AdjustHeight refits the height when the window is made and when
 * the font changes. WMLButtonDown marks a focus that comes from a mouse press, so WMSetFocus does
 * not select everything then.
 */
#include "framework/custom_edit.h"

#include <algorithm>
#include <utility>

#include "platform/metrics.h"
#include "platform/window_styles.h"

namespace fw {

using platform::LParam;
using platform::Message;
using platform::WParam;

// Default size is 121 by 21 pixels; with AutoSize the height is refitted once the window is made.
TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(0, 0, 121, 21);
}

void TCustomEdit::SetText(const std::string& text) {
  if (text == Text()) {
    return;
  }
  SetTextBuf(text);
}

void TCustomEdit::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  if (HandleAllocated()) {
    // The field is stored first, so a window made later gets ES_READONLY through CreateParams; an
    // existing window is switched at once.
    Perform(platform::kEmSetReadOnly, readOnly ? 1 : 0, 0);
  }
}

void TCustomEdit::SetAutoSize(bool autoSize) {
  if (autoSize == autoSize_) {
    return;
  }
  autoSize_ = autoSize;
  AdjustHeight();
}

void TCustomEdit::SetMaxLength(int maxLength) {
  // Negative limits become 0, meaning no limit of our own; for example -5 is stored as 0.
  maxLength_ = std::max(0, maxLength);
  if (HandleAllocated()) {
    Perform(platform::kEmLimitText, static_cast<WParam>(maxLength_), 0);
  }
}

int TCustomEdit::SelStart() const {
  // EM_GETSEL packs the selection start in the low word and its end in the high word; a selection
  // from 3 to 7 gives SelStart 3 and SelLength 4.
  const auto range = static_cast<std::uintptr_t>(
      platform::SendNativeMessage(HandleIfAllocated(), platform::kEmGetSel, 0, 0));
  return static_cast<int>(platform::LowWord(range));
}

int TCustomEdit::SelLength() const {
  const auto range = static_cast<std::uintptr_t>(
      platform::SendNativeMessage(HandleIfAllocated(), platform::kEmGetSel, 0, 0));
  return static_cast<int>(platform::HighWord(range)) - static_cast<int>(platform::LowWord(range));
}

void TCustomEdit::SetSelection(int start, int length) {
  // The end is passed as start plus length: start 2 and length 3 select positions 2 to 5.
  Perform(platform::kEmSetSel, static_cast<WParam>(start), static_cast<LParam>(start) + length);
}

void TCustomEdit::SelectAll() { Perform(platform::kEmSetSel, 0, -1); }

std::string TCustomEdit::SelText() const {
  const std::string text = Text();
  // The start is clamped into the text, so substr cannot go out of range: with text "abc" and
  // SelStart 5, start becomes 3 and the result is empty. A negative length becomes 0.
  const auto start =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(0, SelStart())), text.size());
  return text.substr(start, static_cast<std::size_t>(std::max(0, SelLength())));
}

platform::Rect TCustomEdit::EditRect() const {
  if (HandleAllocated()) {
    platform::Rect rect;
    platform::SendNativeMessage(HandleIfAllocated(), platform::kEmGetRect, 0,
                                reinterpret_cast<LParam>(&rect));
    return rect;
  }
  return ClientRect();
}

void TCustomEdit::SetEditRectNoPaint(const platform::Rect& rect) {
  // The message takes a writable pointer, so a local copy is passed instead of the caller's const
  // rectangle.
  platform::Rect copy = rect;
  Perform(platform::kEmSetRectNp, 0, reinterpret_cast<LParam>(&copy));
}

void TCustomEdit::CreateParams(platform::NativeWindowParams& params) const {
  TWinControl::CreateParams(params);
  params.className = "TCustomEdit";
  params.baseClass = "EDIT";
  // What the user typed, byte for byte as the system's code page gave it (and as it is saved).
  params.textCoding = platform::TextCoding::kAnsi;
  params.style |= platform::kEsLeft | platform::kEsAutoHScroll;
  if (readOnly_) {
    params.style |= platform::kEsReadOnly;
  }
  AddSunkenEdge(params);
}

void TCustomEdit::CreateWnd() {
  TWinControl::CreateWnd();
  if (!HandleAllocated()) {
    return;
  }
  // Only a positive limit is sent; with 0 the window keeps its own default.
  if (maxLength_ > 0) {
    Perform(platform::kEmLimitText, static_cast<WParam>(maxLength_), 0);
  }
  AdjustHeight();
}

int TCustomEdit::AutoSizeHeight() const {
  platform::NativeWindowParams params;
  // The styles are built as they would be for a new window, so the frame counted matches the
  // window. For example, line height 13 and a frame of 2 on each side give 13 + 2 + 2 + 4 = 21.
  CreateParams(params);
  const platform::Rect frame = platform::FrameInsets(params.style, params.exStyle);
  return platform::FontLineHeight(Font().Description()) + frame.top + frame.bottom + 4;
}

void TCustomEdit::AdjustHeight() {
  // Without a window nothing happens; CreateWnd calls this again once the window exists.
  if (autoSize_ && HandleAllocated()) {
    SetHeight(AutoSizeHeight());
  }
}

void TCustomEdit::FontChanged() {
  TWinControl::FontChanged();
  AdjustHeight();
}

bool TCustomEdit::Multiline() const {
  platform::NativeWindowParams params;
  CreateParams(params);
  return (params.style & platform::kEsMultiline) != 0;
}

void TCustomEdit::WMLButtonDown(Message& m) {
  // The default handling of the press is what gives the field the focus.
  const bool outer = std::exchange(leftPressFocusing_, true);
  DefaultHandler(m);
  leftPressFocusing_ = outer;
}

void TCustomEdit::KeyDown(unsigned& key, TShiftState shift) {
  TWinControl::KeyDown(key, shift);
  // Wine's edit pastes and cuts on these keys by itself, without the requests a control can
  // refuse.
  if ((shift & (ssShift | ssCtrl | ssAlt)) != ssShift) {
    return;
  }
  if (key == platform::kVkInsert) {
    // Zeroing the key keeps the window's own handling from acting on it a second time.
    key = 0;
    Perform(platform::kWmPaste);
  } else if (key == platform::kVkDelete && SelLength() > 0) {
    key = 0;
    Perform(platform::kWmCut);
  }
}

void TCustomEdit::WMSetText(Message& m) {
  const std::string old = Text();
  // A counter rather than a flag keeps nested writes muted until the outermost returns. Writing
  // the same text raises nothing.
  ++changeSuppressed_;
  TWinControl::WMSetText(m);
  --changeSuppressed_;
  if (Text() != old) {
    Change();
  }
}

void TCustomEdit::WMSetFocus(Message& m) {
  if (autoSelect_ && !leftPressFocusing_ && !Multiline()) {
    SelectAll();
  }
  TWinControl::WMSetFocus(m);
}

void TCustomEdit::CNCommand(Message& m) {
  // The notification code is in the high word of wParam; every command is answered with 0.
  if (platform::HighWord(m.wParam) == platform::kEnChange && changeSuppressed_ == 0) {
    Change();
  }
  m.result = 0;
}

void TCustomEdit::Change() {
  text_ = GetText();
  Raise(OnChange, this);
}

}  // namespace fw
