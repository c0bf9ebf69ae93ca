#pragma once

// C_kxCmEntityColor: the creatable colour that automation clients get through
// the class factory of "MARLOBE.KXCOLOR": a colour (index 7) embedded in a
// command target, so it lives exactly as long as the clients' references to
// it (see KxWrappedObject).

#include "core/automation/WrappedObject.h"
#include "core/color/EntityColor.h"

class C_kxCmEntityColor : public KxWrappedObject<kxCmEntityColor, kxColor> {
  DECLARE_DYNCREATE(C_kxCmEntityColor)

 public:
  // The command target already holds the module lock for its life.
  C_kxCmEntityColor() = default;

  kxCmEntityColor& GetColor() { return Value(); }
};
