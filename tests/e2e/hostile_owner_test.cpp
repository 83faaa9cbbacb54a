// A host window handle that is no window (never was, or was destroyed): the plug-in still opens
// its window, without an owner, measures, shows its error boxes, and closes.

#include <gtest/gtest.h>
#include <windows.h>

#include "host/box_watcher.h"
#include "host/host_service.h"
#include "host/main_window.h"
#include "host/plugin_library.h"
#include "host/plugin_window.h"
#include "host/scene.h"
#include "host/session.h"
#include "tests/case_name.h"

namespace {

// Gives a handle that once named a window but names none now: a STATIC popup is made without a
// parent and destroyed at once, so the returned value fails IsWindow.
HWND DestroyedWindow() {
  HWND window = CreateWindowExA(0, "STATIC", "gone", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                nullptr, nullptr);
  DestroyWindow(window);
  return window;
}

// One instantiation: a name for the case's suffix and a function that yields the owner handle
// handed to Initialize.
struct OwnerCase {
  const char* name;
  HWND (*owner)();
};

class HostileOwner : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(HostileOwner, WindowOpensMeasuresAndCloses) {
  host::Scene scene;
  scene.points = {host::Point{100, 300}, host::Point{200, 300}};
  // The plug-in gets its image and points through the host service; ServeScene points that service
  // at this scene until the reset at the end.
  host::ServeScene(&scene, nullptr);
  {
    // The library lives in this block, so it is unloaded before the scene is unserved and the
    // settings file is removed.
    host::PluginLibrary library(MEASURE_DLL_PATH);
    ASSERT_TRUE(library.Loaded()) << library.Error();
    char name[64] = {};
    char description[64] = {};
    // Initialize must still report 1 when the owner handle names no window.
    ASSERT_EQ(library.Initialize(&host::HostService, name, description, GetParam().owner()), 1);
    library.Activate();
    const host::PluginWindow window = host::PluginWindow::Find();
    ASSERT_TRUE(window.Visible());
    window.ClickCalculate();
    EXPECT_EQ(host::WindowText(window.ResultLabel()).rfind("L = ", 0), 0U);
    // An error box needs an owner too.
    scene.points.clear();
    int boxes = 0;
    host::BoxWatcher watcher([&boxes](const host::SeenBox&) { ++boxes; });
    window.ClickCalculate();
    EXPECT_EQ(boxes, 1);
    library.Finalize();
    // The release left queued by Finalize runs only when pending messages are dispatched; after
    // that the window is gone.
    host::DispatchPendingMessages();
    EXPECT_FALSE(IsWindow(window.Handle()));
  }
  host::ServeScene(nullptr, nullptr);
  // Removes the settings file the release wrote, so the next case starts from the built-in values
  // again.
  DeleteFileA(host::Session::SettingsPath().c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Owners, HostileOwner,
    ::testing::Values(OwnerCase{"NeverAWindow", [] { return reinterpret_cast<HWND>(0x7654321); }},
                      OwnerCase{"Destroyed", DestroyedWindow}),
    testcases::CaseName());

}  // namespace
