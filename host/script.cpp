/*
 * Runs a host script: one command per line, each split into blank-separated words and carried out
 * against a Session, which loads the plug-in, and the Scene it measures. RunScript builds one
 * Runner and feeds it the lines in order, stopping at the first command that fails. Run echoes
 * each command, Dispatch carries it out, and the Session's floating-point environment is checked
 * afterwards. Commands that open one of the plug-in's modal loops or dialogs run further commands
 * from inside it by calling Run again, so Runner is entered again while a command is still
 * running. ReadScript and DefaultScript supply the lines.
 */
#include "host/script.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include "host/bitmap.h"
#include "host/clipboard.h"
#include "host/dialog_window.h"
#include "host/image_file.h"
#include "host/key_input.h"
#include "host/main_window.h"
#include "host/modal_loop.h"
#include "host/plugin_window.h"
#include "host/report.h"
#include "host/screen_capture.h"
#include "host/session.h"

namespace host {
namespace {

// Splits at any run of blanks, tabs or line ends; no word is ever empty.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) {
    words.push_back(word);
  }
  return words;
}

// What follows the first `count` words of the line, without the blank after them.
std::string Rest(const std::string& line, std::size_t count) {
  // Each pass skips the blanks before a word and then the word itself; only the one blank after
  // the last counted word is dropped, so further blanks stay in the result. Example: "type
  // distance 15.5" with count 2 stops at index 13 and returns "15.5". A line of no more than count
  // words gives an empty result.
  std::size_t at = 0;
  for (std::size_t i = 0; i < count; ++i) {
    at = line.find_first_not_of(" \t", at);
    at = line.find_first_of(" \t", at);
    if (at == std::string::npos) {
      return {};
    }
  }
  return line.substr(at + 1);
}

// The whole text must be the number: "12x", "" and "+5" fail, as do values outside the 32-bit
// range.
bool ReadInt(const std::string& text, std::int32_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

// "3,4" gives x 3 and y 4; "3,4,5" fails because "4,5" is not a whole number.
bool ReadPoint(const std::string& text, Point& point) {
  const std::size_t comma = text.find(',');
  return comma != std::string::npos && ReadInt(text.substr(0, comma), point.x) &&
         ReadInt(text.substr(comma + 1), point.y);
}

// Never returns, since ExitProcess ends every thread of the process.
DWORD WINAPI ExitFromThread(LPVOID) { ExitProcess(0); }

BOOL CALLBACK AddWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

// EnumThreadWindows lists only the thread's top-level windows; AddWindow returns TRUE so the
// enumeration runs to the last one.
std::vector<HWND> ThreadTopLevelWindows() {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), AddWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

// Splits "a,b c,d" at the commas.
std::vector<std::string> CommaList(const std::string& text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  // Every comma ends an item, so "a,,b" gives three items with an empty one in the middle, and an
  // empty text gives one empty item; Run treats an empty item as a blank line.
  for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1) {
    items.push_back(text.substr(start, comma - start));
  }
  items.push_back(text.substr(start));
  return items;
}

// Splits "a b; c d" at the semicolons, each part without the blanks around it.
std::vector<std::string> SemicolonList(const std::string& text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  for (;;) {
    // find gives npos for the last part; min turns that into the text's end.
    const std::size_t end = std::min(text.find(';', start), text.size());
    const std::string item = text.substr(start, end - start);
    const std::size_t first = item.find_first_not_of(" \t");
    // Parts holding only blanks are dropped, so "a;;b" and "a;b;" both give two items.
    if (first != std::string::npos) {
      items.push_back(item.substr(first, item.find_last_not_of(" \t") - first + 1));
    }
    if (end == text.size()) return items;
    start = end + 1;
  }
}

class Runner {
 public:
  // out_ is declared, and so bound, before session_; the box callback captures this and reaches
  // session_ only when a box is reported, after construction.
  Runner(const std::string& pluginPath, Scene& scene, std::ostream& out, FloatingPointSettings fpu)
      : out_(out),
        session_(
            pluginPath, scene,
            [this](const ErrorBox& box) { ReportBox(out_, box, session_.MainWindowHandle()); },
            &out, fpu) {}

  // False after a command that failed (it has said why). A command run from inside one of the
  // plug-in's loops runs under the plug-in's floating-point environment, not the host's: the
  // check after it (`checkEnvironment`) is left to the command that opened the loop.
  bool Run(const std::string& line, bool checkEnvironment = true) {
    const std::vector<std::string> words = Words(line);
    // A word is never empty, so words[0][0] exists; a first word starting with '#' makes the line
    // a comment.
    if (words.empty() || words[0][0] == '#') {
      return true;
    }
    const std::string& command = words[0];
    // The line has a non-blank here, so find_first_not_of cannot give npos; the echo drops only
    // the leading indentation.
    out_ << "> " << line.substr(line.find_first_not_of(" \t")) << '\n';
    const bool ok = Dispatch(command, words, line);
    if (checkEnvironment) {
      session_.CheckEnvironment(command.c_str());
    }
    out_.flush();
    return ok;
  }

 private:
  bool Fail(const std::string& why) {
    out_ << "error: " << why << '\n';
    return false;
  }

  // Fail returns false, so the expression is false after the reason has been printed.
  bool NeedLibrary() { return session_.Loaded() || Fail("the plug-in is not loaded"); }

  // Looks the window up again, since an earlier command may have closed or created it.
  bool NeedWindow(PluginWindow& window) {
    window = PluginWindow::Find();
    return window.Exists() || Fail("the plug-in has no window");
  }

  bool Dispatch(const std::string& command, const std::vector<std::string>& words,
                const std::string& line) {
    Scene& scene = session_.CurrentScene();
    // Found once for the commands that only read; the commands that need a window call NeedWindow,
    // which looks it up again.
    PluginWindow window = PluginWindow::Find();
    if (command == "load") {
      if (!session_.Load()) {
        return Fail(session_.Error());
      }
      out_ << "plug-in loaded\n";
    } else if (command == "unload") {
      session_.Unload();
      out_ << "plug-in unloaded\n";
    } else if (command == "initialize") {
      if (!NeedLibrary()) return false;
      const std::int32_t result = session_.Initialize();
      out_ << "plugin name: " << session_.Name() << '\n'
           << "plugin description: " << session_.Description() << '\n'
           << "pi_initialize returned " << result << '\n';
    } else if (command == "activate") {
      if (!NeedLibrary()) return false;
      session_.Activate();
    } else if (command == "finalize") {
      if (!NeedLibrary()) return false;
      session_.Finalize();
    } else if (command == "pump") {
      session_.Pump();
      // Each message TakeThreadMessages hands over is printed in hex; std::dec restores decimal
      // output for later lines.
      for (const unsigned message : TakeThreadMessages()) {
        out_ << "a message posted to the host's thread: 0x" << std::hex << message << std::dec
             << '\n';
      }
    } else if (command == "wait") {
      std::int32_t ms = 0;
      // Negative or non-numeric waits fail; zero is allowed.
      if (words.size() != 2 || !ReadInt(words[1], ms) || ms < 0)
        return Fail("wait needs milliseconds");
      PumpMessagesFor(static_cast<unsigned>(ms));
    } else if (command == "type") {
      if (words.size() < 2 || (words[1] != "distance" && words[1] != "fov")) {
        return Fail("type needs distance or fov");
      }
      if (!NeedWindow(window)) return false;
      // Rest keeps the text after the field's word as written, blanks inside it included.
      PluginWindow::Type(
          words[1] == "distance" ? window.DistanceField() : window.FieldOfViewField(),
          Rest(line, 2));
    } else if (command == "click") {
      if (!NeedWindow(window)) return false;
      window.ClickCalculate();
      // The result label is printed right away, so the script shows what the click produced.
      ReportResult(out_);
    } else if (command == "tab") {
      HWND focus = GetFocus();
      // The key down goes to the focus before the press and the key up to whatever has the focus
      // after it, since Tab may move the focus on key down.
      SendMessageA(focus, WM_KEYDOWN, VK_TAB, 0x000F0001);
      SendMessageA(GetFocus(), WM_KEYUP, VK_TAB, static_cast<LPARAM>(0xC00F0001u));
      HWND now = GetFocus();
      out_ << "focus: " << (now != nullptr ? ClassNameOf(now) : "none") << '\n';
    } else if (command == "close") {
      if (!NeedWindow(window)) return false;
      window.Close();
    } else if (command == "show") {
      ReportWindow(out_);
    } else if (command == "result") {
      ReportResult(out_);
    } else if (command == "layout") {
      ReportLayout(out_);
    } else if (command == "describe") {
      ReportDescription(out_);
    } else if (command == "settings") {
      ReportSettings(out_);
    } else if (command == "screenshot") {
      if (words.size() < 2) return Fail("screenshot needs a file");
      if (!NeedWindow(window)) return false;
      // Painted before the capture so the screenshot shows the window's current contents.
      PaintNow(window.Handle());
      const std::string path = Rest(line, 1);
      if (!WriteBmp(path, CaptureScreen(window.WindowRect()))) return Fail("cannot write " + path);
      out_ << "screenshot saved: " << path << '\n';
    } else if (command == "tooltip") {
      if (!NeedWindow(window)) return false;
      const std::optional<std::string> tip = window.ToolTipTextAt(PluginWindow::OnTheResult());
      out_ << "tooltip:" << (tip ? "" : " none") << '\n';
      // Splits the tip into lines at CRLF and prints each indented. Trace "a\r\nb": end 1 prints
      // "a", start becomes 3; end 4 prints "b", start becomes 6 and the loop ends. An empty tip
      // prints one empty line, and a tip ending in CRLF prints a last empty line.
      for (std::size_t start = 0; tip && start <= tip->size();) {
        const std::size_t end = std::min(tip->find("\r\n", start), tip->size());
        out_ << "  " << tip->substr(start, end - start) << '\n';
        start = end + 2;
      }
    } else if (command == "hover") {
      if (!NeedWindow(window)) return false;
      // Waits up to 3000 milliseconds for the tip to show.
      out_ << (window.Hover(PluginWindow::OnTheResult(), 3000) ? "tooltip shown"
                                                               : "no tooltip shown")
           << '\n';
    } else if (command == "menu") {
      static const std::vector<std::string> kChoices = {"result", "details"};
      std::int32_t hold = 0;
      if (words.size() < 2 || words.size() > 3 || (words.size() == 3 && !ReadInt(words[2], hold)))
        return Fail("menu needs result, details or none, and may hold it open MS");
      if (!NeedWindow(window)) return false;
      const auto chosen = std::find(kChoices.begin(), kChoices.end(), words[1]);
      // "result" is item 0 and "details" item 1; any other word, such as "none", gives -1, which
      // closes the menu without choosing.
      const int item = chosen != kChoices.end() ? static_cast<int>(chosen - kChoices.begin()) : -1;
      const std::vector<MenuItemShown> items = window.RightClick(
          PluginWindow::OnTheResult(), item, static_cast<DWORD>(std::max(hold, 0)));
      out_ << "menu:" << (items.empty() ? " none" : "");
      for (const MenuItemShown& shown : items) {
        out_ << " [" << shown.caption << (shown.enabled ? "]" : " (disabled)]");
      }
      out_ << '\n';
    } else if (command == "in-loop") {
      LoopKind kind;
      if (words.size() != 3 || !ReadLoopKind(words[1], kind))
        return Fail(
            "in-loop needs box, menu, field-menu, move, system-menu, length-dialog or "
            "lens-dialog, and steps");
      if (!NeedWindow(window)) return false;
      // The steps are a single word split at commas, so each step can only be a one-word command;
      // each runs inside the loop with the environment check after it.
      const bool ran = RunInsideLoop(kind, window, session_, [this, &words] {
        for (const std::string& step : CommaList(words[2])) {
          Run(step);
        }
      });
      out_ << (ran ? "loop ended" : "the loop ended before the steps ran") << '\n';
      // A loop that ended before its steps counts as a failure and stops the script.
      return ran;
    } else if (command == "dialog") {
      if (words.size() < 2 || (words[1] != "length" && words[1] != "lens"))
        return Fail("dialog needs length or lens, and steps");
      if (!NeedWindow(window)) return false;
      std::vector<std::function<void()>> steps;
      // Here the steps are the rest of the line split at semicolons, so they may carry blanks and
      // arguments.
      for (const std::string& step : SemicolonList(Rest(line, 2))) {
        // The step is captured by value because the lambdas run after this loop has finished; the
        // environment check is skipped because the plug-in's floating-point environment is in
        // force inside the dialog.
        steps.push_back([this, step] { Run(step, false); });
      }
      const std::size_t ran = RunInDialog(
          window, words[1] == "length" ? DialogKind::kKnownLength : DialogKind::kLens, steps);
      out_ << "dialog ended after " << ran << " of " << steps.size() << " steps\n";
    } else if (command == "dialog-type") {
      std::int32_t index = 0;
      if (words.size() < 3 || !ReadInt(words[1], index) || index < 0)
        return Fail("dialog-type needs a field's number and a text");
      // A number past the dialog's last field gives null and the command fails.
      const HWND field = DialogWindow::Find().Field(static_cast<std::size_t>(index));
      if (field == nullptr) return Fail("the dialog has no such field");
      PluginWindow::Type(field, Rest(line, 2));
    } else if (command == "dialog-key") {
      static const std::pair<const char*, std::pair<WORD, unsigned>> kKeys[] = {
          {"return", {VK_RETURN, kNoModifier}},
          {"escape", {VK_ESCAPE, kNoModifier}},
          {"tab", {VK_TAB, kNoModifier}},
          {"shift-tab", {VK_TAB, kShiftKey}}};
      // The word count is checked inside the match, so a missing or extra word fails with the same
      // message as an unknown key.
      const auto key = std::find_if(std::begin(kKeys), std::end(kKeys), [&words](const auto& k) {
        return words.size() == 2 && words[1] == k.first;
      });
      if (key == std::end(kKeys)) return Fail("dialog-key needs return, escape, tab or shift-tab");
      PressKey(key->second.first, key->second.second);
    } else if (command == "dialog-ok" || command == "dialog-cancel") {
      const HWND button = DialogWindow::Find().Button(command == "dialog-ok" ? "OK" : "Cancel");
      if (button == nullptr) return Fail("no dialog is up");
      // BM_CLICK presses the button as a mouse click would.
      SendMessageA(button, BM_CLICK, 0, 0);
    } else if (command == "dialog-close") {
      const DialogWindow dialog = DialogWindow::Find();
      if (!dialog.Exists()) return Fail("no dialog is up");
      SendMessageA(dialog.Handle(), WM_CLOSE, 0, 0);
    } else if (command == "dialog-show") {
      const DialogWindow dialog = DialogWindow::Find();
      out_ << "dialog:" << (dialog.Exists() ? " \"" + dialog.Caption() + "\"" : " none") << '\n';
      for (HWND child : dialog.Exists() ? dialog.Children() : std::vector<HWND>{}) {
        out_ << "  " << ClassNameOf(child) << " \"" << WindowText(child) << '"'
             << (GetFocus() == child ? ", focus" : "") << '\n';
      }
    } else if (command == "module") {
      // Everything up to the last backslash, slash or colon is cut off, so "dir\measure.dll" asks
      // for "measure.dll"; "gone" means the module is no longer mapped in the process.
      const std::string name =
          session_.PluginPath().substr(session_.PluginPath().find_last_of("\\/:") + 1);
      out_ << "plug-in module: " << (GetModuleHandleA(name.c_str()) != nullptr ? "mapped" : "gone")
           << '\n';
    } else if (command == "clipboard") {
      out_ << "clipboard: " << ClipboardText() << '\n';
    } else if (command == "points") {
      // The old points are cleared first; a bad pair fails after the pairs before it have been
      // stored.
      scene.points.clear();
      for (std::size_t i = 1; i < words.size(); ++i) {
        Point point;
        if (!ReadPoint(words[i], point)) return Fail("points needs X,Y pairs, not " + words[i]);
        scene.points.push_back(point);
      }
    } else if (command == "open") {
      // A file the host cannot read leaves it with no image open, and the script goes on.
      if (words.size() < 2) return Fail("open needs a file");
      Image image;
      std::string message;
      // The message is printed whether or not the file could be opened, and the command still
      // succeeds.
      OpenImage(Rest(line, 1), scene, image, message);
      out_ << message << '\n';
    } else if (command == "image" || command == "no-image") {
      scene.imageOpen = command == "image";
    } else if (command == "width") {
      if (words.size() != 2 || !ReadInt(words[1], scene.width)) return Fail("width needs a number");
    } else if (command == "fail-point") {
      std::int32_t index = 0;
      if (words.size() != 2 || !ReadInt(words[1], index)) return Fail("fail-point needs an index");
      // The index is stored as given; negative values are not refused here.
      scene.failingPoint = index;
    } else if (command == "deliver-all") {
      scene.failingPoint.reset();
    } else if (command == "hold-settings") {
      // Another program opens measure.ini and keeps it open: access r, w or rw; sharing the
      // letters r, w, d (read, write, delete) or none.
      if (words.size() != 3) return Fail("hold-settings needs an access and a sharing");
      // The letters may appear in any order and other characters are ignored, so "rw" and "wr"
      // mean the same; a sharing word with none of r, w and d, such as "none", shares nothing.
      const DWORD access = (words[1].find('r') != std::string::npos ? GENERIC_READ : 0u) |
                           (words[1].find('w') != std::string::npos ? GENERIC_WRITE : 0u);
      const DWORD sharing = (words[2].find('r') != std::string::npos ? FILE_SHARE_READ : 0u) |
                            (words[2].find('w') != std::string::npos ? FILE_SHARE_WRITE : 0u) |
                            (words[2].find('d') != std::string::npos ? FILE_SHARE_DELETE : 0u);
      // Only one handle is held at a time: the previous one is closed before the new open.
      if (held_ != INVALID_HANDLE_VALUE) CloseHandle(held_);
      // OPEN_EXISTING makes the hold fail when measure.ini does not exist yet.
      held_ = CreateFileA(Session::SettingsPath().c_str(), access, sharing, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
      if (held_ == INVALID_HANDLE_VALUE) return Fail("cannot hold measure.ini");
      out_ << "measure.ini held\n";
    } else if (command == "release-settings") {
      if (held_ != INVALID_HANDLE_VALUE) CloseHandle(held_);
      held_ = INVALID_HANDLE_VALUE;
    } else if (command == "destroy-main-window") {
      session_.DestroyMainWindow();
    } else if (command == "end-session") {
      // What the system does at logoff: asks every top-level window of the thread, then tells
      // each that the session ends.
      for (const bool ending : {false, true}) {
        // The windows are listed again for each pass, so a window destroyed while answering the
        // query is not told that the session ends.
        for (HWND top : ThreadTopLevelWindows()) {
          const LRESULT answer = ending
                                     ? SendMessageA(top, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF)
                                     : SendMessageA(top, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
          // A zero answer to WM_QUERYENDSESSION is a refusal; it is reported, and WM_ENDSESSION is
          // still sent in the second pass.
          if (!ending && answer == 0) {
            out_ << ClassNameOf(top) << " would block the logoff\n";
          }
        }
      }
      out_ << "session ended\n";
    } else if (command == "terminate") {
      // Ended from outside, as the system ends the programs of a session that ends: no library
      // hears of it.
      out_.flush();
      // The stream is flushed first because nothing in this process runs after the call.
      TerminateProcess(GetCurrentProcess(), 0);
    } else if (command == "exit") {
      // Ends the process at once, as a host that quits without unloading the plug-in does.
      out_.flush();
      ExitProcess(0);
    } else if (command == "fpu") {
      FloatingPointSettings fpu;
      if (words.size() < 2 || words.size() > 3) return Fail("fpu needs CW [MXCSR]");
      fpu.x87Control = ReadRegisterValue(words[1]);
      if (words.size() == 3) fpu.mxcsr = ReadRegisterValue(words[2]);
      // An MXCSR value is optional, but when given it must parse as well as the control word.
      if (!fpu.x87Control || (words.size() == 3 && !fpu.mxcsr))
        return Fail("fpu needs 16-bit values such as 0x027F");
      session_.ChangeEnvironment(fpu);
      // Prints the environment now in force, after the change.
      out_ << "fpu: " << DescribeFloatingPointEnvironment() << '\n';
    } else if (command == "thread-fpu") {
      out_ << "new thread: " << DescribeNewThreadEnvironment() << '\n';
    } else if (command == "exit-from-thread") {
      // Ends the process from a thread of its own while this thread, the window's, waits: the
      // system stops the window's thread before the library hears of the process's end.
      out_.flush();
      HANDLE thread = CreateThread(nullptr, 0, ExitFromThread, nullptr, 0, nullptr);
      if (thread == nullptr) return Fail("cannot start a thread");
      // Waits without a limit; if the thread ends and the process lives on, the command fails.
      WaitForSingleObject(thread, INFINITE);
      return Fail("the process did not end");
    } else if (command == "codepage") {
      out_ << "ANSI code page: " << GetACP() << '\n';
    } else if (command == "echo") {
      out_ << Rest(line, 1) << '\n';
    } else {
      return Fail("unknown command " + command);
    }
    return true;
  }

  std::ostream& out_;
  Session session_;
  HANDLE held_ = INVALID_HANDLE_VALUE;  // measure.ini as another program holds it
};

}  // namespace

// A screenshot line is added after the click only when a path is given.
std::vector<std::string> DefaultScript(const std::string& screenshotPath) {
  std::vector<std::string> lines = {
      "load", "initialize", "activate", "show", "type distance 15.5", "type fov 45.5", "click",
  };
  if (!screenshotPath.empty()) {
    lines.push_back("screenshot " + screenshotPath);
  }
  const std::vector<std::string> rest = {
      "close", "show", "activate", "show", "finalize", "pump", "show", "unload", "settings",
  };
  lines.insert(lines.end(), rest.begin(), rest.end());
  return lines;
}

int RunScript(const std::vector<std::string>& lines, const std::string& pluginPath, Scene& scene,
              std::ostream& out, FloatingPointSettings fpu) {
  // One Runner, and so one Session, serves all lines, so state carries from command to command.
  Runner runner(pluginPath, scene, out, fpu);
  for (const std::string& line : lines) {
    // The first failing command ends the script with code 1; the lines after it are not run.
    if (!runner.Run(line)) {
      return 1;
    }
  }
  return 0;
}

bool ReadScript(const std::string& path, std::vector<std::string>& lines) {
  // Text mode; a carriage return still left at a line's end is removed below.
  std::ifstream in(path);
  if (!in) {
    return false;
  }
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    // Lines are appended to what the vector already holds; blank and comment lines are kept for
    // Run to skip.
    lines.push_back(line);
  }
  return true;
}

}  // namespace host
