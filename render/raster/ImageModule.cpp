#include "render/raster/ImageModule.h"

#include "platform/win32/InstalledModule.h"

HGLOBAL KxImageModuleRead(const CString& path, DWORD& quality, DWORD& keyColour) {
  const KxInstalledModule module = KxInstalledModule::Load(kKxImageModuleLibrary);
  auto* read = module.FindFunction<KxReadXImageFromFileEntry>("ReadXImageFromFile");
  if (!read) return nullptr;
  const std::string name = path.ToUtf8();
  return read(name.c_str(), &quality, &keyColour);
}

bool KxImageModuleSave(HGLOBAL dib, const CString& path, DWORD quality, DWORD keyColour) {
  const KxInstalledModule module = KxInstalledModule::Load(kKxImageModuleLibrary);
  auto* save = module.FindFunction<KxSaveDibToFileEntry>("SaveDIBToFile");
  if (!save) return false;
  const std::string name = path.ToUtf8();
  return save(dib, name.c_str(), quality, keyColour) == 1;
}
