// The host's activation and finalisation calls, natively on the offscreen window system: one
// window however often it is
// activated, the deferred release and the reference that follows the window's life, unloading
// with the window alive, and the cases the calling order leaves open (activation after
// finalisation, a second finalisation).

#include <gtest/gtest.h>

#include "framework/application.h"
#include "measure/Unit1.h"
#include "number_text/decimal_separator.h"
#include "plugin/library_state.h"
#include "settings_file.h"

namespace {

using window_offscreen::SavedLines;

// Answers 0 to every call, giving plugin::Initialize a host to call back without any host behind
// it.
std::int32_t MEASURE_STDCALL NoHost(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
  return 0;
}

// Counts the measure windows among the application's components. This is independent of the
// plugin's reference, so a test can tell a window that is really gone from one the plugin has only
// forgotten.
int WindowsAlive() {
  int count = 0;
  for (int i = 0; i < fw::Application().ComponentCount(); ++i) {
    count += fw::Application().Components(i)->Is<measure::TForm1>() ? 1 : 0;
  }
  return count;
}

// Each test starts from a fresh Initialize. Each ends by shutting the application down, so no
// window left by one test reaches the next.
class ActivationTest : public ::testing::Test {
 protected:
  void SetUp() override { Initialize(); }
  void TearDown() override { fw::ShutdownApplication(); }

  // The name and description buffers only receive what the plugin writes; no test reads them.
  // Calling this again mid-test starts a new session, which later tests use.
  void Initialize() {
    char name[8];
    char description[22];
    plugin::Initialize(&NoHost, name, description, nullptr);
  }
  // The host's message loop.
  static void Dispatch() { fw::Application().ProcessMessages(); }

  // The settings file the window reads when created and writes when destroyed; a false Contents()
  // means nothing was written.
  window_offscreen::SettingsFile file;
};

// The second Write is never read: the later activations reuse the existing window, so its distance
// stays at the "20" from creation.
TEST_F(ActivationTest, RepeatedActivationShowsOneWindowAndReadsTheFileOnce) {
  file.Write(SavedLines("20", "30"));
  plugin::Activate();
  measure::TForm1* window = plugin::WindowReference();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->edd->Text(), "20");

  file.Write(SavedLines("21", "31"));
  plugin::Activate();
  plugin::Activate();
  EXPECT_EQ(plugin::WindowReference(), window);
  EXPECT_EQ(WindowsAlive(), 1);
  EXPECT_EQ(window->edd->Text(), "20") << "the file is read at creation only";
}

// Closing only hides, so the typed text and the moved position survive to the next activation, and
// no save happens.
TEST_F(ActivationTest, ClosedWindowComesBackAsItWasWithoutSaving) {
  plugin::Activate();
  measure::TForm1* window = plugin::WindowReference();
  window->edd->SetText("44");
  window->SetBounds(10, 20, window->Width(), window->Height());
  window->Close();
  EXPECT_FALSE(window->Visible());
  EXPECT_FALSE(file.Contents()) << "closing saves nothing";

  plugin::Activate();
  EXPECT_EQ(plugin::WindowReference(), window);
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->edd->Text(), "44");
  EXPECT_EQ(window->Left(), 10);
  EXPECT_EQ(window->Top(), 20);
}

// Finalize only queues a release. Until Dispatch runs the loop, the window and the reference
// remain and nothing is saved. The destruction then saves "33" with the untouched field-of-view
// default "45.5".
TEST_F(ActivationTest, FinalizeReleasesTheWindowWhenTheLoopDispatches) {
  plugin::Activate();
  plugin::WindowReference()->edd->SetText("33");
  plugin::Finalize();
  EXPECT_NE(plugin::WindowReference(), nullptr) << "the reference stays until the window is gone";
  EXPECT_EQ(WindowsAlive(), 1);
  EXPECT_FALSE(file.Contents());

  Dispatch();
  EXPECT_EQ(WindowsAlive(), 0);
  EXPECT_EQ(plugin::WindowReference(), nullptr);
  EXPECT_EQ(file.Contents(), SavedLines("33", "45.5"));

  // A new session reads what the old window saved.
  Initialize();
  plugin::Activate();
  EXPECT_EQ(plugin::WindowReference()->edd->Text(), "33");
}

// With no window there is nothing to release; even an explicit shutdown writes no file.
TEST_F(ActivationTest, FinalizeWithoutActivationDoesNothing) {
  plugin::Finalize();
  Dispatch();
  fw::ShutdownApplication();
  EXPECT_FALSE(file.Contents());
}

// Unload destroys the window itself instead of waiting for the queued release. It clears the
// reference and saves the distance default "15.5" with the typed "60".
TEST_F(ActivationTest, UnloadingBeforeTheDispatchDestroysTheWindowAndSaves) {
  plugin::Activate();
  plugin::WindowReference()->edfov->SetText("60");
  plugin::Finalize();
  plugin::Unload();
  EXPECT_EQ(plugin::WindowReference(), nullptr);
  EXPECT_EQ(file.Contents(), SavedLines("15.5", "60"));
}

// The save at process exit leaves the window among the components. Because the file is removed
// before the shutdown, an empty file afterwards shows the shutdown wrote nothing more.
TEST_F(ActivationTest, EndingTheProcessSavesAndKeepsTheWindow) {
  plugin::Activate();
  plugin::WindowReference()->edd->SetText("7");
  plugin::ProcessExit();
  EXPECT_EQ(file.Contents(), SavedLines("7", "45.5"));
  EXPECT_EQ(WindowsAlive(), 1);
  file.Remove();
  fw::ShutdownApplication();
  EXPECT_FALSE(file.Contents()) << "the destroy event ran once";
}

// Activating while the release is pending withdraws it, so the dispatch leaves the same window
// visible and unsaved. A later Finalize still releases it, so the withdrawal is not permanent.
TEST_F(ActivationTest, ActivationBeforeTheDispatchTakesTheReleaseBack) {
  plugin::Activate();
  measure::TForm1* window = plugin::WindowReference();
  plugin::Finalize();
  plugin::Activate();
  Dispatch();
  EXPECT_EQ(plugin::WindowReference(), window);
  EXPECT_EQ(WindowsAlive(), 1);
  EXPECT_TRUE(window->Visible());
  EXPECT_FALSE(file.Contents());

  plugin::Finalize();
  Dispatch();
  EXPECT_EQ(WindowsAlive(), 0);
}

// Once the release has been dispatched the reference is null, so Activate builds a new window,
// which reads the "12" saved on destruction.
TEST_F(ActivationTest, ActivationAfterTheReleaseMakesANewWindow) {
  plugin::Activate();
  plugin::WindowReference()->edd->SetText("12");
  plugin::Finalize();
  Dispatch();
  plugin::Activate();
  ASSERT_NE(plugin::WindowReference(), nullptr);
  EXPECT_EQ(WindowsAlive(), 1);
  EXPECT_EQ(plugin::WindowReference()->edd->Text(), "12") << "the new window reads the file";
}

// Initialize drops the reference but neither hides nor destroys the window, so the next Activate
// makes a second one.
TEST_F(ActivationTest, InitializeForgetsTheWindowAndLeavesItAlone) {
  file.Write(SavedLines("20", "30"));
  plugin::Activate();
  measure::TForm1* old = plugin::WindowReference();
  old->edd->SetText("44");

  Initialize();
  EXPECT_EQ(plugin::WindowReference(), nullptr);
  EXPECT_EQ(WindowsAlive(), 1);
  EXPECT_TRUE(old->Visible()) << "neither hidden nor destroyed";

  plugin::Activate();
  measure::TForm1* fresh = plugin::WindowReference();
  EXPECT_NE(fresh, old);
  EXPECT_EQ(WindowsAlive(), 2);
  EXPECT_EQ(fresh->edd->Text(), "20") << "the new window reads the file";
  EXPECT_EQ(old->edd->Text(), "44");

  // Finalisation concerns the window the reference names, not the forgotten one.
  plugin::Finalize();
  Dispatch();
  EXPECT_EQ(WindowsAlive(), 1);
  EXPECT_EQ(plugin::WindowReference(), nullptr);
  EXPECT_TRUE(old->Visible());
}

// Two Finalize calls before one dispatch destroy the window once. A third, made when the reference
// is already null, does nothing.
TEST_F(ActivationTest, SecondFinalizeReleasesOnce) {
  plugin::Activate();
  plugin::Finalize();
  plugin::Finalize();
  Dispatch();
  EXPECT_EQ(WindowsAlive(), 0);
  plugin::Finalize();
  Dispatch();
  EXPECT_EQ(plugin::WindowReference(), nullptr);
}

}  // namespace
