#pragma once
// The two small dialogs that fill the measure window's field of view: a modal form over the
// measure window with one or two decimal fields, each under the label that names it (the label
// is the window just before its field, so a screen reader names the field by it), and OK and
// Cancel. OK asks the dialog's `find` for the field of view; when it gives none (it has shown
// why) the dialog stays open and nothing changes. Return presses OK (or the button that has the
// focus), Escape and the close box cancel.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls/spindoub.h"
#include "framework/button.h"
#include "framework/font.h"
#include "framework/form.h"

namespace measure {

// A field of the dialog: its label's text, the value it starts with (also what an unreadable
// text reads as) and its step; every field reaches from 0 to its maximum.
struct DialogField {
  const char* label;
  double start;
  double increment;
  double maxValue;
};

class TFieldOfViewDialog : public fw::TForm {
 public:
  // Finds the field of view from the dialog's values, and writes it where it belongs; false
  // after a failure it has reported.
  using Find = std::function<bool(TFieldOfViewDialog& dialog)>;

  TFieldOfViewDialog(const std::string& caption, const std::vector<DialogField>& fields,
                     const fw::TFont& font, Find find);

  // The field made for fields[index].
  controls::TDoubSpin& Field(std::size_t index) { return *fields_.at(index); }

  fw::TButton* OkButton = nullptr;
  fw::TButton* CancelButton = nullptr;

 private:
  void OkClick();

  std::vector<controls::TDoubSpin*> fields_;
  Find find_;
};

// The window class of both dialogs.
inline constexpr char kFieldOfViewDialogClass[] = "TFieldOfViewDialog";

// The dialogs' captions and fields.
inline constexpr char kKnownLengthCaption[] = "Field of view from a known length";
inline constexpr char kLensCaption[] = "Field of view from the lens";
std::vector<DialogField> KnownLengthFields();
std::vector<DialogField> LensFields();

}  // namespace measure
