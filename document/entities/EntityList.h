#pragma once

// CKxEntityList: the ordered entities of one layout (the Model layout's list is
// model space). An object list that adds one factory per entity kind and the
// automation collection kxEntities. A factory reads the client's arguments,
// lets the kind make the entity (EntityMakers.h), gives it the document's
// active settings (layer, colour, pen, line weight, fill, text and dimension
// style), appends it and returns it.
//
// Factories return the entity's IDispatch without an added reference: with
// append the creator's reference is the list's, without it the caller's.
// They return null, having created and changed nothing, when a point does not
// convert or the kind has no maker.

#include <memory>

#include "core/object/ObList.h"
#include "platform/com/Dispatch.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxFigure;
struct kxEntities;

class CKxEntityList : public CKxObList {
  DECLARE_DYNCREATE(CKxEntityList)

 public:
  CKxEntityList();
  ~CKxEntityList() override;

  // --- factories -----------------------------------------------------------------
  IDispatch* Add3DFace(const VARIANT& vertexList, bool append);
  IDispatch* AddArc(const VARIANT& centerPoint, double radius, double startAngle, double endAngle, bool append);
  // invisibleMode is the client's 16-bit boolean: true is stored as -1.
  IDispatch* AddAttrib(SHORT invisibleMode, const CString& tagString, const CString& promptString,
                       const CString& valueString, const VARIANT& insPoint, double height, bool append);
  IDispatch* AddCircle(const VARIANT& centerPoint, double radius, bool append);
  IDispatch* AddDimAligned(const VARIANT& extLine1Point, const VARIANT& extLine2Point, const VARIANT& linePosition,
                           bool append);
  IDispatch* AddDimRotated(const VARIANT& extLine1Point, const VARIANT& extLine2Point, const VARIANT& linePosition,
                           double rotationAngle, bool append);
  IDispatch* AddDimAngular(const VARIANT& angleVertex, const VARIANT& firstEndPoint, const VARIANT& secondEndPoint,
                           const VARIANT& linePosition, bool append);
  IDispatch* AddDimDiameter(const VARIANT& defPoint1, const VARIANT& defPoint2, bool append);
  IDispatch* AddDimRadial(const VARIANT& centerPoint, const VARIANT& defPoint2, bool append);
  IDispatch* AddEllipse(const VARIANT& centerPoint, double majorLength, double minorLength, bool append);
  IDispatch* AddImage(const CString& fileName, const VARIANT& insertionPoint, double scale, bool append);
  IDispatch* AddLine(const VARIANT& startPoint, const VARIANT& endPoint, bool append);
  IDispatch* AddPoint(const VARIANT& point, bool append);
  IDispatch* AddPolyFace(const VARIANT& vertexList, const VARIANT& faceList, bool append);
  IDispatch* AddPolyHatch(bool append);
  IDispatch* AddPolyLine(const VARIANT& vertexArray, bool append);
  IDispatch* AddRect(const VARIANT& insertionPoint, double width, double height, bool append);
  IDispatch* AddText(const CString& textString, const VARIANT& insertionPoint, double height, bool append);
  IDispatch* AddViewPort(const VARIANT& centerPoint, double width, double height, bool append);
  // Name: a block name, or a drawing file to import as the block named by its
  // title; a leading "=" reloads that block from the file.
  IDispatch* InsertBlock(const VARIANT& insertionPoint, const CString& name, double xscale, double yscale,
                         double rotation, bool append);

  // --- membership ------------------------------------------------------------------
  // Appends an entity of the model; false for null, for anything that is no
  // entity (layers, blocks, styles ...) and when the append fails.
  bool AddItem(IDispatch* object);
  // Erases a live member (the cancellable erase with its undo record); it
  // stays a node of the list. False for anything else.
  bool RemoveItem(IDispatch* object);
  // The index-th live member's IDispatch without an added reference; null
  // outside 0 .. GetCount() - 1.
  IDispatch* GetItemDispatch(INT_PTR index) const;
  // The last live member whose handle equals name without regard to case.
  CKxFigure* FindHandle(const CString& name) const;


  // The kxEntities interface (no reference added).
  kxEntities* GetEntitiesInterface() const;
  LPUNKNOWN GetInterfaceHook(const void* iid) override;
  void* GetInterface(const IID& iid) override;

 // The nested interface object behind kxEntities.
  class XinterfaceKxEntityList;

 private:
  // The common steps after the kind made the entity: the document's active
  // settings (all of them, or with insertOnly the layer, colour and pen style
  // only), the append, the result.
  IDispatch* Finish(CKxFigure* entity, bool append, bool insertOnly);
  // With append the entity joins the list (a refused one is released);
  // the entity's IDispatch, or null.
  IDispatch* Append(CKxFigure* entity, bool append);
  void ApplyActiveSettings(CKxFigure& entity, bool insertOnly) const;

  std::unique_ptr<XinterfaceKxEntityList> m_interface;
};
