// The polyline's stored fields and three records. Each follows the common figure part; the
// fill group's parts sit around the vertices.
//
// The vertex count travels as every vertex list's does
// (entities/common/VertexListRecords.h): long lists only in 5.1.

#include <cstdint>
#include <utility>

#include "core/archive/Archive.h"
#include "core/archive/ArchiveExchange.h"
#include "core/record/FieldTable.h"
#include "core/undo/Undo.h"
#include "document/tables/TableArchive.h"
#include "entities/common/CoordinateRecords.h"
#include "entities/common/VertexListRecords.h"
#include "entities/polyline/PolyLine.h"
#include "platform/mfc/FileException.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

// Bytes of one native vertex: x, y (raw before 2.0), then z from 2.0, the
// bulge after 1.5.
ULONGLONG NativeVertexBytes(const CKxArchive& archive) {
  if (!archive.IsAtLeast(2, 0)) return archive.CompareVersion(1, 5) > 0 ? 24 : 16;
  const bool floats = archive.IsOldFloats() && !archive.IsAtLeast(4, 6);
  return floats ? 16 : 32;
}

void ExchangeNativeVertex(CKxArchive& archive, PlineVertex& vertex) {
  if (archive.IsAtLeast(2, 0)) {
    KxExchangeNativeCoordinates(archive, {&vertex.x, &vertex.y, &vertex.z, &vertex.bulge});
    return;
  }
  // Flat files keep raw doubles whatever the float switch says.
  KxExchange(archive, vertex.x);
  KxExchange(archive, vertex.y);
  if (archive.CompareVersion(1, 5) > 0) KxExchange(archive, vertex.bulge);
}

void ExchangeInternetVertex(CKxArchive& archive, PlineVertex& vertex) {
  KxExchangeInternetCoordinates(archive, {&vertex.x, &vertex.y, &vertex.z, &vertex.bulge});
}

template <class Exchange>
void ExchangeVertices(CKxArchive& archive, KxVertexList& vertices, ULONGLONG vertexBytes, Exchange exchange) {
  if (archive.IsStoring()) {
    KxWriteVertexCount(archive, vertices.size());
    for (PlineVertex& vertex : vertices) exchange(archive, vertex);
    return;
  }
  const std::size_t count = KxReadVertexCount(archive, vertexBytes);
  if (exchange == ExchangeNativeVertex && archive.IsAtLeast(2, 0)) {
    // The whole list in one step: most vertices a load reads are these.
    vertices = KxReadNativeVertexList(archive, count, true);
    return;
  }
  KxVertexList read(count);
  for (PlineVertex& vertex : read) exchange(archive, vertex);
  vertices = std::move(read);
}

}  // namespace

const KxFieldTable<CKxPolyLine>& CKxPolyLine::StoredFields() {
  // The closed flag is no part of the internet record: a read there leaves
  // the polyline open.
  static constexpr KxStoredField<CKxPolyLine> kFields[] = {
      KxField("SplineFlag", &CKxPolyLine::m_splineFlag).NativeFrom(3, 2).InternetFrom(3, 2).Default(kKxSplineStandard),
      KxField("Flag", &CKxPolyLine::m_flag).NativeFrom(4, 0).NotInternet().Default(kKxPlineOpen),
  };
  static constexpr auto kTable = KxFieldTable<CKxPolyLine>::Of<kFields>();
  return kTable;
}

void CKxPolyLine::SerializeNative(CKxArchive& archive) {
  CKxFigure::SerializeNative(archive);
  StoredFields().SerializeNative(archive, *this);
  Fill().SerializeNativeStyle(archive);
  Fill().SerializeNativeHatchName(archive, KxHatchNameGate::kAfter1_10);
  ExchangeVertices(archive, m_vertices, NativeVertexBytes(archive), ExchangeNativeVertex);
  Fill().SerializeNativePattern(archive);
  if (archive.IsLoading()) DropGeometry();
}

void CKxPolyLine::SerializeInternet(CKxArchive& archive) {
  CKxFigure::SerializeInternet(archive);
  StoredFields().SerializeInternet(archive, *this);
  Fill().SerializeInternet(archive);
  const ULONGLONG vertexBytes = archive.IsAtLeast(4, 6) ? 32 : 16;
  ExchangeVertices(archive, m_vertices, vertexBytes, ExchangeInternetVertex);
  if (archive.IsLoading()) {
    m_flag = kKxPlineOpen;
    DropGeometry();
  }
}

LONG CKxPolyLine::SaveUndo(CUndo* undo, int mode) {
  if (!CKxFigure::SaveUndo(undo, mode)) return 0;
  if (mode >= static_cast<int>(kUndoModified)) {
    StoredFields().WriteUndo(*undo, *this);
    Fill().WriteUndo(*undo);
    undo->WriteDword(static_cast<DWORD>(m_vertices.size()));
    for (const PlineVertex& v : m_vertices) KxWriteUndoCoordinates(*undo, {v.x, v.y, v.z, v.bulge});
  }
  return 1;
}

bool CKxPolyLine::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  constexpr ULONGLONG kVertexBytes = 32;
  DWORD count = 0;
  if (!StoredFields().ReadUndo(*undo, *this)) return false;
  const bool fill = Fill().ReadUndo(*undo);
  DropGeometry();
  if (!fill || !undo->ReadValue(count)) return false;
  if (static_cast<ULONGLONG>(count) * kVertexBytes > undo->GetLength() - undo->GetPosition()) return false;
  KxVertexList vertices(count);
  for (PlineVertex& v : vertices) {
    if (!KxReadUndoCoordinates(*undo, {&v.x, &v.y, &v.z, &v.bulge})) return false;
  }
  m_vertices = std::move(vertices);
  DropGeometry();
  return true;
}
