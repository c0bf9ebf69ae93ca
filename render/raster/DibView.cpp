/*
 * Checks packed DIBs and makes uncompressed copies of them. KxViewDib accepts bytes only when the
 * header and pixels fit, and its view points into those bytes, so they must outlive it.
 * KxPlainDibOf takes such a view and writes the pixels into a vector of its own. KxLockedDib keeps
 * a global block locked while its bytes are viewed, and KxGlobalCopyOf puts bytes into a new block
 * that the caller frees.
 */
#include "render/raster/DibView.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/dib/DibConvert.h"
#include "platform/gdi/dib/DibRle.h"

namespace {

// Header sizes taken: core, info, V4 and V5.
bool IsKnownHeaderSize(DWORD size) { return size == 12 || size == 40 || size == 108 || size == 124; }

}  // namespace

std::optional<KxDibView> KxViewDib(std::span<const BYTE> dib) {
  if (dib.size() < sizeof(DWORD)) return std::nullopt;
  DWORD headerSize;
  std::memcpy(&headerSize, dib.data(), sizeof headerSize);
  if (!IsKnownHeaderSize(headerSize) || headerSize > dib.size()) return std::nullopt;
  // The layout reader wants the platform's alignment: a copy of the header,
  // masks and colour table (all its stated entries, where the block has them) gives it.
  DWORD coloursUsed = 0;
  if (headerSize >= 40) std::memcpy(&coloursUsed, dib.data() + 32, sizeof coloursUsed);
  // Room for three masks and at least 256 four-byte entries: a 40-byte header stating no count
  // gives 40 + 12 + 1024 = 1076 bytes. The sum is 64-bit so that a huge count cannot wrap.
  const unsigned long long infoBytes = headerSize + 12ull + 4ull * std::max<DWORD>(coloursUsed, 256);
  const size_t prefix = static_cast<size_t>(std::min<unsigned long long>(dib.size(), infoBytes));
  std::vector<DWORD> aligned((prefix + 3) / 4);
  std::memcpy(aligned.data(), dib.data(), prefix);
  auto layout = KxDibLayoutOf(reinterpret_cast<const BITMAPINFO*>(aligned.data()), prefix);
  if (!layout) return std::nullopt;
  const size_t left = dib.size() - layout->headerBytes;
  const bool compressed = layout->compression == BI_RLE8 || layout->compression == BI_RLE4;
  size_t pixels = layout->imageBytes;
  // A compressed picture may state no image size; its stream is then taken to run to the end of
  // the block.
  if (compressed && pixels == 0) pixels = left;
  if (pixels > left) return std::nullopt;
  return KxDibView{*layout, dib.first(layout->headerBytes), dib.subspan(layout->headerBytes, pixels)};
}

std::optional<KxPlainDib> KxPlainDibOf(const KxDibView& dib) {
  const bool compressed = dib.layout.compression == BI_RLE8 || dib.layout.compression == BI_RLE4;
  auto layout = compressed ? KxRleDecodedLayout(dib.layout, dib.bits.size())
                           : KxMakeDibLayout(dib.layout.width, dib.layout.height, false, dib.layout.bitCount);
  if (!layout) return std::nullopt;
  layout->colours = dib.layout.colours;
  if (dib.layout.compression == BI_BITFIELDS) {
    layout->compression = BI_BITFIELDS;
    layout->redMask = dib.layout.redMask;
    layout->greenMask = dib.layout.greenMask;
    layout->blueMask = dib.layout.blueMask;
  }
  // Zeroed first, since an RLE stream may skip pixels: those the decoder does not write stay 0.
  KxPlainDib plain{*layout, std::vector<BYTE>(layout->imageBytes, 0)};
  KxDibPixels target = plain.Pixels();
  if (compressed) {
    if (!KxDecodeRle(dib.bits, dib.layout.bitCount, target)) return std::nullopt;
  } else if (!KxConvertDib(dib.layout, dib.bits.data(), plain.layout, plain.bits.data())) {
    return std::nullopt;
  }
  return plain;
}

KxLockedDib::KxLockedDib(HGLOBAL block)
    : m_block(block),
      m_data(block ? static_cast<BYTE*>(GlobalLock(block)) : nullptr),
      m_size(m_data ? GlobalSize(block) : 0) {}

KxLockedDib::~KxLockedDib() {
  if (m_data) GlobalUnlock(m_block);
}

HGLOBAL KxGlobalCopyOf(std::span<const BYTE> bytes) {
  // A moveable block of zero bytes cannot be locked, so empty input still asks for one byte.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes.empty() ? 1 : bytes.size());
  if (!block) return nullptr;
  if (void* target = GlobalLock(block)) {
    if (!bytes.empty()) std::memcpy(target, bytes.data(), bytes.size());
    GlobalUnlock(block);
    return block;
  }
  GlobalFree(block);
  return nullptr;
}
