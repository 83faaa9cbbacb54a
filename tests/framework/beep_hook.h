#pragma once
// Windows test programs: the beeps of the program's own code. The program links the framework
// statically, so its calls to MessageBeep go through its own import, which the hook replaces
// (host/import_hook.h) with one that counts and then beeps.

#include <windows.h>

#include "host/import_hook.h"

namespace wintest {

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

}  // namespace wintest
