/*
 * Converts hatch line families to and from their packed bytes, a byte at a time, so neither the
 * host's byte order nor alignment matters. PackFamily and KxReadHatchFamily are the two
 * directions, and the append, decode and edit functions build on them. Both walks advance by the
 * size the reader returns and stop on 0, which no whole family can return since its header alone
 * takes 42 bytes.
 */
#include "document/tables/HatchFamily.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "platform/mfc/Exception.h"

namespace {

// family with exactly dashCount dashes into KxHatchFamilyBytes(dashCount) bytes at out.
void PackFamily(BYTE* out, const KxHatchLineFamily& family, std::size_t dashCount) {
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

}  // namespace

double KxReadLittleEndianDouble(const BYTE* bytes) {
  std::uint64_t bits = 0;
  // From the highest byte down, so that bytes[0] ends up in the lowest eight bits.
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | bytes[i];
  return std::bit_cast<double>(bits);
}

void KxWriteLittleEndianDouble(BYTE* bytes, double value) {
  std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i, bits >>= 8) bytes[i] = static_cast<BYTE>(bits & 0xFF);
}

void KxAppendHatchFamily(std::vector<BYTE>& data, const KxHatchLineFamily& family) {
  // The same limit the reader enforces: a longer family would be refused when read back.
  const std::size_t dashCount = std::min(family.dashes.size(), kKxMaxHatchDashes);
  const std::size_t at = data.size();
  // The data size is stored as an i32.
  if (KxHatchFamilyBytes(dashCount) > static_cast<std::size_t>(std::numeric_limits<LONG>::max()) - at)
    AfxThrowMemoryException();
  data.resize(at + KxHatchFamilyBytes(dashCount));
  PackFamily(data.data() + at, family, dashCount);
}

std::size_t KxReadHatchFamily(std::span<const BYTE> bytes, KxHatchLineFamily& family) {
  if (bytes.size() < kKxHatchFamilyHeaderBytes) return 0;
  const BYTE* in = bytes.data();
  const std::size_t dashCount = static_cast<std::size_t>(in[40]) | (static_cast<std::size_t>(in[41]) << 8);
  // The count is checked before the size it implies: 3 dashes need 42 + 24 = 66 bytes. Nothing is
  // assigned to family above this line, which is what leaves it untouched on failure.
  if (dashCount > kKxMaxHatchDashes || bytes.size() < KxHatchFamilyBytes(dashCount)) return 0;
  family.angle = KxReadLittleEndianDouble(in);
  family.originX = KxReadLittleEndianDouble(in + 8);
  family.originY = KxReadLittleEndianDouble(in + 16);
  family.offsetX = KxReadLittleEndianDouble(in + 24);
  family.offsetY = KxReadLittleEndianDouble(in + 32);
  family.dashes.resize(dashCount);
  for (std::size_t i = 0; i < dashCount; ++i)
    family.dashes[i] = KxReadLittleEndianDouble(in + kKxHatchFamilyHeaderBytes + 8 * i);
  return KxHatchFamilyBytes(dashCount);
}

bool KxDecodeHatchFamilies(std::span<const BYTE> data, int lineCount, std::vector<KxHatchLineFamily>& families) {
  families.clear();
  if (lineCount < 0) return false;
  std::size_t at = 0;
  for (int line = 0; line < lineCount; ++line) {
    KxHatchLineFamily family;
    const std::size_t size = KxReadHatchFamily(data.subspan(at), family);
    // The families decoded before the bad one stay in the output.
    if (size == 0) return false;
    at += size;
    families.push_back(std::move(family));
  }
  // Bytes left over fail too; a count of 0 passes only with empty data.
  return at == data.size();
}

bool KxIsWholeHatchPattern(std::span<const BYTE> data, int lineCount) {
  std::vector<KxHatchLineFamily> families;
  return KxDecodeHatchFamilies(data, lineCount, families);
}

void KxEditHatchFamilies(std::span<BYTE> data, int lineCount, const std::function<void(KxHatchLineFamily&)>& edit) {
  std::size_t at = 0;
  KxHatchLineFamily family;
  for (int line = 0; line < lineCount; ++line) {
    const std::size_t size = KxReadHatchFamily(data.subspan(at), family);
    if (size == 0) return;
    const std::size_t dashCount = family.dashes.size();
    edit(family);
    // The packed size must not change, or the next family would be overwritten or read from the
    // wrong place. Dashes that edit added are cut off, and ones it removed come back as 0.0.
    family.dashes.resize(dashCount);
    PackFamily(data.data() + at, family, dashCount);
    at += size;
  }
}
