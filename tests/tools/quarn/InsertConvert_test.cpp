// A drawing with an insert converted by the host to every native version,
// plain and compressed, and reopened: the block name, point, rotation,
// scales and extrusion come back from every version, the array fields from
// the native files of 4.0 on.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "annotation/blocks/Block.h"
#include "annotation/inserts/Insert.h"
#include "control/exports/FileVersionName.h"
#include "control/module/ModuleClasses.h"
#include "core/object/ListMembers.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"
#include "tests/tools/quarn/NativeVersionNames.h"
#include "tools/quarn/HostCommands.h"

namespace {

using quarn::test::kNativeVersionNames;

class InsertConvert : public testing::Test {
 protected:
  // Classes are registered before the test body makes its first document.
  InsertConvert() {
    KxRegisterModuleClasses();
    env.Set("QUARN_TEMP_DIR", temp.path().string());
  }

  std::string Path(const std::string& name) const { return (temp / name).string(); }

  // Destroyed after env, which is declared below it, so the folder remains until the setting that
  // points to it is gone.
  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
};

TEST_F(InsertConvert, EveryVersionKeepsTheFieldsItsRecordsCarry) {
  auto source = KxMakeObject<CQUARNDataBase>();
  source->NewDocument(true, false, false);
  // Block and insert are created with plain new and passed to the document's lists by Add; the
  // test deletes neither.
  auto* block = new CKxBlock;
  block->SetNameValue(u"DOOR");
  source->GetBlocks().Add(block);
  auto* insert = new CKxInsert;
  insert->SetBlockNameValue(u"DOOR");
  // All numbers are exact in binary, so the checks can use plain equality. Fields that lie side by
  // side get different values, such as 3 rows and 2 columns or scales 2, -1 and 4, so two fields
  // exchanged in a record would be noticed.
  insert->SetInsertionPointValue({1.5, -2.0, 3.0});
  insert->SetRotationValue(0.5);
  insert->SetScalesValue(2.0, -1.0, 4.0);
  insert->SetArrayValue(3, 2, 2.5, 0.25);
  insert->SetExtrusionValue({0.0, 1.0, 0.0});
  insert->SetLayerNameText(u"0");
  source->GetModelEntities().Add(insert);
  const std::string original = Path("insert.qnb");
  // Ends the test when the save fails, as every conversion below starts from this file.
  ASSERT_TRUE(source->SaveFile(CString::FromUtf8(original))) << source->GetFileError();

  for (const char* name : kNativeVersionNames) {
    for (const char* extension : {".qnb", ".qnw"}) {
      SCOPED_TRACE(std::string(name) + extension);
      const std::string converted = Path(std::string("insert-") + name + extension);
      std::ostringstream out, err;
      ASSERT_EQ(0, KxRunHostCommand({"convert", original, converted, "--version", name}, out, err, false)) << err.str();
      // The result is dereferenced without a check, so the shared list must hold only names this
      // function knows.
      const KxNativeVersion version = *KxNativeVersionFromName(CString::FromUtf8(name).View());
      // A .qnw below 3.6 is the internet body, which has no array fields.
      const bool internet = std::string(extension) == ".qnw" && version.major == 3 && version.minor < 6;
      // A 3.05 .qnw is an internet body and has no array; a 3.08 .qnb is not one, but its major
      // version is below 4, so it has none either; 4.00 has the array in both forms.
      const bool array = !internet && version.major >= 4;

      auto reopened = KxMakeObject<CQUARNDataBase>();
      ASSERT_TRUE(reopened->OpenFile(CString::FromUtf8(converted)));
      ASSERT_NE(nullptr, reopened->GetBlocks().FindName(u"DOOR"));
      const auto inserts = KxLiveMembers<CKxInsert>(reopened->GetModelEntities());
      // Guards the dereference of begin() in the next line: a drawing that lost its insert stops
      // here.
      ASSERT_NE(inserts.begin(), inserts.end());
      // A reference into the reopened document, valid only while that document lives, which is to
      // the end of this pass.
      const CKxInsert& read = *inserts.begin();
      EXPECT_EQ(CString(u"DOOR"), read.GetBlockName());
      EXPECT_EQ((KxPoint3d{1.5, -2.0, 3.0}), read.GetInsertionPoint());
      EXPECT_EQ((KxPoint3d{0.0, 1.0, 0.0}), read.GetExtrusion());
      EXPECT_EQ(0.5, read.GetRotation());
      EXPECT_EQ(2.0, read.GetXScale());
      EXPECT_EQ(-1.0, read.GetYScale());
      EXPECT_EQ(4.0, read.GetZScale());
      // Where the file does not carry the array, the fields must come back as zero and not as the
      // 3, 2, 2.5 and 0.25 of the source.
      EXPECT_EQ(array ? 3 : 0, read.GetRowCount());
      EXPECT_EQ(array ? 2 : 0, read.GetColumnCount());
      EXPECT_EQ(array ? 2.5 : 0.0, read.GetRowSpacing());
      EXPECT_EQ(array ? 0.25 : 0.0, read.GetColumnSpacing());
    }
  }
}

}  // namespace
