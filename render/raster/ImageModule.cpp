#include "render/raster/ImageModule.h"

#include <optional>
#include <string>

#include "core/util/NativePath.h"
#include "platform/win32/InstalledModule.h"

namespace {

// The module takes the operating system's form of a name: UTF-8, with '/'
// in place of the Windows separator that drawings and the file search use.
// None for a text that names no file.
std::optional<std::string> ModuleName(const CString& path) {
  const auto native = KxToNativePath(path);
  if (!native) return std::nullopt;
  return native->string();
}

}  // namespace

HGLOBAL KxImageModuleRead(const CString& path, DWORD& quality, DWORD& keyColour) {
  const KxInstalledModule module = KxInstalledModule::Load(kKxImageModuleLibrary);
  auto* read = module.FindFunction<KxReadXImageFromFileEntry>("ReadXImageFromFile");
  const std::optional<std::string> name = ModuleName(path);
  if (!read || !name) return nullptr;
  return read(name->c_str(), &quality, &keyColour);
}

bool KxImageModuleSave(HGLOBAL dib, const CString& path, DWORD quality, DWORD keyColour) {
  const KxInstalledModule module = KxInstalledModule::Load(kKxImageModuleLibrary);
  auto* save = module.FindFunction<KxSaveDibToFileEntry>("SaveDIBToFile");
  const std::optional<std::string> name = ModuleName(path);
  if (!save || !name) return false;
  return save(dib, name->c_str(), quality, keyColour) == 1;
}
