/*
 * Opens each of the plug-in's modal loops the way a user would and calls a host action once from
 * inside it. RunInsideLoop makes an Inside record current, keeping the outer one so that loops can
 * nest. It then starts the loop with a call that does not return until the loop ends. Either the
 * session's box callback or a thread timer that the loop itself dispatches calls RunInside and
 * then ends the loop. The word table serves both for reading a kind from its word and for naming
 * it.
 */
#include "host/modal_loop.h"

#include "host/dialog_window.h"

#include <windows.h>

#include <iterator>
#include <utility>

namespace host {
namespace {

constexpr std::pair<const char*, LoopKind> kKinds[] = {{"box", LoopKind::kBox},
                                                       {"menu", LoopKind::kMenu},
                                                       {"field-menu", LoopKind::kFieldMenu},
                                                       {"move", LoopKind::kMove},
                                                       {"system-menu", LoopKind::kSystemMenu},
                                                       {"length-dialog", LoopKind::kLengthDialog},
                                                       {"lens-dialog", LoopKind::kLensDialog}};

// The loop being run: what to do inside it, and how to end it.
struct Inside {
  std::function<void()> action;
  LoopKind kind = LoopKind::kBox;
  HWND window = nullptr;
  // Set before the action runs, so a second timer tick or a second box in the same loop does not
  // call the action again; RunInsideLoop returns this flag.
  bool ran = false;
};
Inside* current = nullptr;

void RunInside() {
  if (current != nullptr && !current->ran) {
    current->ran = true;
    current->action();
  }
}

void CALLBACK FromTimer(HWND, UINT, UINT_PTR id, DWORD) {
  // A thread timer repeats every 200 ms until killed, so it is killed first and fires at most
  // once.
  KillTimer(nullptr, id);
  if (current == nullptr) {
    return;
  }
  // Kind and window are copied before the action runs; the action may finalize or unload the
  // plug-in.
  const LoopKind kind = current->kind;
  HWND window = current->window;
  RunInside();
  // The move loop is ended by an Escape key posted to the window; the menu loops are ended with
  // EndMenu.
  if (kind == LoopKind::kMove) {
    PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
  } else {
    EndMenu();
  }
}

}  // namespace

bool ReadLoopKind(const std::string& word, LoopKind& kind) {
  for (const auto& [name, value] : kKinds) {
    if (word == name) {
      kind = value;
      return true;
    }
  }
  return false;
}

const char* LoopName(LoopKind kind) {
  for (const auto& [name, value] : kKinds) {
    if (value == kind) {
      return name;
    }
  }
  return "?";
}

bool RunInsideLoop(LoopKind kind, const PluginWindow& window, Session& session,
                   const std::function<void()>& inside) {
  Inside loop{inside, kind, window.Handle(), false};
  // Saving the outer loop and restoring it at the end lets a loop be opened from inside another
  // loop's action.
  Inside* const outer = std::exchange(current, &loop);
  HWND form = window.Handle();
  switch (kind) {
    case LoopKind::kBox: {
      // The session's box callback is taken out and wrapped, so the session still sees the box
      // before the action runs inside the box's loop; the original is put back after the click.
      auto previous = session.ExchangeBoxCallback({});
      session.ExchangeBoxCallback([&previous](const ErrorBox& box) {
        if (previous) previous(box);
        RunInside();
      });
      Scene& scene = session.CurrentScene();
      // Calculate on a scene with no image open is what brings up the error box; the scene's flag
      // is restored once the click returns.
      const bool imageOpen = std::exchange(scene.imageOpen, false);
      window.ClickCalculate();
      scene.imageOpen = imageOpen;
      session.ExchangeBoxCallback(std::move(previous));
      break;
    }
    case LoopKind::kMenu:
    case LoopKind::kFieldMenu: {
      // The timer has no window, so FromTimer runs only when the menu's own loop dispatches it,
      // about 200 ms after the menu opens.
      const UINT_PTR timer = SetTimer(nullptr, 0, 200, FromTimer);
      const bool onResult = kind == LoopKind::kMenu;
      HWND target = onResult ? form : window.DistanceField();
      // The copy menu opens at the result's point on the form and the field menu at 10,10 in the
      // field's client area; both points are converted to screen coordinates, as WM_CONTEXTMENU
      // carries them.
      POINT at = onResult ? PluginWindow::OnTheResult() : POINT{10, 10};
      ClientToScreen(target, &at);
      SendMessageA(target, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(target),
                   MAKELPARAM(at.x, at.y));
      KillTimer(nullptr, timer);
      break;
    }
    case LoopKind::kMove:
    case LoopKind::kSystemMenu: {
      const UINT_PTR timer = SetTimer(nullptr, 0, 200, FromTimer);
      if (kind == LoopKind::kMove) {
        // SendMessageA returns only when the move or system-menu loop has ended, so the timer is
        // killed after the loop whether it fired or not.
        SendMessageA(form, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
      } else {
        SendMessageA(form, WM_SYSCOMMAND, SC_KEYMENU, VK_SPACE);
      }
      KillTimer(nullptr, timer);
      break;
    }
    case LoopKind::kLengthDialog:
    case LoopKind::kLensDialog:
      // The dialog is given RunInside as its action and a closer that sends WM_CLOSE to the dialog
      // if one is still found.
      RunInDialog(window,
                  kind == LoopKind::kLengthDialog ? DialogKind::kKnownLength : DialogKind::kLens,
                  {RunInside, [] {
                     const DialogWindow dialog = DialogWindow::Find();
                     if (dialog.Exists()) SendMessageA(dialog.Handle(), WM_CLOSE, 0, 0);
                   }});
      break;
  }
  current = outer;
  // False when the loop ended before the timer or the box reached RunInside.
  return loop.ran;
}

}  // namespace host
