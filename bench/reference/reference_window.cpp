// The measure window written with nothing but Win32 calls: the yardstick for the plug-in's own
// costs. It is a plug-in with the same three entry points, so the host stand-in loads and times
// it exactly as it does measure.dll, and it makes the same window: the same window classes (the
// form's and the arrow pair's of its own; the labels, the button and the fields copies of the
// system's STATIC, BUTTON and EDIT under the plug-in's class names), the same styles, extended
// styles, places, sizes, texts and fonts, the same painting. A click on "Calculate" asks the host
// for the image, its width and the two points, reads both fields, computes L and shows it in the
// result label, which sizes itself to its text, and puts the result's details into the system's
// tooltip over the label and its frame (made at the first result, brought up to date at each
// one after it).
//
// What the plug-in does beyond that is left out, because neither a first activation nor a click
// needs it: the fields do not filter or step, the arrows do not repeat, there is no copy menu,
// and the fields' texts are read from "measure.ini" but never written back. Nothing of the
// project is linked in.

#include <windows.h>
#include <commctrl.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

using HostServiceProc = std::int32_t(__stdcall*)(std::int32_t, std::int32_t, std::int32_t,
                                                 std::int32_t);

constexpr UINT kReleaseMessage = WM_APP + 1;
constexpr int kClientWidth = 191;
constexpr int kClientHeight = 88;
constexpr DWORD kFormStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle =
    WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE | WS_EX_CONTROLPARENT | WS_EX_TOPMOST;
constexpr DWORD kChildStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE;
constexpr int kArrowWidth = 15;
const RECT kBevel = {88, 52, 88 + 93, 52 + 28};

struct Field {
  const char* key;  // its tag in the settings file
  int left;
  double minimum;
  double maximum;
  double unreadable;
  char text[64];
  HWND window;
};

struct State {
  HostServiceProc service = nullptr;
  HWND owner = nullptr;
  HWND form = nullptr;
  HWND labels[3] = {};
  HWND result = nullptr;
  HWND button = nullptr;
  HWND focus = nullptr;
  HWND tip = nullptr;
  HFONT windowFont = nullptr;
  HFONT buttonFont = nullptr;
  HFONT resultFont = nullptr;
  HDC measuring = nullptr;
  WNDPROC staticProc = nullptr;
  WNDPROC buttonProc = nullptr;
  WNDPROC editProc = nullptr;
  bool registered = false;
  bool shown = false;
  Field distance = {"1001", 8, 0, 10000, 10, "15.5", nullptr};
  Field fieldOfView = {"1002", 100, 5, 120, 45, "45.5", nullptr};
};

State state;

HINSTANCE Module() {
  HMODULE module = nullptr;
  GetModuleHandleExA(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCSTR>(&Module), &module);
  return module;
}

LRESULT CALLBACK LabelProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  return CallWindowProcA(state.staticProc, w, m, wp, lp);
}
LRESULT CALLBACK ButtonProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  return CallWindowProcA(state.buttonProc, w, m, wp, lp);
}
LRESULT CALLBACK FieldProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  return CallWindowProcA(state.editProc, w, m, wp, lp);
}

LRESULT CALLBACK ArrowsProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_PAINT) {
    return DefWindowProcA(window, msg, wParam, lParam);
  }
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  const int upHeight = client.bottom / 2;
  RECT up = {0, 0, client.right, upHeight};
  RECT down = {0, upHeight - 1, client.right, client.bottom};
  DrawFrameControl(dc, &up, DFC_SCROLL, DFCS_SCROLLUP);
  DrawFrameControl(dc, &down, DFC_SCROLL, DFCS_SCROLLDOWN);
  EndPaint(window, &paint);
  return 0;
}

// A label sizes itself to its text, its left edge fixed.
SIZE TextSize(HFONT font, const char* text) {
  HGDIOBJ old = SelectObject(state.measuring, font);
  TEXTMETRICA metrics{};
  GetTextMetricsA(state.measuring, &metrics);
  SIZE size{};
  GetTextExtentPoint32A(state.measuring, text, static_cast<int>(std::strlen(text)), &size);
  SelectObject(state.measuring, old);
  size.cy = metrics.tmHeight;
  return size;
}

double FieldValue(const Field& field) {
  char text[128];
  GetWindowTextA(field.window, text, 101);  // the first 100 characters
  char* end = nullptr;
  double value = std::strtod(text, &end);
  if (end == text || *end != '\0' || !std::isfinite(value)) {
    if (text[0] != '\0') {
      MessageBeep(MB_OK);
    }
    value = field.unreadable;
  }
  return value < field.minimum ? field.minimum : value > field.maximum ? field.maximum : value;
}

void ShowError(const char* message) {
  MessageBoxA(state.owner, message, "Error", MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_TOPMOST);
}

// The details the result's tooltip shows, over the result label and its frame.
void ShowDetails(const char* text) {
  if (state.tip == nullptr) {
    INITCOMMONCONTROLSEX common{sizeof common, ICC_BAR_CLASSES};
    InitCommonControlsEx(&common);
    state.tip = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, TOOLTIPS_CLASSA, nullptr,
                                WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0, state.form,
                                nullptr, Module(), nullptr);
    if (state.tip == nullptr) {
      return;
    }
    SendMessageA(state.tip, TTM_SETMAXTIPWIDTH, 0, 400);
  }
  RECT label;
  GetWindowRect(state.result, &label);
  MapWindowPoints(nullptr, state.form, reinterpret_cast<POINT*>(&label), 2);
  const RECT places[2] = {label, kBevel};
  const bool added = SendMessageA(state.tip, TTM_GETTOOLCOUNT, 0, 0) != 0;
  // The text in Unicode, as it is meant whatever the ANSI code page (its bytes are Western).
  wchar_t wide[256];
  if (MultiByteToWideChar(1252, 0, text, -1, wide, 256) == 0) {
    wide[0] = L'\0';
  }
  for (UINT i = 0; i < 2; ++i) {
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;  // version 5 of the control refuses the whole structure
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = state.form;
    tool.uId = i + 1;
    tool.rect = places[i];
    tool.lpszText = wide;
    const auto info = reinterpret_cast<LPARAM>(&tool);
    if (added) {
      SendMessageW(state.tip, TTM_NEWTOOLRECTW, 0, info);
      SendMessageW(state.tip, TTM_UPDATETIPTEXTW, 0, info);
    } else {
      SendMessageW(state.tip, TTM_ADDTOOLW, 0, info);
    }
  }
}

void Calculate() {
  const HostServiceProc host = state.service;
  if (host == nullptr) {
    return;
  }
  auto operand = [](std::int32_t* p) {
    return static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(p));
  };
  const std::int32_t image = host(16, 4096, 0, 0);
  if (image == 0) {
    ShowError("No images opened inside Velicore");
    return;
  }
  std::int32_t width = 0;
  std::int32_t height = 0;
  host(1, image, operand(&width), operand(&height));
  if (width <= 0) {
    ShowError("The image has no width");
    return;
  }
  std::int32_t count = 65537;
  std::int32_t countOther = 65537;
  host(12, image, operand(&count), operand(&countOther));
  if (count != 2) {
    ShowError("Select two points over the image");
    return;
  }
  std::int32_t x[2];
  std::int32_t y[2];
  for (std::int32_t i = 0; i < 2; ++i) {
    x[i] = 65537;
    y[i] = i;
    if (host(12, image, operand(&x[i]), operand(&y[i])) == 0) {
      ShowError("Please select two points over the image");
      return;
    }
  }
  const long double dx = static_cast<long double>(x[0]) - x[1];
  const long double dy = static_cast<long double>(y[0]) - y[1];
  const double pixels = static_cast<double>(std::sqrt(dx * dx + dy * dy));
  const double ratio = static_cast<double>(static_cast<long double>(pixels) / width);
  const long double halfAngle = static_cast<long double>(FieldValue(state.fieldOfView)) / 2;
  const long double tangent = std::tan(halfAngle * 3.14159265358979323846264338327950288L / 180);
  const long double distance = FieldValue(state.distance);
  const double length = static_cast<double>(distance * ratio * tangent * 2);

  char text[64];
  std::snprintf(text, sizeof text, "L = %.5G", length);
  SetWindowTextA(state.result, text);
  const SIZE size = TextSize(state.resultFont, text);
  RECT r;
  GetWindowRect(state.result, &r);
  if (r.right - r.left != size.cx || r.bottom - r.top != size.cy) {
    SetWindowPos(state.result, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  char details[256];
  if (pixels == 0) {
    std::snprintf(details, sizeof details,
                  "%s\r\np = 0 px of W = %d px\r\nD = %.15G, F = %.15G\xB0\r\n"
                  "The two points coincide.",
                  text, static_cast<int>(width), static_cast<double>(distance),
                  static_cast<double>(halfAngle * 2));
  } else {
    std::snprintf(details, sizeof details,
                  "%s \xB1 %.2G\r\np = %.5G px of W = %d px\r\nD = %.15G, F = %.15G\xB0\r\n"
                  "\xB1: each point one pixel off",
                  text, length * 2 / pixels, pixels, static_cast<int>(width),
                  static_cast<double>(distance), static_cast<double>(halfAngle * 2));
  }
  ShowDetails(details);
}

LRESULT CALLBACK FormProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      // The lowered box around the result.
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      HBRUSH dark = GetSysColorBrush(COLOR_BTNSHADOW);
      HBRUSH light = GetSysColorBrush(COLOR_BTNHIGHLIGHT);
      const RECT& b = kBevel;
      const RECT top = {b.left, b.top, b.right, b.top + 1};
      const RECT left = {b.left, b.top, b.left + 1, b.bottom};
      const RECT bottom = {b.left, b.bottom - 1, b.right, b.bottom};
      const RECT right = {b.right - 1, b.top, b.right, b.bottom};
      FillRect(dc, &top, dark);
      FillRect(dc, &left, dark);
      FillRect(dc, &bottom, light);
      FillRect(dc, &right, light);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      const bool result = reinterpret_cast<HWND>(lParam) == state.result;
      SetTextColor(dc, result ? RGB(0, 0, 128) : GetSysColor(COLOR_WINDOWTEXT));
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_COMMAND:
      if (reinterpret_cast<HWND>(lParam) == state.button && HIWORD(wParam) == BN_CLICKED) {
        Calculate();
        return 0;
      }
      break;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window, focus)) {
          state.focus = focus;
        }
      } else if (HIWORD(wParam) == 0) {
        SetFocus(state.focus != nullptr ? state.focus : state.button);
      }
      return 0;
    case WM_CLOSE:
      ShowWindow(window, SW_HIDE);
      return 0;
    case kReleaseMessage:
      DestroyWindow(window);
      return 0;
    case WM_NCDESTROY:
      state.form = nullptr;
      state.tip = nullptr;  // went with the form, its owner
      state.focus = nullptr;
      state.shown = false;
      break;
    default:
      break;
  }
  return DefWindowProcA(window, msg, wParam, lParam);
}

// A copy of a system class under the plug-in's name; its windows go to `proc`, which passes
// everything on to the system's procedure, kept in `original`.
bool RegisterCopy(const char* system, const char* name, WNDPROC proc, WNDPROC& original) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  if (!GetClassInfoExA(nullptr, system, &wc)) {
    return false;
  }
  original = wc.lpfnWndProc;
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = proc;
  wc.hInstance = Module();
  wc.lpszClassName = name;
  wc.style &= ~static_cast<UINT>(CS_GLOBALCLASS);
  return RegisterClassExA(&wc) != 0;
}

bool RegisterOwn(const char* name, UINT style, WNDPROC proc) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.hInstance = Module();
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.lpszClassName = name;
  return RegisterClassExA(&wc) != 0;
}

void UnregisterClasses() {
  for (const char* name : {"TForm1", "TSpinButton", "TLabel", "TBitBtn", "TDoubSpin"}) {
    UnregisterClassA(name, Module());
  }
  state.registered = false;
}

bool RegisterClasses() {
  if (state.registered) {
    return true;
  }
  state.registered = RegisterOwn("TForm1", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, FormProc) &&
                     RegisterOwn("TSpinButton", CS_HREDRAW | CS_VREDRAW, ArrowsProc) &&
                     RegisterCopy("STATIC", "TLabel", LabelProc, state.staticProc) &&
                     RegisterCopy("BUTTON", "TBitBtn", ButtonProc, state.buttonProc) &&
                     RegisterCopy("EDIT", "TDoubSpin", FieldProc, state.editProc);
  if (!state.registered) {
    UnregisterClasses();
  }
  return state.registered;
}

HFONT MakeFont(int height, int weight, DWORD charset, const char* face) {
  return CreateFontA(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, charset, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

// The fields' texts from "measure.ini" beside the host's program: the lines "1001->text" and
// "1002->text".
void ReadSettings() {
  char path[MAX_PATH + 16];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) {
    return;
  }
  char* slash = std::strrchr(path, '\\');
  std::strcpy(slash != nullptr ? slash + 1 : path, "measure.ini");
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return;
  }
  char content[4096];
  DWORD read = 0;
  if (!ReadFile(file, content, sizeof content - 1, &read, nullptr)) {
    read = 0;
  }
  CloseHandle(file);
  content[read] = '\0';
  for (char* line = content; *line != '\0';) {
    char* next = line + std::strcspn(line, "\r\n");
    const char ending = *next;
    *next = '\0';
    for (Field* field : {&state.distance, &state.fieldOfView}) {
      if (std::strncmp(line, field->key, 4) == 0 && std::strncmp(line + 4, "->", 2) == 0) {
        std::snprintf(field->text, sizeof field->text, "%s", line + 6);
      }
    }
    line = ending == '\0' ? next : next + 1;
  }
}

HWND Child(const char* className, const char* text, DWORD style, DWORD exStyle, int x, int y,
           int width, int height, HWND parent, HFONT font) {
  HWND window = CreateWindowExA(exStyle, className, text, style, x, y, width, height, parent,
                                nullptr, Module(), nullptr);
  if (window != nullptr && font != nullptr) {
    SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  return window;
}

HWND MakeLabel(const char* text, int x, int y, HFONT font) {
  const SIZE size = TextSize(font, text);
  return Child("TLabel", text, kChildStyle | SS_LEFT | SS_NOPREFIX, 0, x, y, size.cx, size.cy,
               state.form, font);
}

void MakeField(Field& field) {
  field.window =
      Child("TDoubSpin", field.text,
            kChildStyle | WS_TABSTOP | WS_CLIPCHILDREN | ES_LEFT | ES_AUTOHSCROLL | ES_MULTILINE,
            WS_EX_CLIENTEDGE, field.left, 20, 81, 22, state.form, state.windowFont);
  // The arrow pair inside the field, and the text area left of it.
  RECT client;
  GetClientRect(field.window, &client);
  Child("TSpinButton", "", kChildStyle, 0, 81 - kArrowWidth - 5, 0, kArrowWidth, 22 - 5,
        field.window, nullptr);
  RECT area = {0, 0, client.right - kArrowWidth - 2, client.bottom + 1};
  SendMessageA(field.window, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&area));
}

bool CreateForm() {
  if (!RegisterClasses()) {
    return false;
  }
  if (state.windowFont == nullptr) {
    state.windowFont = MakeFont(11, FW_NORMAL, DEFAULT_CHARSET, "Tahoma");
    state.buttonFont = MakeFont(12, FW_NORMAL, DEFAULT_CHARSET, "Tahoma");
    state.resultFont = MakeFont(15, FW_BOLD, ANSI_CHARSET, "Arial");
    state.measuring = CreateCompatibleDC(nullptr);
  }
  ReadSettings();

  // Centred on the screen, with the frame around the client area.
  RECT outer = {0, 0, kClientWidth, kClientHeight};
  AdjustWindowRectEx(&outer, kFormStyle, FALSE, kFormExStyle);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  HWND owner = state.owner != nullptr && IsWindow(state.owner) ? state.owner : nullptr;
  state.form =
      CreateWindowExA(kFormExStyle, "TForm1", "Measure plug-in", kFormStyle, left < 0 ? 0 : left,
                      top < 0 ? 0 : top, width, height, owner, nullptr, Module(), nullptr);
  if (state.form == nullptr) {
    return false;
  }
  state.labels[0] = MakeLabel("Distance", 8, 4, state.windowFont);
  state.labels[1] = MakeLabel("Field of view (\xB0)", 100, 4, state.windowFont);
  state.result = MakeLabel("L = 00.000", 99, 59, state.resultFont);
  state.button = Child("TBitBtn", "Calculate", kChildStyle | WS_TABSTOP | BS_PUSHBUTTON, 0, 8, 52,
                       69, 29, state.form, state.buttonFont);
  MakeField(state.distance);
  MakeField(state.fieldOfView);
  return true;
}

void ReleaseResources() {
  if (state.form != nullptr) {
    DestroyWindow(state.form);
  }
  for (HFONT* font : {&state.windowFont, &state.buttonFont, &state.resultFont}) {
    if (*font != nullptr) {
      DeleteObject(*font);
      *font = nullptr;
    }
  }
  if (state.measuring != nullptr) {
    DeleteDC(state.measuring);
    state.measuring = nullptr;
  }
  if (state.registered) {
    UnregisterClasses();
  }
}

}  // namespace

extern "C" {

__declspec(dllexport) std::int32_t
    __stdcall pi_initialize(HostServiceProc service, char* nameBuffer, char* descriptionBuffer,
                            void* hostWindow) {
  state.service = service;
  state.owner = static_cast<HWND>(hostWindow);
  if (nameBuffer != nullptr) {
    std::strcpy(nameBuffer, "Measure");
  }
  if (descriptionBuffer != nullptr) {
    std::strcpy(descriptionBuffer, "Bare Win32 reference");
  }
  return 1;
}

__declspec(dllexport) void __stdcall pi_activate(std::int32_t, std::int32_t) {
  if (state.form == nullptr && !CreateForm()) {
    return;
  }
  ShowWindow(state.form, SW_SHOW);
  SetWindowPos(state.form, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (!state.shown) {
    state.shown = true;
    SetFocus(state.button);
  }
}

__declspec(dllexport) void __stdcall pi_finalize(std::int32_t) {
  if (state.form != nullptr) {
    PostMessageA(state.form, kReleaseMessage, 0, 0);
  }
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
    ReleaseResources();
  }
  return TRUE;
}

}  // extern "C"
