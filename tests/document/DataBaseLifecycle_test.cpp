// The document's defaults, new drawings, the root-document rule and release.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/color/EntityColor.h"
#include "core/object/ObjectRef.h"
#include "core/undo/Undo.h"
#include "document/DataBase.h"
#include "document/layers/Layer.h"
#include "document/layers/LayerList.h"
#include "document/layouts/LayOut.h"
#include "document/settings/SettingFields.h"
#include "tests/core/object/TestFigure.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

using quarn::test::NamedEntry;
using quarn::test::RecordingControl;
using quarn::test::TestFigure;

// Undo files are written to the directory named by QUARN_TEMP_DIR. The constructor points it at a
// directory of the test's own before a document is made, so a test can tell by looking there
// whether a file was left behind.
class DocumentLifecycle : public testing::Test {
 protected:
  DocumentLifecycle() { env.Set("QUARN_TEMP_DIR", temp.path().string()); }

  // Declared before env and so destroyed after it: the directory is still there while the variable
  // is being put back.
  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
};

TEST_F(DocumentLifecycle, ANewDocumentHasTheDefaultsOfAnEmptyDrawing) {
  auto document = KxMakeObject<CQUARNDataBase>();
  EXPECT_EQ(5, document->GetMajorVersion());
  EXPECT_EQ(1, document->GetMinorVersion());
  EXPECT_EQ(CString(u"3"), document->NewHandle(1));  // the counter stood at 2
  EXPECT_EQ(5, document->GetUndoLimit());
  EXPECT_EQ(nullptr, document->GetUndo());
  EXPECT_FALSE(document->IsModified());
  EXPECT_TRUE(KxExternalReferences::Of(*document).IsMainDocument());
  EXPECT_EQ(nullptr, document->GetControl());
  // A document without a root set is its own root, so callers need no null check.
  EXPECT_EQ(document.get(), document->GetRootDocument());
  EXPECT_EQ(nullptr, document->GetActiveLayOut());
  EXPECT_EQ(&document->GetModelEntities(), &document->GetActiveEntities());
  EXPECT_EQ(0, document->GetLayers().GetCountAll());
  EXPECT_EQ(53, KxDrawingTables::Of(*document).GetHatchPatterns().GetCount());
  EXPECT_EQ(0, KxDrawingTables::Of(*document).GetLineTypes().GetCount());  // filled by a new drawing

  const KxDrawingSettings& s = KxDocumentSettings::Of(*document).GetValues();
  // This only shows that a document starts with the defaults of the struct. The single values
  // further down fix what those defaults are.
  EXPECT_EQ(KxDrawingSettings{}, s);
  EXPECT_EQ(1.0, document->GetLineTypeScale());
  // A quarter of pi, which is 45 degrees in radians.
  EXPECT_EQ(0.78539816339745, s.polarTrackAngle);
  EXPECT_EQ((KxPlanePoint{1.0, 1.0}), document->GetGridSpace());
  EXPECT_EQ((KxPlanePoint{1.0, 1.0}), document->GetSnapSpace());
  EXPECT_EQ(2, s.lunits);
  EXPECT_EQ(4, s.luprec);
  EXPECT_EQ(8, KxDocumentSettings::Of(*document).GetValues().activeTextVerJustify);
  EXPECT_EQ(1.0, KxDocumentSettings::Of(*document).GetValues().activeTextHeight);
  EXPECT_EQ(-1, s.defaultLineWeight);
  EXPECT_EQ(1, s.lineWeightDisplay);
  EXPECT_EQ(1u, s.mirrorText);
  EXPECT_EQ(999, document->GetActivePenStyle());
  for (const kxCmEntityColor* color :
       {&KxDocumentSettings::Of(*document).GetActiveColor(), &KxDocumentSettings::Of(*document).GetActiveFillColor(),
        &KxDocumentSettings::Of(*document).GetActiveFillBkColor()}) {
    EXPECT_TRUE(color->IsByLayer());
  }
}

TEST_F(DocumentLifecycle, TheStoredPenStyleReadsBackAsTheAutomationValue) {
  struct Case {
    WORD stored;
    int read;
  };
  // The top two values of the stored word are mapped: 0xFFFF reads as 999 and 0xFFFE as 998, where
  // plain widening would give 65535 and 65534. 100 and 0 come back unchanged.
  for (const Case& c : {Case{0xFFFF, 999}, Case{0xFFFE, 998}, Case{100, 100}, Case{0, 0}}) {
    auto document = KxMakeObject<CQUARNDataBase>();
    document->SetActivePenStyle(c.stored);
    EXPECT_EQ(c.read, document->GetActivePenStyle()) << c.stored;
  }
}

TEST_F(DocumentLifecycle, ANewDrawingResetsSettingsTablesAndHandles) {
  auto document = KxMakeObject<CQUARNDataBase>();
  // These changes move values away from their defaults, so that the checks after NewDocument can
  // tell what is reset from what is kept: the layer zero flag and the undo limit stay.
  document->ChangeDescribedSetting(KxSettingNamed<u"OrthoMode">(), LONGLONG{1});
  document->SetActiveTextHeight(3.0);
  document->SetMirrorText(0);
  document->SetFileVersion(401);
  document->SetKeepAttribHeight(1);
  document->SetLayerZeroByBlock(1);
  document->SetUndoLimit(9);
  KxExternalReferences::Of(*document).SetRoot(document.get());
  document->GetModelEntities().Add(new TestFigure);
  // Remembered for the comparison after NewDocument. With false as last argument the tables are
  // emptied in place; RecreatedTablesAreNewObjects passes true.
  CKxObList* layers = &document->GetLayers();
  layers->Add(new NamedEntry(u"0"));
  document->SetActiveLayer(u"0");

  EXPECT_EQ(1, document->NewDocument(false, false, false));
  EXPECT_EQ(KxDrawingSettings{}, KxDocumentSettings::Of(*document).GetValues());
  EXPECT_EQ(5, document->GetMajorVersion());
  EXPECT_EQ(1, document->GetMinorVersion());
  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(0u, KxDocumentSettings::Of(*document).GetKeepAttribHeight());
  EXPECT_EQ(1, KxDocumentSettings::Of(*document).GetLayerZeroByBlock());  // kept across new drawings
  EXPECT_EQ(9, document->GetUndoLimit());
  EXPECT_EQ(nullptr, KxDrawingTables::Of(*document).GetActiveLayer());
  EXPECT_EQ(document.get(), document->GetRootDocument());  // the root member is cleared
  EXPECT_EQ(layers, &document->GetLayers());               // the same table object, emptied
  EXPECT_EQ(0, layers->GetCountAll());
  EXPECT_EQ(0, document->GetModelEntities().GetCountAll());
  EXPECT_EQ(24, KxDrawingTables::Of(*document).GetLineTypes().GetCount());
  EXPECT_EQ(53, KxDrawingTables::Of(*document).GetHatchPatterns().GetCount());
  EXPECT_EQ(CString(u"3"), KxDrawingTables::Of(*document).GetModelLayout().GetHandle());
  // The counter restarts at 2 and the Model layout takes 3, so the next handle is 4.
  EXPECT_EQ(CString(u"4"), document->NewHandle(1));
  // Counts the entries still in existence, so 0 shows that the layer was destroyed and not just
  // taken off the list.
  EXPECT_EQ(0, NamedEntry::live);
}

TEST_F(DocumentLifecycle, RecreatedTablesAreNewObjects) {
  auto document = KxMakeObject<CQUARNDataBase>();
  CKxObList* before = &document->GetLayers();
  // Something else holds the old table: it must outlive the document's release.
  before->ExternalAddRef();
  document->NewDocument(true, false, true);
  // The old table is still held here, so its address cannot have been reused and different
  // pointers do mean different objects.
  EXPECT_NE(before, &document->GetLayers());
  EXPECT_EQ(document.get(), document->GetLayers().GetDocument());
  before->ExternalRelease();
}

// A client may keep a table, and the layers in it, after their document has
// gone: what they do then reaches no document.
TEST_F(DocumentLifecycle, TablesAndLayersKeptByAClientOutliveTheirDocument) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  KxObjectRef<CKxLayerList> layers(&document->GetLayers());
  // No release follows for layers by hand, because the KxObjectRef gives this reference back at
  // its end. The layer is held through a plain pointer and needs its own release below.
  layers->ExternalAddRef();
  CKxLayer* zero = layers->FindName(u"0");
  ASSERT_NE(nullptr, zero);
  zero->ExternalAddRef();
  // From here on the table and the layer live by the test's references alone. Both must have
  // dropped their document pointer, which would otherwise lead to freed memory.
  document.reset();

  EXPECT_EQ(nullptr, layers->GetDocument());
  EXPECT_EQ(nullptr, zero->GetDocument());
  ASSERT_NE(nullptr, layers->Add(u"Walls"));
  // Found although it was added as "Walls": names are compared without regard to case.
  CKxLayer* walls = layers->FindName(u"walls");
  ASSERT_NE(nullptr, walls);
  EXPECT_EQ(nullptr, walls->GetDocument());
  zero->SetFrozen(true);  // no undo stream, no modified mark to reach
  EXPECT_EQ(1, zero->GetFrozen());
  // The rename takes effect although the answer is 0, as the search for the new name shows.
  EXPECT_EQ(0, zero->SetLayerName(u"Base"));
  EXPECT_EQ(zero, layers->FindName(u"BASE"));
  zero->ExternalRelease();
}

TEST_F(DocumentLifecycle, DefaultTablesBecomeActiveOnlyWhereNoneIsSet) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->GetLayers().Add(new NamedEntry(u"A"));
  document->GetLayers().Add(new NamedEntry(u"0"));
  document->GetTextStyles().Add(new NamedEntry(u"standard"));
  document->SetActiveLayer(u"a");
  // Three cases meet here: layer A is active and stays so although "0" exists, the text style
  // present is made active under its own spelling, and the missing dimension style is created
  // first.
  document->InitDefaultTables();
  EXPECT_EQ(CString(u"A"), document->GetActiveLayerName());
  EXPECT_EQ(CString(u"standard"), document->GetActiveTextStyleName());
  EXPECT_EQ(CString(u"STANDARD"), document->GetActiveDimStyleName());  // created, and nothing was active
}

// The control is asked when a new drawing is made, not when the document is constructed, so a
// second NewDocument picks up changed answers.
TEST_F(DocumentLifecycle, AControlGivesTheNewDrawingItsCodePageVersionAndUndoStream) {
  RecordingControl control;
  control.undoMode = true;
  control.dwgCodePage = u"ansi_1251";
  control.cadSaveVersion = 12;
  auto document = KxMakeObject<CQUARNDataBase>(&control);
  EXPECT_EQ(nullptr, document->GetUndo());  // the constructor makes none
  document->NewDocument(true, false, false);
  ASSERT_NE(nullptr, document->GetUndo());
  EXPECT_TRUE(document->GetUndo()->IsEnabled());
  // The code page name given by the control leads both to the id and to the charset; 204 is the
  // Windows charset for Russian.
  EXPECT_EQ(29, KxDocumentCodePage::Of(*document).GetId());
  EXPECT_EQ(204, KxDocumentCodePage::Of(*document).GetCharSet());
  EXPECT_EQ(7, document->GetCadSaveVersion());  // above 8
  // The tool tip is reset first, and the freeze is paired with an unfreeze, so the control is not
  // left frozen.
  EXPECT_EQ((std::vector<std::string>{"tooltip", "freeze", "unfreeze"}), control.calls);

  // With undo mode off, the next new drawing must also drop the stream that the first one made.
  // The save version 3 is not above 8 and is taken as it is.
  control.undoMode = false;
  control.cadSaveVersion = 3;
  document->NewDocument(false, false, false);
  EXPECT_EQ(nullptr, document->GetUndo());
  EXPECT_EQ(3, document->GetCadSaveVersion());
}

TEST_F(DocumentLifecycle, ADocumentWithoutControlKeepsItsSaveVersionUnlessAboveEight) {
  auto document = KxMakeObject<CQUARNDataBase>();
  // 8 is the last value that is kept, and 9 the first that becomes 7.
  document->SetFileVersion(8);
  document->InitNewDrawingSettings(false);
  EXPECT_EQ(8, document->GetCadSaveVersion());
  document->SetFileVersion(9);
  document->InitNewDrawingSettings(false);
  EXPECT_EQ(7, document->GetCadSaveVersion());
}

TEST_F(DocumentLifecycle, FileErrorsAreWrittenThroughTheRootDocument) {
  // Declared before the child and so destroyed after it, which keeps the child's root pointer
  // valid for as long as the child lives.
  auto root = KxMakeObject<CQUARNDataBase>();
  auto child = KxMakeObject<CQUARNDataBase>();
  KxExternalReferences::Of(*child).SetRoot(root.get());
  KxExternalReferences::Of(*child).SetMainDocument(false);
  // One write on the child has to be seen from both sides.
  child->SetFileError(15);
  EXPECT_EQ(15, root->GetFileError());
  EXPECT_EQ(15, child->GetFileError());
  EXPECT_EQ(root.get(), child->GetRootDocument());
  EXPECT_FALSE(KxExternalReferences::Of(*child).IsMainDocument());
}

TEST_F(DocumentLifecycle, ChildDocumentsAreHeldAndReleased) {
  auto parent = KxMakeObject<CQUARNDataBase>();
  auto* kept = new CQUARNDataBase;
  // AddChild takes over the reference the object was created with. This second one keeps the child
  // alive after the parent lets go, so that its count can still be read.
  kept->ExternalAddRef();  // the test's own reference
  const POSITION first = KxExternalReferences::Of(*parent).AddChild(kept);
  const POSITION second = KxExternalReferences::Of(*parent).AddChild(new CQUARNDataBase);
  EXPECT_EQ(kept, parent->GetObjectAt(first));
  // A null position is accepted: it finds nothing here, and removing it below leaves the list as
  // it was.
  EXPECT_EQ(nullptr, parent->GetObjectAt(nullptr));
  parent->RemoveChildDocument(nullptr);
  parent->RemoveChildDocument(second);
  EXPECT_EQ(1, KxExternalReferences::Of(*parent).GetChildren().GetCount());
  parent->ReleaseChildDocuments();
  EXPECT_TRUE(KxExternalReferences::Of(*parent).GetChildren().IsEmpty());
  // The parent gave back exactly the one reference it held; the test's own is left.
  EXPECT_EQ(1, kept->m_dwRef.load());
  kept->ExternalRelease();
}

TEST_F(DocumentLifecycle, ClosingWhatLiesOutsideMemoryRemovesTheUndoFileAndKeepsTheDrawing) {
  RecordingControl control;
  control.undoMode = true;
  auto document = KxMakeObject<CQUARNDataBase>(&control);
  document->NewDocument(true, false, false);
  ASSERT_NE(nullptr, document->GetUndo());
  ASSERT_TRUE(document->GetUndo()->IsFileOpen());
  // Shows that the undo file really lies in this directory, without which finding it empty later
  // would prove nothing.
  ASSERT_FALSE(std::filesystem::is_empty(temp.path()));
  const INT_PTR layers = document->GetLayers().GetCount();

  EXPECT_TRUE(document->CloseOutsideMemory());
  EXPECT_EQ(nullptr, document->GetUndo());
  EXPECT_TRUE(std::filesystem::is_empty(temp.path()));
  // The layer table is untouched, so closing lets go of the file but not of the drawing's
  // contents.
  EXPECT_EQ(layers, document->GetLayers().GetCount());

  // Child drawings are more than memory: only the full release lets them go.
  KxExternalReferences::Of(*document).AddChild(new CQUARNDataBase);
  EXPECT_FALSE(document->CloseOutsideMemory());
}

TEST_F(DocumentLifecycle, AChildAClientKeepsForgetsTheRootThatLetItGo) {
  auto* child = new CQUARNDataBase;
  child->ExternalAddRef();  // the client's reference
  {
    // The parent ends with this inner scope, while the client's reference carries the child past
    // it.
    auto parent = KxMakeObject<CQUARNDataBase>();
    KxExternalReferences::Of(*child).SetRoot(parent.get());
    KxExternalReferences::Of(*parent).AddChild(child);
  }
  // With the root gone the child is its own root again; a pointer left behind would lead to freed
  // memory.
  EXPECT_EQ(child, child->GetRootDocument());
  child->SetFileError(3);  // written to the child itself, not to the gone parent
  EXPECT_EQ(3, child->GetFileError());
  child->ExternalRelease();
}

// A figure holding entities of its own, as layouts and blocks do.
class OwnerFigure : public TestFigure {
 public:
  // Gives the document its way to the nested entities, which a plain TestFigure does not provide.
  CKxObList* GetEntityList() const override { return m_entities.get(); }
  KxObjectRef<CKxObList> m_entities = KxMakeObject<CKxObList>();
};

TEST_F(DocumentLifecycle, CountDocumentObjectsCountsEveryNodeOfTheDrawing) {
  auto document = KxMakeObject<CQUARNDataBase>();
  // What a bare document counts is not fixed here; the test looks only at what is added on top of
  // it.
  const DWORD empty = document->CountDocumentObjects();
  auto* erased = new TestFigure;
  document->GetModelEntities().Add(erased);
  erased->SetDeleted(TRUE);  // erased nodes count too
  document->GetLayers().Add(new NamedEntry(u"A"));
  document->GetTextStyles().Add(new NamedEntry(u"T"));
  document->GetDimStyles().Add(new NamedEntry(u"D"));
  auto* block = new OwnerFigure;
  document->GetBlocks().Add(block);
  block->m_entities->Add(new TestFigure);
  block->m_entities->Add(new TestFigure);
  auto* layout = new OwnerFigure;
  KxDrawingTables::Of(*document).GetLayouts().Add(layout);
  layout->m_entities->Add(new TestFigure);
  // A layout is not counted itself, only its entities.
  EXPECT_EQ(empty + 1 + 1 + 1 + 1 + 1 + 2 + 1, document->CountDocumentObjects());
  // Before this the count is 8 above the bare document: the erased figure, layer, text style,
  // dimension style, block, its two entities and the layout's one. Erasing the block takes off its
  // two entities but not the block itself, which leaves 6.
  block->SetDeleted(TRUE);  // an erased block's entities are not counted
  EXPECT_EQ(empty + 1 + 1 + 1 + 1 + 1 + 1, document->CountDocumentObjects());
}

TEST_F(DocumentLifecycle, ReleaseLetsGoOfEverythingItHolds) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->CreateUndoStream();
  // Copied out now, because the stream that knows the path is gone after the release.
  const std::filesystem::path undoFile = document->GetUndo()->GetFilePath().ToUtf8();
  document->GetLayers().Add(new NamedEntry(u"0"));
  document->GetTextStyles().Add(new NamedEntry(u"STANDARD"));
  CString sun(u"sun");
  ASSERT_NE(nullptr, CKxLights::Of(*document).AddLight(sun));
  KxExternalReferences::Of(*document).AddChild(new CQUARNDataBase);
  CKxObList* blocks = &document->GetBlocks();
  // Holding the table keeps it in existence after ReleaseAll, so that its reference count can be
  // read.
  blocks->ExternalAddRef();

  document->ReleaseAll();
  EXPECT_TRUE(KxDrawingTables::Of(*document).IsReleased());
  EXPECT_EQ(nullptr, document->GetUndo());
  EXPECT_FALSE(std::filesystem::exists(undoFile));
  EXPECT_EQ(0, KxDrawingTables::Of(*document).GetHatchPatterns().GetCount());
  // The layer and the text style are already destroyed, although the document object itself still
  // exists.
  EXPECT_EQ(0, NamedEntry::live);
  EXPECT_EQ(1, CKxLights::Of(*document).GetCount());  // the lights stay until the document goes
  EXPECT_EQ(1, blocks->m_dwRef.load());               // only the test's reference is left
  blocks->ExternalRelease();
  document->ClearDeletedObjects();  // nothing left to purge, and no fault
  EXPECT_EQ(nullptr, document->FindObjectByHandle(u"", nullptr));
  document.reset();
  EXPECT_EQ(0, NamedEntry::live);
}

TEST_F(DocumentLifecycle, SettingsRecordsDoNotKeepTheDocumentAlive) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->CreateUndoStream();
  // The record belongs to a stream that the document holds. If it held a counted reference to the
  // document in turn, the two would keep each other alive and the reset below would destroy
  // nothing.
  document->ChangeDescribedSetting(KxSettingNamed<u"PtMode">(), LONGLONG{1});
  ASSERT_EQ(1u, document->GetUndo()->GetRecordCount());
  document->GetTextStyles().Add(new NamedEntry(u"STANDARD"));  // goes with the document
  document.reset();
  EXPECT_EQ(0, NamedEntry::live);
}

TEST_F(DocumentLifecycle, FiguresRecordTheirChangesInTheDocumentsStream) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->CreateUndoStream();
  auto* figure = new TestFigure;
  document->GetModelEntities().Add(figure);
  figure->SetLabel(u"door");
  EXPECT_EQ(1u, document->GetUndo()->GetRecordCount());
  // The record names its object by the dispatch pointer, so that is what is compared. FALSE asks
  // for it without a further reference, and none is released here.
  EXPECT_EQ(figure->GetIDispatch(FALSE), document->GetUndo()->GetRecordObject(0));
  EXPECT_TRUE(document->IsModified());
}

TEST_F(DocumentLifecycle, TheLastReleaseOfADocumentWithAControlClearsItFirst) {
  RecordingControl control;
  control.undoMode = true;
  // A plain pointer instead of a KxObjectRef, because the test makes the last release itself; the
  // document must not be touched after it.
  auto* document = new CQUARNDataBase(&control);
  document->NewDocument(true, false, true);
  document->GetModelEntities().Add(new TestFigure);
  // Emptied so that what is recorded from here on was called during the release. The control is a
  // local that outlives the document.
  control.calls.clear();
  document->ExternalRelease();
  // ReleaseAll ran a new drawing (which reset the tool tip) before the end.
  ASSERT_FALSE(control.calls.empty());
  EXPECT_EQ("tooltip", control.calls.front());
}

TEST_F(DocumentLifecycle, ClearDeletedObjectsPurgesEveryListAndForgetsPurgedActiveEntries) {
  auto document = KxMakeObject<CQUARNDataBase>();
  auto* model = new TestFigure;
  document->GetModelEntities().Add(model);
  auto* erased = new TestFigure;
  document->GetModelEntities().Add(erased);
  auto* layer = new NamedEntry(u"L");
  document->GetLayers().Add(layer);
  document->SetActiveLayer(u"L");

  document->ClearDeletedObjects();  // nothing deleted: nothing changes
  EXPECT_EQ(2, document->GetModelEntities().GetCountAll());
  EXPECT_EQ(layer, KxDrawingTables::Of(*document).GetActiveLayer());

  erased->SetDeleted(TRUE);
  layer->SetDeleted(TRUE);
  // The active layer is one of the table's own entries, so the purge that destroys it must also
  // clear the active one, or it would point at freed memory.
  document->ClearDeletedObjects();
  EXPECT_EQ(1, document->GetModelEntities().GetCountAll());
  EXPECT_EQ(0, document->GetLayers().GetCountAll());
  EXPECT_EQ(nullptr, KxDrawingTables::Of(*document).GetActiveLayer());
  EXPECT_EQ(CString(), document->GetActiveLayerName());
}

TEST_F(DocumentLifecycle, TheActiveLayoutFallsBackToTheModel) {
  RecordingControl control;
  auto document = KxMakeObject<CQUARNDataBase>(&control);
  auto* layout = new CKxLayOut;
  // The layout list also has an Add that takes a name and makes the layout; the cast picks the one
  // that takes a finished object.
  KxDrawingTables::Of(*document).GetLayouts().Add(static_cast<CKxObject*>(layout));
  EXPECT_EQ(1, document->SetActiveLayOut(layout));
  EXPECT_EQ(layout, document->GetActiveLayOut());
  EXPECT_EQ(&layout->GetEntities(), &document->GetActiveEntities());
  document->SetActiveLayOut(layout);
  document->SetActiveLayOut(nullptr);
  EXPECT_EQ(nullptr, document->GetActiveLayOut());
  EXPECT_EQ(&document->GetModelEntities(), &document->GetActiveEntities());
  // Each call resets the tool tip, but the layout change is reported only when the layout differs.
  // Setting the same one twice therefore adds a lone "tooltip" in the middle, giving three of
  // those and two of "layout".
  EXPECT_EQ((std::vector<std::string>{"tooltip", "layout", "tooltip", "tooltip", "layout"}), control.calls);
  // Going to a layout and back does not count as a change to the drawing.
  EXPECT_FALSE(document->IsModified());
}

}  // namespace
