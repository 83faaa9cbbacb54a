#pragma once
// A decimal spin edit on the test form (tests/driver/driver.h), at the measure window's place and
// size for its fields, with the beeps counted from zero and its change events and key presses
// logged; a second field beside it to take the focus. The field has the focus; typing, keys, the
// wheel and the mouse reach its window as the user's input would, on the offscreen window system
// natively and on real windows under Wine.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "number_text/decimal_separator.h"
#include "controls/spindoub.h"
#include "platform/messages.h"
#include "tests/driver/driver.h"

namespace spintest {

class SpinFixture : public ::testing::Test {
 protected:
  SpinFixture() {
    number_text::SetDecimalSeparator('.');
    spin = new controls::TDoubSpin(nullptr);
    spin->SetParent(&drive::Form());
    spin->SetBounds(8, 20, 81, 22);
    other = new controls::TDoubSpin(nullptr);
    other->SetParent(&drive::Form());
    other->SetBounds(8, 60, 81, 22);
    drive::Form().HandleNeeded();
    spin->SetFocus();
    spin->OnChange = [this](fw::TObject* sender) {
      EXPECT_EQ(sender, spin);
      changes.push_back(spin->Text());
    };
    spin->OnKeyPress = [this](fw::TObject*, char& key) { pressed += key; };
    drive::ResetBeeps();
  }
  ~SpinFixture() override {
    delete other;
    delete spin;
    number_text::SetDecimalSeparator('.');
  }

  // The distance field of the measure window.
  void MakeDistanceField() {
    spin->SetMaxValue(10000);
    spin->SetErrValue(10);
  }
  // The field-of-view field.
  void MakeFieldOfViewField() {
    spin->SetMinValue(5);
    spin->SetMaxValue(120);
    spin->SetErrValue(45);
  }
  // The text written by the program, the caret after it, nothing logged.
  void SetTextQuietly(const std::string& text) {
    spin->SetText(text);
    spin->SetSelection(static_cast<int>(text.size()), 0);
    changes.clear();
    drive::ResetBeeps();
  }
  void Type(const std::string& characters) {
    ASSERT_TRUE(spin->Focused());
    drive::Type(characters);
  }
  void Key(unsigned key, unsigned modifiers = drive::kNone) {
    ASSERT_TRUE(spin->Focused());
    drive::PressKey(key, modifiers);
  }
  void Wheel(int delta) { drive::Wheel(delta, spin->Handle()); }
  // A press and release on the up (y 3) or down (y 12) arrow.
  void ClickArrow(int y) { drive::Click(spin->SpinButton()->Handle(), 7, y); }

  controls::TDoubSpin* spin = nullptr;
  controls::TDoubSpin* other = nullptr;
  std::vector<std::string> changes;
  std::string pressed;
};

}  // namespace spintest
