/*
 * Keeps each component in its owner's list, added by the constructor, and ties their lifetimes: an
 * owner's destructor deletes what it owns, and a component deleted on its own leaves its owner's
 * list.
 */
#include "framework/component.h"

#include <algorithm>

namespace fw {

TComponent::TComponent(TComponent* owner) {
  if (owner != nullptr) {
    owner->Insert(this);
  }
}

TComponent::~TComponent() {
  // Set first, so Raise drops any event raised while the owned components are deleted.
  destroying_ = true;
  DestroyComponents();
  if (owner_ != nullptr) {
    owner_->Remove(this);
  }
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  const auto found = std::find_if(components_.begin(), components_.end(),
                                  [name](const TComponent* c) { return c->Name() == name; });
  return found != components_.end() ? *found : nullptr;
}

void TComponent::DestroyComponents() {
  // Last added goes first, so a component never outlives what was created before it.
  while (!components_.empty()) {
    TComponent* last = components_.back();
    // Removed before the delete, so the child's destructor finds no owner and does not call Remove
    // again.
    Remove(last);
    delete last;
  }
}

void TComponent::ComponentRemoving(TComponent*) {}

void TComponent::Insert(TComponent* component) {
  component->owner_ = this;
  components_.push_back(component);
}

void TComponent::Remove(TComponent* component) {
  auto it = std::find(components_.begin(), components_.end(), component);
  if (it == components_.end()) {
    return;
  }
  ComponentRemoving(component);
  components_.erase(it);
  component->owner_ = nullptr;
}

}  // namespace fw
