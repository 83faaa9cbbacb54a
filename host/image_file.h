#pragma once
// Picture files as the host stand-in opens them: BMP, PNG, JPEG, GIF and TIFF, read through the
// system's imaging codecs (the first frame of a file that holds several), and the one way both
// the interactive and the scripted mode make such a file the host's current image.

#include <string>

#include "host/bitmap.h"
#include "host/scene.h"

namespace host {

// The largest picture the host opens: so many pixels, and no side longer than kMaxImageSide.
constexpr long long kMaxImagePixels = 50'000'000;
constexpr int kMaxImageSide = 30'000;

// Reads the picture file (a path in the ANSI code page). On failure `image` is left as it was
// and `reason` says why, e.g. "there is no such file".
bool ReadImageFile(const std::string& path, Image& image, std::string& reason);

// Opens the picture file as the host's current image. On success the scene shows an open image of
// the picture's size with no marked points, `image` holds its pixels and `message` is
// "image: W x H". Otherwise no image is open (command 16 answers 0), no point is marked, `image`
// is empty and `message` is "cannot open PATH: REASON".
bool OpenImage(const std::string& path, Scene& scene, Image& image, std::string& message);

}  // namespace host
