#pragma once
// Replaces a module's import of one function of a system DLL: the module's import address table
// entry points at a function of ours while the hook lives, so every call the module makes to it
// can be seen. The replacement usually records the call and then calls the original.

#include <windows.h>

namespace host {

class ImportHook {
 public:
  // Hooks `module`'s import of dllName!functionName; Installed() tells whether the module
  // imports it by name.
  ImportHook(HMODULE module, const char* dllName, const char* functionName, void* replacement);
  ImportHook(const ImportHook&) = delete;
  ImportHook& operator=(const ImportHook&) = delete;
  // Puts the module's import back (when the module is still loaded).
  ~ImportHook();

  bool Installed() const { return slot_ != nullptr; }
  // What the module called before the hook.
  void* Original() const { return original_; }

 private:
  HMODULE module_ = nullptr;
  void** slot_ = nullptr;
  void* original_ = nullptr;
};

}  // namespace host
