#pragma once
// Saving after a load that could not read the settings file: the window showed other values than
// the stored ones, so only what changed since may be written, into the lines the file holds then.

#include <cstdint>
#include <string>
#include <vector>

namespace settings {

// A line as the store writes it ("%.4d->%s", the slot lines included) and the tag it was made
// for.
struct SavedLine {
  std::int32_t tag;
  std::string text;
};

// The file's lines with the store's lines put in for every tag whose saved lines now differ from
// those `seen` right after the load (for two components of one tag: either differs). For such a
// tag, every file line that would set it goes (a tag line of that tag in any form the reader
// takes, or a line that begins as the store writes it, "1001->", for tags the reader never takes
// back); its saved lines now take the first one's place, or, when the file has none, come before
// the first slot line (tag 9990 or 9991), or at the end. Every other line stays as it is, in its
// place; with nothing changed the result is the file's lines.
std::vector<std::string> MergeChangedLines(const std::vector<std::string>& fileLines,
                                           const std::vector<SavedLine>& seen,
                                           const std::vector<SavedLine>& now);

}  // namespace settings
