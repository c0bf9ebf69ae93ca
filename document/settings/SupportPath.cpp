#include "document/settings/SupportPath.h"

#include <string>
#include <string_view>

void KxSplitSupportPath(const CString& text, CStringArray& paths) {
  paths.RemoveAll();
  const std::u16string terminated = std::u16string(text.View()) + u';';
  std::size_t start = 0;
  for (;;) {
    const std::size_t separator = terminated.find(u';', start);
    // The scan ends at the last separator, or at one standing first.
    if (separator == std::u16string::npos || separator == 0) return;
    if (separator > start) paths.Add(CString(std::u16string_view(terminated).substr(start, separator - start)));
    start = separator + 1;
  }
}
