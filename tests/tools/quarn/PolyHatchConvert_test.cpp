// A drawing of polyhatches converted by the host to every native version,
// plain and compressed, and reopened: every boundary, combine value and fill
// field the version's records carry comes back. A boundary longer than a
// 16-bit count reaches 5.1 whole and is refused, with the file error, by the
// versions before.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "control/exports/FileVersionName.h"
#include "control/module/ModuleClasses.h"
#include "core/color/EntityColor.h"
#include "core/object/ListMembers.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "entities/polyhatch/PolyHatch.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"
#include "tests/tools/quarn/NativeVersionNames.h"
#include "tools/quarn/HostCommands.h"

namespace {

using quarn::test::kNativeVersionNames;

// Builds drawings of polyhatches in memory, converts them with the host command and compares the
// reopened hatches with those of the source document. One test goes through the native version
// names with both extensions, the other sends a 40000-vertex boundary to QNB501 and QNB500. Added
// puts a hatch with fixed properties into a model, and Square gives outlines of four corners,
// starting at x, y, with the bulge on the first vertex and its negative on the last. The tests
// hold bare pointers to the added hatches, so the source document has to outlive the comparisons.
std::vector<PlineVertex> Square(double x, double y, double side, double bulge = 0.0) {
  return {PlineVertex(x, y, 0.5, bulge), PlineVertex(x + side, y, 0.5, 0), PlineVertex(x + side, y + side, 0.5, 0),
          PlineVertex(x, y + side, 0.5, -bulge)};
}

class PolyHatchConvert : public testing::Test {
 protected:
  PolyHatchConvert() {
    KxRegisterModuleClasses();
    env.Set("QUARN_TEMP_DIR", temp.path().string());
  }

  std::string Path(const std::string& name) const { return (temp / name).string(); }

  // Puts a hatch without boundaries into the model; the caller appends them afterwards through the
  // returned pointer. The fill is touched only when filled is true, so an unfilled hatch shows
  // whether the default fill comes back as well.
  CKxPolyHatch* Added(CQUARNDataBase& document, bool filled) {
    auto* hatch = new CKxPolyHatch;
    hatch->SetDocument(&document);
    hatch->SetLayerNameText(u"0");
    hatch->SetThicknessValue(0.5);
    hatch->PenColor().SetColorIndex(3);
    if (filled) {
      hatch->Fill().SetFillSettings(1, nullptr, nullptr);
      hatch->Fill().FillColor().SetColorIndex(5);
      hatch->Fill().SetHatchBlock(u"HATCHED");
      // 2.0 and the angle 0.25 are exact in binary, so they can be compared without a tolerance
      // after being stored.
      hatch->Fill().SetHatchScale(2.0);
      hatch->Fill().SetHatchAngle(0.25);
    }
    document.GetModelEntities().Add(hatch);
    return hatch;
  }

  // Returns the exit code unchecked because one test expects a refusal. If error is given, it
  // receives the error stream's text on success and on failure alike.
  int Convert(const std::string& from, const std::string& to, const char* version, std::string* error = nullptr) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = KxRunHostCommand({"convert", from, to, "--version", version}, out, err, false);
    if (error) *error = err.str();
    return code;
  }

  // Built before the constructor's body runs, and before env, so the directory outlasts the
  // variable that names it.
  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
};

TEST_F(PolyHatchConvert, EveryVersionKeepsEveryField) {
  auto source = KxMakeObject<CQUARNDataBase>();
  source->NewDocument(true, false, false);
  // Kept in the order of adding, which is the order the reopened model has to show.
  std::vector<CKxPolyHatch*> saved;
  CKxPolyHatch* holed = Added(*source, true);
  holed->AppendBoundary(Square(0, 0, 10), 0, true);
  // Its corners run from 2 to 6 on both axes, inside the first square's 0 to 10, and its bulges
  // are 0.5 and -0.5.
  holed->AppendBoundary(Square(2, 2, 4, 0.5), CKxPolyHatch::kCombineExclude, true);
  saved.push_back(holed);
  CKxPolyHatch* plain = Added(*source, false);
  // Here the first bulge is negative and the last positive, the reverse of the holed hatch, and
  // the combine value is 1 instead of 0.
  plain->AppendBoundary(Square(20, 0, 3, -0.25), 1, true);
  saved.push_back(plain);
  // No boundaries at all.
  saved.push_back(Added(*source, false));
  const std::string original = Path("hatches.qnb");
  ASSERT_TRUE(source->SaveFile(CString::FromUtf8(original))) << source->GetFileError();

  for (const char* name : kNativeVersionNames) {
    for (const char* extension : {".qnb", ".qnw"}) {
      SCOPED_TRACE(std::string(name) + extension);
      const std::string converted = Path(std::string("hatches-") + name + extension);
      std::string error;
      ASSERT_EQ(0, Convert(original, converted, name, &error)) << error;
      const KxNativeVersion version = *KxNativeVersionFromName(CString::FromUtf8(name).View());
      // The hatch angle is expected from 3.7 on. 3.6 fails both halves, 3.7 passes the second, and
      // 4.0 passes the first although its minor number is below 7.
      const bool pattern = version.major > 3 || (version.major == 3 && version.minor >= 7);

      auto reopened = KxMakeObject<CQUARNDataBase>();
      ASSERT_TRUE(reopened->OpenFile(CString::FromUtf8(converted)));
      std::size_t at = 0;
      for (CKxPolyHatch& read : KxLiveMembers<CKxPolyHatch>(reopened->GetModelEntities())) {
        // Stops before a surplus hatch would index past the end of saved; the check after the loop
        // catches missing ones.
        ASSERT_LT(at, saved.size());
        CKxPolyHatch& was = *saved[at++];
        EXPECT_EQ(read.GetLayerName(), was.GetLayerName());
        EXPECT_EQ(read.GetThickness(), was.GetThickness());
        EXPECT_EQ(read.PenColor().ColorIndex(), was.PenColor().ColorIndex());
        EXPECT_EQ(read.GetCombineList(), was.GetCombineList());
        // Asserted because the loop takes its indexes from the source hatch. For the hatch without
        // boundaries both counts must be 0, and the loop does not run.
        ASSERT_EQ(read.GetBoundaryCount(), was.GetBoundaryCount());
        for (std::size_t b = 0; b < was.GetBoundaryCount(); ++b) {
          const CKxPolyLine& readBoundary = *read.GetBoundary(b);
          const CKxPolyLine& wasBoundary = *was.GetBoundary(b);
          EXPECT_TRUE(readBoundary.IsClosed());
          // A boundary is a polyline with a document pointer of its own, which must lead to the
          // reopened drawing.
          EXPECT_EQ(readBoundary.GetDocument(), reopened.get());
          ASSERT_EQ(readBoundary.GetNumVerticies(), wasBoundary.GetNumVerticies());
          for (std::size_t i = 0; i < wasBoundary.GetNumVerticies(); ++i) {
            EXPECT_EQ(readBoundary.GetVertices()[i].GetPoint(), wasBoundary.GetVertices()[i].GetPoint()) << i;
            EXPECT_EQ(readBoundary.GetVertices()[i].bulge, wasBoundary.GetVertices()[i].bulge) << i;
          }
        }
        EXPECT_EQ(read.GetArea(), was.GetArea());
        EXPECT_EQ(read.Fill().GetFillMode(), was.Fill().GetFillMode());
        EXPECT_EQ(read.Fill().FillColor().ColorIndex(), was.Fill().FillColor().ColorIndex());
        EXPECT_EQ(read.Fill().GetHatchBlock(), was.Fill().GetHatchBlock());
        EXPECT_EQ(read.Fill().GetHatchScale(), was.Fill().GetHatchScale());
        // Before 3.7 even the hatch saved with 0.25 is expected to read as 0.0.
        EXPECT_EQ(read.Fill().GetHatchAngle(), pattern ? was.Fill().GetHatchAngle() : 0.0);
      }
      EXPECT_EQ(at, saved.size());
    }
  }
}

TEST_F(PolyHatchConvert, ALongBoundaryReaches51WholeAndOlderVersionsRefuseIt) {
  auto source = KxMakeObject<CQUARNDataBase>();
  source->NewDocument(true, false, false);
  std::vector<PlineVertex> outline;
  // 40000 is above 32767, the largest signed 16-bit value, though below 65535. The y values
  // alternate between 0 and 0.5, so no three neighbouring vertices lie on one line.
  for (int i = 0; i < 40000; ++i) outline.emplace_back(static_cast<double>(i), (i % 2) * 0.5, 0.0, 0.0);
  Added(*source, true)->AppendBoundary(outline, 0, true);
  const std::string original = Path("long.qnb");
  ASSERT_TRUE(source->SaveFile(CString::FromUtf8(original))) << source->GetFileError();

  const std::string whole = Path("long-501.qnb");
  ASSERT_EQ(0, Convert(original, whole, "QNB501"));
  auto reopened = KxMakeObject<CQUARNDataBase>();
  ASSERT_TRUE(reopened->OpenFile(CString::FromUtf8(whole)));
  const auto hatches = KxLiveMembers<CKxPolyHatch>(reopened->GetModelEntities());
  // An empty range would make the dereferences below invalid, so this has to stop the test.
  ASSERT_NE(hatches.begin(), hatches.end());
  ASSERT_EQ((*hatches.begin()).GetBoundaryCount(), 1u);
  EXPECT_EQ((*hatches.begin()).GetBoundary(0)->GetNumVerticies(), 40000u);

  // A file already in place stays as it was when the save is refused.
  const std::string older = Path("long-500.qnb");
  // Puts a readable drawing under the target name, so that the refused conversion has something it
  // could overwrite.
  std::filesystem::copy_file(original, older);
  const auto before = std::filesystem::file_size(older);
  std::string error;
  EXPECT_NE(0, Convert(original, older, "QNB500", &error));
  EXPECT_FALSE(error.empty());
  // Compares the size taken before the conversion; the contents are not compared.
  EXPECT_EQ(std::filesystem::file_size(older), before);
}

}  // namespace
