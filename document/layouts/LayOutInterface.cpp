// kxLayout: each member forwards to the layout. Objects go out as their
// interfaces with one reference for the caller; a missing one is null.

#include "document/layouts/LayOutInterface.h"

#include "core/DocumentInterface.h"
#include "core/automation/DispatchHelpers.h"
#include "core/color/EntityColor.h"
#include "core/section/SectionClips.h"
#include "core/values/MatrixValue.h"
#include "core/variant/PointVariants.h"
#include "core/xproperty/XPropertyList.h"
#include "typelib/generated/entities.h"

namespace {

// Stores a value the caller has already computed, or answers E_POINTER when there is nowhere to
// put it. Both arguments must yield the same T, so calls passing nullptr or the address of an
// implementing class name the type explicitly. It adds no reference; interface getters do that
// beforehand.
template <class T>
HRESULT Out(T* out, T value) {
  if (!out) return E_POINTER;
  *out = value;
  return S_OK;
}

}  // namespace

// The same interface object answers for all five ids, because it implements the kxPrimary members
// along with those of kxLayout. The pointer is returned without adding a reference here, and any
// other id yields null.
LPUNKNOWN CKxLayOut::GetInterfaceHook(const void* iid) {
  const IID& wanted = *static_cast<const IID*>(iid);
  if (wanted == IID_IUnknown || wanted == IID_IDispatch || wanted == IID_kxObject || wanted == IID_kxPrimary ||
      wanted == IID_kxLayout) {
    return m_interface.get();
  }
  return nullptr;
}

// Sends late-bound calls to the same interface object that direct callers use, so both reach the
// same members. IID_NULL fills an argument that COM reserves.
HRESULT CKxLayOut::DispatchGetIDsOfNames(LPOLESTR* names, UINT nameCount, LCID lcid, DISPID* dispIds) {
  return m_interface->GetIDsOfNames(IID_NULL, names, nameCount, lcid, dispIds);
}

HRESULT CKxLayOut::DispatchInvoke(DISPID dispId, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                                  EXCEPINFO* exception, UINT* argError) {
  return m_interface->Invoke(dispId, IID_NULL, lcid, flags, params, result, exception, argError);
}

// Returns a borrowed pointer. Code that hands it to a client must see that a reference goes with
// it, as Copy does with the clone's own.
kxLayout* CKxLayOut::GetLayoutInterface() const { return m_interface.get(); }

using X = CKxLayOut::XinterfaceKxLayOut;

// --- kxPrimary -------------------------------------------------------------------

HRESULT X::get_Label(BSTR* out) { return Out(out, m_outer.GetLabel().AllocSysString()); }
HRESULT X::put_Label(BSTR value) {
  // COM treats a null BSTR as an empty string, so null is turned into one before a CString is
  // built. put_Handle and put_Name do the same.
  m_outer.SetLabel(CString(value ? value : u""));
  return S_OK;
}
HRESULT X::get_Type(BSTR* out) { return Out(out, m_outer.GetType().AllocSysString()); }
HRESULT X::get_ID(LONG* out) { return Out(out, m_outer.GetID()); }
HRESULT X::get_Handle(BSTR* out) { return Out(out, m_outer.GetHandle().AllocSysString()); }
HRESULT X::put_Handle(BSTR value) {
  m_outer.SetHandleText(CString(value ? value : u""));
  return S_OK;
}
HRESULT X::Update() {
  m_outer.Update();
  return S_OK;
}
HRESULT X::Erase() {
  m_outer.Erase();
  return S_OK;
}
HRESULT X::Copy(kxPrimary** out) {
  // Checked before cloning, so that no layout is created that could not be handed to the caller.
  if (!out) return E_POINTER;
  *out = nullptr;
  // A failed clone is reported as a null result with S_OK. The cast relies on a layout cloning to
  // a layout.
  if (auto* clone = static_cast<CKxLayOut*>(m_outer.Clone())) {
    // The clone's creator reference becomes the caller's.
    *out = clone->GetLayoutInterface();
  }
  return S_OK;
}
HRESULT X::get_XProperties(kxXProperties** out) {
  kxXProperties* face = m_outer.GetXProperties().GetXPropertiesInterface();
  // This reference is the caller's to release; Out only copies the pointer.
  face->AddRef();
  return Out(out, face);
}
HRESULT X::get_Deleted(VARIANT_BOOL* out) { return Out<VARIANT_BOOL>(out, m_outer.IsDeleted() ? 1 : 0); }
HRESULT X::put_Deleted(VARIANT_BOOL value) {
  // Any nonzero value counts as true, so a client may pass 1 as well as the usual VARIANT_TRUE,
  // which is -1.
  m_outer.SetDeleted(value != 0 ? TRUE : FALSE);
  return S_OK;
}

// --- kxLayout --------------------------------------------------------------------

HRESULT X::GetBoundingBox(VARIANT* out) {
  if (!out) return E_POINTER;
  C_extents box;
  m_outer.GetExtents(box, FALSE);
  const double values[6] = {box.minX, box.minY, box.maxX, box.maxY, box.minZ, box.maxZ};
  DoublesToVariant(*out, values, 6, VT_R8);
  return S_OK;
}
HRESULT X::get_Entities(kxEntities** out) {
  kxEntities* face = m_outer.GetEntities().GetEntitiesInterface();
  // The collection's interface can be null. The caller then receives null with S_OK, and there is
  // nothing to count.
  if (face) face->AddRef();
  return Out(out, face);
}
HRESULT X::get_Name(BSTR* out) { return Out(out, m_outer.GetName().AllocSysString()); }
HRESULT X::put_Name(BSTR value) { return m_outer.put_Name(CString(value ? value : u"")); }
HRESULT X::get_ViewCenter(VARIANT* out) { return m_outer.get_ViewCenter(out); }
HRESULT X::put_ViewCenter(VARIANT value) { return m_outer.put_ViewCenter(value); }
HRESULT X::get_ViewSize(double* out) { return Out(out, m_outer.GetViewSize()); }
HRESULT X::put_ViewSize(double value) { return m_outer.put_ViewSize(value); }
HRESULT X::get_ActiveViewPort(IDispatch** out) {
  // A layout without an active viewport is no error: the caller gets null and S_OK.
  CKxFigure* viewport = m_outer.GetActiveViewPort();
  return Out(out, viewport ? viewport->GetIDispatch(TRUE) : nullptr);
}
HRESULT X::put_ActiveViewPort(IDispatch* value) { return m_outer.put_ActiveViewPort(value); }
HRESULT X::get_SpaceMode(LONG* out) { return Out(out, m_outer.GetSpaceMode()); }
HRESULT X::put_SpaceMode(LONG value) { return m_outer.put_SpaceMode(value); }
HRESULT X::get_Limits(VARIANT* out) { return m_outer.get_Limits(out); }
HRESULT X::put_Limits(VARIANT value) { return m_outer.put_Limits(value); }
// The print object belongs to the print share; until then there is none.
HRESULT X::get_Printer(IDispatch** out) { return Out<IDispatch*>(out, nullptr); }
HRESULT X::put_Axis3DRotations(VARIANT value) { return m_outer.put_Axis3DRotations(value); }
HRESULT X::get_Axis3DRotations(VARIANT* out) { return m_outer.get_Axis3DRotations(out); }
HRESULT X::put_TargetPoint(VARIANT value) { return m_outer.put_TargetPoint(value); }
HRESULT X::get_TargetPoint(VARIANT* out) { return m_outer.get_TargetPoint(out); }
HRESULT X::put_View3DMode(LONG value) { return m_outer.put_View3DMode(value); }
HRESULT X::get_View3DMode(LONG* out) { return Out(out, m_outer.GetDrawMode()); }
HRESULT X::put_showEdge(LONG value) { return m_outer.put_showEdge(value); }
HRESULT X::get_showEdge(LONG* out) { return Out(out, m_outer.GetEdgeMode()); }
HRESULT X::get_Sections(kxSectionClips** out) {
  CkxSectionClips& clips = m_outer.GetSections();
  clips.AddRef();
  // The collection object implements kxSectionClips itself, so its address is the interface. The
  // reference added above belongs to the caller.
  return Out<kxSectionClips*>(out, &clips);
}
// An angle the layout refuses still answers S_OK; a client can only tell by reading the property
// back.
HRESULT X::put_LensAngle(double value) { return m_outer.put_LensAngle(value); }
HRESULT X::get_LensAngle(double* out) { return Out(out, m_outer.GetLensAngle()); }
HRESULT X::put_FocalLength(double value) { return m_outer.put_FocalLength(value); }
HRESULT X::get_FocalLength(double* out) { return Out(out, m_outer.GetFocalLength()); }
HRESULT X::put_PerspectiveMod(LONG value) { return m_outer.put_PerspectiveMod(value); }
HRESULT X::get_PerspectiveMod(LONG* out) { return Out(out, m_outer.GetPerspectiveMode()); }
HRESULT X::get_Matrix(kxmatrix** out) {
  KxMatrix toView, toWorld;
  m_outer.GetViewFrame(toView, toWorld);
  // The new matrix already carries the reference the caller receives, so unlike the getters for
  // shared objects this one calls no AddRef.
  return Out<kxmatrix*>(out, Ckxmatrix::Create(toView));
}
// S_OK does not prove that the point was transformed: when the frames cannot be resolved the
// variant comes back empty. TransBox signals it the same way.
HRESULT X::TransPoint(VARIANT* point, LONG from, LONG to) { return m_outer.TransPoint(point, from, to); }
HRESULT X::TransEntity(IDispatch* entity, LONG from, LONG to) { return m_outer.TransEntity(entity, from, to); }
HRESULT X::get_BkColorEx(kxColor** out) {
  kxCmEntityColor& colour = m_outer.GetBackgroundColor();
  const KxDocumentInterface* document = m_outer.GetDocument();
  // Done on each read, before the colour goes out, so the client gets the layout's own colour
  // object with the control's current palette.
  if (document && document->HasControl()) colour.SetPalette(document->GetControlPalette());
  colour.AddRef();
  return Out<kxColor*>(out, &colour);
}
// Pairs with put_Elevation by reading the stored height. GetElevation would not round-trip: it
// gives 0 for a tilted UCS and by default converts to world z.
HRESULT X::get_Elevation(double* out) { return Out(out, m_outer.GetStoredElevation()); }
HRESULT X::put_Elevation(double value) { return m_outer.put_Elevation(value); }
HRESULT X::TransBox(VARIANT* box, LONG from, LONG to) { return m_outer.TransBox(box, from, to); }
HRESULT X::ProjectPoint(VARIANT* point) { return m_outer.ProjectPoint(point); }
