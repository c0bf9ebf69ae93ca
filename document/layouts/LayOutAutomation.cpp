// The behaviour behind kxLayout's members. Arguments that do not convert
// leave the fields as they are; every member answers S_OK.

#include <algorithm>

#include "core/DocumentInterface.h"
#include "core/color/EntityColor.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/object/ObjectKind.h"
#include "core/section/SectionClips.h"
#include "core/undo/Undo.h"
#include "core/values/MatrixValue.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "document/layouts/LayOut.h"
#include "platform/com/SafeArray.h"

// Wraps an edit of the layout's fields. The undo state is saved before change runs, because
// afterwards the old values would be gone, and the modified flag is set last. Without a document
// the change still takes place, with no undo state and no flag.
template <class Change>
void CKxLayOut::Modify(Change change) {
  if (GetDocument()) SaveUndo(static_cast<int>(kUndoModified));
  change();
  if (KxDocumentInterface* document = GetDocument()) document->SetModifiedFlag(TRUE);
}

// Gives Modify a plain function form: the template body lives in this source file, so code
// elsewhere cannot instantiate it with its own lambda.
void CKxLayOut::ModifyWith(const std::function<void()>& change) { Modify(change); }

HRESULT CKxLayOut::put_Name(const CString& name) {
  Modify([&] { SetNameText(name); });
  return S_OK;
}

// Converts into a local copy, so a conversion that stops halfway cannot leave the field half
// written. A failed read still goes through Modify: the field keeps its value, yet the undo state
// is saved and the document is flagged.
HRESULT CKxLayOut::PutPoint(const VARIANT& point, KxPoint3d CKxLayOut::*member) {
  KxPoint3d value = this->*member;
  const bool read = VariantToPoint(point, value);
  Modify([&] {
    if (read) this->*member = value;
  });
  return S_OK;
}

HRESULT CKxLayOut::put_ViewCenter(const VARIANT& point) { return PutPoint(point, &CKxLayOut::m_viewCenter); }

void CKxLayOut::get_ViewCenter(VARIANT& out) const { PointToVariant(out, m_viewCenter); }

HRESULT CKxLayOut::put_ViewSize(double size) {
  Modify([&] { m_viewSize = size; });
  return S_OK;
}

// Takes two opposite corners in either order and sorts them per axis, so m_limits holds min x, min
// y, max x, max y. For example 10, 0, 2, 5 is stored as 2, 0, 10, 5.
HRESULT CKxLayOut::put_Limits(const VARIANT& values) {
  double v[4] = {};
  const bool read = VariantToDoubleArray(values, v);
  Modify([&] {
    if (!read) return;
    m_limits[0] = std::min(v[0], v[2]);
    m_limits[1] = std::min(v[1], v[3]);
    m_limits[2] = std::max(v[0], v[2]);
    m_limits[3] = std::max(v[1], v[3]);
  });
  return S_OK;
}

void CKxLayOut::get_Limits(VARIANT& out) const { DoublesToVariant(out, m_limits.data(), 4, VT_R8); }

HRESULT CKxLayOut::put_Axis3DRotations(const VARIANT& point) {
  KxPoint3d rotations = GetViewRotations();
  const bool read = VariantToPoint(point, rotations);
  Modify([&] {
    if (read) SetViewRotations(rotations.x, rotations.y, rotations.z);
  });
  return S_OK;
}

void CKxLayOut::get_Axis3DRotations(VARIANT& out) const { PointToVariant(out, GetViewRotations()); }

HRESULT CKxLayOut::put_TargetPoint(const VARIANT& point) { return PutPoint(point, &CKxLayOut::m_target); }

void CKxLayOut::get_TargetPoint(VARIANT& out) const { PointToVariant(out, m_target); }

// Stores the mode whole and tests only the kxc_PLANW bits. The rotations are reset inside the same
// Modify call, after the undo state was saved.
HRESULT CKxLayOut::put_View3DMode(LONG mode) {
  Modify([&] {
    m_drawMode = mode;
    // A plan mode looks straight down.
    if ((mode & kxc_PLANW) != 0) SetViewRotations(0.0, 0.0, 0.0);
  });
  return S_OK;
}

HRESULT CKxLayOut::put_showEdge(LONG mode) {
  Modify([&] { m_edgeMode = mode; });
  return S_OK;
}

// An angle that is not finite or not strictly between 0 and 180 returns before Modify, so here a
// refused value leaves neither an undo state nor a modified flag.
HRESULT CKxLayOut::put_LensAngle(double angle) {
  if (!KxIsUsableLensAngle(angle)) return S_OK;
  Modify([&] {
    m_lensAngle = angle;
    // Has to follow the assignment, since the view size is worked out from m_lensAngle.
    ApplyPerspectiveViewSize();
  });
  return S_OK;
}

HRESULT CKxLayOut::put_FocalLength(double length) {
  Modify([&] {
    m_focalLength = length;
    ApplyPerspectiveViewSize();
  });
  return S_OK;
}

HRESULT CKxLayOut::put_PerspectiveMod(LONG mode) {
  Modify([&] { m_perspectiveMode = mode; });
  return S_OK;
}

HRESULT CKxLayOut::put_Elevation(double elevation) {
  Modify([&] { m_elevation = elevation; });
  return S_OK;
}

HRESULT CKxLayOut::put_SpaceMode(LONG mode) {
  SetSpaceMode(mode);
  return S_OK;
}

HRESULT CKxLayOut::put_ActiveViewPort(IDispatch* viewport) {
  SetActiveViewPort(KxObjectAs<CKxFigure>(FromDispatch(viewport)));
  return S_OK;
}

// An argument that is null or no point is left untouched. Otherwise the coordinates are copied to
// p before VariantClear releases what they were read from. If the frames cannot be resolved the
// variant stays empty, which is the only sign of failure, as the result is S_OK either way.
HRESULT CKxLayOut::TransPoint(VARIANT* point, LONG from, LONG to) const {
  KxPoint3d p;
  if (!point || !VariantToPoint(*point, p)) return S_OK;
  VariantClear(point);
  if (TransformBetween(&p, from, to, nullptr)) PointToVariant(*point, p);
  return S_OK;
}

HRESULT CKxLayOut::TransEntity(IDispatch* entity, LONG from, LONG to) const {
  if (auto* figure = KxObjectAs<CKxFigure>(FromDispatch(entity))) {
    TransformBetween(nullptr, from, to, figure);
  }
  return S_OK;
}

// Works in place on a one-dimensional array of six doubles; a variant of another type is returned
// unchanged.
HRESULT CKxLayOut::TransBox(VARIANT* box, LONG from, LONG to) const {
  if (!box || box->vt != (VT_ARRAY | VT_R8)) return S_OK;
  SAFEARRAY* array = box->parray;
  LONG lower = 0, upper = -1;
  // The lower bound is free: bounds 0 to 5 and 1 to 6 both pass, so elements are addressed as
  // lower + i.
  const bool sixDoubles = array && SafeArrayGetDim(array) == 1 && SUCCEEDED(SafeArrayGetLBound(array, 1, &lower)) &&
                          SUCCEEDED(SafeArrayGetUBound(array, 1, &upper)) && upper - lower == 5;
  double e[6] = {};
  bool read = sixDoubles;
  for (LONG i = 0; read && i < 6; ++i) {
    LONG index = lower + i;
    read = SUCCEEDED(SafeArrayGetElement(array, &index, &e[i]));
  }
  C_extents extents;
  if (read) {
    // The array order is min x, min y, max x, max y, min z, max z, hence z comes from elements 4
    // and 5.
    C_extents::AddXYZ(extents, e[0], e[1], e[4]);
    C_extents::AddXYZ(extents, e[2], e[3], e[5]);
  }
  // A wrong array shape, a failed element read or an unknown frame empties the variant, so the
  // caller cannot mistake the old box for a transformed one.
  if (!read || !TransformExtentsBetween(extents, from, to)) {
    VariantClear(box);
    return S_OK;
  }
  const double out[6] = {extents.minX, extents.minY, extents.maxX, extents.maxY, extents.minZ, extents.maxZ};
  for (LONG i = 0; i < 6; ++i) {
    LONG index = lower + i;
    double value = out[i];
    SafeArrayPutElement(array, &index, &value);
  }
  return S_OK;
}

// Treats the point as view coordinates and follows the view normal to the world plane z = 0, then
// replaces the variant with the world point.
HRESULT CKxLayOut::ProjectPoint(VARIANT* point) const {
  KxPoint3d p;
  if (!point || !VariantToPoint(*point, p)) return S_OK;
  KxPoint3d world;
  ProjectToElevation(p, world, 0.0);
  VariantClear(point);
  PointToVariant(*point, world);
  return S_OK;
}

CVariant CKxLayOut::GetBoundingBox() {
  C_extents box;
  GetExtents(box, FALSE);
  const double values[6] = {box.minX, box.minY, box.maxX, box.maxY, box.minZ, box.maxZ};
  CVariant out;
  DoublesToVariant(*out.ptr(), values, 6, VT_R8);
  return out;
}

KxComRef<IDispatch> CKxLayOut::get_Sections() const { return KxComRef<IDispatch>::Share(&GetSections()); }

// Each call creates a new matrix from the current view. toWorld is filled only because
// GetViewFrame delivers both directions.
KxComRef<IDispatch> CKxLayOut::get_Matrix() const {
  KxMatrix toView, toWorld;
  GetViewFrame(toView, toWorld);
  return KxComRef<IDispatch>::Attach(Ckxmatrix::Create(toView));
}

// The palette is set again at each read, as long as the document has a control to take it from.
KxComRef<IDispatch> CKxLayOut::get_BkColorEx() const {
  kxCmEntityColor& colour = GetBackgroundColor();
  const KxDocumentInterface* document = GetDocument();
  if (document && document->HasControl()) colour.SetPalette(document->GetControlPalette());
  return KxComRef<IDispatch>::Share(&colour);
}
