// Picture files read through the system's imaging codecs: the colours of a PNG with transparent
// parts, and files that are refused with the reason why.

#include "host/image_file.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <wincodec.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "tests/settings/temp_folder.h"

namespace {

// Writes a PNG file of 32-bit pixels (blue, green, red, alpha; rows from the top) with the
// system's encoder; false when it cannot.
bool WritePng(const std::string& path, UINT width, UINT height, std::vector<std::uint8_t> bgra) {
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
    return false;
  }
  IWICImagingFactory* factory = nullptr;
  IWICStream* stream = nullptr;
  IWICBitmapEncoder* encoder = nullptr;
  IWICBitmapFrameEncode* frame = nullptr;
  const std::wstring widePath(path.begin(), path.end());
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
  HRESULT result = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IWICImagingFactory, reinterpret_cast<void**>(&factory));
  if (SUCCEEDED(result)) result = factory->CreateStream(&stream);
  if (SUCCEEDED(result)) result = stream->InitializeFromFilename(widePath.c_str(), GENERIC_WRITE);
  if (SUCCEEDED(result))
    result = factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder);
  if (SUCCEEDED(result)) result = encoder->Initialize(stream, WICBitmapEncoderNoCache);
  if (SUCCEEDED(result)) result = encoder->CreateNewFrame(&frame, nullptr);
  if (SUCCEEDED(result)) result = frame->Initialize(nullptr);
  if (SUCCEEDED(result)) result = frame->SetSize(width, height);
  if (SUCCEEDED(result)) result = frame->SetPixelFormat(&format);
  if (SUCCEEDED(result) && format != GUID_WICPixelFormat32bppBGRA) result = E_FAIL;
  if (SUCCEEDED(result)) {
    result = frame->WritePixels(height, width * 4, static_cast<UINT>(bgra.size()), bgra.data());
  }
  if (SUCCEEDED(result)) result = frame->Commit();
  if (SUCCEEDED(result)) result = encoder->Commit();
  for (IUnknown* object : std::initializer_list<IUnknown*>{frame, encoder, stream, factory}) {
    if (object != nullptr) object->Release();
  }
  CoUninitialize();
  return SUCCEEDED(result);
}

TEST(ReadImageFile, TransparentPartsOfAPngShowOnWhite) {
  settings_test::TempFolder folder;
  const std::string path = folder.File("alpha.png");
  // One row: opaque red, opaque blue, fully transparent black, half-transparent black.
  ASSERT_TRUE(WritePng(path, 4, 1, {0, 0, 255, 255, 255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 128}));
  host::Image image;
  std::string reason;
  ASSERT_TRUE(host::ReadImageFile(path, image, reason)) << reason;
  ASSERT_EQ(image.width, 4);
  ASSERT_EQ(image.height, 1);
  EXPECT_EQ(image.Pixel(0, 0), 0x0000FFu);  // 0x00BBGGRR
  EXPECT_EQ(image.Pixel(1, 0), 0xFF0000u);
  EXPECT_EQ(image.Pixel(2, 0), 0xFFFFFFu);
  EXPECT_EQ(image.Pixel(3, 0), 0x7F7F7Fu);  // 255 * 127 / 255
}

// The header of an uncompressed 24-bit BMP file of that size, without its pixels.
std::string BmpHeader(std::uint32_t width, std::uint32_t height) {
  std::string bytes = "BM";
  for (const std::uint32_t field :
       {54u, 0u, 54u, 40u, width, height, 0x180001u, 0u, 0u, 2835u, 2835u, 0u, 0u}) {
    for (int i = 0; i < 4; ++i) {
      bytes.push_back(static_cast<char>((field >> (8 * i)) & 0xFFu));
    }
  }
  return bytes;
}

TEST(ReadImageFile, RefusesWhatIsNoPictureWithTheReason) {
  settings_test::TempFolder folder;
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // none: the file is not made
    const char* reason;
  };
  const Case cases[] = {
      {"missing.png", std::nullopt, "there is no such file"},
      {"notes.jpg", "a shopping list", "it is not a BMP, PNG, JPEG, GIF or TIFF picture"},
      {"empty.gif", "", "it is not a BMP, PNG, JPEG, GIF or TIFF picture"},
      {"cut.png", std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16),
       "the PNG picture is damaged or incomplete"},
      {"cut.jpg", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11),
       "the JPEG picture is damaged or incomplete"},
      {"cut.gif", std::string("GIF89a\x10\0", 8), "the GIF picture is damaged or incomplete"},
      {"cut.bmp", std::string("BM\x36\0\0\0\0\0", 8), "the BMP picture is damaged or incomplete"},
      {"cut.tif", std::string("II*\0\x08\0\0\0", 8), "the TIFF picture is damaged or incomplete"},
      // Sizes are refused from the header, before any pixel is read.
      {"wide.bmp", BmpHeader(30001, 1), "the picture is too large (30001 x 1 pixels)"},
      {"huge.bmp", BmpHeader(10000, 5001), "the picture is too large (10000 x 5001 pixels)"},
  };
  for (const Case& c : cases) {
    const std::string path = folder.File(c.name);
    if (c.bytes) {
      settings_test::WriteBytes(path, *c.bytes);
    }
    host::Image image;
    image.width = 7;
    std::string reason;
    EXPECT_FALSE(host::ReadImageFile(path, image, reason)) << c.name;
    EXPECT_EQ(reason, c.reason) << c.name;
    EXPECT_EQ(image.width, 7) << c.name << ": the image was changed";
  }
}

}  // namespace
