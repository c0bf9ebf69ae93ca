// The fill members every closed entity's interface shares. The entity's
// generated interface part forwards to these; none has an error path beyond
// a null output pointer, and a failed allocation gives E_OUTOFMEMORY.

#include <string_view>

#include "core/color/EntityColor.h"
#include "core/values/ValueObject.h"
#include "document/tables/automation/HatchPattern.h"
#include "entities/common/fill/FillWord.h"
#include "entities/common/fill/HatchFill.h"
#include "platform/com/Bstr.h"

namespace {

// value with flag set when on, cleared when off.
WORD WithFlag(WORD value, WORD flag, bool on) { return static_cast<WORD>(on ? value | flag : value & ~flag); }

}  // namespace

HRESULT KxHatchFill::get_FillMode(KxConstFill* mode) const {
  if (!mode) return E_POINTER;
  *mode = static_cast<KxConstFill>(static_cast<SHORT>(GetFillBase()));
  return S_OK;
}

HRESULT KxHatchFill::put_FillMode(KxConstFill mode) {
  SetFillMode(static_cast<WORD>(static_cast<WORD>(mode) | (m_fillWord & kKxFillFlags)));
  return S_OK;
}

HRESULT KxHatchFill::get_FillColor(kxColor** colour) {
  if (!colour) return E_POINTER;
  *colour = GetFillColor();
  return S_OK;
}

HRESULT KxHatchFill::get_FillBkColor(kxColor** colour) {
  if (!colour) return E_POINTER;
  *colour = GetFillBkColor();
  return S_OK;
}

HRESULT KxHatchFill::get_hatchBlock(BSTR* name) const {
  if (!name) return E_POINTER;
  *name = nullptr;
  return KxGuardedMember([&] {
    *name = GetHatchBlock().AllocSysString();
    return S_OK;
  });
}

HRESULT KxHatchFill::put_hatchBlock(BSTR name) {
  return KxGuardedMember([&] {
    SetHatchBlock(CString(std::u16string_view(name ? name : u"", SysStringLen(name))));
    return S_OK;
  });
}

HRESULT KxHatchFill::get_hatchScale(double* scale) const {
  if (!scale) return E_POINTER;
  *scale = GetHatchScale();
  return S_OK;
}

HRESULT KxHatchFill::put_hatchScale(double scale) {
  return KxGuardedMember([&] {
    SetHatchScale(scale);
    return S_OK;
  });
}

HRESULT KxHatchFill::get_hatchAngle(double* angle) const {
  if (!angle) return E_POINTER;
  *angle = GetHatchAngle();
  return S_OK;
}

HRESULT KxHatchFill::put_hatchAngle(double angle) {
  SetHatchAngle(angle);
  return S_OK;
}

HRESULT KxHatchFill::SetHatchPattern(kxHatchPattern* pattern) {
  return KxGuardedMember([&] {
    if (CkxHatchPattern* ours = CkxHatchPattern::FromUnknown(pattern)) SetHatchPattern(ours->GetPattern());
    return S_OK;
  });
}

HRESULT KxHatchFill::GetHatchPattern(kxHatchPattern** pattern) const {
  if (!pattern) return E_POINTER;
  *pattern = nullptr;
  return KxGuardedMember([&] {
    if (std::optional<KxHatchPatternRecord> record = GetHatchPatternRecord()) {
      // The new object's one reference is the caller's.
      *pattern = new CkxHatchPattern(std::move(*record));
    }
    return S_OK;
  });
}

HRESULT KxHatchFill::get_ShowBoundary(VARIANT_BOOL* shown) const {
  if (!shown) return E_POINTER;
  *shown = (m_fillWord & kKxFillBoundaryHidden) == 0 ? 1 : 0;
  return S_OK;
}

HRESULT KxHatchFill::put_ShowBoundary(VARIANT_BOOL shown) {
  SetFillMode(WithFlag(m_fillWord, kKxFillBoundaryHidden, shown == 0));
  return S_OK;
}

HRESULT KxHatchFill::get_DrawPatternMethod2(VARIANT_BOOL* second) const {
  if (!second) return E_POINTER;
  *second = (m_fillWord & kKxFillPatternMethod2) != 0 ? 1 : 0;
  return S_OK;
}

HRESULT KxHatchFill::put_DrawPatternMethod2(VARIANT_BOOL second) {
  SetFillMode(WithFlag(m_fillWord, kKxFillPatternMethod2, second != 0));
  return S_OK;
}

HRESULT KxHatchFill::get_SolidFillTransparency(LONG* transparency) const {
  if (!transparency) return E_POINTER;
  *transparency = GetSolidFillTransparency();
  return S_OK;
}

HRESULT KxHatchFill::put_SolidFillTransparency(LONG transparency) {
  SetSolidFillTransparency(transparency);
  return S_OK;
}
