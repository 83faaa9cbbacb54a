// Where the host's window shows its image and which image pixel a click marks.

#include "host/image_view.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using host::ClientToImage;
using host::FitImage;
using host::ImageToClient;
using host::ImageView;
using host::Point;

// One row of the FitImage table: the image and area sizes given, and the shown size expected.
struct FitCase {
  const char* what;
  int imageWidth, imageHeight, areaWidth, areaHeight;
  int shownWidth, shownHeight;
};

// The cases shrink by the smaller ratio and never enlarge. A fractional side is cut down, so
// 314.67 becomes 314. A zero image or a zero area gives 0 x 0.
TEST(FitImage, ShowsTheImageWholeAndNeverLarger) {
  const FitCase cases[] = {
      {"smaller than the area", 640, 480, 1240, 944, 640, 480},
      {"exactly the area", 1240, 944, 1240, 944, 1240, 944},
      // 1240 / 4000 < 944 / 3000: the width meets its edge first; 3000 * 0.31 = 930.
      {"wide, too large", 4000, 3000, 1240, 944, 1240, 930},
      // 944 / 3000: 1000 * 944 / 3000 = 314.67.
      {"tall, too large", 1000, 3000, 1240, 944, 314, 944},
      {"wider only", 2000, 100, 1000, 1000, 1000, 50},
      {"taller only", 100, 2000, 1000, 1000, 50, 1000},
      {"a line a pixel high", 30000, 1, 100, 100, 100, 1},
      {"a line a pixel wide", 1, 30000, 100, 100, 1, 100},
      {"no image", 0, 0, 800, 600, 0, 0},
      {"no area", 800, 600, 0, 600, 0, 0},
  };
  for (const FitCase& c : cases) {
    const ImageView view = FitImage(c.imageWidth, c.imageHeight, c.areaWidth, c.areaHeight);
    EXPECT_EQ(view.shownWidth, c.shownWidth) << c.what;
    EXPECT_EQ(view.shownHeight, c.shownHeight) << c.what;
    EXPECT_EQ(view.imageWidth, c.imageWidth) << c.what;
    EXPECT_EQ(view.imageHeight, c.imageHeight) << c.what;
    // Scaled must be true exactly when a shown side differs from the image's, so the "exactly the
    // area" case counts as unscaled.
    EXPECT_EQ(view.Scaled(), c.shownWidth != c.imageWidth || c.shownHeight != c.imageHeight)
        << c.what;
  }
}

TEST(ClientToImage, UnscaledTheClickedPixelIsTheImagePixel) {
  // 640x480 fits inside 1000x1000, so the scale is one and both directions of the mapping must be
  // the identity.
  const ImageView view = FitImage(640, 480, 1000, 1000);
  for (const Point p : {Point{0, 0}, Point{639, 479}, Point{123, 456}}) {
    const std::optional<Point> pixel = ClientToImage(view, p.x, p.y);
    ASSERT_TRUE(pixel);
    EXPECT_EQ(pixel->x, p.x);
    EXPECT_EQ(pixel->y, p.y);
    const Point shown = ImageToClient(view, p);
    EXPECT_EQ(shown.x, p.x);
    EXPECT_EQ(shown.y, p.y);
  }
}

TEST(ClientToImage, ScaledAClickMarksThePixelAtTheMiddleOfWhatItShows) {
  // A quarter of the size: client pixel x shows image pixels 4x to 4x + 3; the middle (4x + 2)
  // is taken.
  const ImageView view = FitImage(4000, 3000, 1000, 1000);
  ASSERT_EQ(view.shownWidth, 1000);
  ASSERT_EQ(view.shownHeight, 750);
  struct Case {
    int x, y, imageX, imageY;
  };
  // Worked example: x = 250 shows image pixels 1000..1003, whose middle is 1002. y = 100 shows
  // 400..403, giving 402. The last column, 999, gives 3996 + 2 = 3998.
  for (const Case c : {Case{0, 0, 2, 2}, Case{999, 749, 3998, 2998}, Case{250, 100, 1002, 402}}) {
    const std::optional<Point> pixel = ClientToImage(view, c.x, c.y);
    ASSERT_TRUE(pixel) << c.x << "," << c.y;
    EXPECT_EQ(pixel->x, c.imageX) << c.x << "," << c.y;
    EXPECT_EQ(pixel->y, c.imageY) << c.x << "," << c.y;
  }
  // Where image pixels are shown: 1000 / 4 = 250, 2999 / 4 = 749.75.
  const Point shown = ImageToClient(view, Point{1000, 2999});
  EXPECT_EQ(shown.x, 250);
  // 749.75 is cut down to 749, the client row whose span, image rows 2996..2999, holds row 2999.
  EXPECT_EQ(shown.y, 749);
}

TEST(ClientToImage, NothingOutsideTheShownPicture) {
  const ImageView view = FitImage(4000, 3000, 1000, 1000);
  // The shown size is 1000x750, so x = 1000 and y = 750 lie one past the picture, as do the
  // negative coordinates.
  for (const Point p : {Point{-1, 10}, Point{10, -1}, Point{1000, 10}, Point{10, 750}}) {
    EXPECT_FALSE(ClientToImage(view, p.x, p.y)) << p.x << "," << p.y;
  }
  // With no image the shown size is 0x0, so even the origin lies outside the picture.
  EXPECT_FALSE(ClientToImage(FitImage(0, 0, 1000, 1000), 0, 0));
}

// For sizes whose scale is no simple fraction: every client pixel marks an image pixel inside
// the image, further right pixels mark further right ones, and a mark is drawn on the very
// client pixel that was clicked.
TEST(ClientToImage, AMarkIsDrawnOnThePixelThatWasClicked) {
  // Each row is image width, image height, area width, area height. The rows include an image one
  // pixel larger than the area and a very thin one.
  const int sizes[][4] = {{4000, 3000, 1240, 944}, {3001, 1999, 1240, 944}, {1000, 3000, 1240, 944},
                          {30000, 7, 1240, 944},   {1241, 945, 1240, 944},  {7919, 7907, 613, 617}};
  for (const auto& size : sizes) {
    const ImageView view = FitImage(size[0], size[1], size[2], size[3]);
    const std::string what = std::to_string(size[0]) + " x " + std::to_string(size[1]);
    // previous starts below any valid index, so the first column only has to map to a non-negative
    // pixel.
    int previous = -1;
    for (int x = 0; x < view.shownWidth; ++x) {
      // The bottom shown row is used so the y mapping is also checked at its last row.
      const std::optional<Point> pixel = ClientToImage(view, x, view.shownHeight - 1);
      ASSERT_TRUE(pixel) << what << " at " << x;
      ASSERT_GT(pixel->x, previous) << what << " at " << x;
      ASSERT_LT(pixel->x, view.imageWidth) << what << " at " << x;
      ASSERT_LT(pixel->y, view.imageHeight) << what << " at " << x;
      // Round trip: mapping the chosen image pixel back must land on the clicked column, not a
      // neighbour.
      ASSERT_EQ(ImageToClient(view, *pixel).x, x) << what << " at " << x;
      ASSERT_EQ(ImageToClient(view, *pixel).y, view.shownHeight - 1) << what << " at " << x;
      previous = pixel->x;
    }
    // The column loop checks y only on the bottom row; this loop checks every row's round trip at
    // x = 0.
    for (int y = 0; y < view.shownHeight; ++y) {
      const std::optional<Point> pixel = ClientToImage(view, 0, y);
      ASSERT_TRUE(pixel) << what << " at " << y;
      ASSERT_EQ(ImageToClient(view, *pixel).y, y) << what << " at " << y;
    }
  }
}

}  // namespace
