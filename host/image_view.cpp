#include "host/image_view.h"

#include <algorithm>
#include <cstdint>

namespace host {
namespace {

// floor(numerator / denominator) for a positive denominator.
std::int64_t FloorDivide(std::int64_t numerator, std::int64_t denominator) {
  const std::int64_t quotient = numerator / denominator;
  return quotient * denominator > numerator ? quotient - 1 : quotient;
}

// The pixel of a run of `to` pixels at the middle of pixel `at` of a run of `from` pixels
// stretched over it: floor((at + 1/2) * to / from).
std::int32_t Middle(std::int64_t at, std::int64_t from, std::int64_t to) {
  return static_cast<std::int32_t>(FloorDivide((2 * at + 1) * to, 2 * from));
}

}  // namespace

ImageView FitImage(int imageWidth, int imageHeight, int areaWidth, int areaHeight) {
  ImageView view{imageWidth, imageHeight, 0, 0};
  if (imageWidth <= 0 || imageHeight <= 0 || areaWidth <= 0 || areaHeight <= 0) {
    return view;
  }
  if (imageWidth <= areaWidth && imageHeight <= areaHeight) {
    view.shownWidth = imageWidth;
    view.shownHeight = imageHeight;
    return view;
  }
  const std::int64_t w = imageWidth;
  const std::int64_t h = imageHeight;
  // The side that meets its edge of the area first sets the scale: areaWidth / w when
  // areaWidth / w <= areaHeight / h.
  if (areaWidth * h <= areaHeight * w) {
    view.shownWidth = areaWidth;
    view.shownHeight = static_cast<int>(std::max<std::int64_t>(1, h * areaWidth / w));
  } else {
    view.shownHeight = areaHeight;
    view.shownWidth = static_cast<int>(std::max<std::int64_t>(1, w * areaHeight / h));
  }
  return view;
}

std::optional<Point> ClientToImage(const ImageView& view, int x, int y) {
  if (x < 0 || y < 0 || x >= view.shownWidth || y >= view.shownHeight) {
    return std::nullopt;
  }
  return Point{Middle(x, view.shownWidth, view.imageWidth),
               Middle(y, view.shownHeight, view.imageHeight)};
}

Point ImageToClient(const ImageView& view, Point imagePixel) {
  if (view.imageWidth <= 0 || view.imageHeight <= 0) {
    return imagePixel;
  }
  return Point{Middle(imagePixel.x, view.imageWidth, view.shownWidth),
               Middle(imagePixel.y, view.imageHeight, view.shownHeight)};
}

}  // namespace host
