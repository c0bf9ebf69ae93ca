/*
 * Opens a shared library by its bare name from the install folder and looks up entry points in it.
 * The library is closed with the module object, so a pointer from FindEntry must not be used after
 * that.
 */
#include "platform/win32/InstalledModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "platform/win32/ModulePath.h"
#include "platform/win32/Utf.h"

namespace {

// An embedded NUL is refused because it would cut the path short at c_str().
bool IsBareFileName(std::u16string_view name) {
  if (name.empty() || name == u"." || name == u"..") return false;
  return name.find_first_of(u"/\\") == std::u16string_view::npos && name.find(u'\0') == std::u16string_view::npos;
}

}  // namespace

KxInstalledModule KxInstalledModule::Load(std::u16string_view fileName) {
  if (!IsBareFileName(fileName)) return {};
  const std::u16string folder = GetInstallFolderW();
  if (folder.empty()) return {};
  const std::filesystem::path folderPath = std::filesystem::u8path(quarn::utf::ToUtf8(folder));
  // A relative folder would be the current folder's.
  if (!folderPath.is_absolute()) return {};
  const std::filesystem::path file = folderPath / std::filesystem::u8path(quarn::utf::ToUtf8(fileName));
  std::error_code error;
  // The error_code overload reports a missing file as false instead of throwing, and the caller
  // gets an empty module.
  if (!std::filesystem::is_regular_file(file, error)) return {};
  // The path holds a separator, so the loader searches nowhere else.
  return KxInstalledModule(::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL));
}

void* KxInstalledModule::FindEntry(const char* name) const {
  if (!m_handle || !name) return nullptr;
  return ::dlsym(m_handle.get(), name);
}

void KxInstalledModule::Closer::operator()(void* handle) const {
  if (handle) ::dlclose(handle);
}
