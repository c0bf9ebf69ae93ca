#include "document/tables/HatchFamily.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "platform/mfc/Exception.h"

double KxReadLittleEndianDouble(const BYTE* bytes) {
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | bytes[i];
  return std::bit_cast<double>(bits);
}

void KxWriteLittleEndianDouble(BYTE* bytes, double value) {
  std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i, bits >>= 8) bytes[i] = static_cast<BYTE>(bits & 0xFF);
}

void KxAppendHatchFamily(std::vector<BYTE>& data, const KxHatchLineFamily& family) {
  const std::size_t dashCount = std::min(family.dashes.size(), kKxMaxHatchDashes);
  const std::size_t at = data.size();
  // The data size is stored as an i32.
  if (KxHatchFamilyBytes(dashCount) > static_cast<std::size_t>(std::numeric_limits<LONG>::max()) - at)
    AfxThrowMemoryException();
  data.resize(at + KxHatchFamilyBytes(dashCount));
  BYTE* out = data.data() + at;
  const double header[] = {family.angle, family.originX, family.originY, family.offsetX, family.offsetY};
  for (double value : header) {
    KxWriteLittleEndianDouble(out, value);
    out += 8;
  }
  out[0] = static_cast<BYTE>(dashCount & 0xFF);
  out[1] = static_cast<BYTE>(dashCount >> 8);
  out += 2;
  for (std::size_t i = 0; i < dashCount; ++i, out += 8) KxWriteLittleEndianDouble(out, family.dashes[i]);
}

bool KxDecodeHatchFamilies(std::span<const BYTE> data, int lineCount, std::vector<KxHatchLineFamily>& families) {
  families.clear();
  if (lineCount < 0) return false;
  std::size_t at = 0;
  for (int line = 0; line < lineCount; ++line) {
    if (data.size() - at < kKxHatchFamilyHeaderBytes) return false;
    const BYTE* in = data.data() + at;
    KxHatchLineFamily family;
    family.angle = KxReadLittleEndianDouble(in);
    family.originX = KxReadLittleEndianDouble(in + 8);
    family.originY = KxReadLittleEndianDouble(in + 16);
    family.offsetX = KxReadLittleEndianDouble(in + 24);
    family.offsetY = KxReadLittleEndianDouble(in + 32);
    const std::size_t dashCount = static_cast<std::size_t>(in[40]) | (static_cast<std::size_t>(in[41]) << 8);
    if (dashCount > kKxMaxHatchDashes || data.size() - at < KxHatchFamilyBytes(dashCount)) return false;
    for (std::size_t i = 0; i < dashCount; ++i)
      family.dashes.push_back(KxReadLittleEndianDouble(in + kKxHatchFamilyHeaderBytes + 8 * i));
    at += KxHatchFamilyBytes(dashCount);
    families.push_back(std::move(family));
  }
  return at == data.size();
}
