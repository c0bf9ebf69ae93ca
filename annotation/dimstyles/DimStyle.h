#pragma once

// CKxDimStyle: a named record of the dimension-style table holding the
// variables that shape a dimension: sizes, the arrowhead block, the text
// style, text placement, three colours, unit modes, precisions, zero
// suppression, tolerances, a linear scale and a prefix/suffix text.
// Object-type code 14. The style draws nothing; dimensions name it.

#include <memory>

#include "document/tables/TableRecord.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class kxCmEntityColor;

// KxConstDimTextVerJust and KxConstDimTextHorRot.
inline constexpr SHORT kKxDimTextCenter = 0;
inline constexpr SHORT kKxDimTextAbove = 1;
inline constexpr SHORT kKxDimTextAlign = 0;
inline constexpr SHORT kKxDimTextHorizontal = 1;

// Every number of a dimension style, by the names of its variables.
struct KxDimStyleValues {
  double scaleFactor = 1.0;
  double arrowSize = 0.2;
  double textHeight = 0.2;
  double textDist = 0.09;
  SHORT textHorJust = 0;
  SHORT textVerJust = kKxDimTextCenter;
  SHORT textHorRotation = kKxDimTextAlign;
  double extLineDist1 = 0.2;
  double extLineDist2 = 0.05;
  SHORT extLineVisible = 1;
  SHORT decimalPrecision = 4;
  double linearScaleFactor = 1.0;
  SHORT lineIsInvisible = 0;
  SHORT dimLunit = 2;
  SHORT dimAunit = 0;
  SHORT dimAdec = 0;
  BYTE dimTol = 0;
  double dimTp = 0.0;
  double dimTm = 0.0;
  LONG dimZin = 1;
  LONG dimaZin = 0;

  bool operator==(const KxDimStyleValues&) const = default;
};

// The numbers are a base of the style, so that its field table names them
// as its own members.
class CKxDimStyle : public KxNamedTableRecord<CKxDimStyle>, private KxDimStyleValues {
  DECLARE_DYNCREATE(CKxDimStyle)

 public:
  // Owner tags of the three colours.
  static constexpr WORD kTextColorTag = 1;
  static constexpr WORD kExtLineColorTag = 2;
  static constexpr WORD kDimLineColorTag = 3;

  // "STANDARD" with the default variables; the three colours by layer.
  CKxDimStyle();
  // The colours forget the style before its reference goes.
  ~CKxDimStyle() override;

  // The style's fields in record order: the variables up to ExtLineVisible
  // (the internet record's colours as palette indices); from 3.3 the
  // decimal precision and linear scale; in the native record only, from 3.8
  // up to DimTp and from 4.7 the rest. The undo record carries all. A stored
  // scale factor of 0 reads as 1; the copy's colours are copied by value
  // into its own colour objects.
  static const KxFieldTable<CKxDimStyle>& StoredFields();

  // --- fields (stores without undo record or modified mark; the name's
  // are KxNamedTableRecord's) --------------------------------------------------------
  const CString& GetArrowName() const { return m_arrowName; }
  void SetArrowNameValue(const CString& name) { m_arrowName = name; }
  const CString& GetTextStyle() const { return m_textStyle; }
  void SetTextStyleValue(const CString& name) { m_textStyle = name; }
  const CString& GetPostString() const { return m_postString; }
  void SetPostStringValue(const CString& text) { m_postString = text; }

  // Every number of the style, by the names of its variables.
  using Values = KxDimStyleValues;
  const Values& GetValues() const { return *this; }
  // A scale factor of 0 is kept out, as the setters and readers do.
  void SetValues(const Values& values);

  // The style's own colour objects (no reference added).
  kxCmEntityColor& TextColor() const { return *m_textColor; }
  kxCmEntityColor& ExtLineColor() const { return *m_extLineColor; }
  kxCmEntityColor& DimLineColor() const { return *m_dimLineColor; }

 private:
  struct ColorRelease {
    void operator()(kxCmEntityColor* colour) const;
  };
  using ColorRef = std::unique_ptr<kxCmEntityColor, ColorRelease>;
  ColorRef MakeColor(WORD tag);

  // A colour in the records: its own record natively, its palette index in
  // the internet record.
  template <ColorRef CKxDimStyle::*kColor>
  static constexpr KxHookPart<CKxDimStyle> ColorField();
  void AfterRecordRead(KxRecordForm form) override;
  void AfterCopy(CKxDimStyle& clone) const override;
  void MendScaleFactor();

  CString m_arrowName{u"KXDIM_DEFAULT"};
  CString m_textStyle{u"STANDARD"};
  ColorRef m_textColor;
  ColorRef m_extLineColor;
  ColorRef m_dimLineColor;
  CString m_postString;
};
