// The interactive host's window with real picture files, clicks and the screen: a large picture
// scaled to fit while the host reports and marks image pixels, a small one shown as it is, and a
// file that cannot be read refused with the host left usable with no image open.

#include "host/image_viewer.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/bitmap.h"
#include "host/host_service.h"
#include "host/screen_capture.h"
#include "measure/host_protocol.h"
#include "tests/settings/temp_folder.h"

namespace {

using host::Point;

constexpr std::uint32_t kGreen = 0x00A000;  // 0x00BBGGRR
constexpr std::uint32_t kBlue = 0xC00000;
constexpr std::uint32_t kMarkRed = 0x0000DC;  // what the window marks points with

// A picture whose left half is green and right half blue.
host::Image Halves(int width, int height) {
  host::Image image;
  image.width = width;
  image.height = height;
  image.bgr.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.SetPixel(x, y, x < width / 2 ? kGreen : kBlue);
    }
  }
  return image;
}

class ImageViewerTest : public ::testing::Test {
 protected:
  ImageViewerTest() {
    actions.refused = [this](const std::string& message) { refusals.push_back(message); };
  }
  void SetUp() override {
    viewer = std::make_unique<host::ImageViewer>(scene, log, actions);
    host::ServeScene(&scene, nullptr);
    SetWindowPos(Window(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
    ShowWindow(Window(), SW_SHOW);
  }
  void TearDown() override {
    host::ServeScene(nullptr, nullptr);
    viewer.reset();
  }

  HWND Window() const { return viewer->Handle(); }

  std::string WritePicture(const std::string& name, const host::Image& image) const {
    std::string path = folder.File(name);
    EXPECT_TRUE(host::WriteBmp(path, image));
    return path;
  }

  void Click(int x, int y) {
    SendMessageA(Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(Window(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  }

  RECT Client() const {
    RECT client{};
    GetClientRect(Window(), &client);
    return client;
  }

  // The client area as the screen shows it.
  host::Image Screen() const {
    host::PaintNow(Window());
    RECT client = Client();
    MapWindowPoints(Window(), HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    return host::CaptureScreen(client);
  }

  // What the host answers the plug-in: command 16, then command 1 for the image it names.
  static std::int32_t ImageServed() {
    return host::HostService(measure::protocol::kImageCommand, measure::protocol::kImageSelector, 0,
                             0);
  }
  static std::int32_t WidthServed(std::int32_t image) {
    std::int32_t width = -1;
    std::int32_t height = -1;
    host::HostService(measure::protocol::kSizeCommand, image,
                      static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(&width)),
                      static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(&height)));
    return width;
  }

  std::string Title() const {
    char text[256] = {};
    GetWindowTextA(Window(), text, sizeof text);
    return text;
  }

  settings_test::TempFolder folder;
  host::Scene scene;
  std::ostringstream log;
  host::ImageViewer::Actions actions;
  std::vector<std::string> refusals;
  std::unique_ptr<host::ImageViewer> viewer;
};

TEST_F(ImageViewerTest, ALargePictureIsScaledWhileTheHostKeepsToImagePixels) {
  // Wider and higher than any screen the tests run on.
  const int width = 3000;
  const int height = 2000;
  ASSERT_GT(width, GetSystemMetrics(SM_CXSCREEN));
  ASSERT_TRUE(viewer->Open(WritePicture("large.bmp", Halves(width, height))));
  EXPECT_EQ(log.str(), "host: image: 3000 x 2000\n");
  EXPECT_TRUE(refusals.empty());

  // The plug-in hears of the picture's own width.
  const std::int32_t image = ImageServed();
  ASSERT_NE(image, 0);
  EXPECT_EQ(WidthServed(image), width);

  // The window shows the whole picture, scaled down with its proportions, at its top left.
  const RECT client = Client();
  const int shownWidth = viewer->View().shownWidth;
  const int shownHeight = viewer->View().shownHeight;
  EXPECT_TRUE(shownWidth == client.right || shownHeight == client.bottom);
  EXPECT_LE(shownWidth, client.right);
  EXPECT_LE(shownHeight, client.bottom);
  ASSERT_LT(shownWidth, width);
  EXPECT_NEAR(static_cast<double>(shownWidth) / shownHeight, 1.5, 0.01);
  EXPECT_NE(Title().find("3000 x 2000 shown at"), std::string::npos) << Title();
  const double scale = static_cast<double>(shownWidth) / width;
  const int boundary = shownWidth / 2;  // where green meets blue on the screen
  {
    const host::Image shot = Screen();
    EXPECT_EQ(shot.Pixel(boundary - 3, shownHeight / 2), kGreen);
    EXPECT_EQ(shot.Pixel(boundary + 3, shownHeight / 2), kBlue);
    EXPECT_EQ(shot.Pixel(shownWidth - 1, shownHeight - 1), kBlue);
  }

  // Two clicks on the scaled picture mark the image pixels under them.
  const Point clicks[] = {{shownWidth / 5, shownHeight / 3}, {shownWidth * 4 / 5, shownHeight / 2}};
  for (const Point click : clicks) {
    Click(click.x, click.y);
  }
  ASSERT_EQ(scene.points.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(scene.points[i].x, (clicks[i].x + 0.5) / scale, 0.5 / scale + 1) << i;
    EXPECT_NEAR(scene.points[i].y, (clicks[i].y + 0.5) / scale, 0.5 / scale + 1) << i;
  }
  EXPECT_NE(log.str().find("host: point marked at (" + std::to_string(scene.points[1].x) + ", " +
                           std::to_string(scene.points[1].y) + ")"),
            std::string::npos)
      << log.str();
  // The marks are drawn on the clicked pixels.
  {
    const host::Image shot = Screen();
    for (const Point click : clicks) {
      EXPECT_EQ(shot.Pixel(click.x, click.y), kMarkRed) << click.x << "," << click.y;
    }
  }

  // A smaller window shows the picture smaller; the marks keep their image pixels and are drawn
  // where those pixels are now shown.
  const std::vector<Point> marked = scene.points;
  RECT frame{0, 0, 600, 500};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, TRUE);
  SetWindowPos(Window(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER);
  ASSERT_EQ(Client().right, 600);
  EXPECT_EQ(viewer->View().shownWidth, 600);
  EXPECT_EQ(viewer->View().shownHeight, 400);
  ASSERT_EQ(scene.points.size(), 2u);
  const host::Image shot = Screen();
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(scene.points[i].x, marked[i].x);
    EXPECT_EQ(scene.points[i].y, marked[i].y);
    // 600 / 3000: a fifth.
    const int x = marked[i].x / 5;
    const int y = marked[i].y / 5;
    EXPECT_EQ(shot.Pixel(x, y), kMarkRed) << "mark " << i << " at " << x << "," << y;
  }
  // The same pixel clicked again marks the same image pixel.
  Click(marked[0].x / 5, marked[0].y / 5);
  ASSERT_EQ(scene.points.size(), 3u);
  EXPECT_NEAR(scene.points[2].x, marked[0].x, 3);
  EXPECT_NEAR(scene.points[2].y, marked[0].y, 3);
}

TEST_F(ImageViewerTest, ASmallPictureIsShownAsItIs) {
  ASSERT_TRUE(viewer->Open(WritePicture("small.bmp", Halves(200, 150))));
  EXPECT_FALSE(viewer->View().Scaled());
  EXPECT_EQ(Client().right, 200);
  EXPECT_EQ(Client().bottom, 150);
  EXPECT_EQ(WidthServed(ImageServed()), 200);
  Click(99, 20);
  Click(100, 149);
  Click(200, 10);  // beside the picture: nothing
  ASSERT_EQ(scene.points.size(), 2u);
  EXPECT_EQ(scene.points[0].x, 99);
  EXPECT_EQ(scene.points[0].y, 20);
  EXPECT_EQ(scene.points[1].x, 100);
  EXPECT_EQ(scene.points[1].y, 149);
  const host::Image shot = Screen();
  EXPECT_EQ(shot.Pixel(99, 20), kMarkRed);
  EXPECT_EQ(shot.Pixel(50, 100), kGreen);
  EXPECT_EQ(shot.Pixel(150, 100), kBlue);
  // The right button clears the marks.
  SendMessageA(Window(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
  EXPECT_TRUE(scene.points.empty());
}

TEST_F(ImageViewerTest, AFileThatCannotBeReadLeavesNoImageOpen) {
  ASSERT_TRUE(viewer->Open(WritePicture("good.bmp", Halves(300, 200))));
  Click(10, 10);
  ASSERT_EQ(scene.points.size(), 1u);

  const std::string damaged = folder.File("damaged.png");
  settings_test::WriteBytes(damaged, std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16));
  log.str("");
  EXPECT_FALSE(viewer->Open(damaged));
  const std::string message =
      "cannot open " + damaged + ": the PNG picture is damaged or incomplete";
  ASSERT_EQ(refusals.size(), 1u);
  EXPECT_EQ(refusals[0], message);
  EXPECT_EQ(log.str(), "host: " + message + "\n");

  // No image: command 16 answers 0, nothing is marked or shown, and clicks mark nothing.
  EXPECT_EQ(ImageServed(), 0);
  EXPECT_TRUE(scene.points.empty());
  EXPECT_EQ(Title(), "Measure host - no image open");
  Click(10, 10);
  EXPECT_TRUE(scene.points.empty());
  const host::Image shot = Screen();
  EXPECT_NE(shot.Pixel(50, 50), kGreen);

  // The host goes on: the next picture opens.
  ASSERT_TRUE(viewer->Open(WritePicture("next.bmp", Halves(400, 100))));
  EXPECT_EQ(WidthServed(ImageServed()), 400);
  EXPECT_EQ(refusals.size(), 1u);
}

}  // namespace
