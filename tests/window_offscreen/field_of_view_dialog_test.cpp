// The measure window's two dialogs that find the field of view, natively: opened from the
// result's menu, what they show and where, the worked examples, every refusal (the dialog stays,
// nothing changes), Cancel, Escape and the close box, the round trip through Calculate, and the
// measure window closed or released while a dialog is up. The real dialogs are driven under
// Wine by the end-to-end tests.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "error_boxes.h"
#include "fake_host.h"
#include "framework/application.h"
#include "measure/Unit1.h"
#include "measure/field_of_view_dialog.h"
#include "number_text/decimal_separator.h"
#include "platform/offscreen/offscreen.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "platform/window_styles.h"
#include "settings_file.h"

namespace {

namespace offscreen = platform::offscreen;
using measure::TFieldOfViewDialog;
using window_offscreen::SavedLines;

constexpr int kKnownLength = 2;  // the items of the result's menu
constexpr int kLens = 3;

using Step = std::function<void(TFieldOfViewDialog&)>;

class FieldOfViewDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    number_text::SetDecimalSeparator('.');
    // The 3-4-5 scene: p = 5 of W = 1000 at D = 100.
    host.points = {{10, 20}, {13, 24}};
    w = new measure::TForm1(&fw::Application(), host);
    w->Show();
    w->edd->SetText("100");
  }
  void TearDown() override {
    offscreen::SetModalLoopHandler(nullptr);
    offscreen::SetPopupMenuHandler(nullptr);
    fw::Application().DestroyForms();
  }

  // Chooses the menu item on the result, and runs the steps inside the dialog's loop, one each
  // time the loop has nothing to dispatch; once they are done the loop is left as it is (without
  // a user it ends there). Returns how many steps ran.
  std::size_t InDialog(int item, std::vector<Step> steps) {
    std::size_t ran = 0;
    offscreen::SetModalLoopHandler([&] {
      if (ran == steps.size()) return false;
      TFieldOfViewDialog* dialog = Dialog();
      EXPECT_NE(dialog, nullptr);
      if (dialog == nullptr) return false;
      steps[ran++](*dialog);
      return true;
    });
    offscreen::SetPopupMenuHandler([item](const auto&) { return item; });
    const platform::WindowHandle form = w->HandleIfAllocated();
    offscreen::Mouse(platform::kWmRButtonDown, form, 110, 65, platform::kMkRButton);
    offscreen::Mouse(platform::kWmRButtonUp, form, 110, 65, 0);
    offscreen::SetModalLoopHandler(nullptr);
    return ran;
  }

  // The dialog up: the form of the control that has the focus.
  static TFieldOfViewDialog* Dialog() {
    for (fw::TWinControl* c = fw::TWinControl::FocusedControl(); c != nullptr; c = c->Parent()) {
      if (auto* dialog = c->As<TFieldOfViewDialog>()) return dialog;
    }
    return nullptr;
  }

  static Step TypeInto(std::size_t field, const std::string& text) {
    return [field, text](TFieldOfViewDialog& d) {
      d.Field(field).SetFocus();
      d.Field(field).SelectAll();
      offscreen::TypeText(text);
    };
  }
  static Step Press(unsigned key) {
    return [key](TFieldOfViewDialog&) { offscreen::PressKey(key); };
  }

  measure_test::FakeHost host;
  window_offscreen::SettingsFile file;
  measure::TForm1* w = nullptr;
};

TEST_F(FieldOfViewDialogTest, TheKnownLengthDialogShowsItsFieldUnderItsLabelOverTheWindow) {
  bool ownerEnabled = true;
  std::vector<std::string> texts;
  std::vector<std::string> classes;
  std::string focused;
  platform::Rect rect{};
  std::uint32_t exStyle = 0;
  fw::TFont font;
  InDialog(kKnownLength,
           {[&](TFieldOfViewDialog& d) {
              ownerEnabled = offscreen::IsWindowEnabled(w->HandleIfAllocated());
              for (int i = 0; i < d.ControlCount(); ++i) {
                auto* c = d.Controls(i)->As<fw::TWinControl>();
                classes.push_back(offscreen::ClassNameOf(c->HandleIfAllocated()));
                texts.push_back(platform::NativeText(c->HandleIfAllocated()));
              }
              focused = offscreen::ClassNameOf(platform::FocusedWindow());
              rect = platform::NativeWindowRect(d.HandleIfAllocated());
              exStyle = offscreen::ExStyleOf(d.HandleIfAllocated());
              font = d.Field(0).Font();
              EXPECT_EQ(platform::NativeText(d.HandleIfAllocated()),
                        "Field of view from a known length");
              EXPECT_EQ(offscreen::ParentOf(d.HandleIfAllocated()), w->HandleIfAllocated())
                  << "owned by the measure window";
            },
            Press(platform::kVkEscape)});
  EXPECT_FALSE(ownerEnabled) << "the measure window waits while the dialog is up";
  EXPECT_TRUE(offscreen::IsWindowEnabled(w->HandleIfAllocated()));
  // A screen reader names a field by the label just before it.
  EXPECT_EQ(classes, (std::vector<std::string>{"TLabel", "TDoubSpin", "TButton", "TButton"}));
  EXPECT_EQ(texts, (std::vector<std::string>{"Known length", "1", "OK", "Cancel"}));
  EXPECT_EQ(focused, "TDoubSpin");
  EXPECT_EQ(font, w->Font());
  EXPECT_NE(exStyle & platform::kWsExToolWindow, 0u);
  const platform::Rect over =
      fw::PlaceOver(platform::NativeWindowRect(w->HandleIfAllocated()), rect.Width(), rect.Height(),
                    platform::WorkAreaOf(w->HandleIfAllocated()));
  EXPECT_EQ(rect.left, over.left);
  EXPECT_EQ(rect.top, over.top);
}

TEST_F(FieldOfViewDialogTest, TheLensDialogStartsAtFiftyAndAFullFrameSensor) {
  std::vector<std::string> texts;
  InDialog(kLens, {[&](TFieldOfViewDialog& d) {
                     EXPECT_EQ(platform::NativeText(d.HandleIfAllocated()),
                               "Field of view from the lens");
                     for (int i = 0; i < d.ControlCount(); ++i) {
                       texts.push_back(platform::NativeText(
                           d.Controls(i)->As<fw::TWinControl>()->HandleIfAllocated()));
                     }
                   },
                   Press(platform::kVkEscape)});
  EXPECT_EQ(texts, (std::vector<std::string>{"Focal length (mm)", "50", "Sensor width (mm)", "36",
                                             "OK", "Cancel"}));
}

TEST_F(FieldOfViewDialogTest, TheWorkedExamplesWriteTheFieldOfViewAndTheRoundTripGivesKBack) {
  measure_test::ErrorBoxes boxes;
  EXPECT_EQ(InDialog(kKnownLength, {Press(platform::kVkReturn)}), 1u);
  EXPECT_EQ(w->edfov->Text(), "90");
  w->butcalc->Click();
  EXPECT_EQ(w->Labl->Caption(), "L = 1") << "the known length comes back";

  InDialog(kKnownLength, {TypeInto(0, "0.35"), Press(platform::kVkReturn)});
  w->butcalc->Click();
  EXPECT_EQ(w->Labl->Caption(), "L = 0.35");

  InDialog(kLens, {Press(platform::kVkReturn)});
  EXPECT_EQ(w->edfov->Text(), "39.5977527090499");
  InDialog(kLens, {TypeInto(0, "24"), TypeInto(1, "23.6"),
                   [](TFieldOfViewDialog& d) { d.OkButton->Click(); }});
  EXPECT_EQ(w->edfov->Text(), "52.3636150628865");
  EXPECT_TRUE(boxes.Messages().empty());
}

struct Refusal {
  const char* name;
  int item;
  std::function<void(measure_test::FakeHost&, measure::TForm1&)> scene;
  std::vector<std::pair<std::size_t, std::string>> typed;
  std::string message;
};

class DialogRefusalTest : public FieldOfViewDialogTest,
                          public ::testing::WithParamInterface<Refusal> {};

// Each refusal is shown in the error box; the dialog stays up (a second OK shows it again), and
// neither the field of view nor the result changes.
TEST_P(DialogRefusalTest, ShowsTheMessageAndKeepsTheDialogAndTheField) {
  const Refusal& r = GetParam();
  measure_test::ErrorBoxes boxes;
  r.scene(host, *w);
  std::vector<Step> steps;
  for (const auto& [field, text] : r.typed) steps.push_back(TypeInto(field, text));
  bool upAfterFirst = false;
  steps.push_back(Press(platform::kVkReturn));
  steps.push_back([&upAfterFirst](TFieldOfViewDialog& d) {
    upAfterFirst = platform::NativeWindowVisible(d.HandleIfAllocated());
  });
  steps.push_back(Press(platform::kVkReturn));
  EXPECT_EQ(InDialog(r.item, steps), steps.size());
  EXPECT_TRUE(upAfterFirst);
  EXPECT_EQ(boxes.Messages(), (std::vector<std::string>{r.message, r.message}));
  EXPECT_EQ(w->edfov->Text(), "45.5");
  EXPECT_EQ(w->Labl->Caption(), "L = 00.000");
}

const auto kNoChange = [](measure_test::FakeHost&, measure::TForm1&) {};

INSTANTIATE_TEST_SUITE_P(
    Refusals, DialogRefusalTest,
    ::testing::Values(
        Refusal{"NoImage",
                kKnownLength,
                [](measure_test::FakeHost& h, measure::TForm1&) { h.image = 0; },
                {},
                "No images opened inside Velicore"},
        Refusal{"OnePoint",
                kKnownLength,
                [](measure_test::FakeHost& h, measure::TForm1&) { h.points.pop_back(); },
                {},
                "Select two points over the image"},
        Refusal{"PointNotDelivered",
                kKnownLength,
                [](measure_test::FakeHost& h, measure::TForm1&) { h.failingPoint = 1; },
                {},
                "Please select two points over the image"},
        Refusal{"PointsCoincide",
                kKnownLength,
                [](measure_test::FakeHost& h, measure::TForm1&) {
                  h.points = {{10, 20}, {10, 20}};
                },
                {},
                "The two points coincide"},
        Refusal{"DistanceZero",
                kKnownLength,
                [](measure_test::FakeHost&, measure::TForm1& f) { f.edd->SetText("0"); },
                {},
                "Enter a distance greater than 0"},
        Refusal{"KnownLengthZero",
                kKnownLength,
                kNoChange,
                {{0, "0"}},
                "Enter a known length greater than 0"},
        Refusal{"KnownLengthTooLong",
                kKnownLength,
                kNoChange,
                {{0, "10000"}},
                "The field of view found, 179.99\xB0, is outside 5 to 120\xB0"},
        Refusal{"KnownLengthTooShort",
                kKnownLength,
                kNoChange,
                {{0, "0.01"}},
                "The field of view found, 1.1459\xB0, is outside 5 to 120\xB0"},
        Refusal{
            "FocalLengthZero", kLens, kNoChange, {{0, "0"}}, "Enter a focal length greater than 0"},
        Refusal{
            "SensorWidthZero", kLens, kNoChange, {{1, "0"}}, "Enter a sensor width greater than 0"},
        Refusal{"LensTooWide",
                kLens,
                kNoChange,
                {{0, "10"}},
                "The field of view found, 121.89\xB0, is outside 5 to 120\xB0"},
        Refusal{"LensTooNarrow",
                kLens,
                kNoChange,
                {{0, "1000"}},
                "The field of view found, 2.0624\xB0, is outside 5 to 120\xB0"}),
    [](const auto& c) { return std::string(c.param.name); });

// Cancel, Escape and the close box end the dialog with the typed values dropped.
TEST_F(FieldOfViewDialogTest, CancelEscapeAndTheCloseBoxChangeNothing) {
  measure_test::ErrorBoxes boxes;
  const std::vector<Step> endings = {
      [](TFieldOfViewDialog& d) { d.CancelButton->Click(); },
      Press(platform::kVkEscape),
      [](TFieldOfViewDialog& d) {
        platform::SendNativeMessage(d.HandleIfAllocated(), platform::kWmClose, 0, 0);
      },
  };
  for (const int item : {kKnownLength, kLens}) {
    for (std::size_t i = 0; i < endings.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "item " << item << ", ending " << i);
      // A third step would run only in a loop still going.
      EXPECT_EQ(InDialog(item, {TypeInto(0, "2"), endings[i], [](TFieldOfViewDialog&) {}}), 2u);
      EXPECT_EQ(Dialog(), nullptr);
      EXPECT_EQ(w->edfov->Text(), "45.5");
    }
  }
  EXPECT_TRUE(boxes.Messages().empty());
  w->Free();
  EXPECT_EQ(file.Contents(), SavedLines("100", "45.5")) << "measure.ini keeps its lines";
}

// Tab goes from the fields to OK and Cancel and round; the characters of Tab, Return and Escape
// reach no field (a field would refuse them with a beep).
TEST_F(FieldOfViewDialogTest, TabGoesThroughTheFieldsAndTheButtons) {
  std::vector<std::string> order;
  const Step note = [&order](TFieldOfViewDialog&) {
    order.push_back(platform::NativeText(platform::FocusedWindow()));
  };
  offscreen::ResetBeeps();
  InDialog(kLens, {note, Press(platform::kVkTab), note, Press(platform::kVkTab), note,
                   Press(platform::kVkTab), note, Press(platform::kVkTab), note,
                   Press(platform::kVkEscape)});
  EXPECT_EQ(order, (std::vector<std::string>{"50", "36", "OK", "Cancel", "50"}));
  EXPECT_EQ(offscreen::Beeps(), 0);
}

// The measure window closed by the user, or released by the host, while a dialog is up: the
// dialog goes with it and nothing is written to the field; the release saves what was there.
TEST_F(FieldOfViewDialogTest, TheWindowClosedOrReleasedTakesTheDialogWithIt) {
  InDialog(kKnownLength, {TypeInto(0, "2"), [this](TFieldOfViewDialog&) {
                            platform::SendNativeMessage(w->HandleIfAllocated(), platform::kWmClose,
                                                        0, 0);
                          }});
  EXPECT_FALSE(w->Visible());
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(w->edfov->Text(), "45.5");

  w->Show();
  InDialog(kLens, {TypeInto(0, "24"), [this](TFieldOfViewDialog&) { w->Release(); }});
  platform::ProcessPendingMessages();  // the host's loop
  EXPECT_EQ(fw::Application().ComponentCount(), 0) << "released once the menu's handler ended";
  EXPECT_EQ(file.Contents(), SavedLines("100", "45.5"));
}

}  // namespace
