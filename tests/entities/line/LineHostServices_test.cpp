// What a line asks of the services above it: the host's grip-points event
// and the line-type pattern that widens its box.

#include <gtest/gtest.h>

#include <vector>

#include "core/color/EntityColor.h"
#include "core/figure/FigureControl.h"
#include "core/object/ObjectRef.h"
#include "document/DataBaseControl.h"
#include "document/settings/SettingFields.h"
#include "entities/common/GripPointsEvent.h"
#include "entities/common/LineTypePatternBox.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/entities/line/LineTestSupport.h"
#include "tests/support/QuietFigureControl.h"

namespace {

using quarn::test::ExpectPoint;
using quarn::test::QuietFigureControl;

// A control whose host answers the grip-points event.
class GripHostControl : public QuietFigureControl, public KxGripPointsEventSource {
 public:
  void FireGripPoints(IDispatch* figure, std::vector<CKxDoublePoint>& points, SHORT& flag) override {
    asked = figure;
    // The host is handed an empty list of its own, not the grips the caller has already gathered.
    EXPECT_TRUE(points.empty());
    points = hostPoints;
    flag = hostFlag;
  }

  // Kept only for comparison; no reference is taken.
  IDispatch* asked = nullptr;
  std::vector<CKxDoublePoint> hostPoints;
  SHORT hostFlag = 0;
};

class HostDocumentControl : public quarn::test::RecordingControl {
 public:
  KxFigureControl* GetFigureControl() const override { return figureControl; }
  // Not owned: the test keeps the figure control alive for as long as the document may ask for it.
  KxFigureControl* figureControl = nullptr;
};

struct GripCase {
  const char* name;
  SHORT flag;
  std::vector<double> expectedX;  // after one point (-1, 0, 0) already in the output
};

// The flag decides what happens to the host's point at x = 9. With 0 it goes after the existing -1
// and the line's own ends 1 and 4 follow. With 1 it replaces everything, the earlier -1 included.
// With 2 it is added after -1 and the line's ends are left out.
TEST(LineGrips, TheHostMayAddToOrReplaceTheGrips) {
  const GripCase cases[] = {
      {"host leaves them", 0, {-1, 9, 1, 4}},
      {"host replaces them", 1, {9}},
      {"host adds its own and ends", 2, {-1, 9}},
  };
  for (const GripCase& c : cases) {
    SCOPED_TRACE(c.name);
    GripHostControl figureControl;
    figureControl.hostFlag = c.flag;
    figureControl.hostPoints = {CKxDoublePoint(9, 9, 9)};
    HostDocumentControl control;
    control.figureControl = &figureControl;
    const auto document = KxMakeObject<CQUARNDataBase>(&control);
    const auto line = KxMakeObject<CKxLine>(KxPoint3d{1, 0, 0}, KxPoint3d{4, 0, 0});
    // The line finds the host through its document, the document's control and that control's
    // figure control, so without this link no event would fire.
    line->SetDocument(document.get());

    std::vector<CKxDoublePoint> grips{CKxDoublePoint(-1, 0, 0)};
    line->GetGripPoints(grips);
    EXPECT_EQ(figureControl.asked, line->GetIDispatch(FALSE));
    std::vector<double> xs;
    for (const CKxDoublePoint& grip : grips) xs.push_back(grip.x);
    EXPECT_EQ(xs, c.expectedX);
    // Detaches the line while the document still exists.
    line->SetDocument(nullptr);
  }
}

TEST(LineGrips, AControlWithoutTheEventOffersNothing) {
  std::vector<CKxDoublePoint> out{CKxDoublePoint(1, 1, 1)};
  EXPECT_FALSE(KxOfferGripPoints(nullptr, nullptr, out));
  EXPECT_EQ(out.size(), 1u);
}

// --- line-type pattern --------------------------------------------------------------

bool PatternWithShapes(const CKxFigure&, C_extents& box) {
  C_extents::AddXYZ(box, 0.0, -0.25, 0.0);
  C_extents::AddXYZ(box, 2.0, 0.5, 0.0);
  return true;
}

class LinePattern : public quarn::test::LineDrawing {
 protected:
  // The provider is global, so it is cleared here for the tests that follow, even when an ASSERT
  // ends a test early.
  ~LinePattern() override { KxSetLineTypePatternBoxProvider(nullptr); }
};

TEST_F(LinePattern, ThePatternsReachTimesBothScalesWidensTheBox) {
  CKxLine* line = AddLine({0, 0, 0}, {10, 0, 0});
  line->SetLineTypeScale(2.0);
  document->ChangeDescribedSetting(KxSettingNamed<u"LineTypeScale">(), 3.0);
  KxSetLineTypePatternBoxProvider(&PatternWithShapes);
  // Comes after both scales and the provider are set, so that the box asked for next takes them
  // into account.
  line->Update();
  C_extents box;
  ASSERT_EQ(line->GetExtents(box, TRUE), 1);
  // max(|-0.25|, |0.5|) * 2 * 3 = 3 on every side.
  EXPECT_DOUBLE_EQ(box.minX, -3.0);
  // The margin also applies along the line, 10 + 3, and in z, where the pattern itself is flat.
  EXPECT_DOUBLE_EQ(box.maxX, 13.0);
  EXPECT_DOUBLE_EQ(box.minY, -3.0);
  EXPECT_DOUBLE_EQ(box.maxZ, 3.0);

  const auto free = KxMakeObject<CKxLine>(KxPoint3d{0, 0, 0}, KxPoint3d{10, 0, 0});  // no drawing, no pattern
  // The same box is passed again with a margin of 3 still in it; a smallest y of 0 shows that the
  // call starts afresh instead of growing what it is given.
  free->GetExtents(box, TRUE);
  EXPECT_DOUBLE_EQ(box.minY, 0.0);
}

}  // namespace
