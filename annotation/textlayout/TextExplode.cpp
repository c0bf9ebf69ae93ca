/*
 * Gathers the flattened glyph outlines of a text into one hatch. The outlines come from a memory
 * DC in font units; each point passes through the placement matrix, and the path types cut the
 * stream of points into contours. The text isn't measured again: its width is recovered from the
 * box, which must therefore belong to the same args.
 */
#include "annotation/textlayout/TextExplode.h"

#include <algorithm>
#include <vector>

#include "annotation/textlayout/TextLayout.h"
#include "annotation/textlayout/TrueTypeFont.h"
#include "core/geometry/PolygonArea.h"
#include "entities/polyhatch/PolyHatch.h"
#include "platform/gdi/Gdi.h"

namespace {

constexpr LONG kClockwiseLoop = 0;
constexpr LONG kCounterClockwiseLoop = 16;

// The glyph contours being gathered into the hatch.
class ContourCollector {
 public:
  explicit ContourCollector(CKxPolyHatch& hatch) : hatch_(hatch) {}

  // Finishing first keeps a contour that ended without a close flag.
  void Start(const KxPoint3d& p) {
    Finish();
    points_.push_back(p);
  }
  void Add(const KxPoint3d& p) {
    if (!points_.empty()) points_.push_back(p);
  }
  // Does nothing when no points are held, so it can follow a closed figure, a new start or the end
  // of the path.
  void Finish() {
    if (points_.empty()) return;
    std::vector<PlineVertex> vertices;
    vertices.reserve(points_.size());
    for (const KxPoint3d& p : points_) vertices.emplace_back(p, 0.0, 0);
    // The area is taken after placement, so mirroring a text swaps the values of its contours. A
    // zero area gives 16.
    const LONG loop = KxSignedArea2d(points_) > 0.0 ? kClockwiseLoop : kCounterClockwiseLoop;
    hatch_.AppendBoundary(std::move(vertices), loop, true);
    points_.clear();
  }

 private:
  CKxPolyHatch& hatch_;
  std::vector<KxPoint3d> points_;
};

}  // namespace

KxObjectRef<CKxPolyHatch> KxDraw::ExplodeText(const KxTextDrawArgs& args, const KxTextBox& box) {
  const KxMeasuringDc dc;
  if (dc.get() == nullptr) return nullptr;
  const KxTextFontSetup setup(dc.get(), KxTextFontDescription(args));
  if (!setup.font.ok()) return nullptr;
  const KxTextFontMetrics& metrics = setup.metrics;
  const double k = KxTrueTypeScale(args.height, metrics);
  const double widthFactor = KxWidthFactorOf(args);
  // Undoes the box's horizontal scale to get back to font units. With height 2 and ascent 800, k
  // is 0.0025, so a box 5 wide at width factor 1 gives 2000.
  const double width = KxDistance3d(box[0], box[1]) / (k * widthFactor);
  const KxTextOffsets offsets =
      KxJustificationOffsets(args.horJust, args.verJust, width, metrics.ascent, metrics.descent);
  const KxMatrix placement =
      KxTextPlacement(args, offsets, KxMirroredScale(args.generation, k * widthFactor, k, 1.0), true);

  const KxFlatTextOutline outline = KxTextOutline(dc.get(), args.text);
  if (outline.points.empty()) return nullptr;

  KxObjectRef<CKxPolyHatch> hatch = KxMakeObject<CKxPolyHatch>();
  ContourCollector contours(*hatch);
  for (std::size_t i = 0; i < outline.points.size(); ++i) {
    const POINT& point = outline.points[i];
    // Device y grows downwards, so it is negated: (100, -800) on the DC is 800 above the baseline.
    const KxPoint3d p = KxMatrix::TransformPoint(placement, KxPoint3d{double(point.x), -double(point.y), 0.0});
    switch (outline.types[i]) {
      case PT_MOVETO:
        contours.Start(p);
        break;
      case PT_LINETO:
        contours.Add(p);
        break;
      case PT_LINETO | PT_CLOSEFIGURE:
        contours.Add(p);
        contours.Finish();
        break;
      // Flattening has already turned curves into lines, so curve types need no case.
      default:
        break;
    }
  }
  contours.Finish();
  return hatch;
}
