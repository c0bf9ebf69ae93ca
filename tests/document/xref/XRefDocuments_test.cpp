// Child documents of external references: one per file title, resolved by
// locating their files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Checks how a drawing registers child documents by file title and later looks for their files on
// disk. A child starts with a file-found value of 0, ResolveXRefs sets it to 1 once the file is
// located, and LoadXRef looks again for a child marked 2. The drawing is named PLAN.qnb inside a
// temporary folder, so files placed there lie beside it.
CString Text(const fs::path& path) { return CString::FromUtf8(path.string()); }

class XRefDocuments : public ::testing::Test {
 protected:
  XRefDocuments() { document->SetFileName(Text(dir / "PLAN.qnb")); }
  quarn::test::TempDir dir;
  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
};

TEST_F(XRefDocuments, OneChildPerTitleAndNeverTheDrawingItself) {
  // Folder, extension and case are ignored, so this has the title of PLAN.qnb itself and is
  // refused.
  EXPECT_EQ(document->AddXRefDocument(u"C:\\x\\plan.dwg"), nullptr);
  EXPECT_EQ(document->FindXRefDocument(u"plan.qnb"), nullptr);

  const POSITION door = document->AddXRefDocument(u"C:\\x\\door.dwg");
  ASSERT_NE(door, nullptr);
  // The same title again gives the existing child's position, and the child keeps the name it was
  // first registered with.
  EXPECT_EQ(document->AddXRefDocument(u"other/DOOR.qnb"), door);
  EXPECT_EQ(document->FindXRefDocument(u"door"), door);
  EXPECT_NE(document->AddXRefDocument(u"window.qnb"), door);
  EXPECT_EQ(KxExternalReferences::Of(*document).GetChildren().GetCount(), 2);

  CQUARNDataBase* child = document->GetObjectAt(door);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->GetFileName(), CString(u"C:\\x\\door.dwg"));
  EXPECT_EQ(KxExternalReferences::Of(*child).GetChildFileFound(), 0);
}

TEST_F(XRefDocuments, ResolvingLocatesFilesAndPreparesTheChild) {
  std::ofstream(dir / "door.qnb") << "x";
  document->SetSupportPath(Text(dir / "fonts") + u";" + Text(dir / "img"));
  CQUARNDataBase* found = document->GetObjectAt(document->AddXRefDocument(u"C:\\elsewhere\\door.qnb"));
  CQUARNDataBase* missing = document->GetObjectAt(document->AddXRefDocument(u"window.qnb"));
  EXPECT_EQ(document->CountUnresolvedXRefs(), 2);

  // A pass only marks children found: the count cannot grow, so it ends.
  EXPECT_FALSE(document->ResolveXRefs());
  // The registered folder does not exist; the file is found beside the drawing by its file part.
  EXPECT_EQ(KxExternalReferences::Of(*found).GetChildFileFound(), 1);
  EXPECT_EQ(KxExternalReferences::Of(*missing).GetChildFileFound(), 0);
  EXPECT_EQ(document->CountUnresolvedXRefs(), 1);
  // The registered name stays; the found path is not kept.
  EXPECT_EQ(found->GetFileName(), CString(u"C:\\elsewhere\\door.qnb"));
  // A located child is its own root but not a main document. It receives both support paths of the
  // drawing and has no undo stream.
  EXPECT_EQ(found->GetRootDocument(), found);
  EXPECT_FALSE(KxExternalReferences::Of(*found).IsMainDocument());
  EXPECT_EQ(KxExternalReferences::Of(*found).GetSupportPaths().GetSize(), 2);
  EXPECT_EQ(found->GetUndo(), nullptr);
}

TEST_F(XRefDocuments, LoadXRefResolvesAgainOnlyWhatIsNotLocated) {
  CQUARNDataBase* child = document->GetObjectAt(document->AddXRefDocument(u"door.qnb"));
  std::ofstream(dir / "door.qnb") << "x";
  document->ResolveXRefs();
  ASSERT_EQ(KxExternalReferences::Of(*child).GetChildFileFound(), 1);
  EXPECT_FALSE(document->ResolveXRefs());

  // A block asks for a reload; the file has gone meanwhile.
  KxExternalReferences::Of(*child).SetChildFileFound(2);
  fs::remove(dir / "door.qnb");
  document->LoadXRef(u"door.dwg");
  // The title matches, but the file cannot be located, so the request for a reload stays pending
  // until the file is back.
  EXPECT_EQ(KxExternalReferences::Of(*child).GetChildFileFound(), 2);
  std::ofstream(dir / "door.qnb") << "x";
  document->LoadXRef(u"door.dwg");
  EXPECT_EQ(KxExternalReferences::Of(*child).GetChildFileFound(), 1);
}

TEST_F(XRefDocuments, NewDrawingReleasesTheChildren) {
  document->AddXRefDocument(u"door.qnb");
  document->NewDocument(false, false, false);
  EXPECT_EQ(KxExternalReferences::Of(*document).GetChildren().GetCount(), 0);
}

}  // namespace
