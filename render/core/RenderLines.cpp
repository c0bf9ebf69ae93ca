// Move-to, line-to, the segment clipper and the pixel line: the road every
// outline takes from world points to device pixels.

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/geometry/Tolerance.h"
#include "platform/gdi/Gdi.h"
#include "render/core/Render.h"
#include "render/core/RenderVectors.h"

namespace {

// The Cohen-Sutherland outcode against the widened window.
LONG Outcode(double x, double y, const std::array<double, 4>& window, double margin) {
  LONG code = 0;
  if (x < window[0] - margin) {
    code |= 1;
  } else if (x > window[2] + margin) {
    code |= 2;
  }
  if (y < window[1] - margin) {
    code |= 4;
  } else if (y > window[3] + margin) {
    code |= 8;
  }
  return code;
}

}  // namespace

POINT KxgeoRender::MapToPixel(const KxPoint3d& world) {
  // Not through the table: the primitives map with this render's own rule.
  return PixelAt(world.x, world.y, GetPixelSize());
}

void KxgeoRender::MoveTo(const KxPoint3d& p) {
  currentPosition = p;
  if (Is3DMode()) return;
  KxPoint3d q;
  TransformByCurrent(p, q);
  const POINT pixel = MapToPixel(q);
  if (renderMode > 1) {
    MoveToPixel(pixel);
  }
}

bool KxgeoRender::LineTo(const KxPoint3d& p) {
  const KxPoint3d from = currentPosition;
  currentPosition = p;
  KxPoint3d a;
  KxPoint3d b;
  if (regionPick != 0 && renderMode == 1) {
    TransformByCurrent(from, a);
    TransformByCurrent(p, b);
    double ax, ay, bx, by;
    const LONG code = ClipSegment(a, b, &ax, &ay, &bx, &by);
    regionOutcode = (regionOutcode == -1 ? 0 : regionOutcode) | code;
    return true;
  }
  if (Is3DMode()) return true;
  TransformByCurrent(from, a);
  TransformByCurrent(p, b);
  LONG code = 0;
  if (pathFilled == 0) {
    code = ClipSegment(a, b, &a.x, &a.y, &b.x, &b.y);
    if (code == 1) return false;
  }
  if (renderMode <= 1) {
    pickHit = 1;
    return true;
  }
  if (code == 2) {
    const POINT start = MapToPixel(a);
    MoveToPixel(start);
  }
  const POINT end = MapToPixel(b);
  LineToPixel(end.x, end.y);
  return true;
}

void KxgeoRender::MoveLineTo(const KxPoint3d& a, const KxPoint3d& b) {
  if (Is3DMode() || (regionPick != 0 && renderMode == 1)) {
    MoveTo(a);
    LineTo(b);
    return;
  }
  // MoveTo(a) and LineTo(b), each end taken through the matrix once; the
  // identity, as most segments meet it, is asked for once for both.
  currentPosition = b;
  KxPoint3d from = a;
  KxPoint3d to = b;
  if (!CurrentMatrixIsIdentity()) {
    KxMatrix::MultiplyPoint(CurrentMatrix(), a, from);
    KxMatrix::MultiplyPoint(CurrentMatrix(), b, to);
  }
  const double s = GetPixelSize();
  if (renderMode > 1) {
    const POINT start = PixelAt(from.x, from.y, s);
    MoveToPixel(start);
  }
  LONG code = 0;
  if (pathFilled == 0) {
    // Both ends inside the widened window (ClipSegment's outcodes both 0)
    // leave them as they are; only a segment that reaches out is clipped.
    // One test of the segment's box against the window says as much.
    const double margin = renderMode > 1 ? (penWidthPixels + 1.0) * s : 0.0;
    const auto [lowX, highX] = std::minmax(from.x, to.x);
    const auto [lowY, highY] = std::minmax(from.y, to.y);
    if (!(lowX >= worldWindow[0] - margin && highX <= worldWindow[2] + margin && lowY >= worldWindow[1] - margin &&
          highY <= worldWindow[3] + margin)) {
      code = ClipSegment(from, to, &from.x, &from.y, &to.x, &to.y);
      if (code == 1) return;
    }
  }
  if (renderMode <= 1) {
    pickHit = 1;
    return;
  }
  if (code == 2) {
    const POINT start = MapToPixel(from);
    MoveToPixel(start);
  }
  const POINT end = PixelAt(to.x, to.y, s);
  LineToPixel(end.x, end.y);
}

LONG KxgeoRender::ClipSegment(const KxPoint3d& a, const KxPoint3d& b, double* ax, double* ay, double* bx,
                              double* by) const {
  double x1 = a.x;
  double y1 = a.y;
  double x2 = b.x;
  double y2 = b.y;
  const double margin = renderMode > 1 ? (penWidthPixels + 1.0) * GetPixelSize() : 0.0;
  const double xmin = worldWindow[0] - margin;
  const double ymin = worldWindow[1] - margin;
  const double xmax = worldWindow[2] + margin;
  const double ymax = worldWindow[3] + margin;
  LONG code1 = Outcode(x1, y1, worldWindow, margin);
  LONG code2 = Outcode(x2, y2, worldWindow, margin);
  LONG result = 0;
  LONG outcome = -1;
  for (int moves = 0; moves < 4; ++moves) {
    if ((code1 & code2) != 0) {
      outcome = 1;
      break;
    }
    if ((code1 | code2) == 0) {
      outcome = result;
      break;
    }
    result = 2;
    const bool first = code1 != 0;
    const LONG code = first ? code1 : code2;
    double x;
    double y;
    if (code > 7) {
      y = ymax;
      x = x1 + (x2 - x1) * (y - y1) / (y2 - y1);
    } else if ((code & 4) != 0) {
      y = ymin;
      x = x1 + (x2 - x1) * (y - y1) / (y2 - y1);
    } else if ((code & 2) != 0) {
      x = xmax;
      y = y1 + (y2 - y1) * (x - x1) / (x2 - x1);
    } else {
      x = xmin;
      y = y1 + (y2 - y1) * (x - x1) / (x2 - x1);
    }
    if (first) {
      x1 = x;
      y1 = y;
      code1 = Outcode(x1, y1, worldWindow, margin);
    } else {
      x2 = x;
      y2 = y;
      code2 = Outcode(x2, y2, worldWindow, margin);
    }
  }
  // After four moves the segment counts as clipped without another test.
  if (outcome == -1) outcome = 2;
  *ax = x1;
  *ay = y1;
  *bx = x2;
  *by = y2;
  return outcome;
}

void KxgeoRender::SetPenPixel(LONG x, LONG y) {
  if (hdc == nullptr) return;
  // The colour the selected pen draws with: the pen selection has already
  // applied the black-and-white rule and the XOR contrast to it.
  COLORREF colour = PenColorRef();
  HGDIOBJ pen = GetCurrentObject(hdc, OBJ_PEN);
  const DWORD type = pen != nullptr ? GetObjectType(pen) : 0;
  if (type == OBJ_PEN) {
    LOGPEN described{};
    if (GetObject(pen, sizeof described, &described) == 0) return;
    if ((described.lopnStyle & PS_STYLE_MASK) == PS_NULL) return;
    colour = described.lopnColor;
  } else if (type == OBJ_EXTPEN) {
    std::vector<BYTE> bytes(static_cast<size_t>(std::max(GetObject(pen, 0, nullptr), 0)));
    if (bytes.size() < sizeof(EXTLOGPEN) || GetObject(pen, static_cast<int>(bytes.size()), bytes.data()) == 0) return;
    EXTLOGPEN described{};
    std::memcpy(&described, bytes.data(), sizeof described);
    if ((described.elpPenStyle & PS_STYLE_MASK) == PS_NULL || described.elpBrushStyle == BS_NULL) return;
    colour = described.elpColor;
  }
  // The pixel combines with what is there as the pen's line would, so XOR
  // feedback drawn twice leaves the picture as it was.
  const int mode = GetROP2(hdc);
  if (KxIsRop2(mode) && mode != R2_COPYPEN) {
    const COLORREF there = GetPixel(hdc, x, y);
    if (there == CLR_INVALID) return;
    colour = KxApplyRop2(mode, colour, there) & 0x00FFFFFFu;
  }
  SetPixelV(hdc, x, y, colour);
}

void KxgeoRender::DrawWorldSegment(const KxPoint3d& a, const KxPoint3d& b) {
  if (Is3DMode()) return;
  // The object frame is the world's and there are no edges, so the level a
  // push would make is the current one, with nothing to multiply or invert.
  // Only at the top of the stack, where a push stays put and the pop after
  // it moves down, is the pair made.
  const bool atTop = stackDepth >= kStackSize - 1;
  if (atTop) PushCurrentMatrix();
  if (!DrawLineTypedSegment(a, b)) MoveLineTo(a, b);
  if (atTop) PopMatrix();
}

void KxgeoRender::DrawClippedPlainSegment(const KxPoint3d& a, const KxPoint3d& b, double s) {
  KxPoint3d from = a;
  KxPoint3d to = b;
  const LONG code = ClipSegment(from, to, &from.x, &from.y, &to.x, &to.y);
  if (code == 1) return;
  if (code == 2) {
    const POINT clipped = MapToPixel(from);
    MoveToPixel(clipped);
  }
  const POINT end = PixelAt(to.x, to.y, s);
  LineToPixel(end.x, end.y);
}

bool KxgeoRender::DrawExtrudedLine(double x1, double y1, double z1, double x2, double y2, double z2, const KxVector& n,
                                   double thickness) {
  if (Is3DMode()) return true;
  KxPoint3d a{x1, y1, z1};
  KxPoint3d b{x2, y2, z2};
  const bool zAxis = KxIsZAxis(n);
  if (zAxis && thickness == 0.0) {
    DrawWorldSegment(a, b);
    return true;
  }
  const bool edges = thickness != 0.0 && !KxIsEqualPoint(n, ViewDirection());
  KxMatrix object;
  if (!zAxis) {
    ExtrusionToOcsMatrix(n, object);
    KxMatrix inverse;
    KxMatrix::Invert(object, inverse);
    KxMatrix::TransformXYZ(inverse, a.x, a.y, a.z, a.x, a.y, a.z);
    KxMatrix::TransformXYZ(inverse, b.x, b.y, b.z, b.x, b.y, b.z);
  }
  PushObjectMatrix(object);
  if (!DrawLineTypedSegment(a, b)) {
    MoveTo(a);
    LineTo(b);
  }
  if (edges) {
    const KxPoint3d liftedA{a.x, a.y, a.z + thickness};
    const KxPoint3d liftedB{b.x, b.y, b.z + thickness};
    MoveTo(liftedA);
    LineTo(liftedB);
    MoveTo(a);
    LineTo(liftedA);
    MoveTo(b);
    LineTo(liftedB);
  }
  PopMatrix();
  return true;
}

KxVector KxgeoRender::ViewDirection() const {
  KxMatrix inverse;
  KxMatrix::Invert(CurrentMatrix(), inverse);
  // (0, 0, 1) as a direction: the inverse's translation (a view's target
  // point) would otherwise tilt it, and the thickness of a figure seen
  // straight along it would be drawn over the figure itself.
  KxPoint3d direction{inverse(0, 2), inverse(1, 2), inverse(2, 2)};
  KxPoint3d::Normalize(direction);
  return direction;
}

LONG KxgeoRender::DrawPolyline(const PointList* points, const KxVector& n, double thickness) {
  if (Is3DMode()) return 0;
  if (points == nullptr) return -1;
  KxMatrix object;
  if (!KxIsZAxis(n)) ExtrusionToOcsMatrix(n, object);
  PushObjectMatrix(object);
  // A NaN thickness counts as one.
  const bool edges = !(thickness == 0.0) && !KxIsEqualPoint(n, ViewDirection());
  const bool snap = renderMode == 0;
  LONG tag = 0;
  if (!DrawLineTypedPolyline(*points)) {
    bool first = true;
    for (const PointNode& node : *points) {
      if (first) {
        MoveTo(node.Point());
        first = false;
      } else if (LineTo(node.Point()) && snap) {
        PopMatrix();
        return tag;
      }
      tag = node.tag;
    }
  } else if (!points->Empty()) {
    tag = points->Last()->tag;
  }
  if (edges) {
    bool first = true;
    for (const PointNode& node : *points) {
      const KxPoint3d lifted{node.x, node.y, node.z + thickness};
      if (first) {
        MoveTo(lifted);
        first = false;
      } else if (LineTo(lifted) && snap) {
        PopMatrix();
        return tag;
      }
      tag = node.tag;
    }
    for (const PointNode& node : *points) {
      MoveTo(node.Point());
      tag = node.tag;
      if (LineTo(KxPoint3d{node.x, node.y, node.z + thickness}) && snap) {
        PopMatrix();
        return tag;
      }
    }
  }
  PopMatrix();
  return tag;
}

COLORREF KxgeoRender::ColorRefOf(const kxCmEntityColor& color) const {
  if (color.IsIndexed()) return palette ? palette->GetColor(color.Index()) : 0;
  if (color.ColorMethod() == kxColorMethodTrueColor) {
    const DWORD value = color.GetColorValue();
    return RGB(static_cast<BYTE>(value >> 16), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value));
  }
  return 0;
}

COLORREF KxgeoRender::PenColorRef() const { return ColorRefOf(penColor); }
