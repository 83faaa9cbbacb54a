// The decimal spin edit on a real EDIT window under the system: the rules act on real messages
// (characters, keys, wheel, paste, cut, focus, mouse on the arrows) and the layout holds on the
// real window with the system's own metrics.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "beep_hook.h"
#include "controls/spindoub.h"
#include "controls/spindoub_description.h"
#include "distance_field.h"
#include "framework/custom_edit.h"
#include "host/clipboard.h"
#include "host/key_input.h"
#include "number_text/decimal_separator.h"
#include "platform/metrics.h"
#include "test_window.h"

namespace {

// Records the text areas the control asks for.
class RecordingSpin : public controls::TDoubSpin {
 public:
  // Passes nothing as owner; the fixture deletes the control itself.
  RecordingSpin() : TDoubSpin(nullptr) {}
  // Copies the rectangle of each kEmSetRectNp request before the base control handles it, so the
  // test sees the area the control asked for even when the edit later trims it.
  void WndProc(platform::Message& m) override {
    if (m.msg == platform::kEmSetRectNp)
      requested.push_back(*reinterpret_cast<const platform::Rect*>(m.lParam));
    TDoubSpin::WndProc(m);
  }
  // The requested text areas in the order they were asked for; the last one is the current layout.
  std::vector<platform::Rect> requested;
};

using spintest::DistanceField;

// ASSERT_TRUE in a void helper ends only this helper on failure; the calling test carries on and
// fails on its own checks.
void PutOnClipboard(HWND owner, const std::string& text) {
  ASSERT_TRUE(host::PutOnClipboard(owner, text));
}

using host::ClipboardText;

// Each test gets a spin field built from the distance field's description, plus a plain edit on
// the same shared window that holds the focus, so the field starts unfocused and every text it
// reports through OnChange is recorded.
class SpinWindow : public ::testing::Test {
 protected:
  SpinWindow() {
    number_text::SetDecimalSeparator('.');
    spin = new RecordingSpin;
    // The description is applied before the parent is set, so the window is first made with the
    // described properties already in place.
    controls::ApplyDescription(*spin, DistanceField());
    // One entry per change, holding the text at that moment, so tests can check both the count and
    // the order of the texts written.
    spin->OnChange = [this](fw::TObject*) { changes.push_back(spin->Text()); };
    spin->SetParent(&window);  // the window is made here, after the description
    other = new fw::TCustomEdit(nullptr);
    other->SetParent(&window);
    other->SetBounds(100, 20, 81, 22);
    // The plain edit takes the focus so that entering the spin field, which selects all, happens
    // only when a test asks for it.
    other->SetFocus();
    // Beeps are counted through the hook; without it every beep count below would read zero
    // whatever the field did.
    EXPECT_TRUE(beeps.Installed()) << "the program's beeps go through its import of MessageBeep";
    // Construction's own beeps and changes are dropped, so each test counts only what it causes.
    beeps.Reset();
    changes.clear();
  }
  // The plain edit goes first; the shared window outlives both and is reused by the next test.
  ~SpinWindow() override {
    delete other;
    delete spin;
  }
  // Null until the window is made; the first test asserts both handles exist.
  HWND Edit() const { return static_cast<HWND>(spin->HandleIfAllocated()); }
  HWND Pair() const { return static_cast<HWND>(spin->SpinButton()->HandleIfAllocated()); }
  // Sets the starting text, then forgets the change and any beep it caused.
  void SetTextQuietly(const std::string& text) {
    spin->SetText(text);
    changes.clear();
    beeps.Reset();
  }
  // Sends the character straight to the edit with a repeat count of 1; the cast keeps bytes above
  // 127 from being sign-extended into the WPARAM.
  void Char(char c) { SendMessageA(Edit(), WM_CHAR, static_cast<unsigned char>(c), 1); }
  void Wheel(int delta) {
    RECT r;
    GetWindowRect(Edit(), &r);
    // The wheel delta sits in the high word and the point is in screen coordinates, 5 pixels
    // inside the edit's top-left corner.
    SendMessageA(Edit(), WM_MOUSEWHEEL, MAKEWPARAM(0, delta), MAKELPARAM(r.left + 5, r.top + 5));
  }
  // Takes client coordinates of the arrow pair, moves the real cursor onto that point, then sends
  // the press there, so the cursor and the message agree.
  void PressArrow(int x, int y) {
    POINT p{x, y};
    ClientToScreen(Pair(), &p);
    SetCursorPos(p.x, p.y);
    SendMessageA(Pair(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  }
  void ReleaseArrow(int x, int y) { SendMessageA(Pair(), WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }

  // One window shared by every test, so controls are parented to it rather than to a fresh window.
  wintest::TTestWindow& window = wintest::SharedWindow();
  wintest::BeepHook beeps;
  RecordingSpin* spin = nullptr;
  fw::TCustomEdit* other = nullptr;
  std::vector<std::string> changes;
};

// The edit must be multiline and clip its children, with the arrow pair as its own child window;
// the first text comes from the description.
TEST_F(SpinWindow, IsARealMultilineEditWithThePairAsAChildWindow) {
  ASSERT_NE(Edit(), nullptr);
  ASSERT_NE(Pair(), nullptr);
  char name[32] = {};
  GetClassNameA(Edit(), name, sizeof name);
  EXPECT_STREQ(name, "TDoubSpin");
  const LONG_PTR style = GetWindowLongPtrA(Edit(), GWL_STYLE);
  EXPECT_NE(style & ES_MULTILINE, 0);
  EXPECT_NE(style & WS_CLIPCHILDREN, 0);
  EXPECT_NE(GetWindowLongPtrA(Edit(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  EXPECT_EQ(GetParent(Pair()), Edit());
  EXPECT_EQ(spin->Text(), "15.5");
}

// The metrics are printed first so a failing layout can be read against the system's actual
// values.
TEST_F(SpinWindow, TheLayoutFollowsTheRuleWithTheRealMetrics) {
  const int fontLine = platform::FontLineHeight(spin->Font().Description());
  const int systemLine = platform::DefaultFontLineHeight();
  const int border = platform::ThinBorderHeight();
  const platform::Rect outer = wintest::WindowRectOf(Edit());
  const platform::Rect client = wintest::ClientRectOf(Edit());
  const platform::Rect pairRect = wintest::WindowRectOf(Pair());
  RECT real{};
  SendMessageA(Edit(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&real));
  ASSERT_FALSE(spin->requested.empty());
  const platform::Rect request = spin->requested.back();
  std::cout << "font line " << fontLine << ", system line " << systemLine << ", thin border "
            << border << ", new style " << platform::NewStyleControls() << ", minimum height "
            << spin->MinimumHeight() << "\n"
            << "outer " << wintest::Describe(outer) << ", client " << wintest::Describe(client)
            << "\n"
            << "pair " << wintest::Describe(pairRect) << ", text area asked "
            << wintest::Describe(request) << ", EM_GETRECT (" << real.left << "," << real.top
            << ")-(" << real.right << "," << real.bottom << ")\n";

  // The height: the font fit of the edit, raised to the minimum.
  EXPECT_EQ(outer.Width(), 81);
  // The height is the edit's font fit, raised to the minimum when smaller.
  EXPECT_GE(outer.Height(), spin->MinimumHeight());
  EXPECT_EQ(spin->Height(), outer.Height());
  const int w = 15;
  // The expected rectangles below hold only for new-style controls.
  ASSERT_TRUE(platform::NewStyleControls());
  // The pair sits 5 pixels in from the right and is 5 pixels shorter than the outer window: for 81
  // by 22 it is at x 61, 15 wide, 17 high.
  EXPECT_EQ(pairRect, platform::RectOf(outer.Width() - w - 5, 0, w, outer.Height() - 5));
  // The up arrow takes half the pair, rounded down: 17 / 2 = 8. The down arrow starts one pixel
  // higher, at 7, and is 17 - 8 + 1 = 10 high, so the two overlap by one row.
  const int up = pairRect.Height() / 2;
  EXPECT_EQ(spin->SpinButton()->UpButton()->BoundsRect(), platform::RectOf(0, 0, w, up));
  EXPECT_EQ(spin->SpinButton()->DownButton()->BoundsRect(),
            platform::RectOf(0, up - 1, w, pairRect.Height() - up + 1));
  // The text area is the client width less the pair and 2 pixels, and one pixel taller than the
  // client: 77 - 15 - 2 = 60 wide, 18 + 1 = 19 high.
  EXPECT_EQ(request, (platform::Rect{0, 0, client.Width() - w - 2, client.Height() + 1}));
  // The edit may trim the area it is given (margins, whole lines), never widen it.
  EXPECT_LE(real.right, request.right);
  EXPECT_LE(real.bottom, request.bottom);
  EXPECT_GE(real.left, 0);
  EXPECT_GE(real.top, 0);
  // The exact numbers are checked only when the system gives the designed outer height and client
  // area.
  if (outer.Height() == 22 && client == platform::Rect{0, 0, 77, 18}) {
    // The measure window's fields as designed.
    EXPECT_EQ(pairRect, platform::RectOf(61, 0, 15, 17));
    EXPECT_EQ(request, (platform::Rect{0, 0, 60, 19}));
  }
}

TEST_F(SpinWindow, TypedCharactersAreFilteredOnTheRealEdit) {
  spin->SetFocus();
  SetTextQuietly("");
  // 'a', the carriage return and '+' are refused with one beep each, 3 in all; each accepted
  // character writes one change.
  for (char c : std::string("1a2\r.5+")) Char(c);
  EXPECT_EQ(spin->Text(), "12.5");
  EXPECT_EQ(beeps.Count(), 3);
  EXPECT_EQ(changes, (std::vector<std::string>{"1", "12", "12.", "12.5"}));
  Char('\b');
  EXPECT_EQ(spin->Text(), "12.");
}

// Real key events go through the system's input queue; 'X' is refused with one beep and the digits
// reach the field.
TEST_F(SpinWindow, SynthesisedKeyboardInputIsFilteredToo) {
  spin->SetFocus();
  // Synthesised input goes to the foreground window's focus, so the shared window must be in
  // front.
  SetForegroundWindow(static_cast<HWND>(window.HandleIfAllocated()));
  SetTextQuietly("");
  std::vector<INPUT> inputs;
  for (WORD key : {WORD{'1'}, WORD{'X'}, WORD{'2'}}) {
    INPUT down{};
    down.type = INPUT_KEYBOARD;
    down.ki.wVk = key;
    INPUT up = down;
    up.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(down);
    inputs.push_back(up);
  }
  const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  wintest::Pump(200);
  // When nothing arrived, the display does not deliver synthesised input and the test is skipped
  // instead of failed.
  if (sent == 0 || spin->Text().empty()) {
    GTEST_SKIP() << "synthesised keyboard input does not reach the window on this display";
  }
  EXPECT_EQ(spin->Text(), "12");
  EXPECT_EQ(beeps.Count(), 1);
}

// The step is 0.5: up from 15.5 gives 16, and two steps down give 15. At 10000, the top, a further
// step up writes nothing, so no change is recorded.
TEST_F(SpinWindow, UpAndDownKeysStep) {
  spin->SetFocus();
  SendMessageA(Edit(), WM_KEYDOWN, VK_UP, 1);
  EXPECT_EQ(spin->Text(), "16");
  SendMessageA(Edit(), WM_KEYDOWN, VK_DOWN, 1);
  SendMessageA(Edit(), WM_KEYDOWN, VK_DOWN, 1);
  EXPECT_EQ(spin->Text(), "15");
  SetTextQuietly("10000");
  SendMessageA(Edit(), WM_KEYDOWN, VK_UP, 1);
  EXPECT_EQ(spin->Text(), "10000");
  EXPECT_TRUE(changes.empty());
}

// A single message is one step whatever its delta: 240 moves from 16 to 16.5, not to 17. A
// read-only field ignores the wheel without beeping.
TEST_F(SpinWindow, EveryWheelEventIsOneStep) {
  Wheel(120);
  EXPECT_EQ(spin->Text(), "16");
  Wheel(240);
  EXPECT_EQ(spin->Text(), "16.5");
  Wheel(-120);
  EXPECT_EQ(spin->Text(), "16");
  spin->SetReadOnly(true);
  Wheel(120);
  EXPECT_EQ(spin->Text(), "16");
  EXPECT_EQ(beeps.Count(), 0);
}

// With the whole text selected, an accepted paste would replace it with "999"; the text stays and
// nothing changes, while the plain edit pastes the same clipboard.
TEST_F(SpinWindow, PasteIsRefusedWhereAPlainEditPastes) {
  HWND owner = static_cast<HWND>(window.HandleIfAllocated());
  PutOnClipboard(owner, "999");
  SendMessageA(Edit(), EM_SETSEL, 0, -1);
  SendMessageA(Edit(), WM_PASTE, 0, 0);
  EXPECT_EQ(spin->Text(), "15.5");
  Char(22);  // Ctrl+V reaches the edit as a paste request
  EXPECT_EQ(spin->Text(), "15.5");
  EXPECT_TRUE(changes.empty());
  other->SetText("");
  SendMessageA(static_cast<HWND>(other->HandleIfAllocated()), WM_PASTE, 0, 0);
  EXPECT_EQ(other->Text(), "999");
}

// The ways a user pastes into a focused field, with real input where there are keys. Wine's edit
// pastes on Shift+Insert by itself, without a paste request; the field refuses every route.
struct PasteRoute {
  // Shown by SCOPED_TRACE, so a failure names its route.
  const char* name;
  // Performs the paste on the given edit; the same call is used for the spin field and for the
  // plain edit.
  std::function<void(HWND edit)> paste;
};

// The key routes post real keystrokes that arrive only when messages are pumped; WM_PASTE is
// handled during the send itself.
const PasteRoute kPasteRoutes[] = {
    {"Ctrl+V", [](HWND) { ASSERT_TRUE(host::PressKey('V', host::kCtrlKey)); }},
    {"Shift+Insert", [](HWND) { ASSERT_TRUE(host::PressKey(VK_INSERT, host::kShiftKey)); }},
    {"WM_PASTE", [](HWND edit) { SendMessageA(edit, WM_PASTE, 0, 0); }},
    // The edit's context menu, its Paste item picked with its access key: the key waits in the
    // queue for the menu's own loop.
    {"context menu",
     [](HWND edit) {
       // The key is queued first, because the send below runs the menu's modal loop, which reads
       // it from the queue.
       ASSERT_TRUE(host::PressKey('P'));
       RECT r;
       GetWindowRect(edit, &r);
       SendMessageA(edit, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit),
                    MAKELPARAM(r.left + 5, r.top + 5));
     }},
};

// For each route the field is checked to stay as it was, then the same route is shown to paste
// into the plain edit, so a refusal cannot be mistaken for input that never arrived.
TEST_F(SpinWindow, EveryPasteRouteIsRefusedWhereAPlainEditPastes) {
  HWND owner = static_cast<HWND>(window.HandleIfAllocated());
  HWND plain = static_cast<HWND>(other->HandleIfAllocated());
  for (const PasteRoute& route : kPasteRoutes) {
    SCOPED_TRACE(route.name);
    PutOnClipboard(owner, "9");
    SetTextQuietly("15.5");
    spin->SetFocus();
    // An accepted "9" would make "15.59".
    SendMessageA(Edit(), EM_SETSEL, 4, 4);  // the caret after the text, nothing selected
    route.paste(Edit());
    // Lets the queued keystrokes and menu messages be processed before the text is read.
    wintest::Pump(50);
    EXPECT_EQ(spin->Text(), "15.5");
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(beeps.Count(), 0) << "refused silently";

    // The same route pastes into a plain edit: the input did arrive.
    other->SetText("1");
    other->SetFocus();
    // With the caret after "1", a paste gives "19".
    SendMessageA(plain, EM_SETSEL, 1, 1);
    route.paste(plain);
    wintest::Pump(50);
    EXPECT_EQ(other->Text(), "19");
  }
}

// Shift+Delete cuts the selection as a cut request does: only while the editor is enabled and the
// field is not read-only.
TEST_F(SpinWindow, ShiftDeleteCutsByTheCutRule) {
  HWND owner = static_cast<HWND>(window.HandleIfAllocated());
  struct Case {
    const char* name;
    bool editorEnabled;
    bool readOnly;
    const char* text;
    const char* clipboard;
  };
  // Only the first case cuts: the text becomes empty and the clipboard holds "15.5"; in the other
  // two the text stays and the clipboard keeps "none".
  for (const Case& c : {Case{"enabled", true, false, "", "15.5"},
                        Case{"editor disabled", false, false, "15.5", "none"},
                        Case{"read-only", true, true, "15.5", "none"}}) {
    SCOPED_TRACE(c.name);
    PutOnClipboard(owner, "none");
    SetTextQuietly("15.5");
    spin->SetEditorEnabled(c.editorEnabled);
    spin->SetReadOnly(c.readOnly);
    spin->SetFocus();
    SendMessageA(Edit(), EM_SETSEL, 0, -1);
    // A real Shift+Delete keystroke, delivered by the pump below.
    ASSERT_TRUE(host::PressKey(VK_DELETE, host::kShiftKey));
    wintest::Pump(50);
    EXPECT_EQ(spin->Text(), c.text);
    EXPECT_EQ(ClipboardText(owner), c.clipboard);
  }
  spin->SetEditorEnabled(true);
  spin->SetReadOnly(false);
}

// Cut must fail with the editor disabled and with the field read-only, then succeed once both
// allow it: the text goes empty, the clipboard takes "15.5" and exactly one change, the empty
// text, is recorded.
TEST_F(SpinWindow, CutOnlyWhenTheEditorIsEnabledAndNotReadOnly) {
  HWND owner = static_cast<HWND>(window.HandleIfAllocated());
  PutOnClipboard(owner, "none");
  spin->SetEditorEnabled(false);
  SendMessageA(Edit(), EM_SETSEL, 0, -1);
  SendMessageA(Edit(), WM_CUT, 0, 0);
  EXPECT_EQ(spin->Text(), "15.5");
  spin->SetEditorEnabled(true);
  spin->SetReadOnly(true);
  SendMessageA(Edit(), WM_CUT, 0, 0);
  EXPECT_EQ(spin->Text(), "15.5");
  EXPECT_EQ(ClipboardText(owner), "none");
  spin->SetReadOnly(false);
  SendMessageA(Edit(), WM_CUT, 0, 0);
  EXPECT_EQ(spin->Text(), "");
  EXPECT_EQ(ClipboardText(owner), "15.5");
  EXPECT_EQ(changes, std::vector<std::string>{""});
}

// Focusing the field selects its whole text, 0 to 5 of "20000"; leaving it clamps the text to the
// top, 10000, as a single change.
TEST_F(SpinWindow, EnteringSelectsAllAndLeavingClampsAnOutOfRangeText) {
  SetTextQuietly("20000");
  spin->SetFocus();
  EXPECT_EQ(GetFocus(), Edit());
  DWORD start = 0, end = 0;
  SendMessageA(Edit(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 5u);
  other->SetFocus();
  EXPECT_EQ(spin->Text(), "10000");
  EXPECT_EQ(changes, std::vector<std::string>{"10000"});
}

// A press inside the text places the caret instead of selecting all, so the selection is empty.
TEST_F(SpinWindow, APressOnTheFieldFocusesItWithoutSelectingAll) {
  SendMessageA(Edit(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 5));
  SendMessageA(Edit(), WM_LBUTTONUP, 0, MAKELPARAM(3, 5));
  EXPECT_EQ(GetFocus(), Edit());
  DWORD start = 0, end = 0;
  SendMessageA(Edit(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, end);
}

// Client point (7,3) lies in the up arrow, rows 0 to 7, and (7,12) in the down arrow, from row 7.
// Each press moves the focus to the edit, not the pair, and the step happens on release.
TEST_F(SpinWindow, TheArrowsStepAndFocusTheField) {
  PressArrow(7, 3);
  EXPECT_EQ(GetFocus(), Edit());
  ReleaseArrow(7, 3);
  EXPECT_EQ(spin->Text(), "16");
  PressArrow(7, 12);
  ReleaseArrow(7, 12);
  EXPECT_EQ(spin->Text(), "15.5");
  EXPECT_NE(GetFocus(), Pair());
}

TEST_F(SpinWindow, HoldingAnArrowRepeatsTheStep) {
  // Elapsed time is measured around the hold, because timers may fire later than asked.
  const ULONGLONG pressed = GetTickCount64();
  PressArrow(7, 3);
  wintest::Pump(700);
  const auto held = static_cast<int>(GetTickCount64() - pressed);
  ReleaseArrow(7, 3);
  const int steps = static_cast<int>(changes.size());
  // 1 for the release and the repeats due: at 400 ms and every 100 ms after (timers may come
  // late, never early).
  const int due = (held - 400) / 100 + 1;
  std::cout << "held " << held << " ms: " << steps << " steps (at most " << due + 1 << " due)\n";
  EXPECT_LE(steps, due + 1);
  EXPECT_GE(steps, due - 1);
  EXPECT_GE(steps, 3);
  // Each step is one change of 0.5, so the value follows from the number of changes.
  EXPECT_EQ(spin->Value(), 15.5 + 0.5 * steps);
}

// With the separator always shown, SetValue(16) writes "16" and then "16.0", two changes.
TEST_F(SpinWindow, AlwaysSeparatorWritesTwiceOnTheRealWindowToo) {
  spin->SetAlwaysSeparator(true);
  spin->SetValue(16);
  EXPECT_EQ(changes, (std::vector<std::string>{"16", "16.0"}));
}

}  // namespace
