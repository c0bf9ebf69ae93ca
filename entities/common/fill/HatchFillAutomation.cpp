// The fill members every closed entity's interface shares. The entity's
// generated interface part forwards to these; each answers through the
// member calls of the generated parts (a null output pointer gives
// E_POINTER, a failed allocation E_OUTOFMEMORY) and has no error of its own.

#include <string_view>

#include "core/color/EntityColor.h"
#include "core/values/ValueObject.h"
#include "document/tables/automation/HatchPattern.h"
#include "entities/common/fill/FillWord.h"
#include "entities/common/fill/HatchFill.h"
#include "platform/com/Bstr.h"
#include "typelib/runtime/MemberCall.h"

namespace {

// value with flag set when on, cleared when off.
WORD WithFlag(WORD value, WORD flag, bool on) { return static_cast<WORD>(on ? value | flag : value & ~flag); }

// The fill's flags answer 1 and 0, not the automation true.
VARIANT_BOOL OneOrZero(bool on) { return on ? 1 : 0; }

}  // namespace

HRESULT KxHatchFill::get_FillMode(KxConstFill* mode) const {
  return KxCallForResult(mode, [&] { return static_cast<KxConstFill>(static_cast<SHORT>(GetFillBase())); });
}

HRESULT KxHatchFill::put_FillMode(KxConstFill mode) {
  return KxCallMember([&] { SetFillMode(static_cast<WORD>(static_cast<WORD>(mode) | (m_fillWord & kKxFillFlags))); });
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
  return KxCallForResult(name, [&] { return GetHatchBlock(); });
}

HRESULT KxHatchFill::put_hatchBlock(BSTR name) {
  return KxCallMember([&] { SetHatchBlock(CString(std::u16string_view(name ? name : u"", SysStringLen(name)))); });
}

HRESULT KxHatchFill::get_hatchScale(double* scale) const {
  return KxCallForResult(scale, [&] { return GetHatchScale(); });
}

HRESULT KxHatchFill::put_hatchScale(double scale) {
  return KxCallMember([&] { SetHatchScale(scale); });
}

HRESULT KxHatchFill::get_hatchAngle(double* angle) const {
  return KxCallForResult(angle, [&] { return GetHatchAngle(); });
}

HRESULT KxHatchFill::put_hatchAngle(double angle) {
  return KxCallMember([&] { SetHatchAngle(angle); });
}

HRESULT KxHatchFill::SetHatchPattern(kxHatchPattern* pattern) {
  return KxCallMember([&] {
    if (CkxHatchPattern* ours = CkxHatchPattern::FromUnknown(pattern)) SetHatchPattern(ours->GetPattern());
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
  return KxCallForResult(shown, [&] { return OneOrZero((m_fillWord & kKxFillBoundaryHidden) == 0); });
}

HRESULT KxHatchFill::put_ShowBoundary(VARIANT_BOOL shown) {
  return KxCallMember([&] { SetFillMode(WithFlag(m_fillWord, kKxFillBoundaryHidden, shown == 0)); });
}

HRESULT KxHatchFill::get_DrawPatternMethod2(VARIANT_BOOL* second) const {
  return KxCallForResult(second, [&] { return OneOrZero((m_fillWord & kKxFillPatternMethod2) != 0); });
}

HRESULT KxHatchFill::put_DrawPatternMethod2(VARIANT_BOOL second) {
  return KxCallMember([&] { SetFillMode(WithFlag(m_fillWord, kKxFillPatternMethod2, second != 0)); });
}

HRESULT KxHatchFill::get_SolidFillTransparency(LONG* transparency) const {
  return KxCallForResult(transparency, [&] { return GetSolidFillTransparency(); });
}

HRESULT KxHatchFill::put_SolidFillTransparency(LONG transparency) {
  return KxCallMember([&] { SetSolidFillTransparency(transparency); });
}
