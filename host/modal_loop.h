#pragma once
// The plug-in's modal loops, opened as a user opens them, with something done from inside: while
// a loop runs, the thread's messages are dispatched by the loop, so a host timer or posted
// command runs there, and it may do anything to the plug-in (finalise it, unload it).

#include <functional>
#include <string>

#include "host/plugin_window.h"
#include "host/session.h"

namespace host {

enum class LoopKind {
  kBox,           // the error box of Calculate with no image open
  kMenu,          // the result's copy menu
  kFieldMenu,     // the distance field's own context menu
  kMove,          // moving the window by its caption
  kSystemMenu,    // the window's system menu
  kLengthDialog,  // the dialog that finds the field of view from a known length
  kLensDialog,    // the dialog that finds it from the lens
};

// The kind named by its word: box, menu, field-menu, move, system-menu, length-dialog,
// lens-dialog.
bool ReadLoopKind(const std::string& word, LoopKind& kind);
const char* LoopName(LoopKind kind);

// Opens the loop on the window and, from inside it, calls `inside` once: for the box when the
// session's box watcher sees the box (before dismissing it), for the others from a host timer
// that the loop dispatches; then ends the loop as the user would (the menus dismissed, the move
// cancelled with Escape, a dialog still up closed by its close box; the box is dismissed by the
// watcher). The scene has no image open while
// the box's click runs. Returns once the loop has ended: true when `inside` ran in it.
bool RunInsideLoop(LoopKind kind, const PluginWindow& window, Session& session,
                   const std::function<void()>& inside);

}  // namespace host
