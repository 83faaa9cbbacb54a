// The window as it is drawn on the screen (under Xvfb: the X server's pixels): the bevel's
// lowered box around the result, and the result in navy. The checks look at the edges and at
// colours, not at the glyphs, so other fonts do not upset them.

#include <gtest/gtest.h>
#include <windows.h>

#include "host/screen_capture.h"
#include "plugin_fixture.h"

namespace e2e_test {
namespace {

bool Navy(std::uint32_t colour) {
  const unsigned red = colour & 0xFFu;
  const unsigned green = (colour >> 8) & 0xFFu;
  const unsigned blue = (colour >> 16) & 0xFFu;
  return red < 60 && green < 60 && blue > 90;
}

TEST_F(PluginTest, ScreenShowsTheBevelAroundANavyResult) {
  session.Activate();
  const host::PluginWindow window = Window();
  window.ClickCalculate();
  ASSERT_EQ(Text(window.ResultLabel()), "L = 1.2999");
  host::PaintNow(window.Handle());

  RECT client{};
  GetClientRect(window.Handle(), &client);
  MapWindowPoints(window.Handle(), HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
  const host::Image shot = host::CaptureScreen(client);
  const int width = Description().clientWidth;
  ASSERT_EQ(shot.width, width);
  ASSERT_EQ(shot.height, Description().clientHeight);

  const std::uint32_t face = GetSysColor(COLOR_BTNFACE);
  const std::uint32_t shadow = GetSysColor(COLOR_BTNSHADOW);
  const std::uint32_t highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
  ASSERT_NE(shadow, face);
  ASSERT_NE(highlight, face);
  // The bevel's edges, where its left part is clear of the result label.
  const measure::ComponentDescription& bevel = *Description().Find("Bevel1");
  const measure::ComponentDescription& result = *Description().Find("Labl");
  const int bottom = bevel.top + bevel.height - 1;
  ASSERT_LT(bevel.left + 9, result.left);
  for (int x = bevel.left + 1; x < bevel.left + 9; ++x) {
    EXPECT_EQ(shot.Pixel(x, bevel.top), shadow) << "top edge at x " << x;
    EXPECT_EQ(shot.Pixel(x, bottom), highlight) << "bottom edge at x " << x;
    EXPECT_EQ(shot.Pixel(x, (bevel.top + bottom) / 2), face) << "inside at x " << x;
  }
  for (int y = bevel.top + 1; y < bottom; ++y) {
    EXPECT_EQ(shot.Pixel(bevel.left, y), shadow) << "left edge at y " << y;
    EXPECT_EQ(shot.Pixel(bevel.left - 1, y), face) << "outside at y " << y;
  }

  int navy = 0;
  for (int y = result.top; y < result.top + result.height; ++y) {
    for (int x = result.left; x < width; ++x) {
      navy += Navy(shot.Pixel(x, y)) ? 1 : 0;
    }
  }
  EXPECT_GT(navy, 20) << "the result is drawn in navy";
  int navyElsewhere = 0;
  for (int y = 0; y < bevel.top; ++y) {
    for (int x = 0; x < width; ++x) {
      navyElsewhere += Navy(shot.Pixel(x, y)) ? 1 : 0;
    }
  }
  EXPECT_EQ(navyElsewhere, 0) << "the captions and fields are not navy";
}

}  // namespace
}  // namespace e2e_test
