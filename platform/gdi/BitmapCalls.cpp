/*
 * Creates bitmaps over zeroed storage and moves pixels between them and the DIBs callers supply. A
 * BITMAPINFO is first turned into a KxDibLayout by KxDibLayoutFor, which sizes the header and
 * table with KxDibInfoBytes. SetDIBits and GetDIBits then use Clip and RowsOf to cut the same scan
 * lines out of both sides and hand the two blocks to KxConvertDib. RLE data takes a detour: it is
 * decoded to a plain picture before a write, and encoded from a plain whole picture on a read. New
 * bitmaps enter the handle table through Insert.
 */
#include "platform/gdi/BitmapCalls.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/ObjectCalls.h"
#include "platform/gdi/PaletteCalls.h"
#include "platform/gdi/StockObjects.h"
#include "platform/gdi/dib/DibConvert.h"
#include "platform/gdi/dib/DibRle.h"

namespace {

// Bounds the caller's biClrUsed in KxDibInfoBytes, so a huge count cannot inflate the size; 256 is
// as many colours as an 8-bit index can reach.
constexpr size_t kLargestTable = 256;

KxBitmapObject* FindBitmap(HBITMAP handle) { return KxFindGdiObject<KxBitmapObject>(handle); }

// The object is handed over as a unique_ptr, so callers keep just the handle and look the object
// up again to reach its pixels.
HBITMAP Insert(KxDibLayout layout, bool dibSection) {
  return KxInsertGdiObject(std::make_unique<KxBitmapObject>(std::move(layout), dibSection));
}

// The depth a bitmap compatible with the DC has.
std::optional<WORD> CompatibleDepth(HDC dc) {
  // A null DC means 24 bits without a lookup, whereas a handle that is not found makes the
  // creation fail.
  if (dc == nullptr) return WORD{24};
  const KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr) return std::nullopt;
  // A memory DC answers for the bitmap selected into it, not for its device, and a surface without
  // a layout counts as 1 bit.
  if (context->kind == KxDcKind::kMemory) {
    const KxGdiBitmap* selected = context->Surface();
    return selected != nullptr && selected->layout ? selected->layout->bitCount : WORD{1};
  }
  return static_cast<WORD>(context->caps.bitsPixel);
}

// These bitmaps are stored top-down. Up to 8 bits the pixels are indices, so the layout needs a
// colour table as well; an empty result from KxMakeDibLayout is passed on.
std::optional<KxDibLayout> CompatibleLayout(WORD depth, LONG width, LONG height) {
  auto layout = KxMakeDibLayout(width, height, true, depth);
  if (layout && depth <= 8) layout->colours = KxDefaultColourTable(depth);
  return layout;
}

// Rows [first, first + count) of a layout, counted from the top, as a layout
// of their own at the address returned.
KxDibLayout RowsOf(const KxDibLayout& whole, LONG width, LONG first, LONG count, BYTE* bits, BYTE*& at) {
  // Stride, masks, colours and row order stay those of the whole. A narrower width must not change
  // the stride, or stepping to the next row would land inside the current one.
  KxDibLayout part = whole;
  part.width = width;
  part.height = count;
  // Bottom-up storage reverses the rows, so the block starts in memory at its last row. With
  // height 10, first 2 and count 3, stored row 10 - 2 - 3 = 5 is where it begins.
  const LONG stored = whole.topDown ? first : whole.height - first - count;
  at = bits + static_cast<size_t>(stored) * whole.stride;
  part.imageBytes = static_cast<size_t>(count) * whole.stride;
  return part;
}

// The scan lines a call touches: [start, start + lines) from the bottom, clipped to the bitmap.
struct ScanLines {
  LONG start = 0;
  LONG count = 0;
};

ScanLines Clip(UINT start, UINT lines, LONG height) {
  if (start >= static_cast<UINT>(height)) return {};
  const UINT count = std::min<UINT>(lines, static_cast<UINT>(height) - start);
  return {static_cast<LONG>(start), static_cast<LONG>(count)};
}

// Writes a full table of 2^bitCount entries behind the header and pads a short one with black. The
// caller's buffer needs room for it: 256 * 4 = 1024 bytes at 8 bits.
void WriteTable(BITMAPINFO* info, const std::vector<RGBQUAD>& table, WORD bitCount) {
  const size_t entries = size_t{1} << bitCount;
  auto* out = reinterpret_cast<BYTE*>(info) + info->bmiHeader.biSize;
  for (size_t i = 0; i < entries; ++i) {
    const RGBQUAD entry = i < table.size() ? table[i] : RGBQUAD{};
    std::memcpy(out + i * sizeof(RGBQUAD), &entry, sizeof entry);
  }
}

// Needs 12 bytes of room behind the biSize bytes of the header.
void WriteMasks(BITMAPINFO* info, const KxDibLayout& layout) {
  const DWORD masks[3] = {layout.redMask, layout.greenMask, layout.blueMask};
  std::memcpy(reinterpret_cast<BYTE*>(info) + info->bmiHeader.biSize, masks, sizeof masks);
}

// The table a GetDIBits target of a palette depth gets: the bitmap's own at
// the same depth, else the platform's default one.
std::vector<RGBQUAD> TargetTable(const KxDibLayout& source, WORD bitCount) {
  if (source.bitCount == bitCount && !source.colours.empty()) return source.colours;
  return KxDefaultColourTable(bitCount);
}

// The whole bitmap at `bitCount` bits, uncompressed, bottom-up.
std::optional<std::vector<BYTE>> Converted(const KxGdiBitmap& bitmap, KxDibLayout& layout) {
  // The layout must already have its colour table, because conversion to a palette depth maps onto
  // those colours.
  std::vector<BYTE> bits(layout.imageBytes);
  if (!KxConvertDib(*bitmap.layout, bitmap.bits, layout, bits.data())) return std::nullopt;
  return bits;
}

// Both the size pass (null bits) and the data pass encode the whole picture, so the size reported
// by the first is what the second needs. Returns the bitmap's height, or 0.
int GetCompressed(const KxGdiBitmap& bitmap, void* bits, BITMAPINFO* info) {
  BITMAPINFOHEADER& header = info->bmiHeader;
  const WORD bitCount = header.biBitCount;
  // RLE streams run from the bottom row up, hence a layout that is not top-down.
  auto layout = KxMakeDibLayout(bitmap.layout->width, bitmap.layout->height, false, bitCount);
  if (!layout) return 0;
  layout->colours = TargetTable(*bitmap.layout, bitCount);
  const auto plain = Converted(bitmap, *layout);
  if (!plain) return 0;
  const std::vector<BYTE> stream = KxEncodeRle(KxDibPixels(*layout, const_cast<BYTE*>(plain->data())));
  // The size pass told the caller how much room the stream takes; less is refused.
  if (bits != nullptr && header.biSizeImage < stream.size()) return 0;
  // The header is touched after the last check, so a refused call leaves it as it was. Until here
  // biSizeImage was the caller's capacity; below it becomes the stream's real length.
  header.biWidth = layout->width;
  header.biHeight = layout->height;
  header.biPlanes = 1;
  header.biSizeImage = static_cast<DWORD>(stream.size());
  // Zero stands for a full table, which is what WriteTable writes.
  header.biClrUsed = 0;
  header.biClrImportant = 0;
  WriteTable(info, layout->colours, bitCount);
  if (bits != nullptr) std::memcpy(bits, stream.data(), stream.size());
  return layout->height;
}

}  // namespace

// The size is read before the layout is moved away. The bits pointer aims into storage, so storage
// must not be resized afterwards.
KxBitmapObject::KxBitmapObject(KxDibLayout l, bool section) : dibSection(section) {
  storage.assign(l.imageBytes, 0);
  bits = storage.data();
  layout = std::make_shared<KxDibLayout>(std::move(l));
}

int KxBitmapObject::Describe(int bytes, void* out) const {
  const int needed = dibSection ? sizeof(DIBSECTION) : sizeof(BITMAP);
  // A null buffer asks for the size needed.
  if (out == nullptr) return needed;
  BITMAP bitmap{};
  bitmap.bmType = 0;
  bitmap.bmWidth = layout->width;
  bitmap.bmHeight = layout->height;
  bitmap.bmWidthBytes = static_cast<LONG>(layout->stride);
  bitmap.bmPlanes = 1;
  bitmap.bmBitsPixel = layout->bitCount;
  // A device bitmap keeps its pixel address to itself.
  bitmap.bmBits = dibSection ? bits : nullptr;
  // A DIB section given less room than a DIBSECTION falls back to the plain BITMAP part. Below the
  // size of a BITMAP nothing is written and the result is 0.
  if (!dibSection || bytes < static_cast<int>(sizeof(DIBSECTION))) {
    if (bytes < static_cast<int>(sizeof(BITMAP))) return 0;
    std::memcpy(out, &bitmap, sizeof bitmap);
    return sizeof(BITMAP);
  }
  DIBSECTION section{};
  section.dsBm = bitmap;
  BITMAPINFOHEADER& header = section.dsBmih;
  header.biSize = sizeof(BITMAPINFOHEADER);
  header.biWidth = layout->width;
  // The sign carries the row order: a top-down section of 100 rows reports -100.
  header.biHeight = layout->topDown ? -layout->height : layout->height;
  header.biPlanes = 1;
  header.biBitCount = layout->bitCount;
  header.biCompression = layout->compression;
  header.biSizeImage = static_cast<DWORD>(layout->imageBytes);
  header.biClrUsed = static_cast<DWORD>(layout->colours.size());
  // At other depths the masks stay zero from the initialisation above.
  if (layout->bitCount == 16 || layout->bitCount == 32) {
    section.dsBitfields[0] = layout->redMask;
    section.dsBitfields[1] = layout->greenMask;
    section.dsBitfields[2] = layout->blueMask;
  }
  std::memcpy(out, &section, sizeof section);
  return sizeof(DIBSECTION);
}

// The result works on the bitmap's own bits, so it must not be used after the bitmap is gone.
std::optional<KxDibPixels> KxBitmapPixels(const KxGdiBitmap& bitmap) {
  if (!bitmap.layout || bitmap.bits == nullptr) return std::nullopt;
  return KxDibPixels(*bitmap.layout, bitmap.bits);
}

size_t KxDibInfoBytes(const BITMAPINFO* info) {
  if (info == nullptr) return 0;
  const BITMAPINFOHEADER& header = info->bmiHeader;
  // The 12-byte core header has its bit count at offset 10 and colour entries of 3 bytes without a
  // reserved byte. At 8 bits that makes 12 + 256 * 3 = 780 bytes.
  if (header.biSize == 12) {
    WORD bitCount;
    std::memcpy(&bitCount, reinterpret_cast<const BYTE*>(info) + 10, sizeof bitCount);
    return 12 + (bitCount <= 8 ? (size_t{1} << bitCount) * 3 : 0);
  }
  // Accepts sizes from BITMAPINFOHEADER (40) to BITMAPV5HEADER (124).
  if (header.biSize < 40 || header.biSize > 124) return 0;
  size_t bytes = header.biSize;
  // Behind a 40-byte header the three masks follow separately; from 52 bytes on they are fields of
  // the header itself.
  if (header.biCompression == BI_BITFIELDS && header.biSize < 52) bytes += 12;
  size_t entries = header.biClrUsed;
  // A zero biClrUsed means a full table at palette depths: 8 bits after a 40-byte header give 40 +
  // 256 * 4 = 1064 bytes.
  if (entries == 0 && header.biBitCount <= 8) entries = size_t{1} << header.biBitCount;
  return bytes + std::min(entries, kLargestTable) * sizeof(RGBQUAD);
}

std::optional<KxDibLayout> KxDibLayoutFor(HDC dc, const BITMAPINFO* info, UINT usage) {
  if (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS) return std::nullopt;
  const size_t bytes = KxDibInfoBytes(info);
  if (bytes == 0) return std::nullopt;
  if (usage == DIB_RGB_COLORS) return KxDibLayoutOf(info, bytes);
  if (info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) return std::nullopt;  // indices need the full header
  // Above 8 bits pixels hold colours, not indices, so the usage makes no difference.
  if (info->bmiHeader.biBitCount > 8) return KxDibLayoutOf(info, bytes);

  // The table holds WORD indices into the palette selected into the DC: the
  // header is read alone (its colour entries would run past the indices).
  const DWORD headerBytes = info->bmiHeader.biSize;
  // The layout is parsed from a copy whose table is blank but of full size, which gives the right
  // number of entries to fill in below. For 16 colours the copy has 40 + 64 = 104 bytes, while the
  // caller's indices take just 32 after the header.
  std::vector<BYTE> header(bytes, 0);
  std::memcpy(header.data(), info, headerBytes);
  auto layout = KxDibLayoutOf(reinterpret_cast<const BITMAPINFO*>(header.data()), header.size());
  const auto palette = KxSelectedPaletteEntries(dc);
  if (!layout || palette.empty()) return std::nullopt;
  const BYTE* indices = reinterpret_cast<const BYTE*>(info) + headerBytes;
  for (size_t i = 0; i < layout->colours.size(); ++i) {
    WORD index;
    std::memcpy(&index, indices + i * sizeof(WORD), sizeof index);
    // An index past the palette falls back to entry 0, which exists because an empty palette was
    // refused above.
    const PALETTEENTRY& e = palette[index < palette.size() ? index : 0];
    layout->colours[i] = RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0};
  }
  return layout;
}

HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD) {
  // Cleared before the checks, so the failure returns below leave a null address behind.
  if (bits != nullptr) *bits = nullptr;
  if (section != nullptr) return nullptr;
  auto layout = KxDibLayoutFor(dc, info, usage);
  // Callers address a section's pixels by row, which a compressed stream does not allow.
  if (!layout || layout->compression == BI_RLE8 || layout->compression == BI_RLE4) return nullptr;
  // Gives each possible pixel value a colour: a 4-bit DIB that states 3 colours ends up with 16,
  // the other 13 black.
  if (layout->bitCount <= 8) layout->colours.resize(size_t{1} << layout->bitCount, RGBQUAD{});
  HBITMAP handle = Insert(std::move(*layout), true);
  if (bits != nullptr) *bits = FindBitmap(handle)->bits;
  return handle;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  const auto depth = CompatibleDepth(dc);
  if (!depth || width < 0 || height < 0) return nullptr;
  // Comes after the DC and sign checks, so a dead DC still yields null even for a zero size.
  if (width == 0 || height == 0) return KxStockBitmap();
  auto layout = CompatibleLayout(*depth, width, height);
  if (!layout) return nullptr;
  return Insert(std::move(*layout), false);
}

HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO* info,
                       UINT usage) {
  if (header == nullptr) return nullptr;
  const LONG height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
  if (header->biHeight == INT32_MIN) return nullptr;
  HBITMAP bitmap = CreateCompatibleBitmap(dc, header->biWidth, height);
  // The stock bitmap is returned as it is and never filled.
  if (bitmap == nullptr || bitmap == KxStockBitmap()) return bitmap;
  // With CBM_INIT but no bits or no info, the bitmap is returned zeroed instead of failing.
  if ((init & CBM_INIT) != 0 && bits != nullptr && info != nullptr &&
      SetDIBits(dc, bitmap, 0, static_cast<UINT>(height), bits, info, usage) == 0) {
    // The caller never learns this handle, so it has to be released here.
    DeleteObject(bitmap);
    return nullptr;
  }
  return bitmap;
}

int SetDIBits(HDC dc, HBITMAP handle, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
  KxGdiBitmap* bitmap = KxFindGdiObject<KxGdiBitmap>(handle);
  if (bitmap == nullptr || !bitmap->layout || bits == nullptr) return 0;
  auto source = KxDibLayoutFor(dc, info, usage);
  if (!source) return 0;
  const KxDibLayout& target = *bitmap->layout;

  std::vector<BYTE> decoded;
  const BYTE* sourceBits = static_cast<const BYTE*>(bits);
  if (source->compression == BI_RLE8 || source->compression == BI_RLE4) {
    // A compressed source is the whole picture; its size must be stated.
    if (start != 0) return 0;
    // The stated image size is the length of the stream, and the caller's buffer must hold that
    // many bytes.
    auto plain = KxRleDecodedLayout(*source, source->imageBytes);
    if (!plain) return 0;
    // Starts zeroed, so pixels the decoder does not write have index 0.
    decoded.assign(plain->imageBytes, 0);
    KxDibPixels out(*plain, decoded.data());
    if (!KxDecodeRle({sourceBits, source->imageBytes}, source->bitCount, out)) return 0;
    *source = std::move(*plain);
    // From here on the decoded picture stands in for the caller's bits, and the rest treats both
    // kinds of source alike.
    sourceBits = decoded.data();
  }
  // Scan line n of the source is row n from the bottom of the target.
  const ScanLines scan = Clip(start, std::min<UINT>(lines, static_cast<UINT>(source->height)), target.height);
  if (scan.count == 0) return 0;
  // Target columns to the right of a narrower source keep their pixels.
  const LONG width = std::min(source->width, target.width);
  // The source block holds `lines` rows, the first of them scan line `start`.
  KxDibLayout sourceRows = *source;
  // Row positions are counted within the supplied block, not within the full height the header
  // states.
  sourceRows.height = static_cast<LONG>(std::min<UINT>(lines, static_cast<UINT>(source->height)));
  BYTE* fromAt = nullptr;
  const KxDibLayout from =
      RowsOf(sourceRows, width, sourceRows.height - scan.count, scan.count, const_cast<BYTE*>(sourceBits), fromAt);
  BYTE* toAt = nullptr;
  // Scan lines count from the bottom and RowsOf from the top: height 10, start 8 and count 2 give
  // first row 0.
  const KxDibLayout to = RowsOf(target, width, target.height - scan.start - scan.count, scan.count, bitmap->bits, toAt);
  if (!KxConvertDib(from, fromAt, to, toAt)) return 0;
  return scan.count;
}

int GetDIBits(HDC, HBITMAP handle, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage) {
  const KxGdiBitmap* bitmap = KxFindGdiObject<KxGdiBitmap>(handle);
  if (bitmap == nullptr || !bitmap->layout || info == nullptr || usage != DIB_RGB_COLORS) return 0;
  BITMAPINFOHEADER& header = info->bmiHeader;
  if (header.biSize < 40 || header.biSize > 124) return 0;
  const KxDibLayout& source = *bitmap->layout;

  if (header.biBitCount == 0) {
    // The bitmap's own format, no table.
    if (bits != nullptr) return 0;
    header.biWidth = source.width;
    header.biHeight = source.height;
    header.biPlanes = 1;
    header.biBitCount = source.bitCount;
    // A format with masks is reported as such, and its masks follow the header; the rest is
    // reported as uncompressed.
    header.biCompression = source.compression == BI_BITFIELDS ? BI_BITFIELDS : BI_RGB;
    header.biSizeImage = static_cast<DWORD>(source.imageBytes);
    header.biClrUsed = 0;
    header.biClrImportant = 0;
    if (header.biCompression == BI_BITFIELDS) WriteMasks(info, source);
    return source.height;
  }
  if (header.biCompression == BI_RLE8 || header.biCompression == BI_RLE4) {
    // RLE8 goes with 8 bits and RLE4 with 4; other pairings are refused.
    if (header.biBitCount != (header.biCompression == BI_RLE8 ? 8 : 4)) return 0;
    // A stream covers the whole picture, so a data pass must ask for all the rows from 0. The size
    // pass ignores start and lines.
    if (bits != nullptr && (start != 0 || lines < static_cast<UINT>(source.height))) return 0;
    return GetCompressed(*bitmap, bits, info);
  }
  if (header.biCompression != BI_RGB && header.biCompression != BI_BITFIELDS) return 0;

  // The sign of the caller's biHeight picks the row order. Its magnitude and biWidth are ignored
  // and overwritten with the bitmap's size.
  const bool topDown = header.biHeight < 0;
  auto layout = KxMakeDibLayout(source.width, source.height, topDown, header.biBitCount);
  if (!layout) return 0;
  if (header.biCompression == BI_BITFIELDS) {
    // Parsed just for the masks; the size still comes from the bitmap.
    const size_t bytes = KxDibInfoBytes(info);
    auto asked = bytes != 0 ? KxDibLayoutOf(info, bytes) : std::nullopt;
    if (!asked || asked->compression != BI_BITFIELDS) return 0;
    layout->compression = BI_BITFIELDS;
    layout->redMask = asked->redMask;
    layout->greenMask = asked->greenMask;
    layout->blueMask = asked->blueMask;
  }
  if (layout->bitCount <= 8) layout->colours = TargetTable(source, layout->bitCount);

  // Filled in before the bits are looked at, so both passes leave the header describing the whole
  // bitmap. Fetching 5 rows of a 100-row bitmap still reports 100 rows and the image size of 100.
  header.biWidth = layout->width;
  header.biHeight = topDown ? -layout->height : layout->height;
  header.biPlanes = 1;
  header.biSizeImage = static_cast<DWORD>(layout->imageBytes);
  header.biClrUsed = 0;
  header.biClrImportant = 0;
  // The size pass writes the table too, so its buffer also needs room for one.
  if (layout->bitCount <= 8) WriteTable(info, layout->colours, layout->bitCount);
  if (bits == nullptr) return layout->height;

  const ScanLines scan = Clip(start, lines, source.height);
  if (scan.count == 0) return 0;
  // The caller's block holds scan.count rows, the first of them scan line `start`.
  KxDibLayout rows = *layout;
  // With the height cut to the clipped count, the block starts at the caller's address in either
  // row order, and the buffer need not hold the full picture.
  rows.height = scan.count;
  BYTE* toAt = nullptr;
  const KxDibLayout to = RowsOf(rows, rows.width, 0, scan.count, static_cast<BYTE*>(bits), toAt);
  BYTE* fromAt = nullptr;
  const KxDibLayout from =
      RowsOf(source, source.width, source.height - scan.start - scan.count, scan.count, bitmap->bits, fromAt);
  if (!KxConvertDib(from, fromAt, to, toAt)) return 0;
  return scan.count;
}
