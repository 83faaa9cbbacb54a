// The offscreen window system's LISTBOX and COMBOBOX (drop-down list) classes: their items, the
// selection, selection by mouse and arrow keys with its notification to the parent.

#include <algorithm>

#include "platform/offscreen/window_system.h"

namespace platform::offscreen {
namespace {

// Message numbers of the LISTBOX class. ItemMessage handles the shared ones through kListBox;
// ListBoxProc handles the item rectangle and item height itself.
constexpr unsigned kLbAddString = 0x0180;
constexpr unsigned kLbDeleteString = 0x0182;
constexpr unsigned kLbResetContent = 0x0184;
constexpr unsigned kLbSetCurSel = 0x0186;
constexpr unsigned kLbGetCurSel = 0x0188;
constexpr unsigned kLbGetText = 0x0189;
constexpr unsigned kLbGetTextLen = 0x018A;
constexpr unsigned kLbGetCount = 0x018B;
constexpr unsigned kLbGetItemRect = 0x0198;
constexpr unsigned kLbGetItemHeight = 0x01A1;
// Sent to the parent by NotifyParent, and only when the list box has the kLbsNotify style bit.
constexpr unsigned kLbnSelChange = 1;
constexpr std::uint32_t kLbsNotify = 0x0001;

// Message numbers of the COMBOBOX class. Its selection-change code is sent on every arrow-key
// change, whatever the style.
constexpr unsigned kCbAddString = 0x0143;
constexpr unsigned kCbDeleteString = 0x0144;
constexpr unsigned kCbGetCount = 0x0146;
constexpr unsigned kCbGetCurSel = 0x0147;
constexpr unsigned kCbGetLbText = 0x0148;
constexpr unsigned kCbGetLbTextLen = 0x0149;
constexpr unsigned kCbResetContent = 0x014B;
constexpr unsigned kCbSetCurSel = 0x014E;
constexpr unsigned kCbnSelChange = 1;

// The answer for an index outside the items and for "nothing selected".
constexpr LResult kError = -1;

// The messages both classes answer alike, by kind.
struct ListMessages {
  // One field per kind of message, so ItemMessage can compare m.msg against either class's numbers
  // with the same code.
  unsigned add, remove, reset, setSel, getSel, getText, getTextLen, getCount;
};
constexpr ListMessages kListBox{kLbAddString, kLbDeleteString, kLbResetContent, kLbSetCurSel,
                                kLbGetCurSel, kLbGetText,      kLbGetTextLen,   kLbGetCount};
constexpr ListMessages kComboBox{kCbAddString, kCbDeleteString, kCbResetContent, kCbSetCurSel,
                                 kCbGetCurSel, kCbGetLbText,    kCbGetLbTextLen, kCbGetCount};

// Both ends are checked: with 3 items, only 0, 1 and 2 pass. A wParam of all ones reads as -1
// after the cast in ItemMessage and fails here.
bool InRange(const ListState& list, std::intptr_t index) {
  return index >= 0 && index < static_cast<std::intptr_t>(list.items.size());
}

// The item messages; true when `m` was one of them.
bool ItemMessage(Window& w, Message& m, const ListMessages& kinds) {
  // Returning true tells the class procedure that m.result already holds the answer.
  ListState& list = w.list;
  const auto index = static_cast<std::intptr_t>(m.wParam);
  if (m.msg == kinds.add) {
    // New items always go at the end, with no sorting. A null lParam adds an empty item (TextOf),
    // and the answer is the new item's index.
    list.items.emplace_back(TextOf(m.lParam));
    m.result = static_cast<LResult>(list.items.size() - 1);
  } else if (m.msg == kinds.remove) {
    // A bad index answers kError at once, so the window is not marked for painting.
    if (!InRange(list, index)) return m.result = kError, true;
    list.items.erase(list.items.begin() + index);
    // The selection follows its item. Removing the selected item clears it; removing an earlier
    // item shifts it down (selected 3, remove 1 → selected 2). The answer is the count left.
    if (list.selected == index) list.selected = -1;
    if (list.selected > index) --list.selected;
    m.result = static_cast<LResult>(list.items.size());
  } else if (m.msg == kinds.reset) {
    list.items.clear();
    list.selected = -1;
    m.result = 0;
  } else if (m.msg == kinds.setSel) {
    // Outside the items (-1 included) nothing is selected, and the answer is an error.
    list.selected = InRange(list, index) ? static_cast<int>(index) : -1;
    // An in-range index is both stored and returned; -1 or an overlong index clears the selection.
    m.result = list.selected >= 0 ? list.selected : kError;
  } else if (m.msg == kinds.getSel) {
    m.result = list.selected >= 0 ? list.selected : kError;
  } else if (m.msg == kinds.getText) {
    if (!InRange(list, index)) return m.result = kError, true;
    const std::string& item = list.items[static_cast<std::size_t>(index)];
    // The size passed is the item's length plus its terminator, so CopyText copies the whole item.
    // The caller's buffer must hold that many bytes. The answer is the number of bytes without the
    // terminator.
    m.result = CopyText(item, item.size() + 1, m.lParam);
  } else if (m.msg == kinds.getTextLen) {
    // The length excludes the terminator, matching what getText copies.
    m.result = InRange(list, index)
                   ? static_cast<LResult>(list.items[static_cast<std::size_t>(index)].size())
                   : kError;
  } else if (m.msg == kinds.getCount) {
    m.result = static_cast<LResult>(list.items.size());
  } else {
    return false;
  }
  // Every handled message marks the window for painting, reads such as getCount included.
  w.needsPaint = true;
  return true;
}

// Moves the selection by the arrow keys; true when it changed.
bool ArrowKey(ListState& list, WParam key) {
  // Down stops at the last item and Up at the first. From no selection (-1) both pick item 0,
  // since max(0, -2) is 0. With 3 items and item 2 selected, Down gives min(2, 3) = 2, so nothing
  // changes and the result is false.
  const int count = static_cast<int>(list.items.size());
  if (count == 0 || (key != kVkDown && key != kVkUp)) return false;
  const int next =
      key == kVkDown ? std::min(count - 1, list.selected + 1) : std::max(0, list.selected - 1);
  if (next == list.selected) return false;
  list.selected = next;
  return true;
}

// Rows are as high as one line of the window's font, with no padding.
int ItemHeight(const Window& w) { return LineHeightOf(w); }

}  // namespace

// The shared item messages go first; after them the item rectangle, item height, mouse and arrow
// keys; everything else goes to DefaultProc.
LResult ListBoxProc(Window& w, Message& m) {
  if (ItemMessage(w, m, kListBox)) return m.result;
  // Read once here; both the click and the key cases use it.
  const bool notify = (w.style & kLbsNotify) != 0;
  switch (m.msg) {
    case kLbGetItemRect: {
      const auto index = static_cast<std::intptr_t>(m.wParam);
      auto* rect = reinterpret_cast<Rect*>(m.lParam);
      if (!InRange(w.list, index) || rect == nullptr) return m.result = kError;
      // Rows are stacked from the client top with no scrolling, each as wide as the client area.
      // With an 18-pixel line, item 2 spans 36 to 54.
      const int top = static_cast<int>(index) * ItemHeight(w);
      *rect = Rect{0, top, ClientRectOf(w).Width(), top + ItemHeight(w)};
      return m.result = 1;
    }
    case kLbGetItemHeight:
      return m.result = ItemHeight(w);
    case kWmLButtonDown: {
      // SetFocusTo sends activation and focus messages whose handlers may destroy the window. The
      // handle is kept so the window can be found again rather than used through `w`.
      const WindowHandle handle = w.handle;
      SetFocusTo(handle);
      Window* still = Find(handle);
      if (still == nullptr) return m.result = 0;
      // y is read as signed so a point above the list is negative and rejected. The max(1, …)
      // guards against a zero line height. With y = 40 and 18-pixel rows, the index is 2.
      const int y = SignedHighWord(static_cast<std::uintptr_t>(m.lParam));
      const int index = y / std::max(1, ItemHeight(*still));
      // Clicking the item that is already selected changes nothing and notifies no one.
      if (y >= 0 && InRange(still->list, index) && index != still->list.selected) {
        still->list.selected = index;
        if (notify) NotifyParent(*still, kLbnSelChange);
      }
      return m.result = 0;
    }
    case kWmKeyDown:
      // The selection moves even without kLbsNotify; only the notification depends on it.
      if (ArrowKey(w.list, m.wParam) && notify) NotifyParent(w, kLbnSelChange);
      return m.result = 0;
    default:
      return DefaultProc(w, m);
  }
}

LResult ComboBoxProc(Window& w, Message& m) {
  if (ItemMessage(w, m, kComboBox)) return m.result;
  switch (m.msg) {
    // CreateNativeWindow sends WM_SIZE after WM_CREATE for a non-overlapped window, so that
    // WM_SIZE already reports this shortened height.
    case kWmCreate:
      // The window is as high as its selection field; the height it was made with is the
      // dropped list's.
      w.rect.bottom = w.rect.top + LineHeightOf(w) + 8;
      return m.result = 0;
    case kWmLButtonDown:
      // A click only takes the focus: no list drops and the selection does not change by mouse.
      SetFocusTo(w.handle);
      return m.result = 0;
    case kWmKeyDown:
      // Unlike the list box, every arrow-key change notifies the parent, with no style check.
      if (ArrowKey(w.list, m.wParam)) NotifyParent(w, kCbnSelChange);
      return m.result = 0;
    default:
      return DefaultProc(w, m);
  }
}

}  // namespace platform::offscreen
