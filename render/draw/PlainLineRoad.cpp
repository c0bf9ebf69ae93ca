#include "render/draw/PlainLineRoad.h"

#include <algorithm>

#include "entities/common/LineTypePatternBox.h"
#include "render/draw/DrawFigure.h"
#include "render/draw/DrawMemo.h"

KxDraw::PlainLineRoad::PlainLineRoad(KxgeoRender& render, const CKxInsert* insert, int limit, std::uint64_t walk)
    : m_render(render), m_insert(insert), m_limit(limit), m_walk(walk) {
  Reopen();
}

void KxDraw::PlainLineRoad::Reopen() {
  // Silent at top level through the identity in a drawing mode (no insert,
  // so no highlight to take or put back); a limit is counted against by the
  // general road.
  m_open = m_walk != 0 && !m_insert && m_limit <= 0 && m_render.silentDrawDocument && m_render.CanDrawPlainSegments() &&
           !KxGetLineTypePatternBoxProvider();
  // A render without a DC draws through the general road, which knows what
  // that leaves.
  m_held = KxHeldDcLines(m_open ? m_render.hdc : nullptr);
  m_open = m_open && m_held.IsHeld();
  m_pixelSize = m_open ? m_render.GetPixelSize() : 0.0;
}

int KxDraw::PlainLineRoad::DrawLine(CKxLine& line, int* count, bool testExtents) {
  KxgeoRender& render = m_render;
  render.snapState.hitSubElement = 0;
  // Its common fields are the defaults, which the memo need not read; the
  // getters of the line class itself need no virtual call.
  const KxDrawSettled* recent = render.drawMemo.FindRecentAtTop(
      m_walk, line.GetLayerNameText(), render.silentDrawDocument, line.GetPenColorValue(), line.CKxLine::GetPenStyle(),
      line.GetLineWeight(), line.CKxLine::GetHighLight());
  const KxDrawSettled& settled = recent ? *recent : SettleInWalk(render, line, nullptr, m_walk);
  render.lineTypeTable = settled.lineTypes;
  if (!settled.visible) return 0;
  const KxPoint3d& a = line.GetStart();
  const KxPoint3d& b = line.GetEnd();
  const KxSegmentBox box(a, b);
  const double s = m_pixelSize;
  if (testExtents) {
    // std::max, not the box's highs: an unordered pair (a NaN) is tested as
    // the general road tests it.
    const auto& [minX, minY, maxX, maxY] = render.worldWindow;
    const bool outside =
        box.lowX > maxX + s || minY - s > std::max(a.y, b.y) || minX - s > std::max(a.x, b.x) || box.lowY > maxY + s;
    if (outside) return 0;
  }
  render.lineWeightWidth = settled.lineWeightWidth;
  render.SelectPenValue(settled.style, settled.colour, settled.width, TRUE);
  const double scale = settled.lineTypeScale;
  if (scale != render.lineTypeScale) render.lineTypeScale = std::max(scale, kMinLineTypeScale);
  render.currentFigure = &line;
  render.pickHit = 0;
  render.DrawPlainSegment(a, b, box, s, m_held);
  if (count) ++*count;
  return 1;
}
