/*
 * Turns the sampled outlines of one or two figures into closed pieces and packs them as a VARIANT
 * array of point arrays. The dispatch entry points lead to KxRegionsBetweenFigures, which samples
 * and orients the chains, marks where they cross and walks both in step, sending each stretch
 * through KxBuildRegion, KxCutRegion and FinishPiece. These steps communicate through the node
 * flag: crossing marks drive the walk, KxBuildRegion overwrites them with the side a node came
 * from, and KxCutRegion reads that side to take the outline apart again.
 */
#include "core/regions/RegionsBetween.h"

#include <memory>

#include "core/figure/Figure.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/geometry/PolygonArea.h"
#include "core/object/ObjectKind.h"
#include "core/variant/OleArrays.h"
#include "platform/com/SafeArray.h"

namespace {

constexpr std::int32_t kFromA = 1;
constexpr std::int32_t kFromB = 2;
constexpr std::int32_t kClosing = 3;

// Only the low 16 bits count, so flags of -1 and 65535 both pass; a foot is -2 in the same way.
bool IsCrossing(const PointNode& node) { return (node.flag & 0xFFFF) == 0xFFFF; }
bool IsFoot(const PointNode& node) { return (node.flag & 0xFFFF) == 0xFFFE; }

// The node at from is tested too, so a caller must step past a crossing before searching again or
// it gets the same one back.
PointList::iterator NextCrossing(PointList& chain, PointList::iterator from) {
  for (auto it = from; it != chain.end(); ++it) {
    if (IsCrossing(*it)) return it;
  }
  return chain.end();
}

PointNode WithFlag(PointNode node, std::int32_t flag) {
  node.flag = flag;
  return node;
}

// Appends the first point unless the chain already ends on it, so that the
// repeated closing steps do not stack copies of the same point.
void Close(PointList& piece) {
  if (piece.Empty()) return;
  const PointNode& first = *piece.Head();
  const PointNode& last = *piece.Last();
  // Exact comparison is enough because the closing node is a copy of the first. A lone point is
  // its own last node, hence the count test: it gets one copy, and a further call leaves the pair
  // alone.
  if (piece.Count() > 1 && first.x == last.x && first.y == last.y && first.z == last.z) return;
  piece.AppendNode(first);
}

std::unique_ptr<PointList> SampleChain(CKxFigure& figure, LONG resolution, double precision) {
  std::unique_ptr<PointList> chain;
  figure.CalcSamplePoints(static_cast<double>(resolution), precision, chain, FALSE);
  // Callers dereference the result, so a figure that gives no chain yields an empty one instead of
  // null.
  if (!chain) chain = std::make_unique<PointList>();
  return chain;
}

// Clockwise, as the signed area counts it positive.
void MakeClockwise(PointList& chain) {
  if (KxPolygonArea2d(chain) < 0.0) chain.Reverse();
}

// Steps of a finished piece: closed, clipped to the y band and, through a
// quarter turn, to the x band; then its point array's VARIANT.
CVariant FinishPiece(PointList piece, const KxRegionBounds& bounds) {
  // Closing first lets the clip see the edge from the last point to the first; the clip may open
  // the outline, so it is closed again afterwards.
  Close(piece);
  piece.ClipToBand(bounds.yMin, bounds.yMax);
  Close(piece);
  // Tests whether a bound is present, not its value, so an xMin of 0 still clips. The point (3, 5)
  // turns to about (-5, 3).
  if (bounds.xMin || bounds.xMax) {
    KxMatrix turn;
    KxMatrix back;
    KxMatrix::RotationZ(1.5707963267949, turn);
    KxMatrix::Invert(turn, back);
    piece.Transform(turn);
    piece.ClipToBand(bounds.xMin, bounds.xMax);  // after the turn the old x is the new y
    piece.Transform(back);
    Close(piece);
  }
  COlePointArray points;
  for (const PointNode& node : piece) points.Add(COlePoint(node.x, node.y, node.z));
  CVariant value;
  VariantCopy(value.out(), &points.GetVariant());
  return value;
}

KxRegionBounds BoundsFromFlags(double yMin, double yMax, double xMin, double xMax, LONG flags) {
  KxRegionBounds bounds;
  if (flags & kKxRegionYMin) bounds.yMin = yMin;
  if (flags & kKxRegionYMax) bounds.yMax = yMax;
  if (flags & kKxRegionXMin) bounds.xMin = xMin;
  if (flags & kKxRegionXMax) bounds.xMax = xMax;
  return bounds;
}

CKxFigure* FigureOf(IDispatch* object) { return KxObjectAs<CKxFigure>(FromDispatch(object)); }

}  // namespace

PointList KxBuildRegion(PointList& a, PointList::iterator a0, PointList::iterator a1, PointList& b,
                        PointList::iterator b0, PointList::iterator b1) {
  PointList region;
  if (a0 == a.end()) return region;
  const auto aEnd = a1 != a.end() ? a1 : a.Last();
  const auto bStart = b1 != b.end() ? b1 : b.Last();
  auto aStart = a0;
  // The caller passes the node after the previous crossing. Stepping back onto that crossing makes
  // neighbouring regions share it, leaving no gap; B's side does the same below.
  if (a0 != a.Head() && IsCrossing(*std::prev(a0))) aStart = std::prev(a0);
  auto bStop = b0;
  if (b0 != b.end() && b0 != b.Head() && IsCrossing(*std::prev(b0))) bStop = std::prev(b0);

  for (auto it = aStart;; ++it) {
    // Replacing the flag wipes the A-B crossing mark, so KxCutRegion does not take it for a
    // crossing with the cut.
    region.AppendNode(WithFlag(*it, kFromA));
    if (it == aEnd) break;
  }
  // B can run out before A does; b0 is then B's end and the region holds A's stretch alone.
  if (bStart != b.end() && bStop != b.end()) {
    for (auto it = bStart;; --it) {
      region.AppendNode(WithFlag(*it, kFromB));
      if (it == bStop || it == b.Head()) break;
    }
  }
  region.AppendNode(WithFlag(*aStart, kClosing));
  return region;
}

std::vector<PointList> KxCutRegion(const PointList& outline, PointList* cut) {
  std::vector<PointList> pieces;
  if (!cut) {
    pieces.push_back(outline.Copy());
    return pieces;
  }
  PointList p;
  PointList q;
  // The closing node goes to neither list, since each piece is closed anew. P keeps A's direction
  // and Q runs against B's, so P's end adjoins Q's head.
  for (const PointNode& node : outline) {
    if (node.flag == kFromA) p.AppendNode(node);
    if (node.flag == kFromB) q.AppendNode(node);
  }
  PointList::InsertIntersections(*cut, p, 1);
  bool anyFoot = false;
  for (const PointNode& node : p) {
    if (IsCrossing(node) && q.InsertNearestFoot(node)) anyFoot = true;
  }
  if (!anyFoot || q.Empty()) {
    pieces.push_back(outline.Copy());
    return pieces;
  }

  // Pairs cuts from P's head with feet from Q's tail. With P = p0 X p1 and Q = q0 F q1, the first
  // piece is p0 X F q1 and the last is X p1 q0 F, each then closed.
  auto previousCut = p.Head();
  auto previousFoot = q.Last();
  auto search = q.Last();
  for (auto cross = p.Head(); cross != p.end(); ++cross) {
    if (!IsCrossing(*cross)) continue;
    // The next foot met walking Q backward from the last one paired.
    auto foot = q.end();
    for (auto it = search;; --it) {
      if (IsFoot(*it)) {
        foot = it;
        break;
      }
      if (it == q.Head()) break;
    }
    if (foot == q.end()) break;
    PointList piece;
    for (auto it = previousCut;; ++it) {
      piece.AppendNode(*it);
      if (it == cross) break;
    }
    for (auto it = foot;; ++it) {
      piece.AppendNode(*it);
      if (it == previousFoot) break;
    }
    Close(piece);
    pieces.push_back(std::move(piece));
    previousCut = cross;
    previousFoot = foot;
    // Nothing lies before the head to search, so the walk ends here and the rest of P goes into
    // the last piece.
    if (foot == q.Head()) {
      search = q.end();
      break;
    }
    search = std::prev(foot);
  }
  PointList last;
  for (auto it = previousCut; it != p.end(); ++it) last.AppendNode(*it);
  for (auto it = q.Head();; ++it) {
    last.AppendNode(*it);
    if (it == previousFoot) break;
  }
  Close(last);
  pieces.push_back(std::move(last));
  return pieces;
}

void KxRegionsBetweenFigures(VARIANT& out, CKxFigure& a, CKxFigure* b, CKxFigure* c, LONG resolution, double precision,
                             const KxRegionBounds& bounds) {
  VariantClear(&out);
  std::unique_ptr<PointList> cutChain = c ? SampleChain(*c, resolution, precision) : nullptr;
  std::unique_ptr<PointList> chainA = SampleChain(a, resolution, precision);
  std::unique_ptr<PointList> chainB = b ? SampleChain(*b, resolution, precision) : nullptr;
  // Both chains must run the same way round, because a region follows A forward and B backward.
  MakeClockwise(*chainA);
  if (chainB) {
    MakeClockwise(*chainB);
    PointList::InsertIntersections(*chainA, *chainB, 1);
  }

  std::vector<CVariant> finished;
  if (!chainB) {
    finished.push_back(FinishPiece(chainA->Copy(), bounds));
  } else {
    auto aPos = chainA->Head();
    auto bPos = chainB->Head();
    // The nth crossing on A is paired with the nth on B. If A has nodes 0 to 9 with crossings at 4
    // and 7, its stretches are 0-4, 4-7 and 7-9; a crossing on the last node starts no further
    // region.
    while (aPos != chainA->end()) {
      const auto aCross = NextCrossing(*chainA, aPos);
      const auto bCross = NextCrossing(*chainB, bPos);
      const PointList region = KxBuildRegion(*chainA, aPos, aCross, *chainB, bPos, bCross);
      for (PointList& piece : KxCutRegion(region, cutChain.get()))
        finished.push_back(FinishPiece(std::move(piece), bounds));
      aPos = aCross != chainA->end() ? std::next(aCross) : chainA->end();
      bPos = bCross != chainB->end() ? std::next(bCross) : chainB->end();
    }
  }
  if (finished.empty()) return;

  SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(finished.size()));
  if (!array) return;  // out stays empty: there is no memory for the result
  for (std::size_t i = 0; i < finished.size(); ++i) {
    const LONG index = static_cast<LONG>(i);
    VARIANT element = finished[i].get();
    // The array receives its own copy of the element, so finished still owns and releases its
    // variants.
    SafeArrayPutElement(array, &index, &element);
  }
  out.vt = VT_ARRAY | VT_VARIANT;
  out.parray = array;
}

HRESULT KxRegionsBetweenDispatch(VARIANT* out, IDispatch* a, IDispatch* b, IDispatch* c, LONG resolution,
                                 double precision, double yMin, double yMax, double xMin, double xMax, LONG flags) {
  if (!out) return E_POINTER;
  // Initialises without releasing, so a value already held in out is not freed.
  // KxRegionsBetweenFigures clears out instead and needs an initialised VARIANT.
  VariantInit(out);
  CKxFigure* first = FigureOf(a);
  if (!first) return S_OK;
  CKxFigure* second = nullptr;
  if (b) {
    second = FigureOf(b);
    if (!second) return S_OK;
  }
  // A null third figure just means no cut, while a B that is given but is no figure has already
  // ended the call with S_OK and an empty out.
  KxRegionsBetweenFigures(*out, *first, second, FigureOf(c), resolution, precision,
                          BoundsFromFlags(yMin, yMax, xMin, xMax, flags));
  return S_OK;
}

HRESULT KxRegionsBetweenDispatch2(VARIANT* out, IDispatch* a, IDispatch* b, LONG resolution, double precision,
                                  double yMin, double yMax, double xMin, double xMax, LONG flags) {
  return KxRegionsBetweenDispatch(out, a, b, nullptr, resolution, precision, yMin, yMax, xMin, xMax, flags);
}
