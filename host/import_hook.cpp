/*
 * Walks a module's import descriptors to find the address table entry for one DLL function,
 * matched by name, and swaps a replacement into it, saving the original. The destructor writes the
 * original back, but only if the entry's address still belongs to the same module. Writes briefly
 * lift the page protection.
 */
#include "host/import_hook.h"

#include <cstring>

namespace host {
namespace {

// DLL names in import tables may differ in case from the name asked for, so they are compared
// without case. Function names are compared exactly.
bool SameNameIgnoringCase(const char* a, const char* b) {
  return CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, a, -1, b, -1) == CSTR_EQUAL;
}

// The import address table entry through which the module calls dllName!functionName.
void** ImportSlot(HMODULE module, const char* dllName, const char* functionName) {
  auto* base = reinterpret_cast<unsigned char*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  if (dos->e_magic != IMAGE_DOS_SIGNATURE) {
    return nullptr;
  }
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& directory =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (directory.VirtualAddress == 0) {
    return nullptr;
  }
  for (auto* import = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
       import->Name != 0; ++import) {
    if (!SameNameIgnoringCase(reinterpret_cast<const char*>(base + import->Name), dllName)) {
      continue;
    }
    // When there is no separate name table (OriginalFirstThunk is zero), the names are read from
    // FirstThunk.
    const DWORD namesRva =
        import->OriginalFirstThunk != 0 ? import->OriginalFirstThunk : import->FirstThunk;
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + namesRva);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      // Imports by ordinal carry no name, so they cannot match.
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) {
        continue;
      }
      const auto* byName =
          reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), functionName) == 0) {
        return reinterpret_cast<void**>(&slots->u1.Function);
      }
    }
  }
  return nullptr;
}

// The table may sit in read-only pages, so the page is made writable and its old protection is
// restored afterwards. If VirtualProtect refuses, the slot is left unchanged.
void WriteSlot(void** slot, void* value) {
  DWORD old = 0;
  if (VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old)) {
    *slot = value;
    VirtualProtect(slot, sizeof *slot, old, &old);
  }
}

}  // namespace

ImportHook::ImportHook(HMODULE module, const char* dllName, const char* functionName,
                       void* replacement)
    : module_(module) {
  if (module == nullptr) {
    return;
  }
  slot_ = ImportSlot(module, dllName, functionName);
  if (slot_ == nullptr) {
    return;
  }
  original_ = *slot_;
  WriteSlot(slot_, replacement);
}

ImportHook::~ImportHook() {
  HMODULE stillLoaded = nullptr;
  // Looking up the module from the slot's address confirms the module is still loaded there before
  // writing, without changing its reference count.
  if (slot_ != nullptr &&
      GetModuleHandleExA(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          reinterpret_cast<LPCSTR>(slot_), &stillLoaded) &&
      stillLoaded == module_) {
    WriteSlot(slot_, original_);
  }
}

}  // namespace host
