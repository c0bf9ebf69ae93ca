#pragma once

// CKxLayOut: one drawing space with its own entities and its own view -- the
// Model layout of a document and every paper space. Besides its entities it
// keeps the view onto them, the user coordinate system (UCS) with its
// elevation, the limits, a background colour, section clips, print settings,
// a saved-view stack and the active viewport of a paper space.
//
// Frames (the from / to codes of TransPoint, TransEntity and the transform
// services): 0 world, 1 UCS, 2 view frame, and any value above 2 the object
// frame of the live figure whose run-time id it is. Matrices are built afresh
// from the fields at every call; nothing is cached.

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "core/automation/AutomationPart.h"
#include "core/automation/BuiltInDispatch.h"
#include "core/figure/Figure.h"
#include "core/geometry/Extents.h"
#include "core/geometry/Matrix.h"
#include "core/geometry/Point3d.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "document/entities/EntityList.h"
#include "document/layouts/LayoutPrintSettings.h"
#include "document/layouts/LayoutViewRecords.h"
#include "document/tables/TableRecord.h"
#include "platform/com/Dispatch.h"
#include "platform/com/Variant.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"
#include "typelib/generated/layouts.h"

class CkxSectionClips;
class kxCmEntityColor;

// Frame codes. The draw and space modes are KxConstDrawMode's and
// KxConstSpaceMode's (typelib/layouts.odl).
inline constexpr LONG kKxFrameWorld = 0;
inline constexpr LONG kKxFrameUcs = 1;
inline constexpr LONG kKxFrameView = 2;

// A lens angle the perspective view height 2 f tan(a / 2) stays finite for:
// finite and strictly between 0 and 180 degrees.
bool KxIsUsableLensAngle(double degrees);

class CKxLayOut : public KxTableRecord<CKxLayOut, KxBuiltInDispatch<CKxFigure>> {
  DECLARE_DYNCREATE(CKxLayOut)

 public:
  static constexpr const char16_t* kTypeName = u"KXLAYOUT";
  // The UCS history keeps at most this many records.
  static constexpr std::size_t kMaxUcsHistory = 100;

  CKxLayOut();
  ~CKxLayOut() override;

  // Every field of the view, UCS, limits, modes, colour and print settings
  // to its default; the entities, section clips and both lists stay.
  void Reset();

  // --- figure contract ----------------------------------------------------------
  // The layout's fields in record order: name, view centre and size; in
  // the native record (8-byte doubles at every version) from 4.0 the view,
  // modes, lens, limits, print settings and section clips, from 4.2 the
  // background; the undo record adds the UCS and elevation. The archive
  // records follow them with the entities.
  static const KxFieldTable<CKxLayOut>& StoredFields();
  // The live entities' boxes; an empty layout gives its limits at the world
  // elevation. 1.
  int GetExtents(C_extents& box, BOOL filter) override;
  // The copy (Clone) is a new layout with this one's fields, view and
  // clones of the live entities; not the handle, elevation, UCS history,
  // saved views, section clips, print settings or viewport.
  void RedrawExtents(int margin) override;
  void Update() override;
  bool NeedsUpdate() const override { return true; }
  void SetDocument(KxDocumentInterface* document) override;
  CKxObList* GetEntityList() const override { return m_entities.get(); }
  CString GetType() const override { return kTypeName; }

  // --- fields ---------------------------------------------------------------------
  CKxEntityList& GetEntities() const { return *m_entities; }
  const CString& GetName() const { return m_name; }
  void SetNameText(const CString& name) {
    m_name = name;
    NoteNameChanged();
  }
  CString GetTableEntryName() const override { return m_name; }
  const KxPoint3d& GetViewCenter() const { return m_viewCenter; }
  void SetViewCenterValue(const KxPoint3d& centre) { m_viewCenter = centre; }
  double GetViewSize() const { return m_viewSize; }
  void SetViewSizeValue(double size) { m_viewSize = size; }
  const ucs_pts& GetUcs() const { return m_ucs; }
  void SetUcs(const ucs_pts& ucs) { m_ucs = ucs; }
  const KxPoint3d& GetTargetPoint() const { return m_target; }
  void SetTargetValue(const KxPoint3d& target) { m_target = target; }
  // Degrees about X, Y and Z.
  KxPoint3d GetViewRotations() const { return {m_rotationX, m_rotationY, m_rotationZ}; }
  void SetViewRotations(double rx, double ry, double rz);
  LONG GetDrawMode() const { return m_drawMode; }
  void SetDrawModeValue(LONG mode) { m_drawMode = mode; }
  LONG GetEdgeMode() const { return m_edgeMode; }
  LONG GetPerspectiveMode() const { return m_perspectiveMode; }
  void SetPerspectiveModeValue(LONG mode) { m_perspectiveMode = mode; }
  double GetFocalLength() const { return m_focalLength; }
  double GetLensAngle() const { return m_lensAngle; }
  // Lower-left x, y, upper-right x, y.
  const std::array<double, 4>& GetLimits() const { return m_limits; }
  double GetStoredElevation() const { return m_elevation; }
  void SetElevationValue(double elevation) { m_elevation = elevation; }
  kxCmEntityColor& GetBackgroundColor() const { return *m_background; }
  CkxSectionClips& GetSections() const { return *m_sections; }
  KxLayoutPrintSettings& GetPrintSettings() { return m_print; }
  const KxLayoutPrintSettings& GetPrintSettings() const { return m_print; }
  const std::deque<ucs_pts>& GetUcsHistory() const { return m_ucsHistory; }
  const std::vector<CkxViewProps>& GetSavedViews() const { return m_savedViews; }

  // --- space mode and active viewport -------------------------------------------
  // Stored only when it is a live member of the entities (else null); the
  // space mode follows: 0 with a viewport, 1 without.
  void SetActiveViewPort(CKxFigure* viewport);
  // Null once the viewport is no longer a live member (erased or purged):
  // the stored pointer is never handed out after its entity went.
  CKxFigure* GetActiveViewPort() const;
  LONG GetSpaceMode() const { return m_spaceMode; }
  // 1 clears the viewport; 0 takes the first live viewport entity when there
  // is one; other values are only stored.
  void SetSpaceMode(LONG mode);

  // --- frames (none records undo or marks the document) ---------------------------
  void GetUcsFrame(KxMatrix& worldToUcs, KxMatrix& ucsToWorld) const;
  void GetViewFrame(KxMatrix& worldToView, KxMatrix& viewToWorld) const;
  void GetUcsNormal(KxVector& out) const;
  void GetViewNormal(KxVector& out) const;

  void UcsPointToWorld(const KxPoint3d& in, KxPoint3d& out) const;
  void WorldPointToUcs(const KxPoint3d& in, KxPoint3d& out) const;
  void ViewPointToWorld(const KxPoint3d& in, KxPoint3d& out) const;
  void WorldPointToView(const KxPoint3d& in, KxPoint3d& out) const;
  void TransformEntityFromUcs(CKxFigure& entity) const;
  void TransformEntityToUcs(CKxFigure& entity) const;
  void TransformViewToWorld(CKxFigure& entity) const;
  void TransformWorldToView(CKxFigure& entity) const;
  void ExtentsUcsToWorld(C_extents& box) const;
  void ExtentsWorldToUcs(C_extents& box) const;
  void ExtentsViewToWorld(C_extents& box) const;
  void ExtentsWorldToView(C_extents& box) const;
  // out := in taken from the world to the view frame.
  void TransformExtents(const C_extents& in, C_extents& out) const;

  // From frame from to frame to, on the point and the entity (either may be
  // null); 0 when a code above 2 names no live figure, else 1.
  int TransformBetween(KxPoint3d* point, LONG from, LONG to, CKxFigure* entity) const;
  int TransformExtentsBetween(C_extents& box, LONG from, LONG to) const;
  // The view point taken to the world and along the view direction onto the
  // plane z = elevation (unmoved when the view lies in that plane).
  void ProjectToElevation(const KxPoint3d& viewPoint, KxPoint3d& world, double elevation) const;
  // 0 unless the UCS is parallel to the world; raw: the stored elevation,
  // else its world z.
  double GetElevation(bool raw) const;
  bool IsUcsParallelToWorld() const;
  bool IsUcsAtWorld() const;
  bool IsViewPlan() const;
  // The drawing window in view coordinates.
  void GetViewExtents(C_extents& box) const;

  // --- saved views and UCS history --------------------------------------------------
  void SaveCurrentView();
  void AddSavedView(const CkxViewProps& view) { m_savedViews.push_back(view); }
  bool RestoreSavedView(bool recordUndo);
  void PushUcs();
  void PopUcs();
  void SetUcsWorld();
  void SetUcsFromView();
  void SetViewFromUcs();
  // After the lens or focal length changed: a perspective, non-plan view
  // gets the size 2 f tan(a / 2).
  void ApplyPerspectiveViewSize();

  // --- kxLayout (its kxPrimary members are the figure's) ---------------------------
  // Every member gives S_OK. Puts marked "undo" write the layout's undo
  // record first and mark the document modified last, both only with a
  // document.
  // The box of the entities as six numbers: min x, min y, max x, max y, min z, max z.
  CVariant GetBoundingBox();
  HRESULT put_Name(const CString& name);
  HRESULT put_ViewCenter(const VARIANT& point);
  void get_ViewCenter(VARIANT& out) const;
  HRESULT put_ViewSize(double size);
  // The viewport is looked up, never trusted: null when it is no live figure.
  HRESULT put_ActiveViewPort(IDispatch* viewport);
  HRESULT put_SpaceMode(LONG mode);
  HRESULT put_Limits(const VARIANT& values);
  void get_Limits(VARIANT& out) const;
  // The print object belongs to the print share; until then there is none.
  std::nullptr_t get_Printer() const { return nullptr; }
  HRESULT put_Axis3DRotations(const VARIANT& point);
  void get_Axis3DRotations(VARIANT& out) const;
  HRESULT put_TargetPoint(const VARIANT& point);
  void get_TargetPoint(VARIANT& out) const;
  HRESULT put_View3DMode(LONG mode);
  LONG get_View3DMode() const { return GetDrawMode(); }
  HRESULT put_showEdge(LONG mode);
  LONG get_showEdge() const { return GetEdgeMode(); }
  KxComRef<IDispatch> get_Sections() const;
  // An angle KxIsUsableLensAngle refuses is ignored.
  HRESULT put_LensAngle(double angle);
  HRESULT put_FocalLength(double length);
  HRESULT put_PerspectiveMod(LONG mode);
  LONG get_PerspectiveMod() const { return GetPerspectiveMode(); }
  // The world-to-view matrix, new for the caller.
  KxComRef<IDispatch> get_Matrix() const;
  HRESULT TransPoint(VARIANT* point, LONG from, LONG to) const;
  HRESULT TransEntity(IDispatch* entity, LONG from, LONG to) const;
  // The background colour, under the control's palette when there is one.
  KxComRef<IDispatch> get_BkColorEx() const;
  double get_Elevation() const { return GetStoredElevation(); }
  HRESULT put_Elevation(double elevation);
  // Six numbers min x, min y, max x, max y, min z, max z.
  HRESULT TransBox(VARIANT* box, LONG from, LONG to) const;
  HRESULT ProjectPoint(VARIANT* point) const;

  // The layout's undo record, change, the document's modified mark: how the
  // document's members change its active layout.
  void ModifyWith(const std::function<void()>& change);

  // --- automation -------------------------------------------------------------------
  // The layout's kxLayout (no reference added); it also answers IUnknown,
  // IDispatch, kxObject and kxPrimary.
  kxLayout* GetLayoutInterface() { return &m_interface; }
  LPUNKNOWN GetInterfaceHook(const void* iid) override { return m_interface.AnswerFor(iid); }

 private:
  using CKxFigure::GetBoundingBox;
  // The built-in IDispatch that lists hand around answers as kxLayout does.
  IDispatch& DispatchPart() override { return m_interface; }
  struct ColorRelease {
    void operator()(kxCmEntityColor* colour) const;
  };
  struct ClipsRelease {
    void operator()(CkxSectionClips* clips) const;
  };

  // The object-frame matrix of the live figure code names, or false.
  static bool ObjectToWorld(LONG code, KxMatrix& toWorld);
  // The matrix from frame code to the world (toWorld true) or back.
  bool FrameMatrix(LONG code, bool toWorld, KxMatrix& out) const;
  // The background colour and the undo record's UCS in the records.
  static constexpr KxHookPart<CKxLayOut> BackgroundField();
  static constexpr KxHookPart<CKxLayOut> UcsField();
  void SerializeNativeHead(CKxArchive& archive) override;
  void SerializeAfterFields(CKxArchive& archive, KxRecordForm form) override;
  void AfterRecordRead(KxRecordForm form) override;
  void AfterCopy(CKxLayOut& clone) const override;
  // Undo record, then the change, then the modified mark.
  template <class Change>
  void Modify(Change change);
  // A point property: the client's point, when it converts, through Modify.
  HRESULT PutPoint(const VARIANT& point, KxPoint3d CKxLayOut::*member);

  KxObjectRef<CKxEntityList> m_entities;
  std::unique_ptr<kxCmEntityColor, ColorRelease> m_background;
  std::unique_ptr<CkxSectionClips, ClipsRelease> m_sections;
  // The numbers of the field table take their defaults from it (Reset).
  LONG m_drawMode = 0;
  LONG m_edgeMode = 0;
  KxPoint3d m_viewCenter;
  double m_viewSize = 0.0;
  ucs_pts m_ucs;
  KxPoint3d m_target;
  double m_rotationZ = 0.0;
  double m_rotationX = 0.0;
  double m_rotationY = 0.0;
  LONG m_perspectiveMode = 0;
  double m_focalLength = 0.0;
  double m_lensAngle = 0.0;
  std::array<double, 4> m_limits{};
  CString m_name;
  CKxFigure* m_activeViewPort = nullptr;
  LONG m_spaceMode = SPACEMOD_PAPER;
  double m_elevation = 0.0;
  std::deque<ucs_pts> m_ucsHistory;
  std::vector<CkxViewProps> m_savedViews;
  KxLayoutPrintSettings m_print;
  KxAutomationPart<kxLayout, CKxLayOut> m_interface{*this};
};
