#pragma once
// TBevel: a lowered box, painted by its parent (it has no window of its own, so the parent's
// child windows lie over it): a one-pixel outline in the system's button shadow colour on the
// top and left edges and its button highlight colour on the bottom and right edges.

#include "framework/control.h"

namespace fw {

class TBevel : public TControl {
 public:
  explicit TBevel(TComponent* owner);

 protected:
  void Paint(platform::PaintSession& session) override;
};

}  // namespace fw
