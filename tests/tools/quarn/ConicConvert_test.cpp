// A drawing of arcs, circles and ellipses, filled and not, converted by the
// host to every native version and reopened: every field the version's
// records carry comes back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/exports/FileVersionName.h"
#include "control/module/ModuleClasses.h"
#include "core/color/EntityColor.h"
#include "core/object/ListMembers.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/ellipse/Ellipse.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"
#include "tests/tools/quarn/NativeVersionNames.h"
#include "tools/quarn/HostCommands.h"

namespace {

using quarn::test::kNativeVersionNames;

// Gives an entity of any of the three kinds the same common settings, so that one check serves
// them all, and adds it to the model entities. The test never deletes the entity, but reads the
// expected values through the returned pointer after the save.
template <class Entity>
Entity* Added(CQUARNDataBase& document, Entity* entity, bool filled) {
  entity->SetDocument(&document);
  entity->SetLayerNameText(u"0");
  entity->SetThicknessValue(0.5);
  entity->PenColor().SetColorIndex(3);
  // An unfilled entity keeps the fill values it was built with, and these are compared after
  // reopening as well.
  if (filled) {
    entity->Fill().SetFillSettings(1, nullptr, nullptr);
    entity->Fill().FillColor().SetColorIndex(5);
    entity->Fill().SetHatchBlock(u"HATCHED");
    entity->Fill().SetHatchScale(2.0);
    entity->Fill().SetHatchAngle(0.25);
  }
  document.GetModelEntities().Add(entity);
  return entity;
}

// What a reopened entity must carry of the one saved; a version before 3.7
// has no hatch angle in its records.
template <class Entity>
void ExpectCommonAndFill(const Entity& saved, const Entity& read, bool angle) {
  // The comparisons are exact, without a tolerance, so a double has to survive the save, the
  // conversion and the reading unchanged.
  EXPECT_EQ(read.GetLayerName(), saved.GetLayerName());
  EXPECT_EQ(read.GetThickness(), saved.GetThickness());
  EXPECT_EQ(read.PenColor().ColorIndex(), saved.PenColor().ColorIndex());
  EXPECT_EQ(read.GetCenter(), saved.GetCenter());
  EXPECT_EQ(read.Fill().GetFillMode(), saved.Fill().GetFillMode());
  EXPECT_EQ(read.Fill().FillColor().ColorIndex(), saved.Fill().FillColor().ColorIndex());
  EXPECT_EQ(read.Fill().GetHatchBlock(), saved.Fill().GetHatchBlock());
  EXPECT_EQ(read.Fill().GetHatchScale(), saved.Fill().GetHatchScale());
  // Where the records have no angle, the entity must read back 0.0: a filled one saved with 0.25
  // is expected to lose it, not to keep it.
  EXPECT_EQ(read.Fill().GetHatchAngle(), angle ? saved.Fill().GetHatchAngle() : 0.0);
}

// The classes are registered and QUARN_TEMP_DIR points into the test's own folder before the test
// body makes its first document.
class ConicConvert : public testing::Test {
 protected:
  ConicConvert() {
    KxRegisterModuleClasses();
    env.Set("QUARN_TEMP_DIR", temp.path().string());
  }

  std::string Path(const std::string& name) const { return (temp / name).string(); }

  // Members go in reverse order of declaration, so env is destroyed before the folder its variable
  // names.
  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
};

// The expected values come from the source document still in memory, not from a reread of the
// original file, so source has to outlive the whole loop over the versions.
TEST_F(ConicConvert, EveryVersionKeepsEveryField) {
  auto source = KxMakeObject<CQUARNDataBase>();
  source->NewDocument(true, false, false);
  std::vector<CKxArc*> arcs;
  std::vector<CKxCircle*> circles;
  std::vector<CKxEllipse*> ellipses;
  // Makes two of each kind, the unfilled one at index 0 and the filled one at index 1. The shift
  // keeps their centres apart (the arcs lie at x 1.5 and 11.5), so a pair that came back in the
  // wrong order fails on its centre.
  for (const bool filled : {false, true}) {
    const double shift = filled ? 10.0 : 0.0;
    arcs.push_back(Added(*source, new CKxArc({1.5 + shift, -2.25, 3}, 2.0, 0.5, 2.5), filled));
    circles.push_back(Added(*source, new CKxCircle({shift, 4, 0.5}, 1.25), filled));
    auto* ellipse = new CKxEllipse;
    ellipse->SetCenterValue({shift, -4, 1});
    ellipse->SetAxesValue(0.5, 3.0, 1.5);
    ellipse->SetAnglesValue(0.25, filled ? 2.5 : 6.2831853071796);
    ellipses.push_back(Added(*source, ellipse, filled));
  }
  const std::string original = Path("conics.qnb");
  ASSERT_TRUE(source->SaveFile(CString::FromUtf8(original))) << source->GetFileError();

  // Each version is converted from the same original and not from the previous result, so what an
  // older version drops cannot show up as a loss in the next.
  for (const char* name : kNativeVersionNames) {
    SCOPED_TRACE(name);
    const std::string converted = Path(std::string("conics-") + name + ".qnb");
    std::ostringstream out;
    std::ostringstream err;
    // The command runs inside the test process with its streams captured, and its error text is
    // shown on failure. A failed ASSERT in this loop ends the whole test, so the remaining
    // versions are not tried.
    ASSERT_EQ(0, KxRunHostCommand({"convert", original, converted, "--version", name}, out, err, false)) << err.str();
    const KxNativeVersion version = *KxNativeVersionFromName(CString::FromUtf8(name).View());
    // 3.6 gives false and 3.7 true; 4.0 is true by its major number alone, although its minor
    // number is below 7.
    const bool angle = version.major > 3 || (version.major == 3 && version.minor >= 7);

    auto reopened = KxMakeObject<CQUARNDataBase>();
    ASSERT_TRUE(reopened->OpenFile(CString::FromUtf8(converted)));
    // One counter for each kind pairs the nth entity read with the nth one saved, so the order
    // within a kind has to survive the conversion.
    std::size_t arc = 0;
    std::size_t circle = 0;
    std::size_t ellipse = 0;
    for (CKxArc& read : KxLiveMembers<CKxArc>(reopened->GetModelEntities())) {
      // Stops before the index below could run past the saved entities if the file held more arcs
      // than were added.
      ASSERT_LT(arc, arcs.size());
      const CKxArc& saved = *arcs[arc++];
      ExpectCommonAndFill(saved, read, angle);
      EXPECT_EQ(read.GetRadius(), saved.GetRadius());
      EXPECT_EQ(read.GetStartAngle(), saved.GetStartAngle());
      EXPECT_EQ(read.GetEndAngle(), saved.GetEndAngle());
    }
    for (CKxCircle& read : KxLiveMembers<CKxCircle>(reopened->GetModelEntities())) {
      ASSERT_LT(circle, circles.size());
      const CKxCircle& saved = *circles[circle++];
      ExpectCommonAndFill(saved, read, angle);
      EXPECT_EQ(read.GetRadius(), saved.GetRadius());
    }
    for (CKxEllipse& read : KxLiveMembers<CKxEllipse>(reopened->GetModelEntities())) {
      ASSERT_LT(ellipse, ellipses.size());
      const CKxEllipse& saved = *ellipses[ellipse++];
      ExpectCommonAndFill(saved, read, angle);
      EXPECT_EQ(read.GetMajorAngle(), saved.GetMajorAngle());
      EXPECT_EQ(read.GetMajorLength(), saved.GetMajorLength());
      EXPECT_EQ(read.GetMinorLength(), saved.GetMinorLength());
      EXPECT_EQ(read.GetStartAngle(), saved.GetStartAngle());
      EXPECT_EQ(read.GetEndAngle(), saved.GetEndAngle());
    }
    // Catches entities that went missing: with one arc lost, the loop above would pass on the
    // other and leave arc at 1 instead of 2.
    EXPECT_EQ(arc, arcs.size());
    EXPECT_EQ(circle, circles.size());
    EXPECT_EQ(ellipse, ellipses.size());
  }
}

}  // namespace
