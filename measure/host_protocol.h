#pragma once
// The host's service protocol, written once for the plug-in, the host stand-in and the tests.
//
// The host hands the plug-in one function of four 32-bit signed integers, a command number and
// three operands, with a 32-bit signed result. It is called with the stdcall convention: the
// caller pushes the arguments from right to left and the called function removes them (16 bytes)
// before it returns. An operand that is an address is the 32-bit address of a 32-bit signed
// integer in the plug-in's memory, which the host reads or writes before it returns; 0 stands for
// no address.

#include <cstdint>

#if defined(_WIN32)
#define MEASURE_STDCALL __stdcall
#else
#define MEASURE_STDCALL
#endif

namespace measure {

using HostServiceProc = std::int32_t(MEASURE_STDCALL*)(std::int32_t command, std::int32_t op1,
                                                       std::int32_t op2, std::int32_t op3);

namespace protocol {

// The current image: (kImageCommand, kImageSelector, 0, 0) answers the image's identifier, or 0
// when no image is open. The identifier is passed back unchanged to the other commands.
inline constexpr std::int32_t kImageCommand = 16;
inline constexpr std::int32_t kImageSelector = 4096;

// The image's size: (kSizeCommand, image, &width, &height). The host writes the width in pixels
// through the first address and the height through the second; the answer is not examined.
inline constexpr std::int32_t kSizeCommand = 1;

// The points marked on the image, in two forms told apart by what the integers hold at the call:
// - count form: (kPointsCommand, image, &count, &other), both preset to kCountMarker; the host
//   writes the number of marked points into count; the answer is not examined;
// - point form: (kPointsCommand, image, &x, &y), x preset to kCountMarker and y to the point's
//   index (0 or 1); a nonzero answer means the point exists and the host has written its pixel
//   coordinates into x and y.
inline constexpr std::int32_t kPointsCommand = 12;
inline constexpr std::int32_t kCountMarker = 65537;  // 0x10001

}  // namespace protocol
}  // namespace measure
