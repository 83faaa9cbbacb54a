#include "platform/library_lifetime.h"

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// How deep the host's thread is inside the library, and whether a modal loop took a reference to
// the library that waits to be handed back. Only that thread ever calls in (see the header).
int entryDepth = 0;
bool referenceHeld = false;

HMODULE ThisLibrary(DWORD flags) {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | flags,
                     reinterpret_cast<LPCWSTR>(&entryDepth), &module);
  return module;
}

// The window procedure of the marker (below), as machine code in memory of its own, outside the
// library: when the marker gets WM_CLOSE it calls FreeLibrary(library), and every message then
// goes on to DefWindowProcA, which destroys the marker on WM_CLOSE. Being no part of the library,
// it runs on after FreeLibrary has unmapped the library. It is made once per loaded library and
// outlives it (a page of memory).
//
// Why not a thread that ends with FreeLibraryAndExitThread: when its call drops the last
// reference, the library's unloading runs on that thread, holding the loader lock, while the
// windows to destroy belong to the host's thread; destroying them there means waiting for that
// thread, which may itself wait for the loader lock (measured under Wine: hiding the window did),
// and both wait for ever. Dropped here, on the host's thread, the unloading destroys the windows
// on their own thread.
class CodeWriter {
 public:
  void Bytes(std::initializer_list<std::uint8_t> bytes) { code_.insert(code_.end(), bytes); }
  template <class T>
  void Value(T value) {
    std::uint8_t bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    code_.insert(code_.end(), bytes, bytes + sizeof value);
  }
  std::size_t Size() const { return code_.size(); }
  // A short forward jump written at `at` (its offset byte) to the current end.
  void LandJump(std::size_t at) { code_[at] = static_cast<std::uint8_t>(code_.size() - at - 1); }
  const std::vector<std::uint8_t>& Code() const { return code_; }

 private:
  std::vector<std::uint8_t> code_;
};

std::vector<std::uint8_t> MarkerProcedureCode(HMODULE library, FARPROC freeLibrary,
                                              FARPROC defaultProcedure) {
  CodeWriter w;
#if defined(__x86_64__)
  // Arguments in rcx, rdx (the message), r8, r9; the stack is 8 bytes off 16 on entry.
  w.Bytes({0x83, 0xFA, WM_CLOSE});  // cmp edx, WM_CLOSE
  w.Bytes({0x75, 0x00});            // jne default
  const std::size_t jump = w.Size() - 1;
  w.Bytes({0x51, 0x52, 0x41, 0x50, 0x41, 0x51});  // push rcx; push rdx; push r8; push r9
  w.Bytes({0x48, 0x83, 0xEC, 0x28});              // sub rsp, 40 (shadow space, alignment)
  w.Bytes({0x48, 0xB9});                          // mov rcx, library
  w.Value(reinterpret_cast<std::uint64_t>(library));
  w.Bytes({0x48, 0xB8});  // mov rax, FreeLibrary
  w.Value(reinterpret_cast<std::uint64_t>(freeLibrary));
  w.Bytes({0xFF, 0xD0});                          // call rax
  w.Bytes({0x48, 0x83, 0xC4, 0x28});              // add rsp, 40
  w.Bytes({0x41, 0x59, 0x41, 0x58, 0x5A, 0x59});  // pop r9; pop r8; pop rdx; pop rcx
  w.LandJump(jump);
  w.Bytes({0x48, 0xB8});  // default: mov rax, DefWindowProcA
  w.Value(reinterpret_cast<std::uint64_t>(defaultProcedure));
  w.Bytes({0xFF, 0xE0});  // jmp rax
#elif defined(__i386__)
  // Arguments on the stack (stdcall): [esp+4] window, [esp+8] message, then wParam, lParam.
  w.Bytes({0x83, 0x7C, 0x24, 0x08, WM_CLOSE});  // cmp dword [esp+8], WM_CLOSE
  w.Bytes({0x75, 0x00});                        // jne default
  const std::size_t jump = w.Size() - 1;
  w.Bytes({0x68});  // push library
  w.Value(reinterpret_cast<std::uint32_t>(library));
  w.Bytes({0xB8});  // mov eax, FreeLibrary
  w.Value(reinterpret_cast<std::uint32_t>(freeLibrary));
  w.Bytes({0xFF, 0xD0});  // call eax (it takes its argument off the stack)
  w.LandJump(jump);
  w.Bytes({0xB8});  // default: mov eax, DefWindowProcA
  w.Value(reinterpret_cast<std::uint32_t>(defaultProcedure));
  w.Bytes({0xFF, 0xE0});  // jmp eax
#else
#error "the marker's procedure is written for x86 and x86-64"
#endif
  return w.Code();
}

WNDPROC MarkerProcedure() {
  static const WNDPROC procedure = []() -> WNDPROC {
    HMODULE library = ThisLibrary(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT);
    const FARPROC freeLibrary = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "FreeLibrary");
    const FARPROC defaultProcedure =
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "DefWindowProcA");
    if (library == nullptr || freeLibrary == nullptr || defaultProcedure == nullptr) {
      return nullptr;
    }
    const std::vector<std::uint8_t> code =
        MarkerProcedureCode(library, freeLibrary, defaultProcedure);
    void* memory = VirtualAlloc(nullptr, code.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (memory == nullptr) {
      return nullptr;
    }
    std::memcpy(memory, code.data(), code.size());
    DWORD old = 0;
    if (!VirtualProtect(memory, code.size(), PAGE_EXECUTE_READ, &old)) {
      VirtualFree(memory, 0, MEM_RELEASE);
      return nullptr;
    }
    FlushInstructionCache(GetCurrentProcess(), memory, code.size());
    return reinterpret_cast<WNDPROC>(memory);
  }();
  return procedure;
}

// Hands the reference back: a message-only marker window gets the procedure above and a posted
// WM_CLOSE, which the host's loop dispatches after every message posted before it (a window's
// release request among them), once the host's thread has left the library.
void HandBackReference() {
  referenceHeld = false;
  const WNDPROC procedure = MarkerProcedure();
  HWND marker = procedure != nullptr ? CreateWindowExA(0, "STATIC", nullptr, 0, 0, 0, 0, 0,
                                                       HWND_MESSAGE, nullptr, nullptr, nullptr)
                                     : nullptr;
  if (marker == nullptr) {
    // The reference stays: a library kept loaded for good is safe, code run after unmapping is
    // not.
    return;
  }
  SetWindowLongPtrA(marker, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
  if (!PostMessageA(marker, WM_CLOSE, 0, 0)) {
    SetWindowLongPtrA(marker, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcA));
    DestroyWindow(marker);
  }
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
