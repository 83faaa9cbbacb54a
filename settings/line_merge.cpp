/*
 * MergeChangedLines first lists the tags of `now` once each, in first-seen order, and keeps those
 * whose line texts differ from `seen`, each with its prefix up to "->". It then walks the file's
 * lines. The first line that sets a changed tag is replaced by all of that tag's current lines,
 * and any later line for it is dropped. Changed tags the file never mentions are inserted before
 * the first slot line in `now`'s order, or appended when there is none.
 */
#include "settings/line_merge.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "settings/settings_lines.h"

namespace settings {
namespace {

// The texts of the lines for `tag`, in order.
std::vector<std::string> LinesOfTag(const std::vector<SavedLine>& lines, std::int32_t tag) {
  std::vector<std::string> texts;
  for (const SavedLine& line : lines) {
    if (line.tag == tag) {
      texts.push_back(line.text);
    }
  }
  return texts;
}

// A tag whose lines changed, the lines it has now, and whether they are in the result yet.
struct ChangedTag {
  std::int32_t tag;
  std::string prefix;  // as the store writes the tag: "1001->", "-0005->"
  std::vector<std::string> lines;
  bool placed = false;
};

bool IsForTag(std::string_view line, const ChangedTag& changed) {
  const std::optional<std::int32_t> tag = TagOfTagLine(line);
  // A line the reader takes is matched by number, whatever its spelling: "0x10->v" reads as tag 16
  // and goes when tag 16 changed.
  if (tag && *tag >= 0) {
    return *tag == changed.tag;
  }
  // Tags of five or more characters, like 12345 written "12345->", have "->" at index 5, so
  // TagOfTagLine gives none and only the written prefix can catch them.
  return line.substr(0, changed.prefix.size()) == changed.prefix;
}

bool IsSlotLine(std::string_view line) {
  const std::optional<std::int32_t> tag = TagOfTagLine(line);
  return tag && (*tag == IntegerSlotTag || *tag == TextSlotTag);
}

}  // namespace

std::vector<std::string> MergeChangedLines(const std::vector<std::string>& fileLines,
                                           const std::vector<SavedLine>& seen,
                                           const std::vector<SavedLine>& now) {
  std::vector<std::int32_t> tags;  // of `now`, each once, in order
  for (const SavedLine& line : now) {
    if (std::find(tags.begin(), tags.end(), line.tag) == tags.end()) {
      tags.push_back(line.tag);
    }
  }
  std::vector<ChangedTag> changed;
  for (const std::int32_t tag : tags) {
    std::vector<std::string> lines = LinesOfTag(now, tag);
    // Vectors compare by count and by each text in order, so one differing component of a shared
    // tag marks the whole tag.
    if (lines != LinesOfTag(seen, tag)) {
      // The tag came from `now`, so `lines` holds at least one entry.
      const std::string& first = lines.front();
      const std::size_t arrow = first.find("->");
      changed.push_back(
          {tag, arrow == std::string::npos ? first : first.substr(0, arrow + 2), std::move(lines)});
    }
  }
  std::vector<std::string> merged;
  for (const std::string& line : fileLines) {
    const auto match = std::find_if(changed.begin(), changed.end(),
                                    [&](const ChangedTag& c) { return IsForTag(line, c); });
    if (match == changed.end()) {
      merged.push_back(line);
    } else if (!match->placed) {
      merged.insert(merged.end(), match->lines.begin(), match->lines.end());
      match->placed = true;
    }
  }
  auto slot = std::find_if(merged.begin(), merged.end(),
                           [](const std::string& line) { return IsSlotLine(line); });
  for (ChangedTag& c : changed) {
    if (!c.placed) {
      // insert returns the first inserted line; stepping past the inserted lines keeps `slot` on
      // the slot line, or at end(), so the next tag follows this one.
      slot = merged.insert(slot, c.lines.begin(), c.lines.end()) +
             static_cast<std::ptrdiff_t>(c.lines.size());
    }
  }
  return merged;
}

}  // namespace settings
