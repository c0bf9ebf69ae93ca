#include "core/util/NativePath.h"

std::optional<std::filesystem::path> KxToNativePath(const CString& path) {
  if (path.Find(char16_t{0}) >= 0) return std::nullopt;
  CString slashed = path;
  slashed.Replace(u'\\', u'/');
  return std::filesystem::path(slashed.ToUtf8());
}
