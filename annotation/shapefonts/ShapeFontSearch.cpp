/*
 * Gathers a folder's font files, sorts them and puts each name in the list its signature calls
 * for; files with no known signature are left out.
 */
#include "annotation/shapefonts/ShapeFontSearch.h"

#include <algorithm>
#include <cwctype>
#include <system_error>

#include "annotation/shapefonts/ShapeFontSignature.h"

namespace {

bool HasShxExtension(const std::filesystem::path& path) {
  std::wstring extension = path.extension().wstring();
  // Lower case first, so that "TXT.SHX" is taken too.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c))); });
  return extension == L".shx";
}

void AddOnce(std::vector<std::wstring>& list, std::wstring name) {
  // The comparison is exact, so names that differ in case are both kept.
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(std::move(name));
}

}  // namespace

void KxFindShapeFontFile(const std::filesystem::path& folder, std::vector<std::wstring>& shapeFonts,
                         std::vector<std::wstring>& bigFonts) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  // Errors land in the error code instead of being thrown; files found before a failure are still
  // listed.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error) && HasShxExtension(it->path())) files.push_back(it->path());
  }
  // A directory is walked in no promised order, and sorting makes the lists repeatable.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::wstring name = file.stem().wstring() + L".shx";
    if (ShxIsUniFont(file) || ShxIsShapeFile(file)) {
      AddOnce(shapeFonts, std::move(name));
    } else if (ShxIsBigFont(file)) {
      AddOnce(bigFonts, std::move(name));
    }
  }
}
