#include "core/undo/UndoDocument.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/DocumentLink.h"
#include "core/undo/Undo.h"
#include "tests/support/PlainDocumentServices.h"

// Document services without undo services of their own.
using PlainDocument = quarn::test::PlainDocumentServices;

// The test programs of this folder link only the core layer, so the
// document class is theirs to define; this one offers the undo services the
// way the document does, beside its document services.
class CQUARNDataBase : public PlainDocument, public KxUndoDocument {
 public:
  KxUndoDocument* GetUndoDocument() override { return this; }

  CUndo* GetUndo() const override { return nullptr; }
  SHORT GetUndoLimit() const override { return 5; }
  DWORD GetActionValidates() const override { return 0; }
  void ClearDeletedObjects() override {}
  void OnUndoStreamFailed(int) override {}
};

namespace {

TEST(UndoDocumentTest, ALiveDocumentOffersItsUndoServices) {
  CQUARNDataBase document;
  EXPECT_EQ(document.GetUndoDocument(), static_cast<KxUndoDocument*>(&document));
  const KxDocumentLink link(&document);
  ASSERT_EQ(link.Get(), &document);
  EXPECT_EQ(link.Get()->GetUndoDocument(), static_cast<KxUndoDocument*>(&document));
}

// An object may outlive its document: its link then answers null, as it
// does without a document.
TEST(UndoDocumentTest, NoServicesWithoutADocumentOrOnceItHasGone) {
  EXPECT_EQ(KxDocumentLink().Get(), nullptr);
  EXPECT_EQ(KxDocumentLink(nullptr).Get(), nullptr);
  PlainDocument plain;
  EXPECT_EQ(plain.GetUndoDocument(), nullptr);

  auto document = std::make_unique<CQUARNDataBase>();
  const KxDocumentLink link(document.get());
  const KxDocumentLink copy = link;
  document.reset();
  EXPECT_EQ(link.Get(), nullptr);
  EXPECT_EQ(copy.Get(), nullptr);
}

}  // namespace
