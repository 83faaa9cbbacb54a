#pragma once
// Where the host's window shows its image: at the top left of the window's client area, scaled
// down to fit it with its proportions kept (never scaled up). The marked points stay in image
// pixels; these rules map between the two.

#include <optional>

#include "host/scene.h"

namespace host {

struct ImageView {
  int imageWidth = 0;  // the image, in image pixels
  int imageHeight = 0;
  int shownWidth = 0;  // the picture on the screen, in client pixels
  int shownHeight = 0;

  bool Scaled() const { return shownWidth != imageWidth || shownHeight != imageHeight; }
};

// The view of an image of imageWidth x imageHeight pixels in an area of areaWidth x areaHeight
// client pixels: the image itself when it fits, otherwise the largest size of its proportions
// that fits (at least one pixel each way). An empty image or area shows nothing.
ImageView FitImage(int imageWidth, int imageHeight, int areaWidth, int areaHeight);

// The image pixel under the client pixel (x, y): the one at the middle of what that client
// pixel shows. Empty outside the shown picture.
std::optional<Point> ClientToImage(const ImageView& view, int x, int y);

// The client pixel that shows the image pixel (outside the image: where it would be shown).
Point ImageToClient(const ImageView& view, Point imagePixel);

}  // namespace host
