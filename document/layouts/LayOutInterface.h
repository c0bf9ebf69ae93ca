/*
 * Gives automation clients a COM interface to a layout, holding no layout data of its own. A call
 * arrives directly or through IDispatch and is passed to the CKxLayOut behind m_outer. Setters for
 * view and limits end in that class's put_ members, where undo and the modified flag are handled,
 * while most getters copy a value to the caller's pointer. The layout keeps this object in
 * m_interface and offers it through GetInterfaceHook and GetLayoutInterface.
 */
#pragma once

// kxLayout on the layout's own reference count; its IDispatch answers
// through the module's cached type information.

#include "core/automation/DispatchPart.h"
#include "document/layouts/LayOut.h"
#include "typelib/generated/layouts.h"

// Nested in CKxLayOut and final, so the one object stands for both the kxPrimary and the kxLayout
// part of the interface.
class CKxLayOut::XinterfaceKxLayOut final : public KxDispatchPart<kxLayout> {
 public:
  // outer goes to the base class and is also kept here with its full type, which the members need
  // to call CKxLayOut directly. IID_kxLayout tells the base which interface it serves.
  explicit XinterfaceKxLayOut(CKxLayOut& outer) : KxDispatchPart(outer, IID_kxLayout), m_outer(outer) {}

  // kxPrimary
  HRESULT get_Label(BSTR* out) override;
  HRESULT put_Label(BSTR value) override;
  HRESULT get_Type(BSTR* out) override;
  HRESULT get_ID(LONG* out) override;
  HRESULT get_Handle(BSTR* out) override;
  HRESULT put_Handle(BSTR value) override;
  HRESULT Update() override;
  HRESULT Erase() override;
  HRESULT Copy(kxPrimary** out) override;
  HRESULT get_XProperties(kxXProperties** out) override;
  HRESULT get_Deleted(VARIANT_BOOL* out) override;
  HRESULT put_Deleted(VARIANT_BOOL value) override;

  // kxLayout
  HRESULT GetBoundingBox(VARIANT* out) override;
  HRESULT get_Entities(kxEntities** out) override;
  HRESULT get_Name(BSTR* out) override;
  HRESULT put_Name(BSTR value) override;
  HRESULT get_ViewCenter(VARIANT* out) override;
  HRESULT put_ViewCenter(VARIANT value) override;
  HRESULT get_ViewSize(double* out) override;
  HRESULT put_ViewSize(double value) override;
  HRESULT get_ActiveViewPort(IDispatch** out) override;
  HRESULT put_ActiveViewPort(IDispatch* value) override;
  HRESULT get_SpaceMode(LONG* out) override;
  HRESULT put_SpaceMode(LONG value) override;
  HRESULT get_Limits(VARIANT* out) override;
  HRESULT put_Limits(VARIANT value) override;
  HRESULT get_Printer(IDispatch** out) override;
  HRESULT put_Axis3DRotations(VARIANT value) override;
  HRESULT get_Axis3DRotations(VARIANT* out) override;
  HRESULT put_TargetPoint(VARIANT value) override;
  HRESULT get_TargetPoint(VARIANT* out) override;
  HRESULT put_View3DMode(LONG value) override;
  HRESULT get_View3DMode(LONG* out) override;
  HRESULT put_showEdge(LONG value) override;
  HRESULT get_showEdge(LONG* out) override;
  HRESULT get_Sections(kxSectionClips** out) override;
  HRESULT put_LensAngle(double value) override;
  HRESULT get_LensAngle(double* out) override;
  HRESULT put_FocalLength(double value) override;
  HRESULT get_FocalLength(double* out) override;
  HRESULT put_PerspectiveMod(LONG value) override;
  HRESULT get_PerspectiveMod(LONG* out) override;
  HRESULT get_Matrix(kxmatrix** out) override;
  HRESULT TransPoint(VARIANT* point, LONG from, LONG to) override;
  HRESULT TransEntity(IDispatch* entity, LONG from, LONG to) override;
  HRESULT get_BkColorEx(kxColor** out) override;
  HRESULT get_Elevation(double* out) override;
  HRESULT put_Elevation(double value) override;
  HRESULT TransBox(VARIANT* box, LONG from, LONG to) override;
  HRESULT ProjectPoint(VARIANT* point) override;

 private:
  // A plain reference that adds no count. It must be bound at construction and cannot be changed
  // later, so the object serves one layout for its whole life.
  CKxLayOut& m_outer;
};
