#pragma once

// KxDraw::PlainLineRoad: the road of one list walk for the figure a large
// drawing holds most, a plain line (a line of the line class itself, of the
// document drawn silently, with only the common fields and no cache record
// of its own). While the walk draws at top level through the identity in a
// drawing mode, with no limit and no line-type pattern to widen a box, such
// a line is drawn as DrawFigureInWalk draws it through the general road,
// without asking again what holds for the whole walk: the same pixels,
// counts, pen and render state. Any figure the general road draws may
// change what the road relies on, so the walk reopens it after each.

#include <cstdint>
#include <optional>

#include "entities/line/Line.h"
#include "render/core/Render.h"

class CKxInsert;
class CKxObject;

namespace KxDraw {

class PlainLineRoad {
 public:
  // limit: as the list drawer's; a positive one closes the road.
  PlainLineRoad(KxgeoRender& render, const CKxInsert* insert, int limit, std::uint64_t walk);
  // Asks the walk's conditions again.
  void Reopen();
  // DrawFigureInWalk's result for a list member when the road is open and
  // the member is a plain line; nothing (and nothing done) otherwise.
  std::optional<int> Draw(CKxObject& member, int* count, bool testExtents) {
    // Inline, as the walk's step for most figures of a large drawing. The
    // class is asked without walking up the class tree; a class made from
    // the line's takes the general road.
    if (!m_open || member.GetRuntimeClass() != RUNTIME_CLASS(CKxLine)) return std::nullopt;
    auto& line = static_cast<CKxLine&>(member);
    if (!IsPlainLine(line)) return std::nullopt;
    return DrawLine(line, count, testExtents);
  }

 private:
  bool IsPlainLine(const CKxLine& line) const {
    return line.GetTypeCode() == kxTypeLine && line.GetDocument() == m_render.silentDrawDocument &&
           !line.KeepsCacheRecord() && !line.IsDeleted() && line.HasOnlyCommonFields();
  }
  // The dispatcher's steps, each as the general road takes them but without
  // the questions the road's conditions answer: no draw events, no drawing
  // parent to set, a box of its two ends alone (no thickness, pen width or
  // pattern) seen through the identity, and the segment of the world plane.
  int DrawLine(CKxLine& line, int* count, bool testExtents);

  KxgeoRender& m_render;
  const CKxInsert* m_insert;
  int m_limit;
  std::uint64_t m_walk;
  bool m_open = false;
  double m_pixelSize = 0.0;
  // The render's DC, found once while the road is open: nothing the road
  // draws deletes it, and the walk finds it again after each figure of the
  // general road.
  KxHeldDcLines m_held{nullptr};
};

}  // namespace KxDraw
