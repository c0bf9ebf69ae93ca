#pragma once

// CKxTextStyle: a named record of the text-style table that fixes the font
// of texts, attributes and dimension text -- a TrueType face name or a
// shape-font file, an optional big font, height, width factor, generation
// flags and face flags. Object-type code 10. Texts refer to a style by name.
//
// The loaded shape font and the 3D outline lists come with the text
// drawing; only the fields that the records carry live here.

#include "document/tables/TableRecord.h"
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

class CKxTextStyle : public KxTableRecord<CKxTextStyle> {
  DECLARE_DYNCREATE(CKxTextStyle)

 public:
  // "STANDARD" in "Arial", no big font, height and width 0, flags 0,
  // character set 1.
  CKxTextStyle();
  ~CKxTextStyle() override;

  // The style's fields in record order: name, font, height, width, extra;
  // from 3.8 big font and flag. A read resolves the font names last, a
  // whole undo record ends in Update.
  static const KxFieldTable<CKxTextStyle>& StoredFields();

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
  void AfterRecordRead(KxRecordForm form) override;
  void AfterUndoRead() override;
  void AfterCopy(CKxTextStyle& clone) const override;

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
