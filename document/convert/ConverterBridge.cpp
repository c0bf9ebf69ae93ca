// The converter libraries' side of the bridge: each call loads the library
// from the install folder, looks its entry up by name and hands it the
// drawing as a memory image. Without the library the host converts.

#include "document/convert/ConverterBridge.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/color/Palette.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/convert/ConverterCall.h"
#include "document/convert/ConverterEntries.h"
#include "document/convert/ConverterVersions.h"
#include "document/persist/FilePreview.h"
#include "document/persist/FileReplacement.h"
#include "document/pictures/GlobalBlock.h"
#include "document/roads/SaveTarget.h"
#include "platform/win32/GlobalMemory.h"
#include "platform/win32/InstalledModule.h"

namespace {

constexpr WORD kOpenVersionOnEntry = 7;
// The first CAD save version (release 13) whose files take a preview.
constexpr WORD kFirstPreviewRelease = 5;

KxInstalledModule LoadConverter(bool dgn) {
  return KxInstalledModule::Load(dgn ? kKxDgnConverterLibrary : kKxDwgConverterLibrary);
}

struct GlobalBlockFree {
  void operator()(void* block) const { GlobalFree(block); }
};
using GlobalBlock = std::unique_ptr<void, GlobalBlockFree>;

struct MallocFree {
  void operator()(char* block) const { std::free(block); }
};

// The control's palette, kept across a read that brings its own.
class PaletteKept {
 public:
  explicit PaletteKept(KxDocumentControl* control) : m_control(control) {
    const KxPalette* palette = control ? control->GetPalette() : nullptr;
    if (!palette) return;
    const DWORD* entries = palette->GetEntries();
    m_entries.assign(entries, entries + kKxPaletteSize);
  }
  void Restore() const {
    if (m_control && !m_entries.empty()) m_control->SetPaletteEntries(m_entries.data());
  }

 private:
  KxDocumentControl* m_control;
  std::vector<DWORD> m_entries;
};

// The palette the export is given: the control's, or all zero without one.
std::array<DWORD, kKxPaletteSize> ExportPalette(KxDocumentControl* control) {
  std::array<DWORD, kKxPaletteSize> entries{};
  if (const KxPalette* palette = control ? control->GetPalette() : nullptr) {
    const DWORD* source = palette->GetEntries();
    std::copy(source, source + kKxPaletteSize, entries.begin());
  }
  return entries;
}

// The image a library is given; the handle counter first takes in every
// handle the drawing holds.
GlobalBlock DrawingImage(CQUARNDataBase& document) {
  document.InitMaxHandle();
  return GlobalBlock(document.SaveToGlobalMemory(2));
}

// What a library writing the drawing is given: its image and the path of the
// replacement it writes, committed over the target once it has written.
struct ConverterWrite {
  GlobalBlock image;
  std::optional<kxfile::FileReplacement> replacement;
  std::string ansiPath;
};

// False when the target path has no converter form, the drawing no image or
// the replacement cannot be made (the document's file error then says why).
bool PrepareWrite(CQUARNDataBase& document, const CString& path, ConverterWrite& write) {
  if (!KxConverterPath(path, write.ansiPath)) return false;
  write.image = DrawingImage(document);
  if (!write.image) return false;
  if (!KxMakeReplacement(document, path, write.replacement)) return false;
  return KxConverterPath(CString::FromUtf8(write.replacement->HandOverByName().string()), write.ansiPath);
}

// A write through the converter library's entry: the host converts when
// the library is absent; else write(entry, prepared) runs the entry, and the
// replacement is committed over the target once it has written.
template <class Entry, class Write>
BOOL WriteByConverter(bool dgn, CQUARNDataBase* document, const CString& path, LONG hostVersion, const char* entryName,
                      Write write) {
  const KxInstalledModule library = LoadConverter(dgn);
  if (!library) return KxSaveByHostConversion(document, path, hostVersion);
  if (!document) return FALSE;
  auto* entry = library.FindFunction<Entry>(entryName);
  if (!entry) return FALSE;
  ConverterWrite prepared;
  if (!PrepareWrite(*document, path, prepared)) return FALSE;
  return write(entry, prepared) != 0 && KxCommitWrittenReplacement(*document, *prepared.replacement) ? TRUE : FALSE;
}

}  // namespace

KxConverterModules KxGetLoadedConverters() {
  return KxConverterModules{static_cast<bool>(LoadConverter(false)), static_cast<bool>(LoadConverter(true))};
}

BOOL KxOpenWithConverter(bool dgn, CQUARNDataBase* document, WORD fileChecking, const CString& path) {
  const KxInstalledModule library = LoadConverter(dgn);
  if (!library) return KxOpenByHostConversion(document, path);
  if (!document) return FALSE;
  std::string ansiPath;
  if (!KxConverterPath(path, ansiPath)) return FALSE;
  KxDocumentControl* control = document->GetControl();
  const PaletteKept palette(control);

  char* properties = nullptr;
  std::uint32_t propertiesLength = 0;
  std::uint16_t version = kOpenVersionOnEntry;
  GlobalBlock image;
  {
    KxConverterCall call(control);
    image.reset(call.Run<HGLOBAL>(nullptr, library.FindFunction<KxConverterOpen>(kKxConverterOpenEntry),
                                  ansiPath.c_str(), control ? control->GetActionValidates() : 0, fileChecking,
                                  KxConverterCall::Progress(), &properties, &propertiesLength, &version,
                                  KxConverterCall::Password()));
  }
  const std::unique_ptr<char, MallocFree> propertiesBlock(properties);
  if (!image) return FALSE;

  const int result = document->LoadFromGlobalMemory(image.get());
  document->SetCadSaveVersion(dgn ? static_cast<WORD>(version + kKxDgnCadVersionBase)
                                  : KxConverterVersionToCadVer(version));
  if (properties) {
    document->SetFilePropertiesFromBuffer(reinterpret_cast<const BYTE*>(properties),
                                          static_cast<LONG>(propertiesLength));
  }
  // A DGN read keeps the palette its drawing brought.
  if (!dgn) palette.Restore();
  return result ? TRUE : FALSE;
}

BOOL KxSaveFromHandle(bool dgn, CQUARNDataBase* document, const CString& path, int dxf, WORD cadSaveVersion) {
  const auto save = [&](KxConverterSave* entry, const ConverterWrite& write) {
    const WORD version = dgn ? kKxDgnSaveVersion : KxCadVerToConverterVersion(cadSaveVersion);
    std::vector<BYTE> block = document->GetFilePropertiesBuffer();
    char* properties = block.empty() ? nullptr : reinterpret_cast<char*>(block.data());
    auto propertiesLength = static_cast<std::uint32_t>(block.size());
    // A DWG of release 13 or newer carries the view's preview.
    const KxGlobalBlock preview =
        !dgn && dxf == 0 && cadSaveVersion >= kFirstPreviewRelease ? KxSavePreview(*document) : KxGlobalBlock();
    const KxGlobalBytes previewBytes(preview.Get());
    KxConverterCall call(document->GetControl());
    return call.Run<std::int32_t>(
        0, entry, write.ansiPath.c_str(), dxf, version, static_cast<std::uint8_t>(preview ? 1 : 0),
        KxConverterCall::Progress(), write.image.get(), preview ? previewBytes.Bytes().data() : nullptr,
        static_cast<std::uint32_t>(previewBytes.Bytes().size()), &properties, &propertiesLength);
  };
  return WriteByConverter<KxConverterSave>(dgn, document, path, cadSaveVersion, kKxConverterSaveEntry, save);
}

BOOL KxExportToFile(CQUARNDataBase* document, const CString& path, bool svg, LONG fileVersion,
                    const std::array<LONG, 4>& rectangle) {
  const auto exportFile = [&](KxConverterExport* entry, const ConverterWrite& write) {
    KxDocumentControl* control = document->GetControl();
    const std::array<DWORD, kKxPaletteSize> palette = ExportPalette(control);
    const std::array<std::int32_t, 4> box{rectangle[0], rectangle[1], rectangle[2], rectangle[3]};
    KxConverterCall call(control);
    return call.Run<std::int32_t>(0, entry, write.ansiPath.c_str(), write.image.get(), KxConverterCall::Progress(),
                                  std::int32_t{svg ? 1 : 0}, static_cast<std::int32_t>(fileVersion), palette.data(),
                                  std::int32_t{kKxPaletteSize}, box.data());
  };
  return WriteByConverter<KxConverterExport>(false, document, path, fileVersion, kKxConverterExportEntry, exportFile);
}
