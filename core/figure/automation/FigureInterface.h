#pragma once

// The nested interface object of a figure: kxObject -> kxPrimary -> kxFigure
// and the eight members every entity interface carries past the type library.
// It keeps no state; every member works on its figure, and its IUnknown is
// the figure's single reference count.
//
// KxFigureInterfacePart is written over the interface it implements so that
// an entity class can reuse it for its own interface (which derives from
// kxFigure and `use`s FigureExtras); the extras are plain members here and
// become overrides where the interface declares them.

#include "platform/com/Dispatch.h"
#include "platform/com/Variant.h"
#include "platform/win32/Types.h"
#include "typelib/generated/figure.h"

class CKxFigure;

// kxFigure with the extras after slot 54: the figure's own vtable-only form,
// for clients that hold a figure of no entity class.
struct kxFigureExtras : kxFigure {
  virtual HRESULT get_Layer(IDispatch** Layer) = 0;       // slot 55
  virtual HRESULT get_IsInView(SHORT* IsInView) = 0;      // slot 56
  virtual HRESULT Redraw() = 0;                           // slot 57
  virtual HRESULT DrawGrips() = 0;                        // slot 58
  virtual HRESULT Reserved(VARIANT point, double x, double y, double z) = 0;  // slot 59
  virtual HRESULT get_GripPoints(VARIANT* GripPoints) = 0;  // slot 60
  virtual HRESULT get_ShowGrips(SHORT* ShowGrips) = 0;      // slot 61
  virtual HRESULT put_ShowGrips(SHORT ShowGrips) = 0;       // slot 62
};

template <class Interface>
class KxFigureInterfacePart : public Interface {
 public:
  // ownIid: the interface GetTypeInfo and Invoke describe the object by.
  KxFigureInterfacePart(CKxFigure& figure, const IID& ownIid) : m_figure(figure), m_ownIid(ownIid) {}
  KxFigureInterfacePart(const KxFigureInterfacePart&) = delete;
  KxFigureInterfacePart& operator=(const KxFigureInterfacePart&) = delete;

  HRESULT QueryInterface(REFIID riid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** typeInfo) override;
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT nameCount, LCID lcid, DISPID* dispIds) override;
  HRESULT Invoke(DISPID dispId, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argError) override;

  // kxObject
  HRESULT get_objectptr(LONG_PTR* objectptr) override;
  // kxPrimary
  HRESULT get_Label(BSTR* Label) override;
  HRESULT put_Label(BSTR Label) override;
  HRESULT get_Type(BSTR* Type) override;
  HRESULT get_ID(LONG* ID) override;
  HRESULT get_Handle(BSTR* Handle) override;
  HRESULT put_Handle(BSTR Handle) override;
  HRESULT Update() override;
  HRESULT Erase() override;
  HRESULT Copy(kxPrimary** Copy) override;
  HRESULT get_XProperties(kxXProperties** XProperties) override;
  HRESULT get_Deleted(VARIANT_BOOL* Deleted) override;
  HRESULT put_Deleted(VARIANT_BOOL Deleted) override;
  // kxFigure
  HRESULT get_LayerName(BSTR* LayerName) override;
  HRESULT put_LayerName(BSTR LayerName) override;
  HRESULT get_HighLight(KxConstHighLight* HighLight) override;
  HRESULT put_HighLight(KxConstHighLight HighLight) override;
  HRESULT get_PenColor(kxColor** PenColor) override;
  HRESULT get_PenStyle(SHORT* PenStyle) override;
  HRESULT put_PenStyle(SHORT PenStyle) override;
  HRESULT get_PenWidth(double* PenWidth) override;
  HRESULT put_PenWidth(double PenWidth) override;
  HRESULT get_Visible(VARIANT_BOOL* Visible) override;
  HRESULT GetBoundingBox(VARIANT* BoundingBox) override;
  HRESULT Move(VARIANT FromPoint, VARIANT ToPoint) override;
  HRESULT Rotate(VARIANT BasePoint, double RotAngle) override;
  HRESULT Scale(VARIANT BasePoint, double ScaleFactor) override;
  HRESULT IntersectWith(IDispatch* pEntity, KxConstInters intersectOption, VARIANT* intersectionPoints) override;
  HRESULT Break(VARIANT p1, VARIANT p2, kxFigure** thisEntity, kxFigure** newEntity,
                VARIANT_BOOL* retvalue) override;
  HRESULT ScaleEntity(VARIANT BasePoint, double ScaleFactor) override;
  HRESULT get_Thickness(double* Thickness) override;
  HRESULT put_Thickness(double Thickness) override;
  HRESULT get_Area(double* Area) override;
  HRESULT get_Length(double* Length) override;
  HRESULT get_URL(BSTR* URL) override;
  HRESULT put_URL(BSTR URL) override;
  HRESULT get_ToolTip(BSTR* ToolTip) override;
  HRESULT put_ToolTip(BSTR ToolTip) override;
  HRESULT Explode(VARIANT_BOOL KeepEntity, VARIANT* retvalue) override;
  HRESULT get_LineTypeScale(double* LineTypeScale) override;
  HRESULT put_LineTypeScale(double LineTypeScale) override;
  HRESULT get_LineWeight(KxConstLineWeight* LineWeight) override;
  HRESULT put_LineWeight(KxConstLineWeight LineWeight) override;
  HRESULT get_ExtrusionVector(VARIANT* ExtrusionVector) override;
  HRESULT put_ExtrusionVector(VARIANT ExtrusionVector) override;
  HRESULT Transformby(IDispatch* mat) override;
  HRESULT GetSamplePoints(LONG CurveResolution, double PixelSize, VARIANT* points) override;
  HRESULT GetPolyFace(LONG numCurveSegments, IDispatch** polyface) override;

  // Past the type library (vtable only).
  HRESULT get_Layer(IDispatch** Layer);
  HRESULT get_IsInView(SHORT* IsInView);
  HRESULT Redraw();
  HRESULT DrawGrips();
  HRESULT Reserved(VARIANT point, double x, double y, double z);
  HRESULT get_GripPoints(VARIANT* GripPoints);
  HRESULT get_ShowGrips(SHORT* ShowGrips);
  HRESULT put_ShowGrips(SHORT ShowGrips);

 private:
  CKxFigure& m_figure;
  const IID& m_ownIid;
};

using KxFigureInterface = KxFigureInterfacePart<kxFigureExtras>;
extern template class KxFigureInterfacePart<kxFigureExtras>;

// The layer of a figure as kxLayer, with a reference for the caller. The
// layer table, which lives above the figures, installs it; until then a
// figure's Layer is null.
class CKxLayer;
using KxLayerInterfaceProvider = IDispatch* (*)(CKxLayer* layer);
void KxSetLayerInterfaceProvider(KxLayerInterfaceProvider provider);
KxLayerInterfaceProvider KxGetLayerInterfaceProvider();
