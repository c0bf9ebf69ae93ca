/*
 * Gives brushes and pens their GetObject form by filling the platform's struct from the object's
 * fields and copying it out whole. A null out asks for the size, and a buffer shorter than the
 * form gets nothing and the answer 0.
 */
#include "platform/gdi/GdiPen.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

// The bytes a description takes; copies at most `bytes` of it when out is given.
template <class T>
int Copy(const T& value, int bytes, void* out) {
  if (out == nullptr) return static_cast<int>(sizeof(T));
  if (bytes < static_cast<int>(sizeof(T))) return 0;
  std::memcpy(out, &value, sizeof(T));
  return static_cast<int>(sizeof(T));
}

}  // namespace

int KxGdiBrush::Describe(int bytes, void* out) const {
  const LOGBRUSH logBrush{paint.style, paint.colour,
                          paint.style == BS_HATCHED ? static_cast<ULONG_PTR>(paint.hatch) : 0};
  return Copy(logBrush, bytes, out);
}

int KxGdiPen::Describe(int bytes, void* out) const {
  if (Type() == OBJ_PEN) {
    const LOGPEN logPen{style, POINT{static_cast<LONG>(width), 0}, brush.colour};
    return Copy(logPen, bytes, out);
  }
  // The fixed part, then one DWORD per user style entry (at least the one declared).
  const size_t entriesAt = offsetof(EXTLOGPEN, elpStyleEntry);
  // With 8-byte pointers entriesAt is 28 and the struct 32 bytes: three entries take 28 + 12 = 40,
  // while none still takes 32.
  const size_t total = std::max(sizeof(EXTLOGPEN), entriesAt + sizeof(DWORD) * userStyle.size());
  if (out == nullptr) return static_cast<int>(total);
  if (bytes < static_cast<int>(total)) return 0;
  auto* target = static_cast<BYTE*>(out);
  std::memset(target, 0, total);
  EXTLOGPEN head{};
  head.elpPenStyle = style;
  head.elpWidth = width;
  head.elpBrushStyle = brush.style;
  head.elpColor = brush.colour;
  head.elpHatch = brush.style == BS_HATCHED ? static_cast<ULONG_PTR>(brush.hatch) : 0;
  head.elpNumEntries = static_cast<DWORD>(userStyle.size());
  // Stops short of elpStyleEntry, so with no user style that declared entry keeps the zero from
  // memset.
  std::memcpy(target, &head, entriesAt);
  if (!userStyle.empty()) std::memcpy(target + entriesAt, userStyle.data(), sizeof(DWORD) * userStyle.size());
  return static_cast<int>(total);
}
