// The common part of the figure's native (.qnb, stream images) and internet
// (.qnw) records. Each field has one version gate, applied alike when
// reading and writing, so every file written here reads back in step.

#include "core/archive/Archive.h"
#include "core/archive/ArchiveExchange.h"
#include "core/archive/ArchiveValues.h"
#include "core/color/EntityColor.h"
#include "core/figure/Figure.h"
#include "core/geometry/LineWeight.h"
#include "core/xproperty/XPropertyList.h"

namespace {

// Raw doubles, whatever the version (the internet record's extrusion).
void SerializeRawPoint(KxPoint3d& point, CKxArchive& archive) {
  if (archive.IsStoring()) {
    archive << point.x << point.y << point.z;
  } else {
    archive >> point.x >> point.y >> point.z;
  }
}

}  // namespace

void CKxFigure::SerializeNative(CKxArchive& archive) {
  archive.CountFigureRecord();
  const bool loading = archive.IsLoading();
  if (loading) AttachDocument(archive.GetDocument());

  if (archive.IsAtLeast(3, 6)) {
    KxExchange(archive, m_lineWeight);
    if (loading) KxValidateLineWeight(m_lineWeight);
    double scale = GetLineTypeScale();
    KxExchangeDouble2(archive, scale);
    if (loading) SetSeldomDouble(&SeldomFields::lineTypeScale, scale);
  }
  if (archive.IsAtLeast(3, 4)) {
    if (archive.IsStoring()) {
      WritePoint3dVersioned(GetExtrusion(), archive);
    } else {
      KxPoint3d extrusion = GetExtrusion();
      ReadPoint2dVersioned(extrusion, archive);
      SetExtrusionValue(extrusion);
    }
  }
  if (archive.IsAtLeast(4, 4)) {
    // A dotted highlight is not kept: only visible or not.
    WORD visible = m_state != kKxHighLightInvisible ? 1 : 0;
    KxExchange(archive, visible);
    if (loading) m_state = visible == 1 ? kKxHighLightNormal : kKxHighLightInvisible;
  }
  if (archive.IsAtLeast(3, 0)) {
    ExchangeRareString(archive, &KxRareParts::url, KxExchangeString);
    ExchangeRareString(archive, &KxRareParts::toolTip, KxExchangeDrawingString);
    ExchangeRareString(archive, &KxRareParts::label, KxExchangeDrawingString);
  }
  if (archive.IsAtLeast(2, 5)) {
    if (loading) {
      ReadHandle(archive);
    } else {
      WriteHandle(archive);
    }
  }
  double penWidth = SeldomDouble(&SeldomFields::penWidth);
  KxExchangeDouble2(archive, penWidth);
  if (loading) SetPenWidthValue(penWidth);
  // A figure whose colour no client asked for has no colour object: its
  // packed value travels by the colour's own record.
  if (kxCmEntityColor* colour = PenColorObject()) {
    colour->Serialize(archive);
  } else {
    kxCmEntityColor::SerializeValue(m_penColorValue, nullptr, archive);
  }
  KxExchange(archive, m_penStyle);
  if (archive.IsAtLeast(3, 0)) {
    double thickness = SeldomDouble(&SeldomFields::thickness);
    KxExchangeDouble2(archive, thickness);
    if (loading) SetThicknessValue(thickness);
  }
  KxExchangeDrawingName(archive, m_layerName);
  if (loading) OnLayerNameChanged();
  if (archive.CompareVersion(2, 2) > 0) SerializeXPropertiesNative(archive);
}

void CKxFigure::SerializeInternet(CKxArchive& archive) {
  archive.CountFigureRecord();
  const bool loading = archive.IsLoading();
  if (loading) AttachDocument(archive.GetDocument());

  if (KxInternetAtLeast(archive, 304)) {
    KxPoint3d extrusion = GetExtrusion();
    SerializeRawPoint(extrusion, archive);
    if (loading) SetExtrusionValue(extrusion);
  }
  if (KxInternetAtLeast(archive, 303)) {
    CString handle = GetHandle();
    KxExchangeString(archive, handle);
    if (loading) SetHandleText(handle);
  }
  ExchangeRareString(archive, &KxRareParts::url, KxExchangeString);
  ExchangeRareString(archive, &KxRareParts::toolTip, KxExchangeString);
  double penWidth = SeldomDouble(&SeldomFields::penWidth);
  KxExchangeDouble(archive, penWidth);
  if (loading) SetPenWidthValue(penWidth);
  if (kxCmEntityColor* colour = PenColorObject()) {
    KxExchangeColorIndex(archive, *colour);
  } else {
    kxCmEntityColor::ExchangeIndexValue(m_penColorValue, nullptr, archive);
  }
  KxExchange(archive, m_penStyle);
  double thickness = SeldomDouble(&SeldomFields::thickness);
  KxExchangeDouble(archive, thickness);
  if (loading) SetThicknessValue(thickness);
  KxExchangeName(archive, m_layerName);
  if (loading) OnLayerNameChanged();
}
