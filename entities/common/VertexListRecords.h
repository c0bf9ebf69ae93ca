#pragma once

// A list of polyline vertices in a record: the vertex count, then x, y, z
// and bulge of each vertex (the vertex flags travel in no record).
//
// The count is a signed 16-bit field. Lists longer than it holds are written
// in 5.1 as the mark -1 and a 32-bit count, which no earlier file ever held
// (a negative count there is damage); an older version cannot carry them,
// and the save is refused (file data error) rather than the list cut. A read
// count is held against the bytes left before anything is allocated.

#include <cstddef>
#include <vector>

#include "core/geometry/PlineVertex.h"
#include "entities/common/VertexList.h"
#include "platform/win32/Types.h"

class CKxArchive;

// The most vertices the 16-bit count holds.
inline constexpr std::size_t kKxMaxShortVertexCount = 32767;

// How the doubles of a vertex travel: the native rule (4 bytes below 4.6
// with old floats only) or the internet rule (4 bytes whenever below 4.6).
enum class KxVertexRule { kNative, kInternet };

void KxWriteVertexCount(CKxArchive& archive, std::size_t count);
// The count, held against the bytes left at vertexBytes each.
std::size_t KxReadVertexCount(CKxArchive& archive, ULONGLONG vertexBytes);

// Count and vertices, in the archive's direction. A read replaces vertices
// only when the whole list came back.
void KxExchangeVertexList(CKxArchive& archive, KxVertexList& vertices, KxVertexRule rule);
