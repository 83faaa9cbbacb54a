#pragma once
// The random session: a seeded sequence of what a host and a user may do to the plug-in, run
// through the real library with real messages and real key input, with checks after every
// action:
//  - the process is alive and the measure window (when there is one) answers;
//  - the window exists, is shown or hidden as the calls made it; a new window shows the texts
//    the settings file gave it (or the design values) and "L = 00.000";
//  - after "Calculate" (however it was pressed) the result label equals an independent
//    computation from the fields' texts (substitution and clamping) and the scene, or the right
//    error box appeared once and the label kept its text; nothing else changes the label or
//    shows a box;
//  - a wheel event and the Up and Down keys step the field as worked out independently, and a
//    held arrow leaves a text that whole steps reach; no typed or pasted character that the
//    field refuses gets in;
//  - when the window goes, the settings file holds exactly the store's lines for what the
//    fields held (or is untouched when it held them already), and no temporary file remains.
// The actions: bytes typed into the focused field (keys, and characters of any value), Up, Down,
// Home, End, Delete, Backspace, Tab, Shift+Insert, Shift+Delete, Ctrl+V/X/C/A and other keys,
// the clipboard's contents, the edit's context menu, wheel deltas, arrow buttons held for random
// times, "Calculate" on random scenes (faulty-host answers included), closing, activating, the
// host's window activated, finalising with and without the release being dispatched (an
// activation or an unload before it, or an error box's loop dispatching it), unloading and
// loading again, initialising again, and the settings file damaged between windows.
//
// `measure-host --monkey SEED --actions N` runs the session in a process of its own; when that
// process fails a check, crashes or hangs, it looks for the shortest prefix of the actions that
// still fails (each prefix in a process of its own) and prints the seed, the prefix's length and
// its actions.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace host {

struct MonkeyOptions {
  std::uint32_t seed = 0;
  int actions = 1000;
  std::string pluginPath = "dist/x86_64/measure.dll";
  bool verbose = false;    // prints every action
  bool child = false;      // runs the actions itself: no process of its own, no search
  std::string reportPath;  // where a child writes the number of the action that failed
};

// Reads --monkey SEED [--actions N] [--plugin PATH] [--verbose]. Nothing (and `error` empty)
// when the arguments do not ask for the random session; nothing with `error` on a mistake.
std::optional<MonkeyOptions> ParseMonkeyOptions(const std::vector<std::string>& arguments,
                                                std::string& error);
std::string MonkeyUsage();

// Runs the session; the program's exit status: 0 when every check held.
int RunMonkey(const MonkeyOptions& options, std::ostream& out);

}  // namespace host
