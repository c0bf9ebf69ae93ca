/*
 * Keeps a rectangle, a scale and a copied picture in step. The file name leads to a block in the
 * document's picture list, the entity copies that block, and the pixel size read from the copy
 * sets the aspect that the width, height and scale setters enforce. Without a readable pixel size
 * the sides stay independent. The clip polygon is held in picture pixels and becomes world points
 * only on request, so resizing or turning the image leaves its vertices alone.
 */
#include "entities/image/Image.h"

#include <cmath>
#include <span>

#include "core/figure/RecordedChange.h"
#include "core/geometry/Matrix.h"
#include "core/object/ObjectFactory.h"
#include "core/record/FieldTable.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "document/pictures/DocumentPictures.h"
#include "document/pictures/PackedDib.h"
#include "entities/common/ObjectBox.h"

IMPLEMENT_DYNCREATE(CKxImage, CKxRect)

namespace {

// The entity keeps its own copy: the list may drop or replace its block
// while the entity lives.
KxGlobalBlock CopyOfBlock(HGLOBAL block) {
  if (!block) return {};
  const KxGlobalBytes bytes(block);
  return KxGlobalBlock::CopyOf(bytes.Bytes());
}

}  // namespace

// The display flags and scale have no initialisers of their own; the field table gives them 9
// (draw picture 1 plus transparent 8) and 1.0.
CKxImage::CKxImage() : CKxRect(kTypeCode, KxTypeNameOf(kTypeCode)) { StoredFields().ApplyDefaults(*this); }

CKxImage::~CKxImage() = default;

LPUNKNOWN CKxImage::GetEntityInterface(const IID& iid) {
  return KxAutomationPartOnDemand<kxImage, CKxImage>::AnswerFor(*this, iid);
}

// --- the picture ----------------------------------------------------------------------

bool CKxImage::LoadImage(const CString& name) {
  m_fileName = name;
  FindPicture();
  return static_cast<bool>(m_picture);
}

// Without a document picture list the copy already held stays. With one, the copy is replaced even
// when the lookup yields a null block, which leaves the image with no picture.
void CKxImage::FindPicture() {
  KxDocumentPictures* pictures = KxDocumentPictures::Of(GetDocument());
  if (!pictures) return;
  m_picture = CopyOfBlock(pictures->AddPicture(m_fileName));
}

bool CKxImage::GetImagePixelSize(double& width, double& height) const {
  if (m_picture) {
    const KxGlobalBytes bytes(m_picture.Get());
    const auto layout = KxCheckPackedDib(bytes.Bytes());
    // A DIB height may be negative for rows stored top down, so only zero is refused here and the
    // sign is dropped below: -480 is reported as 480.
    if (layout && layout->width > 0 && layout->height != 0) {
      width = static_cast<double>(layout->width);
      height = std::abs(static_cast<double>(layout->height));
      return true;
    }
  }
  // Both outputs are filled on failure too; GetOutlinePoints relies on this and ignores the
  // result.
  width = GetWidth();
  height = GetHeight();
  return false;
}

// The width leads: at width 4 an 800 by 600 picture gives scale 4 and height 4 * 600 / 800 = 3.
// Without a pixel size neither the scale nor the height changes.
void CKxImage::FollowWidth() {
  double pixelWidth = 0.0, pixelHeight = 0.0;
  if (!GetImagePixelSize(pixelWidth, pixelHeight)) return;
  m_imageScale = GetWidth();
  SetHeightValue(GetWidth() * pixelHeight / pixelWidth);
}

// --- setters --------------------------------------------------------------------------

void CKxImage::SetDisplay(WORD flags) {
  KxRecordedChange(*this, [&] { m_display = flags; });
}

void CKxImage::SetImageFileName(const CString& name) {
  KxRecordedChange(*this, [&] {
    // The picture must be loaded before FollowWidth, which takes the aspect from the copy now
    // held.
    LoadImage(name);
    FollowWidth();
  });
}

void CKxImage::SetImageScale(double scale) {
  if (!std::isfinite(scale)) return;
  KxRecordedChange(*this, [&] {
    m_imageScale = scale;
    double pixelWidth = 0.0, pixelHeight = 0.0;
    // Without a pixel size only the scale is stored and the rectangle keeps its sides.
    if (GetImagePixelSize(pixelWidth, pixelHeight)) {
      SetWidthValue(scale);
      SetHeightValue(scale * pixelHeight / pixelWidth);
    }
  });
}

bool CKxImage::SetWidth(double width) {
  // The base stores the width first because FollowWidth reads it back; a refused width changes
  // nothing here.
  if (!CKxRect::SetWidth(width)) return false;
  FollowWidth();
  return true;
}

bool CKxImage::SetHeight(double height) {
  if (!CKxRect::SetHeight(height)) return false;
  double pixelWidth = 0.0, pixelHeight = 0.0;
  if (GetImagePixelSize(pixelWidth, pixelHeight)) {
    // The height leads here: height 3 on an 800 by 600 picture gives width 800 * 3 / 600 = 4, and
    // the scale then takes that width.
    SetWidthValue(pixelWidth * height / pixelHeight);
    m_imageScale = GetWidth();
  }
  return true;
}

void CKxImage::SetClipVertices(std::vector<PlineVertex> vertices) {
  KxRecordedChange(*this, [&] {
    m_clip = std::move(vertices);
    // The clip has straight sides only, and its records carry just x, y and z, so bulges and flags
    // are cleared on entry.
    for (PlineVertex& v : m_clip) {
      v.bulge = 0.0;
      v.flags = 0;
    }
  });
}

// --- the clip polygon -----------------------------------------------------------------

bool CKxImage::ClipsToPolygon() const { return (m_display & kClipToPolygon) != 0 && m_clip.size() >= 3; }

std::vector<KxPoint3d> CKxImage::GetOutlinePoints() const {
  std::vector<KxPoint3d> points;
  double pixelWidth = 0.0, pixelHeight = 0.0;
  GetImagePixelSize(pixelWidth, pixelHeight);
  if (m_clip.empty() || pixelHeight == 0.0) return points;
  // One factor for both axes: the picture keeps its aspect in the rectangle.
  const double factor = GetHeight() / pixelHeight;
  const double c = std::cos(GetRotation()), s = std::sin(GetRotation());
  KxMatrix toWorld;
  KxMatrix::FromExtrusion(GetExtrusion(), toWorld);
  points.reserve(m_clip.size());
  for (const PlineVertex& v : m_clip) {
    // Picture y runs down and the rectangle's runs up, hence the subtraction. With height 3 and
    // 600 pixel rows the factor is 0.005, so vertex (200, 100) lands at (1, 2.5) before the turn
    // and the shift to the insertion point.
    const double x = v.x * factor, y = GetHeight() - v.y * factor;
    const KxPoint3d turned{x * c - y * s + GetInsertionPoint().x, x * s + y * c + GetInsertionPoint().y, v.z};
    points.push_back(KxMatrix::TransformPoint(toWorld, turned));
  }
  return points;
}

// --- the figure contract --------------------------------------------------------------

void CKxImage::Transformby(const KxMatrix& m, int flag) {
  // The factor along the width: the image's X axis through m.
  KxMatrix toWorld, toObject;
  // The frame and rotation must be read before the base call below, which transforms the rectangle
  // they describe.
  KxExtrusionFrame(*this, toWorld, toObject);
  const KxPoint3d origin = KxMatrix::TransformPoint(toWorld, {0.0, 0.0, 0.0});
  const KxPoint3d along = KxMatrix::TransformPoint(toWorld, {std::cos(GetRotation()), std::sin(GetRotation()), 0.0});
  const KxPoint3d a = KxMatrix::TransformPoint(m, origin), b = KxMatrix::TransformPoint(m, along);
  // The two points start one unit apart, so their distance after m is the stretch along the width;
  // a move cancels out and a uniform doubling gives 2.
  const double factor = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
  CKxRect::Transformby(m, flag);
  if (std::isfinite(factor)) m_imageScale *= factor;
}

void CKxImage::ScaleImpl(double baseX, double baseY, double baseZ, double sx, double sy, double sz, double angle) {
  CKxRect::ScaleImpl(baseX, baseY, baseZ, sx, sy, sz, angle);
  // Width is forced first, so it decides the aspect. If the base leaves 8 by 3 for an 800 by 600
  // picture, this makes the height 6, and the next call derives width 8 again. In reverse order
  // the result would be 4 by 3.
  SetWidth(GetWidth());
  SetHeight(GetHeight());
}

CKxFigure* CKxImage::Clone() {
  auto* clone = new CKxImage;
  clone->CopyRectFrom(*this);
  StoredFields().CopyFields(*clone, *this);
  // The picture is not among the stored fields, so CopyFields does not bring it; the clone gets a
  // block of its own.
  clone->m_picture = CopyOfBlock(m_picture.Get());
  return clone;
}

void CKxImage::Update() {
  CKxFigure::Update();
  FindPicture();
}

// --- kxImage --------------------------------------------------------------------------

void CKxImage::get_ClipBoundary(VARIANT& out) const {
  std::vector<KxPoint3d> points;
  points.reserve(m_clip.size());
  for (const PlineVertex& v : m_clip) points.push_back(v.GetPoint());
  if (points.empty()) {
    VariantClear(&out);
    return;
  }
  PointsToVariant(points.data(), points.size(), out);
}

void CKxImage::put_ClipBoundary(const VARIANT& points) {
  CArray<PlineVertex> read;
  VariantToPlineVertices(points, read);
  std::vector<PlineVertex> vertices;
  // A variant that yields no vertices empties the clip polygon.
  for (INT_PTR i = 0; i < read.GetSize(); ++i) vertices.push_back(read[i]);
  SetClipVertices(std::move(vertices));
}

HRESULT CKxImage::get_ShowBoundary(VARIANT_BOOL* shown) const {
  if (!shown) return E_POINTER;
  *shown = (m_display & kNoBorder) == 0 ? 1 : 0;
  return S_OK;
}

HRESULT CKxImage::put_ShowBoundary(VARIANT_BOOL shown) {
  // The flag means no border, so showing clears it and hiding sets it, with the other bits kept: 9
  // becomes 25 when hidden and 9 again when shown.
  SetDisplay(shown ? static_cast<WORD>(m_display & ~kNoBorder) : static_cast<WORD>(m_display | kNoBorder));
  return S_OK;
}
