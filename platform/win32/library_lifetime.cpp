#include "platform/library_lifetime.h"

#include <windows.h>

#include <new>

namespace platform {
namespace {

// How deep the host's thread is inside the library, and whether a modal loop took a reference to
// the library that waits to be handed back. Only that thread ever calls in (see the header).
int entryDepth = 0;
bool referenceHeld = false;

// How often the handing-back thread looks whether the host's thread has got to its marker.
constexpr DWORD kMarkerPollMs = 10;

HMODULE ThisLibrary(DWORD flags) {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | flags,
                     reinterpret_cast<LPCWSTR>(&entryDepth), &module);
  return module;
}

struct Handback {
  HMODULE library;
  HWND marker;
};

// Runs on a thread of its own: waits until the marker is gone, that is until the host's thread
// has dispatched every message posted to it before the marker's WM_CLOSE; by then the host's
// thread is back in a message loop and has left the handler that held the reference. The thread
// then drops the reference and ends without returning into the library, which may be unmapped
// by that very call.
DWORD WINAPI HandBack(LPVOID parameter) {
  const Handback handback = *static_cast<Handback*>(parameter);
  delete static_cast<Handback*>(parameter);
  while (IsWindow(handback.marker)) {
    Sleep(kMarkerPollMs);
  }
  FreeLibraryAndExitThread(handback.library, 0);
}

// The marker: a message-only window of a system class, whose WM_CLOSE the system's own window
// procedure answers by destroying it. No code of the library takes part.
HWND PostMarker() {
  HWND marker = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                nullptr, nullptr);
  if (marker != nullptr && !PostMessageW(marker, WM_CLOSE, 0, 0)) {
    DestroyWindow(marker);
    marker = nullptr;
  }
  return marker;
}

void HandBackReference() {
  referenceHeld = false;
  HMODULE library = ThisLibrary(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT);
  HWND marker = PostMarker();
  if (library == nullptr || marker == nullptr) {
    // The reference stays: a library kept loaded for good is safe, code run after unmapping is
    // not.
    return;
  }
  auto* handback = new (std::nothrow) Handback{library, marker};
  HANDLE thread =
      handback != nullptr ? CreateThread(nullptr, 0, HandBack, handback, 0, nullptr) : nullptr;
  if (thread == nullptr) {
    delete handback;
    DestroyWindow(marker);
    return;
  }
  CloseHandle(thread);
}

}  // namespace

EntryScope::EntryScope() noexcept { ++entryDepth; }

EntryScope::~EntryScope() {
  if (--entryDepth == 0 && referenceHeld) {
    HandBackReference();
  }
}

ModalLoopScope::ModalLoopScope() noexcept {
  if (!referenceHeld) {
    referenceHeld = ThisLibrary(0) != nullptr;
  }
}

ModalLoopScope::~ModalLoopScope() {
  // A loop run outside any entry (none is) hands its reference back at once.
  if (entryDepth == 0 && referenceHeld) {
    HandBackReference();
  }
}

}  // namespace platform
