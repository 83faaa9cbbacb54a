#pragma once
// TCustomEdit: a single-line text edit field, the system EDIT control when it has a window.
//
// The text is the control's text: with a window it lives in the EDIT window, before the window
// is made in the object, which also keeps a copy of it from every change, to answer for a window
// that cannot be asked (one whose thread is gone). SetText does nothing when the text is the
// same; every change of the text, typed or written, raises OnChange exactly once (with a window
// from the EN_CHANGE notification that the parent reflects back; during a programmatic write the
// notification is ignored and the change is raised once after it, as a multi-line EDIT sends none
// for WM_SETTEXT). Typing, the selection, the clipboard and the text area are the EDIT window's:
// without a window there is no selection and the text area is the client area.
//
// Hooks a derived edit overrides: KeyDown (call the base: it turns the clipboard keys into
// requests), WMChar, WMSetFocus, WMKillFocus, WMMouseWheel, WMPaste, WMCut, WMSize, CreateParams
// and CreateWnd; FocusFromLeftPress tells a focus handler that the focus comes from a left-button
// press on the field itself.

#include <string>

#include "framework/control.h"

namespace fw {

class TCustomEdit : public TWinControl {
 public:
  explicit TCustomEdit(TComponent* owner);

  std::string Text() const { return GetText(); }
  void SetText(const std::string& text);

  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }
  // With AutoSize the height is fitted to the font when the window is made and when the font
  // changes: the font's line height, the frame, and two pixels above and below the text.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  // The most characters the user may type; 0: no limit of our own.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int maxLength);

  int SelStart() const;
  int SelLength() const;
  void SetSelection(int start, int length);
  void SelectAll();
  std::string SelText() const;

  // The formatting rectangle, in client coordinates: where the text is drawn.
  platform::Rect EditRect() const;
  // Sets it without repainting (EM_SETRECTNP).
  void SetEditRectNoPaint(const platform::Rect& rect);

  TNotifyEvent OnChange;

 protected:
  void CreateParams(platform::NativeWindowParams& params) const override;
  void CreateWnd() override;

  // Shift+Insert becomes a paste request and Shift+Delete with a selection a cut request, after
  // OnKeyDown, as the system's edit makes them: WMPaste and WMCut see every way to paste or cut.
  void KeyDown(unsigned& key, TShiftState shift) override;
  void WMSetText(platform::Message& message) override;
  void WMSetFocus(platform::Message& message) override;
  void CNCommand(platform::Message& message) override;
  void WMLButtonDown(platform::Message& message) override;
  void FontChanged() override;

  // Keeps the new text as the field's own copy, then raises OnChange.
  virtual void Change();
  bool FocusFromLeftPress() const { return leftPressFocusing_; }
  bool Multiline() const;
  // The height AutoSize gives.
  virtual int AutoSizeHeight() const;

 private:
  void AdjustHeight();

  bool readOnly_ = false;
  bool autoSelect_ = true;
  bool autoSize_ = true;
  int maxLength_ = 0;
  int changeSuppressed_ = 0;
  bool leftPressFocusing_ = false;
};

}  // namespace fw
