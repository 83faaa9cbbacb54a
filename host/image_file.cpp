/*
 * Reads a picture file through the Windows Imaging Component into an Image, and explains any
 * failure in the user's words. ReadImageFile starts COM for its own duration and creates the
 * imaging factory. It decodes the first frame, checks its size against the limits, and converts it
 * to 32-bit BGRA. It then copies the pixels out in bands of rows, blending transparent parts onto
 * white. OpenImage applies the outcome to a scene.
 */
#include "host/image_file.h"

#include <windows.h>
#include <wincodec.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

namespace host {
namespace {

// Holds one reference to a COM object and releases it.
template <typename T>
class Held {
 public:
  Held() = default;
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ~Held() {
    if (object_ != nullptr) {
      object_->Release();
    }
  }
  // Hands the holder's own slot to a creating call; each holder here is filled once.
  T** Out() { return &object_; }
  T* operator->() const { return object_; }
  T* Get() const { return object_; }

 private:
  T* object_ = nullptr;
};

// COM for this thread while it lives, unless the thread already has it in another form (which
// serves the codecs as well).
class ComUse {
 public:
  // S_FALSE, meaning COM was already started in this mode, also counts as success and must be
  // balanced by CoUninitialize. A thread in the other mode fails here and is left as it is.
  ComUse() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ComUse(const ComUse&) = delete;
  ComUse& operator=(const ComUse&) = delete;
  ~ComUse() {
    if (SUCCEEDED(result_)) {
      CoUninitialize();
    }
  }

 private:
  HRESULT result_;
};

std::wstring Wide(const std::string& text) {
  // The first call measures and the second fills, both using the ANSI code page. Empty text gives
  // an empty string.
  const int length =
      MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

std::string Hex(HRESULT code) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(code));
  return text;
}

// The kind of picture the file's first bytes announce ("PNG"), or empty.
std::string Announced(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char bytes[8] = {};
  in.read(bytes, sizeof bytes);
  // gcount keeps a file shorter than eight bytes from being compared against unread zeros.
  const std::string start(bytes, static_cast<std::size_t>(in.gcount()));
  const auto starts = [&start](std::string_view signature) {
    return start.compare(0, signature.size(), signature) == 0;
  };
  if (starts("\x89PNG\r\n\x1A\n")) return "PNG";
  if (starts("\xFF\xD8\xFF")) return "JPEG";
  if (starts("GIF87a") || starts("GIF89a")) return "GIF";
  // The explicit length keeps the embedded null byte as part of the signature.
  if (starts(std::string_view("II*\0", 4)) || starts(std::string_view("MM\0*", 4))) return "TIFF";
  if (starts("BM")) return "BMP";
  return {};
}

// Why the file could not be read, as the user would put it.
std::string Reason(HRESULT code, const std::string& path) {
  // Win32 errors are checked first, so a missing file is reported as missing whatever its content.
  if (HRESULT_FACILITY(code) == FACILITY_WIN32) {
    const auto error = static_cast<DWORD>(HRESULT_CODE(code));
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
        error == ERROR_INVALID_NAME) {
      return "there is no such file";
    }
    return "the file cannot be read (error " + Hex(code) + ")";
  }
  if (code == E_OUTOFMEMORY) {
    return "there is not enough memory for the picture";
  }
  if (code == WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT || code == WINCODEC_ERR_UNSUPPORTEDOPERATION) {
    return "its pixel format cannot be shown (error " + Hex(code) + ")";
  }
  // A file the codecs all refused may still be a picture of a known kind, damaged.
  const std::string kind = Announced(path);
  // Only the two no-matching-codec codes make an unrecognised file "not a picture". A known
  // signature with any other code gives, for example, "the PNG picture is damaged or incomplete".
  if (kind.empty() &&
      (code == WINCODEC_ERR_COMPONENTNOTFOUND || code == WINCODEC_ERR_UNKNOWNIMAGEFORMAT)) {
    return "it is not a BMP, PNG, JPEG, GIF or TIFF picture";
  }
  return "the " + (kind.empty() ? std::string() : kind + " ") + "picture is damaged or incomplete";
}

// Each pixel of `bgra` (blue, green, red, alpha) as it shows on white, into `bgr`.
void OnWhite(const std::uint8_t* bgra, std::size_t count, std::uint8_t* bgr) {
  for (std::size_t i = 0; i < count; ++i, bgra += 4, bgr += 3) {
    const unsigned alpha = bgra[3];
    for (int c = 0; c < 3; ++c) {
      // Blends the channel over white with rounding. Alpha 255 keeps the channel as it is. Alpha 0
      // gives (65025 + 127) / 255 = 255. A channel of 0 at alpha 128 gives (32385 + 127) / 255 =
      // 127.
      bgr[c] = static_cast<std::uint8_t>((bgra[c] * alpha + 255u * (255u - alpha) + 127u) / 255u);
    }
  }
}

}  // namespace

bool ReadImageFile(const std::string& path, Image& image, std::string& reason) {
  // Refused before COM is started.
  if (path.empty()) {
    reason = "there is no such file";
    return false;
  }
  const ComUse com;
  Held<IWICImagingFactory> factory;
  HRESULT result =
      CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                       IID_IWICImagingFactory, reinterpret_cast<void**>(factory.Out()));
  if (FAILED(result)) {
    reason = "the system's imaging codecs are missing (error " + Hex(result) + ")";
    return false;
  }
  Held<IWICBitmapDecoder> decoder;
  Held<IWICBitmapFrameDecode> frame;
  Held<IWICBitmapSource> pixels;
  UINT width = 0;
  UINT height = 0;
  const std::wstring widePath = Wide(path);
  result = factory->CreateDecoderFromFilename(widePath.c_str(), nullptr, GENERIC_READ,
                                              WICDecodeMetadataCacheOnDemand, decoder.Out());
  // Only the first frame is read, so a multi-frame GIF or TIFF gives its first picture.
  if (SUCCEEDED(result)) result = decoder->GetFrame(0, frame.Out());
  if (SUCCEEDED(result)) result = frame->GetSize(&width, &height);
  if (FAILED(result)) {
    reason = Reason(result, path);
    return false;
  }
  if (width == 0 || height == 0) {
    reason = "the picture has no pixels";
    return false;
  }
  if (width > kMaxImageSide || height > kMaxImageSide ||
      static_cast<long long>(width) * height > kMaxImagePixels) {
    reason = "the picture is too large (" + std::to_string(width) + " x " + std::to_string(height) +
             " pixels)";
    return false;
  }
  // Every pixel format the codecs give converts to 32-bit blue, green, red and alpha, here a band
  // of rows at a time; the host shows transparent parts on white.
  result = WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.Get(), pixels.Out());
  Image read;
  std::vector<std::uint8_t> band;
  constexpr UINT kBandRows = 64;
  // A picture within the limits may still not fit in memory. bad_alloc becomes E_OUTOFMEMORY,
  // which Reason reports as a memory shortage.
  try {
    if (SUCCEEDED(result)) {
      read.bgr.resize(static_cast<std::size_t>(width) * height * 3);
      band.resize(static_cast<std::size_t>(width) * 4 * std::min(kBandRows, height));
    }
  } catch (const std::bad_alloc&) {
    result = E_OUTOFMEMORY;
  }
  // If conversion failed, nothing was allocated and the loop does not run. A height of 150 is
  // copied in bands starting at rows 0, 64 and 128, and the last band has 22 rows.
  for (UINT top = 0; SUCCEEDED(result) && top < height; top += kBandRows) {
    const UINT rows = std::min(kBandRows, height - top);
    const WICRect rect{0, static_cast<INT>(top), static_cast<INT>(width), static_cast<INT>(rows)};
    // The stride is width * 4 bytes, and the buffer size passed covers only this band's rows.
    result = pixels->CopyPixels(&rect, width * 4, width * 4 * rows, band.data());
    if (SUCCEEDED(result)) {
      OnWhite(band.data(), static_cast<std::size_t>(width) * rows,
              read.bgr.data() + static_cast<std::size_t>(top) * width * 3);
    }
  }
  if (FAILED(result)) {
    reason = Reason(result, path);
    return false;
  }
  read.width = static_cast<int>(width);
  read.height = static_cast<int>(height);
  // The caller's image is replaced only on success.
  image = std::move(read);
  return true;
}

bool OpenImage(const std::string& path, Scene& scene, Image& image, std::string& message) {
  std::string reason;
  Image read;
  const bool opened = ReadImageFile(path, read, reason);
  // Unlike ReadImageFile, this replaces the image on failure too, leaving it empty.
  image = std::move(read);
  // Points are dropped on every open, failed or not. A failed open keeps the old width and height
  // but marks no image as open.
  scene.points.clear();
  scene.imageOpen = opened;
  if (!opened) {
    message = "cannot open " + path + ": " + reason;
    return false;
  }
  scene.width = image.width;
  scene.height = image.height;
  message = "image: " + std::to_string(image.width) + " x " + std::to_string(image.height);
  return true;
}

}  // namespace host
