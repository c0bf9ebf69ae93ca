/*
 * Turns a numeric file error code into a fixed name for messages. Two groups share one number
 * range: the KX_ERR_FILE codes and the file-exception causes, which fill the gaps between them,
 * such as 3 and 4 between 2 and 5.
 */
#include "tools/quarn/FileErrorNames.h"

// Each result views a string literal, so it stays valid for the whole run. Numbers without a case,
// such as 17, 21 or a negative one, give "file error"; the caller has to print the number itself
// to keep them apart.
std::string_view KxFileErrorName(long code) {
  switch (code) {
    case 0: return "KX_ERR_FILE_NONE";
    case 1: return "KX_ERR_FILE_GENERIC";
    case 2: return "KX_ERR_FILE_FILENOTFOUND";
    case 5: return "KX_ERR_FILE_ACCESSDENIED";
    case 11: return "KX_ERR_FILE_SHARINGVIOLATION";
    case 14: return "KX_ERR_FILE_ENDOFFILE";
    case 15: return "KX_ERR_FILE_FILEDATAERROR";
    case 16: return "KX_ERR_FILE_MEMALLOC";
    case 18: return "KX_ERR_FILE_UNSUPPORTEDFILETYPE";
    case 19: return "KX_ERR_FILE_UNCOMPRESSERROR";
    case 20: return "KX_ERR_FILE_DIRECTORYCREATIONERR";
    case 22: return "KX_ERR_FILE_CREATEERROR";
    case 23: return "KX_ERR_FILE_EXTRACTERROR";
    case 24: return "KX_ERR_FILE_COMPRESSERROR";
    case 25: return "KX_ERR_FILE_READONLY";
    case 26: return "KX_ERR_FILE_WRITEONLY";
    // The file-exception causes the open passes on as they are.
    case 3: return "file exception badPath";
    case 4: return "file exception tooManyOpenFiles";
    case 6: return "file exception invalidFile";
    case 7: return "file exception removeCurrentDir";
    case 8: return "file exception directoryFull";
    case 9: return "file exception badSeek";
    case 10: return "file exception hardIO";
    case 12: return "file exception lockViolation";
    case 13: return "file exception diskFull";
    default: return "file error";
  }
}
