#pragma once

// CKxDimStyle: a named record of the dimension-style table holding the
// variables that shape a dimension: sizes, the arrowhead block, the text
// style, text placement, three colours, unit modes, precisions, zero
// suppression, tolerances, a linear scale and a prefix/suffix text.
// Object-type code 14. The style draws nothing; dimensions name it.

#include <memory>

#include "core/figure/Figure.h"
#include "document/tables/NamedTableEntry.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class kxCmEntityColor;

// KxConstDimTextVerJust and KxConstDimTextHorRot.
inline constexpr SHORT kKxDimTextCenter = 0;
inline constexpr SHORT kKxDimTextAbove = 1;
inline constexpr SHORT kKxDimTextAlign = 0;
inline constexpr SHORT kKxDimTextHorizontal = 1;

class CKxDimStyle : public CKxFigure, public KxNamedTableEntry {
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

  // --- records ----------------------------------------------------------------
  // The table-record head, then the variables up to ExtLineVisible; from 3.3
  // the decimal precision and linear scale, from 3.8 up to DimTp, from 4.7
  // the rest. A stored scale factor of 0 reads as 1.
  void SerializeNative(CKxArchive& archive) override;
  // The variables up to ExtLineVisible (colours as palette indices), from
  // 3.3 the decimal precision and linear scale.
  void SerializeInternet(CKxArchive& archive) override;
  using CKxFigure::ReadUndo;
  using CKxFigure::SaveUndo;
  LONG SaveUndo(CUndo* undo, int mode) override;
  // False at the first short read, with nothing of the style's own changed.
  bool ReadUndo(CUndo* undo, int mode) override;

  // A free copy (no table, no handle) under the same name; the colours are
  // copied by value into the copy's own colour objects.
  CKxFigure* Clone() override;

  CString GetTableEntryName() const override { return m_styleName; }
  bool SetTableEntryName(const CString& name) override;

  // --- fields (stores without undo record or modified mark) -----------------------
  const CString& GetStyleName() const { return m_styleName; }
  void SetStyleNameValue(const CString& name) {
    m_styleName = name;
    NoteNameChanged();
  }
  const CString& GetArrowName() const { return m_arrowName; }
  void SetArrowNameValue(const CString& name) { m_arrowName = name; }
  const CString& GetTextStyle() const { return m_textStyle; }
  void SetTextStyleValue(const CString& name) { m_textStyle = name; }
  const CString& GetPostString() const { return m_postString; }
  void SetPostStringValue(const CString& text) { m_postString = text; }

  // Every number of the style, by the names of its variables.
  struct Values {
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

    bool operator==(const Values&) const = default;
  };
  const Values& GetValues() const { return m_values; }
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

  // The variables both record forms share, up to ExtLineVisible.
  void SerializeCommon(CKxArchive& archive, bool internet);
  void SerializeColor(kxCmEntityColor& colour, CKxArchive& archive, bool internet);
  void SerializeDouble(double& value, CKxArchive& archive, bool internet);
  void MendScaleFactor();

  CString m_styleName{u"STANDARD"};
  CString m_arrowName{u"KXDIM_DEFAULT"};
  CString m_textStyle{u"STANDARD"};
  Values m_values;
  ColorRef m_textColor;
  ColorRef m_extLineColor;
  ColorRef m_dimLineColor;
  CString m_postString;
};
