#include "platform/library_lifetime.h"

#include <windows.h>

#include <cstdint>
#include <cstring>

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
// clang-format off: the machine code, an instruction a line
#if defined(__x86_64__)
// Arguments in rcx, rdx (the message), r8, r9; the stack is 8 bytes off 16 on entry.
constexpr std::uint8_t kMarkerCode[] = {
    0x83, 0xFA, WM_CLOSE,                                // cmp edx, WM_CLOSE
    0x75, 0x2A,                                          // jne default (42 bytes on)
    0x51, 0x52, 0x41,     0x50, 0x41, 0x51,              // push rcx; push rdx; push r8; push r9
    0x48, 0x83, 0xEC,     0x28,                          // sub rsp, 40 (shadow space, alignment)
    0x48, 0xB9, 0,        0,    0,    0,    0, 0, 0, 0,  // mov rcx, library
    0x48, 0xB8, 0,        0,    0,    0,    0, 0, 0, 0,  // mov rax, FreeLibrary
    0xFF, 0xD0,                                          // call rax
    0x48, 0x83, 0xC4,     0x28,                          // add rsp, 40
    0x41, 0x59, 0x41,     0x58, 0x5A, 0x59,              // pop r9; pop r8; pop rdx; pop rcx
    0x48, 0xB8, 0,        0,    0,    0,    0, 0, 0, 0,  // default: mov rax, DefWindowProcA
    0xFF, 0xE0,                                          // jmp rax
};
using CodeAddress = std::uint64_t;
constexpr std::size_t kLibraryAt = 17;
constexpr std::size_t kFreeLibraryAt = 27;
constexpr std::size_t kDefaultProcedureAt = 49;
#elif defined(__i386__)
// Arguments on the stack (stdcall): [esp+4] window, [esp+8] message, then wParam, lParam.
constexpr std::uint8_t kMarkerCode[] = {
    0x83, 0x7C, 0x24, 0x08, WM_CLOSE,  // cmp dword [esp+8], WM_CLOSE
    0x75, 0x0C,                        // jne default (12 bytes on)
    0x68, 0,    0,    0,    0,         // push library
    0xB8, 0,    0,    0,    0,         // mov eax, FreeLibrary
    0xFF, 0xD0,                        // call eax (it takes its argument off the stack)
    0xB8, 0,    0,    0,    0,         // default: mov eax, DefWindowProcA
    0xFF, 0xE0,                        // jmp eax
};
using CodeAddress = std::uint32_t;
constexpr std::size_t kLibraryAt = 8;
constexpr std::size_t kFreeLibraryAt = 13;
constexpr std::size_t kDefaultProcedureAt = 20;
#else
#error "the marker's procedure is written for x86 and x86-64"
#endif
// clang-format on

// Each address goes right after its instruction's opcode, and the jump lands on the default.
static_assert(kMarkerCode[kLibraryAt - 1] == (sizeof(CodeAddress) == 8 ? 0xB9 : 0x68));
static_assert(kMarkerCode[kFreeLibraryAt - 1] == 0xB8 &&
              kMarkerCode[kDefaultProcedureAt - 1] == 0xB8);
static_assert(sizeof kMarkerCode == kDefaultProcedureAt + sizeof(CodeAddress) + 2);

void PutAddress(std::uint8_t* code, std::size_t at, const void* address) {
  const auto value = static_cast<CodeAddress>(reinterpret_cast<std::uintptr_t>(address));
  std::memcpy(code + at, &value, sizeof value);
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
    auto* code = static_cast<std::uint8_t*>(
        VirtualAlloc(nullptr, sizeof kMarkerCode, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (code == nullptr) {
      return nullptr;
    }
    std::memcpy(code, kMarkerCode, sizeof kMarkerCode);
    PutAddress(code, kLibraryAt, library);
    PutAddress(code, kFreeLibraryAt, reinterpret_cast<const void*>(freeLibrary));
    PutAddress(code, kDefaultProcedureAt, reinterpret_cast<const void*>(defaultProcedure));
    DWORD old = 0;
    if (!VirtualProtect(code, sizeof kMarkerCode, PAGE_EXECUTE_READ, &old)) {
      VirtualFree(code, 0, MEM_RELEASE);
      return nullptr;
    }
    FlushInstructionCache(GetCurrentProcess(), code, sizeof kMarkerCode);
    return reinterpret_cast<WNDPROC>(code);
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
