// The windowless control: its construction defaults, undo mode, progress and
// the life of the document it owns.

#include "control/headless/HeadlessControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "control/module/ModuleClasses.h"
#include "control/progress/ExportProgress.h"
#include "core/color/DefaultPalette.h"
#include "core/object/ObList.h"
#include "entities/line/Line.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

// Exercises KxHeadlessControl together with the document it owns, without a window or a view. The
// control hands its document a palette, an undo stream and a progress road, and the tests change a
// setting on one side and read it on the other. Lifetime is the second theme: a document may
// outlive its control, a global may point into a control, and a drawing may be released as late as
// process exit. RecordingPane and RecordPercent stand at the two ends of the progress road and
// note what reaches them.
class RecordingPane : public KxProgressPane {
 public:
  // Reports itself visible at all times, so in the progress test the control's enable setting
  // alone decides whether a step reaches the pane.
  bool IsPaneVisible() const override { return true; }
  void ShowProgress(double fraction) override { shown.push_back(fraction); }
  std::vector<double> shown;
};

// RecordPercent is a plain function passed by address and has no object to keep values in, so they
// go into this global, which a test must clear before it records.
std::vector<WORD> g_percents;
void RecordPercent(WORD percent) { g_percents.push_back(percent); }

TEST(HeadlessControl, StartsWithTheSettingsOfANewControl) {
  KxHeadlessControl control;
  EXPECT_EQ(2282u, control.GetActionValidates());
  EXPECT_FALSE(control.GetUndoMode());
  EXPECT_EQ(CString(u"system"), control.GetDwgCodePage());
  EXPECT_EQ(7, control.GetCadSaveVersion());
  EXPECT_FALSE(control.IsStatusBarOn());
  EXPECT_TRUE(control.AreEventsFrozen());
  EXPECT_EQ(0u, control.GetEnableProgress());

  CQUARNDataBase& document = control.GetDocument();
  EXPECT_EQ(&control, document.GetControl());
  EXPECT_EQ(nullptr, document.GetUndo());
  const CString system(u"system");
  // The document holds the code page as an id, so the name is translated first and the two ids are
  // compared.
  EXPECT_EQ(CQUARNDataBase::CodePageIdFromName(&system), KxDocumentCodePage::Of(document).GetId());

  ASSERT_NE(nullptr, control.GetPalette());
  const DWORD* entries = control.GetPalette()->GetEntries();
  EXPECT_TRUE(std::equal(entries, entries + kKxPaletteSize, KxDefaultPaletteEntries().begin()));
  // The same object, not an equal copy: a colour stored through the control's palette is at once
  // the document's colour, as the next test shows.
  EXPECT_EQ(control.GetPalette(), document.GetControlPalette());
}

TEST(HeadlessControl, ThePaletteClientsGetIsTheControlsColourTable) {
  KxHeadlessControl control;
  kxPalette* palette = control.GetPalette();
  VARIANT_BOOL stored = 0;
  ASSERT_EQ(S_OK, palette->RGBToKxColorIndex(1, 2, 3, 42, &stored));
  EXPECT_EQ(1, stored);
  // Red is the lowest byte: 1, 2, 3 become 0x01 + 0x0200 + 0x030000 = 0x00030201.
  EXPECT_EQ(0x00030201u, control.GetDocument().GetControlPalette()->GetEntries()[42]);

  // A drawing's table is taken as it is: a white background keeps its white
  // foreground until entry 0 or 7 is set.
  std::vector<DWORD> entries(KxDefaultPaletteEntries().begin(), KxDefaultPaletteEntries().end());
  entries[0] = 0x00FFFFFF;
  control.SetPaletteEntries(entries.data());
  EXPECT_TRUE(std::equal(entries.begin(), entries.end(), control.GetPalette()->GetEntries()));
}

TEST(HeadlessControl, UndoModeGivesTheDocumentOneFreshStreamOrNone) {
  KxHeadlessControl control;
  CQUARNDataBase& document = control.GetDocument();
  control.SetUndoMode(true);
  const CUndo* first = document.GetUndo();
  ASSERT_NE(nullptr, first);
  // Switching on a mode that is already on must still leave the document with a stream. Presence
  // is what is checked, not whether it is the object first points to.
  control.SetUndoMode(true);
  EXPECT_NE(nullptr, document.GetUndo());
  EXPECT_TRUE(control.GetUndoMode());
  control.SetUndoMode(false);
  EXPECT_EQ(nullptr, document.GetUndo());
  // A new drawing follows the mode.
  control.SetUndoMode(true);
  document.NewDocument(true, false, false);
  EXPECT_NE(nullptr, document.GetUndo());
}

TEST(HeadlessControl, TheDocumentsProgressGoesThroughTheProgressRoad) {
  g_percents.clear();
  KxHeadlessControl control;
  RecordingPane pane;
  control.GetProgress().SetPane(&pane);
  // While the scope lives, the progress of the document also goes to RecordPercent as whole
  // percents.
  KxExportProgressScope scope(&RecordPercent);

  control.GetDocument().SetProgress(0.5);  // progress not enabled: no pane
  control.SetEnableProgress(1);
  control.GetDocument().SetProgress(0.75);
  // The callback gets both steps, 0.5 as 50 and 0.75 as 75, since it does not depend on the enable
  // setting; the pane gets the second one alone, as the fraction it was.
  EXPECT_EQ((std::vector<WORD>{50, 75}), g_percents);
  EXPECT_EQ(std::vector<double>{0.75}, pane.shown);
  // The pane is declared after the control and so is destroyed before it; without this the control
  // would hold a pointer to a dead pane during its own destruction.
  control.GetProgress().SetPane(nullptr);
}

TEST(HeadlessControl, ADocumentHeldBeyondTheControlNoLongerNamesIt) {
  CQUARNDataBase* kept = nullptr;
  {
    KxHeadlessControl control;
    kept = &control.GetDocument();
    // This reference keeps the document alive when the control goes at the closing brace.
    // ExternalRelease at the end gives it back, and kept must not be used after that.
    kept->ExternalAddRef();
    kept->NewDocument(true, false, false);
    EXPECT_GT(kept->GetLayers().GetCount(), 0);
  }
  // The control is gone by now, so the document must have dropped its pointer to it and released
  // its tables, though the object itself can still be asked.
  EXPECT_EQ(nullptr, kept->GetControl());
  EXPECT_TRUE(KxDrawingTables::Of(*kept).IsReleased());
  kept->ExternalRelease();
}

TEST(HeadlessControl, ADrawingsMaterialsAndPaletteSurviveASaveAndAReopen) {
  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
  env.Set("QUARN_TEMP_DIR", temp.path().string());
  KxRegisterModuleClasses();
  const CString path = CString::FromUtf8((temp / "materials.qnb").string());
  {
    KxHeadlessControl writer;
    writer.GetDocument().NewDocument(true, false, false);
    const DWORD* defaults = writer.GetPalette()->GetEntries();
    std::vector<DWORD> entries(defaults, defaults + kKxPaletteSize);
    entries[42] = 0x00123456;
    writer.SetPaletteEntries(entries.data());
    // Material 41 and palette entry 42 are set, and the reader also checks their neighbours,
    // material 40 and entry 41, for defaults. A value that came back one place off would show.
    writer.GetMaterials()->records[41] = {2.5, u"wood.bmp", 0.25};
    ASSERT_TRUE(writer.GetDocument().SaveDocument(path)) << writer.GetDocument().GetFileError();
  }
  // A second control starts from the defaults, so the changed values found in it can only have
  // come from the file.
  KxHeadlessControl reader;
  ASSERT_TRUE(reader.GetDocument().OpenFileGuarded(path, 0, 0)) << reader.GetDocument().GetFileError();
  EXPECT_EQ(0x00123456u, reader.GetPalette()->GetEntries()[42]);
  EXPECT_EQ(KxDefaultPaletteEntries()[41], reader.GetPalette()->GetEntries()[41]);
  EXPECT_EQ((KxMaterialRecord{2.5, u"wood.bmp", 0.25}), reader.GetMaterials()->records[41]);
  EXPECT_EQ(KxMaterialRecord{}, reader.GetMaterials()->records[40]);
}

TEST(HeadlessControl, TheCallbackControlIsForgottenWithTheControl) {
  {
    KxHeadlessControl control;
    // The global now points at a member of the control, which dies at the closing brace; the
    // control has to clear it on its way out.
    SetCallbackControl(&control.GetProgress());
  }
  EXPECT_EQ(nullptr, CallbackControl());
}

}  // namespace

namespace {

// The figures of the control's document are visible (a document with a
// control shows its figures), so lists measure them; the control fires no
// events and has no view.
TEST(HeadlessControl, FiguresOfItsDocumentAreVisibleAndFireNothing) {
  KxHeadlessControl control;
  KxFigureControl* figures = control.GetFigureControl();
  ASSERT_NE(nullptr, figures);
  EXPECT_FALSE(figures->CanFireEvents());
  EXPECT_EQ(nullptr, figures->GetView());
  EXPECT_EQ(5, figures->GetGripColor().ColorIndex());
  EXPECT_EQ(15, figures->GetGripSize());
  EXPECT_EQ(control.GetPalette(), figures->GetPalette());

  KxRegisterModuleClasses();
  CQUARNDataBase& document = control.GetDocument();
  document.NewDocument(true, false, false);  // layer "0" for the line
  auto* line = new CKxLine(KxPoint3d{1, 2, 0}, KxPoint3d{4, 6, 0});
  line->SetDocument(&document);
  ASSERT_TRUE(document.GetModelEntities().Add(line));
  EXPECT_TRUE(line->IsVisible());
  C_extents box;
  document.GetModelEntities().GetObjectsExtents(box);
  ASSERT_FALSE(box.IsEmpty());
  // The line runs from (1, 2) to (4, 6), so its box starts at x = 1 and ends at y = 6.
  EXPECT_EQ(1.0, box.minX);
  EXPECT_EQ(6.0, box.maxY);
}

}  // namespace

namespace {

// A drawing kept in a static goes after the module's registries were made:
// at exit it must still find them (the registries are never destroyed).
void KeepADrawingInAStaticAndExit() {
  KxRegisterModuleClasses();
  // Statics are destroyed in the reverse order of their construction. Registries first made by
  // GetXProperties below are younger than kept, so if they were destroyed at all they would be
  // gone before this drawing is released.
  static std::unique_ptr<KxHeadlessControl> kept;
  kept = std::make_unique<KxHeadlessControl>();
  CQUARNDataBase& document = kept->GetDocument();
  document.NewDocument(true, false, false);
  for (int i = 0; i < 10; ++i) {
    auto* line = new CKxLine(KxPoint3d{0, 0, 0}, KxPoint3d{1, double(i), 0});
    line->SetDocument(&document);
    document.GetModelEntities().Add(line);
    line->GetXProperties();  // the registries first used after the static
  }
  // std::exit, unlike std::_Exit, runs the destructors of statics, and that is what releases the
  // drawing here.
  std::exit(0);
}

TEST(HeadlessControlDeathTest, ADrawingInAStaticIsReleasedCleanlyAtExit) {
  // In this style the child starts the test program anew instead of going on from a fork, so
  // registries made by earlier tests do not exist in it and the order of construction is the one
  // set up above.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(KeepADrawingInAStaticAndExit(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
