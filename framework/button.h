#pragma once
// Push buttons: TButton, the system's BUTTON control under the class name "TButton", and
// TBitBtn, the same button under its own class name (it shows no picture). A click, by the mouse,
// the keyboard or BM_CLICK, reaches the parent as BN_CLICKED, which the parent hands back to the
// button: OnClick runs. A button is a tab stop.
//
// In a form, a default button is pressed by Return and a cancel button by Escape (see
// framework/form.h); a button with a ModalResult gives it to its form when pressed, which ends
// the form's modal showing.

#include <string>

#include "framework/control.h"
#include "framework/form.h"

namespace fw {

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* owner);

  std::string Caption() const { return GetText(); }
  void SetCaption(const std::string& caption);

  // Read when the window is made: a default button has the thicker frame that says so.
  bool Default() const { return default_; }
  void SetDefault(bool value) { default_ = value; }
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }

  // Gives the form the button's ModalResult (when it has one), then runs OnClick, as a click of
  // the button does. Public for a button alone: pressing a button from code is an ordinary
  // request (the window's tests press Calculate so).
  void Click();

 protected:
  void CreateParams(platform::NativeWindowParams& params) const override;
  void CNCommand(platform::Message& message) override;

 private:
  bool default_ = false;
  bool cancel_ = false;
  TModalResult modalResult_ = mrNone;
};

class TBitBtn : public TButton {
 public:
  explicit TBitBtn(TComponent* owner);

 protected:
  void CreateParams(platform::NativeWindowParams& params) const override;
};

}  // namespace fw
