#pragma once

// KxDocumentCodePage: a drawing's code page -- its id (CodePageNames.h) and
// the charset that goes with it, the charsets single fonts override it with,
// and the conversions of 8-bit text that older files stored in it. The
// document owns one.

#include "platform/mfc/Array.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"
#include "platform/win32/Types.h"

class CKxArchive;
class CQUARNDataBase;
class KxDocumentInterface;

class KxDocumentCodePage {
 public:
  // The system's code page, its charset.
  KxDocumentCodePage();

  // The code page of the document.
  static KxDocumentCodePage& Of(CQUARNDataBase& document);
  static const KxDocumentCodePage& Of(const CQUARNDataBase& document);
  // The code page of the drawing behind the services; null for any other
  // document.
  static const KxDocumentCodePage* Of(const KxDocumentInterface* document);

  SHORT GetId() const { return m_id; }
  LONG GetCharSet() const { return m_charSet; }
  // The id and the charset that goes with it.
  void SetId(SHORT id);
  // Id and charset as a record holds them, the charset taken as it is.
  void SetStored(SHORT id, LONG charSet);
  // The charset the id goes with.
  LONG GetIdCharSet() const;
  // The Windows code page of the id (0: the system's ANSI code page).
  UINT GetWindowsCodePage() const;

  // The charset to create a font with: flag 1 the drawing's; else the
  // override of that font name when there is a usable one.
  LONG GetFontCharSet(const CString& fontName, int flag) const;
  void AddFontCharSet(const CString& fontName, LONG charSet);

  // Re-decodes text read from a file through the code page; nothing when
  // archive is given, loading and marked as holding plain wide strings.
  void ConvertToCodePage(CString& text, const CKxArchive* archive) const;
  // text in the code page (the C runtime's locale when that fails) into
  // buffer of size bytes, terminated and cut to fit; the bytes written
  // without the terminator, 0 when nothing converts.
  int ConvertToDrawingText(const CString& text, char* buffer, int size) const;

 private:
  SHORT m_id = 0;
  LONG m_charSet = 1;
  // Per-font charset overrides, index-parallel.
  CStringArray m_fontNames;
  CArray<LONG, LONG> m_fontCharSets;
};
