/*
 * Supplies the answers of a figure without geometry of its own, and manages the state that figures
 * make only on demand. The colour object and a non-default extrusion live in the record beside the
 * figure, while the box and sample points live in a cache record that Update drops. Making a cache
 * record informs the owning list, so that the list knows which members need updating.
 */
#include "core/figure/Figure.h"

#include <cstring>

#include "core/color/EntityColor.h"
#include "core/figure/FigureDocument.h"
#include "core/object/ObList.h"
#include "core/variant/PointVariants.h"

IMPLEMENT_DYNCREATE(CKxFigure, CKxPrimary)

// A client may still hold the colour through PenColor: it is released, not
// deleted, and forgets the figure first.
void CKxFigure::PenColorRelease::operator()(kxCmEntityColor* colour) const {
  // The owner is part of the same record as this pointer, so a colour that a client keeps beyond
  // the figure's life would otherwise ask a destroyed object.
  colour->SetOwner(nullptr, 0);
  colour->SetPalette(nullptr);
  colour->Release();
}

CKxFigure::CKxFigure() = default;

CKxFigure::CKxFigure(DWORD typeCode, const char16_t* typeName) : CKxFigure() {
  SetTypeCode(typeCode);
  SetTypeName(typeName);
}

CKxFigure::~CKxFigure() = default;

std::unique_ptr<KxRareParts> CKxFigure::MakeRareParts() const {
  // Const getters such as PenColor can be the first to need the record, yet its colour owner must
  // call the non-const AllowColorChange; hence the cast.
  return std::make_unique<SeldomFields>(const_cast<CKxFigure&>(*this));
}

kxCmEntityColor& CKxFigure::PenColor() const {
  SeldomFields& seldom = Seldom();
  std::unique_ptr<kxCmEntityColor, PenColorRelease>& colour = seldom.penColor;
  if (!colour) {
    colour.reset(new kxCmEntityColor);
    // The packed value is copied in before an owner is attached. From here on the object holds the
    // colour and m_penColorValue goes stale, so reads and writes must try the object first.
    colour->SetColorValue(m_penColorValue);
    colour->SetOwner(&seldom.colorOwner, kxCmEntityColor::kPenColorTag);
  }
  return *colour;
}

DWORD CKxFigure::GetPenColorValue() const {
  const kxCmEntityColor* colour = PenColorObject();
  return colour ? colour->GetColorValue() : m_penColorValue;
}

void CKxFigure::SetPenColorValue(DWORD value) {
  if (kxCmEntityColor* colour = PenColorObject()) {
    colour->SetColorValue(value);
  } else {
    m_penColorValue = value;
  }
}

void CKxFigure::SetPenColorPalette(KxPalette* palette) {
  if (palette || PenColorObject()) PenColor().SetPalette(palette);
}

void CKxFigure::SetExtrusionValue(const KxPoint3d& extrusion) {
  // Compares bits, not values: an extrusion of -0.0, 0, 1 equals the default numerically but is
  // still stored. Setting the exact default empties the field if a record exists, and makes no
  // record otherwise.
  if (std::memcmp(&extrusion, &kDefaultExtrusion, sizeof extrusion) != 0) {
    Seldom().extrusion = extrusion;
  } else if (SeldomIfMade()) {
    Seldom().extrusion.reset();
  }
}

void CKxFigure::OnJoinOwningList(CKxObList* list) { SetOwnerList(list); }

void CKxFigure::OnLeaveOwningList() {
  SetOwnerList(nullptr);
  SetDeleted(FALSE);
}

KxFigureDocument* CKxFigure::FigureDocument() const {
  KxDocumentInterface* document = GetDocument();
  return document ? document->GetFigureDocument() : nullptr;
}

KxFigureControl* CKxFigure::FigureControl() const {
  const KxFigureDocument* document = FigureDocument();
  return document ? document->GetFigureControl() : nullptr;
}

bool CKxFigure::HasDocumentAndHandle() const { return GetDocument() && !GetHandle().IsEmpty(); }

// ---- defaults of the contract ----

BOOL CKxFigure::IsInsideClip(const KxMatrix* /*matrix*/) { return TRUE; }

WORD CKxFigure::SetHighLightState(WORD state) {
  const WORD previous = m_state;
  m_state = state;
  return previous;
}

void CKxFigure::CalcSamplePoints(double /*resolution*/, double /*precision*/, std::unique_ptr<PointList>& /*points*/,
                                 BOOL /*objectPlane*/) {}

void CKxFigure::GetSamplePoints(double resolution, double precision, std::vector<KxPoint3d>& points) {
  points.clear();
  std::unique_ptr<PointList> list;
  // Object-plane points are requested because the loop below applies the extrusion matrix; points
  // already in world coordinates would be transformed twice. A kind that leaves the list null
  // yields an empty result.
  CalcSamplePoints(resolution, precision, list, TRUE);
  if (!list) return;
  KxMatrix toWorld;
  KxMatrix::FromExtrusion(GetExtrusion(), toWorld);
  for (const PointNode& node : *list) points.push_back(KxMatrix::TransformPoint(toWorld, node.Point()));
}

int CKxFigure::GetExtents(C_extents& /*box*/, BOOL /*filter*/) { return 1; }

void CKxFigure::Transformby(const KxMatrix& /*m*/, int /*flag*/) { Update(); }

CKxFigure* CKxFigure::GetSubEntity(int /*index*/) { return nullptr; }
CKxFigure* CKxFigure::ToPolyline() { return nullptr; }
CKxFigure* CKxFigure::Clone() { return nullptr; }

// References obtained earlier from CachedExtents, SamplePoints or GetCachedExtents must not be
// used after this, since the record they point into is gone.
void CKxFigure::Update() { m_caches.reset(); }

int CKxFigure::MeasureExtents(C_extents& box) {
  if (m_caches) return GetExtents(box, TRUE);
  struct Unkept {
    // While the count is above 0, KeptExtentsOr works into a local box for figures without a cache
    // record. A count rather than a flag lets measurements nest, and the destructor restores it on
    // every way out, exceptions included.
    Unkept() { ++s_measuresUnkept; }
    ~Unkept() { --s_measuresUnkept; }
  } unkept;
  return GetDrawExtents(box, TRUE);
}

void CKxFigure::NoteKeptForUpdate() const {
  if (CKxObList* owner = GetOwnerList()) owner->NoteMemberNeedsUpdate();
}

CKxFigure::FigureCaches& CKxFigure::Caches() const {
  if (!m_caches) {
    m_caches = std::make_unique<FigureCaches>();
    // Told once per record, not per access; after Update the next use makes a new record and tells
    // the list again.
    NoteKeptForUpdate();
  }
  return *m_caches;
}

const C_extents& CKxFigure::GetCachedExtents() const {
  // One shared default box serves the figures without a record, so that reading the box never
  // creates one.
  static const C_extents kNone;
  return m_caches ? m_caches->extents : kNone;
}

BOOL CKxFigure::GetPointAtDist(double /*distance*/, KxPoint3d& /*point*/) { return FALSE; }
BOOL CKxFigure::GetDistAtPoint(const KxPoint3d& /*point*/, double& /*distance*/) { return FALSE; }
double CKxFigure::GetLength() { return 0.0; }
double CKxFigure::GetArea() { return 0.0; }

void CKxFigure::SetDocument(KxDocumentInterface* document) { AttachDocument(document); }

CKxObList* CKxFigure::GetEntityList() const { return nullptr; }

void CKxFigure::GetGripPoints(std::vector<CKxDoublePoint>& points) { points.clear(); }

bool CKxFigure::GetOsnapPoints(const KxMatrix& /*view*/, int /*mode*/, const KxPoint3d& /*pick*/,
                               const KxPoint3d& /*reference*/, int /*part*/, PointList& /*points*/) {
  return false;
}

bool CKxFigure::GetNearestPoint(const KxPoint3d& pick, KxPoint3d& out) {
  KxMatrix identity;
  KxMatrix::Identity(identity);
  PointList found;
  // The identity view leaves the points found untransformed, and the pick doubles as the reference
  // point. The list is checked as well as the answer, because its first point is read next; on
  // failure out stays untouched.
  if (!GetOsnapPoints(identity, KxOsnapNearest, pick, pick, 0, found) || found.begin() == found.end()) return false;
  out = found.begin()->Point();
  return true;
}

void CKxFigure::IntersectWith() {}
void CKxFigure::Break() {}
void CKxFigure::Explode(CKxObList& /*target*/, LONG /*keep*/, LONG /*addToOwner*/) {}
void CKxFigure::Reserved(const VARIANT& /*point*/, double /*x*/, double /*y*/, double /*z*/) {}
LONG CKxFigure::AddBlocks(CKxObList* /*target*/) { return 0; }
LONG CKxFigure::AddStyles(CKxObList* /*target*/) { return 0; }
LONG CKxFigure::AddDimStyles(CKxObList* /*target*/) { return 0; }
LONG CKxFigure::AddLayers(CKxObList* /*target*/) { return 0; }
bool CKxFigure::AllowColorChange(kxCmEntityColor* /*colour*/) { return true; }
void CKxFigure::ResetFaceColors() {}
CString CKxFigure::GetType() const { return GetTypeName(); }

IDispatch* CKxFigure::Copy() {
  CKxFigure* clone = Clone();
  // FALSE adds no reference, so the clone's creator reference passes to the caller.
  return clone ? clone->GetIDispatch(FALSE) : nullptr;
}

void CKxFigure::GetBoundingBox(VARIANT& out) {
  C_extents& extents = CachedExtents();
  // The kept box is itself the output, so a kind that keeps its box fills it in place or copies it
  // onto itself. Unlike MeasureExtents, this leaves a cache record behind.
  GetExtents(extents, TRUE);
  // The z pair comes last: a box from 0, 0, 0 to 4, 3, 2 is handed out as 0, 0, 4, 3, 0, 2.
  const double box[6] = {extents.minX, extents.minY, extents.maxX, extents.maxY, extents.minZ, extents.maxZ};
  DoublesToVariant(out, box, 6, VT_R8);
}
