/*
 * Stores a polyline's vertices, closed flag and spline flag and offers two ways to change them.
 * The setters ending in Value store and drop the cached geometry without a record; the editors for
 * clients wrap the change in KxRecordedChange, either calling such a setter or editing the list in
 * place. Input is checked before the recorded change starts, so a refused call leaves neither a
 * change nor a record. Whichever way is taken, an existing polyline must reach DropGeometry after
 * the change, because its box and sample points are derived from these fields.
 */
#include "entities/polyline/PolyLine.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/figure/RecordedChange.h"
#include "core/object/ObjectFactory.h"
#include "core/record/FieldTable.h"
#include "core/variant/ClientArray.h"
#include "core/variant/VariantPoints.h"
#include "entities/common/LayerCopy.h"
#include "entities/polyline/PolyVertexList.h"
#include "platform/mfc/Array.h"

IMPLEMENT_DYNCREATE(CKxPolyLine, CKxFigure)

namespace {

// Every number of a one-dimensional client array; none for anything else.
std::optional<std::vector<double>> ReadNumbers(const VARIANT& value) {
  const std::optional<KxClientArray> array = KxClientArray::Open(value);
  if (!array || array->Dims() != 1) return std::nullopt;
  std::vector<double> numbers(array->Size());
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // One element that is no number refuses the whole array. An empty array is not refused: it
    // gives an empty list, with which SetBulgeList sets all bulges to 0.
    if (!array->NumberAt(i, numbers[i])) return std::nullopt;
  }
  return numbers;
}

}  // namespace

// The two flags have no initializers in the class and get their first values here; the other
// constructor delegates to this one for that reason.
CKxPolyLine::CKxPolyLine() { StoredFields().ApplyDefaults(*this); }

CKxPolyLine::CKxPolyLine(std::vector<PlineVertex> vertices, WORD flag) : CKxPolyLine() {
  m_vertices = KxKeptVertices(vertices);
  m_flag = flag;
}

CKxPolyLine::~CKxPolyLine() = default;

// --- fields ---------------------------------------------------------------------------

bool CKxPolyLine::GetVertexAt(std::size_t index, KxPoint3d& point) const {
  if (index >= m_vertices.size()) return false;
  point = m_vertices[index].GetPoint();
  return true;
}

bool CKxPolyLine::GetBulge(long index, double& bulge) const {
  if (index < 0 || static_cast<std::size_t>(index) >= m_vertices.size()) return false;
  bulge = m_vertices[static_cast<std::size_t>(index)].bulge;
  return true;
}

bool CKxPolyLine::HasBulges() const {
  return std::any_of(m_vertices.begin(), m_vertices.end(), [](const PlineVertex& v) { return !(v.bulge == 0.0); });
}

void CKxPolyLine::DropGeometry() {
  MarkExtentsDirty();
  DropSamplePoints();
}

void CKxPolyLine::SetVerticesValue(std::vector<PlineVertex> vertices) {
  m_vertices = KxKeptVertices(vertices);
  DropGeometry();
}

void CKxPolyLine::TakeVerticesValue(KxVertexList vertices) {
  m_vertices = std::move(vertices);
  DropGeometry();
}

void CKxPolyLine::SetFlagValue(WORD flag) {
  m_flag = flag;
  DropGeometry();
}

void CKxPolyLine::SetSplineFlagValue(DWORD flag) {
  // Only values above 4 are replaced: 5 becomes 0, while 3 is stored as it is and still makes the
  // polyline splined.
  m_splineFlag = flag > kKxSplineQuadratic ? kKxSplineStandard : flag;
  DropGeometry();
}

void CKxPolyLine::Update() {
  CKxFigure::Update();
  DropGeometry();
}

// --- client editors ---------------------------------------------------------------------

bool CKxPolyLine::SetVertexList(const VARIANT& points) {
  CArray<PlineVertex> read;
  if (!VariantToPlineVertices(points, read)) return false;
  std::vector<PlineVertex> vertices;
  vertices.reserve(static_cast<std::size_t>(read.GetSize()));
  for (INT_PTR i = 0; i < read.GetSize(); ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    // Bulges are matched by position and read before the list is replaced. Former bulges 0.5, 0, 1
    // with four new points give 0.5, 0, 1, 0; with two points, 0.5, 0.
    const double bulge = at < m_vertices.size() ? m_vertices[at].bulge : 0.0;
    vertices.emplace_back(read[i].GetPoint(), bulge, 0);
  }
  KxRecordedChange(*this, [&] { SetVerticesValue(std::move(vertices)); });
  return true;
}

bool CKxPolyLine::SetBulgeList(const VARIANT& bulges) {
  const std::optional<std::vector<double>> numbers = ReadNumbers(bulges);
  if (!numbers) return false;
  // Edited as a copy, so the polyline itself changes only inside the recorded change.
  std::vector<PlineVertex> vertices(m_vertices.begin(), m_vertices.end());
  if (vertices.empty()) vertices.resize(numbers->size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // Three vertices given the bulges 1, 0.5 end with 1, 0.5, 0; numbers beyond the vertex count
    // are ignored.
    vertices[i].bulge = i < numbers->size() ? (*numbers)[i] : 0.0;
    vertices[i].flags = 0;
  }
  KxRecordedChange(*this, [&] { SetVerticesValue(std::move(vertices)); });
  return true;
}

bool CKxPolyLine::SetBulge(long index, double bulge) {
  if (index < 0 || static_cast<std::size_t>(index) >= m_vertices.size()) return false;
  KxRecordedChange(*this, [&] {
    m_vertices[static_cast<std::size_t>(index)].bulge = bulge;
    // An edit in place bypasses SetVerticesValue, so the caches have to be dropped by hand.
    DropGeometry();
  });
  return true;
}

bool CKxPolyLine::AppendVertex(const KxPoint3d& point, double bulge) {
  return InsertVertex(m_vertices.size(), point, bulge);
}

bool CKxPolyLine::SetVertexAt(std::size_t index, const KxPoint3d& point) {
  if (index >= m_vertices.size()) return false;
  KxRecordedChange(*this, [&] {
    PlineVertex& vertex = m_vertices[index];
    // The new vertex is built in full, with the old bulge, before it overwrites the one that bulge
    // is read from.
    vertex = PlineVertex(point, vertex.bulge, 0);
    DropGeometry();
  });
  return true;
}

bool CKxPolyLine::InsertVertex(std::size_t index, const KxPoint3d& point, double bulge) {
  // The count itself is a valid index, which AppendVertex relies on: with three vertices, index 3
  // appends and 4 is refused.
  if (index > m_vertices.size()) return false;
  KxRecordedChange(*this, [&] {
    m_vertices.insert(m_vertices.begin() + static_cast<std::ptrdiff_t>(index), PlineVertex(point, bulge, 0));
    DropGeometry();
  });
  return true;
}

bool CKxPolyLine::RemoveVertex(std::size_t index) {
  if (index >= m_vertices.size()) return false;
  KxRecordedChange(*this, [&] {
    // The vertex takes its bulge with it. Removing B from A, B, C leaves one segment from A to C,
    // bent by A's bulge.
    m_vertices.erase(m_vertices.begin() + static_cast<std::ptrdiff_t>(index));
    DropGeometry();
  });
  return true;
}

void CKxPolyLine::SetFlag(WORD flag) {
  KxRecordedChange(*this, [&] { SetFlagValue(flag); });
}

void CKxPolyLine::SetSplineFlag(DWORD flag) {
  KxRecordedChange(*this, [&] { SetSplineFlagValue(flag); });
}

void CKxPolyLine::Reverse() {
  if (m_vertices.size() < 2) return;
  // A bulge belongs to the vertex its segment starts from, so turning the list round must also
  // hand bulges on and change their sign: an arc from A to B with bulge 1 becomes one from B to A
  // with -1, stored at B.
  KxReverseVertices(m_vertices);
  // No undo record is made here; a caller that needs one makes it before the call.
  Update();
}

// --- copies ---------------------------------------------------------------------------

CKxFigure* CKxPolyLine::Clone() {
  auto* clone = new CKxPolyLine;
  // Stored directly, as a new polyline has no cached geometry to drop.
  clone->m_vertices = m_vertices;
  // Brings over the spline and closed flags, which the vertex list does not hold.
  StoredFields().CopyFields(*clone, *this);
  clone->CopyProperties(this);
  clone->Fill().CopyFrom(Fill());
  return clone;
}

LONG CKxPolyLine::AddLayers(CKxObList* target) { return KxCopyLayerInto(*this, target, true); }
