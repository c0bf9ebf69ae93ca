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

#include "core/automation/AutomationPart.h"
#include "core/figure/Figure.h"
#include "core/object/ObList.h"
#include "platform/com/ComRef.h"
#include "platform/com/Dispatch.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"
#include "typelib/generated/entities.h"

class CKxEntityList : public CKxObList {
  DECLARE_DYNCREATE(CKxEntityList)

 public:
  CKxEntityList();
  ~CKxEntityList() override;

  // --- factories -----------------------------------------------------------------
  IDispatch* Add3DFace(const VARIANT& vertexList, bool append = true);
  IDispatch* AddArc(const VARIANT& centerPoint, double radius, double startAngle, double endAngle, bool append = true);
  // invisibleMode is the client's 16-bit boolean: true is stored as -1.
  IDispatch* AddAttrib(SHORT invisibleMode, const CString& tagString, const CString& promptString,
                       const CString& valueString, const VARIANT& insPoint, double height, bool append = true);
  IDispatch* AddCircle(const VARIANT& centerPoint, double radius, bool append = true);
  IDispatch* AddDimAligned(const VARIANT& extLine1Point, const VARIANT& extLine2Point, const VARIANT& linePosition,
                           bool append = true);
  IDispatch* AddDimRotated(const VARIANT& extLine1Point, const VARIANT& extLine2Point, const VARIANT& linePosition,
                           double rotationAngle, bool append = true);
  IDispatch* AddDimAngular(const VARIANT& angleVertex, const VARIANT& firstEndPoint, const VARIANT& secondEndPoint,
                           const VARIANT& linePosition, bool append = true);
  IDispatch* AddDimDiameter(const VARIANT& defPoint1, const VARIANT& defPoint2, bool append = true);
  IDispatch* AddDimRadial(const VARIANT& centerPoint, const VARIANT& defPoint2, bool append = true);
  IDispatch* AddEllipse(const VARIANT& centerPoint, double majorLength, double minorLength, bool append = true);
  IDispatch* AddImage(const CString& fileName, const VARIANT& insertionPoint, double scale, bool append = true);
  IDispatch* AddLine(const VARIANT& startPoint, const VARIANT& endPoint, bool append = true);
  IDispatch* AddPoint(const VARIANT& point, bool append = true);
  IDispatch* AddPolyFace(const VARIANT& vertexList, const VARIANT& faceList, bool append = true);
  IDispatch* AddPolyHatch(bool append = true);
  IDispatch* AddPolyLine(const VARIANT& vertexArray, bool append = true);
  IDispatch* AddRect(const VARIANT& insertionPoint, double width, double height, bool append = true);
  IDispatch* AddText(const CString& textString, const VARIANT& insertionPoint, double height, bool append = true);
  IDispatch* AddViewPort(const VARIANT& centerPoint, double width, double height, bool append = true);
  // Name: a block name, or a drawing file to import as the block named by its
  // title; a leading "=" reloads that block from the file.
  IDispatch* InsertBlock(const VARIANT& insertionPoint, const CString& name, double xscale, double yscale,
                         double rotation, bool append = true);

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

  // --- kxEntities (the shared members are CKxObList's; the factories above
  // and RemoveItem answer their own members) ---------------------------------------
  using CKxObList::Add;
  using CKxObList::SetPosition;
  std::optional<bool> SetPosition(IDispatch* entity) { return SetPositionOf<CKxFigure>(entity); }
  HRESULT get__NewEnum(IUnknown** out);
  // The control's new object of that type name, appended when it is an
  // entity: its kxFigure for the caller (the list holding a reference of its
  // own), or null without a control and for what answers no kxFigure.
  KxComRef<IDispatch> Add(const CString& name);
  CKxFigure* FindName(const CString& name) const { return FindHandle(name); }
  // The reference the client's object is asked with becomes the list's.
  HRESULT AddItem(IDispatch* object, VARIANT_BOOL* added);
  // Every member released; the drawing is marked modified (no undo record).
  void EraseAll();

  // The kxEntities interface (no reference added).
  kxEntities* GetEntitiesInterface() { return &m_interface; }
  LPUNKNOWN GetInterfaceHook(const void* iid) override;
  void* GetInterface(const IID& iid) override;

 private:
  // The common steps after the kind made the entity: the document's active
  // settings (all of them, or with insertOnly the layer, colour and pen style
  // only), the append, the result.
  IDispatch* Finish(CKxFigure* entity, bool append, bool insertOnly);
  // With append the entity joins the list (a refused one is released);
  // the entity's IDispatch, or null.
  IDispatch* Append(CKxFigure* entity, bool append);
  void ApplyActiveSettings(CKxFigure& entity, bool insertOnly) const;

  KxAutomationPart<kxEntities, CKxEntityList> m_interface{*this};
};
