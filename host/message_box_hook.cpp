/*
 * Records each MessageBoxW call that the hooked module makes, with its text and caption converted
 * to Western code page bytes, and then shows the box through the import's original target. The
 * file-level recorder pointer links the static replacement function to the one hook object that
 * installed successfully, and the destructor clears it only while it still points at that object.
 */
#include "host/message_box_hook.h"

#include <cwchar>

#include "platform/win32/western_text.h"

namespace host {
namespace {

MessageBoxHook* recorder = nullptr;

}  // namespace

MessageBoxHook::MessageBoxHook(HMODULE module)
    : hook_(module, "user32.dll", "MessageBoxW", reinterpret_cast<void*>(&Recording)) {
  if (hook_.Installed()) {
    recorder = this;
  }
}

MessageBoxHook::~MessageBoxHook() {
  if (recorder == this) {
    recorder = nullptr;
  }
}

int WINAPI MessageBoxHook::Recording(HWND owner, LPCWSTR text, LPCWSTR caption, UINT flags) {
  // With no live recorder, the call goes straight to the system's MessageBoxW and nothing is
  // recorded.
  if (recorder == nullptr) {
    return MessageBoxW(owner, text, caption, flags);
  }
  const auto western = [](LPCWSTR wide) {
    return wide != nullptr ? platform::win32::WesternFromWide(wide, std::wcslen(wide))
                           : std::string();
  };
  recorder->requests_.push_back(
      {owner, western(text), western(caption), static_cast<std::uint32_t>(flags)});
  // Through the original: when the hooked module is this program itself, its own import leads
  // here.
  using Show = int(WINAPI*)(HWND, LPCWSTR, LPCWSTR, UINT);
  return reinterpret_cast<Show>(recorder->hook_.Original())(owner, text, caption, flags);
}

}  // namespace host
