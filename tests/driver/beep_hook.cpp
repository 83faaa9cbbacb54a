#include "beep_hook.h"

namespace drive {
namespace {

BeepHook* counter = nullptr;

}  // namespace

BeepHook::BeepHook()
    : hook_(GetModuleHandleA(nullptr), "user32.dll", "MessageBeep",
            reinterpret_cast<void*>(&Counting)) {
  if (hook_.Installed()) {
    counter = this;
  }
}

BeepHook::~BeepHook() {
  if (counter == this) {
    counter = nullptr;
  }
}

BOOL WINAPI BeepHook::Counting(UINT type) {
  if (counter == nullptr) {
    return MessageBeep(type);
  }
  ++counter->count_;
  // Through the original: this program's own import now leads here.
  return reinterpret_cast<BOOL(WINAPI*)(UINT)>(counter->hook_.Original())(type);
}

}  // namespace drive
