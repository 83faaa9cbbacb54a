#pragma once
// The measure window: a small tool window that stays on top, with the distance and field-of-view
// fields, the Calculate button and the result label. Its two fields are restored from
// "measure.ini" when the window is created and saved to it when the window is destroyed. Over the
// result, a tooltip tells the details of the result shown and a context menu copies it and opens
// the dialogs that find the field of view.

#include <optional>

#include "controls/spindoub.h"
#include "framework/bevel.h"
#include "framework/button.h"
#include "framework/form.h"
#include "framework/label.h"
#include "framework/popup_menu.h"
#include "framework/tool_tip.h"
#include "measure/field_of_view_dialog.h"
#include "measure/host_link.h"
#include "measure/measurement.h"
#include "settings/autosave.h"

namespace measure {

class TForm1 : public fw::TForm {
 public:
  // Builds the window's controls from its stored description and runs FormCreate. The window is
  // not yet visible; Show shows it. The Calculate action asks `host`, which must outlive the
  // window.
  TForm1(fw::TComponent* owner, HostLink& host);

  // The components, in declaration order (they are created in another order: see the .cpp).
  fw::TBitBtn* butcalc = nullptr;
  controls::TDoubSpin* edd = nullptr;
  fw::TLabel* Label1 = nullptr;
  controls::TDoubSpin* edfov = nullptr;
  fw::TLabel* Label2 = nullptr;
  fw::TBevel* Bevel1 = nullptr;
  fw::TLabel* Labl = nullptr;
  settings::TAutoSave* asave = nullptr;
  fw::TToolTip* ResultTip = nullptr;
  fw::TPopupMenu* ResultMenu = nullptr;

  // The Calculate action: measures the host's marked points and shows L in Labl, its details in
  // ResultTip; after a failure both stay as they were.
  void butcalcClick(fw::TObject* sender);
  // The result menu's items: the number alone, and the details, onto the clipboard; a beep when
  // another program kept the clipboard.
  void CopyResultClick(fw::TObject* sender);
  void CopyDetailsClick(fw::TObject* sender);
  // The result menu's other items: a modal dialog over the window that finds the field of view
  // from a known length between the marked points, or from the lens, and writes it to edfov
  // (through its own rules) on OK; after a failure, reported in the error box, the dialog stays.
  void FieldOfViewFromLengthClick(fw::TObject* sender);
  void FieldOfViewFromLensClick(fw::TObject* sender);
  // Restores the fields from "measure.ini".
  void FormCreate(fw::TObject* sender);
  // Saves the fields to "measure.ini".
  void FormDestroy(fw::TObject* sender);

 private:
  void Copy(const std::string& text);
  void ShowFieldOfViewDialog(const DialogDescription& d);
  // OK of the dialogs: the field of view from the dialog's fields, written to edfov; false after
  // a failure, whose message has been shown.
  bool FindFromKnownLength(TFieldOfViewDialog& dialog);
  bool FindFromLens(TFieldOfViewDialog& dialog);
  bool WriteFieldOfView(std::optional<double> found);

  HostLink& host_;
  std::optional<Measurement> result_;  // the result shown; none before the first
};

}  // namespace measure
