/*
 * Turns the bytes of a bitmap file into a packed DIB block and back, and passes other formats to
 * the image module. Reading goes by content: ReadImageFile tries the file as a bitmap first,
 * whatever its extension, and falls back on the module. Saving goes by extension: a ".bmp" is put
 * together in memory and written in one go, the rest are handed over as a packed DIB.
 */
#include "render/raster/BitmapFile.h"

#include <cstring>
#include <fstream>

#include "core/util/NativePath.h"
#include "document/pictures/PictureDib.h"
#include "render/raster/DibConversions.h"
#include "render/raster/ImageModule.h"

namespace {

constexpr WORD kBitmapType = 0x4D42;  // "BM"
// No bitmap file past what a DIB's DWORD sizes can state is read.
constexpr std::uintmax_t kLargestBitmapFile = 0x7FFFFFFF;

DWORD DwordAt(std::span<const BYTE> bytes, size_t offset) {
  DWORD value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// Low byte first, as the file format wants on any machine: 0x4D42 goes out as 0x42, 0x4D, which
// reads "BM".
void PutWord(std::vector<BYTE>& out, WORD value) {
  out.push_back(static_cast<BYTE>(value));
  out.push_back(static_cast<BYTE>(value >> 8));
}

void PutDword(std::vector<BYTE>& out, DWORD value) {
  PutWord(out, static_cast<WORD>(value));
  PutWord(out, static_cast<WORD>(value >> 16));
}

bool WriteFile(const CString& path, std::span<const BYTE> bytes) {
  const auto native = KxToNativePath(path);
  if (!native) return false;
  std::ofstream out(*native, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing before the stream is tested makes a failure to write buffered bytes show in the
  // result.
  return static_cast<bool>(out.flush());
}

enum class FileKind { kBitmap, kModule, kRefused };

FileKind KindOf(const CString& path) {
  // Five characters leave at least one before the extension, so a bare ".bmp" is refused. "a.jpeg"
  // is refused too, since its last four characters are "jpeg".
  if (path.GetLength() < 5) return FileKind::kRefused;
  const CString extension = path.Right(4);
  if (extension.CompareNoCase(u".bmp") == 0) return FileKind::kBitmap;
  for (const char16_t* known : {u".tif", u".tga", u".gif", u".png", u".jpg"})
    if (extension.CompareNoCase(known) == 0) return FileKind::kModule;
  return FileKind::kRefused;
}

}  // namespace

std::optional<KxDibView> KxDibOfBitmapFile(std::span<const BYTE> file) {
  if (file.size() < kBitmapFileHeaderBytes || file[0] != 'B' || file[1] != 'M') return std::nullopt;
  size_t size = DwordAt(file, 2);
  // Below 15 the stated size leaves no byte after the 14-byte header, so the file's length stands
  // in. Bytes past a usable stated size are ignored.
  if (size < 15) size = file.size();
  if (size < 15 || size > file.size()) return std::nullopt;
  return KxViewDib(file.subspan(kBitmapFileHeaderBytes, size - kBitmapFileHeaderBytes));
}

std::vector<BYTE> KxBitmapFileOf(const KxDibView& dib) {
  std::vector<BYTE> file;
  file.reserve(kBitmapFileHeaderBytes + dib.Bytes());
  PutWord(file, kBitmapType);
  // For a 2 x 2 picture of 24 bits, with a 40-byte header and 16 pixel bytes, this states 70 and
  // the offset below 54.
  PutDword(file, static_cast<DWORD>(kBitmapFileHeaderBytes + dib.Bytes()));
  PutWord(file, 0);
  PutWord(file, 0);
  PutDword(file, static_cast<DWORD>(kBitmapFileHeaderBytes + dib.info.size()));
  file.insert(file.end(), dib.info.begin(), dib.info.end());
  file.insert(file.end(), dib.bits.begin(), dib.bits.end());
  return file;
}

HGLOBAL ReadBmpFile(const CString& path) {
  const std::vector<BYTE> file = KxReadBitmapFile(path, kLargestBitmapFile);
  const auto dib = KxDibOfBitmapFile(file);
  if (!dib) return nullptr;
  // The block keeps exactly the header, table and pixels the file states.
  std::vector<BYTE> bytes(dib->info.begin(), dib->info.end());
  bytes.insert(bytes.end(), dib->bits.begin(), dib->bits.end());
  return KxGlobalCopyOf(bytes);
}

HGLOBAL ReadImageFile(const CString& path, DWORD& quality, LONG& keyColour, bool compress8) {
  quality = kKxDefaultImageQuality;
  keyColour = -1;
  if (path.IsEmpty()) return nullptr;
  if (HGLOBAL dib = ReadBmpFile(path)) {
    if (!compress8) return dib;
    // 100 keeps the picture's own depth, and RLE8 is allowed only at 8 bits, so other depths give
    // none here and the DIB is returned as read.
    if (HGLOBAL compressed = ConvertDIB(dib, 100, BI_RLE8)) {
      GlobalFree(dib);
      return compressed;
    }
    return dib;
  }
  DWORD key = static_cast<DWORD>(keyColour);
  HGLOBAL dib = KxImageModuleRead(path, quality, key);
  keyColour = static_cast<LONG>(key);
  return dib;
}

bool SaveDIBToFile(HANDLE dibOrSection, const CString& path, DWORD quality, LONG keyColour) {
  if (!dibOrSection) return false;
  const FileKind kind = KindOf(path);
  if (kind == FileKind::kRefused) return false;
  const KxPackedDibOf packed(dibOrSection);
  if (!packed.Get()) return false;
  if (kind == FileKind::kBitmap) {
    const KxLockedDib locked(packed.Get());
    const auto view = locked.View();
    return view && WriteFile(path, KxBitmapFileOf(*view));
  }
  HGLOBAL reduced = nullptr;
  if (path.Right(4).CompareNoCase(u".gif") == 0) {
    const KxLockedDib locked(packed.Get());
    const auto view = locked.View();
    if (!view) return false;
    // Only deeper pictures are reduced: ConvertDIB gives none for an uncompressed 8-bit one, which
    // would be taken for a failure.
    if (view->layout.bitCount > 8) {
      reduced = ConvertDIB(packed.Get(), 8, BI_RGB);
      if (!reduced) return false;
    }
  }
  const bool saved = KxImageModuleSave(reduced ? reduced : packed.Get(), path, quality, static_cast<DWORD>(keyColour));
  if (reduced) GlobalFree(reduced);
  return saved;
}
