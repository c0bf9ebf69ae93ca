#include "document/roads/FileErrorOf.h"

LONG KxFileErrorOfCause(int cause) {
  switch (cause) {
    case CFileException::none:
      return KX_ERR_FILE_NONE;
    case CFileException::fileNotFound:
    case CFileException::badPath:  // a folder on the way is missing or no folder
      return KX_ERR_FILE_FILENOTFOUND;
    case CFileException::accessDenied:
    case CFileException::removeCurrentDir:
      return KX_ERR_FILE_ACCESSDENIED;
    case CFileException::sharingViolation:
    case CFileException::lockViolation:
      return KX_ERR_FILE_SHARINGVIOLATION;
    case CFileException::endOfFile:
      return KX_ERR_FILE_ENDOFFILE;
    case CFileException::directoryFull:
    case CFileException::diskFull:
      // The file could not be made or written to its end.
      return KX_ERR_FILE_CREATEERROR;
    default:
      // genericException, tooManyOpenFiles, invalidFile, badSeek, hardIO.
      return KX_ERR_FILE_GENERIC;
  }
}
