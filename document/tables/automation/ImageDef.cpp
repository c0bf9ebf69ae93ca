/*
 * Presents one picture of a document's list as an automation object. The object keeps its own copy
 * of the picture's details and finds the picture again by m_fileName whenever a getter refreshes
 * that copy. Once the picture or the table is gone, the lookup fails and the last known values are
 * still answered. Setters use the same lookup to write through to the list.
 */
#include "document/tables/automation/ImageDef.h"

#include <cstring>
#include <span>
#include <string_view>

#include "document/pictures/DocumentPictures.h"
#include "document/tables/automation/Images.h"
#include "platform/com/Bstr.h"
#include "platform/mfc/OleLock.h"

namespace {

constexpr DWORD kInfoHeaderBytes = 40;
constexpr DWORD kCoreHeaderBytes = 12;

template <class T>
T ReadAt(std::span<const BYTE> bytes, std::size_t offset) {
  T value{};
  // A value reaching past the end is left 0 rather than read in part. memcpy is used because the
  // offset need not be aligned for T.
  if (offset + sizeof(T) <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

struct DibSizes {
  DWORD width = 0;
  DWORD height = 0;
  // The size of the colour table in bytes, not its number of colours.
  DWORD paletteBytes = 0;
};

// Sizes of a packed DIB; all 0 for a block too short for its header.
DibSizes SizesOf(std::span<const BYTE> dib) {
  DibSizes sizes;
  const DWORD headerBytes = ReadAt<DWORD>(dib, 0);
  // The core header has 16-bit sizes and 3-byte palette entries: 8 bits a pixel give 256 * 3 = 768
  // bytes, 24 bits give none.
  if (headerBytes == kCoreHeaderBytes && dib.size() >= kCoreHeaderBytes) {
    sizes.width = ReadAt<WORD>(dib, 4);
    sizes.height = ReadAt<WORD>(dib, 6);
    const WORD bits = ReadAt<WORD>(dib, 10);
    const DWORD colours = bits <= 8 ? (1u << bits) : 0u;
    sizes.paletteBytes = static_cast<WORD>(colours * 3);
  } else if (headerBytes >= kInfoHeaderBytes && dib.size() >= kInfoHeaderBytes) {
    sizes.width = ReadAt<DWORD>(dib, 4);
    // A top-down DIB has a negative height, which is held here as its unsigned bit pattern.
    sizes.height = ReadAt<DWORD>(dib, 8);
    const WORD bits = ReadAt<WORD>(dib, 14);
    const DWORD used = ReadAt<DWORD>(dib, 32);
    // A colour count in the header takes precedence over the depth. At 8 bits a pixel, a count of
    // 16 gives 64 palette bytes and a count of 0 gives 256 * 4 = 1024.
    const DWORD colours = used != 0 ? used : (bits <= 8 ? (1u << bits) : 0u);
    sizes.paletteBytes = static_cast<WORD>(colours * 4);
  }
  return sizes;
}

template <class T>
HRESULT Answer(T* out, T value) {
  if (out == nullptr) return E_POINTER;
  *out = value;
  return S_OK;
}

}  // namespace

CkxImageDef::CkxImageDef(CkxImages* owner) : m_owner(owner) {
  // The reference keeps the collection alive as long as this object, so m_owner can be used
  // without further checks of its lifetime. The application lock keeps the server running
  // meanwhile; the destructor undoes both.
  if (m_owner != nullptr) m_owner->AddRef();
  AfxOleLockApp();
}

CkxImageDef::~CkxImageDef() {
  if (m_owner != nullptr) m_owner->Release();
  AfxOleUnlockApp();
}

void CkxImageDef::FillFrom(const KxPictureList::Picture& picture) {
  // A picture without a DIB reports 0 for all three sizes.
  DibSizes sizes;
  if (picture.dib) {
    const KxGlobalBytes bytes(picture.dib.Get());
    sizes = SizesOf(bytes.Bytes());
  }
  m_width = sizes.width;
  m_height = sizes.height;
  m_numColors = sizes.paletteBytes;
  m_transparency = picture.transparency;
  m_quality = picture.quality;
  m_fileName = picture.name;
}

// Asked of the collection on each call instead of being stored, since the collection can lose its
// table while this object lives on.
KxDocumentPictures* CkxImageDef::Pictures() const { return m_owner != nullptr ? m_owner->GetTable() : nullptr; }

KxPictureList* CkxImageDef::List() const {
  KxDocumentPictures* pictures = Pictures();
  return pictures != nullptr ? &pictures->GetList() : nullptr;
}

const KxPictureList::Picture* CkxImageDef::Find() const {
  const KxPictureList* list = List();
  if (list == nullptr) return nullptr;
  const int index = list->FindPictureIndex(m_fileName);
  // The pointer leads into the list, so use it at once and do not keep it across a change of the
  // list.
  return index >= 0 ? &list->GetAt(index) : nullptr;
}

void CkxImageDef::Refresh() {
  if (const KxPictureList::Picture* picture = Find()) FillFrom(*picture);
}

// field must be a reference to the member: the arguments are bound before Refresh runs, and a copy
// would answer the value from before it.
template <class Field>
HRESULT CkxImageDef::AnswerRefreshed(LONG* out, const Field& field) {
  return KxGuardedMember([&] {
    Refresh();
    return Answer<LONG>(out, static_cast<LONG>(field));
  });
}

HRESULT CkxImageDef::get_Name(BSTR* name) {
  if (name == nullptr) return E_POINTER;
  *name = nullptr;
  return KxGuardedMember([&] {
    Refresh();
    *name = KxPictureKey(m_fileName).AllocSysString();
    return S_OK;
  });
}

HRESULT CkxImageDef::get_Width(LONG* width) { return AnswerRefreshed(width, m_width); }

HRESULT CkxImageDef::get_Height(LONG* height) { return AnswerRefreshed(height, m_height); }

HRESULT CkxImageDef::get_NumColors(LONG* size) { return AnswerRefreshed(size, m_numColors); }

HRESULT CkxImageDef::get_Transparency(LONG* colour) { return AnswerRefreshed(colour, m_transparency); }

// Only a listed picture takes a new key colour; the object keeps its old one
// otherwise, as its next refresh would bring it back anyway.
HRESULT CkxImageDef::put_Transparency(LONG colour) {
  if (KxPictureList* list = List()) {
    const int index = list->FindPictureIndex(m_fileName);
    if (index >= 0) {
      list->SetTransparencyAt(index, colour);
      m_transparency = colour;
    }
  }
  return S_OK;
}

HRESULT CkxImageDef::ExportToFile(BSTR fileName, LONG* success) {
  if (success == nullptr) return E_POINTER;
  *success = 0;
  const KxDocumentPictures* pictures = Pictures();
  // Without a table the call still succeeds, and *success tells the client that nothing was
  // exported.
  if (pictures == nullptr) return S_OK;
  return KxGuardedMember([&] {
    const CString path(std::u16string_view(fileName ? fileName : u"", SysStringLen(fileName)));
    *success = pictures->GetList().ExportPicture(m_fileName, path, pictures->GetContext().files) ? 1 : 0;
    return S_OK;
  });
}

HRESULT CkxImageDef::get_Quality(LONG* quality) { return AnswerRefreshed(quality, m_quality); }

HRESULT CkxImageDef::put_Quality(LONG quality) {
  // Unlike the key colour, the quality is kept even when no listed picture matches. get_Quality
  // then answers it, as Refresh finds nothing to overwrite it with.
  m_quality = quality;
  if (KxPictureList* list = List()) {
    const int index = list->FindPictureIndex(m_fileName);
    if (index >= 0) list->SetQualityAt(index, quality);
  }
  return S_OK;
}
