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
  KxDrawingSettings& settings = document.m_settings.Values();
  if (archive.IsAtLeast(3, 6)) {
    KxExchange(archive, settings.defaultLineWeight);
    KxExchange(archive, settings.lineWeightDisplay);
  }
  if (archive.IsAtLeast(3, 8)) {
    KxExchange(archive, settings.angbase);
    KxExchange(archive, settings.angdir);
    KxExchange(archive, settings.aunits);
    KxExchange(archive, settings.auprec);
    KxExchange(archive, settings.lunits);
    KxExchange(archive, settings.luprec);
  }
  ExchangeHandleCounter(document, archive);
  if (archive.IsAtLeast(2, 6)) {
    KxExchange(archive, settings.ptMode);
    KxExchange(archive, settings.ptSize);
  }
  KxExchange(archive, settings.basePoint.x);
  KxExchange(archive, settings.basePoint.y);
  if (archive.IsAtLeast(4, 4)) KxExchange(archive, settings.basePoint.z);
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
  KxDrawingSettings& settings = document.m_settings.Values();
  const bool bothSpacings = archive.IsAtLeast(4, 0);
  KxExchange(archive, settings.gridMode);
  KxExchange(archive, settings.gridSpace.x);
  if (bothSpacings) {
    KxExchange(archive, settings.gridSpace.y);
  } else if (archive.IsLoading()) {
    settings.gridSpace.y = settings.gridSpace.x;
  }
  if (IsStoredMajor2(archive)) {
    KxExchange(archive, settings.snapMode);
    KxExchange(archive, settings.snapSpace.x);
    if (bothSpacings) {
      KxExchange(archive, settings.snapSpace.y);
    } else if (archive.IsLoading()) {
      settings.snapSpace.y = settings.snapSpace.x;
    }
    if (archive.IsAtLeast(4, 5)) {
      KxExchange(archive, settings.snapAngle);
      KxExchange(archive, settings.snapStyle);
      KxExchange(archive, settings.snapIso);
      KxExchange(archive, settings.snapBase.x);
      KxExchange(archive, settings.snapBase.y);
    }
    KxSerializeLimits(archive, DrawnLayout(document));
  }
  KxExchange(archive, settings.orthoMode);
  if (archive.IsAtLeast(2, 3)) KxExchange(archive, settings.lineTypeScale);
  kxCmEntityColor& colour = document.m_settings.GetActiveColor();
  colour.Serialize(archive);
  if (archive.IsLoading() && !colour.IsTrueOrIndexed()) colour.SetColorIndex(kxCmEntityColor::kByLayerIndex);
  if (archive.IsAtLeast(2, 7)) KxExchange(archive, settings.activePenStyle);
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
