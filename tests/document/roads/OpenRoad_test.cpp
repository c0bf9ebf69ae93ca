// The open road: dispatch by the found path's key, the events, and a failed
// open that leaves the document as it was.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/object/ObjectRef.h"
#include "platform/com/HResult.h"
#include "platform/mfc/FileException.h"
#include "tests/document/roads/StandInDocument.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"
#include "typelib/generated/document.h"

namespace {

using namespace quarn::test;

class OpenRoad : public ::testing::Test {
 protected:
  OpenRoad() {
    environment.Set("QUARN_TEMP_DIR", (dir / "tmp").string());
    fs::create_directories(dir / "tmp");
    // The file says pen width 0.5 while the drawing in memory gets 0.25 below, so a drawing reread
    // from disk cannot pass for the one that was kept.
    WriteText(dir / "old.qnb", StandInFile(0.5, 4, 6));
    // The drawing that is open before each test: named, version 4.6, changed.
    document->SetFileName(Text(dir / "old.qnb"));
    document->SetNativeVersion(4, 6);
    document->SetActivePenWidth(0.25);
    document->SetModifiedFlag(TRUE);
  }

  VARIANT_BOOL OpenName(const CString& name, LONG window = 0) {
    // -1 is neither of the answers the tests expect, so a result that Open leaves unset is
    // noticed.
    VARIANT_BOOL result = -1;
    BSTR text = SysAllocString(name.GetString());
    EXPECT_EQ(document->GetDocumentInterface().Open(text, window, 0, &result), S_OK);
    SysFreeString(text);
    return result;
  }
  VARIANT_BOOL OpenPath(const fs::path& path, LONG window = 0) { return OpenName(Text(path), window); }

  void ExpectOldDrawing() const {
    EXPECT_EQ(document->GetFileName(), Text(dir / "old.qnb"));
    EXPECT_DOUBLE_EQ(document->GetActivePenWidth(), 0.25);
    EXPECT_EQ(document->GetMajorVersion(), 4);
    EXPECT_EQ(document->GetMinorVersion(), 6);
    EXPECT_TRUE(document->IsModified());
  }

  // Whole strings are compared, so "prompt:" matches only a prompt set to empty text, and a
  // caption must carry the full path.
  bool Called(const std::string& call) const {
    return std::find(control.calls.begin(), control.calls.end(), call) != control.calls.end();
  }

  quarn::test::TempDir dir;
  quarn::test::ScopedEnvironment environment;
  // The document is given this object's address, so control has to be declared before it and
  // outlive it.
  RoadControl control;
  KxObjectRef<StandInDocument> document = KxMakeObject<StandInDocument>(&control);
};

TEST_F(OpenRoad, NativeFileOpensWithItsVersionAndEvents) {
  WriteText(dir / "plan.qnb", StandInFile(3.0, 4, 0));
  EXPECT_EQ(OpenPath(dir / "plan.qnb", 7), 1);
  EXPECT_EQ(document->GetFileError(), 0);
  EXPECT_EQ(document->GetFileName(), Text(dir / "plan.qnb"));
  EXPECT_DOUBLE_EQ(document->GetActivePenWidth(), 3.0);
  EXPECT_EQ(document->GetMajorVersion(), 4);
  EXPECT_EQ(document->GetMinorVersion(), 0);
  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(KxExternalReferences::Of(*document).GetChildFileFound(), 1);
  EXPECT_NE(KxDrawingTables::Of(*document).GetPreviousSelectionSet(), nullptr);
  const auto before = std::find(control.calls.begin(), control.calls.end(), "before");
  const auto after = std::find(control.calls.begin(), control.calls.end(), "after");
  // Both events must have been found before their positions are compared, since a missing one
  // would stand at end() and could still seem to be in order.
  ASSERT_NE(before, control.calls.end());
  ASSERT_NE(after, control.calls.end());
  EXPECT_LT(before, after);
  EXPECT_TRUE(Called("prompt:"));
  EXPECT_TRUE(Called("caption:" + Text(dir / "plan.qnb").ToUtf8()));
}

TEST_F(OpenRoad, EmptyNameIsRefusedBeforeAnythingChanges) {
  EXPECT_EQ(OpenName(CString()), 0);
  // An empty name gives the same code as a missing file, but the refusal comes before the "before"
  // event is sent.
  EXPECT_EQ(document->GetFileError(), 2);
  ExpectOldDrawing();
  EXPECT_FALSE(Called("before"));
}

TEST_F(OpenRoad, MissingFileIsNotFoundAndKeepsTheDrawing) {
  EXPECT_EQ(OpenPath(dir / "missing.qnb"), 0);
  EXPECT_EQ(document->GetFileError(), 2);
  // A found file leaves 1 here, as in the successful open above; 2 marks one that was not found.
  EXPECT_EQ(KxExternalReferences::Of(*document).GetChildFileFound(), 2);
  ExpectOldDrawing();
}

TEST_F(OpenRoad, DamagedNativeFileKeepsTheDrawingAndALaterSaveWritesIt) {
  WriteText(dir / "damaged.qnb", "garbage");
  EXPECT_EQ(OpenPath(dir / "damaged.qnb", 7), 0);
  EXPECT_EQ(document->GetFileError(), 15);
  ExpectOldDrawing();
  // The file exists, so the open gets as far as the "before" event; "after" belongs to a
  // successful open only. The caption must end up naming the old drawing again.
  EXPECT_TRUE(Called("before"));
  EXPECT_FALSE(Called("after"));
  EXPECT_TRUE(Called("caption:" + Text(dir / "old.qnb").ToUtf8()));

  VARIANT_BOOL saved = 0;
  // Until this call old.qnb still has the fixture's 0.5, so 0.25 in it afterwards can only come
  // from the kept drawing.
  ASSERT_EQ(document->GetDocumentInterface().Save(&saved), S_OK);
  EXPECT_EQ(saved, 1);
  // Save writes 5.1 and the drawing that was open, not an empty one.
  EXPECT_EQ(ReadText(dir / "old.qnb"), StandInFile(0.25, 5, 1));
}

TEST_F(OpenRoad, AnExceptionOfTheNativeReaderIsAPlainFailure) {
  WriteText(dir / "plan.qnb", StandInFile(3.0, 5, 1));
  document->readerThrows = true;
  EXPECT_EQ(OpenPath(dir / "plan.qnb"), 0);
  // A throw inside a native reader counts as a reader that failed, code 18. The next test throws
  // from the host's conversion instead and gets 15.
  EXPECT_EQ(document->GetFileError(), 18);
  ExpectOldDrawing();
}

TEST_F(OpenRoad, AnExceptionOutsideTheNativeReadersIsDataErrorAndKeepsTheDrawing) {
  WriteText(dir / "plan.abc", "x");
  control.host = [](CString&, CString&, CString&) -> bool { throw CFileException(CFileException::hardIO); };
  EXPECT_EQ(OpenPath(dir / "plan.abc"), 0);
  EXPECT_EQ(document->GetFileError(), 15);
  ExpectOldDrawing();
}

TEST_F(OpenRoad, ADrawingThatCannotBeKeptIsNotReplaced) {
  WriteText(dir / "plan.qnb", StandInFile(3.0, 5, 1));
  // Before an open the current drawing is written to a copy that a failure can restore. If that
  // copy cannot be made the open stops with code 1 before any reader is called, which is why
  // opened stays empty.
  document->failBodyWrites = true;
  EXPECT_EQ(OpenPath(dir / "plan.qnb"), 0);
  EXPECT_EQ(document->GetFileError(), 1);
  EXPECT_TRUE(document->opened.empty());
  ExpectOldDrawing();
}

TEST_F(OpenRoad, AnUntouchedUnnamedDrawingNeedsNoCopy) {
  // This document has no name and no changes, so there is nothing to keep and the failing body
  // writes do not stop the open.
  auto fresh = KxMakeObject<StandInDocument>();
  fresh->failBodyWrites = true;
  WriteText(dir / "plan.qnb", StandInFile(3.0, 5, 1));
  EXPECT_EQ(fresh->OpenFileGuarded(Text(dir / "plan.qnb"), 0, 0), 1);
  EXPECT_DOUBLE_EQ(fresh->GetActivePenWidth(), 3.0);
}

// Each key and what a build without metafile loader, servers, converter
// libraries or host answer makes of it (raster images: below).
TEST_F(OpenRoad, ReadersByKeyOfTheFoundPath) {
  // Error 15 marks a native reader that found bad data, 18 a road that could not open the file.
  // The conversions column counts requests to the host: "qnb" has no dot, so it has no extension
  // and goes there instead of to the native reader. Letter case makes no difference to the key.
  const struct {
    const char* file;
    LONG error;
    size_t conversions;
  } cases[] = {
      {"photo.jpeg", 18, 1}, {"shapes.emf", 18, 0}, {"shapes.WMF", 18, 0}, {"data.xml", 18, 0},
      {"plan.dgn", 18, 1},   {"plan.DWG", 18, 1},   {"plan.dxf", 18, 1},   {"notes.abc", 18, 1},
      {"plan.qnb", 15, 0},   {"plan.QNW", 15, 0},   {"plan.qnj", 15, 0},   {"qnb", 18, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // The control collects requests over the whole test, so each row has to start from an empty
    // list.
    control.conversions.clear();
    WriteText(dir / c.file, "x");
    EXPECT_EQ(OpenPath(dir / c.file), 0);
    EXPECT_EQ(document->GetFileError(), c.error);
    EXPECT_EQ(control.conversions.size(), c.conversions);
    ExpectOldDrawing();
  }
}

// A raster picture opens as a new drawing of one image of that file, even
// when its picture cannot be read (the image then shows its border only).
TEST_F(OpenRoad, ARasterPictureOpensAsADrawingOfOneImage) {
  // The second picture is opened over the first one's drawing, and the count is still 1 because an
  // open replaces the entities and does not add to them.
  for (const char* file : {"photo.JPG", "photo.png"}) {
    SCOPED_TRACE(file);
    WriteText(dir / file, "x");
    EXPECT_EQ(OpenPath(dir / file), 1);
    EXPECT_EQ(document->GetFileError(), 0);
    EXPECT_EQ(document->GetFileName(), Text(dir / file));
    EXPECT_EQ(document->GetModelEntities().GetCount(), 1);
    EXPECT_TRUE(control.conversions.empty());
  }
}

TEST_F(OpenRoad, TheKeyComesFromTheFoundPathAndTheNameStays) {
  WriteText(dir / "PLAN.QNB", StandInFile(2.0, 5, 1));
  // The asked path does not exist, and the control answers with another one. That answer's .QNB
  // picks the native reader, although the asked name ends in .dwg and is the name the document
  // keeps.
  control.noFileFindAnswer = Text(dir / "PLAN.QNB");
  const fs::path asked = dir / "elsewhere" / "plan.dwg";
  EXPECT_EQ(OpenPath(asked), 1);
  EXPECT_DOUBLE_EQ(document->GetActivePenWidth(), 2.0);
  ASSERT_EQ(document->opened.size(), 1u);
  EXPECT_EQ(document->opened[0], Text(dir / "PLAN.QNB"));
  EXPECT_EQ(document->GetFileName(), Text(asked));
  EXPECT_TRUE(control.conversions.empty());
}

TEST_F(OpenRoad, TheHostConvertsThroughATemporaryNativeDrawing) {
  WriteText(dir / "plan.dwg", "dwg bytes");
  // With kxcnv0.qnb taken by another file, the converter has to move on to kxcnv1.qnb, and clean
  // up only the file it made itself.
  WriteText(dir / "tmp" / "kxcnv0.qnb", "someone else's");
  // The host writes the drawing to the target it was offered and reports where it saved through
  // the third argument; the open then reads that file.
  control.host = [](CString&, CString& target, CString& saved) {
    WriteText(PathOf(target), StandInFile(4.0, 5, 1));
    saved = target;
    return true;
  };
  EXPECT_EQ(OpenPath(dir / "plan.dwg"), 1);
  ASSERT_EQ(control.conversions.size(), 1u);
  EXPECT_EQ(control.conversions[0].source, Text(dir / "plan.dwg"));
  EXPECT_EQ(control.conversions[0].target, Text(dir / "tmp" / "kxcnv1.qnb"));
  EXPECT_EQ(control.conversions[0].version, 100);
  EXPECT_DOUBLE_EQ(document->GetActivePenWidth(), 4.0);
  EXPECT_EQ(document->GetFileName(), Text(dir / "plan.dwg"));
  EXPECT_FALSE(fs::exists(dir / "tmp" / "kxcnv1.qnb"));
  EXPECT_EQ(ReadText(dir / "tmp" / "kxcnv0.qnb"), "someone else's");
}

TEST_F(OpenRoad, AHostSuccessWithoutASavedDrawingFails) {
  WriteText(dir / "plan.dwg", "dwg bytes");
  // Returning true without naming a saved file is not enough: the open fails with 18 and leaves
  // nothing in the temporary folder.
  control.host = [](CString&, CString&, CString&) { return true; };
  EXPECT_EQ(OpenPath(dir / "plan.dwg"), 0);
  EXPECT_EQ(document->GetFileError(), 18);
  ExpectOldDrawing();
  EXPECT_TRUE(fs::is_empty(dir / "tmp"));
}

TEST_F(OpenRoad, ACancelledDialogChangesNothing) {
  // A dialog without an answer counts as cancelled, so the error is 0, whereas an empty name
  // without a dialog gives 2.
  control.hasOpenDialog = true;
  EXPECT_EQ(OpenName(CString()), 0);
  EXPECT_EQ(document->GetFileError(), 0);
  ExpectOldDrawing();
}

TEST_F(OpenRoad, ADialogNameOfNoFileMakesANewDrawingUnderIt) {
  control.hasOpenDialog = true;
  control.openDialogAnswer = Text(dir / "new.qnb");
  EXPECT_EQ(OpenName(CString()), 1);
  EXPECT_EQ(document->GetFileName(), Text(dir / "new.qnb"));
  // The new drawing is written at once, with pen width 0.0 and version 5.1, so the file exists as
  // soon as Open returns.
  EXPECT_EQ(ReadText(dir / "new.qnb"), StandInFile(0.0, 5, 1));
}

}  // namespace

namespace {

using namespace quarn::test;

// A project's unpacked files belong to the drawing that came from it: a
// failed open keeps them with it, a successful one removes them.
class OpenRoadUnpackedFiles : public OpenRoad {
 protected:
  OpenRoadUnpackedFiles() {
    // The base constructor has run by now, so the folder and the document exist, and the files can
    // be recorded as if a project had unpacked them.
    fs::create_directories(dir / "box_1");
    WriteText(dir / "box_1" / "font.shx", "font");
    KxFileRoads::Of(*document).GetUnpackedFiles().folder = Text(dir / "box_1");
    KxFileRoads::Of(*document).GetUnpackedFiles().files.Add(Text(dir / "box_1" / "font.shx"));
  }
};

TEST_F(OpenRoadUnpackedFiles, AFailedOpenKeepsThem) {
  WriteText(dir / "damaged.qnb", "garbage");
  EXPECT_EQ(OpenPath(dir / "damaged.qnb"), 0);
  EXPECT_TRUE(fs::exists(dir / "box_1" / "font.shx"));
  ASSERT_EQ(KxFileRoads::Of(*document).GetUnpackedFiles().files.GetSize(), 1);
  EXPECT_EQ(KxFileRoads::Of(*document).GetUnpackedFiles().folder, Text(dir / "box_1"));
}

TEST_F(OpenRoadUnpackedFiles, ASuccessfulOpenRemovesThem) {
  WriteText(dir / "plan.qnb", StandInFile(3.0, 5, 1));
  EXPECT_EQ(OpenPath(dir / "plan.qnb"), 1);
  // The folder itself must go along with its file, and the record of them must be emptied too.
  EXPECT_FALSE(fs::exists(dir / "box_1"));
  EXPECT_EQ(KxFileRoads::Of(*document).GetUnpackedFiles().files.GetSize(), 0);
}

}  // namespace

namespace {

using namespace quarn::test;

TEST_F(OpenRoad, View3DModesUpToPlanOpenAsPlanAndHigherOnesStay) {
  WriteText(dir / "plan.qnb", StandInFile(1.0, 5, 1));
  const struct {
    LONG stored;
    // The opened mode is the larger of the stored mode and 4: 0 and 2 are raised to 4, while 5 and
    // 8 pass unchanged.
    LONG opened;
  } cases[] = {{0, 4}, {2, 4}, {4, 4}, {5, 5}, {8, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    document->drawModeOnRead = c.stored;
    EXPECT_EQ(OpenPath(dir / "plan.qnb"), 1);
    EXPECT_EQ(KxDrawingTables::Of(*document).GetModelLayout().GetDrawMode(), c.opened);
  }
}

TEST_F(OpenRoad, AnOpenedDrawingGetsANewUndoStreamWhileUndoModeIsOn) {
  WriteText(dir / "plan.qnb", StandInFile(1.0, 5, 1));
  control.undoMode = true;
  EXPECT_EQ(OpenPath(dir / "plan.qnb"), 1);
  EXPECT_NE(document->GetUndo(), nullptr);
  control.undoMode = false;
  EXPECT_EQ(OpenPath(dir / "plan.qnb"), 1);
  // The first open left an undo stream behind, so null here shows that the next open drops it when
  // undo mode is off.
  EXPECT_EQ(document->GetUndo(), nullptr);
}

}  // namespace
