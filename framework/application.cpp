/*
 * Keeps one application object behind a function-local static pointer, made on first use and
 * deleted only by ShutdownApplication. Its destructor frees the owned forms first, then clears the
 * removal callback, then destroys the remaining components.
 */
#include "framework/application.h"

#include "framework/form.h"
#include "platform/window.h"

namespace fw {
namespace {

TApplication*& Instance() {
  static TApplication* application = nullptr;
  return application;
}

}  // namespace

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
  DestroyForms();
  // Cleared before the remaining components go, so the callback is not called for them.
  OnComponentRemoving = nullptr;
  DestroyComponents();
}

void TApplication::SetOwnerWindow(platform::WindowHandle owner) { ownerWindow_ = owner; }

void TApplication::DestroyForms() {
  // Walks backwards, so removals made by Free do not shift the indices still to be visited.
  for (int i = ComponentCount() - 1; i >= 0; --i) {
    if (i >= ComponentCount()) {
      continue;  // a form's teardown took others with it
    }
    if (auto* form = Components(i)->As<TCustomForm>()) {
      form->Free();
    }
  }
}

void TApplication::AbandonForms() {
  for (int i = 0; i < ComponentCount(); ++i) {
    if (auto* form = Components(i)->As<TCustomForm>()) {
      form->RunDestroyEvent();
    }
  }
}

void TApplication::ProcessMessages() { platform::ProcessPendingMessages(); }

void TApplication::ComponentRemoving(TComponent* component) {
  if (OnComponentRemoving) {
    OnComponentRemoving(component);
  }
}

TApplication& Application() {
  TApplication*& application = Instance();
  // Made on the first call, and made again after ShutdownApplication has reset the pointer.
  if (application == nullptr) {
    application = new TApplication;
  }
  return *application;
}

void ShutdownApplication() {
  TApplication*& application = Instance();
  delete application;
  application = nullptr;
}

}  // namespace fw
