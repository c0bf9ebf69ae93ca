// A drawing holding points converted by the host into every native version,
// plain and compressed, and opened again: each point keeps its position,
// layer and thickness, in order.

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "control/module/ModuleClasses.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "entities/point/Point.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"
#include "tests/tools/quarn/NativeVersionNames.h"
#include "tools/quarn/HostCommands.h"

namespace {

// Builds a drawing of three points, converts it through the host command run in process, and
// checks the points after each step. WriteSource saves the drawing, Convert runs the command, and
// ExpectThePoints opens a file and compares its model with kPoints index by index. kPoints is both
// the input and the expected result, so no reading is compared with an earlier reading. The
// fixture registers the module classes and sets QUARN_TEMP_DIR before a drawing is made.
struct PointFields {
  KxPoint3d position;
  const char16_t* layer;
  double thickness;
};

// Coordinates exact in binary and in decimal, so that every body form can
// give them back unchanged.
const PointFields kPoints[] = {
    {{0, 0, 0}, u"0", 0.0},
    {{12.5, -3.25, 7.0}, u"MARKS", 2.5},
    {{-1024.125, 65536.5, -0.5}, u"MARKS", 0.0},
};

using quarn::test::kNativeVersionNames;

CString Name(const std::filesystem::path& path) { return CString::FromUtf8(path.string()); }

class PointConvert : public testing::Test {
 protected:
  PointConvert() {
    KxRegisterModuleClasses();
    env.Set("QUARN_TEMP_DIR", temp.path().string());
  }

  // The points of kPoints in the model of a new 5.1 drawing, saved as source.
  std::filesystem::path WriteSource() {
    const auto document = KxMakeObject<CQUARNDataBase>();
    document->NewDocument(true, false, false);
    // Two of the three points name this layer, so it is added before them.
    document->GetLayers().Add(CString(u"MARKS"));
    for (const PointFields& fields : kPoints) {
      auto* point = new CKxPoint(fields.position);
      point->SetDocument(document.get());
      point->SetLayerNameText(fields.layer);
      point->SetThicknessValue(fields.thickness);
      // Only a refused point is released here. After a successful Add the pointer is left to the
      // model.
      if (!document->GetModelEntities().Add(point)) {
        point->ExternalRelease();
        ADD_FAILURE() << "the model refused a point";
      }
    }
    const std::filesystem::path source = temp / "points.qnb";
    // ASSERT macros need a function returning void, so a failed save is recorded here and the path
    // is returned all the same.
    EXPECT_TRUE(document->SaveFile(Name(source))) << "error " << document->GetFileError();
    return source;
  }

  // Hands the exit code back for the caller to assert on. Text on the error stream fails the test
  // even when the code is 0, while the text on out is not looked at.
  int Convert(const std::filesystem::path& from, const std::filesystem::path& to, const char* version) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = KxRunHostCommand({"convert", from.string(), to.string(), "--version", version}, out, err, false);
    EXPECT_EQ("", err.str());
    return code;
  }

  // A failed ASSERT in here leaves only this function, so the test goes on with the next file.
  void ExpectThePoints(const std::filesystem::path& path) {
    const auto read = KxMakeObject<CQUARNDataBase>();
    ASSERT_TRUE(read->OpenFile(Name(path))) << "error " << read->GetFileError();
    const CKxObList& model = read->GetModelEntities();
    // Checked before the loop, so that the indexes stay within the list and surplus entities are
    // noticed.
    ASSERT_EQ(model.GetCount(), static_cast<INT_PTR>(std::size(kPoints)));
    for (std::size_t i = 0; i < std::size(kPoints); ++i) {
      SCOPED_TRACE(i);
      // The cast gives null when an entity of another kind stands at this index.
      const auto* point = dynamic_cast<const CKxPoint*>(model.GetAt(model.FindIndex(static_cast<int>(i))));
      ASSERT_NE(point, nullptr);
      EXPECT_EQ(point->GetPosition(), kPoints[i].position);
      EXPECT_EQ(point->GetLayerName(), CString(kPoints[i].layer));
      EXPECT_EQ(point->GetThickness(), kPoints[i].thickness);
    }
  }

  // Declared before env, so the directory is made first and is still there when env is destroyed.
  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
};

TEST_F(PointConvert, PointsSurviveEveryVersionPlainAndCompressed) {
  const std::filesystem::path source = WriteSource();
  // The source is checked before converting, which tells a fault of saving or opening apart from
  // one of the conversion.
  ExpectThePoints(source);
  for (const char* version : kNativeVersionNames) {
    for (const char* extension : {".qnb", ".qnw"}) {
      SCOPED_TRACE(std::string(version) + extension);
      const std::filesystem::path converted = temp / (std::string(version) + extension);
      ASSERT_EQ(0, Convert(source, converted, version));
      ExpectThePoints(converted);
      // And back to the newest form from the older one.
      const std::filesystem::path back = temp / (std::string(version) + "-back.qnb");
      // The name holds the version but not the extension, so the .qnw pass writes over the
      // QNB301-back.qnb of the .qnb pass.
      ASSERT_EQ(0, Convert(converted, back, "QNB501"));
      ExpectThePoints(back);
    }
  }
}

}  // namespace
