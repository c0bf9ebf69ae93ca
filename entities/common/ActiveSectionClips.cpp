/*
 * Decides whether a figure survives the section clips of its document's active layout. Both point
 * tests first ask KxActiveSectionClips for the clips in force; null there means that nothing cuts,
 * so they answer true without looking at a point.
 */
#include "entities/common/ActiveSectionClips.h"

#include "core/figure/Figure.h"
#include "core/section/SectionClips.h"
#include "document/layouts/LayOut.h"
#include "document/tables/DrawingTables.h"

namespace {

// View modes up to this one are plane views: section clips do not apply.
constexpr LONG kLastPlaneViewMode = 4;

}  // namespace

const CkxSectionClips* KxActiveSectionClips(const CKxFigure& figure) {
  const KxDrawingTables* tables = KxDrawingTables::Of(figure.GetDocument());
  if (!tables) return nullptr;
  const CKxLayOut* layout = tables->GetActiveLayOut();
  // Mode 4 still counts as a plane view; 5 is the first mode in which clips can apply.
  if (!layout || layout->GetDrawMode() <= kLastPlaneViewMode) return nullptr;
  const CkxSectionClips& clips = layout->GetSections();
  return clips.CountEnabled() == 0 ? nullptr : &clips;
}

bool KxAnyPointInsideClips(const CKxFigure& figure, std::initializer_list<KxPoint3d> points, const KxMatrix* matrix) {
  const CkxSectionClips* clips = KxActiveSectionClips(figure);
  if (!clips) return true;
  for (const KxPoint3d& point : points) {
    if (clips->IsPointVisible(point, matrix)) return true;
  }
  return false;
}

bool KxCachedSamplesInsideClips(const CKxFigure& figure, const KxMatrix& toWorld, const KxMatrix* matrix) {
  const CkxSectionClips* clips = KxActiveSectionClips(figure);
  if (!clips) return true;
  const PointList* samples = figure.GetCachedSamplePoints();
  // Clips are in force by now, so a figure without cached samples counts as hidden, as does one
  // whose list is empty.
  if (!samples) return false;
  for (const PointNode& node : *samples) {
    if (clips->IsPointVisible(KxMatrix::TransformPoint(toWorld, node.Point()), matrix)) return true;
  }
  return false;
}
