#pragma once

// The TrueType fonts installed on the system, as a document keeps them: face
// names, full names and character sets at the same index. Text styles tell a
// TrueType face from a shape font by these names, and find a face's file
// through its full name.

#include "platform/mfc/Array.h"
#include "platform/mfc/StringArray.h"

class CQUARNDataBase;
class KxDocumentInterface;

class KxInstalledFonts {
 public:
  // The installed fonts a drawing keeps, filled when the drawing is made;
  // none for any other document.
  static KxInstalledFonts& Of(CQUARNDataBase& document);
  static const KxInstalledFonts* Of(const KxDocumentInterface* document);

  const CStringArray& FaceNames() const { return m_faceNames; }
  const CStringArray& FullNames() const { return m_fullNames; }
  const CArray<int, int>& CharSets() const { return m_charSets; }

  void Clear();
  void Add(const CString& face, const CString& fullName, int charSet);

 private:
  CStringArray m_faceNames;
  CStringArray m_fullNames;
  CArray<int, int> m_charSets;
};

// Empties the document's tables and fills them from the TrueType families of
// the screen.
void KxEnumFontNames(CQUARNDataBase& document);
