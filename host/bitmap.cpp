/*
 * Keeps pictures as packed blue, green and red bytes with the top row first, and turns them into
 * 24-bit BMP files. Pixel and SetPixel convert between a 0x00BBGGRR colour and the three stored
 * bytes. WriteBmp builds the whole file in memory and writes it in one go: a 54-byte header, then
 * the rows bottom first, each padded to four bytes. TestChart draws its picture pixel by pixel
 * through SetPixel.
 */
#include "host/bitmap.h"

#include <fstream>

namespace host {
namespace {

// Little-endian, low byte first, which is how BMP header fields are stored.
void Put32(std::string& bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
  }
}

void Put16(std::string& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<char>(value & 0xFFu));
  bytes.push_back(static_cast<char>(value >> 8));
}

// A BMP row is padded to a multiple of four bytes: width 5 has 15 bytes of pixels, and (15 + 3) /
// 4 * 4 = 16.
std::size_t RowBytes(int width) { return (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4; }

}  // namespace

// Unlike SetPixel this does not check bounds, so x and y must lie inside the picture.
std::uint32_t Image::Pixel(int x, int y) const {
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                          static_cast<std::size_t>(x)) *
                         3;
  return static_cast<std::uint32_t>(bgr[at + 2]) | (static_cast<std::uint32_t>(bgr[at + 1]) << 8) |
         (static_cast<std::uint32_t>(bgr[at]) << 16);
}

void Image::SetPixel(int x, int y, std::uint32_t colour) {
  // Points outside the picture are ignored, so drawing code may run past the edges.
  if (x < 0 || y < 0 || x >= width || y >= height) {
    return;
  }
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                          static_cast<std::size_t>(x)) *
                         3;
  bgr[at] = static_cast<std::uint8_t>((colour >> 16) & 0xFFu);
  bgr[at + 1] = static_cast<std::uint8_t>((colour >> 8) & 0xFFu);
  bgr[at + 2] = static_cast<std::uint8_t>(colour & 0xFFu);
}

bool WriteBmp(const std::string& path, const Image& image) {
  const std::size_t rowBytes = RowBytes(image.width);
  const auto dataSize =
      static_cast<std::uint32_t>(rowBytes * static_cast<std::size_t>(image.height));
  std::string bytes = "BM";
  // 54 is the 14-byte file header plus the 40-byte info header. A 5 x 2 picture has 2 rows of 16
  // bytes, so the file is 86 bytes.
  Put32(bytes, 54 + dataSize);
  Put32(bytes, 0);
  Put32(bytes, 54);
  Put32(bytes, 40);
  Put32(bytes, static_cast<std::uint32_t>(image.width));
  Put32(bytes, static_cast<std::uint32_t>(image.height));  // bottom-up rows
  Put16(bytes, 1);
  Put16(bytes, 24);
  Put32(bytes, 0);
  Put32(bytes, dataSize);
  Put32(bytes, 2835);  // 72 pixels per inch
  Put32(bytes, 2835);
  Put32(bytes, 0);
  Put32(bytes, 0);
  // A positive height means bottom-up rows, so the picture's last row is written first.
  for (int y = image.height - 1; y >= 0; --y) {
    const auto* row =
        image.bgr.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) * 3;
    bytes.append(reinterpret_cast<const char*>(row), static_cast<std::size_t>(image.width) * 3);
    bytes.append(rowBytes - static_cast<std::size_t>(image.width) * 3, '\0');
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file that cannot be opened also leaves the stream failed, so a failed open and a failed
  // write both give false.
  return static_cast<bool>(out);
}

Image TestChart(int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  image.bgr.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 0xF4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (x % 100 == 0 || y % 100 == 0) {
        image.SetPixel(x, y, 0x707070);
      } else if (x % 50 == 0 || y % 50 == 0) {
        image.SetPixel(x, y, 0xC8C8C8);
      }
      // This runs after the grid, so the three-pixel border paints over any grid line at the
      // edges.
      if (x < 3 || y < 3 || x >= width - 3 || y >= height - 3) {
        image.SetPixel(x, y, 0xA05000);
      }
    }
  }
  return image;
}

}  // namespace host
