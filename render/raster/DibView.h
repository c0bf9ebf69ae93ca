#pragma once

// A packed DIB checked against the bytes that hold it: the header is one the
// platform knows (core, 40 bytes, or the longer V4 and V5 headers read as
// their first 40), the colour table or masks and the pixels all fit.

#include <optional>
#include <span>
#include <vector>

#include "platform/gdi/dib/DibPixels.h"
#include "platform/win32/GlobalMemory.h"

struct KxDibView {
  KxDibLayout layout;
  std::span<const BYTE> info;  // header, masks and colour table
  std::span<const BYTE> bits;  // the pixels: imageBytes, or the stream of a compressed DIB

  const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(info.data()); }
  size_t Bytes() const { return info.size() + bits.size(); }
};

// Nullopt for anything whose sizes do not fit in dib.
std::optional<KxDibView> KxViewDib(std::span<const BYTE> dib);

// The pixels of a sound DIB uncompressed at its own depth, bottom-up.
struct KxPlainDib {
  KxDibLayout layout;
  std::vector<BYTE> bits;
  KxDibPixels Pixels() { return KxDibPixels(layout, bits.data()); }
};
std::optional<KxPlainDib> KxPlainDibOf(const KxDibView& dib);

// A global block's bytes for as long as the guard lives (empty for none).
class KxLockedDib {
 public:
  explicit KxLockedDib(HGLOBAL block);
  KxLockedDib(const KxLockedDib&) = delete;
  KxLockedDib& operator=(const KxLockedDib&) = delete;
  ~KxLockedDib();
  std::span<BYTE> Bytes() const { return {m_data, m_size}; }
  std::optional<KxDibView> View() const { return KxViewDib(Bytes()); }

 private:
  HGLOBAL m_block;
  BYTE* m_data;
  size_t m_size;
};

// A new moveable block holding bytes; null when it cannot be had.
HGLOBAL KxGlobalCopyOf(std::span<const BYTE> bytes);
