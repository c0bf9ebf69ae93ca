#include "core/util/ShapeFontSignature.h"

#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/NativePath.h"

namespace {

constexpr std::size_t kFirstLineLimit = 128;

std::optional<std::string> FirstLine(const CString& path) {
  const auto native = KxToNativePath(path);
  if (!native) return std::nullopt;
  std::ifstream file(*native, std::ios::binary);
  if (!file) return std::nullopt;
  std::string line;
  char ch = 0;
  while (line.size() < kFirstLineLimit && file.get(ch) && ch != '\n') line.push_back(ch);
  return line;
}

BOOL FirstLineHolds(const CString& path, std::initializer_list<std::string_view> signatures) {
  const auto line = FirstLine(path);
  if (!line) return FALSE;
  for (const std::string_view signature : signatures) {
    if (line->find(signature) != std::string::npos) return TRUE;
  }
  return FALSE;
}

}  // namespace

BOOL ShxIsUniFont(const CString& path) { return FirstLineHolds(path, {"AutoCAD-86 unifont 1.0"}); }

BOOL ShxIsShapeFile(const CString& path) {
  return FirstLineHolds(path, {"AutoCAD-86 shapes 1.1", "AutoCAD-86 shapes 1.0"});
}

BOOL ShxIsBigFont(const CString& path) { return FirstLineHolds(path, {"AutoCAD-86 bigfont 1.0"}); }
