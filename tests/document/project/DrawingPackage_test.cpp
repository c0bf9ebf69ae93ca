// The package worker's least form: the drawing itself, once, under its title.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "annotation/AnnotationClasses.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/project/DrawingPackage.h"
#include "tests/document/project/ProjectTestData.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using namespace quarn::test;

namespace {

CString Name(const fs::path& path) { return CString::FromUtf8(path.string()); }

TEST(DrawingPackage, ChangeExtensionKeepsTheTitleOnly) {
  struct Case {
    CString path;
    CString expected;
  };
  for (const Case& c : {Case{u"C:\\dwg\\plan.qnb", u"plan.qnw"}, Case{u"/a.d/plan", u"plan.qnw"},
                        Case{u"x.y.dwg", u"x.y.qnw"}, Case{u"", u".qnw"}}) {
    EXPECT_EQ(c.expected, KxChangeExtension(c.path, u".qnw")) << c.path.ToUtf8();
  }
}

TEST(DrawingPackage, WritesTheDrawingOnceAtTheVersionCode) {
  KxRegisterAnnotationClasses();
  quarn::test::TempDir dir;
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  document->SetFileName(u"C:\\drawings\\Plan.qnb");
  // The version starts at 4.2 so that the change is visible: after the call with code 100 the
  // document itself stands at 5.1. A caller that needs the old version must keep it.
  document->SetNativeVersion(4, 2);
  CStringArray files;
  ASSERT_EQ(
      1, ExportReferencedDrawing(*document, nullptr, CString(), CString(), files, Name(dir.path()), u".qnw", 100, 0));
  ASSERT_EQ(1, files.GetSize());
  EXPECT_EQ(CString(u"Plan.qnw"), files[0]);
  EXPECT_EQ(5, document->GetMajorVersion());
  EXPECT_EQ(1, document->GetMinorVersion());
  EXPECT_EQ((std::set<std::string>{"Plan.qnw"}), Tree(dir.path()));

  // A name already listed (case ignored) is not written again.
  fs::remove(dir / "Plan.qnw");
  files[0] = u"PLAN.QNW";
  EXPECT_EQ(
      0, ExportReferencedDrawing(*document, nullptr, CString(), CString(), files, Name(dir.path()), u".qnw", 100, 0));
  EXPECT_EQ(1, files.GetSize());
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
