#pragma once

// The file roads' own state, a component of the document: the last file
// error (the root document's copy is the one the roads use) with its reason
// where the code alone does not tell it, what the last opened project
// container unpacked for the drawing, which lives until the document is
// cleared or another drawing is opened, and the preview its saves write.

#include <utility>

#include "document/pictures/GlobalBlock.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"
#include "platform/win32/Types.h"

// The files a project container was unpacked into, their folder, and while
// the drawing inside is being read the folder it is read from.
struct KxUnpackedFiles {
  CStringArray files;
  CString folder;
  CString containerPath;
};

// Removes the files and then their folder; what cannot be removed stays.
void KxRemoveUnpackedFiles(const KxUnpackedFiles& unpacked) noexcept;

class CQUARNDataBase;

class KxFileRoads {
 public:
  // The roads' state of the document itself (the file error the roads use is
  // the root document's: CQUARNDataBase::GetFileError).
  static KxFileRoads& Of(CQUARNDataBase& document);
  static const KxFileRoads& Of(const CQUARNDataBase& document);

  LONG GetFileError() const { return m_fileError; }
  // Forgets the reason of an earlier failure.
  void SetFileError(LONG error) {
    m_fileError = error;
    m_failureReason.Empty();
  }
  // The target's kind has no writer in this build (no converter, server or
  // host takes it, or its writer is not built): an unsupported file type,
  // with the reason in words ("no DXF writer is installed").
  void ReportMissingWriter(const CString& reason);
  // Empty unless the last failure said why.
  const CString& GetFailureReason() const { return m_failureReason; }

  KxUnpackedFiles& GetUnpackedFiles() { return m_unpacked; }
  const KxUnpackedFiles& GetUnpackedFiles() const { return m_unpacked; }
  // Removes the unpacked files and their folder and forgets them.
  void DeleteExtractedFiles();
  // The preview the drawing's saves write in place of rendering one (a
  // saved selection's); none by default and after the drawing is cleared.
  HGLOBAL GetPreview() const { return m_preview.Get(); }
  void SetPreview(KxGlobalBlock preview) { m_preview = std::move(preview); }

  // Hands over the files and folder, which the component then forgets; the
  // container path stays.
  KxUnpackedFiles TakeUnpackedFiles();
  // Deletes what is unpacked now and takes unpacked in its place.
  void GiveBackUnpackedFiles(KxUnpackedFiles unpacked);

 private:
  LONG m_fileError = 0;
  CString m_failureReason;
  KxUnpackedFiles m_unpacked;
  KxGlobalBlock m_preview;
};
