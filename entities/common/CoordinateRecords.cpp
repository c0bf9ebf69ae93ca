#include "entities/common/CoordinateRecords.h"

#include <bit>
#include <cstring>
#include <limits>
#include <type_traits>

#include "core/archive/Archive.h"
#include "core/archive/ArchiveExchange.h"
#include "core/undo/Undo.h"

void KxExchangeNativeCoordinates(CKxArchive& archive, std::initializer_list<double*> values) {
  if (archive.IsLoading()) {
    ReadDoublesVersioned2(archive, values);
    return;
  }
  for (double* value : values) KxExchangeDouble2(archive, *value);
}

namespace {

// The buffered bytes of count items of the given number of doubles each,
// when the buffer holds them whole and they are 8-byte doubles of this
// machine's order; null otherwise.
const BYTE* WholeDoubleRun(CKxArchive& archive, std::size_t count, std::size_t doubles) {
  if constexpr (std::endian::native != std::endian::little) return nullptr;
  const std::size_t bytes = count * doubles * sizeof(double);
  if (archive.IsNativeRuleFloats() || bytes > std::numeric_limits<UINT>::max()) return nullptr;
  return archive.PeekBuffered(static_cast<UINT>(bytes));
}

}  // namespace

void KxReadNativeVertices(CKxArchive& archive, std::span<PlineVertex> vertices, bool bulge) {
  const std::size_t doubles = bulge ? 4 : 3;
  if (const BYTE* run = WholeDoubleRun(archive, vertices.size(), doubles)) {
    for (PlineVertex& vertex : vertices) {
      std::memcpy(&vertex.x, run, sizeof(double));
      std::memcpy(&vertex.y, run + 8, sizeof(double));
      std::memcpy(&vertex.z, run + 16, sizeof(double));
      if (bulge) std::memcpy(&vertex.bulge, run + 24, sizeof(double));
      run += doubles * sizeof(double);
    }
    archive.Skip(static_cast<UINT>(vertices.size() * doubles * sizeof(double)));
    return;
  }
  for (PlineVertex& vertex : vertices) {
    if (bulge) {
      ReadDoublesVersioned2(archive, {&vertex.x, &vertex.y, &vertex.z, &vertex.bulge});
    } else {
      ReadDoublesVersioned2(archive, {&vertex.x, &vertex.y, &vertex.z});
    }
  }
}

void KxReadNativePoints(CKxArchive& archive, std::span<KxPoint3d> points) {
  static_assert(std::is_trivially_copyable_v<KxPoint3d> && sizeof(KxPoint3d) == 3 * sizeof(double),
                "a point is its three doubles, as the record holds them");
  if (const BYTE* run = WholeDoubleRun(archive, points.size(), 3)) {
    const std::size_t bytes = points.size() * sizeof(KxPoint3d);
    if (bytes != 0) std::memcpy(points.data(), run, bytes);
    archive.Skip(static_cast<UINT>(bytes));
    return;
  }
  for (KxPoint3d& point : points) ReadDoublesVersioned2(archive, {&point.x, &point.y, &point.z});
}

void KxExchangeInternetCoordinates(CKxArchive& archive, std::initializer_list<double*> values) {
  for (double* value : values) KxExchangeDouble(archive, *value);
}

void KxWriteUndoCoordinates(CUndo& undo, std::initializer_list<double> values) {
  for (const double value : values) undo.WriteDouble(value);
}

bool KxReadUndoCoordinates(CUndo& undo, std::initializer_list<double*> values) {
  for (double* value : values) {
    double read = 0.0;
    if (!undo.ReadValue(read)) return false;
    *value = read;
  }
  return true;
}
