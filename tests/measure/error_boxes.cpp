#include "error_boxes.h"

#include <gtest/gtest.h>

#include "framework/application.h"

#if defined(_WIN32)
#include "host/message_box_hook.h"
#include "message_box_watcher.h"
#else
#include "framework/control.h"
#include "platform/offscreen/offscreen.h"
#endif

namespace measure_test {

namespace {

// A box as the user must see it, as the plug-in asked for it.
struct Request {
  platform::WindowHandle owner;
  std::string text;
  std::string caption;
  std::uint32_t flags;
};

}  // namespace

#if defined(_WIN32)
// Each box really appears (the watcher reads it from its window and dismisses it); what the
// program asked for is read from its own import of MessageBoxW.
struct ErrorBoxes::Impl {
  TestWindow owner;
  MessageBoxWatcher watcher;
  host::MessageBoxHook hook{GetModuleHandleA(nullptr)};

  std::vector<Request> Requests() const {
    std::vector<Request> requests;
    for (const host::MessageBoxRequest& r : hook.Requests()) {
      requests.push_back({r.owner, r.text, r.caption, r.flags});
    }
    return requests;
  }
};
platform::WindowHandle ErrorBoxes::Owner() const { return impl_->owner.Handle(); }
#else
// The offscreen window system records every box; the owner is a hidden window of its own.
struct ErrorBoxes::Impl {
  Impl() {
    owner.SetVisible(false);
    owner.HandleNeeded();
    platform::offscreen::ClearMessageBoxes();
  }
  ~Impl() { platform::offscreen::ClearMessageBoxes(); }
  fw::TWinControl owner{nullptr};

  std::vector<Request> Requests() const {
    std::vector<Request> requests;
    for (const platform::offscreen::MessageBoxRecord& r : platform::offscreen::MessageBoxes()) {
      requests.push_back({r.owner, r.text, r.caption, r.flags});
    }
    return requests;
  }
};
platform::WindowHandle ErrorBoxes::Owner() const { return impl_->owner.HandleIfAllocated(); }
#endif

ErrorBoxes::ErrorBoxes() : impl_(std::make_unique<Impl>()) {
  fw::Application().SetOwnerWindow(Owner());
}

ErrorBoxes::~ErrorBoxes() { fw::Application().SetOwnerWindow(nullptr); }

std::vector<std::string> ErrorBoxes::Messages() const {
  std::vector<std::string> messages;
  for (const Request& request : impl_->Requests()) {
    EXPECT_EQ(request.owner, Owner()) << request.text;
    EXPECT_EQ(request.caption, "Error") << request.text;
    EXPECT_EQ(request.flags, 0x42010u) << request.text;
    messages.push_back(request.text);
  }
#if defined(_WIN32)
  const std::vector<SeenBox>& seen = impl_->watcher.Seen();
  EXPECT_EQ(seen.size(), messages.size()) << "boxes that really appeared";
  for (std::size_t i = 0; i < seen.size() && i < messages.size(); ++i) {
    EXPECT_EQ(seen[i].owner, Owner()) << messages[i];
    EXPECT_EQ(seen[i].caption, "Error") << messages[i];
    EXPECT_EQ(seen[i].text, messages[i]);
    EXPECT_EQ(seen[i].buttons, std::vector<std::string>{"OK"}) << messages[i];
    EXPECT_TRUE(seen[i].hasErrorIcon) << messages[i];
    EXPECT_FALSE(seen[i].ownerEnabled) << messages[i];
  }
#endif
  return messages;
}

}  // namespace measure_test
