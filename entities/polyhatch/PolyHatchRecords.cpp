// The polyhatch's three records. Each follows the common figure part; the
// boundaries come before the fill group in the archive records and after it
// in the undo record.
//
// Each boundary takes at least its vertex count and its combine value, which
// bounds a read boundary count by the bytes left. The boundaries read replace
// the hatch's only once all of them came back, so a cut record leaves the
// hatch as it was and raises the archive exception.

#include <cstdint>
#include <utility>

#include "core/archive/Archive.h"
#include "core/archive/ArchiveExchange.h"
#include "core/undo/Undo.h"
#include "document/tables/TableArchive.h"
#include "entities/common/CoordinateRecords.h"
#include "entities/common/VertexListRecords.h"
#include "entities/polyhatch/PolyHatch.h"

namespace {

// The vertex count and the combine value.
constexpr ULONGLONG kLeastBoundaryBytes = 2 + 4;
// Undo: the 32-bit vertex count and the combine value.
constexpr ULONGLONG kLeastUndoBoundaryBytes = 4 + 4;
constexpr ULONGLONG kUndoVertexBytes = 32;

ULONGLONG UndoBytesLeft(CUndo& undo) {
  const ULONGLONG length = undo.GetLength();
  const ULONGLONG position = undo.GetPosition();
  return position < length ? length - position : 0;
}

}  // namespace

void CKxPolyHatch::SerializeBoundaries(CKxArchive& archive, bool internet) {
  const KxVertexRule rule = internet ? KxVertexRule::kInternet : KxVertexRule::kNative;
  if (archive.IsStoring()) {
    const std::vector<CKxPolyLine*> live = GetBoundaries();
    const std::vector<LONG> combines = GetCombineList();
    archive << static_cast<DWORD>(live.size());
    for (std::size_t i = 0; i < live.size(); ++i) {
      KxVertexList vertices = KxKeptVertices(live[i]->GetVertices());
      KxExchangeVertexList(archive, vertices, rule);
      archive << static_cast<std::int32_t>(combines[i]);
    }
    return;
  }
  std::int32_t count = 0;
  archive >> count;
  if (count < 0) count = 0;
  KxCheckRecordsFit(archive, static_cast<ULONGLONG>(count), kLeastBoundaryBytes);
  BoundaryList read;
  read.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    KxVertexList vertices;
    KxExchangeVertexList(archive, vertices, rule);
    std::int32_t combine = 0;
    archive >> combine;
    // Closed and on the hatch's plane whatever the record: otherwise a .qnw
    // round trip would change the area and box of a hatch until drawn.
    read.push_back({MakeBoundary(std::move(vertices), true, true), combine});
  }
  ReplaceBoundaries(std::move(read));
}

void CKxPolyHatch::SerializeNative(CKxArchive& archive) {
  CKxFigure::SerializeNative(archive);
  SerializeBoundaries(archive, false);
  Fill().SerializeNative(archive, KxHatchNameGate::kAlways);
}

void CKxPolyHatch::SerializeInternet(CKxArchive& archive) {
  CKxFigure::SerializeInternet(archive);
  SerializeBoundaries(archive, true);
  Fill().SerializeInternet(archive);
}

LONG CKxPolyHatch::SaveUndo(CUndo* undo, int mode) {
  if (!CKxFigure::SaveUndo(undo, mode)) return 0;
  if (mode >= static_cast<int>(kUndoModified)) {
    Fill().WriteUndo(*undo);
    const std::vector<CKxPolyLine*> live = GetBoundaries();
    const std::vector<LONG> combines = GetCombineList();
    undo->WriteDword(static_cast<DWORD>(live.size()));
    for (std::size_t i = 0; i < live.size(); ++i) {
      // The full count: the undo stream keeps lists of any length.
      undo->WriteDword(static_cast<DWORD>(live[i]->GetNumVerticies()));
      for (const PlineVertex& v : live[i]->GetVertices()) KxWriteUndoCoordinates(*undo, {v.x, v.y, v.z, v.bulge});
      undo->WriteDword(static_cast<DWORD>(combines[i]));
    }
  }
  return 1;
}

bool CKxPolyHatch::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  DWORD count = 0;
  if (!Fill().ReadUndo(*undo) || !undo->ReadValue(count)) return false;
  if (static_cast<ULONGLONG>(count) * kLeastUndoBoundaryBytes > UndoBytesLeft(*undo)) return false;
  BoundaryList read;
  read.reserve(count);
  for (DWORD i = 0; i < count; ++i) {
    DWORD vertexCount = 0;
    if (!undo->ReadValue(vertexCount)) return false;
    if (static_cast<ULONGLONG>(vertexCount) * kUndoVertexBytes > UndoBytesLeft(*undo)) return false;
    KxVertexList vertices(vertexCount);
    for (PlineVertex& v : vertices) {
      if (!KxReadUndoCoordinates(*undo, {&v.x, &v.y, &v.z, &v.bulge})) return false;
    }
    LONG combine = 0;
    if (!undo->ReadValue(combine)) return false;
    // The hatch's extrusion keeps the boundaries in its plane.
    read.push_back({MakeBoundary(std::move(vertices), true, false), combine});
  }
  ReplaceBoundaries(std::move(read));
  return true;
}
