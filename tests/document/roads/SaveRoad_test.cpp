// The save road: versions written by Save and SaveAs, the writer by key, the
// dialog, and failures that leave the document's name and modified flag.

#include <gtest/gtest.h>

#include "core/object/ObjectRef.h"
#include "platform/com/HResult.h"
#include "tests/document/roads/StandInDocument.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"
#include "typelib/generated/document.h"

namespace {

using namespace quarn::test;

class SaveRoad : public ::testing::Test {
 protected:
  SaveRoad() {
    environment.Set("QUARN_TEMP_DIR", (dir / "tmp").string());
    fs::create_directories(dir / "tmp");
    document->SetFileName(Text(dir / "old.qnb"));
    document->SetNativeVersion(4, 6);
    document->SetActivePenWidth(0.25);
    document->SetModifiedFlag(TRUE);
  }

  // Saves through the COM interface and returns the Boolean result. The call must answer S_OK even
  // when the save fails; failure shows only in the result. That starts at -1, so a call that never
  // sets it matches neither 0 nor 1. An empty name is passed as a null BSTR, which SysFreeString
  // accepts.
  VARIANT_BOOL SaveAs(const CString& name, LONG code) {
    VARIANT_BOOL result = -1;
    BSTR text = name.IsEmpty() ? nullptr : SysAllocString(name.GetString());
    EXPECT_EQ(document->GetDocumentInterface().SaveAs(text, static_cast<KxConstFileVer>(code), &result), S_OK);
    SysFreeString(text);
    return result;
  }
  VARIANT_BOOL SaveAs(const fs::path& path, LONG code) { return SaveAs(Text(path), code); }

  // Holds the state set in the constructor against the document after a refused save: a successful
  // SaveAs would have changed the name and cleared the flag.
  void ExpectUnsaved() const {
    EXPECT_EQ(document->GetFileName(), Text(dir / "old.qnb"));
    EXPECT_TRUE(document->IsModified());
  }

  quarn::test::TempDir dir;
  quarn::test::ScopedEnvironment environment;
  // Declared before the document, which is constructed with its address; members are destroyed in
  // reverse order, so the control outlives the document.
  RoadControl control;
  KxObjectRef<StandInDocument> document = KxMakeObject<StandInDocument>(&control);
};

TEST_F(SaveRoad, SaveWritesTheNewestVersionUnderTheFileName) {
  VARIANT_BOOL result = 0;
  ASSERT_EQ(document->GetDocumentInterface().Save(&result), S_OK);
  EXPECT_EQ(result, 1);
  // The document stood at 4.6, yet Save writes 5.1: the file reads "PEN 0.25 VER 5 1".
  EXPECT_EQ(ReadText(dir / "old.qnb"), StandInFile(0.25, 5, 1));
  EXPECT_FALSE(document->IsModified());
}

TEST_F(SaveRoad, SaveAsWritesTheVersionOfItsCode) {
  const struct {
    LONG code;
    int major;
    int minor;
  } cases[] = {{305, 3, 5}, {100, 5, 1}, {7, 4, 6}, {406, 4, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // Set again for each case, so that a version left by the save before cannot decide the result.
    document->SetNativeVersion(4, 6);
    EXPECT_EQ(SaveAs(dir / "new.qnb", c.code), 1);
    EXPECT_EQ(ReadText(dir / "new.qnb"), StandInFile(0.25, c.major, c.minor));
    EXPECT_EQ(document->GetFileName(), Text(dir / "new.qnb"));
    EXPECT_FALSE(document->IsModified());
  }
}

TEST_F(SaveRoad, ANativeCodeAbove501IsRefusedBeforeAnythingIsWritten) {
  EXPECT_EQ(SaveAs(dir / "new.qnw", 502), 0);
  EXPECT_EQ(document->GetFileError(), 18);
  // The writer records each call before doing anything else, so an empty list shows that it was
  // never reached.
  EXPECT_TRUE(document->saved.empty());
  EXPECT_EQ(document->GetMajorVersion(), 4);
  EXPECT_EQ(document->GetMinorVersion(), 6);
  ExpectUnsaved();
}

// Code 100 is turned into a save version by the extension, 51 for .dgn and 7 for .dwg, while an
// explicit 4 is kept. The save version is set even though each save fails.
TEST_F(SaveRoad, CadSaveVersionsOfDwgAndDgnAndTheirFileVersion) {
  EXPECT_EQ(SaveAs(dir / "out.dgn", 100), 0);  // no converter, no host
  EXPECT_EQ(document->GetCadSaveVersion(), 51);
  EXPECT_EQ(SaveAs(dir / "out.dwg", 100), 0);
  EXPECT_EQ(document->GetCadSaveVersion(), 7);
  EXPECT_EQ(SaveAs(dir / "out.dxf", 4), 0);
  EXPECT_EQ(document->GetCadSaveVersion(), 4);
  EXPECT_EQ(document->GetFileError(), 18);

  document->SetFileName(Text(dir / "out.dgn"));
  document->SetFileVersion(51);
  // The text follows the extension of the file name as well as the version: 51 under .dgn reads
  // "DGN 8", and a native minor version is padded to two digits, 4.6 giving "4.06".
  EXPECT_EQ(document->GetFileVersionString(), CString(u"DGN 8"));
  document->SetFileName(Text(dir / "out.qnb"));
  document->SetNativeVersion(4, 6);
  EXPECT_EQ(document->GetFileVersionString(), CString(u"QNB 4.06"));
}

TEST_F(SaveRoad, AFailedWriteKeepsNameAndModifiedFlag) {
  document->writerFails = true;
  EXPECT_EQ(SaveAs(dir / "new.qnb", 100), 0);
  EXPECT_EQ(document->GetFileError(), 1);
  ExpectUnsaved();
}

TEST_F(SaveRoad, PictureOutputsNeedTheRendererAndAreUnsupportedWithoutIt) {
  for (const char* name : {"view.wmf", "view.EMF", "view.png", "view.jpg", "view.bmp"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(SaveAs(dir / name, 100), 0);
    EXPECT_EQ(document->GetFileError(), 18);
    EXPECT_FALSE(fs::exists(dir / name));
  }
  ExpectUnsaved();
}

// Each key and what a build without renderer, servers, converter libraries or
// host answer makes of it: the writer's result, its FileError and whether the
// host was asked to convert. The project writer packs a copy made through
// the memory image, which the stand-in's body cannot give: its "nothing
// packed" error shows the key reached it (real projects: ProjectFile tests).
TEST_F(SaveRoad, WritersByKeyOfTheTargetName) {
  // Where conversions and nativeWrites are both 1, a native drawing was written first as the
  // source for the host, which then declined. Keys match in either case (plan.QNW), but
  // "photo.jpeg" is not taken as a picture, nor "qnb" without a dot as native.
  const struct {
    const char* file;
    int result;
    LONG error;
    size_t conversions;
    size_t nativeWrites;
  } cases[] = {
      {"view.wmf", 0, 18, 0, 0}, {"view.EMF", 0, 18, 0, 0}, {"view.bmp", 0, 18, 0, 0},  {"view.GIF", 0, 18, 0, 0},
      {"view.jpg", 0, 18, 0, 0}, {"view.tif", 0, 18, 0, 0}, {"view.tga", 0, 18, 0, 0},  {"view.png", 0, 18, 0, 0},
      {"data.xml", 0, 18, 0, 0}, {"plan.qnb", 1, 0, 0, 1},  {"plan.QNW", 1, 0, 0, 1},   {"plan.dgn", 0, 18, 1, 1},
      {"plan.DWG", 0, 18, 1, 1}, {"plan.dxf", 0, 18, 1, 1}, {"notes.abc", 0, 18, 1, 1}, {"photo.jpeg", 0, 18, 1, 1},
      {"qnb", 0, 18, 1, 1},      {"plan.qnj", 0, 23, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Records and error are cleared for each row; otherwise the counts would add up, and plan.qnb,
    // which expects 0, would start with the 18 left by data.xml.
    control.conversions.clear();
    document->saved.clear();
    document->SetFileError(0);
    EXPECT_EQ(document->SaveByExtension(Text(dir / c.file)), c.result);
    EXPECT_EQ(document->GetFileError(), c.error);
    EXPECT_EQ(control.conversions.size(), c.conversions);
    EXPECT_EQ(document->saved.size(), c.nativeWrites);
  }
}

TEST_F(SaveRoad, OtherKindsGoToTheHostThroughATemporaryNativeDrawing) {
  // Plays a converter: the target gets the source's text behind a prefix, which proves that the
  // host was given a readable drawing.
  control.host = [](CString& source, CString& target, CString&) {
    WriteText(PathOf(target), "converted " + ReadText(PathOf(source)));
    return true;
  };
  EXPECT_EQ(SaveAs(dir / "out.abc", 100), 1);
  ASSERT_EQ(control.conversions.size(), 1u);
  EXPECT_EQ(control.conversions[0].source, Text(dir / "tmp" / "kxcnv0.qnb"));
  EXPECT_EQ(control.conversions[0].version, 100);
  // Checked through the copy the control took during the call, because the temporary file is gone
  // once SaveAs returns.
  EXPECT_EQ(control.conversions[0].sourceContent, StandInFile(0.25, 5, 1));
  EXPECT_EQ(ReadText(dir / "out.abc"), "converted " + StandInFile(0.25, 5, 1));
  EXPECT_TRUE(fs::is_empty(dir / "tmp"));
  EXPECT_EQ(document->GetFileName(), Text(dir / "out.abc"));
}

TEST_F(SaveRoad, AHostThatFailsLeavesTheDocumentUnsaved) {
  document->SetNativeVersion(4, 6);
  EXPECT_EQ(document->SaveByExtension(Text(dir / "out.dwg")), 0);
  ASSERT_EQ(control.conversions.size(), 1u);
  EXPECT_EQ(control.conversions[0].version, 7);
  // The temporary drawing can be written in another version than the document's, so the document
  // must stand at 4.6 again after the failure.
  EXPECT_EQ(document->GetMajorVersion(), 4);
  EXPECT_EQ(document->GetMinorVersion(), 6);
  EXPECT_TRUE(document->IsModified());
  EXPECT_TRUE(fs::is_empty(dir / "tmp"));
}

TEST_F(SaveRoad, AnEmptyNameWithoutADialogIsACancel) {
  // Made without a control, so there is nothing to show a dialog. The result starts at 1, so the 0
  // has to come from the call.
  auto alone = KxMakeObject<StandInDocument>();
  VARIANT_BOOL result = 1;
  ASSERT_EQ(alone->GetDocumentInterface().SaveAs(nullptr, static_cast<KxConstFileVer>(100), &result), S_OK);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(alone->GetFileError(), 2);
}

TEST_F(SaveRoad, TheDialogOffersQuarnelQnbAndTakesTheChosenEntrysVersion) {
  document->SetFileName(CString());
  control.saveDialogAnswer = Text(dir / "chosen.qnb");
  // The third entry is "QNB 4x6": its code 406 decides the version written.
  control.saveDialogChosenIndex = 3;
  // 5.0 differs both from the newest version that code 100 asks for and from the 4.6 chosen in the
  // dialog, so the preselected entry and the written version cannot be confused.
  document->SetNativeVersion(5, 0);
  EXPECT_EQ(SaveAs(CString(), 100), 1);
  EXPECT_EQ(control.saveDialogExtension, CString(u".qnb"));
  EXPECT_EQ(control.saveDialogInitialName, CString(u"Quarnel"));
  // Preselected: the entry of the document's own version 5.0.
  EXPECT_EQ(control.saveDialogPreselected, 2);
  EXPECT_EQ(document->GetFileName(), Text(dir / "chosen.qnb"));
  EXPECT_EQ(ReadText(dir / "chosen.qnb"), StandInFile(0.25, 4, 6));
}

TEST_F(SaveRoad, ACancelledDialogIsFileNotFound) {
  EXPECT_EQ(SaveAs(CString(), 100), 0);
  EXPECT_EQ(document->GetFileError(), 2);
  // The recorded extension shows that the dialog was really asked; with no answer set, the control
  // reports a cancel.
  EXPECT_EQ(control.saveDialogExtension, CString(u".qnb"));
  ExpectUnsaved();
}

}  // namespace
