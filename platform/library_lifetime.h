#pragma once
// How long this library's code stays in the host's process.
//
// The host loads the library, calls into it and unloads it with FreeLibrary. A modal loop that
// the library runs (a message box, a popup menu, an edit's context menu, the system's loop that
// moves or sizes a window by its caption) dispatches the host's own messages as well: a host
// timer or posted command there may finalise the plug-in and unload it while the handler that
// opened the loop is still on the stack. Were the library unmapped then, the host would run
// unmapped code the moment the loop returned. So:
//
// - ModalLoopScope, around every call that runs such a loop, holds a reference to the library:
//   the host's FreeLibrary inside the loop only lowers the library's load count.
// - EntryScope, around every call from outside into the library (the exported functions, the
//   window procedure), counts how deep the thread is inside the library and keeps the host's
//   floating-point environment (HostEnvironmentScope). When the outermost entry returns and a loop
//   held a reference, it is handed back where no code of the library runs any more: from the
//   host's own message loop, after what was posted to it before (a window's release request
//   among them), by a marker window whose procedure lies outside the library. If the host had
//   unloaded the library meanwhile, that is when it goes, on the host's thread as ever.
//   A host that unloads the library in the very pass of its message loop in which such a loop
//   ended keeps it until its loop runs again.
//
// Everything here belongs to the thread that calls into the library, the host's user-interface
// thread. Windows builds only: without Windows there is no library to keep.

#include "platform/floating_point.h"

namespace platform {

class EntryScope {
 public:
  EntryScope() noexcept;
  EntryScope(const EntryScope&) = delete;
  EntryScope& operator=(const EntryScope&) = delete;
  ~EntryScope();

 private:
  HostEnvironmentScope environment_;
};

class ModalLoopScope {
 public:
  ModalLoopScope() noexcept;
  ModalLoopScope(const ModalLoopScope&) = delete;
  ModalLoopScope& operator=(const ModalLoopScope&) = delete;
  ~ModalLoopScope();
};

}  // namespace platform
