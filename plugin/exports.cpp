#include "plugin/exports.h"

#include <windows.h>

#include "platform/floating_point.h"
#include "platform/library_lifetime.h"
#include "plugin/library_state.h"

// No exception may leave the DLL: the host is not C++ and cannot catch it, so it would end the
// host's process. A call that fails that way is abandoned with a beep.
//
// Every call is an entry into the library (platform/library_lifetime.h): it runs under the host's
// floating-point environment with its exceptions masked and hands the environment back as it
// found it, so that no floating-point trap ends the host either (the window procedure does the
// same for every message).
extern "C" {

std::int32_t MEASURE_STDCALL pi_initialize(measure::HostServiceProc service, char* nameBuffer,
                                           char* descriptionBuffer, void* hostWindow) {
  const platform::EntryScope entry;
  try {
    return plugin::Initialize(service, nameBuffer, descriptionBuffer, hostWindow);
  } catch (...) {
    return 1;
  }
}

void MEASURE_STDCALL pi_activate(std::int32_t, std::int32_t) {
  const platform::EntryScope entry;
  try {
    plugin::Activate();
  } catch (...) {
    MessageBeep(MB_ICONHAND);
  }
}

void MEASURE_STDCALL pi_finalize(std::int32_t) {
  const platform::EntryScope entry;
  try {
    plugin::Finalize();
  } catch (...) {
    MessageBeep(MB_ICONHAND);
  }
}

// Unloading: FreeLibrary (reserved is null) destroys a window that is still alive, which saves
// its fields. When the process ends (reserved is not null) the system takes the windows away by
// itself: the fields are saved, and no window is hidden or destroyed from here.
BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_DETACH) {
    const platform::HostEnvironmentScope hostEnvironment;
    try {
      if (reserved == nullptr) {
        plugin::Unload();
      } else {
        plugin::ProcessExit();
      }
    } catch (...) {
      // Nothing can be reported while the library goes away.
    }
  }
  return TRUE;
}

}  // extern "C"
