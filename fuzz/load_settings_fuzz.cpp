// TAutoSave::LoadFromFile over arbitrary file bytes, into a window that holds every kind of
// component the store tells apart (text edit and decimal spin edit, check box, radio buttons
// sharing a parent, list box, combo box, radio group), with tags inside and outside the store's
// tag window, duplicate tags, and components reachable by name-keyed lines. The controls have
// their windows (of the offscreen window system), so the values go where the user's would.
//
// Properties: loading never crashes, hangs or throws; afterwards every component and the store's
// two slots hold what an independent model of the load rules gives for the file; the following
// SaveToFile leaves the file alone when its lines already are the store's lines and otherwise
// writes exactly the store's lines (CR LF after each), and leaves no other file behind; a second
// save changes nothing.

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "controls/spindoub.h"
#include "framework/check_box.h"
#include "framework/combo_box.h"
#include "framework/component.h"
#include "framework/control.h"
#include "framework/custom_edit.h"
#include "framework/list_box.h"
#include "framework/radio_button.h"
#include "framework/radio_group.h"
#include "fuzz_check.h"
#include "reference_number_text.h"
#include "reference_settings.h"
#include "settings/autosave.h"

namespace {

// The store's tag. SavedLines writes only components whose tag minus this is 1 to 99, so tags 1001
// to 1099 get lines: 1001 gives offset 1 and is written, while 1100 gives offset 100 and is
// skipped.
constexpr std::int32_t kStoreTag = 1000;
// Model::Apply also matches this tag by upper-cased name. A "->" line's tag is read from four
// characters, so at most 9999, which means only name-keyed lines can reach these components.
constexpr std::int32_t kNameKeyedTag = 12345;

// ---------------------------------------------------------------------------------------------
// The window stand-in.

class Window {
 public:
  // Components are created in a fixed order, and both Model snapshots observe form.Components(i)
  // by index. The test pairs the loaded state with the modelled state through that shared order.
  Window() : form_(nullptr) {
    form_.SetName("Form1");
    form_.SetVisible(false);
    // The store is itself a component of the form. Observe sees it as kind kNone with tag 1000,
    // offset 0, so it never gets a line.
    store_ = new settings::TAutoSave(&form_);
    store_->SetName("asave");
    store_->SetTag(kStoreTag);
    // These slot values stand unless the file has a 9990 or 9991 line. The model starts from them
    // because Model::Of reads them before the load.
    store_->SetTagString("slot text");
    store_->SetTagInteger(7);

    Edit(1001, "15.5");
    auto* spin = Add<controls::TDoubSpin>(1002);
    spin->SetText("45.5");
    Add<fw::TCheckBox>(1003)->SetChecked(true);
    // The panel groups the next two radio buttons. In the model, checking one of them through a
    // line unchecks the other.
    auto* panel = Add<fw::TWinControl>(0);
    auto* first = Add<fw::TRadioButton>(1004);
    auto* second = Add<fw::TRadioButton>(1005);
    first->SetParent(panel);
    second->SetParent(panel);
    second->SetChecked(true);
    // Without a parent, the model clears no siblings when this button is checked.
    Add<fw::TRadioButton>(1006)->SetParent(nullptr);  // alone, without a parent (nor a window)
    List<fw::TListBox>(1007, 1);
    List<fw::TComboBox>(1008, -1);
    List<fw::TRadioGroup>(1009, 2);
    Add<fw::TComponent>(1010);  // of no kind
    // Three components now share tag 1001. A line for 1001 reaches each of them in creation order,
    // unless its value is empty.
    Edit(1001, "second 1001");  // same tag as the first edit
    Add<fw::TCheckBox>(1001);
    // Tag 1099 is inside the window, but its text equals the marker that SavedLines drops, so no
    // line is written for it.
    Edit(1099, "%NoDaTa%");  // gets no line
    Edit(1100, "outside");   // one above the window
    // Reachable by the line "0007->", since "0007" reads as 7. The edit at -5 is never reached
    // because Load skips negative tags.
    Edit(7, "far below");
    Edit(-5, "negative");
    // A "9990->" line sets TagInteger instead, so this edit is never loaded.
    Edit(9990, "slot tag");
    Edit(kNameKeyedTag, "keyed", "edKey");
    Add<fw::TCheckBox>(kNameKeyedTag, "cbKey");
    List<fw::TListBox>(kNameKeyedTag, 0, "lbKey");
    Edit(kNameKeyedTag, "other", "edOther");
    // Creates the windows, so loaded values pass through real controls.
    form_.HandleNeeded();
  }

  fw::TComponent& form() { return form_; }
  settings::TAutoSave& store() { return *store_; }

 private:
  // A component of the window; a control is put on it.
  template <class T>
  T* Add(std::int32_t tag, std::string name = {}) {
    // Owned by the form, so ComponentCount and Components(i) list it.
    auto* component = new T(&form_);
    component->SetTag(tag);
    component->SetName(std::move(name));
    if constexpr (std::is_base_of_v<fw::TControl, T>) {
      component->SetParent(&form_);
    }
    return component;
  }
  void Edit(std::int32_t tag, const std::string& text, std::string name = {}) {
    Add<fw::TCustomEdit>(tag, std::move(name))->SetText(text);
  }
  template <class T>
  void List(std::int32_t tag, std::int32_t index, std::string name = {}) {
    auto* list = Add<T>(tag, std::move(name));
    // With three items, valid indices are 0 to 2. Apply turns any other value into -1.
    list->SetItems({"zero", "one", "two"});
    list->SetItemIndex(index);
  }

  fw::TWinControl form_;
  settings::TAutoSave* store_;
};

// ---------------------------------------------------------------------------------------------
// The model: each component's kind, tag, upper-cased name and value, and the load rules.

enum class Kind { kNone, kEdit, kCheckBox, kRadioButton, kListBox, kComboBox, kRadioGroup };

struct Modelled {
  Kind kind = Kind::kNone;
  std::int32_t tag = 0;
  std::string name;
  std::string text;
  // The larger of 32767 and MaxLength, so a MaxLength of 0 still allows 32767 characters. A longer
  // value leaves the text unchanged.
  std::size_t longestText = 0;  // what an edit takes: as much as a user could type into it
  bool checked = false;
  std::int32_t index = -1;
  int items = 0;
  const fw::TWinControl* parent = nullptr;
};

// The first matching kind wins. A component matching none of these kinds stays kNone and is never
// given a value.
Modelled Observe(fw::TComponent& component) {
  Modelled m;
  m.tag = component.Tag();
  m.name = fuzzing::Upper(component.Name());
  if (auto* edit = component.As<fw::TCustomEdit>()) {
    m.kind = Kind::kEdit;
    m.text = edit->Text();
    m.longestText = std::max<std::size_t>(32767, static_cast<std::size_t>(edit->MaxLength()));
  } else if (auto* box = component.As<fw::TCheckBox>()) {
    m.kind = Kind::kCheckBox;
    m.checked = box->Checked();
  } else if (auto* radio = component.As<fw::TRadioButton>()) {
    m.kind = Kind::kRadioButton;
    m.checked = radio->Checked();
    m.parent = radio->Parent();
  } else if (auto* list = component.As<fw::TCustomListBox>()) {
    m.kind = Kind::kListBox;
    m.index = list->ItemIndex();
    m.items = list->ItemCount();
  } else if (auto* combo = component.As<fw::TCustomComboBox>()) {
    m.kind = Kind::kComboBox;
    m.index = combo->ItemIndex();
    m.items = combo->ItemCount();
  } else if (auto* group = component.As<fw::TRadioGroup>()) {
    m.kind = Kind::kRadioGroup;
    m.index = group->ItemIndex();
    m.items = group->ItemCount();
  }
  return m;
}

struct Model {
  std::vector<Modelled> components;
  std::int32_t tagInteger = 0;
  std::string tagString;
  std::string formName;

  static Model Of(Window& window) {
    Model model;
    fw::TComponent& form = window.form();
    for (int i = 0; i < form.ComponentCount(); ++i) {
      model.components.push_back(Observe(*form.Components(i)));
    }
    model.tagInteger = window.store().TagInteger();
    model.tagString = window.store().TagString();
    model.formName = fuzzing::Upper(form.Name());
    return model;
  }

  // Walks the components in creation order and updates every one matching the tag (and the name,
  // for the keyed tag).
  void Apply(const std::string& value, const std::string& componentName, std::int32_t tag) {
    for (Modelled& m : components) {
      if (m.tag != tag || (tag == kNameKeyedTag && m.name != componentName)) {
        continue;
      }
      if (m.kind == Kind::kEdit) {
        if (value.size() <= m.longestText) m.text = value;
        // An empty value clears the first matching edit and ends the walk, so later components
        // with the same tag keep their values.
        if (value.empty()) return;
        continue;
      }
      // An empty value stops the walk at the first matching non-edit.
      if (value.empty()) return;
      // Text that is not an integer counts as 0. For example, "1003->abc" unchecks the check box
      // and "1007->abc" selects index 0.
      const std::int32_t n = fuzzing::ReferenceInteger(value).value_or(0);
      switch (m.kind) {
        case Kind::kCheckBox:
          m.checked = n != 0;
          break;
        case Kind::kRadioButton:
          m.checked = n != 0;
          // Only a checked button with a parent clears the other buttons under that same parent.
          if (m.checked && m.parent != nullptr) {
            for (Modelled& sibling : components) {
              if (&sibling != &m && sibling.kind == Kind::kRadioButton &&
                  sibling.parent == m.parent) {
                sibling.checked = false;
              }
            }
          }
          break;
        case Kind::kListBox:
        case Kind::kComboBox:
        case Kind::kRadioGroup:
          // For example, with 3 items, "1007->3" or "1007->-2" gives -1.
          m.index = n >= 0 && n < m.items ? n : -1;
          break;
        default:
          break;
      }
    }
  }

  void Load(std::string_view data) {
    for (const std::string& line : fuzzing::ReferenceLines(data)) {
      // "1001->" is the shortest tag-keyed line, at six characters.
      if (line.size() < 6) continue;
      // "->" at position 4 marks a tag-keyed line. For "1003->1", the tag text is "1003" and the
      // value is "1".
      if (line.find("->") == 4) {
        const std::int32_t tag = fuzzing::ReferenceInteger(line.substr(0, 4)).value_or(-1);
        // A tag that fails to read, or reads negative such as "-005", skips the line.
        if (tag < 0) continue;
        const std::string value = line.substr(6);
        // Tags 9990 and 9991 fill the store's slots and never reach a component.
        if (tag == 9990) {
          tagInteger = fuzzing::ReferenceInteger(value).value_or(0);
        } else if (tag == 9991) {
          tagString = value;
        } else {
          Apply(value, "", tag);
        }
        continue;
      }
      const std::size_t percent = line.find('%');
      // A "%" at position 0 leaves no key. ReferenceNameKey rejects keys shorter than three
      // characters.
      if (percent == std::string::npos || percent == 0) continue;
      const std::optional<fuzzing::NameKey> key = fuzzing::ReferenceNameKey(line);
      // The decoded form part must equal the upper-cased form name, "FORM1".
      if (!key || key->form != formName) continue;
      Apply(line.substr(percent + 1), key->component, kNameKeyedTag);
    }
  }

  // The lines the store writes for this state.
  std::vector<std::string> SavedLines() const {
    std::vector<std::string> lines;
    for (const Modelled& m : components) {
      // Widened to 64 bits so that subtracting from the most negative 32-bit tag cannot overflow.
      const std::int64_t offset = std::int64_t{m.tag} - kStoreTag;
      if (offset < 1 || offset > 99) continue;
      std::string value;
      switch (m.kind) {
        case Kind::kEdit:
          value = m.text;
          break;
        case Kind::kCheckBox:
        case Kind::kRadioButton:
          value = m.checked ? "1" : "0";
          break;
        case Kind::kListBox:
        case Kind::kComboBox:
        case Kind::kRadioGroup:
          value = std::to_string(m.index);
          break;
        case Kind::kNone:
          value = "%NoDaTa%";
          break;
      }
      if (value == "%NoDaTa%") continue;
      char tag[16];
      // Writes at least four digits, so tag 1001 gives "1001".
      std::snprintf(tag, sizeof tag, "%.4d", static_cast<int>(m.tag));
      lines.push_back(tag + ("->" + value));
    }
    // The two slot lines always come last, after the component lines.
    lines.push_back("9990->" + std::to_string(tagInteger));
    lines.push_back("9991->" + tagString);
    return lines;
  }
};

// Kind is left out, so the comparison rests on the fields that a load can change.
std::string Describe(const Modelled& m) {
  return "tag " + std::to_string(m.tag) + " name \"" + m.name + "\" text \"" +
         fuzzing::Escaped(m.text) + "\" checked " + std::to_string(m.checked) + " index " +
         std::to_string(m.index);
}

// ---------------------------------------------------------------------------------------------
// Files: one private folder for the run, preferably in memory.

const std::string& Folder() {
  // Built once per process. It prefers /dev/shm and otherwise falls back to TMPDIR or /tmp.
  static const std::string folder = [] {
    std::string pattern;
    if (::access("/dev/shm", W_OK) == 0) {
      pattern = "/dev/shm/measure-fuzz-XXXXXX";
    } else {
      const char* tmp = std::getenv("TMPDIR");
      pattern = std::string(tmp != nullptr ? tmp : "/tmp") + "/measure-fuzz-XXXXXX";
    }
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::abort();
    }
    // rmdir removes the folder only when it is empty, so it relies on the target unlinking
    // measure.ini after each input.
    std::atexit([] { ::rmdir(Folder().c_str()); });
    return pattern;
  }();
  return folder;
}

// Aborts if writing fails, so no input is ever tested against a file it did not write.
void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::perror("writing the settings file");
    std::abort();
  }
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Leaves out "." and "..", so a clean folder lists only measure.ini.
std::vector<std::string> FolderEntries() {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(Folder().c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
  }
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = Folder() + "/measure.ini";
  // Truncating clears whatever the previous input left in the file.
  WriteFile(path, bytes);

  Window window;
  // The snapshot is taken before the load, so the model starts from exactly the state the store
  // loads into.
  Model model = Model::Of(window);
  try {
    window.store().LoadFromFile(path, window.form());
  } catch (const std::exception& error) {
    fuzzing::Fail("LoadFromFile threw", bytes, error.what(), "no error");
  }
  // Applied only after the store loaded, and to the file's bytes, not to what the store read.
  model.Load(bytes);

  const Model loaded = Model::Of(window);
  // Index i refers to the same component in both snapshots because both are taken from the same
  // window.
  for (std::size_t i = 0; i < model.components.size(); ++i) {
    const std::string got = Describe(loaded.components[i]);
    const std::string want = Describe(model.components[i]);
    fuzzing::Check(got == want, "a component does not hold what the file's lines give", bytes, got,
                   want);
  }
  fuzzing::Check(loaded.tagInteger == model.tagInteger, "TagInteger is not the file's", bytes,
                 std::to_string(loaded.tagInteger), std::to_string(model.tagInteger));
  fuzzing::Check(loaded.tagString == model.tagString, "TagString is not the file's", bytes,
                 loaded.tagString, model.tagString);

  const std::string lines = fuzzing::CrLfJoined(model.SavedLines());
  // The file counts as unchanged when its lines, joined with CR LF, equal the store's lines. In
  // that case the file must stay byte for byte, even with LF-only breaks or bytes after a NUL.
  const bool unchanged = fuzzing::CrLfJoined(fuzzing::ReferenceLines(bytes)) == lines;
  // After the first save the file holds the expected text, so the second save must leave it
  // exactly as it is.
  for (int save = 1; save <= 2; ++save) {
    try {
      window.store().SaveToFile(path, window.form());
    } catch (const std::exception& error) {
      fuzzing::Fail("SaveToFile threw", bytes, error.what(), "no error");
    }
    const std::string written = ReadFile(path);
    const std::string& want = unchanged ? std::string(bytes) : lines;
    fuzzing::Check(written == want,
                   unchanged ? "a file that holds the store's lines was rewritten"
                             : "the saved file does not hold exactly the store's lines",
                   bytes, written, want);
    // Exactly one entry, measure.ini, must remain, so a temporary file left beside it fails the
    // check.
    const std::vector<std::string> entries = FolderEntries();
    fuzzing::Check(entries.size() == 1, "saving left another file beside the settings file", bytes,
                   entries.empty() ? "" : entries.back(), "measure.ini");
  }
  ::unlink(path.c_str());
  return 0;
}
