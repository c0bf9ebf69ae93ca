#include "core/util/DebugLog.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/win32/ModulePath.h"
#include "platform/win32/Utf.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

BOOL KxDebugLog(const CString& text) {
  const std::u16string folder = GetInstallFolderW();
  if (folder.empty()) return FALSE;
  const std::filesystem::path path = std::filesystem::path(quarn::utf::ToUtf8(folder)) / "kxdebug.txt";
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "ab"));
  if (!file) return FALSE;
  const std::string bytes = text.ToUtf8();
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  return written && std::fclose(file.release()) == 0 ? TRUE : FALSE;
}

BOOL KxDebugLog2(const CString& text) { return KxDebugLog(text); }
