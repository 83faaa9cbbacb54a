#pragma once
// The scripted mode: a scene run end to end through the real plug-in, one command a line,
// printing what the user would see. Blank lines and lines starting with "#" are skipped.
//
//   load | unload                   LoadLibrary / FreeLibrary of the plug-in
//   initialize | activate | finalize  the entry points
//   pump                            the host's message loop dispatches what is waiting; a message
//                                   posted to the host's thread instead of a window, in the
//                                   application's range, is printed
//   wait MS                         the loop runs for MS milliseconds
//   type distance|fov [TEXT]        selects the field's text and types TEXT (WM_CHAR)
//   click                           clicks Calculate (BM_CLICK)
//   tab                             presses Tab in the control that has the focus
//   close                           the caption's close button (WM_CLOSE)
//   show | result | layout          prints the window, the result label, every child window
//   describe                        prints the window and its child windows as the system keeps
//                                   them: classes, styles, places, texts, fonts, focus
//   settings                        prints the settings file's lines
//   tooltip                         prints the lines of the tooltip over the result ("none")
//   hover                           rests the mouse over the result until the tooltip shows
//   menu result|details|none [MS]   right-clicks the result, prints the menu's items, and
//                                   chooses "Copy result", "Copy details" or nothing (after
//                                   holding the menu open MS milliseconds)
//   clipboard                       prints the clipboard's text
//   in-loop LOOP STEP[,STEP...]     opens one of the plug-in's modal loops as a user would: box
//                                   (the error box of Calculate with no image open), menu (the
//                                   result's copy menu), field-menu (the distance field's own
//                                   context menu), move (moving the window by its caption),
//                                   system-menu (the window's system menu), length-dialog and
//                                   lens-dialog (the dialogs that find the field of view,
//                                   opened from the result's menu); while it runs, the host's
//                                   timer runs the STEPs (commands without blanks, such as
//                                   finalize and unload), and then the loop is ended; prints
//                                   "loop ended" once control is back
//   dialog length|lens STEP[; STEP...]  opens the dialog that finds the field of view from a
//                                   known length or from the lens, from the result's menu, and
//                                   runs the STEPs (any commands, ";" between them) from a host
//                                   timer while its loop runs, one a tick; a dialog still up
//                                   after them is closed by its close box after 5 s; prints
//                                   "dialog ended after N of M steps"
//   dialog-type N TEXT              types TEXT into the dialog's field N (0 the first), as type
//   dialog-key return|escape|tab|shift-tab  presses the key (real keyboard input)
//   dialog-ok | dialog-cancel | dialog-close  clicks OK or Cancel, or the close box
//   dialog-show                     prints the dialog's caption and its child windows
//   module                          prints whether the plug-in's module is still mapped
//   screenshot PATH                 saves the window as a 24-bit BMP file
//   points [X,Y ...] | image | no-image | width N | fail-point I | deliver-all
//                                   change what the host serves
//   open FILE                       opens a picture file (BMP, PNG, JPEG, GIF, TIFF) as the image
//                                   served, with no marked points, and prints "image: W x H"; a
//                                   file that cannot be read is said so ("cannot open FILE: ...")
//                                   and leaves no image open
//   fpu CW [MXCSR]                  the host's floating-point environment from now on: the x87
//                                   control word and the SSE register (as --fpu, --mxcsr)
//   thread-fpu                      starts a thread and prints the floating-point environment
//                                   it begins with
//   codepage                        prints the process's ANSI code page
//   echo TEXT                       prints TEXT
//   destroy-main-window             the host closes its main window (the owner of the
//                                   plug-in's windows)
//   end-session                     logoff as the system makes it: WM_QUERYENDSESSION to every
//                                   top-level window of the thread (an answer that would block
//                                   is printed), then WM_ENDSESSION; prints "session ended"
//   terminate                       the process is ended from outside (TerminateProcess): no
//                                   library hears of it
//   exit                            ends the process at once, without unloading the plug-in
//   exit-from-thread                the same, from another thread while this one waits
//
// Every message box the plug-in shows is printed (its text, caption and owner, and the flags
// passed to MessageBoxW) and dismissed with its OK button.

#include <ostream>
#include <string>
#include <vector>

#include "host/floating_point_environment.h"
#include "host/scene.h"

namespace host {

// The scene the host runs without a script: the plug-in is loaded, initialised and activated,
// the distance and the field of view are typed in, Calculate is clicked, the window is closed
// and activated again, finalised, released by the loop and unloaded, and the settings file is
// shown. With a screenshot path, the window is saved after the calculation.
std::vector<std::string> DefaultScript(const std::string& screenshotPath);

// Runs the script under the floating-point environment `fpu` (see floating_point_environment.h);
// the result is the program's exit status (0, or 1 after a command that failed: the run stops
// there).
int RunScript(const std::vector<std::string>& lines, const std::string& pluginPath, Scene& scene,
              std::ostream& out, FloatingPointSettings fpu = {});

// The lines of a script file; false when it cannot be read.
bool ReadScript(const std::string& path, std::vector<std::string>& lines);

}  // namespace host
