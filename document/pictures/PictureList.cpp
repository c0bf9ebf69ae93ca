/*
 * Keeps the pictures by name and fills them from files, memory or a VARIANT. Each way in first
 * looks for an entry that already has its DIB and returns it unread; otherwise the bytes become a
 * checked KxLoadedDib, the RGB copy is made, and Store puts the picture in place. Handles and
 * pointers given out stay the list's own and last until their entry is replaced or removed. An
 * entry may lack a DIB, so a name being listed does not mean there is a picture.
 */
#include "document/pictures/PictureList.h"

#include <algorithm>

#include "core/util/PathNames.h"
#include "document/pictures/PictureDib.h"
#include "document/pictures/PictureFiles.h"
#include "platform/com/SafeArray.h"

CString KxPictureKey(const CString& name) {
  CString key = name;
  KxGetFileTitle(key, FALSE);
  return key;
}

// Both sides are reduced to their key, so the folder does not matter; the first match wins.
int KxPictureList::FindPictureIndex(const CString& name) const {
  const CString key = KxPictureKey(name);
  const auto found = std::find_if(m_pictures.begin(), m_pictures.end(), [&](const Picture& picture) {
    return KxPictureKey(picture.name).CompareNoCase(key.GetString()) == 0;
  });
  return found == m_pictures.end() ? -1 : static_cast<int>(found - m_pictures.begin());
}

int KxPictureList::GetPictureIndex(const CString& name) const { return std::max(FindPictureIndex(name), 0); }

// Ids start at 256, which leaves 0 free for an absent name: index 2 gives 258.
int KxPictureList::GetPictureId(const CString& name) const {
  const int index = FindPictureIndex(name);
  return index < 0 ? 0 : index + kFirstPictureId;
}

HGLOBAL KxPictureList::GetPictureHandle(const CString& name) const {
  const int index = FindPictureIndex(name);
  return index < 0 ? nullptr : GetAt(index).dib.Get();
}

const BYTE* KxPictureList::GetPictureObject(const CString& name) const {
  const int index = FindPictureIndex(name);
  if (index < 0 || GetAt(index).rgb.empty()) return nullptr;
  return GetAt(index).rgb.data();
}

namespace {

// The picture of a found file; files, when given, also report its quality and
// key colour into picture.
std::optional<KxLoadedDib> ReadPictureFile(const CString& path, const KxPictureFiles* files,
                                           KxPictureList::Picture& picture) {
  // An empty path is how the file search reports that it found nothing.
  if (path.IsEmpty()) return std::nullopt;
  if (files != nullptr) {
    DWORD quality = KxPictureList::kDefaultQuality;
    LONG key = KxPictureList::kNoTransparency;
    // Wrapped at once, so the block is freed if it proves unsound; a null one ends as nullopt.
    auto loaded = KxAdoptPackedDib(KxGlobalBlock(files->Read(path, quality, key)));
    // Taken over only on success; a failed read leaves the defaults in picture.
    if (loaded) {
      picture.quality = static_cast<LONG>(quality);
      picture.transparency = key;
    }
    return loaded;
  }
  const auto file = KxReadBitmapFile(path);
  const auto header = KxParseBitmapFileHeader(file);
  // Bytes behind the size the file header states are not the picture's.
  if (!header || header->fileSize > file.size()) return std::nullopt;
  // The loader wants the exact size, so a tail is cut off first: of 1000 bytes with 900 stated,
  // 900 go on.
  return KxLoadDibFromBitmapFile(std::span<const BYTE>(file).first(header->fileSize));
}

}  // namespace

// Replacing in place keeps the picture's index, and so its id, for drawing code that already uses
// it.
void KxPictureList::Store(Picture picture, int existingIndex) {
  if (existingIndex >= 0)
    m_pictures[static_cast<std::size_t>(existingIndex)] = std::move(picture);
  else
    m_pictures.push_back(std::move(picture));
}

HGLOBAL KxPictureList::AddPicture(const CString& name, const Context& context) {
  if (name.IsEmpty()) return nullptr;
  const int index = FindPictureIndex(name);
  if (index >= 0 && GetAt(index).dib) return GetAt(index).dib.Get();

  // Without a search the name itself serves as the path.
  const CString path = context.findFile ? context.findFile(name) : name;
  Picture picture{name, {}, {}, kDefaultQuality, kNoTransparency};
  std::optional<KxLoadedDib> loaded = ReadPictureFile(path, context.files, picture);
  if (!loaded) {
    // An entry that was already there without a DIB is kept, not doubled.
    if (index < 0) m_pictures.push_back(Picture{name, {}, {}, kDefaultQuality, kNoTransparency});
    return nullptr;
  }
  // The colour and the RGB copy are read from loaded's block, so both come before the block is
  // moved away.
  KxPictureMonochromeColor(*loaded, picture.transparency);
  picture.rgb = KxPictureRgbCopy(*loaded, context.monochromeCopies);
  picture.dib = std::move(loaded->block);
  // Taken before the move; the handle itself does not change when its owner does.
  const HGLOBAL dib = picture.dib.Get();
  Store(std::move(picture), index);
  return dib;
}

HGLOBAL KxPictureList::AddPictureToList(const CString& name, std::span<const BYTE> bytes, bool monochromeCopies) {
  const int index = FindPictureIndex(name);
  if (index >= 0 && GetAt(index).dib) return GetAt(index).dib.Get();
  const auto header = KxParseBitmapFileHeader(bytes);
  // Unlike AddPicture, a failure here leaves no entry behind.
  if (!header || header->type != kBitmapFileType || header->fileSize > bytes.size()) return nullptr;
  auto loaded = KxLoadDibFromBitmapFile(bytes.first(header->fileSize));
  if (!loaded) return nullptr;
  Picture picture{name, {}, KxPictureRgbCopy(*loaded, monochromeCopies), kDefaultQuality, kNoTransparency};
  picture.dib = std::move(loaded->block);
  const HGLOBAL dib = picture.dib.Get();
  Store(std::move(picture), index);
  return dib;
}

HGLOBAL KxPictureList::AddPictureFromVariant(const CString& name, const VARIANT& bytes, bool monochromeCopies) {
  // An exact match of the type, so a by-reference array is refused too.
  if (bytes.vt != (VT_ARRAY | VT_UI1) || !bytes.parray || SafeArrayGetDim(bytes.parray) != 1) return nullptr;
  LONG lower = 0;
  LONG upper = -1;
  if (FAILED(SafeArrayGetLBound(bytes.parray, 1, &lower)) || FAILED(SafeArrayGetUBound(bytes.parray, 1, &upper)))
    return nullptr;
  if (upper < lower) return nullptr;
  void* data = nullptr;
  if (FAILED(SafeArrayAccessData(bytes.parray, &data))) return nullptr;
  // Counted in 64 bits, since the distance between two LONG bounds can exceed a LONG. Bounds -1
  // and 8 give 10 bytes.
  const std::size_t count = static_cast<std::size_t>(static_cast<LONGLONG>(upper) - lower + 1);
  HGLOBAL added = nullptr;
  // The array must be released on every way out, and building the picture can throw when memory
  // runs out.
  try {
    added = AddPictureToList(name, std::span<const BYTE>(static_cast<const BYTE*>(data), count), monochromeCopies);
  } catch (...) {
    SafeArrayUnaccessData(bytes.parray);
    throw;
  }
  SafeArrayUnaccessData(bytes.parray);
  return added;
}

bool KxPictureList::RemovePictureByName(const CString& name) {
  // Compares whole names, not keys: an entry stored with its folder is not removed by its bare
  // file name.
  const auto found = std::find_if(m_pictures.begin(), m_pictures.end(), [&](const Picture& picture) {
    return picture.name.CompareNoCase(name.GetString()) == 0;
  });
  if (found == m_pictures.end()) return false;
  m_pictures.erase(found);
  return true;
}

void KxPictureList::RemovePictureAt(int index) {
  if (index < 0 || index >= GetCount()) return;
  // Later pictures move down one place, so their ids change: 258 becomes 257.
  m_pictures.erase(m_pictures.begin() + index);
}

void KxPictureList::SetQualityAt(int index, LONG quality) {
  if (index >= 0 && index < GetCount()) m_pictures[static_cast<std::size_t>(index)].quality = quality;
}

bool KxPictureList::ExportPicture(const CString& name, const CString& path, const KxPictureFiles* files) const {
  const int index = FindPictureIndex(name);
  if (files == nullptr || index < 0 || !GetAt(index).dib) return false;
  const Picture& picture = GetAt(index);
  return files->Save(picture.dib.Get(), path, static_cast<DWORD>(picture.quality), picture.transparency);
}

void KxPictureList::SetTransparencyAt(int index, LONG colour) {
  if (index >= 0 && index < GetCount()) m_pictures[static_cast<std::size_t>(index)].transparency = colour;
}
