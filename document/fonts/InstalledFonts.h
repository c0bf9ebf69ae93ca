#pragma once

// The TrueType fonts installed on the system, as a document keeps them: face
// names, full names and character sets at the same index. Text styles tell a
// TrueType face from a shape font by these names, and find a face's file
// through its full name. The families are listed when a name is first asked
// for, not when the drawing is made: starting the system's font catalog costs
// more than opening a small drawing, and most drawings never ask.

#include <mutex>

#include "platform/mfc/Array.h"
#include "platform/mfc/StringArray.h"

class CQUARNDataBase;
class KxDocumentInterface;

class KxInstalledFonts {
 public:
  // The installed fonts a drawing keeps; none for any other document.
  static KxInstalledFonts& Of(CQUARNDataBase& document);
  static const KxInstalledFonts* Of(const KxDocumentInterface* document);

  // Each lists the families first if nobody has yet; two threads asking
  // first at once list them once.
  const CStringArray& FaceNames() const;
  const CStringArray& FullNames() const;
  const CArray<int, int>& CharSets() const;

  // Lists anew: empties the tables and fills them from the TrueType families
  // of the screen.
  void List();

 private:
  void ListOnce() const;
  void Fill() const;

  // The tables are the listing's cache: filling them changes no answer.
  mutable std::once_flag m_listed;
  mutable CStringArray m_faceNames;
  mutable CStringArray m_fullNames;
  mutable CArray<int, int> m_charSets;
};
