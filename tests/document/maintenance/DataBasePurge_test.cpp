#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/figure/Figure.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/defaults/DefaultTableEntry.h"
#include "document/layouts/LayOut.h"
#include "document/tables/NamedTableEntry.h"

namespace {

using Names = std::vector<std::string>;

// An entity on a layer that refers to a text style, a dimension style and a
// block of its drawing by name, as a text, a dimension or an insert does.
class UsingFigure : public CKxFigure {
 public:
  UsingFigure(CQUARNDataBase& document, const CString& layer, const CString& style, const CString& dimStyle,
              const CString& block)
      : CKxFigure(7, u"KXLINE"), m_document(document), m_style(style), m_dimStyle(dimStyle), m_block(block) {
    // The layer is held by the figure base class as a name, unlike the other three references,
    // which are reported through the overrides below.
    SetLayerNameText(layer);
  }
  LONG AddStyles(CKxObList* target) override { return Report(m_document.GetTextStyles(), m_style, target); }
  LONG AddDimStyles(CKxObList* target) override { return Report(m_document.GetDimStyles(), m_dimStyle, target); }
  LONG AddBlocks(CKxObList* target) override { return Report(m_document.GetBlocks(), m_block, target); }

 private:
  // Adds the table's own entry, found by name, to the target and returns how many were added. An
  // empty name, or one the table does not hold, counts as no use and returns 0.
  static LONG Report(const KxNamedTableBase& table, const CString& name, CKxObList* target) {
    CKxObject* entry = name.IsEmpty() ? nullptr : table.FindEntry(name);
    if (!entry) return 0;
    target->Add(entry);
    return 1;
  }
  // Held by reference, so a figure must not be asked for its styles after its document is gone.
  CQUARNDataBase& m_document;
  CString m_style, m_dimStyle, m_block;
};

// A block that holds entities of its own.
class TestBlock : public CKxDefaultTableEntry {
 public:
  explicit TestBlock(const CString& name) : CKxDefaultTableEntry(3, u"KXBLOCK", name) {}
  CKxObList* GetEntityList() const override { return m_entities.get(); }

 private:
  // Created together with the block, so GetEntityList gives a usable, empty list from the start
  // and tests can add to it straight away.
  KxObjectRef<CKxObList> m_entities = KxMakeObject<CKxObList>();
};

Names NamesOf(const CKxObList& list) {
  Names names;
  // GetNext returns the current member and moves pos on; the loop ends when pos becomes null. List
  // order is kept, which the table-order checks depend on.
  for (POSITION pos = list.GetHeadPosition(); pos;) names.push_back(KxTableEntryName(list.GetNext(pos)).ToUtf8());
  return names;
}

class DataBasePurge : public ::testing::Test {
 protected:
  void SetUp() override { document->NewDocument(true, false, false); }

  void AddEntry(CKxObList& table, const char16_t* name, DWORD code) {
    table.Add(new CKxDefaultTableEntry(code, u"KXENTRY", name));
  }
  // References left out stay empty and report nothing. The caller must add the figure to an entity
  // list, as nothing else holds it.
  UsingFigure* Figure(const CString& layer, const CString& style = {}, const CString& dimStyle = {},
                      const CString& block = {}) {
    return new UsingFigure(*document, layer, style, dimStyle, block);
  }
  struct Purged {
    Names layers, textStyles, dimStyles, blocks;
  };
  // The names are copied before the four lists go out of scope. The lists must not own their
  // members: the entries still belong to the tables, and an owning list would destroy them at the
  // end of this call.
  Purged Purge() {
    auto layers = KxMakeObject<CKxObList>();
    auto styles = KxMakeObject<CKxObList>();
    auto dimStyles = KxMakeObject<CKxObList>();
    auto blocks = KxMakeObject<CKxObList>();
    document->PurgeTables(layers.get(), styles.get(), dimStyles.get(), blocks.get());
    EXPECT_FALSE(layers->IsOwningObjects());
    return {NamesOf(*layers), NamesOf(*styles), NamesOf(*dimStyles), NamesOf(*blocks)};
  }

  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
};

// A new drawing already has entries that no entity uses, such as layer "0"; they must not be
// offered for removal.
TEST_F(DataBasePurge, ANewDrawingHasNothingToPurge) {
  const Purged purged = Purge();
  EXPECT_EQ(Names{}, purged.layers);
  EXPECT_EQ(Names{}, purged.textStyles);
  EXPECT_EQ(Names{}, purged.dimStyles);
  EXPECT_EQ(Names{}, purged.blocks);
}

// One entry for each reason to be kept or listed. Names in figures differ in case from the tables,
// as in "onmodel" and "titles", and must still match.
TEST_F(DataBasePurge, OnlyEntriesNothingUsesAreListedInTableOrder) {
  for (const char16_t* name : {u"L1", u"L2", u"ONMODEL", u"INBLOCK", u"ONLAYOUT", u"L9"}) {
    document->GetLayers().RegisterLayer(name);
  }
  document->SetActiveLayer(u"l2");  // active and unused: kept
  AddEntry(document->GetTextStyles(), u"NOTES", 10);
  AddEntry(document->GetTextStyles(), u"TITLES", 10);
  AddEntry(document->GetDimStyles(), u"ISO", 14);
  AddEntry(document->GetDimStyles(), u"ANSI", 14);
  // OUTER is inserted by nothing and is listed, while INNER is kept because a figure inside OUTER
  // names it. One purge therefore does not follow the chain: INNER could only become unused once
  // OUTER is gone.
  auto* outer = new TestBlock(u"OUTER");
  auto* inner = new TestBlock(u"INNER");
  document->GetBlocks().Add(outer);
  document->GetBlocks().Add(inner);
  AddEntry(document->GetBlocks(), u"DOOR", 3);
  AddEntry(document->GetBlocks(), u"SPARE", 3);

  document->GetModelEntities().Add(Figure(u"onmodel", u"titles", {}, u"DOOR"));
  // Only an insert inside a block nothing inserts uses INNER: it still counts.
  outer->GetEntityList()->Add(Figure(u"INBLOCK", {}, u"ANSI", u"INNER"));
  CKxLayOut* layout = KxDrawingTables::Of(*document).GetLayouts().Add(u"Sheet");
  ASSERT_NE(nullptr, layout);
  layout->GetEntities().Add(Figure(u"ONLAYOUT"));
  // An erased entity uses nothing.
  CKxFigure* erased = Figure(u"L9", u"NOTES", u"ISO", u"SPARE");
  document->GetModelEntities().Add(erased);
  // Marked as erased after it was added, so it is still in the model list and has to be skipped
  // there. That leaves L9, NOTES, ISO and SPARE without a user.
  erased->SetDeleted(TRUE);

  const Purged purged = Purge();
  EXPECT_EQ((Names{"L1", "L9"}), purged.layers);
  EXPECT_EQ(Names{"NOTES"}, purged.textStyles);
  EXPECT_EQ(Names{"ISO"}, purged.dimStyles);
  EXPECT_EQ((Names{"OUTER", "SPARE"}), purged.blocks);
  // Listing takes nothing out of the tables.
  EXPECT_EQ(7, document->GetLayers().GetCount());
  // Four blocks were added here, so two of the six came with the new drawing, and neither is
  // listed above.
  EXPECT_EQ(6, document->GetBlocks().GetCount());
}

TEST_F(DataBasePurge, TheDefaultEntriesAreKeptUnusedOrNot) {
  AddEntry(document->GetLayers(), u"SPARE", 6);
  // Making SPARE active takes that protection away from layer "0", which must then be kept for
  // being the default entry alone.
  document->SetActiveLayer(u"SPARE");
  document->SetActiveTextStyle(u"STANDARD");
  const Purged purged = Purge();
  EXPECT_EQ(Names{}, purged.layers);  // "0" and the active layer
  EXPECT_EQ(Names{}, purged.textStyles);
  EXPECT_EQ(Names{}, purged.dimStyles);
  EXPECT_EQ(Names{}, purged.blocks);  // the dimension blocks
}

TEST_F(DataBasePurge, OnlyTheListsAskedForAreFilledAndOldContentGoes) {
  document->GetLayers().RegisterLayer(u"UNUSED");
  AddEntry(document->GetBlocks(), u"UNUSED", 3);
  auto layers = KxMakeObject<CKxObList>();
  // An out list that owned something lets go of it instead of leaking it.
  layers->Add(new CKxDefaultTableEntry(6, u"KXLAYER", u"STALE"));
  // A null list means the table is not asked for, so the unused block is passed over without harm.
  document->PurgeTables(layers.get(), nullptr, nullptr, nullptr);
  EXPECT_EQ(Names{"UNUSED"}, NamesOf(*layers));
  // The list owned "STALE" before the call; it has to be switched to non-owning before table
  // entries go in, or it would destroy them along with itself.
  EXPECT_FALSE(layers->IsOwningObjects());
}

}  // namespace
