// The offscreen window system's EDIT class: the text with a selection, typing with its limit,
// read-only, the text area (formatting rectangle) of a multi-line edit, caret keys, the clipboard
// requests and the notifications to the parent, as the system's edit control behaves under Wine.

#include <algorithm>

#include "platform/keyboard.h"
#include "platform/offscreen/window_system.h"
#include "platform/window_styles.h"

namespace platform::offscreen {
namespace {

constexpr unsigned kEnMaxText = 0x0501;
constexpr LResult kDlgcEdit = 0x0001 | 0x0008 | 0x0080;  // arrows, EM_SETSEL, characters
constexpr unsigned kWmGetDlgCode = 0x0087;

bool ReadOnly(const Window& w) { return (w.style & kEsReadOnly) != 0; }
bool Multiline(const Window& w) { return (w.style & kEsMultiline) != 0; }
std::size_t SelStart(const Window& w) { return std::min(w.edit.anchor, w.edit.caret); }
std::size_t SelEnd(const Window& w) { return std::max(w.edit.anchor, w.edit.caret); }

void Changed(const Window& w) {
  NotifyParent(w, kEnUpdate);
  NotifyParent(w, kEnChange);
}

// Replaces the selection; with `honourLimit` only as much as the typing limit leaves room for.
// As the system's edit does, every replacement that has something to take away or to put in is
// reported as a change, even when the limit leaves nothing to put in or the text comes out the
// same.
void ReplaceSelection(Window& w, std::string insert, bool honourLimit) {
  const WindowHandle handle = w.handle;
  const std::size_t start = std::min(SelStart(w), w.text.size());
  const std::size_t end = std::min(SelEnd(w), w.text.size());
  if (start == end && insert.empty()) return;
  const std::size_t kept = w.text.size() - (end - start);
  if (honourLimit && kept + insert.size() > w.edit.limit) {
    NotifyParent(w, kEnMaxText);
    Window* still = Find(handle);
    if (still == nullptr) return;
    insert.resize(still->edit.limit > kept ? still->edit.limit - kept : 0);
  }
  Window* still = Find(handle);
  if (still == nullptr) return;
  still->text.replace(start, end - start, insert);
  still->edit.anchor = still->edit.caret = start + insert.size();
  still->needsPaint = true;
  Changed(*still);
}

void Copy(const Window& w) {
  if (SelEnd(w) > SelStart(w) && !State().clipboardHeld) {
    SetClipboardText(w.text.substr(SelStart(w), SelEnd(w) - SelStart(w)));
  }
}

void Clear(Window& w) {
  if (!ReadOnly(w) && SelEnd(w) > SelStart(w)) {
    ReplaceSelection(w, {}, false);
  }
}

void Paste(Window& w) {
  if (ReadOnly(w) || State().clipboardHeld) return;
  std::string text = ClipboardText();
  if (!Multiline(w)) {
    // A single line takes the clipboard's first line only.
    const std::size_t lineEnd = text.find('\n');
    if (lineEnd != std::string::npos) {
      text.resize(lineEnd > 0 && text[lineEnd - 1] == '\r' ? lineEnd - 1 : lineEnd);
    }
  }
  ReplaceSelection(w, text, true);
}

void MoveCaret(Window& w, std::size_t to, bool extend) {
  w.edit.caret = std::min(to, w.text.size());
  if (!extend) w.edit.anchor = w.edit.caret;
}

void Character(Window& w, unsigned char c) {
  switch (c) {
    case 0x03:  // Ctrl+C
      Send(w.handle, kWmCopy, 0, 0);
      return;
    case 0x16:  // Ctrl+V
      if (!ReadOnly(w)) Send(w.handle, kWmPaste, 0, 0);
      return;
    case 0x18:  // Ctrl+X
      if (!ReadOnly(w)) Send(w.handle, kWmCut, 0, 0);
      return;
    case kVkBack:
      if (ReadOnly(w)) return;
      if (SelEnd(w) == SelStart(w)) {
        if (w.edit.caret == 0) return;
        w.edit.anchor = w.edit.caret - 1;
      }
      ReplaceSelection(w, {}, false);
      return;
    case '\r':
    case '\n':
      if (Multiline(w) && !ReadOnly(w)) ReplaceSelection(w, "\r\n", true);
      return;
    case '\t':
      if (Multiline(w) && !ReadOnly(w)) ReplaceSelection(w, "\t", true);
      return;
    default:
      if (!ReadOnly(w) && c >= 32 && c != 127) {
        ReplaceSelection(w, std::string(1, static_cast<char>(c)), true);
      }
      return;
  }
}

void KeyDown(Window& w, unsigned key) {
  const bool shift = KeyIsDown(kVkShift);
  const bool control = KeyIsDown(kVkControl);
  switch (key) {
    case kVkLeft:
      MoveCaret(w, w.edit.caret > 0 ? w.edit.caret - 1 : 0, shift);
      return;
    case kVkRight:
      MoveCaret(w, w.edit.caret + 1, shift);
      return;
    case kVkHome:
      MoveCaret(w, 0, shift);
      return;
    case kVkEnd:
      MoveCaret(w, w.text.size(), shift);
      return;
    case kVkDelete:
      // The edit cuts and deletes on these keys itself, without a request to itself.
      if (ReadOnly(w) || (shift && control)) return;
      if (SelEnd(w) > SelStart(w)) {
        if (shift) Copy(w);
        Clear(w);
      } else if (!shift && w.edit.caret < w.text.size()) {
        w.edit.anchor = w.edit.caret + 1;
        Clear(w);
      }
      return;
    case kVkInsert:
      if (shift) {
        Paste(w);
      } else if (control) {
        Copy(w);
      }
      return;
    default:
      return;
  }
}

}  // namespace

LResult EditProc(Window& w, Message& m) {
  switch (m.msg) {
    case kWmNcCreate:
      // A thin border without the sunken edge the edit draws itself, inside its client area.
      if ((w.exStyle & kWsExClientEdge) == 0) w.style &= ~kWsBorder;
      return DefaultProc(w, m);
    case kWmCreate:
      w.edit.anchor = w.edit.caret = 0;
      return m.result = 0;
    case kWmSetText:
      w.text = TextOf(m.lParam);
      w.edit.anchor = w.edit.caret = 0;
      w.needsPaint = true;
      // A single-line edit reports the change; a multi-line one does not.
      if (!Multiline(w)) Changed(w);
      return m.result = 1;
    case kWmChar:
      Character(w, static_cast<unsigned char>(m.wParam & 0xFFu));
      return m.result = 0;
    case kWmKeyDown:
      KeyDown(w, static_cast<unsigned>(m.wParam));
      return m.result = 0;
    case kWmCut:
    case kWmCopy:
      Copy(w);
      if (m.msg == kWmCut) Clear(w);
      return m.result = 0;
    case kWmPaste:
      Paste(w);
      return m.result = 0;
    case kWmClear:
      Clear(w);
      return m.result = 0;
    case kEmReplaceSel:
      ReplaceSelection(w, TextOf(m.lParam), true);
      return m.result = 0;
    case kEmSetSel: {
      // -1 as the start: no selection, the caret stays; an end beyond the text: its end.
      const auto start = static_cast<std::intptr_t>(m.wParam);
      const auto end = static_cast<std::intptr_t>(m.lParam);
      if (start < 0) {
        w.edit.anchor = w.edit.caret;
      } else {
        w.edit.anchor = std::min(static_cast<std::size_t>(start), w.text.size());
        w.edit.caret =
            end < 0 ? w.text.size() : std::min(static_cast<std::size_t>(end), w.text.size());
      }
      return m.result = 1;
    }
    case kEmGetSel: {
      const auto start = static_cast<unsigned>(SelStart(w));
      const auto end = static_cast<unsigned>(SelEnd(w));
      if (auto* out = reinterpret_cast<std::uint32_t*>(m.wParam)) *out = start;
      if (auto* out = reinterpret_cast<std::uint32_t*>(m.lParam)) *out = end;
      return m.result = MakeLParam(start, end);
    }
    case kEmSetReadOnly:
      w.style = m.wParam != 0 ? (w.style | kEsReadOnly) : (w.style & ~kEsReadOnly);
      return m.result = 1;
    case kEmLimitText:
      w.edit.limit = m.wParam != 0 ? static_cast<std::size_t>(m.wParam) : 0x7FFFFFFEu;
      return m.result = 0;
    case kEmGetLimitText:
      return m.result = static_cast<LResult>(w.edit.limit);
    case kEmSetRect:
    case kEmSetRectNp:
      // Only a multi-line edit takes a text area of its own.
      if (!Multiline(w)) return m.result = 0;
      if (const auto* rect = reinterpret_cast<const Rect*>(m.lParam)) {
        w.edit.rect = *rect;
        w.edit.hasRect = true;
      } else {
        w.edit.hasRect = false;
      }
      return m.result = 0;
    case kEmGetRect:
      if (auto* rect = reinterpret_cast<Rect*>(m.lParam)) {
        *rect = w.edit.hasRect ? w.edit.rect : ClientRectOf(w);
      }
      return m.result = 0;
    case kWmSize:     // the text area follows the new client area
    case kWmSetFont:  // and a new font resets it
      w.edit.hasRect = false;
      return m.result = 0;
    case kWmLButtonDown:
    case kWmLButtonDblClk: {
      const WindowHandle handle = w.handle;
      if (State().focus != handle) SetFocusTo(handle);
      Window* still = Find(handle);
      if (still == nullptr) return m.result = 0;
      // The caret goes to the character boundary nearest the point.
      const int x = SignedLowWord(static_cast<std::uintptr_t>(m.lParam));
      const int width = std::max(1, (still->font != nullptr ? still->font->height : 11) + 1) / 2;
      MoveCaret(*still, static_cast<std::size_t>(std::max(0, (x + width / 2) / std::max(1, width))),
                false);
      CaptureMouse(handle);
      return m.result = 0;
    }
    case kWmLButtonUp:
      if (State().capture == w.handle) ReleaseMouse();
      return m.result = 0;
    case kWmSetFocus:
      NotifyParent(w, kEnSetFocus);
      return m.result = 0;
    case kWmKillFocus:
      NotifyParent(w, kEnKillFocus);
      return m.result = 0;
    case kWmMouseWheel:
      // A multi-line edit scrolls its own lines; a single line has none.
      if (Multiline(w)) return m.result = 0;
      return DefaultProc(w, m);
    case kWmGetDlgCode:
      return m.result = kDlgcEdit;
    case kWmContextMenu:
      // The edit's own menu (undo, cut, copy, paste...): not emulated; the request ends here
      // and does not reach the parent.
      return m.result = 0;
    default:
      return DefaultProc(w, m);
  }
}

}  // namespace platform::offscreen
