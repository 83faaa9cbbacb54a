#pragma once
// The two small dialogs that fill the measure window's field of view: a modal form over the
// measure window with one or two decimal fields, each under the label that names it (the label
// is the window just before its field, so a screen reader names the field by it), and OK and
// Cancel. OK asks the measure window to find the field of view from the dialog's fields; when it
// finds none (it has shown why) the dialog stays open and nothing changes. Return presses OK (or
// the button that has the focus), Escape and the close box cancel.

#include <array>
#include <cstddef>

#include "controls/spindoub.h"
#include "framework/button.h"
#include "framework/font.h"
#include "framework/form.h"

namespace measure {

class TForm1;
class TFieldOfViewDialog;

// A field of the dialog: its label's text, the value it starts with (also what an unreadable
// text reads as) and its step; every field reaches from 0 to its maximum.
struct DialogField {
  const char* label;
  double start;
  double increment;
  double maxValue;
};

inline constexpr std::size_t kMostDialogFields = 2;

// A dialog: its caption, its fields, and the measure window's action for OK, which writes the
// field of view found and says whether it found one.
struct DialogDescription {
  const char* caption;
  std::size_t fieldCount;
  std::array<DialogField, kMostDialogFields> fields;
  bool (TForm1::*find)(TFieldOfViewDialog& dialog);
};

class TFieldOfViewDialog : public fw::TForm {
 public:
  // The dialog that `d` describes, in the window's font, for the window `form`.
  TFieldOfViewDialog(const DialogDescription& d, const fw::TFont& font, TForm1& form);

  // The field made for d.fields[index].
  controls::TDoubSpin& Field(std::size_t index) { return *fields_.at(index); }

  fw::TButton* OkButton = nullptr;
  fw::TButton* CancelButton = nullptr;

 private:
  void OkClick();

  std::array<controls::TDoubSpin*, kMostDialogFields> fields_{};
  TForm1& form_;
  bool (TForm1::*find_)(TFieldOfViewDialog& dialog);
};

// The window class of both dialogs.
inline constexpr char kFieldOfViewDialogClass[] = "TFieldOfViewDialog";

}  // namespace measure
