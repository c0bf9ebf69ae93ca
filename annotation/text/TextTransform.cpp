// A text under a 4x4 matrix: it stays a text. Its points move, its height,
// width factor and rotation follow the matrix in its new object plane, and
// a mirror toggles its mirror flags -- unless the drawing keeps mirrored
// texts readable (mirror-text setting 0), when a mirror without scaling
// turns the text so that it reads left to right again inside its mirrored
// box.

#include <cmath>
#include <numbers>
#include <utility>

#include "annotation/text/Text.h"
#include "core/convert/EcsPoints.h"
#include "document/settings/DocumentSettings.h"
#include "entities/common/ObjectBox.h"
#include "entities/common/WorldPointsTransform.h"

namespace {

constexpr double kMirrorTolerance = 1e-7;
constexpr double kFlatTolerance = 1e-8;
constexpr double kHalfTurnTolerance = 1e-5;

// A mirror about a line of the x-y plane, with any rotation about z and any
// move, but no scaling.
bool IsPlaneMirror(const KxMatrix& m) {
  double sx = 0.0, sy = 0.0, sz = 0.0, rz = 0.0, ox = 0.0, oy = 0.0, oz = 0.0;
  KxVector n;
  KxMatrix::Decompose(m, sx, sy, sz, rz, n, ox, oy, oz);
  return std::abs(sx - 1.0) <= kMirrorTolerance && std::abs(sy + 1.0) <= kMirrorTolerance &&
         std::abs(sz - 1.0) <= kMirrorTolerance && std::abs(n.x) <= kMirrorTolerance &&
         std::abs(n.y) <= kMirrorTolerance && std::abs(n.z - 1.0) <= kMirrorTolerance;
}

// Into [0, 2pi), a value a rounding short of a full turn taken as 0.
double NormalizedTurn(double angle) {
  double turned = std::fmod(angle, 2.0 * std::numbers::pi);
  if (turned < 0.0) turned += 2.0 * std::numbers::pi;
  return 2.0 * std::numbers::pi - turned <= kFlatTolerance ? 0.0 : turned;
}

WORD SwappedLeftRight(WORD justify) {
  if (justify == KxTextHorLeft) return KxTextHorRight;
  if (justify == KxTextHorRight) return KxTextHorLeft;
  return justify;
}

}  // namespace

void CKxText::Transformby(const KxMatrix& m, int flag) {
  if (KxMatrix::Classify(m) == 0) return;
  const double rotationBefore = m_rotation;
  const KxDocumentSettings* settings = KxDocumentSettings::Of(GetDocument());
  const bool readable = settings && settings->GetValues().mirrorText == 0 && IsPlaneMirror(m);

  const KxEcsFrame frame = KxCalcEcsPoints(GetExtrusion(), m, m_rotation, 0.0, 0.0);
  KxTransformFigureFrame(*this, frame, m, flag);
  // The fields are written directly: the kept box stays valid, so the
  // readable rule below sees the corners moved with the text.
  m_insertion = KxMatrix::TransformPoint(m, m_insertion);
  m_alignment = KxMatrix::TransformPoint(m, m_alignment);
  for (KxPoint3d& corner : m_box) corner = KxMatrix::TransformPoint(m, corner);
  m_height *= std::abs(frame.yScale);
  m_rotation = NormalizedTurn(frame.angle1);
  // A matrix that collapses the text's y axis leaves the factor as it is.
  if (frame.yScale != 0.0) m_widthFactor *= std::abs(frame.xScale / frame.yScale);
  if (frame.xScale < 0.0) m_flag ^= kKxTextBackward;
  if (frame.yScale < 0.0) m_flag ^= kKxTextUpsideDown;
  if (m_flag != 0 && readable) KeepReadable(rotationBefore);
  CKxFigure::Transformby(m, flag);
}

void CKxText::KeepReadable(double rotationBefore) {
  KxMatrix toWorld, toObject;
  KxExtrusionFrame(*this, toWorld, toObject);
  KxPoint3d insertion = KxMatrix::TransformPoint(toObject, m_insertion);
  const double boxHeight = std::hypot(m_box[3].x - m_box[0].x, m_box[3].y - m_box[0].y);
  const double extra = boxHeight - m_height;
  // A text that cannot be measured has no box to read its sides from: it
  // keeps the mirror flags the matrix gave it.
  C_extents box;
  if (!GetExtents(box, TRUE)) return;
  if (m_box[1].x - m_box[0].x <= kFlatTolerance) {
    m_flag ^= kKxTextBackward;
    m_horJustify = SwappedLeftRight(m_horJustify);
  }
  if (m_box[3].y - m_box[0].y <= kFlatTolerance) {
    m_flag ^= kKxTextUpsideDown;
    ShiftInsertion(insertion, boxHeight, extra);
  }
  if ((m_flag & kKxTextBackward) && (m_flag & kKxTextUpsideDown)) {
    m_rotation = NormalizedTurn(m_rotation + std::numbers::pi);
    m_flag = 0;
  }
  if (std::abs(NormalizedTurn(m_rotation - rotationBefore) - std::numbers::pi) <= kHalfTurnTolerance) {
    m_rotation -= std::numbers::pi;
    m_horJustify = SwappedLeftRight(m_horJustify);
    ShiftInsertion(insertion, boxHeight, extra);
  }
  if (m_flag & kKxTextBackward) {
    m_flag &= static_cast<WORD>(~kKxTextBackward);
    m_horJustify = SwappedLeftRight(m_horJustify);
  }
  if (m_flag & kKxTextUpsideDown) {
    m_flag &= static_cast<WORD>(~kKxTextUpsideDown);
    ShiftInsertion(insertion, boxHeight, extra);
  }
  m_insertion = KxMatrix::TransformPoint(toWorld, insertion);
}

// Across the text's cell, so that the same justification holds on the
// other side of the baseline.
void CKxText::ShiftInsertion(KxPoint3d& objectInsertion, double boxHeight, double extra) const {
  double distance = 0.0;
  switch (m_verJustify) {
    case KxTextVerTop:
      distance = m_height;
      break;
    case KxTextVerBottom:
      distance = -boxHeight - extra;
      break;
    case KxTextVerBaseLine:
      distance = -m_height;
      break;
    case KxTextVerCen:
      distance = -extra;
      break;
    default:
      return;
  }
  const double z = objectInsertion.z;
  objectInsertion = KxPolarPoint(objectInsertion, m_rotation + std::numbers::pi / 2.0, distance);
  objectInsertion.z = z;
}
