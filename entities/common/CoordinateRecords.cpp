#include "entities/common/CoordinateRecords.h"

#include <bit>
#include <cstring>
#include <limits>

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

void KxReadNativeVertices(CKxArchive& archive, std::span<PlineVertex> vertices, bool bulge) {
  const std::size_t doubles = bulge ? 4 : 3;
  if constexpr (std::endian::native == std::endian::little) {
    const std::size_t bytes = vertices.size() * doubles * sizeof(double);
    const BYTE* run = nullptr;
    if (!archive.IsNativeRuleFloats() && bytes <= std::numeric_limits<UINT>::max()) {
      run = archive.PeekBuffered(static_cast<UINT>(bytes));
    }
    if (run) {
      for (PlineVertex& vertex : vertices) {
        std::memcpy(&vertex.x, run, sizeof(double));
        std::memcpy(&vertex.y, run + 8, sizeof(double));
        std::memcpy(&vertex.z, run + 16, sizeof(double));
        if (bulge) std::memcpy(&vertex.bulge, run + 24, sizeof(double));
        run += doubles * sizeof(double);
      }
      archive.Skip(static_cast<UINT>(bytes));
      return;
    }
  }
  for (PlineVertex& vertex : vertices) {
    if (bulge) {
      ReadDoublesVersioned2(archive, {&vertex.x, &vertex.y, &vertex.z, &vertex.bulge});
    } else {
      ReadDoublesVersioned2(archive, {&vertex.x, &vertex.y, &vertex.z});
    }
  }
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
