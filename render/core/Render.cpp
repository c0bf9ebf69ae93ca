#include "render/core/Render.h"

#include <algorithm>
#include <cstdlib>

#include "core/figure/Figure.h"
#include "platform/gdi/Gdi.h"
#include "platform/mfc/OleLock.h"
#include "render/text/TextDrawing.h"
#include "typelib/runtime/InterfaceTraits.h"

namespace {

// The named members of one render given the values of another's.
template <auto... members>
void CopyMembers(KxgeoRender& to, const KxgeoRender& from) {
  ((to.*members = from.*members), ...);
}

}  // namespace

// A live render holds one module lock, as every automation object does.
KxgeoRender::KxgeoRender() : palette(CColorTable::Create()) {
  AfxOleLockApp();
  ResetState();
  // Texts reach the device through the render layer's roads only once a
  // render exists to draw on.
  KxInstallTextDrawingRoads(&KxDrawTextRoads);
}

KxgeoRender::~KxgeoRender() {
  ReleaseDevice();
  AfxOleUnlockApp();
}

// --- IUnknown ---------------------------------------------------------------

HRESULT KxgeoRender::QueryInterface(REFIID riid, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (!KxInterfaceTraits<kxRender>::Answers(riid)) return E_NOINTERFACE;
  *object = static_cast<kxRender*>(this);
  AddRef();
  return S_OK;
}

ULONG KxgeoRender::AddRef() { return ++refCount; }

ULONG KxgeoRender::Release() {
  const ULONG count = --refCount;
  if (count == 0) delete this;
  return count;
}

// --- state ------------------------------------------------------------------

void KxgeoRender::ResetState() {
  shadingFactor = 1.0;
  referenceDc = nullptr;
  snapState.hitSubElement = 0;
  snapState.reference = KxPoint3d{};
  snapState.mask = 0;
  snapState.chain.Free();
  overrideActive = 0;
  overridePenColor.SetColorIndex(7);
  overrideFillColor.SetColorIndex(7);
  overrideFillBkColor.SetColorIndex(0);
  overridePenStyle = 0;
  overridePenWidth = 0.0;
  moveCount = 0;
  lineTypeTable = nullptr;
  pathOpen = 0;
  pathFilled = 0;
  allFaceEdges = 0;
  if (fillRegion != nullptr) DeleteObject(fillRegion);
  fillRegion = nullptr;
  if (savedClipRegion != nullptr) DeleteObject(savedClipRegion);
  savedClipRegion = nullptr;
  fillMode = 0;
  fillFlags = 0;
  fillColor.SetColorIndex(0);
  lineTypeScale = 1.0;
  textured = 0;
  blackWhite = 0;
  penWidthByColor.fill(0.0);
  lineWeightWidth = 0;
  penCaps = 1;
  currentPosition = KxPoint3d{};
  penStyle = -100;
  penWidthPixels = 0;
  penColor.SetColorIndex(0);
  viewHeight = 1.0;
  curveResolution = 500;
  viewCentre = KxPoint3d{};
  stackDepth = 0;
  matrixStack.fill(KxMatrix{});
  matrixIsIdentity.fill(true);
  worldWindow.fill(0.0);
  perspectiveNear = 0.05;
  lensAngle = 45.0;
  perspective = 0;
  listsShared = 0;
  pickHit = 0;
  for (CString& text : unitStrings) text.Empty();
  auxObject.reset();
  pickPoint = {0, 0};
  selectBuffer.fill(0);
  pickAperture = 5.0;
  currentFigure = nullptr;
  pointsOnly = 0;
  drawFlag18 = 0;
  imageKeyColor = -1;
  unitScale = 1.0;
  drawFlags = 0;
  mirrorSign = 1.0;
  singleDot = 0;
  hitFigure = nullptr;
  hitMatrix = KxMatrix{};
}

LONG KxgeoRender::SetCurveResolution(LONG n) {
  // The magnitude of INT_MIN does not fit: it is past the limit anyway.
  const LONG magnitude = n == INT32_MIN ? kMaxCurveResolution : std::abs(n);
  curveResolution = magnitude < 1 ? 1 : (magnitude > kMaxCurveResolution ? kMaxCurveResolution : magnitude);
  return curveResolution;
}

void KxgeoRender::SetDrawFlags(DWORD flags) {
  drawFlags = flags;
  drawFlag18 = (flags >> 18) & 1u;
}

LONG KxgeoRender::SetRop(LONG value) {
  const LONG previous = rop;
  rop = value;
  if (hdc != nullptr) return SetROP2(hdc, value);
  return previous;
}

HRESULT KxgeoRender::SetRenderMode(LONG mode) {
  renderMode = mode;
  if ((mode & (kxc_3D | kxc_HIDE)) == kxc_HIDE) {
    renderMode = kxc_3D | kxc_HIDE;
  } else if (mode <= 4) {
    return S_OK;
  }
  Setup3DView();
  if (glContext == nullptr) renderMode = 2;
  return S_OK;
}

void KxgeoRender::CopyViewFrom(const KxgeoRender* source) {
  if (source == nullptr) return;
  ResetState();
  // Before SetView: the projection, and the size a view SetView refuses keeps.
  CopyMembers<&KxgeoRender::perspective, &KxgeoRender::perspectiveNear, &KxgeoRender::lensAngle,
              &KxgeoRender::outputRect, &KxgeoRender::pixelWidth, &KxgeoRender::pixelHeight,
              &KxgeoRender::curveResolution>(*this, *source);
  SetView(source->pixelWidth, source->pixelHeight, source->pixelOffsetX, source->pixelOffsetY, source->viewHeight,
          source->viewCentre.x, source->viewCentre.y, source->viewCentre.z, nullptr);
  SetCurrentMatrix(source->CurrentMatrix());
  if (palette && source->palette) {
    KxPaletteEntries entries;
    std::copy_n(source->palette->GetEntries(), kKxPaletteSize, entries.begin());
    palette->SetEntries(entries);
  }
  // The print settings and what the scene brings.
  CopyMembers<&KxgeoRender::blackWhite, &KxgeoRender::penWidthByColor, &KxgeoRender::penCaps, &KxgeoRender::printMode,
              &KxgeoRender::drawLayout, &KxgeoRender::sceneExtents, &KxgeoRender::materials, &KxgeoRender::drawFlag18>(
      *this, *source);
  SetDrawFlags(source->drawFlags);
}

// --- 3D back end --------------------------------------------------------------
// The back end's entry points are never bound, so no 3D context is made and
// every 3D mode falls back to GDI drawing.

bool KxgeoRender::CreateContext() { return false; }

void KxgeoRender::Setup3DView() {}

bool KxgeoRender::ShareLists(KxgeoRender* /*other*/) { return false; }
