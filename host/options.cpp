/*
 * Turns the host's argument list into Options. Each argument is matched by its exact text: flags
 * set a scene field or the mode at once. Options that take a value use the next argument and read
 * it as a path, a 16-bit register value, an X,Y point or a 32-bit integer. The first unknown
 * option, missing value or unreadable value stops parsing, puts a message in `error` and gives no
 * result. Two default points are set only when neither --point nor --no-points appeared.
 */
#include "host/options.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace host {
namespace {

// The whole text must be an optional '-' followed by decimal digits within int32. from_chars takes
// no '+', no leading blanks and no hexadecimal prefix. Example: "12" gives 12, while "12a" gives
// nothing because the read stops short of the end.
std::optional<std::int32_t> ReadInteger(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

std::optional<Point> ReadPoint(std::string_view text) {
  // The text is split at the first comma, so "1,2,3" fails: "2,3" is not an integer. A blank after
  // the comma also makes it fail.
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) {
    return std::nullopt;
  }
  const std::optional<std::int32_t> x = ReadInteger(text.substr(0, comma));
  const std::optional<std::int32_t> y = ReadInteger(text.substr(comma + 1));
  if (!x || !y) {
    return std::nullopt;
  }
  return Point{*x, *y};
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& arguments, std::string& error) {
  Options options;
  // Set by --point or --no-points. --no-points does not remove points that were already given; it
  // only stops the defaults from being added.
  bool pointsGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (option == "--no-image") {
      options.scene.imageOpen = false;
      continue;
    }
    if (option == "--no-points") {
      pointsGiven = true;
      continue;
    }
    if (option == "--unwritten-width") {
      options.scene.widthUnwritten = true;
      continue;
    }
    if (option == "--unwritten-count") {
      options.scene.countUnwritten = true;
      continue;
    }
    // A later mode option overrides an earlier one. --help does not stop parsing, so a bad
    // argument after it still fails.
    if (option == "--timing" || option == "--interactive" || option == "--help") {
      options.mode = option == "--timing" ? Mode::kTiming
                     : option == "--help" ? Mode::kHelp
                                          : Mode::kInteractive;
      continue;
    }
    // Any argument that is neither a flag nor one of these value options ends parsing as unknown.
    // That includes a stray word that no value option came before.
    const bool takesValue = option == "--plugin" || option == "--width" || option == "--height" ||
                            option == "--point" || option == "--fail-point" ||
                            option == "--image-id" || option == "--point-count" ||
                            option == "--unwritten-point" || option == "--fpu" ||
                            option == "--mxcsr" || option == "--script" ||
                            option == "--screenshot" || option == "--image";
    if (!takesValue) {
      error = "unknown option " + option;
      return std::nullopt;
    }
    // A value option given last has nothing to use as its value.
    if (i + 1 == arguments.size()) {
      error = option + " needs a value";
      return std::nullopt;
    }
    // The value is taken as it stands, even when it starts with "--": "--plugin --timing" sets the
    // plug-in path to "--timing".
    const std::string& value = arguments[++i];
    if (option == "--plugin") {
      options.pluginPath = value;
    } else if (option == "--script") {
      options.scriptPath = value;
    } else if (option == "--screenshot") {
      options.screenshotPath = value;
    } else if (option == "--image") {
      options.imagePath = value;
    } else if (option == "--fpu" || option == "--mxcsr") {
      // Both register options share one reader and one error message; when an option is repeated,
      // the later value wins.
      const std::optional<std::uint16_t> bits = ReadRegisterValue(value);
      if (!bits) {
        error = option;
        error += " needs a 16-bit value such as 0x027F, not " + value;
        return std::nullopt;
      }
      if (option == "--fpu") {
        options.fpu.x87Control = *bits;
      } else {
        options.fpu.mxcsr = *bits;
      }
    } else if (option == "--point") {
      const std::optional<Point> point = ReadPoint(value);
      if (!point) {
        error = "--point needs X,Y, not " + value;
        return std::nullopt;
      }
      // Each --point adds another point, in command-line order.
      options.scene.points.push_back(*point);
      pointsGiven = true;
    } else {
      // The six options left here all take a 32-bit integer, so the else chain below ends with
      // --fail-point.
      const std::optional<std::int32_t> number = ReadInteger(value);
      if (!number) {
        error = option;
        error += " needs an integer, not " + value;
        return std::nullopt;
      }
      if (option == "--width") {
        // No range check is made: a width of zero or less, and any index, are kept as given, for
        // the scene to test.
        options.scene.width = *number;
      } else if (option == "--height") {
        options.scene.height = *number;
      } else if (option == "--image-id") {
        options.scene.announcedImageId = *number;
      } else if (option == "--point-count") {
        options.scene.reportedCount = *number;
      } else if (option == "--unwritten-point") {
        options.scene.unwrittenPoint = *number;
      } else {
        options.scene.failingPoint = *number;
      }
    }
  }
  if (!pointsGiven) {
    // Two points 100 pixels apart on one row.
    options.scene.points = {Point{100, 300}, Point{200, 300}};
  }
  return options;
}

// A hand-written text, so a new option needs an entry here as well as in ParseOptions.
std::string Usage() {
  return "usage: measure-host [--plugin PATH] [--script FILE | --timing | --interactive [--image "
         "FILE]]\n"
         "                    [--screenshot FILE] [--no-image] [--width N] [--height N]\n"
         "                    [--point X,Y]... [--no-points] [--fail-point I] [--help]\n"
         "                    [--image-id N] [--unwritten-width] [--point-count N]\n"
         "                    [--unwritten-count] [--unwritten-point I]\n"
         "Without --script, --timing or --interactive the default scene runs: the plug-in is\n"
         "loaded, initialised and activated, 15.5 and 45.5 are typed in, Calculate is clicked, "
         "the\n"
         "window is closed and activated again, finalised, released and unloaded, and the\n"
         "settings file is shown. Script commands: see host/script.h.\n"
         "--interactive opens a window for a person; --image FILE shows a BMP, PNG, JPEG, GIF or\n"
         "TIFF file in it (default: a test chart).\n"
         "The scene (integers are 32-bit signed, from -2147483648 to 2147483647):\n"
         "  --no-image           no image is open: command 16 answers 0\n"
         "  --width N            the image's width (default 1000; 0 or less is allowed)\n"
         "  --height N           its height (default 750)\n"
         "  --point X,Y          a marked point; repeat for more (default (100,300) and "
         "(200,300))\n"
         "  --no-points          no marked points\n"
         "  --fail-point I       point I is counted but answered with 0\n"
         "A faulty host:\n"
         "  --image-id N         command 16 answers N, an image commands 1 and 12 do not know\n"
         "                       (unless N is 1, the open image's own identifier)\n"
         "  --unwritten-width    command 1 answers success but writes no width\n"
         "  --point-count N      the count form of command 12 reports N points, whatever is "
         "marked\n"
         "  --unwritten-count    the count form answers success but writes no count\n"
         "  --unwritten-point I  point I is answered with success but not written\n"
         "The host's floating-point environment, set before the plug-in is loaded and kept for\n"
         "every call into it (a change is reported):\n"
         "  --fpu CW             the x87 control word, e.g. 0x027F (53-bit precision, every\n"
         "                       exception masked) or 0x0372 (64 bits, zero division and\n"
         "                       invalid operations unmasked)\n"
         "  --mxcsr V            the SSE control register, e.g. 0x1F80 (all masked)\n";
}

}  // namespace host
