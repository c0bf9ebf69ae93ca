// A drawing of polylines, open and closed, filled and not, and of
// rectangles, turned and filled or not, converted by the host to every
// native version and reopened: every field the version's records carry
// comes back.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "control/exports/FileVersionName.h"
#include "control/module/ModuleClasses.h"
#include "core/color/EntityColor.h"
#include "core/object/ListMembers.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "entities/polyline/PolyLine.h"
#include "entities/rectangle/Rect.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"
#include "tests/tools/quarn/NativeVersionNames.h"
#include "tools/quarn/HostCommands.h"

namespace {

// Puts two polylines and two rectangles into one drawing, converts it to the native versions and
// compares what is reopened with the entities of the source document. The reopened model is walked
// once for each type, so the order is checked among polylines and among rectangles, but not
// between the two. Where an older version does not carry a field, a version test in the loop
// replaces the saved value with a fixed default. The saved pointers are bare, so the source
// document must stay alive until the last comparison.
class PolyLineConvert : public testing::Test {
 protected:
  PolyLineConvert() {
    KxRegisterModuleClasses();
    env.Set("QUARN_TEMP_DIR", temp.path().string());
  }

  std::string Path(const std::string& name) const { return (temp / name).string(); }

  // Comes before env, so that the directory exists for as long as the environment names it.
  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
};

TEST_F(PolyLineConvert, EveryVersionKeepsEveryField) {
  auto source = KxMakeObject<CQUARNDataBase>();
  source->NewDocument(true, false, false);
  std::vector<CKxPolyLine*> saved;
  // The passes differ in more than the fill: the first polyline is open with a quadratic spline
  // flag, the second closed with none.
  for (const bool filled : {false, true}) {
    // Moves the second polyline 20 along x. The first spans 0 to 10 and the second 20 to 30, so
    // their points cannot be confused.
    const double shift = filled ? 20.0 : 0.0;
    // The bulges 0.5, 0 and -0.25 cover a positive, a zero and a negative value.
    auto* polyline = new CKxPolyLine(
        {PlineVertex(shift, 0, 0.5, 0.5), PlineVertex(shift + 10, 0, 0.5, 0), PlineVertex(shift + 10, 10, 0.5, -0.25)},
        filled ? kKxPlineClosed : kKxPlineOpen);
    polyline->SetDocument(source.get());
    polyline->SetLayerNameText(u"0");
    polyline->SetThicknessValue(0.5);
    polyline->PenColor().SetColorIndex(3);
    polyline->SetSplineFlagValue(filled ? 0 : kKxSplineQuadratic);
    if (filled) {
      polyline->Fill().SetFillSettings(1, nullptr, nullptr);
      polyline->Fill().FillColor().SetColorIndex(5);
      polyline->Fill().SetHatchBlock(u"HATCHED");
      polyline->Fill().SetHatchScale(2.0);
      polyline->Fill().SetHatchAngle(0.25);
    }
    source->GetModelEntities().Add(polyline);
    saved.push_back(polyline);
  }
  std::vector<CKxRect*> savedRects;
  for (const bool filled : {false, true}) {
    // The filled rectangle has a height of -3.5, so a reader or writer that dropped the sign would
    // be noticed.
    auto* rect = new CKxRect(KxPoint3d{filled ? 40.0 : -10.0, 2.5, 0.5}, 6.0, filled ? -3.5 : 2.25);
    rect->SetDocument(source.get());
    rect->SetLayerNameText(u"0");
    rect->SetRotationValue(filled ? 0.75 : 0.0);
    rect->SetThicknessValue(1.5);
    rect->PenColor().SetColorIndex(filled ? 1 : 4);
    if (filled) {
      rect->Fill().SetFillSettings(1, nullptr, nullptr);
      rect->Fill().FillColor().SetColorIndex(6);
      rect->Fill().SetHatchBlock(u"HATCHED");
      // Scale, angle and fill colour differ from those of the filled polyline, so values swapped
      // between the two kinds would show.
      rect->Fill().SetHatchScale(0.5);
      rect->Fill().SetHatchAngle(0.125);
    }
    source->GetModelEntities().Add(rect);
    savedRects.push_back(rect);
  }
  const std::string original = Path("polylines.qnb");
  ASSERT_TRUE(source->SaveFile(CString::FromUtf8(original))) << source->GetFileError();

  for (const char* name : quarn::test::kNativeVersionNames) {
    SCOPED_TRACE(name);
    const std::string converted = Path(std::string("polylines-") + name + ".qnb");
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(0, KxRunHostCommand({"convert", original, converted, "--version", name}, out, err, false)) << err.str();
    const KxNativeVersion version = *KxNativeVersionFromName(CString::FromUtf8(name).View());
    // True when the file's version is the given one or newer. For from(3, 7), 3.6 fails on the
    // minor number, while 4.0 passes on the major number alone.
    const auto from = [&](int major, int minor) {
      return version.major > major || (version.major == major && version.minor >= minor);
    };

    auto reopened = KxMakeObject<CQUARNDataBase>();
    ASSERT_TRUE(reopened->OpenFile(CString::FromUtf8(converted)));
    std::size_t at = 0;
    for (CKxPolyLine& read : KxLiveMembers<CKxPolyLine>(reopened->GetModelEntities())) {
      // Guards the index into saved; too few polylines are caught by the check after the loop.
      ASSERT_LT(at, saved.size());
      const CKxPolyLine& was = *saved[at++];
      EXPECT_EQ(read.GetLayerName(), was.GetLayerName());
      EXPECT_EQ(read.GetThickness(), was.GetThickness());
      EXPECT_EQ(read.PenColor().ColorIndex(), was.PenColor().ColorIndex());
      // Before 3.2 the quadratic flag of the first polyline is expected back as 0. The second was
      // saved with 0, so it reads the same either way.
      EXPECT_EQ(read.GetSplineFlag(), from(3, 2) ? was.GetSplineFlag() : 0u);
      // Before 4.0 the closed polyline is expected to come back open.
      EXPECT_EQ(read.GetFlag(), from(4, 0) ? was.GetFlag() : kKxPlineOpen);
      // The count must stay 3 even where the closed flag is lost, so closing may not be made up
      // for by an extra vertex.
      ASSERT_EQ(read.GetNumVerticies(), was.GetNumVerticies());
      for (std::size_t i = 0; i < was.GetNumVerticies(); ++i) {
        EXPECT_EQ(read.GetVertices()[i].GetPoint(), was.GetVertices()[i].GetPoint()) << i;
        EXPECT_EQ(read.GetVertices()[i].bulge, was.GetVertices()[i].bulge) << i;
      }
      EXPECT_EQ(read.Fill().GetFillMode(), was.Fill().GetFillMode());
      EXPECT_EQ(read.Fill().FillColor().ColorIndex(), was.Fill().FillColor().ColorIndex());
      EXPECT_EQ(read.Fill().GetHatchBlock(), was.Fill().GetHatchBlock());
      EXPECT_EQ(read.Fill().GetHatchScale(), was.Fill().GetHatchScale());
      // The angle 0.25 is expected from 3.7 on, and 0.0 before that.
      EXPECT_EQ(read.Fill().GetHatchAngle(), from(3, 7) ? was.Fill().GetHatchAngle() : 0.0);
    }
    EXPECT_EQ(at, saved.size());

    // Starts again from 0 because the counter now indexes savedRects.
    at = 0;
    for (CKxRect& read : KxLiveMembers<CKxRect>(reopened->GetModelEntities())) {
      ASSERT_LT(at, savedRects.size());
      const CKxRect& was = *savedRects[at++];
      EXPECT_EQ(read.GetLayerName(), was.GetLayerName());
      EXPECT_EQ(read.GetThickness(), was.GetThickness());
      EXPECT_EQ(read.PenColor().ColorIndex(), was.PenColor().ColorIndex());
      // The insertion point, rotation, width and height are expected unchanged from every version,
      // so no version test is needed for them.
      EXPECT_EQ(read.GetInsertionPoint(), was.GetInsertionPoint());
      EXPECT_EQ(read.GetRotation(), was.GetRotation());
      EXPECT_EQ(read.GetWidth(), was.GetWidth());
      EXPECT_EQ(read.GetHeight(), was.GetHeight());
      EXPECT_EQ(read.Fill().GetFillMode(), was.Fill().GetFillMode());
      EXPECT_EQ(read.Fill().FillColor().ColorIndex(), was.Fill().FillColor().ColorIndex());
      EXPECT_EQ(read.Fill().GetHatchBlock(), was.Fill().GetHatchBlock());
      EXPECT_EQ(read.Fill().GetHatchScale(), was.Fill().GetHatchScale());
      EXPECT_EQ(read.Fill().GetHatchAngle(), from(3, 7) ? was.Fill().GetHatchAngle() : 0.0);
    }
    // Without this, a conversion that dropped the rectangles would pass, since the loop would not
    // run.
    EXPECT_EQ(at, savedRects.size());
  }
}

}  // namespace
