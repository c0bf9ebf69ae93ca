/*
 * Keeps the list of a hatch's boundaries and holds each boundary in step with the hatch: makes
 * them, hands them out, clones them and passes on layer name, document and extrusion. An erased
 * boundary stays in m_boundaries and is skipped on reading, so an index or a count refers to live
 * entries and not to positions in the list. New polylines are built by MakeBoundary, while Clone
 * copies the existing ones. Every change of the list itself ends in MarkExtentsDirty, because the
 * hatch's box is put together from the boundaries' boxes.
 */
#include "entities/polyhatch/PolyHatch.h"

#include <utility>

#include "core/object/ObjectFactory.h"
#include "core/variant/EnumVariant.h"
#include "core/variant/VariantLists.h"
#include "platform/mfc/Array.h"

IMPLEMENT_DYNCREATE(CKxPolyHatch, CKxFigure)

CKxPolyHatch::CKxPolyHatch() = default;

CKxPolyHatch::~CKxPolyHatch() = default;

// --- boundaries -------------------------------------------------------------------------

std::vector<CKxPolyLine*> CKxPolyHatch::GetBoundaries() const {
  // A boundary handed out may come to keep a cache record its list never
  // hears of: the hatch's own Update drops it.
  NoteKeptForUpdate();
  std::vector<CKxPolyLine*> live;
  live.reserve(m_boundaries.size());
  for (const Boundary& boundary : m_boundaries) {
    if (!boundary.polyline->IsDeleted()) live.push_back(boundary.polyline.get());
  }
  return live;
}

// Skips the same entries in the same order as GetBoundaries, so value i belongs to boundary i; the
// record writers walk both lists with one counter. Boundaries of 16, 0 (erased) and 3 give 16, 3.
std::vector<LONG> CKxPolyHatch::GetCombineList() const {
  std::vector<LONG> values;
  values.reserve(m_boundaries.size());
  for (const Boundary& boundary : m_boundaries) {
    if (!boundary.polyline->IsDeleted()) values.push_back(boundary.combine);
  }
  return values;
}

std::size_t CKxPolyHatch::GetBoundaryCount() const {
  std::size_t count = 0;
  for (const Boundary& boundary : m_boundaries) count += boundary.polyline->IsDeleted() ? 0 : 1;
  return count;
}

CKxPolyLine* CKxPolyHatch::GetBoundary(std::size_t index) const {
  NoteKeptForUpdate();
  for (const Boundary& boundary : m_boundaries) {
    if (boundary.polyline->IsDeleted()) continue;
    // The index counts down on live entries alone. With A, an erased B and C, index 1 drops to 0
    // at A, passes B and returns C; index 2 runs out of the loop and gives null.
    if (index-- == 0) return boundary.polyline.get();
  }
  return nullptr;
}

KxObjectRef<CKxPolyLine> CKxPolyHatch::MakeBoundary(KxVertexList vertices, bool onExtrusion, bool closed) const {
  for (PlineVertex& vertex : vertices) vertex.flags = 0;
  auto polyline = KxMakeObject<CKxPolyLine>(std::vector<PlineVertex>{}, closed ? kKxPlineClosed : kKxPlineOpen);
  polyline->TakeVerticesValue(std::move(vertices));
  // The hatch's own text: a boundary carries no copy of the name.
  polyline->SetLayerNameText(GetLayerNameText());
  if (onExtrusion) polyline->SetExtrusionValue(GetExtrusion());
  polyline->SetDocument(GetDocument());
  return polyline;
}

CKxPolyLine& CKxPolyHatch::AppendBoundary(std::vector<PlineVertex> vertices, LONG combine, bool closed) {
  m_boundaries.push_back({MakeBoundary(KxKeptVertices(vertices), true, closed), combine});
  MarkExtentsDirty();
  // This refers to the polyline object and not to its list entry, so it stays good when the list
  // grows and moves its entries.
  return *m_boundaries.back().polyline;
}

void CKxPolyHatch::ReplaceBoundaries(BoundaryList boundaries) {
  m_boundaries = std::move(boundaries);
  MarkExtentsDirty();
}

void CKxPolyHatch::CloseBoundaries() {
  for (CKxPolyLine* boundary : GetBoundaries()) {
    // The OR keeps the other flag bits. Boundaries already closed are passed over, since
    // SetFlagValue would throw away their cached box and sample points for nothing.
    if (!boundary->IsClosed()) boundary->SetFlagValue(boundary->GetFlag() | kKxPlineClosed);
  }
}

void CKxPolyHatch::RemoveBoundaries() {
  ReplaceBoundaries({});
  MarkModified();
}

void CKxPolyHatch::OnLayerNameChanged() {
  // Erased entries are renamed too, unlike in the methods that hand boundaries out.
  for (const Boundary& boundary : m_boundaries) boundary.polyline->SetLayerNameText(GetLayerNameText());
}

void CKxPolyHatch::SetDocument(KxDocumentInterface* document) {
  CKxFigure::SetDocument(document);
  for (const Boundary& boundary : m_boundaries) boundary.polyline->SetDocument(document);
}

void CKxPolyHatch::SetExtrusionVector(const VARIANT& point) {
  CKxFigure::SetExtrusionVector(point);
  for (CKxPolyLine* boundary : GetBoundaries()) boundary->SetExtrusionVector(point);
}

bool CKxPolyHatch::NeedsUpdate() const {
  if (CKxFigure::NeedsUpdate()) return true;
  // Walks the entries directly: GetBoundaries would call NoteKeptForUpdate for a mere question.
  for (const Boundary& boundary : m_boundaries) {
    if (!boundary.polyline->IsDeleted() && boundary.polyline->NeedsUpdate()) return true;
  }
  return false;
}

void CKxPolyHatch::Update() {
  CKxFigure::Update();
  MarkExtentsDirty();
  // Without a document only the hatch's own caches are dropped; the boundaries keep theirs.
  if (!GetDocument()) return;
  for (const Boundary& boundary : m_boundaries) {
    if (!boundary.polyline->IsDeleted()) boundary.polyline->Update();
  }
}

// --- copies ---------------------------------------------------------------------------

CKxFigure* CKxPolyHatch::Clone() {
  auto* clone = new CKxPolyHatch;
  clone->CopyProperties(this);
  for (const Boundary& boundary : m_boundaries) {
    if (boundary.polyline->IsDeleted()) continue;
    // The holder takes over the reference that Clone returns, and the move below passes it to the
    // list. Erased boundaries are left behind, so positions in the clone's list can differ from
    // those here.
    KxObjectRef<CKxPolyLine> copy(static_cast<CKxPolyLine*>(boundary.polyline->Clone()));
    clone->m_boundaries.push_back({std::move(copy), boundary.combine});
  }
  clone->Fill().CopyFrom(Fill());
  clone->MarkExtentsDirty();
  return clone;
}

// --- kxPolyhatch ------------------------------------------------------------------------

CKxPolyLine* CKxPolyHatch::get_Item(LONG index) const {
  return index < 0 ? nullptr : GetBoundary(static_cast<std::size_t>(index));
}

HRESULT CKxPolyHatch::get__NewEnum(IUnknown** out) const {
  return KxEnumerateObjects(GetBoundaries(), IID_kxFigure, out);
}

HRESULT CKxPolyHatch::AddPolyPath(LONG combineMode, const VARIANT& vertexArray, kxPolyline** polyline) {
  if (!polyline) return E_POINTER;
  *polyline = nullptr;
  // Success with a null polyline: a caller has to test the pointer and not just the result.
  if (!GetDocument()) return S_OK;
  // The boundary starts empty, and SetVertexList takes bulges only from former vertices, so all
  // segments of a new path are straight.
  KxObjectRef<CKxPolyLine> boundary = MakeBoundary({}, true, false);
  // An array that is no point list leaves the boundary without vertices.
  boundary->SetVertexList(vertexArray);
  MarkModified();
  // Taken before the move, which leaves the local holder empty; the list's entry then keeps the
  // polyline alive.
  CKxPolyLine& added = *boundary;
  m_boundaries.push_back({std::move(boundary), combineMode});
  MarkExtentsDirty();
  return added.ExternalQueryInterface(IID_kxPolyline, reinterpret_cast<void**>(polyline));
}

void CKxPolyHatch::get_CombineList(VARIANT& out) const {
  const std::vector<LONG> values = GetCombineList();
  CArray<LONG> array;
  for (const LONG value : values) array.Add(value);
  LongArrayToVariant(array, out);
}
