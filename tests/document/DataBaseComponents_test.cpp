// The parts a drawing hands out through its document services, which the
// layers above reach them by: each gives the drawing's own part, and nothing
// for null or for services that are no drawing's.

#include <gtest/gtest.h>

#include "core/DocumentInterface.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/layers/LayerList.h"
#include "document/settings/ActiveEntryChanges.h"
#include "document/xref/ReferencedFiles.h"
#include "tests/support/PlainDocumentServices.h"

namespace {

// Document services that are no drawing's.
using PlainServices = quarn::test::PlainDocumentServices;

// A part reached through the services, and the same part of the drawing
// itself.
struct PartCase {
  const char* name;
  // Takes the services as the upper layers see them, so the lookup has to find out by itself
  // whether a drawing is behind them.
  const void* (*throughServices)(KxDocumentInterface* document);
  // The expected address, taken from the drawing directly. Both sides are compared as untyped
  // pointers, so they must point at the same type: a base class can sit at another address than
  // the whole document.
  const void* (*ofDrawing)(CQUARNDataBase& document);
};

// The lambdas capture nothing, which lets them convert to the plain function pointers of the
// table. Where a part is a base class of the drawing, the second lambda casts to that base so that
// the addresses agree. A new part needs one more entry here to be covered by the test below.
const PartCase kParts[] = {
    {"tables", [](KxDocumentInterface* d) -> const void* { return KxDrawingTables::Of(d); },
     [](CQUARNDataBase& d) -> const void* { return &KxDrawingTables::Of(d); }},
    {"settings", [](KxDocumentInterface* d) -> const void* { return KxDocumentSettings::Of(d); },
     [](CQUARNDataBase& d) -> const void* { return &KxDocumentSettings::Of(d); }},
    {"external references", [](KxDocumentInterface* d) -> const void* { return KxExternalReferences::Of(d); },
     [](CQUARNDataBase& d) -> const void* { return &KxExternalReferences::Of(d); }},
    {"pictures", [](KxDocumentInterface* d) -> const void* { return KxDocumentPictures::Of(d); },
     [](CQUARNDataBase& d) -> const void* { return &KxDocumentPictures::Of(d); }},
    {"pictures, read only",
     [](KxDocumentInterface* d) -> const void* {
       // The cast picks the overload for a constant document, which must lead to the same part.
       return KxDocumentPictures::Of(static_cast<const KxDocumentInterface*>(d));
     },
     [](CQUARNDataBase& d) -> const void* { return &KxDocumentPictures::Of(d); }},
    {"installed fonts", [](KxDocumentInterface* d) -> const void* { return KxInstalledFonts::Of(d); },
     [](CQUARNDataBase& d) -> const void* { return &KxInstalledFonts::Of(d); }},
    {"code page", [](KxDocumentInterface* d) -> const void* { return KxDocumentCodePage::Of(d); },
     [](CQUARNDataBase& d) -> const void* { return &KxDocumentCodePage::Of(d); }},
    {"file search", [](KxDocumentInterface* d) -> const void* { return KxReferencedFiles::Of(d); },
     [](CQUARNDataBase& d) -> const void* { return static_cast<KxReferencedFiles*>(&d); }},
    {"active entries", [](KxDocumentInterface* d) -> const void* { return KxActiveEntryChanges::Of(d); },
     [](CQUARNDataBase& d) -> const void* { return static_cast<KxActiveEntryChanges*>(&d); }},
};

// Two drawings are used because one could not reveal a part shared between them: the lookups would
// agree with the drawing and still hand out a common object.
TEST(DataBaseComponents, TheServicesOfADrawingGiveItsOwnPartsAndOtherServicesNone) {
  KxObjectRef<CQUARNDataBase> first = KxMakeObject<CQUARNDataBase>();
  KxObjectRef<CQUARNDataBase> second = KxMakeObject<CQUARNDataBase>();
  PlainServices plain;
  for (const PartCase& part : kParts) {
    SCOPED_TRACE(part.name);
    EXPECT_EQ(part.ofDrawing(*first), part.throughServices(first.get()));
    EXPECT_EQ(part.ofDrawing(*second), part.throughServices(second.get()));
    // Would fail for a part kept once for the whole program.
    EXPECT_NE(part.throughServices(first.get()), part.throughServices(second.get()));
    EXPECT_EQ(nullptr, part.throughServices(nullptr));
    EXPECT_EQ(nullptr, part.throughServices(&plain));
  }
}

TEST(DataBaseComponents, AnActiveEntryChangedThroughItsInterfaceChangesAndMarksTheDrawing) {
  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  // A new layer becomes the active one.
  document->GetLayers().Add(CString(u"WALLS"));
  ASSERT_EQ(CString(u"WALLS"), document->GetActiveLayerName());
  // Clears whatever mark the set-up has left, so the checks below see the effect of the interface
  // alone.
  document->SetModifiedFlag(FALSE);
  KxActiveEntryChanges* changes = KxActiveEntryChanges::Of(document.get());
  ASSERT_NE(nullptr, changes);

  // A name the table lacks changes nothing and marks nothing.
  changes->SetActiveLayer(u"ROOF");
  EXPECT_EQ(CString(u"WALLS"), document->GetActiveLayerName());
  EXPECT_FALSE(document->IsModified());

  // Layer "0" is already in the table of the new drawing, so this name is found, and the change
  // both takes effect and marks the drawing.
  changes->SetActiveLayer(u"0");
  EXPECT_EQ(CString(u"0"), document->GetActiveLayerName());
  EXPECT_TRUE(document->IsModified());
}

}  // namespace
