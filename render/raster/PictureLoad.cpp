// Pictures from stream bytes. The image module reads files named by their
// format, so PNG and JPEG bytes pass through a private temporary file.

#include "render/raster/PictureLoad.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/picture/OlePicture.h"
#include "platform/win32/TempFile.h"
#include "render/raster/BitmapFile.h"
#include "render/raster/DibConversions.h"
#include "render/raster/DibView.h"
#include "render/raster/ImageModule.h"

namespace {

// More than any picture the component takes, and a bound on what an
// unsized stream may make us hold.
constexpr ULONGLONG kMaxPictureBytes = ULONGLONG{256} << 20;

// Reads in chunks of up to 64 KiB until wanted bytes are held or the stream ends. A size of 100000
// asks for 65536 and then 34464. A stream that ends before a given size is no failure here: the
// bytes it had are returned.
std::optional<std::vector<BYTE>> ReadAll(IStream* stream, LONG size) {
  // One byte more than the limit, so that a stream of exactly 256 MiB can be told from a longer
  // one. The check after the loop turns down the longer one.
  ULONGLONG wanted = kMaxPictureBytes + 1;
  if (size > 0) wanted = static_cast<ULONGLONG>(size);
  if (wanted > kMaxPictureBytes + 1) return std::nullopt;
  std::vector<BYTE> bytes;
  std::array<BYTE, 65536> chunk{};
  while (bytes.size() < wanted) {
    const auto ask = static_cast<ULONG>(std::min<ULONGLONG>(chunk.size(), wanted - bytes.size()));
    ULONG got = 0;
    if (FAILED(stream->Read(chunk.data(), ask, &got))) return std::nullopt;
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
    // A read that gives less than was asked counts as the end of the stream.
    if (got < ask) break;
  }
  if (bytes.size() > kMaxPictureBytes) return std::nullopt;
  return bytes;
}

// Tells the format from the leading bytes alone: the eight-byte PNG signature or the first three
// bytes of a JPEG. The sizes are tested first, so short or empty input falls through to null.
const char* ModuleExtensionOf(std::span<const BYTE> bytes) {
  static constexpr BYTE kPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (bytes.size() >= sizeof kPng && std::equal(std::begin(kPng), std::end(kPng), bytes.begin())) return ".png";
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return ".jpg";
  return nullptr;
}

// A file of our own next to a fresh temporary name, removed when it goes.
class ModuleInputFile {
 public:
  // Does not report failure itself: each early return leaves m_complete false, so callers must ask
  // Complete() before using Path().
  ModuleInputFile(std::span<const BYTE> bytes, const char* extension) {
    std::error_code error;
    m_reserved = quarn::TemporaryFile::Create("qnp", error);
    if (!m_reserved) return;
    const std::filesystem::path path = m_reserved->path().string() + extension;
    // The name with the extension is not the one the temporary file holds, so O_EXCL makes the
    // open fail if something already has it. Mode 0600 keeps the picture readable by its owner
    // alone.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return;
    // Set only once the open has succeeded, so the destructor removes no file that this object did
    // not create.
    m_path = path;
    size_t written = 0;
    while (written < bytes.size()) {
      // A write may take only part of the bytes, so the next one goes on from written.
      const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
      if (n <= 0) break;
      written += static_cast<size_t>(n);
    }
    // close stands first in the condition so that the descriptor is closed after a short write
    // too. Its own failure also makes the file incomplete.
    m_complete = ::close(fd) == 0 && written == bytes.size();
  }
  ModuleInputFile(const ModuleInputFile&) = delete;
  ModuleInputFile& operator=(const ModuleInputFile&) = delete;
  // This body runs before the members are destroyed, so the file with the extension goes before
  // m_reserved does. The error_code overload keeps a failed removal from throwing out of the
  // destructor.
  ~ModuleInputFile() {
    std::error_code ignored;
    if (!m_path.empty()) std::filesystem::remove(m_path, ignored);
  }
  bool Complete() const { return m_complete; }
  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::optional<quarn::TemporaryFile> m_reserved;
  std::filesystem::path m_path;
  bool m_complete = false;
};

// The packed DIB of the bytes, or none.
HGLOBAL DibOfBytes(std::span<const BYTE> bytes) {
  if (const auto dib = KxDibOfBitmapFile(bytes)) {
    std::vector<BYTE> packed(dib->info.begin(), dib->info.end());
    packed.insert(packed.end(), dib->bits.begin(), dib->bits.end());
    return KxGlobalCopyOf(packed);
  }
  const char* extension = ModuleExtensionOf(bytes);
  if (extension == nullptr) return nullptr;
  // Must live until the image module has read the path; leaving the function removes the file.
  const ModuleInputFile file(bytes, extension);
  if (!file.Complete()) return nullptr;
  DWORD quality = 75, keyColour = 0xFFFFFFFF;
  return KxImageModuleRead(CString(file.Path().u16string()), quality, keyColour);
}

}  // namespace

// Goes from stream to bytes, to a packed DIB, to a bitmap, to a picture object, and each step
// frees what the one before it left. *picture is cleared before the other checks, so a caller
// never finds an old pointer there after an early failure.
HRESULT OleLoadPicture(IStream* stream, LONG size, BOOL /*runMode*/, REFIID iid, void** picture) {
  if (picture == nullptr) return E_POINTER;
  *picture = nullptr;
  if (stream == nullptr) return E_INVALIDARG;
  const auto bytes = ReadAll(stream, size);
  if (!bytes) return E_INVALIDARG;
  HGLOBAL dib = DibOfBytes(*bytes);
  if (dib == nullptr) return E_FAIL;
  HBITMAP bitmap = DIBToBitmap(dib, nullptr);
  // Freed before the bitmap is checked, so the block is released on both outcomes.
  GlobalFree(dib);
  if (bitmap == nullptr) return E_FAIL;
  PICTDESC description;
  description.picType = PICTYPE_BITMAP;
  description.hbitmap = bitmap;
  const HRESULT result = OleCreatePictureIndirect(&description, iid, TRUE, picture);
  // TRUE hands the bitmap to the picture only when the call succeeds; after a failure it is still
  // ours to delete.
  if (FAILED(result)) DeleteObject(bitmap);
  return result;
}
