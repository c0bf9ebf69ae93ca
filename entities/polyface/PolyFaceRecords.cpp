// The mesh's three records. Each follows the common figure part: the vertex
// count and vertices, then the face value count and values. A count read
// from a file is held against the bytes left before anything is allocated;
// a count of 0 or less reads nothing more for its list.

#include <cstdint>
#include <limits>
#include <utility>

#include "core/archive/Archive.h"
#include "core/archive/ArchiveExchange.h"
#include "core/undo/Undo.h"
#include "document/tables/TableArchive.h"
#include "entities/common/CoordinateRecords.h"
#include "entities/polyface/PolyFace.h"
#include "platform/mfc/FileException.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

using Exchange = void (*)(CKxArchive&, std::initializer_list<double*>);

void WriteCount(CKxArchive& archive, std::size_t count) {
  if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    AfxThrowFileException(KX_ERR_FILE_FILEDATAERROR, -1, archive.m_strFileName);
  }
  archive << static_cast<std::int32_t>(count);
}

// The count, held against the bytes left at itemBytes each; 0 for a
// count of 0 or less.
std::size_t ReadCount(CKxArchive& archive, ULONGLONG itemBytes) {
  std::int32_t count = 0;
  archive >> count;
  if (count <= 0) return 0;
  KxCheckRecordsFit(archive, static_cast<ULONGLONG>(count), itemBytes);
  return static_cast<std::size_t>(count);
}

void ExchangeLists(CKxArchive& archive, KxVertexList& vertices, std::vector<LONG>& faces, bool floats,
                   Exchange exchange) {
  if (archive.IsStoring()) {
    WriteCount(archive, vertices.size());
    for (PlineVertex& vertex : vertices) exchange(archive, {&vertex.x, &vertex.y, &vertex.z});
    WriteCount(archive, faces.size());
    for (LONG value : faces) archive << static_cast<std::int32_t>(value);
    return;
  }
  vertices.clear();
  faces.clear();
  const std::size_t vertexCount = ReadCount(archive, floats ? 12 : 24);
  if (exchange == KxExchangeNativeCoordinates) {
    vertices = KxReadNativeVertexList(archive, vertexCount, false);
  } else {
    KxVertexList readVertices(vertexCount);
    for (PlineVertex& vertex : readVertices) exchange(archive, {&vertex.x, &vertex.y, &vertex.z});
    vertices = std::move(readVertices);
  }
  std::vector<LONG> readFaces(ReadCount(archive, 4));
  for (LONG& value : readFaces) {
    std::int32_t read = 0;
    archive >> read;
    value = read;
  }
  faces = std::move(readFaces);
}

}  // namespace

void CKxPolyFace::SerializeNative(CKxArchive& archive) {
  CKxFigure::SerializeNative(archive);
  const bool floats = archive.IsOldFloats() && !archive.IsAtLeast(4, 6);
  ExchangeLists(archive, m_vertices, m_faces, floats, KxExchangeNativeCoordinates);
  if (archive.IsLoading()) MarkExtentsDirty();
}

void CKxPolyFace::SerializeInternet(CKxArchive& archive) {
  CKxFigure::SerializeInternet(archive);
  ExchangeLists(archive, m_vertices, m_faces, !archive.IsAtLeast(4, 6), KxExchangeInternetCoordinates);
  if (archive.IsLoading()) MarkExtentsDirty();
}

LONG CKxPolyFace::SaveUndo(CUndo* undo, int mode) {
  if (!CKxFigure::SaveUndo(undo, mode)) return 0;
  if (mode >= static_cast<int>(kUndoModified)) {
    undo->WriteDword(static_cast<DWORD>(m_vertices.size()));
    for (const PlineVertex& vertex : m_vertices) KxWriteUndoCoordinates(*undo, {vertex.x, vertex.y, vertex.z});
    undo->WriteDword(static_cast<DWORD>(m_faces.size()));
    for (LONG value : m_faces) undo->WriteDword(static_cast<DWORD>(value));
  }
  return 1;
}

bool CKxPolyFace::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  m_vertices.clear();
  m_faces.clear();
  MarkExtentsDirty();
  // Items are appended one by one as they come back, so a count that the
  // stream cannot hold allocates nothing ahead of its items.
  // The counts were written unsigned: one that reads negative is no count
  // this record holds, and the bytes after it are no list.
  std::int32_t count = 0;
  if (!undo->ReadValue(count) || count < 0) return false;
  for (std::int32_t i = 0; i < count; ++i) {
    PlineVertex vertex;
    if (!KxReadUndoCoordinates(*undo, {&vertex.x, &vertex.y, &vertex.z})) return false;
    m_vertices.push_back(vertex);
  }
  if (!undo->ReadValue(count) || count < 0) return false;
  for (std::int32_t i = 0; i < count; ++i) {
    std::int32_t value = 0;
    if (!undo->ReadValue(value)) return false;
    m_faces.push_back(value);
  }
  return true;
}
