#pragma once

// CKxTextStyle: a named record of the text-style table that fixes the font
// of texts, attributes and dimension text -- a TrueType face name or a
// shape-font file, an optional big font, height, width factor, generation
// flags and face flags. Object-type code 10. Texts refer to a style by name.
//
// A font name that matches an installed TrueType face makes a TrueType
// style; any other is a shape font, searched through the document's file
// search and loaded on first use. The 3D outline lists come with the text
// drawing.

#include <mutex>

#include "annotation/shapefonts/ShapeFont.h"
#include "annotation/textlayout/TextDraw.h"
#include "core/automation/AutomationPart.h"
#include "document/entities/EntitySettingsTargets.h"
#include "document/tables/TableRecord.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"
#include "typelib/generated/textstyles.h"

class KxDocumentCodePage;

// What a text style still has to do before its font is asked about: resolve
// the names (after a read), and load the shape font (after an update).
enum class KxPendingStyleFont : unsigned char { kNone, kNames, kNamesAndShapeFont };

// The generation flags (KxConstTextstyleFlag) are the text's,
// kKxTextBackward and kKxTextUpsideDown (TextDraw.h).
// KxConstTxtStylExtra.
inline constexpr DWORD kKxTextStyleBold = 2;
inline constexpr DWORD kKxTextStyleItalic = 4;
inline constexpr DWORD kKxTextStyleUnderLine = 8;
inline constexpr DWORD kKxTextStyleStrikeOut = 16;
inline constexpr DWORD kKxTextStyleDrawOutline = 1024;

class CKxTextStyle : public KxNamedTableRecord<CKxTextStyle>, public KxTextStyleHeight {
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

  // The figure's update, then the shape font dropped, the font names
  // resolved again and the shape font loaded (in a drawing, when first
  // asked for).
  void Update() override;
  bool NeedsUpdate() const override { return true; }
  // A style refers to nothing another drawing must receive.
  LONG AddBlocks(CKxObList* target) override;
  LONG AddStyles(CKxObList* target) override;
  LONG AddLayers(CKxObList* target) override;

  // Without a document the style is TrueType. Otherwise a font file that
  // names an installed TrueType face (case ignored) takes the face's
  // spelling; any other is searched as a shape font, as are the big font's
  // names. Names are searched by their last component only, so a drawing
  // cannot point the search anywhere outside the document's folders. A
  // shape font loaded from other files than those found is dropped.
  void ResolveFont();
  // A style read or updated in a drawing takes its character set at once and
  // resolves its font names (and, updated, loads its shape font) when
  // something first asks for them: telling a TrueType face from a shape font
  // starts the system's font catalog, which a drawing that never measures or
  // draws its texts does without.
  bool IsShapeFont() const { return !GetResolvedFontFile().IsEmpty(); }
  // Loads the resolved shape font and big font once; true when a shape
  // font is loaded afterwards. A TrueType style has none to load: false.
  bool CreateFont();
  const ShxFont& GetShapeFont() const;
  // The font's file: a shape font's name as stored; a TrueType face's file
  // as the "Fonts" registry key lists it, else the face name with ".TTF".
  CString GetFontFullName() const;
  // Takes the face and face flags (Extra 2 bold, 4 italic, 8 underline, 16
  // strike-out, added) of the control's alternative TrueType font, and the
  // character set of that face; nothing without a document, a control or
  // such a font. The table's Add calls it for every new style.
  void InitFromControlFont();
  // Renames the style and, in the control's main document, every line-type
  // shape and dimension style that names it. False (nothing changed) when
  // another style of the table has the name; a change of case always goes.
  bool Rename(const CString& name);

  // --- client setters: an undo record first and the document marked ---------
  // A font name equal to the stored one (case counts) changes nothing.
  void SetFontFile(const CString& file);
  // A big font not found or not a big font is stored as an empty name.
  void SetBigFontFile(const CString& file);
  // A negative or non-finite height is ignored.
  void SetHeight(double height);
  // A non-finite factor is ignored.
  void SetWidth(double width);
  // The short sign-extended.
  void SetExtra(SHORT extra);
  void SetFlag(WORD flag);
  // The undo record keeps the old name; a taken name reports its run-time
  // error and changes nothing.
  HRESULT SetStyleName(const CString& name);

  // --- fields (stores without undo record or modified mark; the name's
  // are KxNamedTableRecord's) --------------------------------------------------------
  const CString& GetFontFile() const { return m_fontFile; }
  void SetFontFileValue(const CString& file) { m_fontFile = file; }
  const CString& GetBigFontFile() const { return m_bigFontFile; }
  void SetBigFontFileValue(const CString& file) { m_bigFontFile = file; }
  const CString& GetResolvedFontFile() const;
  const CString& GetResolvedBigFontFile() const;
  double GetHeight() const { return m_height; }
  // The height a new text of the style takes when its maker gives none.
  double GetTextStyleHeight() const override { return m_height; }
  void SetHeightValue(double height) { m_height = height; }
  double GetWidth() const { return m_width; }
  void SetWidthValue(double width) { m_width = width; }
  DWORD GetExtra() const { return m_extra; }
  void SetExtraValue(DWORD extra) { m_extra = extra; }
  WORD GetFlag() const { return m_flag; }
  void SetFlagValue(WORD flag) { m_flag = flag; }
  DWORD GetCharSet() const { return m_charSet; }

  // --- kxTextstyle: its own members (the kxPrimary ones are the figure's) are
  // the getters and the client setters above; Extra crosses as its low 16
  // bits.
  CString get_StyleName() const { return m_name; }

  kxTextstyle& Interface() { return m_interface; }
  LPUNKNOWN GetInterfaceHook(const void* iid) override;

 private:
  void AfterRecordRead(KxRecordForm form) override;
  void AfterUndoRead() override;
  void AfterCopy(CKxTextStyle& clone) const override;
  // The document's code page when the style is in a drawing, else null.
  const KxDocumentCodePage* DrawingCodePage() const;
  // ResolveFont without the character set; an update's pending shape font
  // loaded after.
  void ResolveFontNames();
  // In a drawing, the character set now and the rest when first asked;
  // elsewhere all of it now.
  void ResolveFontLater(KxPendingStyleFont pending);
  // What a read or an update left for later, done now.
  void ResolvePendingFont() const;
  // CreateFont of the names as they are resolved now.
  bool LoadShapeFont();

  WORD m_flag = 0;
  LONG m_outlineListBase = 0;
  LONG m_outlineListCount = 0;
  double m_outlineHeight = 0.0;
  DWORD m_extra = 0;
  CString m_fontFile{u"Arial"};
  CString m_bigFontFile;
  CString m_resolvedFontFile;
  CString m_resolvedBigFontFile;
  // Left by a read or an update: the two above (and the shape font) wait
  // for the first question.
  KxPendingStyleFont m_fontPending = KxPendingStyleFont::kNone;
  // Held while the pending resolution is looked at or done.
  mutable std::mutex m_pendingLock;
  double m_height = 0.0;
  double m_width = 0.0;
  DWORD m_charSet = 1;
  ShxFont m_shapeFont;
  KxAutomationPart<kxTextstyle, CKxTextStyle> m_interface{*this};
};
