#include "host/message_box_hook.h"

namespace host {
namespace {

MessageBoxHook* recorder = nullptr;

}  // namespace

MessageBoxHook::MessageBoxHook(HMODULE module)
    : hook_(module, "user32.dll", "MessageBoxA", reinterpret_cast<void*>(&Recording)) {
  if (hook_.Installed()) {
    recorder = this;
  }
}

MessageBoxHook::~MessageBoxHook() {
  if (recorder == this) {
    recorder = nullptr;
  }
}

int WINAPI MessageBoxHook::Recording(HWND owner, LPCSTR text, LPCSTR caption, UINT flags) {
  if (recorder == nullptr) {
    return MessageBoxA(owner, text, caption, flags);
  }
  recorder->requests_.push_back({owner, text != nullptr ? text : "",
                                 caption != nullptr ? caption : "",
                                 static_cast<std::uint32_t>(flags)});
  // Through the original: when the hooked module is this program itself, its own import leads
  // here.
  using Show = int(WINAPI*)(HWND, LPCSTR, LPCSTR, UINT);
  return reinterpret_cast<Show>(recorder->hook_.Original())(owner, text, caption, flags);
}

}  // namespace host
