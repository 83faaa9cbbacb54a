/*
 * Keeps a list control's items and selection in items_ and index_ while the control has no window,
 * and otherwise forwards each request to the window as one of the message numbers in messages_.
 * Each method picks its branch only from whether the window passed is null. MoveInto hands the
 * kept state to a newly made window, and TakeFrom reads it back before the window goes.
 */
#include "framework/item_list.h"

#include "platform/window.h"

namespace fw {
namespace {

constexpr platform::LResult kError = -1;

void AddTo(platform::WindowHandle window, unsigned add, const std::string& item) {
  platform::SendNativeMessage(window, add, 0, reinterpret_cast<platform::LParam>(item.c_str()));
}

}  // namespace

int ItemList::Count(platform::WindowHandle window) const {
  if (window == nullptr) {
    return static_cast<int>(items_.size());
  }
  return static_cast<int>(platform::SendNativeMessage(window, messages_.getCount, 0, 0));
}

std::vector<std::string> ItemList::Items(platform::WindowHandle window) const {
  if (window == nullptr) {
    return items_;
  }
  std::vector<std::string> items;
  const int count = Count(window);
  for (int index = 0; index < count; ++index) {
    const auto position = static_cast<platform::WParam>(index);
    const platform::LResult length =
        platform::SendNativeMessage(window, messages_.getTextLength, position, 0);
    // The buffer gets one char beyond the reported length for the terminator, so a length of 5
    // gives 6 chars; a negative length counts as 0.
    std::string item(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
    const platform::LResult copied = platform::SendNativeMessage(
        window, messages_.getText, position, reinterpret_cast<platform::LParam>(item.data()));
    // The string is cut to the count the window says it copied, so the terminator and a negative
    // answer leave no stray chars.
    item.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    items.push_back(std::move(item));
  }
  return items;
}

void ItemList::SetItems(platform::WindowHandle window, std::vector<std::string> items) {
  if (window == nullptr) {
    items_ = std::move(items);
    index_ = -1;
    return;
  }
  platform::SendNativeMessage(window, messages_.reset, 0, 0);
  for (const std::string& item : items) {
    AddTo(window, messages_.add, item);
  }
}

void ItemList::Add(platform::WindowHandle window, const std::string& item) {
  if (window == nullptr) {
    items_.push_back(item);
    return;
  }
  AddTo(window, messages_.add, item);
}

std::int32_t ItemList::Index(platform::WindowHandle window) const {
  if (window == nullptr) {
    return index_;
  }
  const platform::LResult selected = platform::SendNativeMessage(window, messages_.getSelection, 0, 0);
  return selected == kError ? -1 : static_cast<std::int32_t>(selected);
}

void ItemList::SetIndex(platform::WindowHandle window, std::int32_t index) {
  // The range is checked against the count on whichever side holds the items: with 3 items, both 3
  // and -2 become -1.
  const std::int32_t selected = index >= 0 && index < Count(window) ? index : -1;
  if (window == nullptr) {
    index_ = selected;
    return;
  }
  // -1 as the window's "no selection".
  platform::SendNativeMessage(window, messages_.setSelection,
                              static_cast<platform::WParam>(static_cast<std::intptr_t>(selected)), 0);
}

void ItemList::MoveInto(platform::WindowHandle window) {
  for (const std::string& item : items_) {
    AddTo(window, messages_.add, item);
  }
  items_.clear();
  // This runs after the items are added, so the range check in SetIndex counts the window's items
  // rather than the now empty items_.
  SetIndex(window, index_);
  index_ = -1;
}

void ItemList::TakeFrom(platform::WindowHandle window) {
  items_ = Items(window);
  index_ = Index(window);
}

}  // namespace fw
