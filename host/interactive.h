#pragma once
// The interactive mode, for a person: the host's main window (host/image_viewer.h) shows an
// image (a picture file, or a generated test chart), the left mouse button marks a point on it,
// the right button (or Points > Clear points) clears the marks, File > Open... opens another
// picture, and Plug-in > Measure... activates the plug-in, as the imaging host does. Commands
// 16, 1 and 12 serve that image and its marked points. A picture file that cannot be read is
// said so in a message box and on the output, and the host goes on with no image open. Closing
// the main window finalises the plug-in, lets the loop release its window and unloads it.

#include <ostream>
#include <string>

#include "host/options.h"

namespace host {

// The exit status: 0, or 1 when the plug-in cannot be loaded.
int RunInteractive(const Options& options, std::ostream& out);

}  // namespace host
