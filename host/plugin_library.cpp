/*
 * Loads the plug-in library by path, looks up its three entry points by name, keeps an error text
 * when either step fails, and frees the module on destruction.
 */
#include "host/plugin_library.h"

#include <windows.h>

namespace host {
namespace {

template <class Proc>
Proc Find(HMODULE module, const char* name) {
  // GetProcAddress hands out a generic function address; the export's real type is Proc.
  return reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

PluginLibrary::PluginLibrary(const std::string& path) {
  HMODULE module = LoadLibraryA(path.c_str());
  if (module == nullptr) {
    error_ = "cannot load " + path + " (error " + std::to_string(GetLastError()) + ")";
    return;
  }
  module_ = module;
  const auto initialize = Find<plugin::InitializeProc>(module, "pi_initialize");
  activate_ = Find<plugin::ActivateProc>(module, "pi_activate");
  finalize_ = Find<plugin::FinalizeProc>(module, "pi_finalize");
  // Loaded() tests only initialize_, which is set last, so a library that lacks any of the three
  // exports counts as not loaded. Its module stays held until destruction.
  if (initialize == nullptr || activate_ == nullptr || finalize_ == nullptr) {
    error_ = path + " lacks pi_initialize, pi_activate or pi_finalize";
    return;
  }
  initialize_ = initialize;
}

PluginLibrary::~PluginLibrary() {
  if (module_ != nullptr) {
    FreeLibrary(static_cast<HMODULE>(module_));
  }
}

std::int32_t PluginLibrary::Initialize(measure::HostServiceProc service, char* name,
                                       char* description, void* hostWindow) const {
  return initialize_(service, name, description, hostWindow);
}

// Requires Loaded(): the pointers are called unchecked, with zero arguments.
void PluginLibrary::Activate() const { activate_(0, 0); }

void PluginLibrary::Finalize() const { finalize_(0); }

}  // namespace host
