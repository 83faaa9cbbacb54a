/*
 * Runs the interactive host's window. Procedure binds the window to its ImageViewer through the
 * window's user data and hands each message to OnMessage, which paints, marks, clears, opens files
 * or calls the owner's actions. Opening goes through OpenImage, which sets the scene. Show then
 * copies the pixels into padded rows_, sizes the window and recomputes view_ in Refit. Paint, Mark
 * and the title all read view_ and the scene, so every change to either is followed by UpdateTitle
 * or Refit and an invalidation.
 */
#include "host/image_viewer.h"

#include <commdlg.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "host/image_file.h"

namespace host {
namespace {

// The class is registered once under this name, and CreateWindowExA asks for it by the same name.
constexpr char kClassName[] = "MeasureHostImageWindow";
// OnMessage compares these with LOWORD(wParam) of WM_COMMAND, so each identifier must differ from
// the others.
constexpr UINT kOpenCommand = 100;
constexpr UINT kMeasureCommand = 101;
constexpr UINT kClearCommand = 102;
constexpr UINT kExitCommand = 103;
constexpr COLORREF kMarkColour = RGB(220, 0, 0);
// The client area without an image, and the room the screen keeps around the window.
constexpr int kEmptyWidth = 640;
constexpr int kEmptyHeight = 480;
// FitWindowToImage caps the client area at the screen size less these margins; the frame and menu
// are added on top of that.
constexpr int kScreenMarginX = 40;
constexpr int kScreenMarginY = 80;

// Bytes in one 24-bit row, rounded up to a multiple of four as a device-independent bitmap lays
// rows out. Width 5 gives 15 bytes, stored in 16; width 4 gives exactly 12.
std::size_t RowBytes(int width) { return (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4; }

// The window is created with this menu bar and owns it from then on. Each item sends one of the
// command identifiers above.
HMENU MakeMenu() {
  HMENU file = CreatePopupMenu();
  AppendMenuA(file, MF_STRING, kOpenCommand, "&Open...");
  AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(file, MF_STRING, kExitCommand, "E&xit");
  HMENU points = CreatePopupMenu();
  AppendMenuA(points, MF_STRING, kClearCommand, "&Clear points");
  HMENU plugin = CreatePopupMenu();
  AppendMenuA(plugin, MF_STRING, kMeasureCommand, "&Measure...");
  HMENU bar = CreateMenu();
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(points), "&Points");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(plugin), "Plug-&in");
  return bar;
}

// The static local runs its lambda only on the first call, so later viewers reuse the
// registration. A failed registration is not retried.
void RegisterViewerClass(WNDPROC procedure) {
  static const bool registered = [procedure] {
    WNDCLASSA windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_CROSS));
    // A system colour index plus one stands for that colour's brush; the part of the client area
    // outside the picture is painted with it.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    windowClass.lpszClassName = kClassName;
    return RegisterClassA(&windowClass) != 0;
  }();
  (void)registered;
}

}  // namespace

// The scene's image is closed before the window exists, so the first title and paint show no
// image. `this` is passed as the creation parameter, so Procedure binds the viewer at WM_NCCREATE,
// before CreateWindowExA returns.
ImageViewer::ImageViewer(Scene& scene, std::ostream& out, Actions actions)
    : scene_(scene), out_(out), actions_(std::move(actions)) {
  scene_.imageOpen = false;
  scene_.points.clear();
  RegisterViewerClass(&ImageViewer::Procedure);
  // TRUE accounts for the menu bar, so the client area comes out kEmptyWidth by kEmptyHeight.
  RECT frame{0, 0, kEmptyWidth, kEmptyHeight};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, TRUE);
  window_ = CreateWindowExA(0, kClassName, "Measure host", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                            CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                            nullptr, MakeMenu(), GetModuleHandleA(nullptr), this);
  UpdateTitle();
}

ImageViewer::~ImageViewer() {
  if (window_ != nullptr) {
    // Clearing the user data first sends the messages raised by DestroyWindow to DefWindowProcA,
    // not to a viewer being destroyed.
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

bool ImageViewer::Open(const std::string& path) {
  Image image;
  std::string message;
  const bool opened = OpenImage(path, scene_, image, message);
  out_ << "host: " << message << '\n' << std::flush;
  if (opened) {
    Show(image);
    return true;
  }
  // OpenImage has already closed the scene's image and cleared its points. Only the viewer's own
  // copy of the pixels and view_ remain to be emptied.
  rows_.clear();
  view_ = ImageView{};
  UpdateTitle();
  InvalidateRect(window_, nullptr, TRUE);
  if (actions_.refused) {
    actions_.refused(message);
  }
  return false;
}

// Each tightly packed BGR line is copied into a row padded to RowBytes. For width 5, 15 bytes go
// into each 16-byte row and the last byte stays zero.
void ImageViewer::Show(const Image& image) {
  scene_.imageOpen = true;
  scene_.width = image.width;
  scene_.height = image.height;
  scene_.points.clear();
  const std::size_t rowBytes = RowBytes(image.width);
  const std::size_t lineBytes = static_cast<std::size_t>(image.width) * 3;
  rows_.assign(rowBytes * static_cast<std::size_t>(image.height), 0);
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(rows_.data() + static_cast<std::size_t>(y) * rowBytes,
                image.bgr.data() + static_cast<std::size_t>(y) * lineBytes, lineBytes);
  }
  // Until Refit runs, the shown size is zero, so a paint during the resize draws nothing.
  view_ = ImageView{image.width, image.height, 0, 0};
  FitWindowToImage();
  // The resize may already have called Refit through WM_SIZE. This call covers a window whose size
  // did not change, which sends no WM_SIZE.
  Refit();
}

// The window's client area becomes the image's size, or the largest of its proportions that
// the screen holds.
void ImageViewer::FitWindowToImage() {
  // Example: a 4000 x 3000 image on a 1920 x 1080 screen fits into 1880 x 1000. Since 1880*3000 >
  // 1000*4000, the height sets the scale, giving 1333 x 1000.
  const ImageView screen =
      FitImage(scene_.width, scene_.height, GetSystemMetrics(SM_CXSCREEN) - kScreenMarginX,
               GetSystemMetrics(SM_CYSCREEN) - kScreenMarginY);
  // The max keeps the client area at least one pixel wide and high when FitImage shows nothing.
  RECT frame{0, 0, std::max(screen.shownWidth, 1), std::max(screen.shownHeight, 1)};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, TRUE);
  SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The picture is never enlarged. A client area bigger than the image shows it at full size, with
// background around it.
void ImageViewer::Refit() {
  RECT client{};
  GetClientRect(window_, &client);
  view_ = scene_.imageOpen && !rows_.empty()
              ? FitImage(scene_.width, scene_.height, client.right, client.bottom)
              : ImageView{};
  UpdateTitle();
  InvalidateRect(window_, nullptr, TRUE);
}

void ImageViewer::UpdateTitle() {
  std::string title = "Measure host - ";
  if (!scene_.imageOpen || rows_.empty()) {
    title += "no image open";
  } else {
    const std::size_t count = scene_.points.size();
    title += std::to_string(scene_.width) + " x " + std::to_string(scene_.height);
    // The percentage is truncated: 1333 shown of 4000 gives 33 %.
    if (view_.Scaled() && view_.imageWidth > 0) {
      title += " shown at " +
               std::to_string(static_cast<long long>(view_.shownWidth) * 100 / view_.imageWidth) +
               " %";
    }
    title += ", " + std::to_string(count) + (count == 1 ? " point" : " points") + " marked";
  }
  SetWindowTextA(window_, title.c_str());
}

void ImageViewer::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  if (view_.shownWidth > 0 && view_.shownHeight > 0) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = view_.imageWidth;
    // A negative height makes the first stored row the top line.
    info.bmiHeader.biHeight = -view_.imageHeight;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    SetStretchBltMode(dc, view_.Scaled() ? HALFTONE : COLORONCOLOR);
    // The brush origin is set after the mode is chosen, because HALFTONE stretching needs it.
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchDIBits(dc, 0, 0, view_.shownWidth, view_.shownHeight, 0, 0, view_.imageWidth,
                  view_.imageHeight, rows_.data(), &info, DIB_RGB_COLORS, SRCCOPY);

    HPEN pen = CreatePen(PS_SOLID, 2, kMarkColour);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    std::vector<Point> shown;
    for (const Point& mark : scene_.points) {
      const Point p = ImageToClient(view_, mark);
      shown.push_back(p);
      // LineTo stops short of its end point, so each arm of the cross covers 13 pixels, from -6 to
      // +6 around the mark.
      MoveToEx(dc, p.x - 6, p.y, nullptr);
      LineTo(dc, p.x + 7, p.y);
      MoveToEx(dc, p.x, p.y - 6, nullptr);
      LineTo(dc, p.x, p.y + 7);
    }
    // Exactly two marks are also joined by a line.
    if (shown.size() == 2) {
      MoveToEx(dc, shown[0].x, shown[0].y, nullptr);
      LineTo(dc, shown[1].x, shown[1].y);
    }
    SelectObject(dc, oldPen);
    DeleteObject(pen);
  } else if (!scene_.imageOpen || rows_.empty()) {
    RECT client{};
    GetClientRect(window_, &client);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOW));
    DrawTextA(dc, "No image open: File > Open... opens a picture.", -1, &client,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  EndPaint(window_, &paint);
}

void ImageViewer::Mark(int x, int y) {
  const std::optional<Point> pixel = ClientToImage(view_, x, y);
  if (!pixel) {
    return;
  }
  scene_.points.push_back(*pixel);
  out_ << "host: point marked at (" << pixel->x << ", " << pixel->y << ")\n" << std::flush;
  UpdateTitle();
  // FALSE skips erasing the background: Paint redraws the whole picture, and the new cross only
  // adds to it.
  InvalidateRect(window_, nullptr, FALSE);
}

void ImageViewer::ClearMarks() {
  scene_.points.clear();
  out_ << "host: points cleared\n" << std::flush;
  UpdateTitle();
  // Erasing (TRUE) removes the arms of crosses that reached past the picture's edge, where no
  // image is drawn over them.
  InvalidateRect(window_, nullptr, TRUE);
}

void ImageViewer::ChooseFile() {
  char path[MAX_PATH] = {};
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = window_;
  // Filter pairs are separated by NULs, and the list ends with a double NUL; the literal's own
  // terminator supplies the last one.
  dialog.lpstrFilter =
      "Pictures (BMP, PNG, JPEG, GIF, TIFF)\0*.bmp;*.dib;*.png;*.jpg;*.jpeg;*.jpe;*.gif;*.tif;"
      "*.tiff\0All files\0*.*\0";
  dialog.lpstrFile = path;
  dialog.nMaxFile = sizeof path;
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  // A cancelled dialog returns false, and nothing is opened.
  if (GetOpenFileNameA(&dialog)) {
    Open(path);
  }
}

LRESULT CALLBACK ImageViewer::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages that come before WM_NCCREATE find no user data and get default handling.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    auto* viewer = static_cast<ImageViewer*>(create->lpCreateParams);
    viewer->window_ = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(viewer));
  }
  auto* viewer = reinterpret_cast<ImageViewer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  // After WM_NCDESTROY, the viewer and its destructor see no window. The message itself still goes
  // to DefWindowProcA.
  if (message == WM_NCDESTROY && viewer != nullptr) {
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    viewer->window_ = nullptr;
    viewer = nullptr;
  }
  if (viewer == nullptr || !viewer->OnMessage(message, wParam, lParam)) {
    return DefWindowProcA(window, message, wParam, lParam);
  }
  return 0;
}

bool ImageViewer::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return true;
    case WM_SIZE:
      Refit();
      return true;
    case WM_LBUTTONDOWN:
      // The casts to short keep the sign of each 16-bit coordinate.
      Mark(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      return true;
    case WM_RBUTTONDOWN:
      ClearMarks();
      return true;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kOpenCommand:
          ChooseFile();
          return true;
        case kMeasureCommand:
          if (actions_.measure) actions_.measure();
          return true;
        case kClearCommand:
          ClearMarks();
          return true;
        case kExitCommand:
          SendMessageA(window_, WM_CLOSE, 0, 0);
          return true;
        default:
          return false;
      }
    case WM_CLOSE:
      // The user is done: the owner lets go of what the window owns, and the loop ends.
      if (actions_.closing) actions_.closing();
      // DestroyWindow leads to WM_NCDESTROY, which unbinds this viewer. PostQuitMessage makes the
      // owner's GetMessageA return 0.
      DestroyWindow(window_);
      PostQuitMessage(0);
      return true;
    default:
      return false;
  }
}

}  // namespace host
