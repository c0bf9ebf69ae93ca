/*
 * Declares the automation side of an entity list, as a part that keeps no entities itself and
 * works on the list it is built with. Navigation, lookup, editing and drawing calls come in from a
 * client, and those that yield something hand it back through the trailing out pointer, leaving
 * the HRESULT for the status of the call.
 */
#pragma once

// The nested interface object of CKxEntityList: kxEntities (and kxObject,
// IUnknown and IDispatch) over the list's own reference count. Entities are
// handed out as their kxFigure interface with a reference for the caller.

#include "core/automation/DispatchPart.h"
#include "document/entities/EntityList.h"
#include "typelib/generated/entities.h"

class CKxEntityList::XinterfaceKxEntityList final : public KxDispatchPart<kxEntities> {
 public:
  // The list goes to the base as the object behind this part and is kept again in m_list, typed,
  // for the methods below.
  explicit XinterfaceKxEntityList(CKxEntityList& list) : KxDispatchPart(list, IID_kxEntities), m_list(list) {}

  HRESULT get_Start(kxFigure** out) override;
  HRESULT get_Last(kxFigure** out) override;
  // Next and Previous take no position, and this class has no field for one, so the place in the
  // walk is state held elsewhere: two loops interleaved on one part move each other along.
  HRESULT get_Next(kxFigure** out) override;
  HRESULT get_Previous(kxFigure** out) override;
  // A VARIANT_BOOL true is -1, not 1, so the result is to be tested against zero or VARIANT_TRUE.
  HRESULT SetPosition(IDispatch* entity, VARIANT_BOOL* out) override;
  HRESULT get_Item(LONG index, kxFigure** out) override;
  HRESULT get__NewEnum(IUnknown** out) override;
  HRESULT get_Count(LONG* out) override;
  // No control service makes objects by type name here: the result is null.
  HRESULT Add(BSTR name, kxFigure** out) override;
  HRESULT FindName(BSTR name, kxFigure** out) override;
  HRESULT AddItem(IDispatch* object, VARIANT_BOOL* out) override;
  HRESULT RemoveItem(IDispatch* object, VARIANT_BOOL* out) override;
  HRESULT ChangeOrder(IDispatch* object, SHORT toBack) override;
  HRESULT EraseAll() override;
  HRESULT AddPolyLine(VARIANT vertexArray, kxFigure** out) override;
  HRESULT AddLine(VARIANT startPoint, VARIANT endPoint, kxLine** out) override;
  // The angles are radians and reach the maker brought into [0, 2pi): a start of -pi/2 arrives as
  // 3pi/2.
  HRESULT AddArc(VARIANT centerPoint, double radius, double startAngle, double endAngle, kxFigure** out) override;
  HRESULT AddText(BSTR textString, VARIANT insertionPoint, double height, kxFigure** out) override;
  HRESULT AddCircle(VARIANT centerPoint, double radius, kxFigure** out) override;
  // A name of "=door.qnb" loads the file again over block "door", while plain "door" uses the
  // block already there.
  HRESULT InsertBlock(VARIANT insertionPoint, BSTR name, double xscale, double yscale, double rotation,
                      kxFigure** out) override;
  HRESULT AddAttrib(VARIANT_BOOL invisibleMode, BSTR tagString, BSTR promptString, BSTR valueString,
                    VARIANT insPoint, double height, kxFigure** out) override;
  // The lengths may come in either order: 2 and 5 reach the maker as major 5 and minor 2, with
  // majorAngle set to make up for the swap.
  HRESULT AddEllipse(VARIANT centerPoint, double majorLength, double minorLength, kxFigure** out) override;
  HRESULT AddRect(VARIANT insertionPoint, double width, double height, kxFigure** out) override;
  HRESULT AddImage(BSTR fileName, VARIANT insertionPoint, double scale, kxFigure** out) override;
  HRESULT AddDimAligned(VARIANT extLine1Point, VARIANT extLine2Point, VARIANT linePosition,
                        kxFigure** out) override;
  HRESULT AddDimRotated(VARIANT extLine1Point, VARIANT extLine2Point, VARIANT linePosition, double rotationAngle,
                        kxFigure** out) override;
  HRESULT AddPoint(VARIANT point, kxFigure** out) override;
  HRESULT Add3DFace(VARIANT vertexList, kxFigure** out) override;
  HRESULT AddPolyFace(VARIANT vertexList, VARIANT faceList, kxFigure** out) override;
  HRESULT AddDimDiameter(VARIANT defPoint1, VARIANT defPoint2, kxFigure** out) override;
  HRESULT AddDimRadial(VARIANT centerPoint, VARIANT defPoint2, kxFigure** out) override;
  HRESULT AddPolyHatch(kxFigure** out) override;
  HRESULT AddViewPort(VARIANT centerPoint, double width, double height, kxFigure** out) override;
  HRESULT AddDimAngular(VARIANT angleVertex, VARIANT firstEndPoint, VARIANT secondEndPoint, VARIANT linePosition,
                        kxFigure** out) override;
  HRESULT MoveBefore(IDispatch* source, IDispatch* destination, VARIANT_BOOL* out) override;
  HRESULT MoveAfter(IDispatch* source, IDispatch* destination, VARIANT_BOOL* out) override;

 private:
  // A plain reference that adds no count, so this part must not outlive its list.
  CKxEntityList& m_list;
};
