#include "settings/autosave.h"

#include <algorithm>
#include <vector>

#include "framework/check_button.h"
#include "framework/combo_box.h"
#include "framework/custom_edit.h"
#include "framework/list_box.h"
#include "framework/radio_group.h"
#include "number_text/number_text.h"
#include "platform/files.h"
#include "settings/settings_lines.h"
#include "settings/settings_path.h"

namespace settings {
namespace {

// What a component of none of the saved kinds holds; a value equal to it gets no line, so an edit
// holding exactly this text is not saved either.
constexpr std::string_view NoDataMarker = "%NoDaTa%";
constexpr std::int32_t TagWindowSize = 99;
// The most characters the system lets a user type into an edit that sets no limit of its own.
constexpr std::size_t LongestTypedText = 32767;

std::string AsciiUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return upper;
}

bool IsKeyCharacter(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '?' || c == '_';
}

// The kinds the store saves, in one list: calls `visit` with the component as its kind (an edit,
// a check box or radio button, or a list, combo box or radio group with an item index) and
// answers true; false for a component of any other kind, which gets no line.
template <class Visitor>
bool VisitSavedKind(fw::TComponent& component, Visitor&& visit) {
  if (auto* edit = component.As<fw::TCustomEdit>()) {
    visit(*edit);
  } else if (auto* check = component.As<fw::TCheckButton>()) {
    visit(*check);
  } else if (auto* list = component.As<fw::TCustomListBox>()) {
    visit(*list);
  } else if (auto* combo = component.As<fw::TCustomComboBox>()) {
    visit(*combo);
  } else if (auto* group = component.As<fw::TRadioGroup>()) {
    visit(*group);
  } else {
    return false;
  }
  return true;
}

// Each kind's value as saved: an edit's text, "1" or "0" for checked or not, an item index.
std::string SavedText(const fw::TCustomEdit& edit) { return edit.Text(); }
std::string SavedText(const fw::TCheckButton& check) { return check.Checked() ? "1" : "0"; }
template <class Indexed>
std::string SavedText(const Indexed& indexed) {
  return number_text::IntegerText(indexed.ItemIndex());
}

// Whether `value` is a text the edit could have been given by typing: no longer than the
// system's typing limit, or the edit's own limit where that is larger. A longer value is no
// text a user entered; it is refused, since a system edit may take time growing with the
// square of its text's length (Wine's does: a megabyte would keep the window from opening for
// many minutes).
bool FitsEdit(std::string_view value, const fw::TCustomEdit& edit) {
  return value.size() <= std::max(LongestTypedText, static_cast<std::size_t>(edit.MaxLength()));
}

// Each kind takes a saved value: an edit the text (if it fits), the other kinds a nonempty value
// as the integer N: checked unless 0, or the item index.
void ApplySaved(fw::TCustomEdit& edit, std::string_view value) {
  if (FitsEdit(value, edit)) {
    edit.SetText(std::string(value));
  }
}
void ApplySaved(fw::TCheckButton& check, std::string_view value) {
  if (!value.empty()) {
    check.SetChecked(number_text::IntegerOrDefault(value, 0) != 0);
  }
}
template <class Indexed>
void ApplySaved(Indexed& indexed, std::string_view value) {
  if (!value.empty()) {
    indexed.SetItemIndex(number_text::IntegerOrDefault(value, 0));
  }
}

}  // namespace

DecodedNameKey DecodeNameKey(std::string_view line) {
  const std::size_t percent = line.find('%');
  // The key needs at least three characters in front of the "%".
  if (percent == std::string_view::npos || percent < 3) {
    return {};
  }
  std::string key(line.substr(0, percent));
  for (std::size_t index = 0; index < key.size(); ++index) {
    const std::size_t position = index + 1;
    const auto plain = static_cast<unsigned char>(static_cast<unsigned char>(key[index]) - 20u -
                                                  static_cast<unsigned>(position % 4));
    if (!IsKeyCharacter(plain)) {
      return {};
    }
    key[index] = static_cast<char>(plain);
  }
  const std::size_t question = key.find('?');
  if (question == std::string::npos || question + 1 == key.size()) {
    return {};
  }
  return {true, key.substr(0, question), key.substr(question + 1)};
}

TAutoSave::TAutoSave(fw::TComponent* owner) : fw::TComponent(owner) {}

void TAutoSave::LoadSettings(std::string_view fileName, fw::TComponent& container) noexcept {
  loadFailed_ = false;
  seenAfterFailedLoad_.reset();
  try {
    const std::string path = SettingsPath(fileName);
    if (!platform::FileExists(path)) {
      return;
    }
    LoadFromFile(path, container);
  } catch (...) {
    // Errors of the settings file are never reported.
  }
}

void TAutoSave::SaveSettings(std::string_view fileName, fw::TComponent& container) noexcept {
  try {
    SaveToFile(SettingsPath(fileName), container);
  } catch (...) {
    // Errors of the settings file are never reported; a failed write leaves the file as it was.
  }
}

void TAutoSave::LoadFromFile(const std::string& path, fw::TComponent& container) {
  loadFailed_ = false;
  seenAfterFailedLoad_.reset();
  try {
    // The whole file is read before the first line is applied.
    ApplyLines(SplitLines(platform::ReadWholeFile(path)), container);
  } catch (...) {
    // What the controls show now is not what is stored; a save may only write what changes
    // from here. Marked failed first, so that nothing is written if what they hold cannot be
    // taken.
    loadFailed_ = true;
    seenAfterFailedLoad_ = SavedLines(container);
    throw;
  }
}

void TAutoSave::ApplyLines(const std::vector<std::string>& lines, fw::TComponent& container) {
  for (const std::string& line : lines) {
    if (line.size() < 6) {
      continue;
    }
    if (const std::optional<std::int32_t> lineTag = TagOfTagLine(line)) {
      const std::int32_t tag = *lineTag;
      if (tag < 0) {
        continue;  // not a tag, and not tried as a name-keyed line either
      }
      const std::string_view value = std::string_view(line).substr(6);
      if (tag == IntegerSlotTag) {
        tagInteger_ = number_text::IntegerOrDefault(value, 0);
      } else if (tag == TextSlotTag) {
        tagString_ = std::string(value);
      } else {
        ApplyValue(value, {}, tag, container);
      }
      continue;
    }
    const std::size_t percent = line.find('%');
    if (percent == std::string::npos || percent == 0) {
      continue;
    }
    const DecodedNameKey key = DecodeNameKey(line);
    if (!key.ok || key.FormPart != AsciiUpper(container.Name())) {
      continue;
    }
    ApplyValue(std::string_view(line).substr(percent + 1), key.ComponentPart, NameKeyedTag,
               container);
  }
}

std::vector<SavedLine> TAutoSave::SavedLines(fw::TComponent& container) const {
  std::vector<SavedLine> lines;
  const int count = container.ComponentCount();
  for (int index = 0; index < count; ++index) {
    fw::TComponent& component = *container.Components(index);
    // In 64 bits, so that tags at the ends of the range do not wrap into the window.
    const std::int64_t offset = std::int64_t{component.Tag()} - std::int64_t{Tag()};
    if (offset < 1 || offset > TagWindowSize) {
      continue;
    }
    VisitSavedKind(component, [&](const auto& kind) {
      const std::string value = SavedText(kind);
      if (value != NoDataMarker) {
        lines.push_back(
            {component.Tag(),
             number_text::FormatText("%.4d->%s", {component.Tag(), std::string_view(value)})});
      }
    });
  }
  lines.push_back({IntegerSlotTag, "9990->" + number_text::IntegerText(tagInteger_)});
  lines.push_back({TextSlotTag, "9991->" + tagString_});
  return lines;
}

void TAutoSave::SaveToFile(const std::string& path, fw::TComponent& container) {
  if (container.ComponentCount() == 0) {
    return;
  }
  const std::vector<SavedLine> saved = SavedLines(container);
  if (loadFailed_) {
    SaveChangesOnly(path, saved);
    return;
  }
  std::vector<std::string> lines;
  lines.reserve(saved.size());
  for (const SavedLine& line : saved) {
    lines.push_back(line.text);
  }

  // Compared line by line: a file with the same lines under other line breaks is left alone.
  std::string old;
  try {
    if (platform::FileExists(path)) {
      old = JoinLines(SplitLines(platform::ReadWholeFile(path)));
    }
  } catch (...) {
    old.clear();  // unreadable counts as empty, so a write is attempted
  }
  const std::string text = JoinLines(lines);
  if (text != old) {
    platform::WriteWholeFile(path, text);
  }
}

void TAutoSave::SaveChangesOnly(const std::string& path, const std::vector<SavedLine>& now) const {
  if (!seenAfterFailedLoad_) {
    return;
  }
  // Read again now, with whatever another process has written meanwhile; no file is no lines.
  // A read that fails ends the save: writing would lose every stored line.
  std::vector<std::string> fileLines;
  if (platform::FileExists(path)) {
    fileLines = SplitLines(platform::ReadWholeFile(path));
  }
  const std::vector<std::string> merged = MergeChangedLines(fileLines, *seenAfterFailedLoad_, now);
  if (merged != fileLines) {
    platform::WriteWholeFile(path, JoinLines(merged));
  }
}

void TAutoSave::ApplyValue(std::string_view value, std::string_view componentName, std::int32_t tag,
                           fw::TComponent& container) {
  const int count = container.ComponentCount();
  for (int index = 0; index < count; ++index) {
    fw::TComponent& component = *container.Components(index);
    if (component.Tag() != tag) {
      continue;
    }
    if (tag == NameKeyedTag && AsciiUpper(component.Name()) != componentName) {
      continue;
    }
    VisitSavedKind(component, [&](auto& kind) { ApplySaved(kind, value); });
    // An empty value reaches only the first matching component.
    if (value.empty()) {
      return;
    }
  }
}

}  // namespace settings
