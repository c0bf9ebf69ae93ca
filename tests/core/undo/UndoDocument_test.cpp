#include "core/undo/UndoDocument.h"

#include <gtest/gtest.h>

#include "core/DocumentInterface.h"
#include "core/undo/Undo.h"

// The test programs of this folder link only the core layer, so the
// document class is theirs to define; this one offers the undo services the
// way the document does, beside its document services.
class CQUARNDataBase : public KxDocumentInterface, public KxUndoDocument {
 public:
  CQUARNDataBase() : KxDocumentInterface(this) {}

  CString NewHandle(int) override { return CString(u"1"); }
  void CorrectMaxHandle(const CString&) override {}
  UINT GetWindowsCodePage() const override { return 0; }
  void ConvertToCodePage(CString&, const CKxArchive*) const override {}
  void SetModifiedFlag(BOOL) override {}
  bool HasControl() const override { return false; }
  void SetProgress(double) override {}
  LONG GetExpectedObjectCount() const override { return 0; }
  KxPalette* GetControlPalette() const override { return nullptr; }

  CUndo* GetUndo() const override { return nullptr; }
  SHORT GetUndoLimit() const override { return 5; }
  DWORD GetActionValidates() const override { return 0; }
  void ClearDeletedObjects() override {}
  void OnUndoStreamFailed(int) override {}
};

namespace {

TEST(UndoDocumentTest, ALiveDocumentOffersItsUndoServices) {
  CQUARNDataBase document;
  EXPECT_EQ(KxUndoServices(&document), static_cast<KxUndoDocument*>(&document));
}

TEST(UndoDocumentTest, NoServicesForNullOrAnAddressThatIsNoDocument) {
  EXPECT_EQ(KxUndoServices(nullptr), nullptr);
  // Looked up, never dereferenced.
  const int notADocument = 0;
  EXPECT_EQ(KxUndoServices(reinterpret_cast<const CQUARNDataBase*>(&notADocument)), nullptr);
}

}  // namespace
