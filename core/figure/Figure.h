#pragma once

// CKxFigure: the base of every entity and of the table records that behave
// like entities (layers, layouts, blocks, styles, viewports). It carries the
// common drawing properties, their three records (native, internet, undo)
// and the virtual contract every entity answers; the defaults here are what
// an entity without geometry of its own gives.
//
// Property setters record undo (mode 2) and mark the document modified;
// they leave the cached extents alone: callers Update after geometry moves.

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/automation/AutomationPart.h"
#include "core/color/ColorOwner.h"
#include "core/figure/automation/FigureInterface.h"
#include "core/geometry/ConicShape.h"
#include "core/geometry/DoublePoint.h"
#include "core/geometry/Extents.h"
#include "core/geometry/Matrix.h"
#include "core/geometry/Point3d.h"
#include "core/geometry/PointList.h"
#include "core/object/ObjectRef.h"
#include "core/object/Primary.h"
#include "core/util/SharedName.h"
#include "platform/com/Variant.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxLayer;
class CKxObList;
class KxPalette;
class CUndo;
class KxFigureControl;
class KxFigureDocument;
class KxFigureRender;
class KxGripCanvas;
class kxCmEntityColor;
struct KxPixelPoint;
struct KxPixelRect;

// Highlight states (KxConstHighLight).
inline constexpr WORD kKxHighLightNormal = 0;
inline constexpr WORD kKxHighLightDotted = 1;
inline constexpr WORD kKxHighLightInvisible = 2;

class CKxFigure : public CKxPrimary {
  DECLARE_DYNCREATE(CKxFigure)

 public:
  static constexpr WORD kDefaultPenStyle = 0xFFFF;
  static constexpr WORD kDefaultLineWeight = 0xFFFF;
  static constexpr KxPoint3d kDefaultExtrusion{0.0, 0.0, 1.0};
  // Palette index 0 under the indexed method.
  static constexpr DWORD kByLayerColorValue = 0xC3000000;

  CKxFigure();
  // The pen colour loses its owner and the figure's reference.
  ~CKxFigure() override;

  // A figure's owner is the owning list it joins; leaving it also clears the
  // erased mark, so that the last release can free it.
  void OnJoinOwningList(CKxObList* list) override;
  void OnLeaveOwningList() override;

  // --- records ----------------------------------------------------------------
  // The common part of the .qnw record and of the native record; derived
  // classes write it first.
  void SerializeInternet(CKxArchive& archive) override;
  void SerializeNative(CKxArchive& archive) override;
  // Reads back what SaveUndo wrote for the mode; false at the first
  // short read and for a null stream.
  bool ReadUndo(CUndo* undo) override;
  // For modes up to 1 there is no body: true without reading.
  virtual bool ReadUndo(CUndo* undo, int mode);
  // The common part of the undo record into undo; 1 when a record
  // was written, 0 when it was refused (every refusal is silent). A failing
  // write switches the stream off and is reported to the document.
  virtual LONG SaveUndo(CUndo* undo, int mode);
  // The same into the document's undo stream.
  LONG SaveUndo(int mode) override;

  // --- the contract every kind answers ---------------------------------------
  virtual BOOL CopyTransformed(BOOL uniformScale, const KxMatrix& m, CKxObList* first, CKxObList* second);
  virtual void UpdateSamplePoints(KxFigureRender* render);
  // Whether the figure survives the active layout's section clips, its
  // points taken through matrix first (null: as they are); true here.
  virtual BOOL IsInsideClip(const KxMatrix* matrix);
  // Stores the state word; no undo, no modified mark. Returns the old state.
  virtual WORD SetHighLightState(WORD state);
  // The sample points in world coordinates; empty without any.
  virtual void GetSamplePoints(double resolution, double precision, std::vector<KxPoint3d>& points);
  virtual void CalcSamplePoints(double resolution, double precision, std::unique_ptr<PointList>& points,
                                BOOL objectPlane);
  // The base has no geometry: 1, box unchanged.
  virtual int GetExtents(C_extents& box, BOOL filter);
  // The box GetExtents gives, for the passes of a draw: a kind cheap to
  // measure again works it out without making a cache record (filling the
  // one it keeps); the others answer GetExtents.
  virtual int GetDrawExtents(C_extents& box, BOOL filter) { return GetExtents(box, filter); }
  // The box GetExtents gives, without making a cache record: a figure that
  // keeps one fills it as GetExtents does, any other has its box worked out
  // and handed back only. A summary of a whole drawing measures every
  // figure once, and a record per figure would outweigh the figure.
  int MeasureExtents(C_extents& box);
  // True when MeasureExtents reads nothing but the figure, its drawing's
  // settings and the module's switches and writes nothing but the figure's
  // own caches, so that such figures may be measured on several threads at
  // once while nothing else touches the drawing. False here.
  virtual bool MeasuresAlone() const { return false; }
  virtual void Transformby(const KxMatrix& m, int flag);
  virtual void ScaleImpl(double baseX, double baseY, double baseZ, double sx, double sy, double sz, double angle);
  virtual void MoveImpl(double fromX, double fromY, double fromZ, double toX, double toY, double toZ);
  virtual void RotateImpl(const KxPoint3d& base, double angle);
  // New figures carry their creator reference for the caller; null here.
  virtual CKxFigure* GetSubEntity(int index);
  virtual CKxFigure* ToPolyline();
  virtual CKxFigure* Clone();
  virtual void RedrawExtents(int margin);
  // Drops the cached layer, extents and sample points. A kind whose Update
  // drops more answers NeedsUpdate while it keeps any of it, and tells its
  // list when it makes some (NoteKeptForUpdate), or a list would skip it.
  virtual void Update();
  // While the figure keeps a cache record.
  bool NeedsUpdate() const override { return m_caches != nullptr; }
  virtual BOOL GetPointAtDist(double distance, KxPoint3d& point);
  virtual BOOL GetDistAtPoint(const KxPoint3d& point, double& distance);
  virtual double GetLength();
  virtual double GetArea();
  // A client point: undo, then the extrusion := the point normalised. The
  // document is marked modified even when the point does not convert.
  virtual void SetExtrusionVector(const VARIANT& point);
  virtual void SetDocument(KxDocumentInterface* document);
  virtual bool IsInView(BOOL check);
  virtual bool IsVisible() const;
  virtual bool IsLayerLocked() const;
  // The entities the figure holds (layouts and blocks); null for others.
  virtual CKxObList* GetEntityList() const;
  virtual void DrawGrips(KxFigureRender* render, KxGripCanvas* canvas);
  virtual void GetGripPoints(std::vector<CKxDoublePoint>& points);
  virtual bool GetNearestPoint(const KxPoint3d& pick, KxPoint3d& out);
  // The object snaps. view: applied to every point handed out; mode: a mask
  // of KxConstOsnap bits; pick: the cursor point; reference: the point the
  // perpendicular and tangent snaps start from; part: the segment or vertex
  // a multi-part figure is asked about (single-part kinds ignore it). Each
  // point found is appended with the bit that found it as its flag; true
  // when any was. None here.
  virtual bool GetOsnapPoints(const KxMatrix& view, int mode, const KxPoint3d& pick, const KxPoint3d& reference,
                              int part, PointList& points);
  virtual void IntersectWith();
  virtual void Break();
  // The figure as new simpler entities, each appended to target with its
  // owning append (which takes the creator's reference); with addToOwner and
  // an owning list of its own, each goes to that list first (and target then
  // takes a reference of its own). Unless keep, the figure is erased after.
  // Nothing here.
  virtual void Explode(CKxObList& target, LONG keep, LONG addToOwner);
  // Does nothing in any figure; the automation member of the same name that
  // lies past the type library is this one.
  virtual void Reserved(const VARIANT& point, double x, double y, double z);
  // Copy what the figure refers to into another drawing's tables; 0 here.
  virtual LONG AddBlocks(CKxObList* target);
  virtual LONG AddStyles(CKxObList* target);
  virtual LONG AddDimStyles(CKxObList* target);
  virtual LONG AddLayers(CKxObList* target);
  virtual CString GetLabel() const;
  virtual void SetLabel(const CString& label);
  virtual CString GetURL() const;
  virtual void SetURL(const CString& url);
  virtual CString GetToolTip() const;
  virtual void SetToolTip(const CString& toolTip);
  virtual CString GetLayerName() const;
  // No undo record; registers the name with the layer table. Returns 0.
  virtual LONG SetLayerName(const CString& name);
  virtual WORD GetHighLight() const;
  // A state above 2 is ignored; the undo record and the mark still happen.
  virtual void SetHighLight(WORD state);
  // With a document, the colour takes the control's palette first. One
  // reference is added for the caller.
  virtual kxCmEntityColor* GetPenColor();
  // The figure's colour-change permission, which its colours' owner asks
  // (ColorOwner); true here.
  virtual bool AllowColorChange(kxCmEntityColor* colour);
  // What the figure's colour objects (its pen colour, its fill's) ask before
  // a client changes them: an owner kept in the record beside the figure,
  // which this makes, so that a figure without colour objects carries no
  // interface pointer for it.
  KxColorOwner& ColorOwner() const { return Seldom().colorOwner; }
  virtual void ResetFaceColors();
  virtual WORD GetPenStyle() const;
  virtual void SetPenStyle(WORD style);
  virtual double GetPenWidth() const;
  virtual void SetPenWidth(double width);
  virtual double GetThickness() const;
  virtual void SetThickness(double thickness);
  // The same two without undo record or modified mark: a transformation,
  // whose caller recorded the figure once, sets them through these.
  void SetPenWidthValue(double width) { SetSeldomDouble(&SeldomFields::penWidth, width); }
  void SetThicknessValue(double thickness) { SetSeldomDouble(&SeldomFields::thickness, thickness); }
  virtual CString GetType() const;
  virtual void RedrawGrips();
  // Fires the cancellable erase event, then marks the figure erased in its
  // list. A figure in no list stays as it is: the caller keeps its reference.
  virtual void Erase();
  // The client's Deleted: true erases as Erase does; false makes an erased
  // figure live again, with no event, undo record or modified mark.
  void PutDeleted(bool deleted);
  // The clone's IDispatch carrying the clone's only reference; null without one.
  virtual IDispatch* Copy();
  // Six doubles: min x, min y, max x, max y, min z, max z of the cached extents.
  virtual void GetBoundingBox(VARIANT& out);
  // Client points; when one does not convert nothing happens (no undo, no
  // modified mark).
  virtual void Move(const VARIANT& from, const VARIANT& to);
  virtual void Rotate(const VARIANT& base, double angle);
  virtual void Scale(const VARIANT& base, double factor);
  // The figure as a polyface mesh: the generic one of FigurePolyFace.h
  // (null until the entity layer installs its builder).
  virtual CKxFigure* GetPolyFace(int curveResolution);
  // The figure as the curve the intersections of lines and ellipses read:
  // arcs, circles and ellipses answer it; none here.
  virtual std::optional<KxConicShape> GetConicShape() const { return std::nullopt; }
  // A new free block named prefix ("KXHATCH_" when empty) and a new handle,
  // holding the figure's fill as separate entities on the figure's layer;
  // the figure's own fill is switched off. Null without a document, without
  // a fill that converts, and with mode 1 for a polyline without fill or of
  // exactly 4 vertices (HatchBlocks.h).
  KxObjectRef<CKxFigure> FillWithHatchBlock(const CString& prefix, int mode);

  // --- properties ------------------------------------------------------------------
  double GetLineTypeScale() const { return SeldomDouble(&SeldomFields::lineTypeScale); }
  void SetLineTypeScale(double scale);
  WORD GetLineWeight() const { return m_lineWeight; }
  // Weights outside the table of valid weights become by-layer.
  void SetLineWeight(WORD weight);
  const KxPoint3d& GetExtrusion() const {
    return HasDefaultExtrusion() ? kDefaultExtrusion : *SeldomIfMade()->extrusion;
  }
  // While the extrusion is the default one, object and world coordinates
  // are the same: no matrix needs making or inverting.
  bool HasDefaultExtrusion() const { return !SeldomIfMade() || !SeldomIfMade()->extrusion; }
  // The extrusion as a client point.
  void GetExtrusionVector(VARIANT& out) const;
  bool IsGripsShown() const { return m_gripsShown != 0; }
  void SetGripsShown(bool shown) { m_gripsShown = shown ? 1 : 0; }
  // The figure's colour object itself (no reference added). Most figures are
  // never asked: the colour is kept as its packed value and the object made
  // here on first use, after which the object holds the value.
  kxCmEntityColor& PenColor() const;
  // The packed pen colour, without making the colour object.
  DWORD GetPenColorValue() const;
  void SetPenColorValue(DWORD value);
  // A palette of the pen colour's own; null on a figure without a colour
  // object has nothing to change.
  void SetPenColorPalette(KxPalette* palette);
  CKxFigure* GetDrawingParent() const { return SeldomIfMade() ? SeldomIfMade()->drawingParent : nullptr; }
  void SetDrawingParent(CKxFigure* parent) {
    if (parent || SeldomIfMade()) Seldom().drawingParent = parent;
  }
  const PointList* GetCachedSamplePoints() const { return m_caches ? m_caches->samplePoints.get() : nullptr; }
  const C_extents& GetCachedExtents() const;

  // Field stores without undo or modified mark, for records and loaders.
  // By text, the figure shares the name text of its document's layer of
  // exactly that name, as the figures read from a file share theirs: the
  // drawing unit knows a layer's figures by that one text.
  void SetLayerNameText(const CString& name);
  void SetLayerNameText(const KxSharedName& name) {
    m_layerName = name;
    OnLayerNameChanged();
  }
  // The default extrusion (the very bits of 0, 0, 1) is kept as none.
  void SetExtrusionValue(const KxPoint3d& extrusion);

  // The cached layer: from the layer table by name, else layer "0".
  CKxLayer* ResolveLayer() const;
  // The layer-name field as the text it shares with the figures of its layer.
  const KxSharedName& GetLayerNameText() const { return m_layerName; }
  // Whether the figure keeps a cache record (its own cached layer and box);
  // one that keeps none finds its layer by name alone.
  bool KeepsCacheRecord() const { return m_caches != nullptr; }
  // Around each figure the drawing unit draws: true when the host cancels.
  bool FireDrawEntity(KxFigureRender* render);
  void FireDrawAfterEntity(KxFigureRender* render);
  // The first extended property of that name and real code (1040-1042);
  // defaultValue otherwise.
  double GetXPropertyDouble(const char* name, int code, double defaultValue) const;
  // The first extended property of that name with code 1070 or 1071; else 0.
  int GetXPropertyInt(const char* name) const;
  // Pixels of a world point for a view centre, scale and client rectangle;
  // clamp limits both to -16000..16000.
  static void WorldToDevice(const KxPoint3d& point, KxPixelPoint& out, const KxPoint3d& centre, double scale,
                            const KxPixelRect& client, bool clamp);

  // The common part of a copy: document, label, extended properties, state,
  // extrusion, grips, widths, pen style, colour value and palette, layer
  // name, URL, tool tip, line weight and line-type scale; then Update.
  // Nothing for null.
  void CopyProperties(const CKxFigure* source);

  bool HasDocumentAndHandle() const;

  // Undo record mode 2 and the modified mark, both only with a document; the
  // groups of fields an entity holds (its fill) write them through these.
  void RecordModification();
  void MarkModified() const;

  // IUnknown, IDispatch, kxObject, kxPrimary and kxFigure are the figure's
  // interface part (kxFigureExtras); an entity class answers its own
  // interface first through GetEntityInterface (null here), and an answer
  // of a derived GetInterface comes before the figure's part.
  LPUNKNOWN GetInterfaceHook(const void* iid) override;
  virtual LPUNKNOWN GetEntityInterface(const IID& iid);
  // Where the interface parts made on demand live (KxAutomationPartOnDemand):
  // the figure's own (kxFigureExtras) and its kind's, in the record beside
  // the figure, which this makes.
  KxAutomationParts& AutomationParts() { return Seldom().automationParts; }

  // --- automation -------------------------------------------------------------------
  // What kxPrimary, kxFigure and the eight members past the type library
  // answer for every figure beyond the GetX/SetX members above; their
  // interface parts call these (in the forms typelib/runtime/MemberCall.h
  // gives). Update, Erase, Move, Rotate, Scale and GetBoundingBox are the
  // contract's own members above.
  // The text as it is, without undo record or modified mark; E_INVALIDARG,
  // and the handle unchanged, when another object of the drawing holds it.
  // The drawing's counter is raised past it, so that no new handle repeats it.
  HRESULT put_Handle(const CString& handle);
  // The clone as kxPrimary, with the caller's only reference; null without one.
  HRESULT Copy(kxPrimary** copy);
  CKxObject& get_XProperties() const;
  bool get_Deleted() const { return IsDeleted() != FALSE; }
  void put_Deleted(bool deleted) { PutDeleted(deleted); }
  // The state word read as signed.
  SHORT get_HighLight() const { return static_cast<SHORT>(GetHighLight()); }
  void put_HighLight(LONG state) { SetHighLight(static_cast<WORD>(state)); }
  KxComRef<IDispatch> get_PenColor();
  // The style read as signed, plus 1000 when negative: by layer 999, by block 998.
  LONG get_PenStyle() const;
  // 999 is by layer, 998 by block, any other value its low 16 bits.
  void put_PenStyle(LONG style);
  bool get_Visible() const { return IsVisible(); }
  void ScaleEntity(const VARIANT& base, double factor) { Scale(base, factor); }
  // The crossings with another figure of this module (an entity's own
  // operations; none for a figure without them), duplicates dropped;
  // E_INVALIDARG and no points for anything else.
  HRESULT IntersectWith(IDispatch* entity, KxConstInters option, VARIANT* points);
  // The new entity starts null; this entity follows the in/out rules (what
  // the caller passed in is released before it is overwritten); what is
  // handed out carries its own reference. A figure without the entity
  // operations stays whole.
  HRESULT Break(VARIANT p1, VARIANT p2, kxFigure** thisEntity, kxFigure** newEntity, VARIANT_BOOL* broken);
  double get_Area();
  // The parts Explode makes into a temporary list, as kxFigure interfaces
  // in list order; the result stays empty when there are none. keepEntity
  // is the client's 16-bit boolean, passed on with its sign.
  void Explode(VARIANT_BOOL keepEntity, VARIANT& parts);
  // The weight read as signed (0xFFFF is -1, by layer).
  SHORT get_LineWeight() const { return static_cast<SHORT>(GetLineWeight()); }
  void put_LineWeight(LONG weight) { SetLineWeight(static_cast<WORD>(weight)); }
  // Only a matrix object of this module is read; anything else changes
  // nothing. The control's before-modify hook (code 312) may veto first; its
  // after-modify hook hears of a transformation that happened.
  void Transformby(IDispatch* matrix);
  void GetSamplePoints(LONG resolution, double pixelSize, VARIANT& points);
  // The polyface made for the caller, whose reference is its only one.
  HRESULT GetPolyFace(LONG segments, IDispatch** polyface);
  // Past the type library.
  KxComRef<IDispatch> get_Layer() const;
  bool get_IsInView() { return IsInView(TRUE); }
  void Redraw() { RedrawExtents(2); }
  // The view draws the figure's grips; nothing without one.
  void DrawGrips();
  HRESULT get_GripPoints(VARIANT* points);
  SHORT get_ShowGrips() const { return static_cast<SHORT>(m_gripsShown); }
  void put_ShowGrips(SHORT shown) { m_gripsShown = shown; }

 protected:
  // The figure's record beside it is a SeldomFields.
  std::unique_ptr<KxRareParts> MakeRareParts() const override;

  // Concrete figures set their object-type code and type name (a literal:
  // the figure keeps the pointer).
  CKxFigure(DWORD typeCode, const char16_t* typeName);

  // The services of the figure's document, and its control; null without.
  // What CopyTransformed does with its copy (which carries its creator
  // reference): transformed by m with flag 1, shown normally, updated and
  // appended to first, then second, when given; freed when neither takes it.
  static void AppendTransformedCopy(CKxFigure* copy, const KxMatrix& m, CKxObList* first, CKxObList* second);
  KxFigureDocument* FigureDocument() const;
  KxFigureControl* FigureControl() const;
  // Tells the owner list that this member now keeps something Update drops.
  void NoteKeptForUpdate() const;
  void MarkExtentsDirty() {
    if (m_caches) m_caches->extents.empty = 1;
  }
  std::unique_ptr<PointList>& SamplePoints() { return Caches().samplePoints; }
  // Drops the cached sample points without making a cache record for it: a
  // figure read from a file keeps none until it is drawn or measured.
  void DropSamplePoints() {
    if (m_caches) m_caches->samplePoints.reset();
  }
  C_extents& CachedExtents() { return Caches().extents; }
  // The cached box of a figure that keeps a cache record, else null: a box
  // worked out for a figure without one is handed back and not kept.
  C_extents* CachedExtentsIfMade() { return m_caches ? &m_caches->extents : nullptr; }
  // The GetExtents of a kind that keeps its box: the kept box while it is
  // clean (1); else compute(kept) works the box out into box, keeps it and
  // gives GetExtents' answer.
  template <class Compute>
  int KeptExtentsOr(C_extents& box, Compute compute) {
    if (!m_caches && s_measuresUnkept > 0) {
      C_extents unkept;
      return compute(unkept);
    }
    C_extents& kept = CachedExtents();
    if (!kept.IsEmpty()) {
      box = kept;
      return 1;
    }
    return compute(kept);
  }
  // After every change of the layer-name field, whatever made it (setters,
  // records, undo, copies); a layer, whose own name the field holds, tells
  // the tables that file it.
  virtual void OnLayerNameChanged() {}

 private:
  struct PenColorRelease {
    void operator()(kxCmEntityColor* colour) const;
  };
  // What few figures of a large drawing carry, in the record beside the
  // object (KxRareParts), made when the first of it is set: the owner the
  // colour objects ask, the colour object (made when asked for), an
  // extrusion other than the default, the figure drawn around it, and widths
  // and a scale other than the defaults.
  class ColorOwnerPart final : public KxColorOwner {
   public:
    explicit ColorOwnerPart(CKxFigure& figure) : m_figure(figure) {}
    bool HasDocumentAndHandle() const override { return m_figure.HasDocumentAndHandle(); }
    bool AllowColorChange(kxCmEntityColor* colour) override { return m_figure.AllowColorChange(colour); }

   private:
    CKxFigure& m_figure;
  };
  struct SeldomFields : KxRareParts {
    explicit SeldomFields(CKxFigure& figure) : colorOwner(figure) {}
    ColorOwnerPart colorOwner;
    std::unique_ptr<kxCmEntityColor, PenColorRelease> penColor;
    std::optional<KxPoint3d> extrusion;
    CKxFigure* drawingParent = nullptr;
    double thickness = 0.0;
    double penWidth = 0.0;
    double lineTypeScale = 1.0;
    // What the three above start with.
    static double DefaultOf(double SeldomFields::*field) { return field == &SeldomFields::lineTypeScale ? 1.0 : 0.0; }
    KxAutomationParts automationParts;
  };
  // Every record of a figure is one of these: Rare makes it through
  // MakeRareParts, which the figure answers.
  SeldomFields& Seldom() const { return static_cast<SeldomFields&>(Rare()); }
  const SeldomFields* SeldomIfMade() const { return static_cast<const SeldomFields*>(RareIfMade()); }
  // The default's value until another is set; setting the very bits of the
  // default makes no record.
  double SeldomDouble(double SeldomFields::*field) const {
    const SeldomFields* seldom = SeldomIfMade();
    return seldom ? seldom->*field : SeldomFields::DefaultOf(field);
  }
  void SetSeldomDouble(double SeldomFields::*field, double value) {
    if (RareIfMade() ||
        std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(SeldomFields::DefaultOf(field))) {
      Seldom().*field = value;
    }
  }

  // What drawing works out and keeps, made when first needed: a figure
  // that is never drawn or asked for its box carries none of it.
  struct FigureCaches {
    C_extents extents;
    std::unique_ptr<PointList> samplePoints;
    CKxLayer* layer = nullptr;
  };
  FigureCaches& Caches() const;
  // Above 0 while this thread's MeasureExtents runs: a figure without a
  // cache record then makes none (nested figures, a hatch's boundaries, too).
  static inline thread_local int s_measuresUnkept = 0;
  // ResolveLayer for the figure's document services, already asked for.
  CKxLayer* ResolveLayerIn(const KxFigureDocument* document) const;

  kxCmEntityColor* PenColorObject() const { return SeldomIfMade() ? SeldomIfMade()->penColor.get() : nullptr; }
  // "0", one text for every figure made.
  static const KxSharedName& DefaultLayerName();
  // The common body of the undo record (modes above 1).
  void WriteUndoBody(CUndo& undo, int mode) const;
  bool ReadUndoBody(CUndo& undo, int mode);

  // Small fields first, so that they share words.
  DWORD m_penColorValue = kByLayerColorValue;  // while there is no colour object
  WORD m_state = kKxHighLightNormal;
  WORD m_penStyle = kDefaultPenStyle;
  WORD m_lineWeight = kDefaultLineWeight;
  LONG m_gripsShown = 0;
  mutable std::unique_ptr<FigureCaches> m_caches;
  // Shared with the figures of the same layer read or renamed together.
  KxSharedName m_layerName = DefaultLayerName();
};
