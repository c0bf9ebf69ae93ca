// The common part of the figure's native (.qnb, stream images) and internet
// (.qnw) records. Each field has one version gate, applied alike when
// reading and writing, so every file written here reads back in step; the
// native record reads its runs of fixed-size fields in one step each.

#include "core/archive/Archive.h"
#include "core/archive/ArchiveExchange.h"
#include "core/archive/ArchiveValues.h"
#include "core/archive/FieldRun.h"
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

// What the native record's two runs of fixed-size fields take at the
// archive's version: line weight to visible word, pen width to thickness.
UINT LeadingRunBytes(const CKxArchive& archive) {
  return (archive.IsAtLeast(3, 6) ? 2 + KxNativeDoubleBytes(archive) : 0) +
         (archive.IsAtLeast(3, 4) ? 3 * KxNativeDoubleBytes(archive) : 0) + (archive.IsAtLeast(4, 4) ? 2 : 0);
}

UINT TrailingRunBytes(const CKxArchive& archive, bool packedColour) {
  return KxNativeDoubleBytes(archive) + (packedColour ? 4 : 2) + 2 +
         (archive.IsAtLeast(3, 0) ? KxNativeDoubleBytes(archive) : 0);
}

}  // namespace

void CKxFigure::SerializeNative(CKxArchive& archive) {
  archive.CountFigureRecord();
  const bool loading = archive.IsLoading();
  if (loading) AttachDocument(archive.GetDocument());

  if (loading) {
    KxReadFieldRun(archive, LeadingRunBytes(archive), [&](auto& fields) {
      if (archive.IsAtLeast(3, 6)) {
        fields.Read(m_lineWeight);
        KxValidateLineWeight(m_lineWeight);
        SetSeldomDouble(&SeldomFields::lineTypeScale, fields.ReadDouble2());
      }
      if (archive.IsAtLeast(3, 4)) {
        KxPoint3d extrusion;
        extrusion.x = fields.ReadDouble2();
        extrusion.y = fields.ReadDouble2();
        extrusion.z = fields.ReadDouble2();
        SetExtrusionValue(extrusion);
      }
      if (archive.IsAtLeast(4, 4)) {
        // A dotted highlight is not kept: only visible or not.
        WORD visible;
        fields.Read(visible);
        m_state = visible == 1 ? kKxHighLightNormal : kKxHighLightInvisible;
      }
    });
  } else {
    if (archive.IsAtLeast(3, 6)) {
      archive << m_lineWeight;
      WriteDoubleVersioned2(GetLineTypeScale(), archive);
    }
    if (archive.IsAtLeast(3, 4)) WritePoint3dVersioned(GetExtrusion(), archive);
    if (archive.IsAtLeast(4, 4)) archive << WORD{m_state != kKxHighLightInvisible ? WORD{1} : WORD{0}};
  }
  if (archive.IsAtLeast(3, 0)) {
    // Most figures have none of these strings and no record beside them: an
    // empty one is then skipped in the buffer, as the exchange would.
    const auto exchange = [&](CString KxRareParts::*field, void (*exchangeText)(CKxArchive&, CString&)) {
      if (loading && !RareIfMade() && SkipEmptyString(archive)) return;
      ExchangeRareString(archive, field, exchangeText);
    };
    exchange(&KxRareParts::url, KxExchangeString);
    exchange(&KxRareParts::toolTip, KxExchangeDrawingString);
    exchange(&KxRareParts::label, KxExchangeDrawingString);
  }
  if (archive.IsAtLeast(2, 5)) {
    if (loading) {
      ReadHandle(archive);
    } else {
      WriteHandle(archive);
    }
  }
  if (loading) {
    const bool packedColour = kxCmEntityColor::IsPackedRecord(archive);
    KxReadFieldRun(archive, TrailingRunBytes(archive, packedColour), [&](auto& fields) {
      SetPenWidthValue(fields.ReadDouble2());
      DWORD colour = GetPenColorValue();
      kxCmEntityColor::ReadValue(colour, fields, packedColour);
      SetPenColorValue(colour);
      fields.Read(m_penStyle);
      if (archive.IsAtLeast(3, 0)) SetThicknessValue(fields.ReadDouble2());
    });
  } else {
    WriteDoubleVersioned2(SeldomDouble(&SeldomFields::penWidth), archive);
    // A figure whose colour no client asked for has no colour object: its
    // packed value travels by the colour's own record.
    if (kxCmEntityColor* colour = PenColorObject()) {
      colour->Serialize(archive);
    } else {
      kxCmEntityColor::SerializeValue(m_penColorValue, nullptr, archive);
    }
    archive << m_penStyle;
    if (archive.IsAtLeast(3, 0)) WriteDoubleVersioned2(SeldomDouble(&SeldomFields::thickness), archive);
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
