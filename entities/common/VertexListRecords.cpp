/*
 * Moves a vertex list between memory and an archive in either direction. A store writes the count
 * and then four values for each vertex; a read turns the count field into a checked size first and
 * only then fills a list. The rule chooses the coordinate exchange and also the bytes per vertex
 * that the count is checked against, so those two choices must agree.
 */
#include "entities/common/VertexListRecords.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "core/archive/Archive.h"
#include "core/archive/ArchiveExchange.h"
#include "document/tables/TableArchive.h"
#include "entities/common/CoordinateRecords.h"
#include "platform/mfc/FileException.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

constexpr std::int16_t kLongCountMark = -1;

// The largest vertex a list carries: x, y, z and bulge as doubles.
constexpr ULONGLONG kLargestVertexBytes = 32;

// Whether the archive's version carries counts above the 16-bit field.
bool CarriesLongCounts(const CKxArchive& archive) { return archive.IsAtLeast(5, 1); }

bool SmallDoubles(const CKxArchive& archive, KxVertexRule rule) {
  if (archive.IsAtLeast(4, 6)) return false;
  return rule == KxVertexRule::kInternet || archive.IsOldFloats();
}

}  // namespace

void KxWriteVertexCount(CKxArchive& archive, std::size_t count) {
  // 32767 still takes the short field; 32768 cast to 16 bits would turn negative and be read back
  // as a mark or as damage.
  if (count <= kKxMaxShortVertexCount) {
    archive << static_cast<std::int16_t>(count);
    return;
  }
  if (!CarriesLongCounts(archive) || count > UINT32_MAX) {
    AfxThrowFileException(KX_ERR_FILE_FILEDATAERROR, -1, archive.m_strFileName);
  }
  archive << kLongCountMark << static_cast<DWORD>(count);
}

std::size_t KxReadVertexCount(CKxArchive& archive, ULONGLONG vertexBytes) {
  if constexpr (std::endian::native == std::endian::little) {
    // A short count whose list the buffer holds needs no look at what the
    // file has left.
    if (const BYTE* head = archive.PeekBuffered(sizeof(std::int16_t))) {
      std::int16_t buffered = 0;
      std::memcpy(&buffered, head, sizeof buffered);
      // A negative count wraps to a huge product here, which the sign test below discards before
      // it is used. The largest accepted case is 32767 * 32 + 2 = 1048546 bytes, so the cast to
      // UINT loses nothing.
      const ULONGLONG listBytes = static_cast<ULONGLONG>(buffered) * vertexBytes;
      if (buffered >= 0 && vertexBytes <= kLargestVertexBytes &&
          archive.PeekBuffered(static_cast<UINT>(sizeof buffered + listBytes))) {
        // Only the count is consumed; the vertices stay for the caller. If a test above fails,
        // nothing was skipped, and the reads below start at the same two bytes.
        archive.Skip(sizeof buffered);
        return static_cast<std::size_t>(buffered);
      }
    }
  }
  std::int16_t shortCount = 0;
  archive >> shortCount;
  ULONGLONG count = 0;
  if (shortCount >= 0) {
    count = static_cast<ULONGLONG>(shortCount);
  } else if (shortCount == kLongCountMark && CarriesLongCounts(archive)) {
    DWORD longCount = 0;
    archive >> longCount;
    count = longCount;
  } else {
    KxThrowDamagedRecord(archive);
  }
  KxCheckRecordsFit(archive, count, vertexBytes);
  return static_cast<std::size_t>(count);
}

void KxExchangeVertexList(CKxArchive& archive, KxVertexList& vertices, KxVertexRule rule) {
  const auto exchange = [&](PlineVertex& v) {
    if (rule == KxVertexRule::kNative) {
      KxExchangeNativeCoordinates(archive, {&v.x, &v.y, &v.z, &v.bulge});
    } else {
      KxExchangeInternetCoordinates(archive, {&v.x, &v.y, &v.z, &v.bulge});
    }
  };
  if (archive.IsStoring()) {
    KxWriteVertexCount(archive, vertices.size());
    for (PlineVertex& vertex : vertices) exchange(vertex);
    return;
  }
  // Four values a vertex: 4 * 4 = 16 bytes as small doubles, 4 * 8 = 32 otherwise.
  const std::size_t count = KxReadVertexCount(archive, SmallDoubles(archive, rule) ? 16 : 32);
  if (rule == KxVertexRule::kNative) {
    vertices = KxReadNativeVertexList(archive, count, true);
    return;
  }
  KxVertexList read(count);
  for (PlineVertex& vertex : read) exchange(vertex);
  vertices = std::move(read);
}
