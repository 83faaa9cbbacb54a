// The plug-in end to end, through the real library as the host loads it: the window is driven
// with real messages and read back from the real windows, the settings file is looked at on disk.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "host/key_input.h"
#include "plugin_fixture.h"
#include "tests/case_name.h"

namespace e2e_test {
namespace {

using host::PluginWindow;

// --- the settings file across sessions -------------------------------------------------------

TEST_F(PluginTest, FirstUseShowsTheStoredValuesAndWritesExactlyFourLines) {
  // With no settings file, the window shows its built-in starting values; the file comes only with
  // the window's release.
  session.Activate();
  const PluginWindow window = Window();
  ASSERT_TRUE(window.Visible());
  EXPECT_EQ(Text(window.DistanceField()), "15.5");
  EXPECT_EQ(Text(window.FieldOfViewField()), "45.5");
  EXPECT_EQ(Text(window.ResultLabel()), "L = 00.000");
  EXPECT_FALSE(Settings()) << "nothing is written before the window goes";

  // Finalize only queues the release; Pump dispatches it, which destroys the window and writes the
  // file.
  session.Finalize();
  session.Pump();
  EXPECT_EQ(PluginWindow::Count(), 0);
  EXPECT_EQ(Settings(), Lines("15.5", "45.5"));
}

TEST_F(PluginTest, ARunWithoutEditsLeavesTheFileUntouched) {
  // The file is backdated by an hour, so any rewrite, even with the same lines, would show as a
  // newer write time.
  WriteSettings(Lines("15.5", "45.5"));
  const std::filesystem::path path = SettingsPath();
  const auto earlier = std::filesystem::last_write_time(path) - std::chrono::hours(1);
  std::filesystem::last_write_time(path, earlier);

  session.Activate();
  session.Finalize();
  session.Pump();
  ASSERT_EQ(PluginWindow::Count(), 0);
  EXPECT_EQ(Settings(), Lines("15.5", "45.5"));
  // Unchanged values do not save, so the write time stays exactly at the backdated stamp.
  EXPECT_EQ(std::filesystem::last_write_time(path), earlier);
}

TEST_F(PluginTest, SavedTextsComeBackAsSavedAndAreUsed) {
  WriteSettings(Lines("20", "45.5"));
  session.Activate();
  const PluginWindow window = Window();
  EXPECT_EQ(Text(window.DistanceField()), "20");
  window.ClickCalculate();
  // 1.6773 is 1.2999 times 20 / 15.5, about 1.6773: with the same scene and 45.5 degrees the
  // result scales with the distance.
  EXPECT_EQ(Text(window.ResultLabel()), "L = 1.6773");
}

TEST_F(PluginTest, TypedFieldOfViewBeyondTheRangeComputesWithTheLimit) {
  session.Activate();
  const PluginWindow window = Window();
  // 150 lies past the field of view's upper limit of 120; the calculation uses 120 with no error
  // box, and the typed text stays.
  PluginWindow::Type(window.FieldOfViewField(), "150");
  window.ClickCalculate();
  // Worked: 1.2999 at 45.5 degrees times tan 60° / tan 22.75°, about 4.131, gives about 5.369.
  EXPECT_EQ(Text(window.ResultLabel()), "L = 5.3694") << "computed with 120 degrees";
  EXPECT_EQ(Text(window.FieldOfViewField()), "150") << "reading the value leaves the text";
  EXPECT_TRUE(session.Boxes().empty());
}

// --- activation and release ------------------------------------------------------------------

TEST_F(PluginTest, ClosedWindowComesBackTheSameWithoutSaving) {
  session.Activate();
  PluginWindow window = Window();
  PluginWindow::Type(window.DistanceField(), "20");
  window.ClickCalculate();
  const HWND handle = window.Handle();
  const RECT place = window.WindowRect();

  // Close hides the window instead of destroying it, so the handle, the place, the typed text and
  // the result all survive.
  window.Close();
  EXPECT_TRUE(window.Exists()) << "closing only hides";
  EXPECT_FALSE(window.Visible());
  // Pumping shows that nothing queued by the close writes the settings file; only a release saves.
  session.Pump();
  EXPECT_FALSE(Settings());

  // This activation reuses the hidden window: same handle, same rectangle, the typed 20 and its
  // result.
  session.Activate();
  window = Window();
  EXPECT_EQ(window.Handle(), handle);
  EXPECT_TRUE(window.Visible());
  const RECT again = window.WindowRect();
  EXPECT_TRUE(EqualRect(&place, &again)) << "shown where it was, not centred again";
  EXPECT_EQ(Text(window.DistanceField()), "20");
  EXPECT_EQ(Text(window.ResultLabel()), "L = 1.6773");

  // The system's close command (the window menu, Alt+F4) only hides it too.
  SendMessageA(window.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  // The system close command also leaves the window alive but hidden, and writes nothing.
  EXPECT_TRUE(window.Exists());
  EXPECT_FALSE(window.Visible());
  EXPECT_FALSE(Settings());
}

TEST_F(PluginTest, RepeatedActivationKeepsOneWindowReadsTheFileOnceAndBringsItToTheFront) {
  // The file is rewritten with 21 and 46 after the first activation; later activations still
  // showing 20 prove it was read only once.
  WriteSettings(Lines("20", "45.5"));
  session.Activate();
  const HWND handle = Window().Handle();
  WriteSettings(Lines("21", "46"));

  // A top-most window of the host's own that covers the plug-in's window.
  const HWND cover =
      CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "STATIC", "cover", WS_POPUP | WS_VISIBLE, 0,
                      0, 2000, 2000, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(cover, nullptr);
  // above(a, b) walks the z-order upward from b through GW_HWNDPREV and reports whether a lies
  // anywhere above b.
  auto above = [](HWND a, HWND b) {
    for (HWND w = GetWindow(b, GW_HWNDPREV); w != nullptr; w = GetWindow(w, GW_HWNDPREV)) {
      if (w == a) return true;
    }
    return false;
  };
  // Lets the cover settle above the plug-in's window before the activation is tried.
  host::PumpMessagesFor(100);
  ASSERT_TRUE(above(cover, handle));

  // The activation must lift the plug-in's window above even this top-most cover; the pump after
  // it checks that the host's own message handling does not push it back.
  session.Activate();
  host::PumpMessagesFor(100);  // the host's loop runs on; the stacking must hold
  EXPECT_TRUE(above(handle, cover)) << "each activation brings the window to the front";
  session.Activate();
  // A third activation still finds just one window, with the first handle.
  EXPECT_EQ(PluginWindow::Count(), 1);
  EXPECT_EQ(Window().Handle(), handle);
  EXPECT_EQ(Text(Window().DistanceField()), "20") << "the file is read once";
  DestroyWindow(cover);
}

// The user picks the plug-in again while the host's window is active: the measure window comes
// to the front active, its field gets the focus back, and the user's keys go into it.
TEST_F(PluginTest, ActivatingTheVisibleWindowAgainActivatesItForTyping) {
  // The focus goes to the distance field, then the host's window is brought to the foreground, so
  // the measure window is visible but inactive.
  session.Activate();
  const PluginWindow window = Window();
  const HWND field = window.DistanceField();
  SetFocus(field);
  const HWND hostWindow = session.MainWindowHandle();
  ShowWindow(hostWindow, SW_SHOW);
  SetForegroundWindow(hostWindow);
  host::PumpMessagesFor(50);
  ASSERT_EQ(GetActiveWindow(), hostWindow);
  ASSERT_TRUE(window.Visible());

  // Activating again must make the measure window active and give the focus back to the field that
  // had it.
  session.Activate();
  host::PumpMessagesFor(50);
  EXPECT_EQ(GetActiveWindow(), window.Handle());
  EXPECT_EQ(GetFocus(), field) << "the field that had the focus gets it back";
  ASSERT_TRUE(host::TypeKeys("7"));
  host::PumpMessagesFor(50);
  // The field's text is selected when it takes the focus, so typing 7 replaces 15.5 instead of
  // adding to it.
  EXPECT_EQ(Text(field), "7") << "the keys go into the field, its text selected on entering";
  EXPECT_EQ(Text(window.FieldOfViewField()), "45.5");
  // Undoes the SW_SHOW above.
  ShowWindow(hostWindow, SW_HIDE);
}

// With no window ever made there is nothing to save, even through unloading.
TEST_F(PluginTest, FinalizeWithoutActivationWritesNothing) {
  session.Finalize();
  session.Pump();
  session.Unload();
  EXPECT_FALSE(Settings());
}

// Finalize queues the release; unloading before any Pump must still destroy the window and save on
// its own.
TEST_F(PluginTest, UnloadingBeforeTheReleaseIsDispatchedDestroysTheWindowAndSaves) {
  session.Activate();
  PluginWindow::Type(Window().DistanceField(), "20");
  session.Finalize();
  EXPECT_TRUE(Window().Exists()) << "the release waits for the message loop";
  EXPECT_FALSE(Settings());

  session.Unload();
  EXPECT_EQ(PluginWindow::Count(), 0);
  EXPECT_EQ(Settings(), Lines("20", "45.5"));
  // Dispatching the leftover request, which names a destroyed window, must do nothing.
  session.Pump();  // the request left in the queue names a window that is gone
}

TEST_F(PluginTest, ReleasedWindowsValuesComeBackAfterANewInitialize) {
  session.Activate();
  PluginWindow::Type(Window().DistanceField(), "33");
  session.Finalize();
  session.Pump();
  EXPECT_EQ(PluginWindow::Count(), 0);
  EXPECT_EQ(Settings(), Lines("33", "45.5"));

  ASSERT_EQ(session.Initialize(), 1);
  session.Activate();
  ASSERT_TRUE(Window().Visible());
  EXPECT_EQ(Text(Window().DistanceField()), "33");
}

// The release request that pi_finalize posts may be dispatched by a message loop running inside
// the plug-in's own handler: the error box's loop during a click, or the edit's context menu.
// The window must outlive that handler, and go (saving once) only after it has returned.
TEST_F(PluginTest, AReleaseDispatchedInsideTheClickHandlerWaitsForItToReturn) {
  // Finalize leaves the release queued, and the error box's modal loop dispatches it during the
  // click; onBox runs while the box is up and records whether the window still exists then.
  session.Activate();
  PluginWindow::Type(Window().DistanceField(), "20");
  const HWND handle = Window().Handle();
  bool aliveWhileTheBoxIsUp = false;
  onBox = [&](const host::ErrorBox&) { aliveWhileTheBoxIsUp = IsWindow(handle) != FALSE; };
  // With no image open, Calculate shows an error box.
  scene.imageOpen = false;
  session.Finalize();
  Window().ClickCalculate();
  ASSERT_EQ(session.Boxes().size(), 1u);
  EXPECT_TRUE(aliveWhileTheBoxIsUp) << "destroyed while its click handler was running";

  // After the click handler returns, the deferred release runs on the next pump, destroying the
  // window and saving 20.
  session.Pump();
  EXPECT_EQ(PluginWindow::Count(), 0) << "released once the handler has returned";
  EXPECT_EQ(Settings(), Lines("20", "45.5"));
  // Removing the file, then pumping and unloading again, shows that no second save follows.
  RemoveSettings();
  session.Pump();
  session.Unload();
  EXPECT_FALSE(Settings()) << "saved exactly once";
}

// Inside a menu's loop: looks at the window, then closes the menu.
bool aliveInTheMenu = false;
// Timer callback run from the context menu's loop: it records whether the window still exists,
// then ends the menu so that the WM_CONTEXTMENU call returns.
void CALLBACK LookAtTheWindowAndCloseTheMenu(HWND, UINT, UINT_PTR, DWORD) {
  aliveInTheMenu = PluginWindow::Find().Exists();
  EndMenu();
}

TEST_F(PluginTest, AReleaseDispatchedByTheContextMenusLoopWaitsForTheFieldsHandler) {
  session.Activate();
  const HWND field = Window().DistanceField();
  PluginWindow::Type(field, "21");
  const HWND handle = Window().Handle();
  aliveInTheMenu = false;
  // A thread timer with no window: after 100 ms its WM_TIMER is dispatched by the menu's loop,
  // which calls the callback directly.
  const UINT_PTR probe = SetTimer(nullptr, 0, 100, LookAtTheWindowAndCloseTheMenu);
  session.Finalize();
  RECT r{};
  GetWindowRect(field, &r);
  // WM_CONTEXTMENU at a point inside the field opens the edit's menu; its loop dispatches both the
  // queued release and the timer.
  SendMessageA(field, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(field),
               MAKELPARAM(r.left + 5, r.top + 5));
  // The timer is killed once the menu has returned, so it cannot fire in a later pump.
  KillTimer(nullptr, probe);
  EXPECT_TRUE(aliveInTheMenu) << "destroyed while the field's menu was open";

  session.Pump();
  EXPECT_FALSE(IsWindow(handle));
  EXPECT_EQ(Settings(), Lines("21", "45.5"));
  RemoveSettings();
  session.Pump();
  session.Unload();
  EXPECT_FALSE(Settings()) << "saved exactly once";
}

// The calling order leaves these open: an activation after the finalisation takes the release
// back (the window stays), one after the release makes a new window, and a second finalisation
// releases once.
TEST_F(PluginTest, ActivationsAndFinalizationsOutsideTheCallingOrderAreSafe) {
  // An activation after Finalize takes the pending release back: after the pump the first window
  // remains, visible and unsaved.
  session.Activate();
  const HWND first = Window().Handle();
  session.Finalize();
  session.Activate();
  session.Pump();
  EXPECT_EQ(PluginWindow::Count(), 1);
  EXPECT_EQ(Window().Handle(), first);
  EXPECT_TRUE(Window().Visible());
  EXPECT_FALSE(Settings());

  // Two finalizations in a row release once, with one save of the starting values; a third, with
  // no window left, is harmless.
  session.Finalize();
  session.Finalize();
  session.Pump();
  EXPECT_EQ(PluginWindow::Count(), 0);
  EXPECT_EQ(Settings(), Lines("15.5", "45.5"));
  session.Finalize();
  session.Pump();

  // The new values 8 and 9 show only if this activation builds a fresh window that reads the file.
  WriteSettings(Lines("8", "9"));
  session.Activate();
  EXPECT_EQ(PluginWindow::Count(), 1);
  EXPECT_EQ(Text(Window().DistanceField()), "8") << "a new window, which reads the file";
}

// --- error boxes -----------------------------------------------------------------------------

struct ErrorCase {
  // name becomes the case's suffix; failingPoint, when set, picks a point the scene does not
  // deliver.
  const char* name;
  bool imageOpen;
  std::vector<host::Point> points;
  std::optional<std::int32_t> failingPoint;
  const char* message;
};

// Joins the plug-in fixture with one ErrorCase per instantiation.
class ErrorBoxTest : public PluginTest, public ::testing::WithParamInterface<ErrorCase> {};

// A good calculation first sets a known result, then the case's scene makes the next click fail;
// the box must leave the earlier result in place.
TEST_P(ErrorBoxTest, ShowsItsMessageOwnedByTheHostTopMostAndKeepsTheResult) {
  const ErrorCase& c = GetParam();
  session.Activate();
  const PluginWindow window = Window();
  window.ClickCalculate();
  ASSERT_EQ(Text(window.ResultLabel()), "L = 1.2999");

  scene.imageOpen = c.imageOpen;
  scene.points = c.points;
  scene.failingPoint = c.failingPoint;
  window.ClickCalculate();
  ASSERT_EQ(session.Boxes().size(), 1u);
  const host::ErrorBox& box = session.Boxes()[0];
  EXPECT_EQ(box.seen.text, c.message);
  EXPECT_EQ(box.seen.caption, "Error");
  // Both the box seen on screen and the request that asked for it name the host's main window as
  // owner.
  EXPECT_EQ(box.seen.owner, session.MainWindowHandle());
  EXPECT_FALSE(box.seen.ownerEnabled) << "modal: the owner takes no input while the box is up";
  ASSERT_TRUE(box.request);
  EXPECT_EQ(box.request->flags, 0x42010u) << "OK, error icon, task-modal, top-most";
  EXPECT_EQ(box.request->owner, session.MainWindowHandle());
  EXPECT_EQ(Text(window.ResultLabel()), "L = 1.2999");
}

// Three failing scenes: no image, three points instead of two, and two points of which one is not
// delivered, each with its own message.
INSTANTIATE_TEST_SUITE_P(Messages, ErrorBoxTest,
                         ::testing::Values(ErrorCase{"NoImage",
                                                     false,
                                                     {{100, 300}, {200, 300}},
                                                     std::nullopt,
                                                     "No images opened inside Velicore"},
                                           ErrorCase{"ThreePoints",
                                                     true,
                                                     {{1, 1}, {2, 2}, {3, 3}},
                                                     std::nullopt,
                                                     "Select two points over the image"},
                                           ErrorCase{"PointNotDelivered",
                                                     true,
                                                     {{100, 300}, {200, 300}},
                                                     1,
                                                     "Please select two points over the image"}),
                         testcases::CaseName());

// --- the window as the user sees it ----------------------------------------------------------

// The width of a text in the font the window draws it with.
int TextWidthIn(HWND window, const std::string& text) {
  // The font the window draws with is selected into its DC for measuring, and the previous object
  // is put back before the DC is released.
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(window, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return size.cx;
}

// Checks class, caption and client size against the description, then the styles: a caption with a
// close button only, a tool window, top-most, owned by the host's main window.
TEST_F(PluginTest, WindowIsACentredTopMostToolWindowOfFixedSize) {
  session.Activate();
  const PluginWindow window = Window();
  EXPECT_EQ(host::ClassNameOf(window.Handle()), Description().className);
  EXPECT_EQ(window.Caption(), Description().caption);
  const SIZE client = window.ClientSize();
  EXPECT_EQ(client.cx, Description().clientWidth);
  EXPECT_EQ(client.cy, Description().clientHeight);

  const LONG_PTR style = window.Style();
  const LONG_PTR exStyle = window.ExStyle();
  EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
  EXPECT_NE(style & WS_SYSMENU, 0) << "the close button";
  EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX), 0)
      << "fixed size, close button only";
  EXPECT_NE(exStyle & WS_EX_TOOLWINDOW, 0) << "narrow caption, no taskbar entry";
  EXPECT_EQ(exStyle & WS_EX_APPWINDOW, 0);
  EXPECT_NE(exStyle & WS_EX_TOPMOST, 0) << "stays on top";
  EXPECT_EQ(window.Owner(), session.MainWindowHandle());

  const RECT r = window.WindowRect();
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  // The expected place is centred on the screen and clamped at 0 when the window is larger: a
  // 300-pixel-wide window on a 1920-pixel screen starts at (1920 - 300) / 2 = 810.
  EXPECT_EQ(r.left, std::max(0, (GetSystemMetrics(SM_CXSCREEN) - width) / 2));
  EXPECT_EQ(r.top, std::max(0, (GetSystemMetrics(SM_CYSCREEN) - height) / 2));
}

TEST_F(PluginTest, ControlsLieWhereTheLayoutPutsThem) {
  session.Activate();
  const PluginWindow window = Window();
  // The fields and the button lie where the description puts them; the labels keep their left
  // and top edges and take the size of their text, and screen readers read their captions.
  for (const measure::ComponentDescription& c : Description().components) {
    SCOPED_TRACE(c.name);
    // Components whose kind has no window class make no control, so they are skipped.
    if (measure::WindowClassOf(c.kind) == nullptr) {
      continue;
    }
    const HWND control = window.Control(c.name);
    ASSERT_NE(control, nullptr);
    RECT r{};
    GetWindowRect(control, &r);
    // Mapping two points converts both corners of the rectangle from screen coordinates to the
    // window's client coordinates.
    MapWindowPoints(HWND_DESKTOP, window.Handle(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, c.left);
    EXPECT_EQ(r.top, c.top);
    EXPECT_EQ(r.bottom - r.top, c.height);
    // Labels are sized to their text in their own font, so their width is the measured extent, not
    // the described width.
    if (c.kind == measure::ComponentKind::kLabel) {
      EXPECT_EQ(Text(control), c.caption);
      EXPECT_EQ(r.right - r.left, TextWidthIn(control, c.caption));
    } else {
      EXPECT_EQ(r.right - r.left, c.width);
    }
  }
  EXPECT_EQ(Text(window.CalculateButton()), "Calculate");

  // A longer result grows to the right from the same left edge.
  RECT before{};
  GetWindowRect(window.ResultLabel(), &before);
  PluginWindow::Type(window.DistanceField(), "10000");
  PluginWindow::Type(window.FieldOfViewField(), "120");
  // Width 100, points 1000 apart, distance 10000 and 120 degrees give a result large enough to
  // print in exponent form, 3.4641E005.
  scene.width = 100;
  scene.points = {host::Point{0, 0}, host::Point{1000, 0}};
  window.ClickCalculate();
  EXPECT_EQ(Text(window.ResultLabel()), "L = 3.4641E005");
  RECT after{};
  GetWindowRect(window.ResultLabel(), &after);
  EXPECT_EQ(after.left, before.left);
  EXPECT_GT(after.right, before.right);
  // Only the label grows; the client width stays that of the description.
  EXPECT_EQ(window.ClientSize().cx, Description().clientWidth) << "the window does not grow";
}

// Focus starts on Calculate; each Tab, sent as WM_KEYDOWN to the focused control, moves it through
// the distance, the field of view, and back round to Calculate.
TEST_F(PluginTest, FocusStartsOnCalculateAndTabMovesThroughTheFields) {
  session.Activate();
  const PluginWindow window = Window();
  EXPECT_EQ(GetFocus(), window.CalculateButton());
  const HWND order[] = {window.DistanceField(), window.FieldOfViewField(),
                        window.CalculateButton()};
  for (HWND next : order) {
    SendMessageA(GetFocus(), WM_KEYDOWN, VK_TAB, 0x000F0001);
    EXPECT_EQ(GetFocus(), next);
  }
}

TEST_F(PluginTest, ShownAgainTheWindowGivesTheFocusBackToTheControlThatHadIt) {
  session.Activate();
  const PluginWindow window = Window();
  // One Tab moves the focus from Calculate to the distance field; hiding and showing again must
  // give it back there, not to Calculate.
  SendMessageA(GetFocus(), WM_KEYDOWN, VK_TAB, 0x000F0001);
  ASSERT_EQ(GetFocus(), window.DistanceField());
  window.Close();
  ASSERT_FALSE(window.Visible());
  session.Activate();
  ASSERT_TRUE(window.Visible());
  EXPECT_EQ(GetActiveWindow(), window.Handle());
  EXPECT_EQ(GetFocus(), window.DistanceField());
}

}  // namespace
}  // namespace e2e_test
