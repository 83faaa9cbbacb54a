// The random session's runner (see monkey.h). One file on purpose: every action and every check
// reads and updates the same model of what the window, the fields, the clipboard and the
// settings file should hold, and splitting the actions from the checks would spread that model
// over several files. The rules the checks compute with are pure functions in monkey_rules.cpp;
// the child process and the search for the shortest failing prefix are at the end.

#include "host/monkey.h"

#include <windows.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "fuzz/fuzz_check.h"
#include "host/clipboard.h"
#include "host/key_input.h"
#include "host/main_window.h"
#include "host/modal_loop.h"
#include "host/monkey_rules.h"
#include "host/plugin_window.h"
#include "host/report.h"
#include "host/session.h"

namespace host {
namespace {

using monkey::FieldRules;
using monkey::StoredValues;

// Exit status of a run whose checks failed; the number of the failing action travels separately,
// through the report file.
constexpr int kChecksFailed = 1;
// Put in front of one of the valid-looking settings lines that DamageSettings may pick, so a file
// that starts with these bytes gets read too.
const std::string kByteOrderMark = "\xEF\xBB\xBF";

template <typename Integer>
bool ReadNumber(const std::string& text, Integer& value) {
  // Accepts only when from_chars consumed the whole text: "12x" fails, as do an empty text and a
  // value outside the type's range.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

std::optional<std::string> ReadFile(const std::string& path) {
  bool exists = false;
  std::string bytes = ReadFileText(path, exists);
  // nullopt tells a missing file apart from an empty one, and the checks compare the two
  // separately.
  return exists ? std::optional<std::string>(std::move(bytes)) : std::nullopt;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // Binary mode writes every byte exactly as given, CR and NUL included; trunc replaces the old
  // contents.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Names of the files in the folder of the host's program.
std::vector<std::string> ProgramFolderEntries() {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found{};
  // The folder is joined directly to the wildcard, so ProgramFolder must end with a separator.
  HANDLE search = FindFirstFileA((Session::ProgramFolder() + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    names.emplace_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

// Timer procedure that ends whatever menu is being tracked; ContextMenu sets it so that a menu
// whose item was disabled does not stay open.
void CALLBACK CloseMenu(HWND, UINT, UINT_PTR, DWORD) { EndMenu(); }

BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  // Returning TRUE continues the enumeration over every top-level window of the thread.
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

// A crash ends the process at once with its exception code (the debugger that Wine would start
// waits for a person), so that the supervising process sees it.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* exception) {
  const DWORD code = exception->ExceptionRecord->ExceptionCode;
  std::printf("monkey: the process crashed: exception 0x%08lX at %p\n",
              static_cast<unsigned long>(code), exception->ExceptionRecord->ExceptionAddress);
  std::fflush(stdout);
  // Ending with the exception code as the exit status lets RunChild print it as the status when no
  // report file was written.
  TerminateProcess(GetCurrentProcess(), code);
  return EXCEPTION_EXECUTE_HANDLER;
}

// Escaped and quoted, so control bytes and spaces in field texts show plainly in failure messages.
std::string Printable(const std::string& text) { return "\"" + fuzzing::Escaped(text) + "\""; }

std::string Describe(const Scene& scene) {
  std::ostringstream out;
  // With no image open, nothing else in the scene is described.
  if (!scene.imageOpen) return "no image";
  out << "width " << scene.width << ", points";
  for (const Point& p : scene.points) out << " (" << p.x << "," << p.y << ")";
  if (scene.announcedImageId) out << ", command 16 names image " << *scene.announcedImageId;
  if (scene.widthUnwritten) out << ", width not written";
  if (scene.reportedCount) out << ", count reported " << *scene.reportedCount;
  if (scene.countUnwritten) out << ", count not written";
  if (scene.failingPoint) out << ", point " << *scene.failingPoint << " refused";
  if (scene.unwrittenPoint) out << ", point " << *scene.unwrittenPoint << " not written";
  return out.str();
}

// Lets the host's loop dispatch what is waiting, input put in by SendInput included.
void Settle() {
  // Up to four rounds: after each dispatch it waits 1 ms for more input and returns once the queue
  // stays empty across that wait; input still arriving after four rounds gets one last dispatch.
  for (int round = 0; round < 4; ++round) {
    DispatchPendingMessages();
    if (HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
      if (HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0) return;
    }
  }
  DispatchPendingMessages();
}

// What the host and the user see of the plug-in at one moment.
struct Observation {
  HWND window = nullptr;
  // Number of measure windows found; more than one fails the first check.
  int windows = 0;
  bool visible = false;
  std::string distance;
  std::string fieldOfView;
  std::string label;
  HWND focus = nullptr;
  HWND distanceField = nullptr;
  HWND fieldOfViewField = nullptr;
  // Number of boxes the session has recorded so far; the checks compare before with after to find
  // the new ones.
  std::size_t boxes = 0;
  // The settings file's bytes, or nullopt when the file does not exist.
  std::optional<std::string> file;
};

// What an action expects to be checked after it.
struct Expectation {
  bool calculated = false;      // "Calculate" was pressed on a visible window
  bool undo = false;            // the edit may have taken back a change
  HWND steppedField = nullptr;  // one step of this field (wheel, Up, Down)
  // +1 for up and -1 for down; it means something only while steppedField is set.
  int stepDirection = 0;
  HWND heldField = nullptr;  // an arrow of this field was held
  int heldDirection = 0;
  HWND unchangedField = nullptr;  // a paste or copy request reached this field
  bool activated = false;         // the window was activated by the host
  bool releaseInBox = false;      // an error box's loop dispatched the release
  bool loadHeld = false;    // another process held the file exclusively as the window was made
  bool moduleGone = false;  // the library was unloaded: its module must be gone
  std::optional<std::optional<std::string>> fileAtSessionEnd;  // the file as logoff left it
  std::optional<std::string> clipboard;  // what the clipboard must hold (its start, for details)
  // When set, the clipboard need only start with the expected text, because Copy details is
  // checked by its beginning.
  bool clipboardStart = false;
};

// Another program that holds the clipboard open: from a thread of its own, until `milliseconds`
// have passed or it is let go.
class ClipboardHolder {
 public:
  explicit ClipboardHolder(DWORD milliseconds)
      : milliseconds_(milliseconds),
        held_(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
        release_(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
        thread_(CreateThread(nullptr, 0, Hold, this, 0, nullptr)) {
    // Waits up to 5 s for the thread to open the clipboard or give up trying, so the copy that
    // follows meets a clipboard that is already held.
    if (thread_ != nullptr) WaitForSingleObject(held_, 5000);
  }
  ClipboardHolder(const ClipboardHolder&) = delete;
  ClipboardHolder& operator=(const ClipboardHolder&) = delete;
  // Setting the release event first wakes a thread that holds with INFINITE; waiting for the
  // thread means the clipboard is closed before the destructor returns.
  ~ClipboardHolder() {
    SetEvent(release_);
    if (thread_ != nullptr) {
      WaitForSingleObject(thread_, INFINITE);
      CloseHandle(thread_);
    }
    CloseHandle(held_);
    CloseHandle(release_);
  }

 private:
  static DWORD WINAPI Hold(LPVOID parameter) {
    auto* self = static_cast<ClipboardHolder*>(parameter);
    // Up to 500 tries 2 ms apart, about one second in all; the event is set either way, so the
    // constructor never waits its full 5 s.
    for (int attempt = 0; attempt < 500 && !OpenClipboard(nullptr); ++attempt) Sleep(2);
    SetEvent(self->held_);
    // Holds until milliseconds_ pass or the destructor lets go, whichever comes first.
    WaitForSingleObject(self->release_, self->milliseconds_);
    CloseClipboard();
    return 0;
  }

  DWORD milliseconds_;
  HANDLE held_;
  HANDLE release_;
  HANDLE thread_;
};

class Runner {
 public:
  // The session's box callback records whether the plug-in's window still existed when a box
  // appeared; the release-in-box check reads that flag.
  Runner(const MonkeyOptions& options, std::ostream& out)
      : options_(options),
        out_(out),
        random_(options.seed),
        session_(options.pluginPath, scene_,
                 [this](const ErrorBox&) { windowDuringBox_ = PluginWindow::Find().Exists(); }) {}

  // The number of the action after which a check failed (from 1), or 0 when all held. The end of
  // the session (unloading the plug-in) counts as one more action.
  int Run() {
    const auto start = std::chrono::steady_clock::now();
    // The session starts with no settings file, so the first window must show what the model
    // expects for a missing file.
    std::remove(Session::SettingsPath().c_str());
    ShowWindow(session_.MainWindowHandle(), SW_SHOWNOACTIVATE);
    if (!session_.Load()) {
      out_ << "monkey: cannot load the plug-in: " << session_.Error() << '\n';
      return 1;
    }
    loaded_ = true;
    session_.Initialize();
    initialized_ = true;
    // One more pass than there are actions, and the last pass ends the session: with 1000 actions,
    // number 1001 is EndSession, and it is checked like the others.
    for (int number = 1; number <= options_.actions + 1; ++number) {
      const bool last = number > options_.actions;
      // Each action is judged against an observation taken just before it and one taken after
      // Settle has let its messages through.
      const Observation before = Observe();
      Expectation expect;
      const std::string action = last ? EndSession() : Act(before, expect);
      if (options_.verbose) out_ << "#" << number << " " << action << '\n';
      Settle();
      if (!CheckAfter(before, Observe(), expect)) {
        out_ << "monkey: check failed after action " << number << " (" << action
             << "): " << failure_ << '\n';
        return number;
      }
      // Counts only actions whose checks held; the failing one returns above, before it is
      // counted.
      ++actionsDone_;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char rate[32];
    // The rate is guarded against a zero elapsed time.
    std::snprintf(rate, sizeof rate, "%.1f", seconds > 0 ? actionsDone_ / seconds : 0.0);
    char took[32];
    std::snprintf(took, sizeof took, "%.1f", seconds);
    out_ << "monkey: seed " << options_.seed << ": " << options_.actions << " actions in " << took
         << " s (" << rate << " actions/s), " << checks_ << " checks held; " << calculations_
         << " calculations, " << boxes_ << " error boxes, " << windowsMade_ << " windows made, "
         << saves_ << " windows saved\n";
    return 0;
  }

 private:
  // --- random choices -------------------------------------------------------------------------

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  // Uniform(0, 99) gives 100 equally likely values, so Chance(30) holds for 0..29, which is 30 of
  // them.
  bool Chance(int percent) { return Uniform(0, 99) < percent; }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    // Precondition: items is not empty, or the range would be 0..-1.
    return items[static_cast<std::size_t>(Uniform(0, static_cast<int>(items.size()) - 1))];
  }

  std::string RandomText(const std::string& alphabet, int longest) {
    std::string text;
    // The length runs from 0 to longest inclusive, so an empty text is possible.
    const int length = Uniform(0, longest);
    for (int i = 0; i < length; ++i) {
      text += alphabet[static_cast<std::size_t>(Uniform(0, static_cast<int>(alphabet.size()) - 1))];
    }
    return text;
  }

  std::int32_t Coordinate() {
    // One time in ten an extreme, one in ten anywhere within ±2e9, and the other eight a plausible
    // image coordinate from 0 to 4000.
    switch (Uniform(0, 9)) {
      case 0:
        return Uniform(0, 1) != 0 ? INT32_MAX : INT32_MIN;
      case 1:
        return Uniform(-2000000000, 2000000000);
      default:
        return Uniform(0, 4000);
    }
  }

  Scene RandomScene() {
    Scene scene;
    // Width is a normal 1..5000 nine times in ten; otherwise it is 1, 100000 or INT32_MAX.
    scene.width =
        Chance(90) ? Uniform(1, 5000) : Pick(std::vector<std::int32_t>{1, 100000, INT32_MAX});
    scene.points = {Point{Coordinate(), Coordinate()}, Point{Coordinate(), Coordinate()}};
    // One scene in ten has both points equal, which is a measurement of zero length.
    if (Chance(10)) scene.points[1] = scene.points[0];
    // Sixty percent of scenes stop here well formed; the rest get exactly one of the eleven cases
    // below, each with a chance of 1 in 11.
    if (Chance(60)) return scene;
    switch (Uniform(0, 10)) {
      case 0:
        scene.imageOpen = false;
        break;
      case 1:
        scene.announcedImageId = Pick(std::vector<std::int32_t>{0, 5, -1, INT32_MAX});
        break;
      case 2:
        scene.widthUnwritten = true;
        break;
      case 3:
        scene.width = Pick(std::vector<std::int32_t>{0, -1, INT32_MIN});
        break;
      case 4:
        scene.reportedCount = Pick(std::vector<std::int32_t>{0, 1, 3, -1, 65537, INT32_MAX});
        break;
      case 5:
        scene.countUnwritten = true;
        break;
      case 6:
        // The list is resized to 0, 1 or 3 points, with any new ones copied from one random point;
        // half the time the reported count still says 2 and disagrees with the list.
        scene.points.resize(static_cast<std::size_t>(Pick(std::vector<int>{0, 1, 3})),
                            Point{Uniform(0, 100), Uniform(0, 100)});
        if (Chance(50)) scene.reportedCount = 2;
        break;
      case 7:
        scene.failingPoint = Uniform(0, 1);
        break;
      case 8:
        scene.unwrittenPoint = Uniform(0, 1);
        break;
      case 9:
        scene.points[0] = Point{65537, 0};  // a point that reads as the request itself
        break;
      default:
        scene.points.push_back(Point{1, 1});
        scene.reportedCount = 2;  // the first two of three
        break;
    }
    return scene;
  }

  std::string RandomFieldValue() {
    // Cases 0, 1 and 2 each come up 1 time in 8; the other five in 8 give arbitrary bytes.
    switch (Uniform(0, 7)) {
      case 0:
        return Pick(std::vector<std::string>{
            "12.5", "-3", "0",  "10000", "10001", "120", "4.99", "1e3",  "1E400",  "1e-400",
            ".",    "-",  " 7", "7 ",    "",      "abc", "0x10", "45.5", "2.5E-3", "99999999999"});
      case 1:
        return RandomText("0123456789", 120);
      case 2:
        return RandomText("0123456789.-eE+ ", 12);
      default: {
        // Any bytes but the line ends and NUL.
        std::string text;
        const int length = Uniform(0, 20);
        for (int i = 0; i < length; ++i) {
          char c = static_cast<char>(Uniform(1, 255));
          // Keeping CR and LF out means that a value written by DamageSettings after a tag stays
          // on its own line.
          if (c == '\r' || c == '\n') c = 'x';
#ifdef _WIN64
          // 64-bit Wine 8's edit control crashes the process on a text with U+02DC (byte 0x98
          // in code page 1252) in Tahoma; 32-bit Wine does not (docs/reliability.md).
          if (c == '\x98') c = 'y';
#endif
          text += c;
        }
        return text;
      }
    }
  }

  // Settings file contents: noise (no tag line can come of it: it has no ">"), valid lines in
  // any order with any line breaks, a cut-off file, or no file.
  std::string DamageSettings() {
    const std::string path = Session::SettingsPath();
    // Cases 3 and 4 both fall to the default, so valid-looking lines are written 2 times in 5.
    switch (Uniform(0, 4)) {
      case 0:
        std::remove(path.c_str());
        return "settings file removed";
      case 1: {
        std::string bytes;
        const int length = Uniform(0, 300);
        for (int i = 0; i < length; ++i) {
          char c = static_cast<char>(Uniform(0, 255));
          if (c == '>') c = '<';
          bytes += c;
        }
        WriteFile(path, bytes);
        return "settings file of noise, " + std::to_string(bytes.size()) + " bytes";
      }
      case 2: {
        const std::optional<std::string> old = ReadFile(path);
        if (!old || old->empty()) return "settings file left (nothing to cut)";
        // Cut to between 0 and size-1 bytes, so at least the last byte is always lost.
        const auto size = static_cast<std::size_t>(Uniform(0, static_cast<int>(old->size()) - 1));
        WriteFile(path, old->substr(0, size));
        return "settings file cut to " + std::to_string(size) + " bytes";
      }
      default: {
        std::vector<std::string> lines;
        const int count = Uniform(0, 6);
        for (int i = 0; i < count; ++i) {
          // Lines tagged 1001 are twice as likely as each other kind, and the last case writes
          // malformed lines.
          switch (Uniform(0, 5)) {
            case 0:
            case 1:
              lines.push_back("1001->" + RandomFieldValue());
              break;
            case 2:
              lines.push_back("1002->" + RandomFieldValue());
              break;
            case 3:
              lines.push_back("9990->" + std::to_string(Uniform(-5, 5)));
              break;
            case 4:
              lines.push_back("9991->" + RandomText("abc XYZ%-", 8));
              break;
            default:
              lines.push_back(Pick(std::vector<std::string>{
                  "$3E9->20", "0007->x", "noise%line", "short", "", kByteOrderMark + "1001->1"}));
              break;
          }
        }
        std::string bytes;
        for (const std::string& line : lines) {
          // "\r\n" appears twice in the list, so it is picked half the time and "\n" and "\r" a
          // quarter each.
          bytes += line + Pick(std::vector<std::string>{"\r\n", "\n", "\r", "\r\n"});
        }
        // One file in ten gets a NUL byte followed by a valid-looking line.
        if (Chance(10)) bytes += std::string(1, '\0') + "1001->after a NUL\r\n";
        WriteFile(path, bytes);
        return "settings file " + Printable(bytes);
      }
    }
  }

  // --- the plug-in's window ---------------------------------------------------------------------

  Observation Observe() const {
    Observation o;
    const PluginWindow window = PluginWindow::Find();
    o.windows = PluginWindow::Count();
    o.boxes = session_.Boxes().size();
    o.focus = GetFocus();
    o.file = ReadFile(Session::SettingsPath());
    // The count, boxes, focus and file are read even with no window; the window's fields then stay
    // null and empty.
    if (!window.Exists()) return o;
    o.window = window.Handle();
    o.visible = window.Visible();
    o.distanceField = window.DistanceField();
    o.fieldOfViewField = window.FieldOfViewField();
    o.distance = WindowText(o.distanceField);
    o.fieldOfView = WindowText(o.fieldOfViewField);
    o.label = WindowText(window.ResultLabel());
    return o;
  }

  HWND RandomField(const Observation& o) {
    // Meaningful only when the observation has a window; with none, both handles are null.
    return Chance(50) ? o.distanceField : o.fieldOfViewField;
  }

  // Sent rather than posted, so both button messages are handled before Press returns; x and y are
  // client coordinates.
  static void Press(HWND window, int x, int y) {
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  }

  std::string Calculate(Expectation& expect) {
    std::string what = "Calculate";
    if (Chance(50)) {
      scene_ = RandomScene();
      what += " on a new scene: " + Describe(scene_);
    }
    expect.calculated = true;
    ++calculations_;
    const PluginWindow window = PluginWindow::Find();
    // Half the time the button gets BM_CLICK and the other half a sent mouse press at 10,10 in its
    // client area; both count as one calculation.
    if (Chance(50)) {
      window.ClickCalculate();
      return what + " (BM_CLICK)";
    }
    Press(window.CalculateButton(), 10, 10);
    return what + " (mouse)";
  }

  std::string HoldArrow(const Observation& o, Expectation& expect) {
    const HWND field = RandomField(o);
    // The arrow pair is found by class name among the field's child windows; a field without one
    // ends the action.
    const HWND pair = FindWindowExA(field, nullptr, "TSpinButton", nullptr);
    if (pair == nullptr) return "no arrow pair";
    RECT r{};
    GetClientRect(pair, &r);
    const int up = Uniform(0, 1);
    // The up arrow is pressed 2 px below the top and the down arrow 3 px above the bottom, centred
    // across: a 16x20 pair is pressed at 8,2 or at 8,17.
    POINT p{r.right / 2, up != 0 ? 2 : r.bottom - 3};
    const int held = Pick(std::vector<int>{0, 50, 150, 300, 450, 600});
    POINT screen = p;
    ClientToScreen(pair, &screen);
    SetCursorPos(screen.x, screen.y);
    SendMessageA(pair, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    // The host's loop runs while the button is held, so the arrow's timers can fire; CheckSteps
    // later accepts any count of steps from 1 to 100.
    PumpMessagesFor(static_cast<unsigned>(held));
    SendMessageA(pair, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    expect.heldField = field;
    expect.heldDirection = up != 0 ? 1 : -1;
    return std::string(up != 0 ? "up" : "down") + " arrow of " + FieldName(o, field) + " held " +
           std::to_string(held) + " ms";
  }

  static std::string FieldName(const Observation& o, HWND field) {
    return field == o.distanceField ? "the distance" : "the field of view";
  }

  std::string PressKeys(const Observation& o, Expectation& expect) {
    struct Key {
      const char* name;
      WORD key;
      unsigned modifiers;
    };
    static const std::vector<Key> keys = {
        {"Up", VK_UP, kNoModifier},
        {"Down", VK_DOWN, kNoModifier},
        {"Home", VK_HOME, kNoModifier},
        {"End", VK_END, kNoModifier},
        {"Left", VK_LEFT, kNoModifier},
        {"Right", VK_RIGHT, kNoModifier},
        {"Delete", VK_DELETE, kNoModifier},
        {"Backspace", VK_BACK, kNoModifier},
        {"Tab", VK_TAB, kNoModifier},
        {"Shift+Tab", VK_TAB, kShiftKey},
        {"Shift+Insert", VK_INSERT, kShiftKey},
        {"Shift+Delete", VK_DELETE, kShiftKey},
        {"Ctrl+V", 'V', kCtrlKey},
        {"Ctrl+X", 'X', kCtrlKey},
        {"Ctrl+C", 'C', kCtrlKey},
        {"Ctrl+A", 'A', kCtrlKey},
        {"Ctrl+Insert", VK_INSERT, kCtrlKey},
        {"Shift+Home", VK_HOME, kShiftKey},
        {"Shift+End", VK_END, kShiftKey},
        {"Return", VK_RETURN, kNoModifier},
        {"Ctrl+Enter", VK_RETURN, kCtrlKey},
        {"Ctrl+I", 'I', kCtrlKey},
        {"Ctrl+J", 'J', kCtrlKey},
        {"Escape", VK_ESCAPE, kNoModifier},
        {"Space", VK_SPACE, kNoModifier},
    };
    const Key& key = Pick(keys);
    // Step and paste or copy expectations are set only when the key surely lands in a field: the
    // window is visible and in the foreground, and a field has the focus.
    const bool inField = o.visible && GetForegroundWindow() == o.window &&
                         (o.focus == o.distanceField || o.focus == o.fieldOfViewField);
    if (inField && (key.key == VK_UP || key.key == VK_DOWN) && key.modifiers == kNoModifier) {
      expect.steppedField = o.focus;
      expect.stepDirection = key.key == VK_UP ? 1 : -1;
    }
    // Paste and copy: the field refuses the one and is not changed by the other.
    const bool paste = (key.key == 'V' && key.modifiers == kCtrlKey) ||
                       (key.key == VK_INSERT && key.modifiers == kShiftKey);
    const bool copy = (key.key == 'C' && key.modifiers == kCtrlKey) ||
                      (key.key == VK_INSERT && key.modifiers == kCtrlKey);
    if (inField && (paste || copy)) expect.unchangedField = o.focus;
    host::PressKey(key.key, key.modifiers);
    return std::string("key ") + key.name;
  }

  std::string ContextMenu(const Observation& o, Expectation& expect) {
    const HWND field = RandomField(o);
    struct Item {
      const char* name;
      WORD key;
    };
    static const std::vector<Item> items = {{"Paste", 'P'},      {"Cut", 'T'},
                                            {"Copy", 'C'},       {"Delete", 'D'},
                                            {"Select All", 'A'}, {"nothing", VK_ESCAPE}};
    const Item& item = Pick(items);
    // Paste, Copy and dismissing the menu must leave the field's text as it was; Cut, Delete and
    // Select All are not checked for text.
    if (item.key == 'P' || item.key == 'C' || item.key == VK_ESCAPE) expect.unchangedField = field;
    host::PressKey(item.key);
    // The menu's own loop takes the key; should the item be disabled, the menu is closed.
    const UINT_PTR closer = SetTimer(nullptr, 0, 300, CloseMenu);
    RECT r{};
    GetWindowRect(field, &r);
    // Sent with screen coordinates 5 px inside the field's top-left corner; it returns when the
    // menu closes, and then the closing timer is killed.
    SendMessageA(field, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(field),
                 MAKELPARAM(r.left + 5, r.top + 5));
    KillTimer(nullptr, closer);
    return std::string("context menu of ") + FieldName(o, field) + ": " + item.name;
  }

  bool ModuleMapped() const {
    const std::string& path = options_.pluginPath;
    // Only the file name is looked up, the text after the last backslash, slash or colon:
    // "C:\plug\measure.dll" gives "measure.dll". A path with no separator gives npos + 1, which is
    // 0, so the whole path is used.
    return GetModuleHandleA(path.substr(path.find_last_of("\\/:") + 1).c_str()) != nullptr;
  }

  // After an unload: the host's loop runs until the library's module is gone (a modal loop's
  // hold on it is given back from the host's loop), for a few seconds at most.
  void LetTheModuleGo() {
    // 150 rounds of 20 ms each, about three seconds at most.
    for (int round = 0; round < 150 && ModuleMapped(); ++round) PumpMessagesFor(20);
  }

  // The host finalises and unloads the plug-in, or does one of the two, from a timer that one of
  // the plug-in's modal loops dispatches.
  std::string InsideLoop(Expectation& expect) {
    static const std::vector<LoopKind> kinds = {
        LoopKind::kBox,        LoopKind::kMenu,         LoopKind::kFieldMenu, LoopKind::kMove,
        LoopKind::kSystemMenu, LoopKind::kLengthDialog, LoopKind::kLensDialog};
    const LoopKind kind = Pick(kinds);
    // 0 finalizes and unloads, 1 only unloads and 2 only finalizes, in the same order as kSteps.
    const int steps = Uniform(0, 2);
    static const char* const kSteps[] = {"finalize and unload", "unload", "finalize"};
    // The box loop is opened by Calculate, so it counts toward the calculations reported at the
    // end.
    if (kind == LoopKind::kBox) {
      ++calculations_;
      windowDuringBox_ = false;
    }
    bool unloaded = false;
    const bool ran = RunInsideLoop(kind, PluginWindow::Find(), session_, [&] {
      if (steps != 1) session_.Finalize();
      if (steps != 2) {
        session_.Unload();
        unloaded = true;
      }
    });
    if (!ran) return std::string("the ") + LoopName(kind) + " loop ended before the host's timer";
    // Every combination of steps takes the window away, so from now on a window must not be found.
    windowExpected_ = false;
    if (unloaded) {
      loaded_ = false;
      initialized_ = false;
      LetTheModuleGo();
      // Makes CheckAfter confirm that the library's module is no longer mapped.
      expect.moduleGone = true;
    } else {
      Settle();
    }
    return std::string(kSteps[steps]) + " inside the " + LoopName(kind) + " loop";
  }

  // Logoff: every top-level window of the host's thread is asked and told, as the system does;
  // the process is then ended by the system, which the host here stands in for by unloading.
  std::string SessionEnds(Expectation& expect) {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&windows));
    std::string blocked;
    for (HWND window : windows) {
      // A window that answers zero would refuse the logoff; the last such window's class goes into
      // the description, but WM_ENDSESSION still goes to every window.
      if (SendMessageA(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF) == 0) {
        blocked = " (" + ClassNameOf(window) + " would block it)";
      }
    }
    for (HWND window : windows) SendMessageA(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    // The file is read right after WM_ENDSESSION and before the unload, so CheckAfter demands that
    // the unload leave it unchanged.
    expect.fileAtSessionEnd = ReadFile(Session::SettingsPath());
    return "logoff" + blocked + ", then " + Unload();
  }

  // Another process (here: a handle of this one, which shares the same way) holds the settings
  // file while the window is made: exclusively (the window cannot read it) or as a writer that
  // lets readers in.
  std::string ActivateWhileHeld(Expectation& expect) {
    const bool exclusive = Chance(50);
    // Share mode 0 makes the open exclusive, while FILE_SHARE_READ lets readers in but not
    // writers; OPEN_EXISTING fails when there is no file.
    HANDLE held = CreateFileA(Session::SettingsPath().c_str(), GENERIC_READ | GENERIC_WRITE,
                              exclusive ? 0 : FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    // The window is made while the handle is still open; the handle is closed only after Activate
    // returns.
    session_.Activate();
    windowExpected_ = true;
    expect.activated = true;
    if (held == INVALID_HANDLE_VALUE) return "activate (no settings file to hold)";
    CloseHandle(held);
    // Only an exclusive hold makes the window's load fail; CheckNewWindow then expects the design
    // values and a save of changes only.
    expect.loadHeld = exclusive;
    return std::string("activate while another process holds the settings file ") +
           (exclusive ? "exclusively" : "for writing, sharing reading");
  }

  // A reader (sharing reading, writing and deleting) holds the file while the window goes.
  std::string FinalizeWhileRead() {
    // With all three share flags, the open handle leaves the window's save free to write, delete
    // or rename; CheckAfter's search for ".~" names then shows whether a temporary file was left.
    HANDLE held = CreateFileA(Session::SettingsPath().c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    session_.Finalize();
    Settle();
    windowExpected_ = false;
    if (held == INVALID_HANDLE_VALUE) return "finalize, dispatched (no settings file to read)";
    CloseHandle(held);
    return "finalize, dispatched while another process reads the settings file";
  }

  // Another program holds the clipboard while "Copy result" or "Copy details" is chosen from the
  // result's menu: for a moment (the copy lands once it lets go) or throughout (the copy fails,
  // with a beep, and the clipboard keeps what it held).
  std::string CopyWhileClipboardBusy(const Observation& o, Expectation& expect) {
    const bool throughout = Chance(50);
    const int item = Uniform(0, 1);
    // A distinct text such as "held 417" goes on first, so a copy that failed shows as the
    // clipboard still holding it.
    const std::string before = "held " + std::to_string(Uniform(0, 999));
    PutOnClipboard(session_.MainWindowHandle(), before);
    std::vector<MenuItemShown> items;
    {
      // The holder lives only for this block, so it is released and its thread has ended before
      // the checks read the clipboard.
      const ClipboardHolder holder(throughout ? INFINITE : 50);
      // item 0 is Copy result and item 1 is Copy details; RightClick returns the menu items it
      // saw.
      items = PluginWindow::Find().RightClick(PluginWindow::OnTheResult(), item);
    }
    // A copy is expected only when the holder let go, the menu had its four items and the chosen
    // item was enabled.
    const bool copied =
        !throughout && items.size() == 4 && items[static_cast<std::size_t>(item)].enabled;
    // Copy result must give the label without its first four characters, so "L = 12.500" gives
    // "12.500"; Copy details is checked only for starting with the whole label.
    expect.clipboard = !copied ? before : item == 0 ? o.label.substr(4) : o.label;
    expect.clipboardStart = copied && item == 1;
    return std::string(item == 0 ? "Copy result" : "Copy details") +
           " while another program holds the clipboard " +
           (throughout ? "throughout" : "for 50 ms") + (items.empty() ? " (no menu opened)" : "");
  }

  // The host unloads the plug-in; its loop then runs until the library is gone. (A modal loop of
  // the plug-in that ended in this same pass of the host's loop keeps the library for a few
  // milliseconds more: its hold is given back from the host's loop, docs/reliability.md.)
  std::string Unload() {
    session_.Unload();
    LetTheModuleGo();
    loaded_ = false;
    initialized_ = false;
    windowExpected_ = false;
    return "unload";
  }

  std::string Reload() {
    // On failure the flags stay as they were, so the next action still sees the library unloaded.
    if (!session_.Load()) return "load failed: " + session_.Error();
    loaded_ = true;
    session_.Initialize();
    initialized_ = true;
    return "load and initialize";
  }

  // One action, chosen among those that fit the host's state.
  std::string Act(const Observation& o, Expectation& expect) {
    if (!loaded_) {
      // While unloaded: 30% damage the settings file, otherwise the plug-in is loaded again.
      return Chance(30) ? DamageSettings() : Reload();
    }
    if (o.window == nullptr) {
      // Loaded with no window: cases 0 and 1 damage the file, cases 7 to 9 activate plainly, and
      // each other case gets one chance in ten.
      switch (Uniform(0, 9)) {
        case 0:
        case 1:
          return DamageSettings();
        case 2:
          session_.Finalize();
          return "finalize without a window";
        case 3:
          session_.Initialize();
          return "initialize again";
        case 4:
          scene_ = RandomScene();
          return "new scene: " + Describe(scene_);
        case 5:
          return Unload();
        case 6:
          return ActivateWhileHeld(expect);
        default:
          session_.Activate();
          windowExpected_ = true;
          expect.activated = true;
          return "activate";
      }
    }
    const int roll = Uniform(0, 99);
    // The roll ranges below add up: 0..7 clicks a field (8%), 8..21 types keys (14%), and so on. A
    // hidden window takes 0..39 to activate and 40..59 to finalize, while rolls from 60 fall
    // through to the ordinary actions.
    if (!o.visible && roll < 60) {
      // A hidden window takes no user input: the host brings it back, or lets it go.
      if (roll < 40) {
        session_.Activate();
        expect.activated = true;
        return "activate (shows the hidden window)";
      }
      session_.Finalize();
      Settle();
      windowExpected_ = false;
      return "finalize, dispatched";
    }
    if (roll < 8) {
      Press(RandomField(o), 5, 5);
      return "click into a field";
    }
    if (roll < 22) {
      const std::string keys = RandomText("0123456789.-.-+eE ,ab/", 4);
      TypeKeys(keys);
      return "type keys " + Printable(keys);
    }
    if (roll < 30) {
      const auto byte = static_cast<unsigned char>(Uniform(0, 255));
      const HWND focus = GetFocus();
      // A character goes only to a focused control that is a child of the plug-in's window.
      if (focus == nullptr || GetParent(focus) != o.window)
        return "no field to type a character into";
      expect.undo = byte == 26;  // Ctrl+Z takes the last change back
      if (Chance(50)) {
        // Sent, the character is handled at once; posted, it waits in the queue for Settle's
        // dispatch, as typed input does.
        SendMessageA(focus, WM_CHAR, byte, 1);
        return "character " + std::to_string(byte) + " sent";
      }
      PostMessageA(focus, WM_CHAR, byte, 1);
      return "character " + std::to_string(byte) + " typed";
    }
    if (roll < 46) return PressKeys(o, expect);
    if (roll < 48) {
      const std::string text = Chance(50) ? RandomText("0123456789.-", 6) : RandomFieldValue();
      host::PutOnClipboard(session_.MainWindowHandle(), text);
      return "clipboard holds " + Printable(text);
    }
    if (roll < 54) {
      const HWND field = RandomField(o);
      // The deltas include fractions of a notch (±1), whole and double notches, and the 16-bit
      // extremes; a delta of 0 expects no step.
      const int delta = Pick(std::vector<int>{120, -120, 240, -240, 1, -1, 32767, -32768, 0});
      RECT r{};
      GetWindowRect(field, &r);
      if (delta != 0) {
        expect.steppedField = field;
        expect.stepDirection = delta > 0 ? 1 : -1;
      }
      // The delta is cut to 16 bits for the high word, so -120 becomes 0xFF88; the position is in
      // screen coordinates.
      PostMessageA(field, WM_MOUSEWHEEL,
                   MAKEWPARAM(0, static_cast<WORD>(static_cast<std::int16_t>(delta))),
                   MAKELPARAM(r.left + 5, r.top + 5));
      return "wheel " + std::to_string(delta) + " over " + FieldName(o, field);
    }
    if (roll < 57) return HoldArrow(o, expect);
    if (roll < 59) return ContextMenu(o, expect);
    if (roll < 72) return Calculate(expect);
    if (roll < 74) {
      scene_ = RandomScene();
      return "new scene: " + Describe(scene_);
    }
    if (roll < 77) {
      PluginWindow::Find().Close();
      return "close";
    }
    if (roll < 82) {
      session_.Activate();
      expect.activated = true;
      return "activate";
    }
    if (roll < 84) {
      SetForegroundWindow(session_.MainWindowHandle());
      return "the host's window activated";
    }
    if (roll < 87) {
      session_.Finalize();
      Settle();
      windowExpected_ = false;
      return "finalize, dispatched";
    }
    if (roll < 89) {
      // Activate comes right after Finalize while the release request is still queued; the check
      // demands a window that is visible and active.
      session_.Finalize();
      session_.Activate();
      expect.activated = true;
      return "finalize, then activate before the release is dispatched";
    }
    if (roll < 90) {
      // The unload comes before the queued release is dispatched; LetTheModuleGo then pumps until
      // the module is gone.
      session_.Finalize();
      return "finalize, then " + Unload() + " before the release is dispatched";
    }
    if (roll < 92) {
      // The release request waits in the queue; the error box's loop dispatches it while the
      // click is being handled.
      scene_ = RandomScene();
      // With no image open, the Calculate click is sure to bring up the error box.
      scene_.imageOpen = false;
      session_.Finalize();
      expect.calculated = true;
      expect.releaseInBox = true;
      // Cleared here, so that only the box callback during this click can set it; CheckAfter
      // requires it to be true.
      windowDuringBox_ = false;
      ++calculations_;
      PluginWindow::Find().ClickCalculate();
      windowExpected_ = false;
      return "finalize, then Calculate with no image (the box's loop dispatches the release)";
    }
    // Unloads and loads again in one action; the description records whether the load failed.
    if (roll < 94) return Unload() + ", " + Reload();
    if (roll < 96) return InsideLoop(expect);
    // Only on a visible window; otherwise roll 96 falls through to the logoff.
    if (roll < 97 && o.visible) return CopyWhileClipboardBusy(o, expect);
    if (roll < 98) return SessionEnds(expect);
    if (roll < 99) return FinalizeWhileRead();
    // Roll 99 damages the settings file.
    return DamageSettings();
  }

  std::string EndSession() {
    if (loaded_) return Unload() + " (end of the session)";
    return "end of the session";
  }

  // --- checks -----------------------------------------------------------------------------------

  // Counts one check; the message is made only when it failed.
  bool Holds(bool holds) {
    ++checks_;
    return holds;
  }
  bool Fail(const std::string& what) {
    // Only the first failure's message is kept and reported.
    if (failure_.empty()) failure_ = what;
    return false;
  }

  static int Count(const std::string& text, char c) {
    return static_cast<int>(std::count(text.begin(), text.end(), c));
  }

  // No character that the field refuses got in (a typed LF brings its CR with it).
  bool NoRefusedCharacterAdded(const std::string& before, const std::string& after,
                               const char* field) {
    if (before == after) return Holds(true);
    bool added = false;
    for (int value = 0; value < 256; ++value) {
      const auto c = static_cast<char>(value);
      // Typeable characters are skipped, and so is CR, which is counted against the line breaks
      // below.
      if (monkey::TypeableCharacter(static_cast<unsigned char>(value)) || c == '\r') continue;
      added = added || Count(after, c) > Count(before, c);
    }
    // Each added CR must be matched by an added LF: two new CRs with only one new LF fail.
    const int addedBreaks = std::max(0, Count(after, '\n') - Count(before, '\n'));
    added = added || Count(after, '\r') - Count(before, '\r') > addedBreaks;
    if (!Holds(!added)) {
      return Fail(std::string(field) + ": a refused character got in: " + Printable(before) +
                  " became " + Printable(after));
    }
    return true;
  }

  const FieldRules& RulesOf(const Observation& o, HWND field) const {
    return field == o.distanceField ? monkey::kDistanceRules : monkey::kFieldOfViewRules;
  }
  static const std::string& TextOf(const Observation& o, HWND field) {
    return field == o.distanceField ? o.distance : o.fieldOfView;
  }

  // After "Calculate" was pressed, or the label changed or a box appeared anyhow.
  bool CheckCalculation(const Observation& before, const Observation& after,
                        const Expectation& expect) {
    const std::size_t newBoxes = after.boxes - before.boxes;
    const bool labelChanged = after.label != before.label;
    // A label change or a new box without a pressed Calculate is also checked against the expected
    // outcome.
    if (!expect.calculated && newBoxes == 0 && !labelChanged) return true;
    // The expected outcome comes from the current scene and the fields as they are after the
    // action.
    const monkey::Outcome outcome =
        monkey::ExpectedCalculation(scene_, after.distance, after.fieldOfView);
    auto context = [&] {
      return " (scene: " + Describe(scene_) + "; fields " + Printable(after.distance) + ", " +
             Printable(after.fieldOfView) + ")";
    };
    if (outcome.box) {
      boxes_ += newBoxes;
      if (!Holds(!labelChanged)) {
        return Fail("the label changed to " + Printable(after.label) + " although the box \"" +
                    outcome.text + "\" was due" + context());
      }
      // Exactly one box is required after a pressed Calculate; with none pressed, any positive
      // number passes.
      if (!Holds(newBoxes >= 1 && (!expect.calculated || newBoxes == 1))) {
        return Fail(std::to_string(newBoxes) + " boxes instead of one \"" + outcome.text + "\"" +
                    context());
      }
      for (std::size_t i = before.boxes; i < after.boxes; ++i) {
        if (!Holds(session_.Boxes()[i].seen.text == outcome.text)) {
          return Fail("box \"" + session_.Boxes()[i].seen.text + "\" instead of \"" + outcome.text +
                      "\"" + context());
        }
      }
      return true;
    }
    if (!Holds(newBoxes == 0)) {
      return Fail("a box \"" + session_.Boxes().back().seen.text + "\" where the label was due" +
                  context());
    }
    // The text of the computation's exact result; its neighbours' texts are accepted too.
    bool matches = after.label == outcome.text;
    if (!matches) {
      // Reads the number after the four-character prefix, so "L = 12.500" gives 12.5.
      const double length = std::strtod(outcome.text.c_str() + 4, nullptr);
      for (const std::string& text : monkey::AcceptedResultTexts(length)) {
        matches = matches || after.label == text;
      }
    }
    if (!Holds(matches)) {
      return Fail("the label shows " + Printable(after.label) + ", expected " +
                  Printable(outcome.text) + context());
    }
    return true;
  }

  // The window went: the file holds the store's lines for what the fields held.
  bool CheckSave(const Observation& before, const Observation& after) {
    ++saves_;
    // A field that had the focus is left as the window goes: an out-of-range number is then
    // written clamped first.
    std::vector<std::string> distances = {before.distance};
    std::vector<std::string> fieldsOfView = {before.fieldOfView};
    if (before.focus == before.distanceField) {
      distances.push_back(monkey::LeftText(monkey::kDistanceRules, before.distance));
    }
    if (before.focus == before.fieldOfViewField) {
      fieldsOfView.push_back(monkey::LeftText(monkey::kFieldOfViewRules, before.fieldOfView));
    }
    // Up to two distance texts and two field-of-view texts give four candidates, and one matching
    // file is enough; after a failed load, the save must write only what differs from stored_.
    bool saved = false;
    for (const std::string& distance : distances) {
      for (const std::string& fieldOfView : fieldsOfView) {
        StoredValues values = stored_;
        values.distance = distance;
        values.fieldOfView = fieldOfView;
        saved = saved || (loadFailed_ ? after.file == monkey::FileAfterChangesOnly(before.file,
                                                                                   stored_, values)
                                      : after.file == monkey::FileAfterSave(before.file, values));
      }
    }
    // A failed load affects the save of one window only.
    loadFailed_ = false;
    if (!Holds(saved)) {
      StoredValues values = stored_;
      values.distance = before.distance;
      values.fieldOfView = before.fieldOfView;
      return Fail("the settings file holds " +
                  (after.file ? Printable(*after.file) : std::string("nothing")) + ", expected " +
                  Printable(monkey::FileAfterSave(before.file, values)));
    }
    return true;
  }

  bool CheckNewWindow(const Observation& before, const Observation& after,
                      const Expectation& expect) {
    ++windowsMade_;
    // A file held exclusively cannot be read: the window shows its design values, and its save
    // writes only what changes.
    loadFailed_ = expect.loadHeld && before.file.has_value();
    // stored_ becomes what the model reads from the file, or the design values when the load
    // failed; later saves are compared against it.
    stored_ = monkey::Restored(loadFailed_ ? std::nullopt : before.file);
    if (!Holds(after.distance == stored_.distance && after.fieldOfView == stored_.fieldOfView)) {
      return Fail("the new window shows " + Printable(after.distance) + ", " +
                  Printable(after.fieldOfView) + " from the file " +
                  (before.file ? Printable(*before.file) : std::string("(none)")) + ", expected " +
                  Printable(stored_.distance) + ", " + Printable(stored_.fieldOfView));
    }
    // A new window always shows this empty result, whatever the file held.
    if (!Holds(after.label == "L = 00.000")) {
      return Fail("the new window's label shows " + Printable(after.label));
    }
    if (!Holds(after.visible)) return Fail("the new window is hidden");
    if (!Holds(after.boxes == before.boxes)) return Fail("a box while the window was made");
    return true;
  }

  bool CheckSteps(const Observation& before, const Observation& after, const Expectation& expect) {
    if (expect.unchangedField != nullptr &&
        !Holds(TextOf(after, expect.unchangedField) == TextOf(before, expect.unchangedField))) {
      return Fail("a paste or copy request changed " +
                  Printable(TextOf(before, expect.unchangedField)) + " into " +
                  Printable(TextOf(after, expect.unchangedField)));
    }
    if (expect.steppedField != nullptr) {
      const std::string& old = TextOf(before, expect.steppedField);
      const std::string& now = TextOf(after, expect.steppedField);
      const std::string expected =
          monkey::SteppedText(RulesOf(before, expect.steppedField), old, expect.stepDirection);
      if (!Holds(now == expected)) {
        return Fail("a step made " + Printable(old) + " into " + Printable(now) + ", expected " +
                    Printable(expected));
      }
    }
    if (expect.heldField != nullptr) {
      const std::string& old = TextOf(before, expect.heldField);
      const std::string& now = TextOf(after, expect.heldField);
      std::string text = old;
      bool reached = false;
      // Holding an arrow may step any number of times, so the texts after 1, 2 and up to 100 steps
      // are tried in turn, stopping at the first match.
      for (int steps = 1; steps <= 100 && !reached; ++steps) {
        text = monkey::SteppedText(RulesOf(before, expect.heldField), text, expect.heldDirection);
        reached = text == now;
      }
      if (!Holds(reached)) {
        return Fail("holding an arrow made " + Printable(old) + " into " + Printable(now) +
                    ", which no number of steps gives");
      }
    }
    return true;
  }

  bool CheckAfter(const Observation& before, const Observation& after, const Expectation& expect) {
    // The checks for the whole host come first; the checks on a window follow only when a window
    // exists.
    if (!Holds(after.windows <= 1)) return Fail(std::to_string(after.windows) + " measure windows");
    if (!Holds((after.window != nullptr) == windowExpected_)) {
      return Fail(windowExpected_ ? "the window is gone" : "a window is left");
    }
    std::string temporary;
    for (const std::string& name : ProgramFolderEntries()) {
      // Any file name in the program's folder that contains ".~" counts as a temporary file left
      // behind.
      if (name.find(".~") != std::string::npos) temporary = name;
    }
    if (!Holds(temporary.empty())) return Fail("a temporary file is left: " + temporary);
    if (expect.releaseInBox && !Holds(windowDuringBox_)) {
      return Fail("the window was destroyed while its click handler was running");
    }
    if (expect.moduleGone && !Holds(!ModuleMapped())) {
      return Fail("the library's module is still mapped after it was unloaded");
    }
    if (expect.fileAtSessionEnd && !Holds(after.file == *expect.fileAtSessionEnd)) {
      return Fail("the settings file changed after the logoff's save: " +
                  (after.file ? Printable(*after.file) : std::string("nothing")));
    }
    if (expect.clipboard) {
      const std::string now = ClipboardText();
      const bool holds =
          expect.clipboardStart ? now.rfind(*expect.clipboard, 0) == 0 : now == *expect.clipboard;
      if (!Holds(holds)) {
        return Fail("the clipboard holds " + Printable(now) + ", expected " +
                    (expect.clipboardStart ? "a text starting with " : "") +
                    Printable(*expect.clipboard));
      }
    }
    // A window that disappeared or was replaced must have saved; CheckSave runs before the return
    // for a missing window.
    const bool gone = before.window != nullptr && after.window != before.window;
    if (gone && !CheckSave(before, after)) return false;
    if (after.window == nullptr) {
      // With no window, the boxes of this action still count toward the total.
      boxes_ += after.boxes - before.boxes;
      return true;
    }
    DWORD_PTR answer = 0;
    // WM_NULL with a 5 s timeout and SMTO_ABORTIFHUNG finds a window whose thread no longer
    // dispatches messages.
    if (!Holds(SendMessageTimeoutA(after.window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer) !=
               0)) {
      return Fail("the window does not answer");
    }
    if (!Holds(after.distanceField != nullptr && after.fieldOfViewField != nullptr)) {
      return Fail("a field is missing");
    }
    if (expect.activated && !Holds(after.visible && GetActiveWindow() == after.window)) {
      return Fail("the activated window is not the active one");
    }
    // A different handle means a new window, so only its initial state is checked, not
    // calculations or edits.
    if (after.window != before.window) return CheckNewWindow(before, after, expect);
    if (!CheckCalculation(before, after, expect)) return false;
    // After Ctrl+Z a field may get back an earlier text, so the refused-character check is
    // skipped.
    if (!expect.undo &&
        (!NoRefusedCharacterAdded(before.distance, after.distance, "the distance") ||
         !NoRefusedCharacterAdded(before.fieldOfView, after.fieldOfView, "the field of view"))) {
      return false;
    }
    return CheckSteps(before, after, expect);
  }

  const MonkeyOptions& options_;
  std::ostream& out_;
  std::mt19937 random_;
  Scene scene_ = [] {
    Scene scene;
    // The starting scene has two points 100 apart on the same row.
    scene.points = {Point{100, 300}, Point{200, 300}};
    return scene;
  }();
  // Declared after scene_, which its constructor receives, so scene_ is built first.
  Session session_;
  bool loaded_ = false;
  bool initialized_ = false;
  bool windowExpected_ = false;
  bool windowDuringBox_ = false;  // whether the window existed while the last box was up
  bool loadFailed_ = false;       // the window's load failed: its save writes only changes
  // What the model says the file stores for each field; each new window sets it and the save check
  // uses it.
  StoredValues stored_;
  std::string failure_;
  long checks_ = 0;
  int actionsDone_ = 0;
  int calculations_ = 0;
  std::size_t boxes_ = 0;
  int windowsMade_ = 0;
  int saves_ = 0;
};

// --- the supervising process -------------------------------------------------------------------

std::string Quote(const std::string& argument) { return "\"" + argument + "\""; }

struct ChildResult {
  bool passed = false;
  int failedAction = 0;  // 0 when unknown (a crash or a hang)
  std::string how;
};

ChildResult RunChild(const MonkeyOptions& options, int actions, bool verbose) {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  char folder[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  const std::string report =
      std::string(folder) + "measure-monkey-" + std::to_string(GetCurrentProcessId()) + ".txt";
  // A stale report is removed first, so only this child's number can be read.
  std::remove(report.c_str());
  std::string command = Quote(self) + " --monkey " + std::to_string(options.seed) + " --actions " +
                        std::to_string(actions) + " --plugin " + Quote(options.pluginPath) +
                        " --monkey-child --monkey-report " + Quote(report);
  if (verbose) command += " --verbose";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // The child writes to the same console handles, which it inherits because CreateProcessA is
  // passed TRUE for inheritance.
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  // CreateProcessA may modify the command line it is given, so it gets a writable copy.
  std::vector<char> line(command.begin(), command.end());
  line.push_back('\0');
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return {false, 0, "the session's process could not be started"};
  }
  // A session that hangs is stopped: a generous limit per action.
  const DWORD limit = 120000u + 2000u * static_cast<DWORD>(actions);
  ChildResult result;
  if (WaitForSingleObject(process.hProcess, limit) == WAIT_TIMEOUT) {
    TerminateProcess(process.hProcess, 3);
    WaitForSingleObject(process.hProcess, INFINITE);
    result.how = "hung";
  }
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  // A hang overrides the exit status, which would be the 3 given to TerminateProcess.
  result.passed = status == 0 && result.how.empty();
  if (!result.passed && result.how.empty()) {
    std::ifstream in(report);
    // A report with no number means the child ended some other way, such as a crash that exited
    // with its exception code.
    if (!(in >> result.failedAction)) {
      char code[16];
      std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(status));
      result.how = std::string("ended with status ") + code;
    } else {
      result.how = "failed a check after action " + std::to_string(result.failedAction);
    }
  }
  std::remove(report.c_str());
  return result;
}

int Supervise(const MonkeyOptions& options, std::ostream& out) {
  out.flush();
  const ChildResult full = RunChild(options, options.actions, options.verbose);
  if (full.passed) return 0;
  out << "monkey: seed " << options.seed << ": the session " << full.how
      << "; looking for the shortest failing prefix\n";
  // The prefixes of one seed are the same actions: the shortest that still fails, by halving.
  int failing =
      full.failedAction > 0 ? std::min(full.failedAction, options.actions) : options.actions;
  int passing = 0;
  // Invariant: the first `passing` actions succeed and the first `failing` fail; from failing 100
  // the tries are 50, then 25 or 75, and about seven runs settle it.
  while (failing - passing > 1) {
    const int middle = passing + (failing - passing) / 2;
    out << "monkey: trying the first " << middle << " actions\n";
    out.flush();
    const ChildResult prefix = RunChild(options, middle, false);
    if (prefix.passed) {
      passing = middle;
    } else {
      // A failure reported earlier than middle narrows the bound further.
      failing = prefix.failedAction > 0 ? std::min(prefix.failedAction, middle) : middle;
    }
  }
  out << "monkey: FAILED: seed " << options.seed << ", shortest failing prefix: " << failing
      << " actions (repeat: measure-host --monkey " << options.seed << " --actions " << failing
      << " --verbose). Its actions:\n";
  out.flush();
  // The shortest prefix runs once more with verbose output so that its actions are printed; a pass
  // here means the failure did not repeat.
  const ChildResult shown = RunChild(options, failing, true);
  out << "monkey: the prefix " << (shown.passed ? "passed this time (not repeatable)" : shown.how)
      << '\n';
  return kChecksFailed;
}

}  // namespace

std::optional<MonkeyOptions> ParseMonkeyOptions(const std::vector<std::string>& arguments,
                                                std::string& error) {
  error.clear();
  // Without --monkey the arguments belong to another mode, and no error is set.
  if (std::find(arguments.begin(), arguments.end(), "--monkey") == arguments.end()) {
    return std::nullopt;
  }
  MonkeyOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (option == "--verbose") {
      options.verbose = true;
      continue;
    }
    if (option == "--monkey-child") {
      options.child = true;
      continue;
    }
    // Every other option takes a value; at the end of the list a known option lacks its value and
    // an unknown one is reported as unknown.
    if (i + 1 == arguments.size()) {
      error = option == "--monkey" || option == "--actions" || option == "--plugin" ||
                      option == "--monkey-report"
                  ? option + " needs a value"
                  : "unknown option " + option;
      return std::nullopt;
    }
    const std::string& value = arguments[++i];
    if (option == "--monkey") {
      if (!ReadNumber(value, options.seed)) {
        error = "--monkey needs a seed (an unsigned 32-bit number), not " + value;
        return std::nullopt;
      }
    } else if (option == "--actions") {
      // from_chars accepts a minus sign for a signed type, so a negative count is refused here.
      if (!ReadNumber(value, options.actions) || options.actions < 0) {
        error = "--actions needs a number of actions, not " + value;
        return std::nullopt;
      }
    } else if (option == "--plugin") {
      options.pluginPath = value;
    } else if (option == "--monkey-report") {
      options.reportPath = value;
    } else {
      error = "unknown option " + option + " with --monkey";
      return std::nullopt;
    }
  }
  return options;
}

std::string MonkeyUsage() {
  return "       measure-host --monkey SEED [--actions N] [--plugin PATH] [--verbose]\n"
         "  a random session of N actions (default 1000) from SEED, checked after every action;\n"
         "  on a failure it prints the seed and the shortest prefix of actions that still fails\n";
}

int RunMonkey(const MonkeyOptions& options, std::ostream& out) {
  if (!options.child) {
    return Supervise(options, out);
  }
  // Only the child runs the session; the crash filter is set there so that a crash ends the child
  // with its exception code for RunChild to show.
  SetUnhandledExceptionFilter(ReportCrash);
  Runner runner(options, out);
  const int failed = runner.Run();
  out.flush();
  if (failed != 0 && !options.reportPath.empty()) {
    // The number of the failing action goes to the report file, from which the supervisor reads
    // it.
    std::ofstream(options.reportPath) << failed << '\n';
  }
  return failed == 0 ? 0 : kChecksFailed;
}

}  // namespace host
