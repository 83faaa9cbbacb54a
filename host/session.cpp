/*
 * Runs one host session: it serves the scene and sets the floating-point environment before any
 * plug-in code runs, and the destructor undoes both after unloading. Each call into the plug-in is
 * followed by an environment check. Boxes reported by the watcher are paired in order with the
 * MessageBoxW calls the hook recorded.
 */
#include "host/session.h"

#include "host/host_service.h"

namespace host {

Session::Session(std::string pluginPath, Scene& scene, std::function<void(const ErrorBox&)> onBox,
                 std::ostream* serviceLog, FloatingPointSettings fpu)
    : pluginPath_(std::move(pluginPath)),
      scene_(scene),
      onBox_(std::move(onBox)),
      serviceLog_(serviceLog),
      fpu_(fpu),
      watcher_([this](const SeenBox& seen) { BoxSeen(seen); }) {
  ServeScene(&scene_, serviceLog, fpu.Any());
  fpu_.Establish();
}

Session::~Session() {
  Unload();
  ServeScene(nullptr, nullptr);
  fpu_.RestoreProgramEnvironment();
}

bool Session::Load() {
  if (library_ != nullptr) {
    return true;
  }
  auto library = std::make_unique<PluginLibrary>(pluginPath_);
  // Loading runs the library's own start-up code, so the environment is checked even when the load
  // failed.
  CheckEnvironment("loading the plug-in");
  if (!library->Loaded()) {
    error_ = library->Error();
    return false;
  }
  hook_ = std::make_unique<MessageBoxHook>(static_cast<HMODULE>(library->Module()));
  // Each new hook is matched from its first recorded request.
  requestsMatched_ = 0;
  library_ = std::move(library);
  return true;
}

void Session::Unload() {
  if (library_ == nullptr) {
    return;
  }
  library_.reset();
  CheckEnvironment("unloading the plug-in");
  // The hook goes only after FreeLibrary, so a box shown while the library unloads still finds its
  // request.
  hook_.reset();
}

std::int32_t Session::Initialize() {
  // The protocol promises the plug-in at least 8 and 22 bytes; the host has room to spare.
  char name[256] = {};
  char description[256] = {};
  const std::int32_t result =
      library_->Initialize(&HostService, name, description, mainWindow_.Handle());
  CheckEnvironment("pi_initialize");
  // The zeroed buffers make a plug-in that writes nothing give empty strings.
  name_ = name;
  description_ = description;
  return result;
}

void Session::Activate() {
  library_->Activate();
  CheckEnvironment("pi_activate");
}

void Session::Finalize() {
  library_->Finalize();
  CheckEnvironment("pi_finalize");
}

void Session::Pump() {
  DispatchPendingMessages();
  CheckEnvironment("the message loop");
}

void Session::ChangeEnvironment(FloatingPointSettings fpu) {
  fpu_.RestoreProgramEnvironment();
  fpu_ = HostFloatingPoint(fpu);
  ServeScene(&scene_, serviceLog_, fpu.Any());
  fpu_.Establish();
}

void Session::CheckEnvironment(const char* step) {
  if (serviceLog_ != nullptr) {
    fpu_.Check(step, *serviceLog_);
  }
}

void Session::BoxSeen(const SeenBox& seen) {
  ErrorBox box;
  box.seen = seen;
  // Boxes and requests pair by position: with two requests and three boxes, the third box has no
  // request.
  if (hook_ != nullptr && requestsMatched_ < hook_->Requests().size()) {
    box.request = hook_->Requests()[requestsMatched_++];
  }
  boxes_.push_back(box);
  if (onBox_) {
    onBox_(box);
  }
}

std::string Session::ProgramFolder() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, length);
  // For "C:\x\host.exe" this keeps "C:\x\"; a failed lookup (length 0) gives an empty folder.
  const std::size_t last = folder.find_last_of("\\/:");
  return last == std::string::npos ? std::string() : folder.substr(0, last + 1);
}

}  // namespace host
