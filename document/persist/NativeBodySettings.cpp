// The settings of the native body: units, the handle counter, points, the
// view block's neighbours (grid, snap, limits), modes, the active colour and
// pen and the active names.

#include <limits>

#include "core/color/EntityColor.h"
#include "core/util/HandleCounter.h"
#include "document/DataBase.h"
#include "document/persist/BodyFields.h"
#include "document/persist/DocumentBody.h"
#include "document/persist/ViewBlock.h"
#include "document/settings/SettingRows.h"

namespace {

bool IsStoredMajor2(const CKxArchive& archive) { return archive.GetMajorVersion() >= 2; }

// A counter beyond 32 bits is written as the largest u32 rather than wrapped.
DWORD TruncatedCounter(double counter) {
  constexpr double kLargest = static_cast<double>(std::numeric_limits<DWORD>::max());
  if (!(counter > 0.0)) return 0;
  return counter >= kLargest ? std::numeric_limits<DWORD>::max() : static_cast<DWORD>(counter);
}

}  // namespace

void KxDocumentBody::ExchangeUnits(CQUARNDataBase& document, CKxArchive& archive) {
  KxExchangeSettingRun(archive, document.m_settings, KxSettingRun::kNativeUnits);
  ExchangeHandleCounter(document, archive);
  KxExchangeSettingRun(archive, document.m_settings, KxSettingRun::kNativePoints);
}

void KxDocumentBody::ExchangeHandleCounter(CQUARNDataBase& document, CKxArchive& archive) {
  BYTE* const counter = document.m_handles.GetBytes();
  if (archive.IsAtLeast(4, 1)) {
    KxExchangeHandleBytes(archive, counter);
  } else if (archive.IsAtLeast(4, 0)) {
    double value = KxHandleBytesToDouble(counter);
    KxExchange(archive, value);
    if (archive.IsLoading()) KxDoubleToHandleBytes(value, counter);
  } else if (archive.IsAtLeast(2, 5)) {
    DWORD value = TruncatedCounter(KxHandleBytesToDouble(counter));
    KxExchange(archive, value);
    if (archive.IsLoading()) KxDoubleToHandleBytes(static_cast<double>(value), counter);
  }
}

void KxDocumentBody::ExchangeDrawingAids(CQUARNDataBase& document, CKxArchive& archive) {
  KxExchangeSettingRun(archive, document.m_settings, KxSettingRun::kNativeAids);
  if (IsStoredMajor2(archive)) KxSerializeLimits(archive, DrawnLayout(document));
  KxExchangeSettingRun(archive, document.m_settings, KxSettingRun::kNativeModes);
  kxCmEntityColor& colour = document.m_settings.GetActiveColor();
  colour.Serialize(archive);
  if (archive.IsLoading() && !colour.IsTrueOrIndexed()) colour.SetColorIndex(kxCmEntityColor::kByLayerIndex);
  KxExchangeSettingRun(archive, document.m_settings, KxSettingRun::kNativePen);
}

// Read into names only: the active entries are set after the tables.
void KxDocumentBody::ExchangeActiveNames(CQUARNDataBase& document, CKxArchive& archive, KxActiveNames& names) {
  if (archive.IsStoring()) {
    names = {document.GetActiveLayerName(), document.GetActiveTextStyleName(), document.GetActiveDimStyleName()};
  }
  KxExchangeDrawingString(archive, names.layer);
  KxExchangeDrawingString(archive, names.textStyle);
  if (archive.IsAtLeast(2, 2)) KxExchangeDrawingString(archive, names.dimStyle);
}
