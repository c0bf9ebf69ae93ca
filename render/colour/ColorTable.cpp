/*
 * Keeps a table of colours packed with red in the low byte, and offers it to drawing code, to
 * archives and global memory blocks, and to automation clients. Entry 0 is the background and
 * entry 7 the foreground; SetColor keeps the two apart, while loading restores the stored entries
 * as they are. Automation writes of single colours go through StoreFromAutomation, which also
 * brings the owner's current render table up to date.
 */
#include "render/colour/ColorTable.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <string_view>

#include "core/color/EntityColor.h"
#include "core/geometry/PaletteColor.h"
#include "core/variant/EnumVariant.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/String.h"
#include "render/colour/ColorTableOwner.h"

namespace {

constexpr DWORD kBlack = 0x000000;
constexpr DWORD kWhite = 0xFFFFFF;
constexpr int kBackground = 0;
constexpr int kForeground = 7;
constexpr int kLast = kKxPaletteSize - 1;

// An index outside the table picks the nearer end instead of failing: -5 gives entry 0.
int ClampToTable(LONG index) {
  if (index < 0) return 0;
  if (index > kLast) return kLast;
  return static_cast<int>(index);
}

// (255, 128, 0) packs to 0x0080FF. Components must not exceed 255, or they spill into the
// neighbouring byte; StoreFromAutomation checks this first.
DWORD Rgb(WORD red, WORD green, WORD blue) {
  return static_cast<DWORD>(red) | (static_cast<DWORD>(green) << 8) | (static_cast<DWORD>(blue) << 16);
}

}  // namespace

KxComRef<CColorTable> CColorTable::Create() { return KxComRef<CColorTable>::Attach(new CColorTable()); }

void CColorTable::SetColor(DWORD rgb, int index) {
  index = ClampToTable(index);
  m_entries[static_cast<std::size_t>(index)] = rgb;
  // Tested after clamping, so an index of -3 counts as a change of the background. Setting either
  // entry may therefore change entry 7 as well.
  if (index == kBackground || index == kForeground) UpdateBackground();
}

void CColorTable::UpdateBackground() {
  DWORD& foreground = m_entries[kForeground];
  if (KxColorDistance(m_entries[kBackground], foreground) > kReadableDistance) return;
  // The foreground is close to the background here, so its own distance from white decides for
  // both: a near-white one turns black, another turns white.
  foreground = KxColorDistance(foreground, kWhite) <= kReadableDistance ? kBlack : kWhite;
}

DWORD CColorTable::ContrastColor(DWORD rgb, bool fill) const {
  const DWORD background = m_entries[kBackground];
  // Combining the result with the background by exclusive or gives rgb back: background 0x0000FF
  // and rgb 0x00FF00 give 0x00FFFF, and 0x00FFFF ^ 0x0000FF is 0x00FF00.
  if (fill || KxColorDistance(background, rgb) > kReadableDistance) return background ^ rgb;
  // The distance is taken from white, so a large one means a dark background, where the inverted
  // colour is used.
  return KxColorDistance(background, kWhite) >= kDarkBackgroundDistance ? rgb ^ kWhite : rgb;
}

bool CColorTable::NearestIndex(DWORD rgb, WORD& index) const {
  // When the last entry has the background's colour, a request for that colour is answered with
  // the foreground index, not left to the search.
  if (rgb == m_entries[kLast] && m_entries[kLast] == m_entries[kBackground]) {
    index = kForeground;
    return true;
  }
  index = static_cast<WORD>(KxNearestPaletteColor(m_entries.data(), kKxPaletteSize, static_cast<int>(rgb & 0xFF),
                                                  static_cast<int>((rgb >> 8) & 0xFF),
                                                  static_cast<int>((rgb >> 16) & 0xFF)));
  return true;
}

void CColorTable::Serialize(CArchive& archive) {
  if (archive.IsStoring()) {
    for (DWORD entry : m_entries) archive << entry;
    return;
  }
  // Read into a local table first, so an exception from the archive halfway leaves the current
  // colours untouched. No count is stored, so reader and writer must agree on the table size.
  KxPaletteEntries read{};
  for (DWORD& entry : read) archive >> entry;
  m_entries = read;
}

HGLOBAL CColorTable::SaveToGlobal() const {
  HGLOBAL block = GlobalAlloc(GMEM_FIXED, kGlobalBytes);
  if (block == nullptr) return nullptr;
  auto* bytes = static_cast<BYTE*>(GlobalLock(block));
  if (bytes == nullptr) {
    GlobalFree(block);
    return nullptr;
  }
  // The block starts with the record's length in bytes, not in entries, followed by four bytes per
  // entry. Writing byte by byte, lowest first, makes the layout independent of the machine's byte
  // order; entry 1 starts at offset 8. On success the block is left to the caller to free.
  const DWORD count = kRecordBytes;
  for (unsigned i = 0; i < 4; ++i) bytes[i] = static_cast<BYTE>(count >> (8 * i));
  for (std::size_t e = 0; e < m_entries.size(); ++e) {
    for (unsigned i = 0; i < 4; ++i) bytes[4 + 4 * e + i] = static_cast<BYTE>(m_entries[e] >> (8 * i));
  }
  GlobalUnlock(block);
  return block;
}

bool CColorTable::LoadFromGlobal(HGLOBAL block) {
  if (block == nullptr) return false;
  const SIZE_T size = GlobalSize(block);
  // Also keeps the subtraction of sizeof(DWORD) below from wrapping round for a tiny block.
  if (size < sizeof(DWORD)) return false;
  const auto* bytes = static_cast<const BYTE*>(GlobalLock(block));
  if (bytes == nullptr) return false;
  const std::int32_t count =
      static_cast<std::int32_t>(static_cast<DWORD>(bytes[0]) | (static_cast<DWORD>(bytes[1]) << 8) |
                                (static_cast<DWORD>(bytes[2]) << 16) | (static_cast<DWORD>(bytes[3]) << 24));
  // The count is read as signed, so 0xFFFFFFFF is -1 and is refused, as is a count larger than the
  // bytes that follow it.
  const bool fits = count >= 0 && static_cast<ULONGLONG>(count) <= size - sizeof(DWORD);
  if (fits) {
    // A count above the table's size is cut to it: nothing is written past
    // the table.
    const SIZE_T copied = std::min<SIZE_T>(static_cast<SIZE_T>(count), kRecordBytes);
    // Starts from the current colours, so a short record changes just the part it covers: a count
    // of 6 replaces entry 0 and the red and green of entry 1.
    KxPaletteEntries read = m_entries;
    for (SIZE_T i = 0; i < copied; ++i) {
      DWORD& entry = read[i / 4];
      const unsigned shift = 8 * static_cast<unsigned>(i % 4);
      entry = (entry & ~(DWORD{0xFF} << shift)) | (static_cast<DWORD>(bytes[4 + i]) << shift);
    }
    m_entries = read;
  }
  GlobalUnlock(block);
  return fits;
}

// --- kxPalette ---------------------------------------------------------------

CString CColorTable::EntryText(int index) const {
  const DWORD entry = m_entries[static_cast<std::size_t>(ClampToTable(index))];
  CString text;
  text.Format(u"(%i,%i,%i)", static_cast<int>(entry & 0xFF), static_cast<int>((entry >> 8) & 0xFF),
              static_cast<int>((entry >> 16) & 0xFF));
  return text;
}

HRESULT CColorTable::get_Item(LONG index, BSTR* item) {
  if (item == nullptr) return E_POINTER;
  *item = EntryText(ClampToTable(index)).AllocSysString();
  return S_OK;
}

HRESULT CColorTable::put_Item(LONG index, BSTR item) {
  kxCmEntityColor colour;
  // Indexed forms read their components from this table.
  colour.SetPalette(this);
  // SysStringLen gives 0 for a null BSTR, so a null item is parsed as empty text.
  colour.SetFromString(CString(std::u16string_view(item ? item : u"", SysStringLen(item))));
  StoreFromAutomation(colour.Red(), colour.Green(), colour.Blue(), static_cast<WORD>(ClampToTable(index)));
  colour.SetPalette(nullptr);
  return S_OK;
}

HRESULT CColorTable::get__NewEnum(IUnknown** enumerator) {
  return KxEnumerate(
      kKxPaletteSize,
      [&](ULONG i, CVariant& item) {
        const CString text = EntryText(static_cast<int>(i));
        item = CVariant(std::u16string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())));
        return S_OK;
      },
      enumerator);
}

HRESULT CColorTable::get_Count(LONG* count) {
  if (count == nullptr) return E_POINTER;
  *count = kKxPaletteSize;
  return S_OK;
}

HRESULT CColorTable::KxColorIndexToRGB(SHORT index, LONG* rgb) {
  if (rgb == nullptr) return E_POINTER;
  *rgb = static_cast<LONG>(GetColor(index));
  return S_OK;
}

bool CColorTable::StoreFromAutomation(WORD red, WORD green, WORD blue, WORD index) {
  // Negative automation arguments arrive here as large unsigned numbers, -1 as 65535, and fail
  // these tests. A refusal leaves the table unchanged.
  if (red > 255 || green > 255 || blue > 255 || index > kLast) return false;
  SetColor(Rgb(red, green, blue), index);
  if (m_owner != nullptr) {
    if (CColorTable* render = m_owner->GetCurrentRenderTable(); render != nullptr && render != this) {
      // Copies the whole table after SetColor, so a foreground adjusted there reaches the render
      // table too.
      render->SetEntries(m_entries);
    }
  }
  return true;
}

HRESULT CColorTable::RGBToKxColorIndex(SHORT red, SHORT green, SHORT blue, SHORT index, VARIANT_BOOL* result) {
  if (result == nullptr) return E_POINTER;
  const bool stored = StoreFromAutomation(static_cast<WORD>(red), static_cast<WORD>(green), static_cast<WORD>(blue),
                                          static_cast<WORD>(index));
  *result = stored ? 1 : 0;
  return S_OK;
}

HRESULT CColorTable::GetColorDlg(SHORT /*enableExtraButtons*/, SHORT colorNo, BSTR /*buttonCaption*/, SHORT* result) {
  if (result == nullptr) return E_POINTER;
  *result = colorNo;
  return S_OK;
}

HRESULT CColorTable::SetDefault() {
  SetDefaultColors();
  return S_OK;
}

HRESULT CColorTable::GetNearestColorId(LONG rgb, LONG* index) {
  if (index == nullptr) return E_POINTER;
  WORD nearest = kForeground;
  *index = NearestIndex(static_cast<DWORD>(rgb), nearest) ? nearest : kForeground;
  return S_OK;
}

HRESULT CColorTable::GetColorDlgEx(SHORT /*flag*/, SHORT /*enableExtraButtons*/, kxColor* incolor,
                                   BSTR /*buttonCaption*/, kxColor** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  const kxCmEntityColor* source = kxCmEntityColor::FromInterface(incolor);
  // An exception must not cross the interface boundary, so a failed allocation becomes a result
  // code and the caller's pointer stays null.
  try {
    auto* copy = source ? new kxCmEntityColor(*source) : new kxCmEntityColor();
    // The new colour resolves its indexed forms against this table, whichever palette its source
    // used.
    copy->SetPalette(this);
    *result = copy;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  return S_OK;
}
