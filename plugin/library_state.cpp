#include "plugin/library_state.h"

#include <cstring>

#include "framework/application.h"
#include "measure/Unit1.h"
#include "number_text/decimal_separator.h"

namespace plugin {
namespace {

constexpr char kName[] = "Measure";
constexpr char kDescription[] = "Measure plugin (feet)";
static_assert(sizeof kName == 8 && sizeof kDescription == 22);

// The window the last Activate made, until Initialize forgets it. It may have gone since (its
// release dispatched, or the application shut down): WindowReference checks.
measure::TForm1*& Window() {
  static measure::TForm1* window = nullptr;
  return window;
}

// The application owns the window from its creation until the window is destroyed, whichever way
// that happens, so a window it no longer lists is gone. The comparison is made with the living
// windows' addresses: the address of one that is gone is not converted, only compared.
bool OwnedByApplication(const measure::TForm1* window) {
  fw::TApplication& application = fw::Application();
  for (int i = 0; i < application.ComponentCount(); ++i) {
    if (application.Components(i)->As<measure::TForm1>() == window) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::int32_t Initialize(measure::HostServiceProc service, char* nameBuffer, char* descriptionBuffer,
                        platform::WindowHandle hostWindow) {
  number_text::SetDecimalSeparator('.');
  LibraryHostLink().SetService(service);
  // The host guarantees buffers of at least these sizes; the zero bytes are copied too. A host
  // that passes no buffer gets nothing written.
  if (nameBuffer != nullptr) {
    std::memcpy(nameBuffer, kName, sizeof kName);
  }
  if (descriptionBuffer != nullptr) {
    std::memcpy(descriptionBuffer, kDescription, sizeof kDescription);
  }
  fw::Application().SetOwnerWindow(hostWindow);
  Window() = nullptr;
  return 1;
}

void Activate(measure::HostLink& host) {
  measure::TForm1* window = WindowReference();
  if (window == nullptr) {
    window = new measure::TForm1(&fw::Application(), host);
    Window() = window;
  } else if (window->ReleasePending()) {
    window->CancelRelease();
  }
  window->Show();
}

void Finalize() {
  if (measure::TForm1* window = WindowReference()) {
    window->Release();
  }
}

void Unload() { fw::ShutdownApplication(); }

void ProcessExit() { fw::Application().AbandonForms(); }

ServiceLink& LibraryHostLink() {
  static ServiceLink link;
  return link;
}

measure::TForm1* WindowReference() {
  measure::TForm1*& window = Window();
  // Cleared for good, so that no later window made at the same address is taken for it.
  if (window != nullptr && !OwnedByApplication(window)) {
    window = nullptr;
  }
  return window;
}

}  // namespace plugin
