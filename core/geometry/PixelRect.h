#pragma once

#include "platform/win32/Types.h"

// A rectangle in pixels, laid out as the platform's RECT.
struct KxPixelRect {
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;
};
