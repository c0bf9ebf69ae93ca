// The dimension style's three records: native (.qnb and stream images),
// internet (.qnw) and undo, and its copy, all from its field table. Fields
// missing from an older file keep the values the style had; readers store
// without undo or modified mark.

#include "annotation/dimstyles/DimStyle.h"
#include "core/archive/ArchiveExchange.h"
#include "core/color/EntityColor.h"
#include "document/tables/TableRecordMembers.h"

template class KxTableRecord<CKxDimStyle>;

template <CKxDimStyle::ColorRef CKxDimStyle::*kColor>
constexpr KxHookPart<CKxDimStyle> CKxDimStyle::ColorField() {
  return {
      [](CKxArchive& archive, CKxDimStyle& style, KxRecordForm form) {
        if (form == KxRecordForm::kNative) {
          (style.*kColor)->Serialize(archive);
        } else {
          KxExchangeColorIndex(archive, *(style.*kColor));
        }
      },
      [](CUndo& record, const CKxDimStyle& style) { record.WriteColor(*(style.*kColor)); },
      [](CUndo& record, CKxDimStyle& style) { return record.ReadColor(*(style.*kColor)); },
      [](CKxDimStyle& target, const CKxDimStyle& source) { *(target.*kColor) = *(source.*kColor); },
  };
}

const KxFieldTable<CKxDimStyle>& CKxDimStyle::StoredFields() {
  using S = CKxDimStyle;
  // The numbers live in the style's base of values; the native record holds
  // its doubles in 8 bytes at every version.
  static constexpr auto Number = [](const char* name, auto Values::*member) {
    using Value = std::remove_reference_t<decltype(std::declval<Values&>().*member)>;
    return KxField<S, Value>(name, static_cast<Value S::*>(member));
  };
  static constexpr auto Double = [](const char* name, double Values::*member) {
    return KxField<S, double>(name, static_cast<double S::*>(member)).RawNative();
  };
  static constexpr auto NativeOnly = [](KxStoredField<S> field, int major, int minor) {
    return field.NativeFrom(major, minor).NotInternet();
  };
  static constexpr KxStoredField<S> kFields[] = {
      KxText<S>("StyleName", &S::m_name).DrawingString(),
      Double("ScaleFactor", &Values::scaleFactor),
      KxText("ArrowName", &S::m_arrowName).DrawingString(),
      Double("ArrowSize", &Values::arrowSize),
      KxText("TextStyle", &S::m_textStyle).DrawingString(),
      Double("TextHeight", &Values::textHeight),
      Double("TextDist", &Values::textDist),
      Number("TextHorJust", &Values::textHorJust),
      Number("TextVerJust", &Values::textVerJust),
      Number("TextHorRotation", &Values::textHorRotation),
      KxHook("TextColor", ColorField<&S::m_textColor>()),
      KxHook("ExtLineColor", ColorField<&S::m_extLineColor>()),
      Double("ExtLineDist1", &Values::extLineDist1),
      Double("ExtLineDist2", &Values::extLineDist2),
      Number("ExtLineVisible", &Values::extLineVisible),
      Number("DecimalPrecision", &Values::decimalPrecision).NativeFrom(3, 3).InternetFrom(3, 3),
      Double("LinearScaleFactor", &Values::linearScaleFactor).NativeFrom(3, 3).InternetFrom(3, 3),
      NativeOnly(Number("LineIsInvisible", &Values::lineIsInvisible), 3, 8),
      NativeOnly(Number("DimLunit", &Values::dimLunit), 3, 8),
      NativeOnly(Number("DimAunit", &Values::dimAunit), 3, 8),
      NativeOnly(Number("DimAdec", &Values::dimAdec), 3, 8),
      NativeOnly(Number("DimTol", &Values::dimTol), 3, 8),
      NativeOnly(Double("DimTp", &Values::dimTp), 3, 8),
      NativeOnly(Double("DimTm", &Values::dimTm), 4, 7),
      NativeOnly(Number("DimZin", &Values::dimZin), 4, 7),
      NativeOnly(Number("DimaZin", &Values::dimaZin), 4, 7),
      NativeOnly(KxHook("DimLineColor", ColorField<&S::m_dimLineColor>()), 4, 7),
      NativeOnly(KxText("PostString", &S::m_postString).DrawingString(), 4, 7),
  };
  // The undo record keeps the strings and the colours in an order of its own.
  static constexpr std::size_t kUndoOrder[] = {0,  1,  2,  27, 3,  4,  5,  6,  7,  8,  9,  10, 26, 11,
                                               12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
  static constexpr auto kTable = KxFieldTable<S>::Of<kFields, kUndoOrder>();
  return kTable;
}

void CKxDimStyle::AfterRecordRead(KxRecordForm /*form*/) { MendScaleFactor(); }
