#pragma once
// What the result label tells beyond its text: the details a tooltip shows and "Copy details"
// copies, and the bare number "Copy result" copies. The details say how sure the result is: each
// of the two marked points may be a pixel off, which along their line moves p by up to 2 pixels
// and L by up to L * 2 / p.

#include <string>
#include <vector>

#include "measure/measurement.h"

namespace measure {

// The details of a calculation, one line each:
//   "L = 1.2999 ± 0.026"            L with five significant digits as the label has it, and the
//                                   possible error with two ("L = 0" alone when the points
//                                   coincide)
//   "p = 100 px of W = 1000 px"     p with five significant digits, W in full
//   "D = 15.5, F = 45.5°"           D and F as their fields read them (substituted and clamped)
//   "±: each point one pixel off"   what the ± means ("The two points coincide." when they do)
// The ± and ° are single bytes of the Western code page (Windows-1252), as in the window's other
// texts, which reach the screen and the clipboard as Unicode.
std::vector<std::string> ResultDetails(const Measurement& measurement);

// The details as one text, the lines separated by CR LF (as the clipboard takes text).
std::string ResultDetailsText(const Measurement& measurement);

// L alone, as the label shows it: "1.2999".
std::string ResultNumber(const Measurement& measurement);

}  // namespace measure
