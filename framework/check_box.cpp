/*
 * Gives the shared check button its TCheckBox window class and auto-check style.
 */
#include "framework/check_box.h"

#include "platform/control_styles.h"

namespace fw {

TCheckBox::TCheckBox(TComponent* owner)
    : TCheckButton(owner, "TCheckBox", platform::kBsAutoCheckBox) {
  SetBounds(0, 0, 97, 17);
}

}  // namespace fw
