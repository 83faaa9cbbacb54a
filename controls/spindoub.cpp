#include "controls/spindoub.h"

#include <algorithm>

#include "controls/spindoub_rules.h"
#include "number_text/decimal_separator.h"
#include "platform/metrics.h"
#include "platform/sound.h"
#include "platform/window_styles.h"

namespace controls {

using spin_rules::Step;

TDoubSpin::TDoubSpin(fw::TComponent* owner) : fw::TCustomEdit(owner) {
  // The arrow pair: owned by the field and lying in its client area.
  spinButton_ = new fw::TSpinButton(this);
  spinButton_->SetBounds(0, 0, 15, 17);
  spinButton_->SetVisible(true);
  spinButton_->SetFocusControl(this);
  spinButton_->OnUpClick = [this](fw::TObject* sender) { StepUp(sender); };
  spinButton_->OnDownClick = [this](fw::TObject* sender) { StepDown(sender); };
  spinButton_->SetParent(this);
  SetText("0.0");
  // A control's name is never copied into this field's text (the framework copies none).
  increment_ = 0.5;
  editorEnabled_ = true;
  changeOnWheel_ = true;
  beepError_ = true;
  precision_ = 15;
}

TDoubSpin::~TDoubSpin() {
  // The pair goes with the inherited teardown; resize handling from here on leaves it alone.
  spinButton_ = nullptr;
}

void TDoubSpin::SetPrecision(int precision) {
  precision_ = precision;
  SetValue(Value());
}

double TDoubSpin::Value() { return ClampValue(TextNumber()); }

void TDoubSpin::SetValue(double value) {
  const spin_rules::ValueTexts texts = spin_rules::FormatValue(
      ClampValue(value), precision_, alwaysSeparator_, number_text::DecimalSeparator());
  // With AlwaysSeparator's suffix the text is written twice, the bare number first, each write
  // raising OnChange: a handler of it sees both texts, as it always has with this control, and a
  // single write would take the first change from it.
  SetText(texts.text);
  if (texts.withSeparator) {
    SetText(*texts.withSeparator);
  }
}

double TDoubSpin::TextNumber() {
  const spin_rules::TextReading reading =
      spin_rules::ReadText(Text(), number_text::DecimalSeparator(), errValue_, beepError_);
  if (reading.beep) {
    platform::Beep();
  }
  return reading.number;
}

double TDoubSpin::ClampValue(double value) const {
  return spin_rules::Clamp(value, {minValue_, maxValue_});
}

int TDoubSpin::MinimumHeight() const {
  return spin_rules::MinimumHeight(platform::FontLineHeight(Font().Description()),
                                   platform::DefaultFontLineHeight(), platform::ThinBorderHeight());
}

int TDoubSpin::AutoSizeHeight() const {
  // What WMSize would raise a lower height to at once: the field is sized once, not twice.
  return std::max(fw::TCustomEdit::AutoSizeHeight(), MinimumHeight());
}

void TDoubSpin::FitEditRect() {
  if (spinButton_ == nullptr) {
    return;
  }
  const platform::Rect client = ClientRect();
  SetEditRectNoPaint(spin_rules::TextArea(client.Width(), client.Height(), spinButton_->Width()));
}

bool TDoubSpin::AcceptsKey(char key) const {
  return spin_rules::AcceptsCharacter(key, number_text::DecimalSeparator(), editorEnabled_);
}

void TDoubSpin::StepUp(fw::TObject*) { StepBy(Step::kUp); }

void TDoubSpin::StepDown(fw::TObject*) { StepBy(Step::kDown); }

void TDoubSpin::StepBy(Step step) {
  if (ReadOnly()) {
    platform::Beep();
    return;
  }
  SetValue(spin_rules::StepSum(Value(), increment_, step));
}

void TDoubSpin::CreateParams(platform::NativeWindowParams& params) const {
  fw::TCustomEdit::CreateParams(params);
  params.className = "TDoubSpin";
  // Multi-line for the text area request; clip-children keeps the edit's painting off the pair.
  params.style |= platform::kEsMultiline | platform::kWsClipChildren;
}

void TDoubSpin::CreateWnd() {
  fw::TCustomEdit::CreateWnd();
  FitEditRect();
}

void TDoubSpin::FontChanged() {
  fw::TCustomEdit::FontChanged();
  FitEditRect();  // a new font resets the edit's text area
}

void TDoubSpin::KeyDown(unsigned& key, fw::TShiftState shift) {
  if (const std::optional<Step> step = spin_rules::KeyStep(key)) {
    *step == Step::kUp ? StepUp(this) : StepDown(this);
  }
  fw::TCustomEdit::KeyDown(key, shift);
}

void TDoubSpin::WMChar(platform::Message& message) {
  if (!AcceptsKey(static_cast<char>(message.wParam & 0xFFu))) {
    message.result = 0;  // neither OnKeyPress nor the edit sees it
    if (beepError_) {
      platform::Beep();
    }
    return;
  }
  fw::TCustomEdit::WMChar(message);
}

void TDoubSpin::WMSize(platform::Message& message) {
  fw::TCustomEdit::WMSize(message);
  const int minimum = MinimumHeight();
  if (Height() < minimum && !raisingHeight_) {
    // A resize of its own, which places the pair.
    raisingHeight_ = true;
    SetHeight(minimum);
    raisingHeight_ = false;
    return;
  }
  if (spinButton_ == nullptr) {
    return;
  }
  const platform::Rect pair = spin_rules::PairBounds(Width(), Height(), spinButton_->Width(),
                                                     platform::NewStyleControls() && Ctl3D());
  spinButton_->SetBounds(pair.left, pair.top, pair.Width(), pair.Height());
  FitEditRect();
}

void TDoubSpin::WMSetFocus(platform::Message& message) {
  if (spin_rules::SelectsAllOnEntering(AutoSelect(), FocusFromLeftPress())) {
    SelectAll();
  }
  fw::TCustomEdit::WMSetFocus(message);
}

void TDoubSpin::WMKillFocus(platform::Message& message) {
  fw::TCustomEdit::WMKillFocus(message);
  if (const std::optional<double> rewrite =
          spin_rules::LeavingRewrite(TextNumber(), {minValue_, maxValue_})) {
    SetValue(*rewrite);
  }
}

void TDoubSpin::WMPaste(platform::Message& message) { message.result = 0; }

void TDoubSpin::WMCut(platform::Message& message) {
  if (spin_rules::CutAllowed(editorEnabled_, ReadOnly())) {
    fw::TCustomEdit::WMCut(message);
    return;
  }
  message.result = 0;
}

void TDoubSpin::WMMouseWheel(platform::Message& message) {
  if (!spin_rules::WheelActs(ReadOnly(), changeOnWheel_)) {
    message.result = 0;
    return;
  }
  if (const std::optional<Step> step =
          spin_rules::WheelStep(platform::SignedHighWord(message.wParam))) {
    *step == Step::kUp ? StepUp(this) : StepDown(this);
  }
  fw::TCustomEdit::WMMouseWheel(message);
}

}  // namespace controls
