#pragma once
// One run of the host with the plug-in: the host's main window, the plug-in library loaded and
// unloaded on demand, the scene its service function serves, and the watching of the message
// boxes the plug-in shows (each is read, reported and dismissed, and what the plug-in passed to
// MessageBoxW is recorded).

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "host/box_watcher.h"
#include "host/floating_point_environment.h"
#include "host/main_window.h"
#include "host/message_box_hook.h"
#include "host/plugin_library.h"
#include "host/plugin_window.h"
#include "host/scene.h"

namespace host {

// A message box as the user saw it, with what the plug-in asked for.
struct ErrorBox {
  SeenBox seen;
  std::optional<MessageBoxRequest> request;  // the matching MessageBoxW call
};

class Session {
 public:
  // `scene` is served while the session lives and must outlive it; `onBox` hears of every box;
  // every service call is logged to `serviceLog` (none when null). The floating-point
  // environment `fpu` is set now, before the plug-in is loaded, and checked after every call into
  // it; changes are reported to `serviceLog`.
  Session(std::string pluginPath, Scene& scene, std::function<void(const ErrorBox&)> onBox = {},
          std::ostream* serviceLog = nullptr, FloatingPointSettings fpu = {});
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  // Unloads the plug-in if it is loaded, and sets the program's own floating-point environment
  // again.
  ~Session();

  HWND MainWindowHandle() const { return static_cast<HWND>(mainWindow_.Handle()); }
  // Closes the host's main window for good (its owned windows go with it).
  void DestroyMainWindow() { mainWindow_.Destroy(); }
  const std::string& PluginPath() const { return pluginPath_; }
  Scene& CurrentScene() { return scene_; }

  // Loads the library; false (and Error() says why) when it or its entry points are missing.
  bool Load();
  bool Loaded() const { return library_ != nullptr; }
  const std::string& Error() const { return error_; }
  // FreeLibrary.
  void Unload();

  // The three entry points. Initialize hands over the host's service function, two buffers and
  // the main window, and keeps what the plug-in wrote into the buffers.
  std::int32_t Initialize();
  void Activate();
  void Finalize();
  // The host's message loop: dispatches what is waiting.
  void Pump();

  // Checks the floating-point environment after `step` (a call into the plug-in), reporting a
  // change to the service log and setting the host's environment again.
  void CheckEnvironment(const char* step);
  // Another floating-point environment from now on (for the next load of the plug-in).
  void ChangeEnvironment(FloatingPointSettings fpu);

  const std::string& Name() const { return name_; }
  const std::string& Description() const { return description_; }

  // Replaces what hears of every box, and gives back what did before.
  std::function<void(const ErrorBox&)> ExchangeBoxCallback(
      std::function<void(const ErrorBox&)> onBox) {
    return std::exchange(onBox_, std::move(onBox));
  }

  // Every box seen so far, oldest first.
  const std::vector<ErrorBox>& Boxes() const { return boxes_; }

  // The folder of the host's program, where the plug-in keeps "measure.ini".
  static std::string ProgramFolder();
  static std::string SettingsPath() { return ProgramFolder() + "measure.ini"; }

 private:
  void BoxSeen(const SeenBox& seen);

  std::string pluginPath_;
  Scene& scene_;
  std::function<void(const ErrorBox&)> onBox_;
  std::ostream* serviceLog_;
  HostFloatingPoint fpu_;
  MainWindow mainWindow_;
  std::unique_ptr<PluginLibrary> library_;
  std::unique_ptr<MessageBoxHook> hook_;
  std::size_t requestsMatched_ = 0;
  BoxWatcher watcher_;
  std::vector<ErrorBox> boxes_;
  std::string error_;
  std::string name_;
  std::string description_;
};

}  // namespace host
