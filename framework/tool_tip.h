#pragma once
// TToolTip: the system's tooltip control (a window of its class "tooltips_class32") over some
// controls of a form: while the mouse rests over one of them, the system shows the tip's text
// beside it, in as many lines as the text has (lines separated by CR LF). The text is the
// program's own, in the Western code page; it reads the same under every ANSI code page.
//
// Each control is a tool of the tip: its place on its parent's window, which the tip watches for
// the mouse. That covers controls without a window of their own (a bevel) and windows that let
// the mouse through to their parent (a label). The places follow the controls: they are taken
// again whenever the text is set (after a label has sized itself to a new caption, say). A tool
// the control refused (ToolCount tells) is offered again with the next text.
//
// The tip's window is a top-level popup window owned by the form's window. It is made when the
// tip is first given a text while the form has a window; an empty text takes the tools away, so
// that nothing shows. The tip never takes the focus or the activation.

#include <string>
#include <vector>

#include "framework/control.h"

namespace fw {

class TToolTip : public TWinControl {
 public:
  // `owner` is the form whose controls the tip covers.
  explicit TToolTip(TComponent* owner);

  // Adds a control (a child of the owner form) over which the tip shows.
  void AddControl(TControl* control);
  const std::vector<TControl*>& ToolControls() const { return controls_; }
  // How many of them the control has taken as its tools.
  int ToolCount() const;

  std::string Text() const { return tipText_; }
  void SetText(const std::string& text);

  bool CanFocus() const override { return false; }

 protected:
  void CreateParams(platform::NativeWindowParams& params) const override;
  void CreateWnd() override;

 private:
  // Adds the tools or brings them up to date, or takes them away for an empty text.
  void WriteTools();

  std::vector<TControl*> controls_;
  std::vector<bool> added_;  // for each control: the window's control has it as a tool
  std::string tipText_;
};

}  // namespace fw
