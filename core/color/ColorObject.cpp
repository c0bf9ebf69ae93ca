#include "core/color/ColorObject.h"

IMPLEMENT_DYNCREATE(C_kxCmEntityColor, CCmdTarget)
