/*
 * Backs GoogleTest's Notification with a manual-reset event created unsignalled: Notify sets it
 * once, and every waiter, before or after, then passes.
 */
#include <windows.h>

#include "gtest/internal/custom/gtest-port.h"

namespace testing {
namespace internal {

Notification::Notification() : event_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}

Notification::~Notification() { CloseHandle(static_cast<HANDLE>(event_)); }

void Notification::Notify() { SetEvent(static_cast<HANDLE>(event_)); }

void Notification::WaitForNotification() {
  WaitForSingleObject(static_cast<HANDLE>(event_), INFINITE);
}

}  // namespace internal
}  // namespace testing
