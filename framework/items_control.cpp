/*
 * Without a window, the item and selection calls read and write items_ and index_; with one, Send
 * passes the numbers from messages_ to it. CreateWnd moves the kept items and selection into a new
 * window and empties them. WMDestroy reads them back first, so a recreated window shows the same
 * list. messages_ is a reference, so the ItemMessages given must outlive the control.
 */
#include "framework/items_control.h"

#include "platform/window.h"

namespace fw {
namespace {

constexpr platform::LResult kError = -1;

platform::LParam TextParam(const std::string& text) {
  return reinterpret_cast<platform::LParam>(text.c_str());
}

}  // namespace

TItemsControl::TItemsControl(TComponent* owner, const ItemMessages& messages)
    : TWinControl(owner), messages_(messages) {
  SetTabStop(true);
  SetColor(clWindow);
}

platform::LResult TItemsControl::Send(unsigned msg, platform::WParam wParam,
                                      platform::LParam lParam) const {
  return platform::SendNativeMessage(HandleIfAllocated(), msg, wParam, lParam);
}

int TItemsControl::ItemCount() const {
  if (!HandleAllocated()) {
    return static_cast<int>(items_.size());
  }
  return static_cast<int>(Send(messages_.getCount));
}

std::vector<std::string> TItemsControl::Items() const {
  if (!HandleAllocated()) {
    return items_;
  }
  std::vector<std::string> items;
  const int count = ItemCount();
  for (int index = 0; index < count; ++index) {
    const auto position = static_cast<platform::WParam>(index);
    const platform::LResult length = Send(messages_.getTextLength, position);
    // The buffer leaves room for the terminator, so a reported length of 4 gives 5 chars. The
    // string is then cut to what was copied, or to nothing on a negative answer.
    std::string item(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
    const platform::LResult copied =
        Send(messages_.getText, position, reinterpret_cast<platform::LParam>(item.data()));
    item.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    items.push_back(std::move(item));
  }
  return items;
}

void TItemsControl::SetItems(std::vector<std::string> items) {
  if (!HandleAllocated()) {
    items_ = std::move(items);
    index_ = -1;
    return;
  }
  Send(messages_.reset);
  for (const std::string& item : items) {
    Send(messages_.add, 0, TextParam(item));
  }
}

void TItemsControl::AddItem(const std::string& item) {
  if (!HandleAllocated()) {
    items_.push_back(item);
    return;
  }
  Send(messages_.add, 0, TextParam(item));
}

std::int32_t TItemsControl::ItemIndex() const {
  if (!HandleAllocated()) {
    return index_;
  }
  const platform::LResult selected = Send(messages_.getSelection);
  return selected == kError ? -1 : static_cast<std::int32_t>(selected);
}

void TItemsControl::SetItemIndex(std::int32_t index) {
  // Only this public setter checks the range. CreateWnd calls Select directly with index_, which
  // was range-checked when it was stored or was read from the window.
  Select(index >= 0 && index < ItemCount() ? index : -1);
}

void TItemsControl::Select(std::int32_t index) {
  if (!HandleAllocated()) {
    index_ = index;
    return;
  }
  // -1 as the window's "no selection".
  Send(messages_.setSelection, static_cast<platform::WParam>(static_cast<std::intptr_t>(index)));
}

void TItemsControl::CreateWnd() {
  TWinControl::CreateWnd();
  // If the base class made no window, the items and the selection stay kept here.
  if (!HandleAllocated()) {
    return;
  }
  for (const std::string& item : items_) {
    Send(messages_.add, 0, TextParam(item));
  }
  items_.clear();
  // This comes after the items are added, so the kept position exists in the window.
  Select(index_);
  index_ = -1;
}

void TItemsControl::WMDestroy(platform::Message& message) {
  items_ = Items();
  index_ = ItemIndex();
  TWinControl::WMDestroy(message);
}

}  // namespace fw
