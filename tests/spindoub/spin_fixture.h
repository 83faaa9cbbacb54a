#pragma once
// A decimal spin edit on a form of the offscreen window system, with the system's fixed metrics,
// its beeps counted from zero and its change events and key presses logged. The field has the
// focus; typing, keys and the wheel reach its window as the user's input would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/spindoub.h"
#include "number_text/decimal_separator.h"
#include "platform/messages.h"
#include "platform/offscreen/offscreen.h"

namespace spintest {

namespace offscreen = platform::offscreen;

class SpinFixture : public ::testing::Test {
 protected:
  SpinFixture() {
    offscreen::ResetMetrics();
    number_text::SetDecimalSeparator('.');
    spin = new controls::TDoubSpin(&form);
    spin->SetParent(&form);
    other = new controls::TDoubSpin(&form);
    other->SetParent(&form);
    other->SetTop(40);
    form.SetBounds(0, 0, 300, 200);
    form.HandleNeeded();
    spin->SetFocus();
    spin->OnChange = [this](fw::TObject* sender) {
      EXPECT_EQ(sender, spin);
      changes.push_back(spin->Text());
    };
    spin->OnKeyPress = [this](fw::TObject*, char& key) { pressed += key; };
    offscreen::ResetBeeps();
  }
  ~SpinFixture() override {
    offscreen::ResetMetrics();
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
    offscreen::ResetBeeps();
  }
  void Type(const std::string& characters) {
    ASSERT_TRUE(spin->Focused());
    offscreen::TypeText(characters);
  }
  void Key(unsigned key) {
    ASSERT_TRUE(spin->Focused());
    offscreen::PressKey(key);
  }
  void Wheel(int delta) { offscreen::Wheel(delta, spin->Handle()); }
  // A press and release on the up (y 3) or down (y 12) arrow.
  void ClickArrow(int y) { offscreen::Click(spin->SpinButton()->Handle(), 7, y); }

  fw::TWinControl form{nullptr};
  controls::TDoubSpin* spin = nullptr;
  controls::TDoubSpin* other = nullptr;
  std::vector<std::string> changes;
  std::string pressed;
};

}  // namespace spintest
