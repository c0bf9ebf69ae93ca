/*
 * Selects, deletes and describes drawing objects by handle, with the object's type code deciding
 * which DC slot or rule applies. Handles are looked up afresh in each call, so a stale one gives
 * null, 0 or FALSE. An object that a DC still holds cannot be deleted, so callers select something
 * else before deleting.
 */
#include "platform/gdi/ObjectCalls.h"

#include "platform/gdi/DcClip.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/RegionCalls.h"

namespace {

bool SelectedElsewhere(const KxGdiObject& bitmap) { return !bitmap.stock && bitmap.selections > 0; }

}  // namespace

HGDIOBJ SelectObject(HDC dc, HGDIOBJ handle) {
  KxDeviceContext* context = KxFindDc(dc);
  KxGdiObject* object = KxFindGdiObject(handle);
  if (context == nullptr || object == nullptr) return nullptr;
  switch (object->Type()) {
    case OBJ_PEN:
    case OBJ_EXTPEN:
      return context->Swap(context->state.pen, handle);
    case OBJ_BRUSH:
      return context->Swap(context->state.brush, handle);
    case OBJ_FONT:
      return context->Swap(context->state.font, handle);
    case OBJ_BITMAP:
      if (context->kind != KxDcKind::kMemory) return nullptr;
      // Tested before the next line, because this DC's own selection already counts there and
      // would refuse a harmless reselect.
      if (handle == context->state.bitmap) return handle;
      if (SelectedElsewhere(*object)) return nullptr;
      return context->Swap(context->state.bitmap, handle);
    case OBJ_REGION: {
      // The region is copied: the clip does not follow later changes to it.
      const int complexity = KxCombineClip(*context, &dynamic_cast<KxGdiRegion&>(*object).bands, RGN_COPY);
      // For a region the result is a complexity code in handle form, not an earlier object to
      // select back later.
      return complexity == ERROR ? HGDI_ERROR : reinterpret_cast<HGDIOBJ>(static_cast<ULONG_PTR>(complexity));
    }
    default:
      return nullptr;  // palettes go through SelectPalette, DCs are never selected
  }
}

BOOL DeleteObject(HGDIOBJ handle) {
  const KxGdiObject* object = KxFindGdiObject(handle);
  // Device contexts are refused here by type, before the erase could remove them.
  if (object == nullptr || object->Type() == OBJ_DC || object->Type() == OBJ_MEMDC) return FALSE;
  switch (KxEraseGdiObject(handle)) {
    case KxEraseResult::kErased:
    case KxEraseResult::kStock:
      return TRUE;
    case KxEraseResult::kSelected:
    case KxEraseResult::kNotFound:
      return FALSE;
  }
  return FALSE;
}

DWORD GetObjectType(HGDIOBJ handle) {
  const KxGdiObject* object = KxFindGdiObject(handle);
  return object == nullptr ? 0 : object->Type();
}

int GetObject(HGDIOBJ handle, int bytes, LPVOID out) {
  const KxGdiObject* object = KxFindGdiObject(handle);
  // A null out goes on to Describe, which can then answer the bytes needed.
  if (object == nullptr || bytes < 0) return 0;
  return object->Describe(bytes, out);
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
  const KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr) return nullptr;
  switch (type) {
    case OBJ_PEN:
    // Both pen codes read the one slot, so asking for either may return a pen of the other kind.
    case OBJ_EXTPEN:
      return context->state.pen;
    case OBJ_BRUSH:
      return context->state.brush;
    case OBJ_BITMAP:
      return context->state.bitmap;
    case OBJ_PAL:
      return context->state.palette;
    case OBJ_FONT:
      return context->state.font;
    default:
      return nullptr;
  }
}
