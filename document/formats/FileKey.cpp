/*
 * Turns "plan.dwg" into ".DWG", so that registry lookups ignore case.
 */
#include "document/formats/FileKey.h"

namespace {
constexpr int kKeyLength = 4;
}

CString KxFileKey(const CString& path) {
  CString key = path.Right(kKeyLength);
  key.MakeUpper();
  return key;
}
