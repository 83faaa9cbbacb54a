#pragma once
// Forms: the top-level windows of the framework.
//
// A form is a windowed control without a parent control. Its window is a top-level tool window
// (a narrow caption with the close button only, a fixed size, no taskbar entry) of a class of its
// own (named by the form class, e.g. "TForm1"), owned by the application's owner window
// (framework/application.h) as it is at the time the window is made. A form starts hidden; Show
// makes its window and shows it.
//
// Lifetime:
//  - A form class builds its controls in its constructor and calls AfterConstruction as the last
//    step of the most derived constructor: that runs OnCreate, once, with every control in place.
//  - Close (also the caption's close button and the system's close command, WM_CLOSE) asks
//    OnClose what to do; by default it only hides the form.
//  - Release posts a request to the form's window; the form is destroyed when the message loop
//    dispatches it, after the caller has returned. A request that a loop inside one of the
//    framework's handlers dispatches (a message box's during a click, a menu's) waits until the
//    outermost handler has returned and is then posted again. CancelRelease takes a pending
//    request back. A form that has no window yet is given one (hidden) to post the request to.
//    When the system takes the window away while a request is pending (its owner window was
//    destroyed), the request is lost with the window: the form is then destroyed as soon as no
//    handler of the framework runs any more. Nothing is ever posted without a window (that would
//    be a message to the thread, the host's).
//  - When the user's session ends (WM_ENDSESSION), the process may be ended without any further
//    notice: OnDestroy runs then, once, touching no window (as when the process ends). The
//    question before (WM_QUERYENDSESSION) is answered yes at once.
//  - Free hides the form, runs OnDestroy (every control still exists and holds its state) and
//    destroys the form with its controls and windows. The release request, the application's
//    teardown and every other way this framework destroys a form go through Free. A form deleted
//    directly runs OnDestroy from its own destructor, when the parts of a derived class are gone
//    already: delete forms of derived classes with Free.
//
// Showing: the first showing places a form whose Position is poScreenCenter in the middle of the
// screen (outer size, frame and caption included; each quotient truncated toward zero and raised
// to 0) and gives the focus to the first control in tab order. Later showings keep the place.
// Every Show brings the form to the front. While the form is active, Tab and Shift+Tab move the
// focus through its tab stops; when it is activated again the control that had the focus last
// gets it back. In a form with a default button (TButton::SetDefault), Return presses the button
// that has the focus, or else the default one; in a form with a cancel button, Escape presses
// that. The character the key types after it goes nowhere.
//
// Showing modally (ShowModal): the form's window is owned by another form's, which is disabled
// while the form is up; the form is placed centred over its owner and within the owner's work
// area, and a modal loop (platform::RunModalLoop) dispatches the thread's messages until the
// form's ModalResult is set (a button with a ModalResult pressed, Close, the close box) or until
// the showing cannot go on: the form's window is hidden or gone, or its owner is hidden, closed,
// destroyed or its release request arrives. Those end it as mrCancel. A WM_QUIT ends it too and
// is left for the loop outside. On the way out the owner is enabled again, the form hidden and
// the owner, when it is still shown, activated.
//

#include <functional>
#include <string>
#include <vector>

#include "framework/control.h"

namespace fw {

class TButton;

// fsStayOnTop: a top-most window, above every window that is not.
enum class TFormStyle { fsNormal, fsStayOnTop };

enum class TPosition { poDesigned, poScreenCenter };

enum class TCloseAction { caNone, caHide, caFree };

// How a modal showing ended.
using TModalResult = int;
inline constexpr TModalResult mrNone = 0;  // not yet
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;

// Where a window of the size goes over `owner` (screen rectangles): centred on it, then moved
// into `workArea` as far as it fits there, its top-left corner kept inside when it is larger.
platform::Rect PlaceOver(const platform::Rect& owner, int width, int height,
                         const platform::Rect& workArea);
using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;

class TCustomForm : public TWinControl {
 public:
  // `windowClassName` names the class of the form's window.
  TCustomForm(TComponent* owner, std::string windowClassName);
  ~TCustomForm() override;

  std::string Caption() const { return GetText(); }
  void SetCaption(const std::string& caption);

  // Read when the window is made (a form's window is made when it is first shown).
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle style) { formStyle_ = style; }
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }

  // Makes the form visible (creating its window first) and brings it to the front.
  void Show();
  void Hide() { SetVisible(false); }
  // Runs OnClose with caHide and does what it leaves: hide, release (caFree) or nothing. A form
  // shown modally is given mrCancel instead.
  void Close();

  // Shows the form modally over `owner`, a form that is shown (see the header comment), and
  // returns how the showing ended: the ModalResult given, or mrCancel. Its window is made for
  // this owner. mrCancel at once when the owner is not shown or the form is shown modally
  // already.
  TModalResult ShowModal(TCustomForm& owner);
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }

  void Release();
  bool ReleasePending() const { return releasePending_; }
  void CancelRelease() { releasePending_ = false; }

  // Hides the form and runs OnDestroy, once; Free calls it first.
  void BeforeDestruction();
  // Runs OnDestroy, once, touching no window (for a process that is ending).
  void RunDestroyEvent();
  void Free();

  // The control that has (or last had) the focus inside the form, or null.
  TWinControl* ActiveControl() const { return activeControl_; }

  // Posts again the release requests that waited for the outermost handler to return.
  static void PostWaitingReleases();

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TCloseEvent OnClose;

 protected:
  // Runs OnCreate, once. The most derived constructor calls it last.
  void AfterConstruction();

  void CreateParams(platform::NativeWindowParams& params) const override;
  void CreateWnd() override;
  void WMActivate(platform::Message& message) override;
  void WMClose(platform::Message& message) override;
  void WMQueryEndSession(platform::Message& message) override;
  void WMEndSession(platform::Message& message) override;
  void CMRelease(platform::Message& message) override;
  bool DialogKey(unsigned key, TShiftState shift) override;
  void WindowLost() override;

 private:
  // Keeps the release request until the outermost handler has returned.
  void WaitForOutermostHandler();
  // Ends the modal showings over this form (it is going) as mrCancel.
  void EndModalShowingsOver();
  // The button Return or Escape presses; null when the form takes neither.
  TButton* DialogButton(unsigned key) const;
  void PlaceOnScreen();
  void FocusFirstControl();
  void Activated(bool active);
  // The control an activation gives the focus to: the one that had it last, else the first in
  // tab order; null when no control can take it.
  TWinControl* FocusTarget() const;
  bool Contains(const TWinControl* control) const;

  std::string windowClassName_;
  TFormStyle formStyle_ = TFormStyle::fsNormal;
  TPosition position_ = TPosition::poDesigned;
  bool created_ = false;
  bool destroyEventRun_ = false;
  bool shownBefore_ = false;
  bool releasePending_ = false;
  // The release request waits for the outermost handler (see PostWaitingReleases).
  bool releaseWaits_ = false;
  TCustomForm* nextWaiting_ = nullptr;
  TWinControl* activeControl_ = nullptr;
  TModalResult modalResult_ = mrNone;
  // While shown modally: the form it is shown over (null once that went) and the next outer
  // modal showing.
  bool modal_ = false;
  TCustomForm* modalOwner_ = nullptr;
  TCustomForm* outerModal_ = nullptr;
};

class TForm : public TCustomForm {
 public:
  explicit TForm(TComponent* owner, std::string windowClassName = "TForm")
      : TCustomForm(owner, std::move(windowClassName)) {}
};

}  // namespace fw
