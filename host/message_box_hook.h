#pragma once
// What the plug-in passes to the system when it shows a message box. The hook replaces the
// module's import of MessageBoxW (host/import_hook.h) with a function that records the call, its
// texts as the program's own (Western code page bytes), and then shows the box through the real
// MessageBoxW. The box itself is unchanged; only what was
// asked for becomes visible to the host, as the flags of a box cannot all be read back from its
// window (the system does not give every top-most box the top-most window style).

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/import_hook.h"

namespace host {

struct MessageBoxRequest {
  HWND owner = nullptr;
  std::string text;
  std::string caption;
  std::uint32_t flags = 0;
};

class MessageBoxHook {
 public:
  // Hooks the module's import; Installed() tells whether the module imports MessageBoxW.
  explicit MessageBoxHook(HMODULE module);
  MessageBoxHook(const MessageBoxHook&) = delete;
  MessageBoxHook& operator=(const MessageBoxHook&) = delete;
  ~MessageBoxHook();

  bool Installed() const { return hook_.Installed(); }

  // Every request since the hook was made, oldest first (one hook at a time records).
  const std::vector<MessageBoxRequest>& Requests() const { return requests_; }
  void ClearRequests() { requests_.clear(); }

 private:
  static int WINAPI Recording(HWND owner, LPCWSTR text, LPCWSTR caption, UINT flags);

  ImportHook hook_;
  std::vector<MessageBoxRequest> requests_;
};

}  // namespace host
