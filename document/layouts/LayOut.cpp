/*
 * Builds a layout, resets it, and carries document changes, updates, extents and copying through
 * to the entities it holds. The entity list is the common source: extents and copies walk its live
 * members, and the active viewport counts only while the list still finds it. Active viewport and
 * space mode are two fields describing one state, so the setters adjust them together.
 */
#include "document/layouts/LayOut.h"

#include "core/color/EntityColor.h"
#include "core/figure/FigureControl.h"
#include "core/figure/FigureRender.h"
#include "core/figure/UpdateMembers.h"
#include "core/object/ListMembers.h"
#include "core/object/ObjectFactory.h"
#include "core/section/SectionClips.h"
#include "document/tables/DrawingTables.h"

IMPLEMENT_DYNCREATE(CKxLayOut, CKxFigure)

namespace {

const KxObjectFactoryRegistration kRegistration(kxTypeLayout, &CKxLayOut::CreateObject);

}  // namespace

// A client may still hold the colour through BkColorEx: it forgets the layout
// and its palette and loses the layout's reference.
void CKxLayOut::ColorRelease::operator()(kxCmEntityColor* colour) const {
  colour->SetOwner(nullptr, 0);
  colour->SetPalette(nullptr);
  colour->Release();
}

void CKxLayOut::ClipsRelease::operator()(CkxSectionClips* clips) const { clips->Release(); }

CKxLayOut::CKxLayOut()
    : KxTableRecord(kxTypeLayout, kTypeName),
      m_entities(KxMakeObject<CKxEntityList>()),
      m_background(new kxCmEntityColor(kxCmEntityColor::kByLayerIndex)),
      m_sections(new CkxSectionClips) {
  // The colour needs its owner and must exist before Reset, which writes its index.
  m_background->SetOwner(&ColorOwner(), 0);
  Reset();
}

CKxLayOut::~CKxLayOut() = default;

// Viewport and space mode are stored directly, as the matching pair of no viewport and paper
// space.
void CKxLayOut::Reset() {
  // The table's numbers (view, modes, lens, limits, elevation) take their
  // defaults there.
  StoredFields().ApplyDefaults(*this);
  m_ucs = ucs_pts{};
  m_background->SetColorIndex(kxCmEntityColor::kByLayerIndex);
  SetNameText(CString());
  m_activeViewPort = nullptr;
  m_spaceMode = SPACEMOD_PAPER;
  m_print = KxLayoutPrintSettings{};
}

void CKxLayOut::SetViewRotations(double rx, double ry, double rz) {
  m_rotationX = rx;
  m_rotationY = ry;
  m_rotationZ = rz;
}

void CKxLayOut::SetDocument(KxDocumentInterface* document) {
  CKxFigure::SetDocument(document);
  AttachDocument(document);
  // The list holds its own document setting, so it has to be told separately.
  m_entities->SetDocument(document);
}

void CKxLayOut::Update() {
  CKxFigure::Update();
  KxUpdateMembers(*m_entities);
}

int CKxLayOut::GetExtents(C_extents& box, BOOL filter) {
  // Whatever the caller had in the box is dropped, so the union starts empty.
  box = C_extents{};
  for (CKxFigure& figure : KxLiveMembers<CKxFigure>(*m_entities)) {
    if (filter && !figure.IsVisible()) continue;
    C_extents part;
    figure.GetExtents(part, filter);
    C_extents::Unite(box, part);
  }
  // Also reached when the filter hides every entity. Limits 0, 0, 12, 9 at elevation 5 give a flat
  // box from (0, 0, 5) to (12, 9, 5).
  if (box.IsEmpty()) {
    const double z = GetElevation(false);
    C_extents::AddXYZ(box, m_limits[0], m_limits[1], z);
    C_extents::AddXYZ(box, m_limits[2], m_limits[3], z);
  }
  return 1;
}

void CKxLayOut::RedrawExtents(int /*margin*/) {
  const KxDrawingTables* tables = KxDrawingTables::Of(GetDocument());
  KxFigureControl* control = FigureControl();
  if (!tables || tables->IsReleased() || !control || (control->GetActionValidates() & kKxActionNoRepaint) != 0) {
    return;
  }
  KxFigureView* view = control->GetView();
  if (!view) return;
  // Only the layout being drawn invalidates the view, and then the whole client area; the margin
  // plays no part.
  if (&tables->GetDrawnLayout() == this) view->Invalidate(view->GetClientRect(), false);
}

void CKxLayOut::AfterCopy(CKxLayOut& clone) const {
  // The clone's list gets the document before the first copy is added; a figure whose Clone gives
  // null is left out.
  clone.m_entities->SetDocument(GetDocument());
  for (CKxFigure& figure : KxLiveMembers<CKxFigure>(*m_entities)) {
    if (CKxFigure* copy = figure.Clone()) clone.m_entities->Add(copy);
  }
}

void CKxLayOut::SetActiveViewPort(CKxFigure* viewport) {
  // A figure outside this layout's entities counts as null, which also puts the layout back in
  // paper space.
  m_activeViewPort = viewport && m_entities->Find(viewport) ? viewport : nullptr;
  m_spaceMode = m_activeViewPort ? SPACEMOD_MODEL : SPACEMOD_PAPER;
}

// Membership is tested at each call because an entity can go without the stored pointer being
// cleared; neither field changes here.
CKxFigure* CKxLayOut::GetActiveViewPort() const {
  return m_activeViewPort && m_entities->Find(m_activeViewPort) ? m_activeViewPort : nullptr;
}

void CKxLayOut::SetSpaceMode(LONG mode) {
  m_spaceMode = mode;
  if (mode == SPACEMOD_PAPER) {
    m_activeViewPort = nullptr;
  } else if (mode == SPACEMOD_MODEL) {
    // The first live viewport in list order replaces the current one. If there is none, the mode
    // is still stored and the pointer stays as it was.
    for (CKxFigure& figure : KxLiveMembers<CKxFigure>(*m_entities)) {
      if (figure.GetTypeCode() == kxTypeViewPort) {
        m_activeViewPort = &figure;
        break;
      }
    }
  }
}
