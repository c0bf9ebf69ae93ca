// kxDocument's Purge: what each flag erases or lists, line types removed
// with the pen styles after them renumbered, and pictures no image shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annotation/AnnotationClasses.h"
#include "annotation/textstyles/TextStyle.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/object/ObjectRef.h"
#include "core/variant/VariantLists.h"
#include "document/DataBase.h"
#include "document/layers/Layer.h"
#include "document/layers/LayerList.h"
#include "document/pictures/ImageFileReference.h"
#include "entities/EntityClasses.h"
#include "entities/line/Line.h"
#include "platform/com/SafeArray.h"
#include "tests/document/persist/DrawingClasses.h"

namespace {

using Names = std::vector<std::string>;

// An image entity as the picture purge sees it: a figure naming a file.
class TestImage : public CKxFigure, public KxImageFileReference {
 public:
  // Derives from both the figure and the file reference interface, so it can sit in the entity
  // list and also be asked for the picture it names.
  explicit TestImage(const CString& file) : CKxFigure(13, u"KXIMAGE"), m_file(file) {}
  CString GetImageFileName() const override { return m_file; }
  void SetImageFileNameValue(const CString& name) override { m_file = name; }

 private:
  CString m_file;
};

// A 1 x 1, 24-bit bitmap file.
std::vector<BYTE> OnePixelBitmap() {
  return {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0,    24,
          0,   0,   0,  0, 0, 0, 4, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0};
}

class PurgeMember : public ::testing::Test {
 protected:
  void SetUp() override { document->NewDocument(true, false, false); }

  // Pen style 0 selects no line type; tests that want one pass 100 plus its index in the line type
  // table.
  CKxLine* AddLine(const CString& layer, WORD penStyle = 0) {
    auto* line = new CKxLine(KxPoint3d{}, KxPoint3d{1, 0, 0});
    line->SetLayerNameText(layer);
    line->SetPenStyle(penStyle);
    document->GetModelEntities().Add(line);
    return line;
  }

  // Expects S_OK for whatever flag is passed, unknown ones included, so a test learns the effect
  // only from the result and from the drawing.
  CVariant Purge(const CString& flag) {
    CVariant out;
    EXPECT_EQ(S_OK, document->Purge(flag, out.out()));
    return out;
  }

  // The names of a GET result, each element checked to be the entry's own
  // interface.
  Names Listed(const CString& flag) {
    CVariant result;
    EXPECT_EQ(S_OK, document->Purge(flag, result.out()));
    Names names;
    // Nothing unused gives an empty variant, which becomes an empty name list here; there is no
    // array to read in that case.
    if (result.vt() == VT_EMPTY) return names;
    EXPECT_EQ(VT_ARRAY | VT_DISPATCH, result.vt());
    LONG lower = 0;
    // Starting from 0 and -1 makes the loop run zero times should the bounds not be readable.
    LONG upper = -1;
    SafeArrayGetLBound(result.get().parray, 1, &lower);
    SafeArrayGetUBound(result.get().parray, 1, &upper);
    EXPECT_EQ(0, lower);
    for (LONG i = lower; i <= upper; ++i) {
      IDispatch* element = nullptr;
      // SafeArrayGetElement adds a reference to the interface it hands out, so each element is
      // released after its name has been read. The array keeps its own references until the
      // variant is cleared.
      SafeArrayGetElement(result.get().parray, &i, &element);
      const CKxObject* entry = FromDispatch(element);
      EXPECT_NE(nullptr, entry);
      names.push_back(KxTableEntryName(entry).ToUtf8());
      if (element) element->Release();
    }
    return names;
  }

  // The position in this list is what a pen style counts from 100, so the order matters as much as
  // the names.
  Names LineTypeNames() const {
    Names names;
    const KxLineTypeTable& lineTypes = KxDrawingTables::Of(*document).GetLineTypes();
    for (int i = 0; i < lineTypes.GetCount(); ++i) names.push_back(lineTypes.GetAt(i)->GetName().ToUtf8());
    return names;
  }

  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
};

// Flags are matched without regard to case. After five listings SPARE is still in the table, which
// separates the GET flags from the erasing ones.
TEST_F(PurgeMember, GetListsTheUnusedEntriesAsTheirOwnInterfacesAndChangesNothing) {
  EXPECT_EQ(Names{}, Listed(u"GETLAYERS"));  // layer "0" is reserved
  document->GetLayers().RegisterLayer(u"SPARE");
  document->GetLayers().RegisterLayer(u"USED");
  AddLine(u"USED");
  document->GetTextStyles().FindOrAdd(u"NOTES", [](CKxTextStyle& style) { style.SetNameValue(u"NOTES"); });
  EXPECT_EQ(Names{"SPARE"}, Listed(u"GETLAYERS"));
  EXPECT_EQ(Names{"SPARE"}, Listed(u"getlayers"));
  EXPECT_EQ(Names{"NOTES"}, Listed(u"GetTextStyles"));
  EXPECT_EQ(Names{}, Listed(u"GETDIMSTYLES"));
  EXPECT_EQ(Names{}, Listed(u"GETBLOCKS"));
  EXPECT_NE(nullptr, document->GetLayers().FindName(u"SPARE"));
}

TEST_F(PurgeMember, EraseFlagsEraseTheUnusedAndKeepTheUsed) {
  document->GetLayers().RegisterLayer(u"SPARE");
  document->GetLayers().RegisterLayer(u"USED");
  AddLine(u"USED");
  // Cleared after the set-up, so that the flag seen at the end comes from the purge.
  document->SetModifiedFlag(FALSE);
  CVariant result;
  result = Purge(u"layers");
  EXPECT_EQ(VT_EMPTY, result.vt());
  EXPECT_EQ(nullptr, document->GetLayers().FindName(u"SPARE"));
  EXPECT_NE(nullptr, document->GetLayers().FindName(u"USED"));
  EXPECT_NE(nullptr, document->GetLayers().FindName(u"0"));
  // Erased, not gone: it stays until the erased objects are cleared.
  EXPECT_EQ(2, document->GetLayers().GetCount());
  EXPECT_EQ(3, document->GetLayers().GetCountAll());
  EXPECT_TRUE(document->IsModified());
}

// An unknown flag must not fall through to one of the purges: the layer and the line types are
// both checked. It is no error either, while a missing result pointer is one even with a valid
// flag.
TEST_F(PurgeMember, AnUnknownFlagDoesNothing) {
  document->GetLayers().RegisterLayer(u"SPARE");
  const int lineTypes = KxDrawingTables::Of(*document).GetLineTypes().GetCount();
  CVariant result;
  result = Purge(u"EVERYTHING");
  EXPECT_EQ(VT_EMPTY, result.vt());
  EXPECT_NE(nullptr, document->GetLayers().FindName(u"SPARE"));
  EXPECT_EQ(lineTypes, KxDrawingTables::Of(*document).GetLineTypes().GetCount());
  EXPECT_EQ(E_POINTER, document->Purge(u"ALL", nullptr));
}

TEST_F(PurgeMember, LineTypesNothingSelectsGoAndLaterPenStylesMoveDown) {
  // Taken before the purge, because afterwards the old positions can no longer be looked up.
  const Names before = LineTypeNames();
  ASSERT_EQ(24u, before.size());
  // Pen style 102 selects the line type at index 2, since 102 - 100 = 2. A layer and the active
  // pen style below select 5 and 10 in the same way, so the purge has to look beyond the entities.
  CKxLine* line = AddLine(u"0", 102);
  // An erased entity may come back: its line type stays.
  AddLine(u"0", 112)->SetDeleted(TRUE);
  // A pen style past the table selects nothing and stays as it is.
  CKxLine* beyond = AddLine(u"0", 140);
  CKxLayer* layer = document->GetLayers().FindName(u"0");
  layer->SetPenStyle(105);
  document->SetActivePenStyle(110);
  // Values below 100 are not line type references and must not be renumbered.
  CKxLine* plain = AddLine(u"0", 3);

  CVariant listed;
  listed = Purge(u"GETLINETYPES");
  CStringArray unused;
  ASSERT_TRUE(VariantToStringArray(listed.get(), unused));
  // Four of the 24 are selected, at 2, 5, 10 and 12, which leaves 20. These come back as an array
  // of strings and not as interfaces, and listing them removes nothing.
  EXPECT_EQ(20, unused.GetSize());
  EXPECT_EQ(24, KxDrawingTables::Of(*document).GetLineTypes().GetCount());

  document->SetModifiedFlag(FALSE);
  CVariant removed;
  removed = Purge(u"LINETYPES");
  // The four survivors close up in their old order, so index 2 becomes 0, 5 becomes 1, 10 becomes
  // 2 and 12 becomes 3. Each pen style has to move with its line type, or it would silently select
  // another: 102 turns into 100, 105 into 101 and 110 into 102.
  EXPECT_EQ((Names{before[2], before[5], before[10], before[12]}), LineTypeNames());
  EXPECT_EQ(100, line->GetPenStyle());
  EXPECT_EQ(101, layer->GetPenStyle());
  EXPECT_EQ(102, document->GetActivePenStyle());
  // 140 would be index 40, past the 24 entries. It had no line type to follow, so lowering it
  // could make it select one by chance.
  EXPECT_EQ(140, beyond->GetPenStyle());
  EXPECT_EQ(3, plain->GetPenStyle());
  EXPECT_TRUE(document->IsModified());
  listed = Purge(u"GETLINETYPES");
  EXPECT_EQ(VT_EMPTY, listed.vt());
}

// Pictures are matched by file name alone, without folder or case: "other\SHOWN.BMP" keeps
// "C:\pics\shown.bmp". An erased image does not keep its picture, whereas an erased entity does
// keep its line type.
TEST_F(PurgeMember, ImagesKeepThePicturesALiveImageShows) {
  const std::vector<BYTE> bitmap = OnePixelBitmap();
  for (const char16_t* name : {u"C:\\pics\\shown.bmp", u"erased.bmp", u"spare.bmp"}) {
    ASSERT_NE(nullptr, KxDocumentPictures::Of(*document).GetList().AddPictureToList(name, bitmap, false))
        << CString(name);
  }
  document->GetModelEntities().Add(new TestImage(u"other\\SHOWN.BMP"));
  auto* erased = new TestImage(u"erased.bmp");
  document->GetModelEntities().Add(erased);
  erased->SetDeleted(TRUE);
  EXPECT_TRUE(document->IsPictureUsed(u"shown.bmp"));
  EXPECT_FALSE(document->IsPictureUsed(u"erased.bmp"));

  CVariant result;
  result = Purge(u"IMAGES");
  ASSERT_EQ(1, KxDocumentPictures::Of(*document).GetList().GetCount());
  // The picture that stays keeps its full stored path; the match does not rewrite it.
  EXPECT_EQ(CString(u"C:\\pics\\shown.bmp"), KxDocumentPictures::Of(*document).GetList().GetAt(0).name);
}

TEST_F(PurgeMember, AllPurgesEveryKind) {
  document->GetLayers().RegisterLayer(u"SPARE");
  document->GetTextStyles().FindOrAdd(u"NOTES", [](CKxTextStyle& style) { style.SetNameValue(u"NOTES"); });
  ASSERT_NE(nullptr,
            KxDocumentPictures::Of(*document).GetList().AddPictureToList(u"spare.bmp", OnePixelBitmap(), false));
  // Selects line type 0, so one entry has to survive and the count below shows that ALL still
  // respects use.
  AddLine(u"0", 100);
  CVariant result;
  result = Purge(u"All");
  EXPECT_EQ(VT_EMPTY, result.vt());
  EXPECT_EQ(nullptr, document->GetLayers().FindName(u"SPARE"));
  EXPECT_EQ(nullptr, document->GetTextStyles().FindName(u"NOTES"));
  EXPECT_EQ(1, KxDrawingTables::Of(*document).GetLineTypes().GetCount());
  // No image entity was added, so the picture list ends up empty; unlike layers, it has no
  // reserved entry to keep.
  EXPECT_EQ(0, KxDocumentPictures::Of(*document).GetList().GetCount());
}

}  // namespace
