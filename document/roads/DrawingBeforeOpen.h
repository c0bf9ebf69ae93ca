#pragma once

// What an open replaces, kept so that a failed open leaves the document as it
// was: the drawing as a memory image, its file name, version fields and
// modified flag, and the files a project container unpacked for it (which a
// new drawing would delete). A later Save then writes the old drawing again,
// never the empty one a failed read leaves behind.

#include "document/roads/FileRoads.h"
#include "platform/mfc/String.h"
#include "platform/win32/GlobalMemory.h"
#include "platform/win32/Types.h"

class CQUARNDataBase;

class KxDrawingBeforeOpen {
 public:
  // Takes the image, unless the document is an untouched unnamed drawing
  // with nothing in it: that one a new drawing restores. The unpacked files
  // leave the document until Restore or Discard (or, when neither runs, the
  // end of the keeper) settles them.
  explicit KxDrawingBeforeOpen(CQUARNDataBase& document);
  ~KxDrawingBeforeOpen();
  KxDrawingBeforeOpen(const KxDrawingBeforeOpen&) = delete;
  KxDrawingBeforeOpen& operator=(const KxDrawingBeforeOpen&) = delete;

  // False when the drawing holds something but no image of it could be made:
  // the open must not go ahead.
  bool IsKept() const { return !m_needed || m_image != nullptr; }

  // Clears the document and reloads the kept drawing (a new drawing with
  // default tables when nothing was kept or the image does not read back),
  // then puts back the file name, the versions and the modified flag. The
  // child-file found flag keeps what the open attempt left.
  void Restore();
  // The open succeeded: the old drawing's unpacked files are deleted.
  void Discard();

 private:
  void GiveBackExtractedFiles();

  CQUARNDataBase& m_document;
  bool m_needed = false;
  HGLOBAL m_image = nullptr;
  CString m_fileName;
  LONG m_major = 0;
  LONG m_minor = 0;
  WORD m_cadSaveVersion = 0;
  DWORD m_modified = 0;
  KxUnpackedFiles m_unpacked;
  bool m_settled = false;
};
