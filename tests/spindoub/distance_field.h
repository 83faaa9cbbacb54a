#pragma once
// The stored description of the measure window's distance field, as its window definition holds
// it (the spin edit's tests do not depend on the measure window itself).

#include "controls/spindoub_description.h"

namespace spintest {

inline controls::DoubSpinDescription DistanceField() {
  controls::DoubSpinDescription d;
  d.name = "edd";
  d.tag = 1001;
  d.left = 8;
  d.top = 20;
  d.width = 81;
  d.height = 22;
  d.increment = 0.5;
  d.precision = 15;
  d.maxValue = 10000;
  d.errValue = 10;
  d.alwaysSeparator = false;
  d.tabOrder = 1;
  d.value = 15.5;
  return d;
}

}  // namespace spintest
