#pragma once

// KxDocumentAutomation: the document's kxDocument. It shares the document's
// reference count and interface table and answers every member by the
// document's own operations: the drawing settings, the view settings of the
// active layout, the tables and collections, the file roads, handles, code
// pages and maintenance, and the members past the type library's list that
// only vtable clients reach. Members that need the view ask the control's
// document view (DataBaseControl.h) and answer as for no view without one.
//
// Every member returns S_OK and ignores what it cannot use (the field keeps
// its value) unless its comment says otherwise.

#include <functional>
#include <type_traits>
#include <variant>

#include "core/automation/AutomationPart.h"
#include "core/color/Palette.h"
#include "core/geometry/Point3d.h"
#include "core/object/ObjectRef.h"
#include "document/entities/EntityList.h"
#include "document/layers/LayerList.h"
#include "document/layouts/LayOut.h"
#include "document/layouts/LayOutList.h"
#include "document/lights/Lights.h"
#include "document/selection/SelectionSetList.h"
#include "document/settings/SettingFields.h"
#include "document/tables/NamedTableBase.h"
#include "platform/com/ComRef.h"
#include "platform/com/Variant.h"
#include "platform/mfc/String.h"
#include "typelib/generated/document.h"
#include "typelib/runtime/MemberName.h"

class CKxObject;
class CKxFigure;
class CQUARNDataBase;
class KxDocumentView;
class kxCmEntityColor;

class KxDocumentAutomation {
 public:
  explicit KxDocumentAutomation(CQUARNDataBase& document) : m_document(document) {}
  KxDocumentAutomation(const KxDocumentAutomation&) = delete;
  KxDocumentAutomation& operator=(const KxDocumentAutomation&) = delete;

  // IUnknown, IDispatch, kxObject and kxDocument; null for any other id.
  IUnknown* AnswerFor(const void* iid) noexcept { return m_interface.AnswerFor(iid); }
  kxDocument& Interface() noexcept { return m_interface; }

  // The document's count and table, for the interface part.
  HRESULT ExternalQueryInterface(const IID& iid, void** object);
  ULONG ExternalAddRef();
  ULONG ExternalRelease();

  // --- kxObject ------------------------------------------------------------------
  LONG_PTR get_objectptr() const;

  // --- drawing settings ----------------------------------------------------------
  // The properties of the settings description (SettingFields.h): the held
  // value, and a change as the description says.
  template <KxMemberName Name>
  auto GetProperty() const {
    constexpr const KxSettingValue& value = KxSettingNamed<Name>().value;
    return std::get<value.index()>(value).read(Settings());
  }
  template <KxMemberName Name, class Value>
  void PutProperty(Value value) {
    const KxSettingField& field = KxSettingNamed<Name>();
    if constexpr (std::is_floating_point_v<Value>) {
      ChangeSetting(field, static_cast<double>(value));
    } else {
      ChangeSetting(field, static_cast<LONGLONG>(value));
    }
  }

  double get_OriginX() const;
  void put_OriginX(double x);
  double get_OriginY() const;
  void put_OriginY(double y);
  double get_ViewSize() const;
  void put_ViewSize(double size);
  CString get_FileName() const;
  void put_FileName(const CString& name);
  void SetModifiedFlag(VARIANT_BOOL modified);
  KxComRef<IDispatch> get_ActiveColor() const;
  KxComRef<IDispatch> get_ActiveFillColor() const;
  KxComRef<IDispatch> get_ActiveFillBkColor() const;
  void get_BasePoint(VARIANT& out) const;
  void put_BasePoint(const VARIANT& point);
  void SetGridSpace(double x, double y);
  HRESULT GetGridSpace(double* x, double* y) const;
  CString get_ActiveLayer() const;
  void put_ActiveLayer(const CString& name);
  CString get_ActiveTextStyle() const;
  void put_ActiveTextStyle(const CString& name);
  CString get_ActiveDimStyle() const;
  void put_ActiveDimStyle(const CString& name);
  SHORT get_ActivePenStyle() const;
  void put_ActivePenStyle(SHORT style);
  void SetSnapSpace(double x, double y);
  HRESULT GetSnapSpace(double* x, double* y) const;
  CString get_SupportPath() const;
  void put_SupportPath(const CString& text);
  void get_SnapBase(VARIANT& out) const;
  void put_SnapBase(const VARIANT& point);
  SHORT get_CodePage() const;
  void put_CodePage(SHORT id);

  // --- view settings of the active layout (layout undo, modified) ----------------
  void get_Axis3DRotations(VARIANT& out) const;
  void put_Axis3DRotations(const VARIANT& point);
  void get_TargetPoint(VARIANT& out) const;
  void put_TargetPoint(const VARIANT& point);
  LONG get_View3DMode() const;
  void put_View3DMode(LONG mode);
  LONG get_showEdge() const;
  void put_showEdge(LONG mode);
  double get_LensAngle() const;
  // An angle the view height cannot follow (not finite, or not strictly
  // between 0 and 180 degrees) is ignored.
  void put_LensAngle(double angle);
  double get_FocalLength() const;
  void put_FocalLength(double length);
  LONG get_PerspectiveMod() const;
  void put_PerspectiveMod(LONG mode);
  void get_Limits(VARIANT& out) const;
  void put_Limits(const VARIANT& values);

  // --- objects and collections (borrowed; the part adds the caller's reference) ---
  KxNamedTableBase& get_Blocks() const;
  CKxLayerList& get_Layers() const;
  KxNamedTableBase& get_TextStyles() const;
  KxNamedTableBase& get_DimStyles() const;
  CKxLayOutList& get_LayOuts() const;
  CKxEntityList& get_Entities() const;
  CKxEntityList& get_ActiveLayOutEntities() const;
  CKxLayOut& get_Model() const;
  CKxLayOut& get_ActiveLayOut() const;
  void putref_ActiveLayOut(kxLayout* layout);
  CKxLights& get_Lights() const;
  KxComRef<kxImages> get_Images() const;
  KxComRef<kxLineTypes> get_LineTypes() const;
  KxComRef<kxHatchPatterns> get_HatchPatterns() const;
  // Null without a control.
  CKxSelectionSetList* get_Selections() const;
  // The print object belongs to the print share; until then there is none.
  std::nullptr_t get_Printer() const { return nullptr; }
  KxPalette* get_Palette() const;

  // --- file-related and counting -------------------------------------------------
  LONG get_FileError() const;
  CString get_FileVersion() const;
  // Kinds it does not know, and versions no save can write, are ignored.
  void put_FileVersion(const CString& text);
  void get_FileProperties(VARIANT& out) const;
  void put_FileProperties(const VARIANT& values);
  CString get_MaxHandle() const;
  void put_MaxHandle(const CString& text);
  LONG get_IDCount() const;
  void get_XpropertyNames(VARIANT& out) const;
  double get_PixelSize() const;

  // --- methods -------------------------------------------------------------------
  HRESULT SaveAs(BSTR fileName, LONG cadVersion, VARIANT_BOOL* result);
  HRESULT Save(VARIANT_BOOL* result);
  HRESULT Open(BSTR fileName, LONG windowHandle, SHORT fileChecking, VARIANT_BOOL* result);
  void GetBoundExtends(VARIANT& out) const;
  bool New();
  bool IsModified() const;
  // Null when no live object answers.
  KxComRef<IDispatch> GetFromID(LONG id) const;
  KxComRef<IDispatch> GetFromHandle(BSTR handle) const;
  HRESULT Purge(BSTR flag, VARIANT* out);
  HRESULT AddPictureToList(BSTR name, const VARIANT& byteArray);
  // The drawing and the files it refers to, written into folder (made when
  // absent) by the document's distribution package; files receives the bare
  // names written, empty when none or when the folder cannot be made. Flag is
  // accepted and not used.
  HRESULT ExportDistributionFiles(BSTR folder, BSTR extension, LONG cadVersion, LONG flag, VARIANT* files);
  // ".svg" and ".dwf" names through the converter bridge within a rectangle
  // (fileProperties, four or more longs, replaces the default one before it
  // is fitted to the drawing's aspect); any other name through the save
  // dispatcher at fileVersion, the document's name, versions and modified
  // flag unchanged. The outcome is in result.
  HRESULT ExportToFile(BSTR fileName, LONG fileVersion, const VARIANT& fileProperties, VARIANT_BOOL* result);
  void InitMaxHandle();
  CString CreateNewHandle();
  KxObjectRef<CKxObject> ExplodeProxies(const CString& proxyString, LONG byteCount);
  CString CodePageIdToString(SHORT id) const;
  SHORT CodePageIdFromString(const CString& name) const;
  void FixDXF14TableNames();
  void ExplodeHatchesDXF12();
  bool ExplodeEx(KxConstExplodeEx flag);
  HRESULT Recover(VARIANT_BOOL returnErrorInfoOnly, VARIANT* errorInfo);
  HRESULT SaveToMemory(VARIANT* byteArray, LONG* size);
  HRESULT CreateFromMemory(const VARIANT& byteArray, LONG size);

  // --- past the type library's list (no undo, not marked modified) ----------------
  void put_LayerZeroByBlock(SHORT rule);
  SHORT get_LayerZeroByBlock() const;
  void put_KeepAttribHeight(SHORT keep);
  SHORT get_KeepAttribHeight() const;
  SHORT get_UndoLimit() const;
  // Clamped to 1..20 mebibytes.
  void put_UndoLimit(SHORT megabytes);
  double get_ViewWidth() const;
  // The pointing members take the point from the active layout's UCS into its
  // view frame; a point that does not convert, or no view, finds nothing.
  HRESULT PickEntity(VARIANT point, kxFigure** entity);
  HRESULT PickEntityAndMatrix(VARIANT point, kxmatrix** matrix, kxFigure** entity);
  HRESULT PickEntity3D(VARIANT point, kxFigure** entity);
  HRESULT PickGrip(VARIANT point, kxFigure** entity, SHORT* gripIndex, SHORT* found);
  HRESULT PickNestedEntity(VARIANT point, kxFigure** entity, kxFigure** nested, kxmatrix** matrix, VARIANT_BOOL* found);
  // A picture of the window lo-hi at width x height pixels (null without a
  // view or when a point does not convert); E_INVALIDARG for a width or
  // height of 0 or less.
  HRESULT GetPicture(LONG width, LONG height, VARIANT lo, VARIANT hi, IDispatch** picture);
  // Draws the window lo-hi into device, which must be a live device of the
  // view: any other handle is refused with E_INVALIDARG, as are a width or
  // height of 0 or less. Without a view nothing is drawn.
  HRESULT DrawToDevice(LONG device, VARIANT lo, VARIANT hi, SHORT width, SHORT height);
  void get_LastPoint(VARIANT& out) const;
  void ReleaseDeletedObjects();
  void ClearDeletedObjects();

 private:
  // Out of line: the document is incomplete here.
  const KxDocumentSettings& Settings() const;
  void ChangeSetting(const KxSettingField& field, double value);
  void ChangeSetting(const KxSettingField& field, LONGLONG value);
  KxDocumentView* View() const;
  // A perspective view of a layout whose UCS is not the world's shows the
  // height the lens and focal length give.
  void ApplyPerspective();
  // The active layout's undo record, change, the modified mark.
  void ChangeLayout(const std::function<void(CKxLayOut&)>& change);
  // One coordinate of the drawn layout's view centre (OriginX, OriginY).
  double ViewCentreCoordinate(double KxPoint3d::*coordinate) const;
  void PutViewCentreCoordinate(double KxPoint3d::*coordinate, double value);
  KxComRef<IDispatch> ColorFor(kxCmEntityColor& colour) const;
  // The client point taken from the active layout's UCS into its view frame.
  bool ViewPointOf(const VARIANT& point, KxPoint3d& viewPoint) const;
  // A picker of the view at the client's point, its figure as kxFigure.
  HRESULT PickWith(const VARIANT& point, kxFigure** entity, CKxFigure* (KxDocumentView::*pick)(const KxPoint3d&));

  CQUARNDataBase& m_document;
  KxAutomationPart<kxDocument, KxDocumentAutomation> m_interface{*this};
};
