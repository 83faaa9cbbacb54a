/*
 * Answers the plug-in's calls to the host service. ServeScene sets a static record naming the
 * scene and the log. HostService copies that record on each call and passes the command to one
 * serving function. That function reads the scene, writes any answer through the address operands
 * and logs one line. Scene settings decide which answers are given and which are left unwritten.
 */
#include "host/host_service.h"

#include <cstdint>

#include "host/floating_point_environment.h"

namespace host {
namespace {

using measure::protocol::kCountMarker;
using measure::protocol::kImageCommand;
using measure::protocol::kImageSelector;
using measure::protocol::kPointsCommand;
using measure::protocol::kSizeCommand;

// Shared between ServeScene and every HostService call; a null scene makes every command answer 0.
struct Served {
  const Scene* scene = nullptr;
  std::ostream* log = nullptr;
  bool logEnvironment = false;
};

Served& Current() {
  static Served served;
  return served;
}

bool IsOpenImage(const Scene& scene, std::int32_t id) {
  // Id 0 never names an open image, even when the scene's own id is 0.
  return scene.imageOpen && id == scene.imageId && id != 0;
}

std::int32_t ServeImage(const Scene& scene, std::int32_t selector, std::ostream* log) {
  // Only the image selector with an image open gets an id, and an announced id takes the place of
  // the scene's. Commands 1 and 12 still check against imageId, so an announced id that differs
  // from it is answered as no such image.
  const std::int32_t id = selector == kImageSelector && scene.imageOpen
                              ? scene.announcedImageId.value_or(scene.imageId)
                              : 0;
  if (log != nullptr) {
    *log << "host: command 16 (" << selector << ") -> " << id
         << (id == 0 ? ": no image open" : ": image") << '\n';
  }
  return id;
}

std::int32_t ServeSize(const Scene& scene, std::int32_t id, std::int32_t* width,
                       std::int32_t* height, std::ostream* log) {
  // The image counts as known only when both addresses are non-null.
  const bool known = IsOpenImage(scene, id) && width != nullptr && height != nullptr;
  // With widthUnwritten the call still answers 1 but leaves both integers untouched.
  const bool writes = known && !scene.widthUnwritten;
  if (writes) {
    *width = scene.width;
    *height = scene.height;
  }
  if (log != nullptr) {
    *log << "host: command 1 (image " << id << ") -> " << (known ? 1 : 0);
    if (writes) {
      *log << ": width " << scene.width << ", height " << scene.height;
    } else if (known) {
      *log << ": nothing written";
    } else {
      *log << ": no such image";
    }
    *log << '\n';
  }
  return known ? 1 : 0;
}

std::int32_t ServePoints(const Scene& scene, std::int32_t id, std::int32_t* operand2,
                         std::int32_t* operand3, std::ostream* log) {
  if (!IsOpenImage(scene, id) || operand2 == nullptr || operand3 == nullptr) {
    if (log != nullptr) {
      *log << "host: command 12 (image " << id << ") -> 0: no such image\n";
    }
    return 0;
  }
  // The count form holds the marker in both integers, the point form the index in the second.
  if (*operand3 == kCountMarker) {
    // A reportedCount replaces the true number of points; for example, 5 can be reported over 3
    // points.
    const std::int32_t count =
        scene.reportedCount.value_or(static_cast<std::int32_t>(scene.points.size()));
    if (!scene.countUnwritten) {
      *operand2 = count;
    }
    if (log != nullptr) {
      *log << "host: command 12 (image " << id << ", count) -> 1: ";
      if (scene.countUnwritten) {
        *log << "nothing written\n";
      } else {
        *log << count << " points\n";
      }
    }
    // Answers 1 even when countUnwritten leaves the integer untouched.
    return 1;
  }
  const std::int32_t index = *operand3;
  // The chosen index answers 1 without writing anything. An undelivered point, by contrast,
  // answers 0.
  if (scene.unwrittenPoint && *scene.unwrittenPoint == index) {
    if (log != nullptr) {
      *log << "host: command 12 (image " << id << ", point " << index
           << ") -> 1: nothing written\n";
    }
    return 1;
  }
  // Writing y replaces the index in the third operand's integer.
  const std::optional<Point> point = scene.DeliveredPoint(index);
  if (point) {
    *operand2 = point->x;
    *operand3 = point->y;
  }
  if (log != nullptr) {
    *log << "host: command 12 (image " << id << ", point " << index << ") -> " << (point ? 1 : 0);
    if (point) {
      *log << ": (" << point->x << ", " << point->y << ")";
    } else {
      *log << ": not delivered";
    }
    *log << '\n';
  }
  return point ? 1 : 0;
}

}  // namespace

void ServeScene(const Scene* scene, std::ostream* log, bool logEnvironment) {
  Current() = {scene, log, logEnvironment};
}

std::int32_t* OperandAddress(std::int32_t operand) {
  // Zero-extended, not sign-extended: operand -4 names address 0xFFFFFFFC, and 0 gives null.
  return reinterpret_cast<std::int32_t*>(
      static_cast<std::uintptr_t>(static_cast<std::uint32_t>(operand)));
}

std::int32_t MEASURE_STDCALL HostService(std::int32_t command, std::int32_t op1, std::int32_t op2,
                                         std::int32_t op3) {
  // A copy, so a ServeScene call made during serving does not change this call's scene and log.
  const Served served = Current();
  if (served.scene == nullptr) {
    return 0;
  }
  const Scene& scene = *served.scene;
  switch (command) {
    case kImageCommand:
      // Only the image command logs the environment, once for each computation it starts.
      if (served.logEnvironment && served.log != nullptr) {
        *served.log << "host: fpu while the plug-in computes: "
                    << DescribeFloatingPointEnvironment() << '\n';
      }
      return ServeImage(scene, op1, served.log);
    case kSizeCommand:
      return ServeSize(scene, op1, OperandAddress(op2), OperandAddress(op3), served.log);
    case kPointsCommand:
      return ServePoints(scene, op1, OperandAddress(op2), OperandAddress(op3), served.log);
    default:
      if (served.log != nullptr) {
        *served.log << "host: command " << command << " -> 0: unknown command\n";
      }
      return 0;
  }
}

}  // namespace host
