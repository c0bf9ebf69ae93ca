// The selection export: copies of a set's members in a drawing of their own,
// moved to the base point, as a memory image and as a file; and what a saved
// drawing keeps of its selection sets (nothing: they live in memory only).

#include <gtest/gtest.h>

#include <cstring>

#include "core/object/ListMembers.h"
#include "platform/win32/GlobalMemory.h"
#include "tests/document/selection/SelectionTestDrawing.h"
#include "tests/support/TempDir.h"

namespace quarn::test {
namespace {

class SelectionExport : public SelectionDrawing {
 protected:
  SelectionExport() { moved = Add(document->GetModelEntities(), new CKxLine({10, 10, 0}, {20, 10, 0}), u"M", u"A", 2); }

  // The drawing an image holds.
  static KxObjectRef<CQUARNDataBase> Read(HGLOBAL image) {
    auto read = KxMakeObject<CQUARNDataBase>();
    EXPECT_EQ(1, read->LoadFromGlobalMemory(image));
    GlobalFree(image);
    return read;
  }

  static void ExpectTheMovedLine(CQUARNDataBase& read) {
    std::vector<CKxLine*> lines;
    for (CKxLine& line : KxLiveMembers<CKxLine>(read.GetModelEntities())) lines.push_back(&line);
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ((KxPoint3d{0, 0, 0}), lines[0]->GetStart());
    EXPECT_EQ((KxPoint3d{10, 0, 0}), lines[0]->GetEnd());
    EXPECT_EQ(CString(u"A"), lines[0]->GetLayerName());
    EXPECT_NE(nullptr, read.GetLayers().FindName(CString(u"A")));
    EXPECT_EQ(nullptr, read.GetLayers().FindName(CString(u"B")));
  }

  CKxLine* moved = nullptr;
};

TEST_F(SelectionExport, AnEmptySetGivesNoImage) {
  EXPECT_EQ(nullptr, document->SelectionToMemory(nullptr, {}));
  EXPECT_EQ(nullptr, document->SelectionToMemory(&Set(), {}));
  EXPECT_EQ(0, document->SelectionToFile(&Set(), {}, CString(u"unused.qnb")));
}

TEST_F(SelectionExport, TheImageHoldsTheMembersMovedToTheBasePoint) {
  CKxSelectionSet& set = Set();
  set.AddItem(moved, true);
  auto read = Read(document->SelectionToMemory(&set, {10, 10, 0}));
  ExpectTheMovedLine(*read);
  EXPECT_EQ(5, read->GetMajorVersion());
  EXPECT_EQ(1, read->GetMinorVersion());
  // The source is untouched.
  EXPECT_EQ((KxPoint3d{10, 10, 0}), moved->GetStart());
}

TEST_F(SelectionExport, TheFileHoldsTheMembersMovedToTheBasePoint) {
  CKxSelectionSet& set = Set();
  set.AddItem(moved, true);
  TempDir folder;
  const CString name = CString::FromUtf8((folder / "part.qnb").string());
  ASSERT_NE(0, document->SelectionToFile(&set, {10, 10, 0}, name));
  auto read = KxMakeObject<CQUARNDataBase>();
  ASSERT_TRUE(read->OpenFile(name));
  ExpectTheMovedLine(*read);
}

// Sets live in memory only: a drawing holding sets writes the image it
// writes without them.
TEST_F(SelectionExport, SavedDrawingsHoldNoSelectionSets) {
  HGLOBAL without = document->SaveToGlobalMemory(0);
  CKxSelectionSet& set = Set(u"kept");
  set.AddItem(l1, true);
  KxDrawingTables::Of(*document).GetPreviousSelectionSet()->AddItem(l2, true);
  HGLOBAL with = document->SaveToGlobalMemory(0);
  ASSERT_NE(nullptr, without);
  ASSERT_NE(nullptr, with);
  ASSERT_EQ(GlobalSize(without), GlobalSize(with));
  EXPECT_EQ(0, std::memcmp(GlobalLock(without), GlobalLock(with), GlobalSize(with)));
  GlobalUnlock(without);
  GlobalUnlock(with);
  GlobalFree(without);
  // An image names no sets; the one road that reads it into a shown drawing
  // adds an empty previous selection of its own.
  auto read = Read(with);
  EXPECT_EQ(0, read->GetSelections().GetCount());
}

struct SavedForm {
  int major;
  int minor;
  const char* extension;
};

class SavedSets : public SelectionDrawing, public ::testing::WithParamInterface<SavedForm> {};

// No version of either form holds sets: an opened drawing has only its own
// empty previous selection, whatever sets the saved one had.
TEST_P(SavedSets, AnOpenedDrawingHoldsOnlyAnEmptyPreviousSelection) {
  const SavedForm form = GetParam();
  Set(u"kept").AddItem(l1, true);
  KxDrawingTables::Of(*document).GetPreviousSelectionSet()->AddItem(l2, true);
  document->SetNativeVersion(form.major, form.minor);
  TempDir folder;
  const CString name = CString::FromUtf8((folder / (std::string("sets") + form.extension)).string());
  ASSERT_TRUE(document->SaveFile(name)) << document->GetFileError();
  RecordingControl control;
  auto read = KxMakeObject<CQUARNDataBase>(&control);
  ASSERT_NE(0, read->OpenDocument(name, 0, 0)) << read->GetFileError();
  ASSERT_EQ(1, read->GetSelections().GetCount());
  ASSERT_NE(nullptr, KxDrawingTables::Of(*read).GetPreviousSelectionSet());
  EXPECT_EQ(0u, KxDrawingTables::Of(*read).GetPreviousSelectionSet()->GetCount());
  EXPECT_EQ(3, read->GetModelEntities().GetCount());
  read->SetControl(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Versions, SavedSets,
                         ::testing::Values(SavedForm{3, 1, ".qnb"}, SavedForm{3, 6, ".qnb"}, SavedForm{4, 0, ".qnb"},
                                           SavedForm{4, 6, ".qnb"}, SavedForm{5, 1, ".qnb"}, SavedForm{3, 1, ".qnw"},
                                           SavedForm{4, 6, ".qnw"}, SavedForm{5, 1, ".qnw"}),
                         [](const auto& info) {
                           return std::string(info.param.extension + 1) + std::to_string(info.param.major) + "_" +
                                  std::to_string(info.param.minor);
                         });

}  // namespace
}  // namespace quarn::test
