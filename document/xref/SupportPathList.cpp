/*
 * Converts between one ";"-separated string and an array of folders.
 */
#include "document/xref/SupportPathList.h"

#include <string_view>

void KxParseSupportPath(const CString& text, CStringArray& paths) {
  paths.RemoveAll();
  const std::u16string_view all = text.View();
  std::size_t start = 0;
  // The bound includes size() so that the last piece is handled; "a;;b" gives start 0, 2, 3, then
  // 5, which ends the loop.
  while (start <= all.size()) {
    std::size_t separator = all.find(u';', start);
    if (separator == std::u16string_view::npos) separator = all.size();
    if (separator > start) paths.Add(CString(all.substr(start, separator - start)));
    start = separator + 1;
  }
}

CString KxJoinSupportPath(const CStringArray& paths) {
  CString joined;
  for (INT_PTR i = 0; i < paths.GetSize(); ++i) {
    joined += paths[i];
    joined += u";";
  }
  return joined;
}
