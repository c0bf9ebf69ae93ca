/*
 * Moves coordinates between memory and the archive or undo records. Lists of points and vertices
 * take one of two paths: WholeDoubleRun peeks at the archive's buffer, and when the whole list
 * lies there as raw doubles it is copied out and then skipped; otherwise each item is read through
 * the archive by the versioned rule. Both paths have to consume the same bytes and give the same
 * values.
 */
#include "entities/common/CoordinateRecords.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <iterator>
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
  // The byte count must fit the UINT that PeekBuffered takes: a larger one would be cut by the
  // cast, and a short run would pass for the whole list.
  if (archive.IsNativeRuleFloats() || bytes > std::numeric_limits<UINT>::max()) return nullptr;
  return archive.PeekBuffered(static_cast<UINT>(bytes));
}

constexpr std::size_t VertexDoubles(bool bulge) { return bulge ? 4 : 3; }

template <bool kBulge>
PlineVertex VertexAt(const BYTE* at) {
  // Without kBulge the vertex keeps the bulge its constructor gave it.
  PlineVertex vertex;
  std::memcpy(&vertex.x, at, sizeof(double));
  std::memcpy(&vertex.y, at + 8, sizeof(double));
  std::memcpy(&vertex.z, at + 16, sizeof(double));
  if constexpr (kBulge) std::memcpy(&vertex.bulge, at + 24, sizeof(double));
  return vertex;
}

// The vertices of a buffered run, as the random-access range a list is made
// from in one pass: each element straight from its bytes.
template <bool kBulge>
class BufferedVertex {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = PlineVertex;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = PlineVertex;
  static constexpr std::size_t kBytes = VertexDoubles(kBulge) * sizeof(double);

  explicit BufferedVertex(const BYTE* at) : m_at(at) {}
  PlineVertex operator*() const { return VertexAt<kBulge>(m_at); }
  BufferedVertex& operator++() {
    m_at += kBytes;
    return *this;
  }
  BufferedVertex operator++(int) {
    BufferedVertex before = *this;
    ++*this;
    return before;
  }
  // Counts vertices, not bytes: with bulge each takes 4 * 8 = 32 bytes, so iterators 64 bytes
  // apart differ by 2. The divisor is cast to a signed type because an unsigned one would turn a
  // negative distance into a huge positive one.
  difference_type operator-(const BufferedVertex& other) const {
    return static_cast<difference_type>((m_at - other.m_at) / static_cast<difference_type>(kBytes));
  }
  bool operator==(const BufferedVertex&) const = default;

 private:
  const BYTE* m_at;
};

template <bool kBulge>
KxVertexList MakeVertices(const BYTE* run, std::size_t count) {
  return KxVertexList(BufferedVertex<kBulge>(run),
                      BufferedVertex<kBulge>(run + count * BufferedVertex<kBulge>::kBytes));
}

// Vertex by vertex, for a list the buffer does not hold whole.
void ReadVerticesOneByOne(CKxArchive& archive, std::span<PlineVertex> vertices, bool bulge) {
  for (PlineVertex& vertex : vertices) {
    if (bulge) {
      ReadDoublesVersioned2(archive, {&vertex.x, &vertex.y, &vertex.z, &vertex.bulge});
    } else {
      ReadDoublesVersioned2(archive, {&vertex.x, &vertex.y, &vertex.z});
    }
  }
}

}  // namespace

void KxReadNativePoints(CKxArchive& archive, std::span<KxPoint3d> points) {
  static_assert(std::is_trivially_copyable_v<KxPoint3d> && sizeof(KxPoint3d) == 3 * sizeof(double),
                "a point is its three doubles, as the record holds them");
  if (const BYTE* run = WholeDoubleRun(archive, points.size(), 3)) {
    const std::size_t bytes = points.size() * sizeof(KxPoint3d);
    // An empty list may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (bytes != 0) std::memcpy(points.data(), run, bytes);
    archive.Skip(static_cast<UINT>(bytes));
    return;
  }
  for (KxPoint3d& point : points) ReadDoublesVersioned2(archive, {&point.x, &point.y, &point.z});
}

KxVertexList KxReadNativeVertexList(CKxArchive& archive, std::size_t count, bool bulge) {
  if (const BYTE* run = WholeDoubleRun(archive, count, VertexDoubles(bulge))) {
    KxVertexList list = bulge ? MakeVertices<true>(run, count) : MakeVertices<false>(run, count);
    // Skipped only once the list is built, because run points into the archive's own buffer.
    archive.Skip(static_cast<UINT>(count * VertexDoubles(bulge) * sizeof(double)));
    return list;
  }
  // The list is local, so an error raised partway through the reading destroys it and the caller
  // receives no partly filled list.
  KxVertexList list(count);
  ReadVerticesOneByOne(archive, list, bulge);
  return list;
}

void KxExchangeInternetCoordinates(CKxArchive& archive, std::initializer_list<double*> values) {
  for (double* value : values) KxExchangeDouble(archive, *value);
}

void KxWriteUndoCoordinates(CUndo& undo, std::initializer_list<double> values) {
  for (const double value : values) undo.WriteDouble(value);
}

bool KxReadUndoCoordinates(CUndo& undo, std::initializer_list<double*> values) {
  for (double* value : values) {
    // Reading into a local first leaves the caller's value untouched when the read fails.
    double read = 0.0;
    if (!undo.ReadValue(read)) return false;
    *value = read;
  }
  return true;
}
