#pragma once
// The interactive host's main window. It shows the open image at its top left, scaled down to fit
// the window (host/image_view.h); the left mouse button marks the image pixel under it, the right
// button (or Points > Clear points) clears the marks, File > Open... opens a picture file, and
// Plug-in > Measure... and closing the window are left to its owner. The marks are kept in image
// pixels in the scene that the host serves, and drawn where their pixels are shown.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "host/bitmap.h"
#include "host/image_view.h"
#include "host/scene.h"

namespace host {

class ImageViewer {
 public:
  struct Actions {
    std::function<void()> measure;  // Plug-in > Measure...
    std::function<void()> closing;  // the user closes the window, before it goes
    // A file that cannot be opened, with the message that says why.
    std::function<void(const std::string& message)> refused;
  };

  // Creates the window, not yet visible, with no image open: the scene's image is closed. The
  // scene must outlive the viewer; every mark, clearing and opening is told to `out`.
  ImageViewer(Scene& scene, std::ostream& out, Actions actions);
  ImageViewer(const ImageViewer&) = delete;
  ImageViewer& operator=(const ImageViewer&) = delete;
  ~ImageViewer();

  HWND Handle() const { return window_; }
  const ImageView& View() const { return view_; }

  // Opens the picture file as the open image (host/image_file.h: OpenImage) and sizes the window
  // to show it whole if the screen allows. A file that cannot be read leaves no image open; its
  // message goes to `out` and to Actions::refused.
  bool Open(const std::string& path);
  // Shows `image` as the open image, as Open does with a file's.
  void Show(const Image& image);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // False for a message the system's default handling is left to.
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();
  void Mark(int x, int y);
  void ClearMarks();
  void ChooseFile();
  void Refit();
  void FitWindowToImage();
  void UpdateTitle();

  Scene& scene_;
  std::ostream& out_;
  Actions actions_;
  HWND window_ = nullptr;
  ImageView view_;
  // The open image's rows as a device-independent bitmap wants them: padded to four bytes.
  std::vector<std::uint8_t> rows_;
};

}  // namespace host
