#include "platform/win32/ModulePath.h"

#include "platform/win32/ErrorCodes.h"
#include "platform/win32/LastError.h"
#include "platform/win32/Settings.h"
#include "platform/win32/Utf.h"

#include <dlfcn.h>

#include <algorithm>
#include <system_error>

namespace quarn::settings {
namespace {

// Any symbol of this module will do: dladdr reports the object that holds it.
void ModuleAnchor() {}

std::filesystem::path RunningProgram() {
  std::error_code error;
  auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path{} : program;
}

}  // namespace

std::filesystem::path ModuleFilePath() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<void*>(&ModuleAnchor), &info) != 0 && info.dli_fname != nullptr &&
      info.dli_fname[0] != '\0') {
    std::filesystem::path path(info.dli_fname);
    // A static link into the program reports the name it was started by, which may be relative.
    std::error_code error;
    auto absolute = std::filesystem::weakly_canonical(path, error);
    if (!error && absolute.is_absolute()) return absolute;
  }
  return RunningProgram();
}

}  // namespace quarn::settings

std::u16string GetInstallFolderW() {
  const auto folder = quarn::settings::InstallFolder();
  if (folder.empty()) return {};
  std::u16string text = quarn::utf::ToUtf16(folder.string());
  while (text.size() > 1 && text.back() == u'/') text.pop_back();
  return text;
}

DWORD GetModuleFileNameW(void* /*module: there is one module here*/, char16_t* buffer, DWORD size) {
  const auto path = quarn::settings::ModuleFilePath();
  if (path.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return 0;
  }
  if (buffer == nullptr || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  const std::u16string name = quarn::utf::ToUtf16(path.string());
  if (name.size() < size) {
    std::copy(name.begin(), name.end(), buffer);
    buffer[name.size()] = u'\0';
    return static_cast<DWORD>(name.size());
  }
  // Truncated and still terminated, as the platform does.
  std::copy_n(name.begin(), size - 1, buffer);
  buffer[size - 1] = u'\0';
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return size;
}
