#include "render/raster/ImageModule.h"

#include <string>

#include "platform/win32/Utf.h"
#include "render/raster/ImageModuleEntries.h"

namespace {

// Names cross as UTF-8, the file system's own form, so no character of a
// name is lost; a name holding a null character names no file.
bool ModulePath(std::u16string_view path, std::string& utf8) {
  if (path.empty() || path.find(u'\0') != std::u16string_view::npos) return false;
  bool hadInvalid = false;
  utf8 = quarn::utf::ToUtf8(path, hadInvalid);
  return !hadInvalid;
}

}  // namespace

KxImageModule KxImageModule::Load() { return KxImageModule(KxInstalledModule::Load(kKxImageModuleLibrary)); }

bool KxImageModule::CanRead() const { return m_library.FindEntry(kKxReadImageEntry) != nullptr; }

bool KxImageModule::CanSave() const { return m_library.FindEntry(kKxSaveImageEntry) != nullptr; }

HGLOBAL KxImageModule::ReadImage(std::u16string_view path, std::uint32_t& quality, std::uint32_t& keyColour) const {
  auto* read = m_library.FindFunction<KxReadXImageFromFile>(kKxReadImageEntry);
  std::string utf8;
  if (!read || !ModulePath(path, utf8)) return nullptr;
  return read(utf8.c_str(), &quality, &keyColour);
}

bool KxImageModule::SaveImage(HGLOBAL dib, std::u16string_view path, std::uint32_t quality,
                              std::uint32_t keyColour) const {
  auto* save = m_library.FindFunction<KxSaveDIBToFile>(kKxSaveImageEntry);
  std::string utf8;
  if (!save || !dib || !ModulePath(path, utf8)) return false;
  return save(dib, utf8.c_str(), quality, keyColour) == 1;
}
