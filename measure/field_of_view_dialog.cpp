#include "measure/field_of_view_dialog.h"

#include "controls/spindoub_description.h"
#include "framework/label.h"
#include "measure/Unit1.h"
#include "platform/window.h"

namespace measure {
namespace {

// Pixels at 96 pixels per inch, as the measure window's. The width is the longer caption's.
constexpr int kMargin = 8;
constexpr int kFieldWidth = 205;
constexpr int kFieldHeight = 22;
constexpr int kLabelToField = 16;  // from a label's top to its field's
constexpr int kRow = 44;           // from one label's top to the next
constexpr int kButtonWidth = 77;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 6;

}  // namespace

TFieldOfViewDialog::TFieldOfViewDialog(const DialogDescription& d, const fw::TFont& font,
                                       TForm1& form)
    : fw::TForm(nullptr, kFieldOfViewDialogClass), form_(form), find_(d.find) {
  SetCaption(d.caption);
  SetFont(font);
  SetColor(fw::clBtnFace);
  // Above the measure window, which stays on top.
  SetFormStyle(fw::TFormStyle::fsStayOnTop);
  int top = kMargin;
  for (std::size_t i = 0; i < d.fieldCount; ++i) {
    const DialogField& f = d.fields[i];
    // Created in this order, the label lies just before its field.
    auto* label = new fw::TLabel(this);
    label->SetParent(this);
    label->SetBounds(kMargin, top, kFieldWidth, 13);
    label->SetCaption(f.label);
    auto* field = new controls::TDoubSpin(this);
    field->SetParent(this);
    // In the class's property order: the value comes last, formatted and clamped by the rest.
    controls::DoubSpinDescription stored;
    stored.left = kMargin;
    stored.top = top + kLabelToField;
    stored.width = kFieldWidth;
    stored.height = kFieldHeight;
    stored.increment = f.increment;
    stored.precision = 15;
    stored.maxValue = f.maxValue;
    stored.errValue = f.start;
    stored.tabOrder = static_cast<int>(i);
    stored.value = f.start;
    controls::ApplyDescription(*field, stored);
    fields_[i] = field;
    top += kRow;
  }
  const int buttonsTop = top + 2;
  OkButton = new fw::TButton(this);
  OkButton->SetParent(this);
  // The buttons at the right, OK first.
  constexpr int kOkLeft = kMargin + kFieldWidth - 2 * kButtonWidth - kButtonGap;
  OkButton->SetBounds(kOkLeft, buttonsTop, kButtonWidth, kButtonHeight);
  OkButton->SetCaption("OK");
  OkButton->SetDefault(true);
  OkButton->OnClick = [this](fw::TObject*) { OkClick(); };
  CancelButton = new fw::TButton(this);
  CancelButton->SetParent(this);
  CancelButton->SetBounds(kOkLeft + kButtonWidth + kButtonGap, buttonsTop, kButtonWidth,
                          kButtonHeight);
  CancelButton->SetCaption("Cancel");
  CancelButton->SetCancel(true);
  CancelButton->SetModalResult(fw::mrCancel);
  SetClientSize(kMargin + kFieldWidth + kMargin, buttonsTop + kButtonHeight + kMargin);
  AfterConstruction();
}

void TFieldOfViewDialog::OkClick() {
  if ((form_.*find_)(*this)) {
    SetModalResult(fw::mrOk);
    return;
  }
  // The error box handed the activation to its owner, the host's window: the dialog takes it
  // back, with the focus where it was, for the user to correct the value.
  platform::BringNativeWindowToFront(HandleIfAllocated());
}

}  // namespace measure
