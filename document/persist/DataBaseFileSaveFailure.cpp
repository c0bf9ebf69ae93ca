// The file-error code of a failed save.

#include "document/DataBase.h"
#include "document/persist/FileContainer.h"
#include "document/roads/FileErrorOf.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/FileException.h"
#include "typelib/generated/fileerrors_constants.h"

namespace kxfile {

namespace {

void MapArchiveCause(CQUARNDataBase& document, int cause) {
  switch (cause) {
    case CArchiveException::readOnly:
      document.SetFileError(KX_ERR_FILE_READONLY);
      break;
    case CArchiveException::endOfFile:
      document.SetFileError(KX_ERR_FILE_ENDOFFILE);
      break;
    case CArchiveException::writeOnly:
      document.SetFileError(KX_ERR_FILE_WRITEONLY);
      break;
    case CArchiveException::badIndex:
    case CArchiveException::badClass:
    case CArchiveException::badSchema:
      document.SetFileError(KX_ERR_FILE_GENERIC);
      break;
    // Any other cause leaves FileError as the caller set it, either a code recorded earlier or the
    // generic one.
    default:
      break;
  }
}

}  // namespace

void RecordSaveFailure(CQUARNDataBase& document, const CException& failure) {
  // A failure that carries its own code overrides whatever the document already holds, and no
  // further mapping runs.
  if (const auto* own = dynamic_cast<const FileErrorException*>(&failure)) {
    document.SetFileError(own->code);
    return;
  }
  // The fallback has to come before the mapping below, which may set nothing. A code recorded
  // earlier in the save survives here, but a mapped archive or file cause still replaces it.
  if (document.GetFileError() == KX_ERR_FILE_NONE) document.SetFileError(KX_ERR_FILE_GENERIC);
  if (const auto* archive = dynamic_cast<const CArchiveException*>(&failure)) {
    MapArchiveCause(document, archive->m_cause);
  } else if (const auto* file = dynamic_cast<const CFileException*>(&failure)) {
    // A file exception without a cause adds nothing, so the code settled above stays.
    if (file->m_cause != CFileException::none) document.SetFileError(KxFileErrorOf(*file));
  }
}

}  // namespace kxfile
