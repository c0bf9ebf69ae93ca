/*
 * Answers a client's COM calls on a figure by forwarding them to m_figure and turning its values
 * into automation types. Identity and reference count are the figure's, so the part keeps no count
 * of its own. The IDispatch members hand m_ownIid to shared helpers, while the other members call
 * the figure directly. A getter refuses a null out pointer with E_POINTER; a missing object, such
 * as a copy that was not made, is S_OK with a null result.
 */
#pragma once

// The members of KxFigureInterfacePart. Included by the file that
// instantiates the part for an interface (FigureInterface.cpp for the
// figure's own; an entity class's file for its own interface).

#include <cmath>
#include <vector>

#include "core/automation/DispatchHelpers.h"
#include "core/color/EntityColor.h"
#include "core/figure/Figure.h"
#include "core/figure/automation/FigureInterface.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/values/MatrixValue.h"
#include "core/variant/OleArrays.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "core/xproperty/XPropertyList.h"
#include "platform/com/Bstr.h"

namespace kx_figure_interface {

// The BSTR is a new allocation that passes to the client, who frees it. With a null out nothing is
// allocated.
inline HRESULT CopyOut(const CString& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = text.AllocSysString();
  return S_OK;
}

// A null BSTR means empty text in automation, and SysStringLen gives 0 for it, so no null pointer
// is read. The length comes from the BSTR itself, not from a search for the terminating zero.
inline CString FromBstr(BSTR text) { return CString(std::u16string_view(text ? text : u"", SysStringLen(text))); }

// Asks object for iid into out; the caller's own reference stays its own.
template <class Out>
HRESULT HandOut(IUnknown* object, const IID& iid, Out** out) {
  *out = nullptr;
  // No object is an answer and not an error: the client gets S_OK and has to test the pointer.
  if (!object) return S_OK;
  return object->QueryInterface(iid, reinterpret_cast<void**>(out));
}

}  // namespace kx_figure_interface

// --- IUnknown and IDispatch --------------------------------------------------------

template <class I>
HRESULT KxFigureInterfacePart<I>::QueryInterface(REFIID riid, void** object) {
  // The figure answers for its parts, so a client can go from one of its interfaces to another
  // whichever it holds.
  return m_figure.ExternalQueryInterface(riid, object);
}
// The reference is counted on the figure: a client that holds just this part keeps the whole
// figure alive.
template <class I>
ULONG KxFigureInterfacePart<I>::AddRef() {
  return m_figure.ExternalAddRef();
}
template <class I>
ULONG KxFigureInterfacePart<I>::Release() {
  // This may be the last reference to the figure, so nothing of the part is used after the call.
  return m_figure.ExternalRelease();
}
template <class I>
HRESULT KxFigureInterfacePart<I>::GetTypeInfoCount(UINT* count) {
  return KxDispatchGetTypeInfoCount(count);
}
template <class I>
HRESULT KxFigureInterfacePart<I>::GetTypeInfo(UINT index, LCID /*lcid*/, ITypeInfo** typeInfo) {
  // m_ownIid selects the interface described, so one body serves whichever interface the part was
  // instantiated for. The locale is ignored.
  return KxDispatchGetTypeInfo(m_ownIid, index, typeInfo);
}
template <class I>
HRESULT KxFigureInterfacePart<I>::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT nameCount, LCID /*lcid*/,
                                                DISPID* dispIds) {
  return KxDispatchGetIDsOfNames(m_ownIid, riid, names, nameCount, dispIds);
}
template <class I>
HRESULT KxFigureInterfacePart<I>::Invoke(DISPID dispId, REFIID riid, LCID /*lcid*/, WORD flags, DISPPARAMS* params,
                                         VARIANT* result, EXCEPINFO* exception, UINT* argError) {
  // A late-bound call brings just an id, so the helper is given both the interface's id and the
  // part seen as that interface.
  return KxDispatchInvoke(m_ownIid, static_cast<I*>(this), dispId, riid, flags, params, result, exception, argError);
}

// --- kxObject and kxPrimary ----------------------------------------------------------

template <class I>
HRESULT KxFigureInterfacePart<I>::get_objectptr(LONG_PTR* out) {
  if (!out) return E_POINTER;
  // A number the live-object registry resolves; FromDispatch never follows it on trust.
  *out = m_figure.GetObjectPtr();
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::get_Label(BSTR* out) {
  return kx_figure_interface::CopyOut(m_figure.GetLabel(), out);
}
template <class I>
HRESULT KxFigureInterfacePart<I>::put_Label(BSTR label) {
  m_figure.SetLabel(kx_figure_interface::FromBstr(label));
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::get_Type(BSTR* out) {
  return kx_figure_interface::CopyOut(m_figure.GetType(), out);
}
template <class I>
HRESULT KxFigureInterfacePart<I>::get_ID(LONG* out) {
  if (!out) return E_POINTER;
  *out = m_figure.GetID();
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::get_Handle(BSTR* out) {
  return kx_figure_interface::CopyOut(m_figure.GetHandle(), out);
}
template <class I>
HRESULT KxFigureInterfacePart<I>::put_Handle(BSTR handle) {
  m_figure.SetHandleText(kx_figure_interface::FromBstr(handle));
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::Update() {
  m_figure.Update();
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::Erase() {
  // A figure in no list is left as it is, so the client's reference stays valid.
  m_figure.Erase();
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::Copy(kxPrimary** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  IDispatch* clone = m_figure.Copy();
  // A figure that makes no clone is reported as S_OK with a null copy.
  if (!clone) return S_OK;
  // The query has to come before the Release: the other way round the clone's one reference would
  // go, and the clone with it. If the query fails, the Release still runs and the clone is not
  // left behind.
  const HRESULT hr = clone->QueryInterface(IID_kxPrimary, reinterpret_cast<void**>(out));
  clone->Release();  // the caller's reference is the clone's only one
  return hr;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::get_XProperties(kxXProperties** out) {
  if (!out) return E_POINTER;
  // The list's pointer is not released here. The reference the client gets is the one that the
  // query in HandOut takes.
  return kx_figure_interface::HandOut(m_figure.GetXProperties().GetXPropertiesInterface(), IID_kxXProperties, out);
}
template <class I>
HRESULT KxFigureInterfacePart<I>::get_Deleted(VARIANT_BOOL* out) {
  if (!out) return E_POINTER;
  *out = m_figure.IsDeleted() ? 1 : 0;
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::put_Deleted(VARIANT_BOOL deleted) {
  // Nonzero counts as true, so both the -1 of VARIANT_TRUE and the 1 that get_Deleted gives are
  // passed on as true.
  m_figure.PutDeleted(deleted != 0);
  return S_OK;
}

// --- kxFigure ------------------------------------------------------------------------

template <class I>
HRESULT KxFigureInterfacePart<I>::get_LayerName(BSTR* out) {
  return kx_figure_interface::CopyOut(m_figure.GetLayerName(), out);
}
template <class I>
HRESULT KxFigureInterfacePart<I>::put_LayerName(BSTR name) {
  // The result of SetLayerName goes back to the client, so a failure it reports can be seen. The
  // other setters here answer S_OK whatever the figure did.
  return static_cast<HRESULT>(m_figure.SetLayerName(kx_figure_interface::FromBstr(name)));
}
template <class I>
HRESULT KxFigureInterfacePart<I>::get_HighLight(KxConstHighLight* out) {
  if (!out) return E_POINTER;
  *out = static_cast<KxConstHighLight>(static_cast<SHORT>(m_figure.GetHighLight()));
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::put_HighLight(KxConstHighLight state) {
  // The state is cut to 16 bits on its way in and read back as a signed SHORT by the getter.
  m_figure.SetHighLight(static_cast<WORD>(state));
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::get_PenColor(kxColor** out) {
  if (!out) return E_POINTER;
  *out = m_figure.GetPenColor();  // carries the caller's reference
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::get_PenStyle(SHORT* out) {
  if (!out) return E_POINTER;
  // Read as a SHORT, a stored 0xFFFF is -1 and 0xFFFE is -2; adding 1000 gives the 999 and 998
  // that clients see. A style such as 3 is not negative and passes unchanged.
  const SHORT style = static_cast<SHORT>(m_figure.GetPenStyle());
  *out = static_cast<SHORT>(style < 0 ? style + 1000 : style);
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::put_PenStyle(SHORT style) {
  // The way back from get_PenStyle: 999 is stored as 0xFFFF and 998 as 0xFFFE. Just these two are
  // mapped. A client's 997 is stored as 997, although a stored 0xFFFD (-3) would also read as 997.
  WORD stored = static_cast<WORD>(style);
  if (style == 999) stored = 0xFFFF;
  if (style == 998) stored = 0xFFFE;
  m_figure.SetPenStyle(stored);
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::get_PenWidth(double* out) {
  if (!out) return E_POINTER;
  *out = m_figure.GetPenWidth();
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::put_PenWidth(double width) {
  m_figure.SetPenWidth(width);
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::get_Visible(VARIANT_BOOL* out) {
  // Within a drawing the answer takes in the layer too: a figure that is erased, highlighted as
  // invisible or on a frozen layer reads as 0. Outside a drawing the erased mark alone decides.
  if (!out) return E_POINTER;
  *out = m_figure.IsVisible() ? 1 : 0;
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::GetBoundingBox(VARIANT* out) {
  if (!out) return E_POINTER;
  m_figure.GetBoundingBox(*out);
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::Move(VARIANT from, VARIANT to) {
  // The points are passed on undecoded, so it is for the figure's Move to make sense of them. The
  // client gets S_OK either way, and the variants stay the caller's to clear.
  m_figure.Move(from, to);
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::Rotate(VARIANT base, double angle) {
  m_figure.Rotate(base, angle);
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::Scale(VARIANT base, double factor) {
  m_figure.Scale(base, factor);
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::IntersectWith(IDispatch* entity, KxConstInters /*option*/, VARIANT* out) {
  if (!out) return E_POINTER;
  // VariantClear frees what the variant still holds, so the caller must pass an initialised one.
  // It comes before the entity is tested, so a refused entity leaves out empty.
  VariantClear(out);
  if (!entity) return E_INVALIDARG;
  IDispatch* asked = nullptr;
  // FromDispatch works on an IDispatch, so the entity is asked for that interface first. The
  // reference this takes is given back as soon as the figure has been looked up; an object that is
  // no figure fails the cast and is refused.
  if (FAILED(entity->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&asked))) || !asked) return E_INVALIDARG;
  CKxFigure* other = dynamic_cast<CKxFigure*>(FromDispatch(asked));
  asked->Release();
  if (!other) return E_INVALIDARG;
  // The figure classes here compute no crossings of their own: the list stays empty.
  CArray<CKxDoublePoint> points;
  return static_cast<HRESULT>(PointArrayToVariant(points, *out));
}
template <class I>
HRESULT KxFigureInterfacePart<I>::Break(VARIANT p1, VARIANT p2, kxFigure** thisEntity, kxFigure** newEntity,
                                        VARIANT_BOOL* out) {
  if (!out || !thisEntity || !newEntity) return E_POINTER;
  *out = 0;
  *newEntity = nullptr;
  KxPoint3d first;
  KxPoint3d second;
  // Values that are not points end the call with S_OK and 0 in *out. *thisEntity then still holds
  // what the caller passed in, since it is replaced further down.
  if (!VariantToPoint(p1, first) || !VariantToPoint(p2, second)) return S_OK;
  // The new reference is taken before the old one is released. A client may pass this same figure
  // in *thisEntity, and releasing first could let go of its last reference.
  kxFigure* self = nullptr;
  if (FAILED(m_figure.ExternalQueryInterface(IID_kxFigure, reinterpret_cast<void**>(&self)))) self = nullptr;
  // *thisEntity is read as well as written, so on entry it must be null or a valid interface.
  if (*thisEntity) (*thisEntity)->Release();
  *thisEntity = self;
  // No figure class here splits itself: the figure stays whole, nothing new is made.
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::ScaleEntity(VARIANT base, double factor) {
  // Does the same as Scale under a second name; a change to one belongs in the other.
  m_figure.Scale(base, factor);
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::get_Thickness(double* out) {
  if (!out) return E_POINTER;
  *out = m_figure.GetThickness();
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::put_Thickness(double thickness) {
  m_figure.SetThickness(thickness);
  return S_OK;
}
// The sign of the figure's area is dropped: -12.5 reaches the client as 12.5.
template <class I>
HRESULT KxFigureInterfacePart<I>::get_Area(double* out) {
  if (!out) return E_POINTER;
  *out = std::fabs(m_figure.GetArea());
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::get_Length(double* out) {
  if (!out) return E_POINTER;
  *out = m_figure.GetLength();
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::get_URL(BSTR* out) {
  return kx_figure_interface::CopyOut(m_figure.GetURL(), out);
}
template <class I>
HRESULT KxFigureInterfacePart<I>::put_URL(BSTR url) {
  m_figure.SetURL(kx_figure_interface::FromBstr(url));
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::get_ToolTip(BSTR* out) {
  return kx_figure_interface::CopyOut(m_figure.GetToolTip(), out);
}
template <class I>
HRESULT KxFigureInterfacePart<I>::put_ToolTip(BSTR toolTip) {
  m_figure.SetToolTip(kx_figure_interface::FromBstr(toolTip));
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::Explode(VARIANT_BOOL /*keepEntity*/, VARIANT* out) {
  if (!out) return E_POINTER;
  // No part is made by the figure classes here: the result stays empty.
  VariantInit(out);
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::get_LineTypeScale(double* out) {
  if (!out) return E_POINTER;
  *out = m_figure.GetLineTypeScale();
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::put_LineTypeScale(double scale) {
  m_figure.SetLineTypeScale(scale);
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::get_LineWeight(KxConstLineWeight* out) {
  if (!out) return E_POINTER;
  *out = static_cast<KxConstLineWeight>(static_cast<SHORT>(m_figure.GetLineWeight()));
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::put_LineWeight(KxConstLineWeight weight) {
  // Negative weights survive the 16 bits because the getter reads them as signed: -3 is stored as
  // 0xFFFD and comes back as -3.
  m_figure.SetLineWeight(static_cast<WORD>(weight));
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::get_ExtrusionVector(VARIANT* out) {
  if (!out) return E_POINTER;
  m_figure.GetExtrusionVector(*out);
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::put_ExtrusionVector(VARIANT point) {
  m_figure.SetExtrusionVector(point);
  return S_OK;
}
// A refused matrix still gives S_OK, so the client is not told that the figure stayed as it was.
// CKxFigure's own Transformby for an IDispatch asks the control's hook first; this member goes
// straight to the overload that takes the matrix values.
template <class I>
HRESULT KxFigureInterfacePart<I>::Transformby(IDispatch* mat) {
  // Only a matrix object of this module is read; a foreign kxmatrix is refused.
  if (const Ckxmatrix* matrix = Ckxmatrix::FromUnknown(mat)) m_figure.Transformby(matrix->Matrix(), 1);
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::GetSamplePoints(LONG resolution, double pixelSize, VARIANT* out) {
  if (!out) return E_POINTER;
  // Taken as a pure out value: VariantInit overwrites the variant without freeing anything, so a
  // caller that reuses one has to clear it first.
  VariantInit(out);
  std::vector<KxPoint3d> points;
  m_figure.GetSamplePoints(static_cast<double>(resolution), pixelSize, points);
  // With no samples the size is 0 and data() may be null, so the count decides what is read.
  PointsToVariant(points.data(), points.size(), *out);
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::GetPolyFace(LONG segments, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  CKxFigure* mesh = m_figure.GetPolyFace(static_cast<int>(segments));
  if (!mesh) return S_OK;
  // When the query fails the release below still runs, so the mesh made for this call does not
  // stay behind.
  const HRESULT hr = mesh->ExternalQueryInterface(IID_IDispatch, reinterpret_cast<void**>(out));
  mesh->ExternalRelease();  // the maker's reference: the caller's is the only one
  return hr;
}

// --- past the type library -----------------------------------------------------------

template <class I>
HRESULT KxFigureInterfacePart<I>::get_Layer(IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  CKxLayer* layer = m_figure.ResolveLayer();
  // Both are needed: a figure may resolve to no layer, and the provider is null until it is
  // installed. Otherwise the answer stays null with S_OK. The provider's pointer already carries
  // the client's reference, so none is added.
  if (layer && KxGetLayerInterfaceProvider()) *out = KxGetLayerInterfaceProvider()(layer);
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::get_IsInView(SHORT* out) {
  // TRUE asks for the full test, in which the figure's box must also meet the active view. FALSE
  // would stop at visibility.
  if (!out) return E_POINTER;
  *out = m_figure.IsInView(TRUE) ? 1 : 0;
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::Redraw() {
  m_figure.RedrawExtents(2);
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::DrawGrips() {
  m_figure.RedrawGrips();
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::Reserved(VARIANT /*point*/, double /*x*/, double /*y*/, double /*z*/) {
  return S_OK;  // kept for the slots after it; the figure's slot does nothing
}
template <class I>
HRESULT KxFigureInterfacePart<I>::get_GripPoints(VARIANT* out) {
  if (!out) return E_POINTER;
  VariantInit(out);
  std::vector<CKxDoublePoint> grips;
  m_figure.GetGripPoints(grips);
  // The figure fills a std::vector but the variant helper takes a CArray, so the grips are copied
  // across in their order.
  CArray<CKxDoublePoint> points;
  for (const CKxDoublePoint& grip : grips) points.Add(grip);
  return static_cast<HRESULT>(PointArrayToVariant(points, *out));
}
template <class I>
HRESULT KxFigureInterfacePart<I>::get_ShowGrips(SHORT* out) {
  if (!out) return E_POINTER;
  *out = static_cast<SHORT>(m_figure.m_gripsShown);
  return S_OK;
}
template <class I>
HRESULT KxFigureInterfacePart<I>::put_ShowGrips(SHORT shown) {
  // The number is kept as given, not reduced to 0 or 1, so 5 reads back as 5. Nothing is redrawn
  // here; DrawGrips is a call of its own.
  m_figure.m_gripsShown = static_cast<LONG>(shown);
  return S_OK;
}
