// The ellipse's tolerances, each pinned from both sides: a case just inside
// and one just outside it: the angles of records and of the whole ellipse,
// the pie of a filled arc, the zero length of its curve, where the curve
// takes two angles for the same, and the walk along it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>

#include "core/geometry/Constants.h"
#include "core/geometry/Ellipse.h"
#include "core/geometry/PointList.h"
#include "core/object/ObjectRef.h"
#include "core/record/FieldTable.h"
#include "entities/ellipse/Ellipse.h"
#include "tests/core/archive/ArchiveTestSupport.h"

namespace {

using quarn::test::ArchiveAt;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;

// The start and end angles, through the field table.
void SetAngles(CKxEllipse& ellipse, double start, double end) {
  for (const auto& field : CKxEllipse::StoredFields().Fields()) {
    if (std::string(field.name) == "StartAngle") field.Set(ellipse, start);
    if (std::string(field.name) == "EndAngle") field.Set(ellipse, end);
  }
}

struct Angles {
  double start;
  double end;
};

Angles ThroughRecord(double start, double end, bool internet) {
  auto written = KxMakeObject<CKxEllipse>();
  SetAngles(*written, start, end);
  const auto serialize = [&](CKxEllipse& ellipse, CKxArchive& archive) {
    if (internet) {
      ellipse.SerializeInternet(archive);
    } else {
      ellipse.SerializeNative(archive);
    }
  };
  const auto bytes = StoreBytes(ArchiveAt(5, 1), [&](CKxArchive& archive) { serialize(*written, archive); });
  auto read = KxMakeObject<CKxEllipse>();
  EXPECT_EQ(0u, LoadBytes(ArchiveAt(5, 1), bytes, [&](CKxArchive& archive) { serialize(*read, archive); }));
  return {read->GetStartAngle(), read->GetEndAngle()};
}

// Start and end this close stand for the whole ellipse in a record: the
// native record puts the end a turn past the start, the internet record
// gives 0 and a turn.
TEST(EllipseTolerances, ARecordTakesAnglesWithinItsToleranceForTheWholeEllipse) {
  struct Case {
    const char* name;
    bool internet;
    double apart;
    bool whole;
  };
  constexpr double kStart = 1.0;
  for (const Case& c : {Case{"native inside", false, 0.9e-7, true}, Case{"native outside", false, 1.1e-7, false},
                        Case{"internet inside", true, 4.5e-4, true}, Case{"internet outside", true, 5.5e-4, false}}) {
    const Angles read = ThroughRecord(kStart, kStart + c.apart, c.internet);
    if (!c.whole) {
      EXPECT_EQ(kStart, read.start) << c.name;
      EXPECT_EQ(kStart + c.apart, read.end) << c.name;
    } else if (c.internet) {
      EXPECT_EQ(0.0, read.start) << c.name;
      EXPECT_EQ(KX_2PI, read.end) << c.name;
    } else {
      EXPECT_EQ(kStart, read.start) << c.name;
      EXPECT_NEAR(kStart + c.apart + KX_2PI, read.end, 1e-12) << c.name;
    }
  }
}

// A start within 1e-5 of 0 and an end within 1e-5 of a turn are the whole
// ellipse.
TEST(EllipseTolerances, TheWholeEllipseIsStartAndEndWithinTheirTolerance) {
  struct Case {
    double start;
    double end;
    bool full;
  };
  for (const Case& c :
       {Case{0.9e-5, KX_2PI, true}, Case{1.1e-5, KX_2PI, false}, Case{0.0, KX_2PI - 0.9e-5, true},
        Case{0.0, KX_2PI - 1.1e-5, false}, Case{0.0, KX_2PI + 0.9e-5, true}, Case{0.0, KX_2PI + 1.1e-5, false}}) {
    auto ellipse = KxMakeObject<CKxEllipse>();
    SetAngles(*ellipse, c.start, c.end);
    EXPECT_EQ(c.full, ellipse->IsFull()) << c.start << " " << c.end - KX_2PI;
  }
}

std::size_t SampleCount(CKxEllipse& ellipse) {
  std::unique_ptr<PointList> points;
  ellipse.CalcSamplePoints(100.0, 0.01, points, FALSE);
  std::size_t count = 0;
  for (auto it = points->begin(); it != points->end(); ++it) ++count;
  return count;
}

// A filled arc whose ends lie more than 1e-5 apart is drawn as a pie: the
// end, the centre and the start close it (three more points than the
// unfilled arc); ends just closer than that draw the curve alone.
TEST(EllipseTolerances, AFilledArcIsAPieWhenItsEndsLieMoreThan1e5Apart) {
  const double start = KX_PI_2;
  // The gap in the angle that leaves the ends a given distance apart, from
  // the distance a small gap gives (the curve is straight at that size).
  const auto endsApart = [&](double gap) {
    KxPoint3d a, b;
    KxEllipseArcEndPoints({}, 0.0, CKxEllipse::kDefaultMajorLength, CKxEllipse::kDefaultMinorLength, start,
                          start - gap + KX_2PI, a, b);
    return KxDistance2d(a, b);
  };
  const double perUnitGap = endsApart(1e-5) / 1e-5;
  for (const double factor : {0.9, 1.1}) {
    SCOPED_TRACE(factor);
    const double gap = factor * 1e-5 / perUnitGap;
    ASSERT_NEAR(factor * 1e-5, endsApart(gap), 1e-8);
    std::size_t counts[2] = {};
    for (const WORD fill : {0, 1}) {
      auto ellipse = KxMakeObject<CKxEllipse>();
      SetAngles(*ellipse, start, start - gap + KX_2PI);
      ellipse->Fill().SetFillMode(fill);
      counts[fill] = SampleCount(*ellipse);
    }
    EXPECT_EQ(counts[0] + (factor < 1.0 ? 0 : 3), counts[1]);
  }
}

// A length within 1e-8 of zero draws no curve. The minor length is pinned
// on its own; the major one only with a negative minor length (as a record
// may hold), since the minor never exceeds the major and a major below 1e-8
// leaves a positive minor below it too.
TEST(EllipseTolerances, ALengthWithin1e8OfZeroDrawsNoCurve) {
  struct Case {
    double major;
    double minor;
  };
  for (const double factor : {0.9, 1.1}) {
    const double tiny = factor * 1e-8;
    for (const Case& c : {Case{1.0, tiny}, Case{1.0, -tiny}, Case{-tiny, -1.0}}) {
      auto ellipse = KxMakeObject<CKxEllipse>();
      ellipse->SetAxesValue(0.0, c.major, c.minor);
      ASSERT_EQ(c.major, ellipse->GetMajorLength());
      EXPECT_EQ(factor > 1.0, SampleCount(*ellipse) > 0) << factor << ": " << c.major << " " << c.minor;
    }
  }
}

// An end angle within 1e-6 past the start draws the whole ellipse; just
// beyond, the sliver between them. The angles pass through the angle
// normalisation, which takes a sweep within 1e-6 of zero for zero, so the
// curve's own same-angle tolerance (1e-7) never decides: a tenth or ten
// times it draws the same. What is pinned is the curve's threshold as a
// whole. (Ends the other way round sweep all but the gap either way.)
TEST(EllipseTolerances, AnEndWithin1e6PastTheStartDrawsTheWholeEllipse) {
  for (const double start : {1.0, KX_2PI - 0.5e-7}) {
    for (const double factor : {0.9, 1.1}) {
      auto ellipse = KxMakeObject<CKxEllipse>();
      SetAngles(*ellipse, start, start + factor * 1e-6);
      const double length = ellipse->GetLength();
      if (factor < 1.0) {
        EXPECT_GT(length, 4.0) << start << " " << factor;
      } else {
        EXPECT_LT(length, 1e-5) << start << " " << factor;
      }
    }
  }
}

// The walk along the 128-segment curve takes a distance within 1e-4 of a
// vertex for the vertex itself, from before it and from beyond it; a
// distance 1.1e-4 away lies on the segment, that far from the vertex. A
// distance up to 1e-4 past the length is the end point; beyond, none (the
// walk's own tolerance ends there as well, so a larger allowance past the
// end would not be seen).
TEST(EllipseTolerances, AWalkWithin1e4OfAVertexStopsAtTheVertex) {
  auto ellipse = KxMakeObject<CKxEllipse>();
  ellipse->SetAxesValue(0.0, 1.0, 1.0);
  const double chord = 2.0 * std::sin(KX_PI / 128.0);
  ASSERT_NEAR(128.0 * chord, ellipse->GetLength(), 1e-12);
  constexpr int kVertex = 10;
  KxPoint3d vertex;
  ASSERT_TRUE(ellipse->GetPointAtDist(kVertex * chord, vertex));
  const double angle = kVertex * KX_2PI / 128.0;
  ASSERT_NEAR(std::cos(angle), vertex.x, 1e-12);
  ASSERT_NEAR(std::sin(angle), vertex.y, 1e-12);
  for (const double side : {-1.0, 1.0}) {
    for (const double factor : {0.9, 1.1}) {
      SCOPED_TRACE(testing::Message() << side << " " << factor);
      KxPoint3d point;
      ASSERT_TRUE(ellipse->GetPointAtDist(kVertex * chord + side * factor * 1e-4, point));
      EXPECT_NEAR(factor < 1.0 ? 0.0 : factor * 1e-4, KxDistance3d(point, vertex), 1e-10);
    }
  }
  KxPoint3d end;
  ASSERT_TRUE(ellipse->GetPointAtDist(128.0 * chord, end));
  for (const double factor : {0.9, 1.1}) {
    KxPoint3d point;
    const bool found = ellipse->GetPointAtDist(128.0 * chord + factor * 1e-4, point) != FALSE;
    EXPECT_EQ(factor < 1.0, found) << factor;
    if (found) {
      EXPECT_EQ(0.0, KxDistance3d(point, end)) << factor;
    }
  }
}

}  // namespace
