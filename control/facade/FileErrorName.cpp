#include "control/facade/FileErrorName.h"

#include "platform/mfc/FileException.h"
#include "typelib/generated/fileerrors_constants.h"

std::string KxFileErrorName(long code) {
  if (const char* name = KxConstFileErrorName(code)) return name;
  // The file-exception causes the open passes on as they are.
  if (const char* cause = CFileException::CauseName(static_cast<int>(code)))
    return std::string("file exception ") + cause;
  return "file error";
}
