#pragma once

// CKxTextStyle: a named record of the text-style table that fixes the font
// of texts, attributes and dimension text -- a TrueType face name or a
// shape-font file, an optional big font, height, width factor, generation
// flags and face flags. Object-type code 10. Texts refer to a style by name.
//
// The loaded shape font and the 3D outline lists come with the text
// drawing; only the fields that the records carry live here.

#include "core/figure/Figure.h"
#include "core/record/FieldTable.h"
#include "document/tables/NamedTableEntry.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

// KxConstTextstyleFlag.
inline constexpr WORD kKxTextStyleBackward = 2;
inline constexpr WORD kKxTextStyleUpsideDown = 4;
// KxConstTxtStylExtra.
inline constexpr DWORD kKxTextStyleBold = 2;
inline constexpr DWORD kKxTextStyleItalic = 4;
inline constexpr DWORD kKxTextStyleUnderLine = 8;
inline constexpr DWORD kKxTextStyleStrikeOut = 16;
inline constexpr DWORD kKxTextStyleDrawOutline = 1024;

class CKxTextStyle : public CKxFigure, public KxNamedTableEntry {
  DECLARE_DYNCREATE(CKxTextStyle)

 public:
  // "STANDARD" in "Arial", no big font, height and width 0, flags 0,
  // character set 1.
  CKxTextStyle();
  ~CKxTextStyle() override;

  // --- records ----------------------------------------------------------------
  // From 4.5 label, handle and extended properties, before it the common
  // figure record; then name, font, height, width, extra; from 3.8 the big
  // font and the flag. Loading resolves the font names last.
  void SerializeNative(CKxArchive& archive) override;
  // Name, font, height, width, extra; from 3.8 big font and flag.
  void SerializeInternet(CKxArchive& archive) override;
  // The style's own fields, in record order: both archive forms, the undo
  // record and the copy read them.
  static const KxFieldTable<CKxTextStyle>& StoredFields();
  using CKxFigure::ReadUndo;
  using CKxFigure::SaveUndo;
  // The common undo record, then for modes from 2 the style's own fields.
  LONG SaveUndo(CUndo* undo, int mode) override;
  // False at the first short read, with nothing of the style's own changed;
  // a complete record ends in Update.
  bool ReadUndo(CUndo* undo, int mode) override;

  // A free copy (no table, no handle) under the same name.
  CKxFigure* Clone() override;
  // The figure's update, then the font names resolved again.
  void Update() override;
  // A style refers to nothing another drawing must receive.
  LONG AddBlocks(CKxObList* target) override;
  LONG AddStyles(CKxObList* target) override;
  LONG AddLayers(CKxObList* target) override;

  // Clears the resolved paths. Finding shape-font files and matching
  // installed TrueType faces belongs to the text drawing, which is not
  // there yet: until it is, every style counts as TrueType.
  void ResolveFont();
  bool IsShapeFont() const { return !m_resolvedFontFile.IsEmpty(); }

  // --- table entry --------------------------------------------------------------
  CString GetTableEntryName() const override { return m_styleName; }
  bool SetTableEntryName(const CString& name) override;

  // --- fields (stores without undo record or modified mark) -----------------------
  const CString& GetStyleName() const { return m_styleName; }
  void SetStyleNameValue(const CString& name) {
    m_styleName = name;
    NoteNameChanged();
  }
  const CString& GetFontFile() const { return m_fontFile; }
  void SetFontFileValue(const CString& file) { m_fontFile = file; }
  const CString& GetBigFontFile() const { return m_bigFontFile; }
  void SetBigFontFileValue(const CString& file) { m_bigFontFile = file; }
  const CString& GetResolvedFontFile() const { return m_resolvedFontFile; }
  const CString& GetResolvedBigFontFile() const { return m_resolvedBigFontFile; }
  double GetHeight() const { return m_height; }
  void SetHeightValue(double height) { m_height = height; }
  double GetWidth() const { return m_width; }
  void SetWidthValue(double width) { m_width = width; }
  DWORD GetExtra() const { return m_extra; }
  void SetExtraValue(DWORD extra) { m_extra = extra; }
  WORD GetFlag() const { return m_flag; }
  void SetFlagValue(WORD flag) { m_flag = flag; }
  DWORD GetCharSet() const { return m_charSet; }

 private:
  // The fields every record form carries, in record order.

  WORD m_flag = 0;
  LONG m_outlineListBase = 0;
  LONG m_outlineListCount = 0;
  double m_outlineHeight = 0.0;
  DWORD m_extra = 0;
  CString m_fontFile{u"Arial"};
  CString m_bigFontFile;
  CString m_resolvedFontFile;
  CString m_resolvedBigFontFile;
  double m_height = 0.0;
  CString m_styleName{u"STANDARD"};
  double m_width = 0.0;
  DWORD m_charSet = 1;
};
