/*
 * Loads the plug-in and creates the viewer over a local copy of the scene. That copy is served to
 * the plug-in's commands until the message loop ends. The steps run in order: create the window,
 * show an image, initialise the plug-in with the window as owner, then pump messages until
 * WM_CLOSE posts the quit.
 */
#include "host/interactive.h"

#include <windows.h>

#include <cctype>
#include <string>

#include "host/bitmap.h"
#include "host/host_service.h"
#include "host/image_viewer.h"
#include "host/main_window.h"
#include "host/plugin_library.h"

namespace host {

int RunInteractive(const Options& options, std::ostream& out) {
  const PluginLibrary library(options.pluginPath);
  if (!library.Loaded()) {
    out << "error: " << library.Error() << '\n';
    return 1;
  }
  Scene scene = options.scene;
  ImageViewer::Actions actions;
  actions.measure = [&library] { library.Activate(); };
  // The host is done with the plug-in: it finalises it and lets the loop release its window
  // before the main window (its owner) goes.
  actions.closing = [&library] {
    library.Finalize();
    DispatchPendingMessages();
  };
  HWND window = nullptr;
  // `window` is captured by reference. It is filled from Handle() before Open can call refused.
  actions.refused = [&window](std::string message) {
    message[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(message[0])));
    MessageBoxA(window, message.c_str(), "Measure host", MB_OK | MB_ICONWARNING);
  };
  ImageViewer viewer(scene, out, actions);
  window = viewer.Handle();
  // The scene is served before an image is shown, so the plug-in sees every change the viewer
  // makes. It is withdrawn after the loop, while `scene` still exists.
  ServeScene(&scene, &out);
  ShowWindow(window, SW_SHOW);
  if (options.imagePath.empty()) {
    // With no file, a test chart is shown at the options' size, using 1000 x 750 for any side that
    // is unset.
    viewer.Show(TestChart(options.scene.width > 0 ? options.scene.width : 1000,
                          options.scene.height > 0 ? options.scene.height : 750));
  } else {
    viewer.Open(options.imagePath);
  }

  char name[256] = {};
  char description[256] = {};
  library.Initialize(&HostService, name, description, window);
  out << "plugin name: " << name << '\n'
      << "plugin description: " << description << '\n'
      << "Mark two points with the left mouse button (the right one clears them), then choose\n"
      << "Plug-in > Measure... File > Open... opens another picture. Close the window to end.\n"
      << std::flush;

  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  ServeScene(nullptr, nullptr);
  return 0;
}

}  // namespace host
