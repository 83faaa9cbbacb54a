// The two dialogs that find the field of view, end to end through the real library: opened from
// the result's menu, driven from inside their loop with real keys (Tab, Return, Escape) and typed
// characters, their refusals shown in the real error box, what they look like to a screen reader,
// where they appear, and the measure window closed while one is up.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/dialog_window.h"
#include "host/key_input.h"
#include "plugin_fixture.h"

namespace e2e_test {
namespace {

using host::DialogKind;
using host::DialogWindow;
using host::PluginWindow;

class DialogTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    // The 3-4-5 scene: p = 5 of W = 1000 at D = 100.
    scene.points = {{10, 20}, {13, 24}};
    session.Activate();
    window = Window();
    PluginWindow::Type(window.DistanceField(), "100");
  }
  // The dialogs' loops held the library; the host's loop gives the hold back, so that the
  // unloading really unloads it.
  void TearDown() override {
    session.Pump();
    PluginTest::TearDown();
  }

  std::size_t InDialog(DialogKind kind, std::vector<std::function<void()>> steps) {
    return host::RunInDialog(window, kind, std::move(steps));
  }
  static std::function<void()> TypeInto(std::size_t field, const std::string& text) {
    return [field, text] { PluginWindow::Type(DialogWindow::Find().Field(field), text); };
  }
  static std::function<void()> Key(WORD key, unsigned modifiers = host::kNoModifier) {
    return [key, modifiers] { host::PressKey(key, modifiers); };
  }
  std::string FieldOfView() const { return Text(window.FieldOfViewField()); }

  PluginWindow window = PluginWindow::Find();
};

TEST_F(DialogTest, TheKnownLengthDialogIsAToolWindowOverTheMeasureWindowThatAScreenReaderNames) {
  bool found = false;
  std::string caption;
  bool measureEnabled = true;
  std::vector<std::string> classes;
  std::vector<std::string> texts;
  HWND owner = nullptr;
  bool focusOnTheField = false;
  std::string labelBeforeField;
  RECT rect{};
  LOGFONTA font{};
  LONG_PTR exStyle = 0;
  EXPECT_EQ(InDialog(DialogKind::kKnownLength,
                     {[&] {
                        const DialogWindow seen = DialogWindow::Find();
                        found = seen.Exists();
                        caption = seen.Caption();
                        measureEnabled = IsWindowEnabled(window.Handle()) != FALSE;
                        for (HWND child : seen.Children()) {
                          classes.push_back(host::ClassNameOf(child));
                          texts.push_back(Text(child));
                        }
                        owner = GetWindow(seen.Handle(), GW_OWNER);
                        focusOnTheField = GetFocus() == seen.Field(0);
                        labelBeforeField = Text(GetWindow(seen.Field(0), GW_HWNDPREV));
                        GetWindowRect(seen.Handle(), &rect);
                        exStyle = GetWindowLongPtrA(seen.Handle(), GWL_EXSTYLE);
                        auto handle =
                            reinterpret_cast<HFONT>(SendMessageA(seen.Field(0), WM_GETFONT, 0, 0));
                        GetObjectA(handle, sizeof font, &font);
                      },
                      Key(VK_ESCAPE)}),
            2u);
  ASSERT_TRUE(found);
  EXPECT_EQ(caption, "Field of view from a known length");
  EXPECT_FALSE(measureEnabled);
  EXPECT_TRUE(IsWindowEnabled(window.Handle()));
  EXPECT_FALSE(DialogWindow::Find().Exists());
  EXPECT_EQ(owner, window.Handle());
  EXPECT_EQ(classes, (std::vector<std::string>{"TLabel", "TDoubSpin", "TButton", "TButton"}));
  EXPECT_EQ(texts, (std::vector<std::string>{"Known length", "1", "OK", "Cancel"}));
  EXPECT_TRUE(focusOnTheField);
  EXPECT_EQ(labelBeforeField, "Known length") << "the window a screen reader names it by";
  EXPECT_NE(exStyle & WS_EX_TOOLWINDOW, 0);
  EXPECT_STREQ(font.lfFaceName, "Tahoma");
  EXPECT_EQ(font.lfHeight, -11);
  // Centred over the measure window, within the work area.
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoA(MonitorFromWindow(window.Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT o = window.WindowRect();
  const RECT& work = monitor.rcWork;
  const auto place = [](LONG low, LONG high, LONG size, LONG workLow, LONG workHigh) {
    return std::max(workLow, std::min(low + (high - low - size) / 2, workHigh - size));
  };
  const POINT want{place(o.left, o.right, rect.right - rect.left, work.left, work.right),
                   place(o.top, o.bottom, rect.bottom - rect.top, work.top, work.bottom)};
  EXPECT_EQ(rect.left, want.x);
  EXPECT_EQ(rect.top, want.y);
  EXPECT_EQ(FieldOfView(), "45.5");
}

// The worked examples, with real keys: Return presses OK, Tab goes through the fields and the
// buttons; then Calculate gives the known length back.
TEST_F(DialogTest, TheWorkedExamplesAndTheRoundTrip) {
  std::vector<std::string> focus;  // the focused window's text, or its class for a field
  const auto note = [&focus] {
    HWND f = GetFocus();
    focus.push_back(host::ClassNameOf(f) == "TButton" ? Text(f) : host::ClassNameOf(f));
  };
  EXPECT_EQ(InDialog(DialogKind::kKnownLength,
                     {Key(VK_TAB), note, Key(VK_TAB), note, Key(VK_TAB), note, Key(VK_RETURN)}),
            7u);
  EXPECT_EQ(FieldOfView(), "90");
  EXPECT_EQ(focus, (std::vector<std::string>{"OK", "Cancel", "TDoubSpin"}));
  window.ClickCalculate();
  EXPECT_EQ(Text(window.ResultLabel()), "L = 1");

  InDialog(DialogKind::kKnownLength, {TypeInto(0, "0.35"), Key(VK_RETURN)});
  window.ClickCalculate();
  EXPECT_EQ(Text(window.ResultLabel()), "L = 0.35");

  InDialog(DialogKind::kLens, {Key(VK_RETURN)});
  EXPECT_EQ(FieldOfView(), "39.5977527090499");
  InDialog(DialogKind::kLens, {[] { host::TypeKeys("24"); }, Key(VK_TAB),
                               [] { host::TypeKeys("23.6"); }, Key(VK_RETURN)});
  EXPECT_EQ(FieldOfView(), "52.3636150628865");
  EXPECT_TRUE(session.Boxes().empty());
}

// Every refusal in the error box; the dialog stays up with nothing changed.
TEST_F(DialogTest, EveryRefusalIsShownAndTheDialogStays) {
  struct Case {
    const char* name;
    DialogKind kind;
    std::function<void()> scene;
    std::function<void()> typed;
    const char* message;
  };
  const auto nothing = [] {};
  const Case cases[] = {
      {"no image", DialogKind::kKnownLength, [this] { scene.imageOpen = false; }, nothing,
       "No images opened inside Velicore"},
      {"one point", DialogKind::kKnownLength,
       [this] {
         scene.points = {{10, 20}};
       },
       nothing, "Select two points over the image"},
      {"a point not delivered", DialogKind::kKnownLength, [this] { scene.failingPoint = 1; },
       nothing, "Please select two points over the image"},
      {"points coincide", DialogKind::kKnownLength,
       [this] {
         scene.points = {{10, 20}, {10, 20}};
       },
       nothing, "The two points coincide"},
      {"distance 0", DialogKind::kKnownLength,
       [this] { PluginWindow::Type(window.DistanceField(), "0"); }, nothing,
       "Enter a distance greater than 0"},
      {"known length 0", DialogKind::kKnownLength, nothing, TypeInto(0, "0"),
       "Enter a known length greater than 0"},
      {"too wide", DialogKind::kKnownLength, nothing, TypeInto(0, "10000"),
       "The field of view found, 179.99\xB0, is outside 5 to 120\xB0"},
      {"focal length 0", DialogKind::kLens, nothing, TypeInto(0, "0"),
       "Enter a focal length greater than 0"},
      {"sensor width 0", DialogKind::kLens, nothing, TypeInto(1, "0"),
       "Enter a sensor width greater than 0"},
      {"too narrow", DialogKind::kLens, nothing, TypeInto(0, "1000"),
       "The field of view found, 2.0624\xB0, is outside 5 to 120\xB0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene.imageOpen = true;
    scene.points = {{10, 20}, {13, 24}};
    scene.failingPoint.reset();
    PluginWindow::Type(window.DistanceField(), "100");
    c.scene();
    const std::size_t before = session.Boxes().size();
    bool stayed = false;
    // Escape ends it: a last step would run only in a dialog still up.
    const std::size_t ran =
        InDialog(c.kind, {c.typed, Key(VK_RETURN),
                          [&stayed] {
                            const DialogWindow dialog = DialogWindow::Find();
                            stayed = dialog.Exists() && GetActiveWindow() == dialog.Handle();
                          },
                          Key(VK_ESCAPE), [] {}});
    ASSERT_EQ(session.Boxes().size(), before + 1);
    EXPECT_EQ(session.Boxes().back().seen.text, c.message);
    EXPECT_TRUE(stayed) << "up and active again, for the user to correct the value";
    EXPECT_EQ(ran, 4u);
    EXPECT_EQ(FieldOfView(), "45.5");
    EXPECT_EQ(Text(window.ResultLabel()), "L = 00.000");
  }
}

// Cancel, Escape and the close box drop what was typed; the settings file keeps its lines.
TEST_F(DialogTest, CancelEscapeAndTheCloseBoxChangeNothing) {
  const std::vector<std::function<void()>> endings = {
      [] { SendMessageA(DialogWindow::Find().Button("Cancel"), BM_CLICK, 0, 0); },
      Key(VK_ESCAPE),
      [] { SendMessageA(DialogWindow::Find().Handle(), WM_CLOSE, 0, 0); },
  };
  for (const DialogKind kind : {DialogKind::kKnownLength, DialogKind::kLens}) {
    for (const auto& ending : endings) {
      // A third step would run only in a dialog still up.
      EXPECT_EQ(InDialog(kind, {TypeInto(0, "2"), ending, [] {}}), 2u);
      EXPECT_EQ(FieldOfView(), "45.5");
    }
  }
  EXPECT_TRUE(session.Boxes().empty());
  session.Finalize();
  session.Pump();
  EXPECT_EQ(Settings(), Lines("100", "45.5"));
}

// The user closes the measure window while a dialog is up: the dialog goes with it, nothing is
// written to the field, and the window comes back as it was at the next activation.
TEST_F(DialogTest, ClosingTheMeasureWindowTakesTheDialogWithIt) {
  EXPECT_EQ(InDialog(DialogKind::kLens, {TypeInto(0, "24"), [this] { window.Close(); }, [] {}}),
            2u);
  EXPECT_FALSE(window.Visible());
  EXPECT_FALSE(DialogWindow::Find().Exists());
  session.Activate();
  EXPECT_TRUE(window.Visible());
  EXPECT_TRUE(IsWindowEnabled(window.Handle()));
  EXPECT_EQ(FieldOfView(), "45.5");
}

}  // namespace
}  // namespace e2e_test
