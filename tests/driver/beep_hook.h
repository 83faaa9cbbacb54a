#pragma once
// The Win32 driver's count of beeps: the program's own code (the framework, linked statically)
// calls MessageBeep through the program's import, which the hook replaces (host/import_hook.h)
// with one that counts and then beeps. The system's own controls beep through their own imports
// and are not counted: the tests count the program's beeps.

#include <windows.h>

#include "host/import_hook.h"

namespace drive {

class BeepHook {
 public:
  BeepHook();
  ~BeepHook();

  bool Installed() const { return hook_.Installed(); }
  // Beeps since the hook was made or the last Reset.
  int Count() const { return count_; }
  void Reset() { count_ = 0; }

 private:
  static BOOL WINAPI Counting(UINT type);

  host::ImportHook hook_;
  int count_ = 0;
};

}  // namespace drive
