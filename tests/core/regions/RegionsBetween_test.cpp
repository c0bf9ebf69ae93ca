// Regions between two figures over hand-made sample chains.

#include <gtest/gtest.h>

#include <vector>

#include "core/figure/Figure.h"
#include "core/object/ObjectRef.h"
#include "core/regions/RegionsBetween.h"
#include "core/variant/OleArrays.h"
#include "platform/com/SafeArray.h"

namespace {

// A figure whose sample chain is the points it is given.
class ChainFigure : public CKxFigure {
 public:
  // Has to be called before the figure is sampled; without it the chain is empty.
  void SetChain(std::vector<KxPoint3d> points) { m_points = std::move(points); }
  // The sampling arguments are ignored, so a test knows the exact points whatever density or
  // tolerance the region code asks for.
  void CalcSamplePoints(double, double, std::unique_ptr<PointList>& out, BOOL) override {
    out = std::make_unique<PointList>();
    for (const KxPoint3d& p : m_points) out->AppendPoint(p);
  }

 private:
  std::vector<KxPoint3d> m_points;
};

// The caller must hold the returned reference for as long as a region call uses the figure,
// because FaceOf hands out pointers that own nothing.
KxObjectRef<ChainFigure> Chain(std::vector<KxPoint3d> points) {
  auto figure = KxMakeObject<ChainFigure>();
  figure->SetChain(std::move(points));
  return figure;
}

// The query adds a reference, which is given back at once. The result is therefore borrowed and
// valid only while the figure is held elsewhere.
IDispatch* FaceOf(CKxFigure& figure) {
  IDispatch* face = nullptr;
  EXPECT_EQ(figure.ExternalQueryInterface(IID_kxFigure, reinterpret_cast<void**>(&face)), S_OK);
  face->Release();
  return face;
}

using Piece = std::vector<KxPoint3d>;

// The pieces of a result; an element with no points is an empty piece.
std::vector<Piece> Pieces(const VARIANT& result, bool* emptyElement = nullptr) {
  std::vector<Piece> pieces;
  EXPECT_EQ(result.vt, VT_ARRAY | VT_VARIANT);
  // ASSERT_EQ cannot be used in a function that returns a value, so the type is tested again
  // before parray is touched.
  if (result.vt != (VT_ARRAY | VT_VARIANT)) return pieces;
  // Starts at -1, so that the loop does not run if no bound is delivered.
  LONG upper = -1;
  SafeArrayGetUBound(result.parray, 1, &upper);
  for (LONG i = 0; i <= upper; ++i) {
    // A new variant for each round, so that every element is freed before the next one is fetched.
    CVariant element;
    EXPECT_EQ(SafeArrayGetElement(result.parray, &i, element.out()), S_OK);
    if (element.vt() == VT_EMPTY && emptyElement) *emptyElement = true;
    const COlePointArray points(element.get());
    Piece piece;
    for (INT_PTR k = 0; k < points.GetSize(); ++k) piece.push_back({points[k].x, points[k].y, points[k].z});
    pieces.push_back(piece);
  }
  return pieces;
}

// Compares x and y within 1e-9 and leaves z out. The order and the starting point count too, so
// the same outline begun at another corner fails.
void ExpectPiece(const Piece& actual, const Piece& expected) {
  // Ends this function on a mismatch, which keeps the loop from indexing past the shorter piece.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << i;
  }
}

constexpr LONG kNoBounds = 0;

// The flags say which bounds apply. The zeros for the others are ignored; taken as real bounds
// they would squeeze the region to nothing. Note the order: both y bounds come before the x
// bounds.
HRESULT Regions(CVariant& out, CKxFigure* a, CKxFigure* b, CKxFigure* c, LONG flags = kNoBounds, double yMin = 0,
                double yMax = 0, double xMin = 0, double xMax = 0) {
  return KxRegionsBetweenDispatch(out.out(), a ? FaceOf(*a) : nullptr, b ? FaceOf(*b) : nullptr,
                                  c ? FaceOf(*c) : nullptr, 8, 0.01, yMin, yMax, xMin, xMax, flags);
}

TEST(RegionsBetween, CurvesThatNeverCrossGiveOneRegionForwardAlongAAndBackAlongB) {
  auto a = Chain({{0, 0, 0}, {4, 0, 0}});
  auto b = Chain({{0, 2, 0}, {4, 2, 0}});
  CVariant result;
  ASSERT_EQ(Regions(result, a.get(), b.get(), nullptr), S_OK);
  const auto pieces = Pieces(result.get());
  ASSERT_EQ(pieces.size(), 1u);
  // Closed once: the finishing steps add no second copy of the closing point.
  ExpectPiece(pieces[0], {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}, {0, 0, 0}});
}

TEST(RegionsBetween, WithoutBTheClockwiseAIsTheOnePiece) {
  auto a = Chain({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});  // counter-clockwise: reversed
  CVariant result;
  ASSERT_EQ(Regions(result, a.get(), nullptr, nullptr), S_OK);
  const auto pieces = Pieces(result.get());
  ASSERT_EQ(pieces.size(), 1u);
  // The chain turns left and encloses a signed area of +2, so it comes back from its last point to
  // its first and is then closed with (2, 2).
  ExpectPiece(pieces[0], {{2, 2, 0}, {2, 0, 0}, {0, 0, 0}, {2, 2, 0}});
}

TEST(RegionsBetween, KCrossingsGiveKPlusOneRegions) {
  auto a = Chain({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}});
  // B falls by one per unit of x and then rises again, so A is divided into the stretches 0 to 1,
  // 1 to 3 and 3 to 4, one region each.
  auto b = Chain({{0, 1, 0}, {2, -1, 0}, {4, 1, 0}});  // crosses A at x = 1 and x = 3
  CVariant result;
  ASSERT_EQ(Regions(result, a.get(), b.get(), nullptr), S_OK);
  EXPECT_EQ(Pieces(result.get()).size(), 3u);
}

TEST(RegionsBetween, AYMinBandCutsAwayWhatLiesBelowIt) {
  auto a = Chain({{0, 0, 0}, {4, 0, 0}});
  auto b = Chain({{0, 2, 0}, {4, 2, 0}});
  CVariant result;
  ASSERT_EQ(Regions(result, a.get(), b.get(), nullptr, kKxRegionYMin, 1.0), S_OK);
  const auto pieces = Pieces(result.get());
  ASSERT_EQ(pieces.size(), 1u);
  ASSERT_FALSE(pieces[0].empty());
  // The uncut region has corners only at y = 0 and y = 2, so a point at y = 1 can come only from
  // the clipping.
  bool onBorder = false;
  for (const KxPoint3d& p : pieces[0]) {
    EXPECT_GE(p.y, 1.0 - 1e-9);
    onBorder = onBorder || std::abs(p.y - 1.0) < 1e-9;
  }
  EXPECT_TRUE(onBorder) << "the border points on y = 1 are inserted";
}

TEST(RegionsBetween, AnXBandClipsThroughTheQuarterTurn) {
  auto a = Chain({{0, 0, 0}, {4, 0, 0}});
  auto b = Chain({{0, 2, 0}, {4, 2, 0}});
  CVariant result;
  // The two zeros fill the places of the y bounds, which no flag switches on.
  ASSERT_EQ(Regions(result, a.get(), b.get(), nullptr, kKxRegionXMin | kKxRegionXMax, 0, 0, 1.0, 3.0), S_OK);
  const auto pieces = Pieces(result.get());
  ASSERT_EQ(pieces.size(), 1u);
  // The chains have points only at x = 0 and x = 4, both outside the band, so a piece that is not
  // empty must consist of inserted points.
  ASSERT_FALSE(pieces[0].empty());
  for (const KxPoint3d& p : pieces[0]) {
    EXPECT_GE(p.x, 1.0 - 1e-9);
    EXPECT_LE(p.x, 3.0 + 1e-9);
  }
}

TEST(RegionsBetween, APieceClippedAwayStillHoldsItsElement) {
  auto a = Chain({{0, 0, 0}, {4, 0, 0}});
  auto b = Chain({{0, 2, 0}, {4, 2, 0}});
  CVariant result;
  // The region reaches up to y = 2 only, so a lower bound of 5 leaves nothing of it. The array
  // still has one element, of type VT_EMPTY.
  ASSERT_EQ(Regions(result, a.get(), b.get(), nullptr, kKxRegionYMin, 5.0), S_OK);
  bool emptyElement = false;
  const auto pieces = Pieces(result.get(), &emptyElement);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_TRUE(emptyElement);
}

TEST(RegionsBetween, ACutterCrossingASideCutsTheRegion) {
  // B lies within a unit of A, where the perpendicular feet are found.
  auto a = Chain({{0, 0, 0}, {4, 0, 0}});
  auto b = Chain({{0, -0.5, 0}, {4, -0.5, 0}});
  // Runs from y = -1 to y = 3 and so passes both long sides, at y = 0 and y = -0.5.
  auto crossing = Chain({{2, -1, 0}, {2, 3, 0}});
  auto away = Chain({{10, -1, 0}, {10, 3, 0}});
  struct Case {
    const char* name;
    CKxFigure* cutter;
    std::size_t pieces;
  };
  // The cutter at x = 2 halves the region between 0 and 4. The one at x = 10 misses it, and the
  // region stays whole.
  const Case cases[] = {{"crossing", crossing.get(), 2}, {"away", away.get(), 1}};
  for (const Case& c : cases) {
    CVariant result;
    ASSERT_EQ(Regions(result, a.get(), b.get(), c.cutter), S_OK);
    EXPECT_EQ(Pieces(result.get()).size(), c.pieces) << c.name;
  }
}

TEST(RegionsBetween, ArgumentsThatAreNoFiguresGiveTheEmptyResult) {
  auto a = Chain({{0, 0, 0}, {4, 0, 0}});
  auto notAFigure = KxMakeObject<CKxObject>();
  // Gives the object an IDispatch, so that the call is refused for lacking the figure interface
  // and not for a null pointer.
  notAFigure->EnableAutomation();
  IDispatch* plain = notAFigure->GetIDispatch(FALSE);
  struct Case {
    const char* name;
    IDispatch* a;
    IDispatch* b;
  };
  // A missing A and a wrong object in either place all give S_OK with an empty result. A wrong B
  // is not treated like a null B, which leaves A as the one piece.
  const Case cases[] = {
      {"no A", nullptr, nullptr}, {"A no figure", plain, nullptr}, {"B no figure", FaceOf(*a), plain}};
  for (const Case& c : cases) {
    CVariant result;
    EXPECT_EQ(KxRegionsBetweenDispatch2(result.out(), c.a, c.b, 8, 0.01, 0, 0, 0, 0, 0), S_OK) << c.name;
    EXPECT_EQ(result.vt(), VT_EMPTY) << c.name;
  }
}

TEST(RegionsBetween, CutPiecesMeetAtTheCrossingAndItsFoot) {
  PointList outline;
  // The last three numbers of a node are its point. The outline runs along y = 0, back along y =
  // -0.5, and repeats its first point at the end.
  for (const PointNode& node : std::vector<PointNode>{
           {1, 0, 0, 0, 0}, {1, 0, 4, 0, 0}, {2, 0, 4, -0.5, 0}, {2, 0, 0, -0.5, 0}, {3, 0, 0, 0, 0}}) {
    outline.AppendNode(node);
  }
  PointList cutter;
  cutter.Append(2, -1, 0);
  cutter.Append(2, 3, 0);
  const auto pieces = KxCutRegion(outline, &cutter);
  ASSERT_EQ(pieces.size(), 2u);
  auto points = [](const PointList& chain) {
    Piece piece;
    for (const PointNode& node : chain) piece.push_back(node.Point());
    return piece;
  };
  // Both pieces contain the edge from (2, 0) to (2, -0.5), the crossing and its foot, and each is
  // closed again with its own first point.
  ExpectPiece(points(pieces[0]), {{0, 0, 0}, {2, 0, 0}, {2, -0.5, 0}, {0, -0.5, 0}, {0, 0, 0}});
  ExpectPiece(points(pieces[1]), {{2, 0, 0}, {4, 0, 0}, {4, -0.5, 0}, {2, -0.5, 0}, {2, 0, 0}});

  EXPECT_EQ(KxCutRegion(outline, nullptr).size(), 1u) << "no cutter: the outline itself";
}

}  // namespace
