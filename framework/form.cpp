#include "framework/form.h"

#include <algorithm>
#include <utility>

#include "framework/application.h"
#include "framework/button.h"
#include "framework/control_tree.h"
#include "platform/screen.h"
#include "platform/window_styles.h"

namespace fw {

using platform::Message;

namespace {

// WM_ACTIVATE's low word when the window loses the activation.
constexpr unsigned kWaInactive = 0;

// The first of the forms whose release request came while a handler was running below it; each
// names the next.
TCustomForm* firstWaiting = nullptr;
// The innermost modal showing; each names the next outer one.
TCustomForm* innermostModal = nullptr;

// Where an edge of a window `size` long goes: centred on the owner's span, then inside [low, high)
// as far as it fits, its low edge kept inside when it is longer.
int PlaceSpan(int ownerLow, int ownerHigh, int size, int low, int high) {
  const int centred = ownerLow + (ownerHigh - ownerLow - size) / 2;
  return std::max(low, std::min(centred, high - size));
}

// Whether `control` is one of the controls inside `parent`, at any depth. Compares addresses
// only, so a control that is gone already is simply not found.
bool HoldsWindowedControl(const TWinControl& parent, const TWinControl* control) {
  return WalkControls(parent, [control](const TControl& c) { return &c == control; }) != nullptr;
}

}  // namespace

platform::Rect PlaceOver(const platform::Rect& owner, int width, int height,
                         const platform::Rect& workArea) {
  return platform::RectOf(PlaceSpan(owner.left, owner.right, width, workArea.left, workArea.right),
                          PlaceSpan(owner.top, owner.bottom, height, workArea.top, workArea.bottom),
                          width, height);
}

TCustomForm::TCustomForm(TComponent* owner, std::string windowClassName)
    : TWinControl(owner), windowClassName_(std::move(windowClassName)) {
  SetVisible(false);
  SetBounds(0, 0, 320, 240);
}

TCustomForm::~TCustomForm() {
  BeforeDestruction();
  EndModalShowingsOver();
  releasePending_ = false;  // the form is going: its window's end is no lost request
  for (TCustomForm** link = &firstWaiting; *link != nullptr; link = &(*link)->nextWaiting_) {
    if (*link == this) {
      *link = nextWaiting_;
      break;
    }
  }
  activeControl_ = nullptr;
  // The window goes while this class's handlers still answer its last messages.
  DestroyHandle();
}

void TCustomForm::AfterConstruction() {
  if (created_) {
    return;
  }
  created_ = true;
  if (OnCreate) {
    OnCreate(this);
  }
}

void TCustomForm::SetCaption(const std::string& caption) { SetTextBuf(caption); }

void TCustomForm::CreateParams(platform::NativeWindowParams& params) const {
  TWinControl::CreateParams(params);
  params.className = windowClassName_;
  params.baseClass.clear();
  params.style &= platform::kWsVisible | platform::kWsDisabled;
  params.style |= platform::kWsClipChildren | platform::kWsCaption | platform::kWsSysMenu;
  params.exStyle =
      platform::kWsExToolWindow | platform::kWsExWindowEdge | platform::kWsExControlParent;
  if (formStyle_ == TFormStyle::fsStayOnTop) {
    params.exStyle |= platform::kWsExTopmost;
  }
}

void TCustomForm::CreateWnd() {
  SetParentWindow(modalOwner_ != nullptr ? modalOwner_->HandleIfAllocated()
                                         : Application().OwnerWindow());
  // The client size the form has now (worked out from the frame the styles give) is the one the
  // window must get, whatever the system makes of the outer size.
  const platform::Rect wanted = ClientRect();
  TWinControl::CreateWnd();
  platform::WindowHandle window = HandleIfAllocated();
  if (window == nullptr) {
    return;
  }
  const platform::Rect got = platform::NativeClientRect(window);
  if (got.Width() != wanted.Width() || got.Height() != wanted.Height()) {
    SetBounds(Left(), Top(), Width() + wanted.Width() - got.Width(),
              Height() + wanted.Height() - got.Height());
  }
  if (releasePending_ && !releaseWaits_) {
    // A request posted to an earlier window of the form went with it.
    platform::PostNativeMessage(window, kCmRelease, 0, 0);
  }
}

void TCustomForm::Show() {
  const bool first = !shownBefore_;
  const bool centre = first && position_ == TPosition::poScreenCenter;
  if (centre && !HandleAllocated()) {
    // A window made where it is shown is not moved there after: moving a top-level window is
    // a round of the window system's own work (under Wine, of the X server's too).
    PlaceOnScreen();
  }
  HandleNeeded();
  shownBefore_ = true;
  if (centre) {
    PlaceOnScreen();  // nothing to do unless the window's outer size came out otherwise
  }
  SetVisible(true);
  platform::BringNativeWindowToFront(HandleIfAllocated());
  if (first) {
    const TWinControl* focused = FocusedControl();
    if (focused == nullptr || !HoldsWindowedControl(*this, focused)) {
      FocusFirstControl();
    }
  }
}

void TCustomForm::PlaceOnScreen() {
  const platform::ScreenSize screen = platform::PrimaryScreenSize();
  const int left = std::max(0, (screen.width - Width()) / 2);
  const int top = std::max(0, (screen.height - Height()) / 2);
  SetBounds(left, top, Width(), Height());
}

void TCustomForm::FocusFirstControl() {
  if (TWinControl* first = FindNextControl(nullptr, true, true)) {
    first->SetFocus();
    activeControl_ = first;
  }
}

void TCustomForm::Close() {
  if (modal_) {
    modalResult_ = mrCancel;
    return;
  }
  TCloseAction action = TCloseAction::caHide;
  if (OnClose) {
    OnClose(this, action);
  }
  switch (action) {
    case TCloseAction::caNone:
      break;
    case TCloseAction::caHide:
      Hide();
      break;
    case TCloseAction::caFree:
      Release();
      break;
  }
}

TModalResult TCustomForm::ShowModal(TCustomForm& owner) {
  const platform::WindowHandle ownerWindow = owner.HandleIfAllocated();
  if (modal_ || !platform::NativeWindowVisible(ownerWindow)) {
    return mrCancel;
  }
  if (HandleAllocated() && ParentWindow() != ownerWindow) {
    DestroyHandle();  // made for another owner
  }
  modal_ = true;
  modalOwner_ = &owner;
  modalResult_ = mrNone;
  outerModal_ = std::exchange(innermostModal, this);
  platform::EnableNativeWindow(ownerWindow, false);
  const auto place = [this, ownerWindow] {
    const platform::Rect r = PlaceOver(platform::NativeWindowRect(ownerWindow), Width(), Height(),
                                       platform::WorkAreaOf(ownerWindow));
    SetBounds(r.left, r.top, r.Width(), r.Height());
  };
  place();  // before the window is made, so that it is made there
  HandleNeeded();
  place();  // nothing to do unless the window's outer size came out otherwise
  Show();

  platform::RunModalLoop([this, ownerWindow] {
    return modalResult_ != mrNone || !platform::NativeWindowVisible(HandleIfAllocated()) ||
           !platform::NativeWindowVisible(ownerWindow);
  });

  const TModalResult result = modalResult_ != mrNone ? modalResult_ : mrCancel;
  modalResult_ = result;
  for (TCustomForm** link = &innermostModal; *link != nullptr; link = &(*link)->outerModal_) {
    if (*link == this) {
      *link = outerModal_;
      break;
    }
  }
  modal_ = false;
  // The owner is enabled before the form hides, so that the system hands the activation back
  // to it rather than to another program's window.
  const bool ownerStays = modalOwner_ != nullptr && modalOwner_->HandleIfAllocated() == ownerWindow;
  modalOwner_ = nullptr;
  if (ownerStays) {
    platform::EnableNativeWindow(ownerWindow, true);
  }
  Hide();
  if (ownerStays && platform::NativeWindowVisible(ownerWindow)) {
    platform::BringNativeWindowToFront(ownerWindow);
  }
  return result;
}

void TCustomForm::EndModalShowingsOver() {
  for (TCustomForm* form = innermostModal; form != nullptr; form = form->outerModal_) {
    if (form->modalOwner_ == this) {
      form->modalOwner_ = nullptr;
      form->modalResult_ = mrCancel;
    }
  }
}

void TCustomForm::Release() {
  if (releasePending_) {
    return;
  }
  releasePending_ = true;
  // A form that has no window yet gets one (hidden) to hold the request.
  platform::PostNativeMessage(Handle(), kCmRelease, 0, 0);
}

void TCustomForm::WaitForOutermostHandler() {
  if (!releaseWaits_) {
    releaseWaits_ = true;
    nextWaiting_ = firstWaiting;
    firstWaiting = this;
    AfterOutermostHandler(&TCustomForm::PostWaitingReleases);
  }
}

void TCustomForm::PostWaitingReleases() {
  while (TCustomForm* form = firstWaiting) {
    firstWaiting = form->nextWaiting_;
    form->releaseWaits_ = false;
    if (!form->HandleAllocated()) {
      form->Free();  // its window went meanwhile, and no handler of it runs any more
      continue;
    }
    platform::PostNativeMessage(form->HandleIfAllocated(), kCmRelease, 0, 0);
  }
}

void TCustomForm::WindowLost() {
  if (!releasePending_) {
    return;  // kept, to be given a new window when it is shown again
  }
  if (HandlerDepth() == 0) {
    Free();  // called last for the window: nothing of this form is touched after
    return;
  }
  WaitForOutermostHandler();
}

void TCustomForm::BeforeDestruction() {
  if (destroyEventRun_) {
    return;
  }
  Hide();
  RunDestroyEvent();
}

void TCustomForm::RunDestroyEvent() {
  if (destroyEventRun_) {
    return;
  }
  destroyEventRun_ = true;
  if (OnDestroy) {
    OnDestroy(this);
  }
}

void TCustomForm::Free() {
  BeforeDestruction();
  delete this;
}

bool TCustomForm::Contains(const TWinControl* control) const {
  return control != nullptr && HoldsWindowedControl(*this, control);
}

TWinControl* TCustomForm::FocusTarget() const {
  if (Contains(activeControl_) && activeControl_->CanFocus()) {
    return activeControl_;
  }
  return FindNextControl(nullptr, true, true);
}

void TCustomForm::Activated(bool active) {
  if (!active) {
    TWinControl* focused = FocusedControl();
    if (Contains(focused)) {
      activeControl_ = focused;
    }
    return;
  }
  if (TWinControl* target = FocusTarget()) {
    target->SetFocus();
    activeControl_ = target;
  }
}

void TCustomForm::WMClose(Message& m) {
  Close();
  m.result = 0;
}

void TCustomForm::CMRelease(Message&) {
  // A request taken back, or one for a form that was released and kept, is dropped. One that a
  // loop inside a handler dispatched waits: that handler may belong to this form.
  if (!releasePending_) {
    return;
  }
  if (HandlerDepth() > 1) {
    // A modal showing over this form is the loop that dispatched the request, or lies below it.
    EndModalShowingsOver();
    WaitForOutermostHandler();
    return;
  }
  Free();  // the form is gone: nothing of it may be touched from here on
}

void TCustomForm::WMQueryEndSession(Message& m) {
  m.result = 1;  // the session may end; nothing is asked of the user
}

void TCustomForm::WMEndSession(Message& m) {
  if (m.wParam != 0) {
    RunDestroyEvent();
  }
  m.result = 0;
}

void TCustomForm::WMActivate(Message& m) {
  const bool minimised = platform::HighWord(m.wParam) != 0;
  const bool active = platform::LowWord(m.wParam) != kWaInactive;
  // The system's handling of an activation only gives the focus to the form itself, which hands
  // it on to a control at once: with a control to take it, that control gets it straight away
  // (one change of focus instead of two).
  if (active && !minimised && FocusTarget() != nullptr) {
    Activated(true);
    m.result = 0;
    return;
  }
  DefaultHandler(m);
  if (!minimised || !active) {
    Activated(active);
  }
}

bool TCustomForm::DialogKey(unsigned key, TShiftState shift) {
  if (key == platform::kVkTab && (shift & (ssCtrl | ssAlt)) == 0) {
    TWinControl* current = FocusedControl();
    if (TWinControl* next =
            FindNextControl(Contains(current) ? current : nullptr, (shift & ssShift) == 0, true)) {
      next->SetFocus();
      activeControl_ = next;
    }
    return true;
  }
  if ((shift & (ssCtrl | ssAlt)) == 0) {
    if (TButton* button = DialogButton(key)) {
      button->Click();
      return true;
    }
  }
  return TWinControl::DialogKey(key, shift);
}

TButton* TCustomForm::DialogButton(unsigned key) const {
  if (key != platform::kVkReturn && key != platform::kVkEscape) {
    return nullptr;
  }
  const bool byDefault = key == platform::kVkReturn;
  TControl* found = WalkControls(*this, [byDefault](TControl& control) {
    const auto* button = control.As<TButton>();
    return button != nullptr && (byDefault ? button->Default() : button->Cancel()) &&
           button->Visible() && button->Enabled();
  });
  if (found == nullptr) {
    return nullptr;
  }
  if (byDefault) {
    // The button that has the focus is the one Return presses.
    if (auto* focused = FocusedControl(); focused != nullptr && Contains(focused)) {
      if (auto* button = focused->As<TButton>()) {
        return button;
      }
    }
  }
  return found->As<TButton>();
}

}  // namespace fw
