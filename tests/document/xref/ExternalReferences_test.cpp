// The external-reference part of a drawing: children held by one reference
// each and let go of cleanly, the root the tables' entries belong to, and
// the support paths.

#include "document/xref/ExternalReferences.h"

#include <gtest/gtest.h>

#include "core/object/ObjectRef.h"
#include "document/DataBase.h"

namespace {

TEST(ExternalReferences, ARemovedChildForgetsItsRootAndIsReleased) {
  auto owner = KxMakeObject<CQUARNDataBase>();
  auto* child = new CQUARNDataBase;  // the list takes this reference
  KxExternalReferences::Of(*child).SetRoot(owner.get());
  child->ExternalAddRef();  // a client keeps the child
  const POSITION at = KxExternalReferences::Of(*owner).AddChild(child);
  ASSERT_NE(nullptr, at);
  EXPECT_EQ(child, owner->GetObjectAt(at));
  EXPECT_EQ(owner.get(), child->GetRootDocument());

  owner->RemoveChildDocument(at);
  EXPECT_TRUE(KxExternalReferences::Of(*owner).GetChildren().IsEmpty());
  EXPECT_EQ(child, child->GetRootDocument());  // the owner may go first
  child->ExternalRelease();
  owner->RemoveChildDocument(nullptr);
  EXPECT_EQ(nullptr, KxExternalReferences::Of(*owner).AddChild(nullptr));
}

TEST(ExternalReferences, TheRootOfADocumentsServicesIsItsRootOrItself) {
  auto root = KxMakeObject<CQUARNDataBase>();
  auto child = KxMakeObject<CQUARNDataBase>();
  EXPECT_EQ(nullptr, KxExternalReferences::RootOf(nullptr));
  EXPECT_EQ(static_cast<KxDocumentInterface*>(child.get()), KxExternalReferences::RootOf(child.get()));
  KxExternalReferences::Of(*child).SetRoot(root.get());
  EXPECT_EQ(static_cast<KxDocumentInterface*>(root.get()), KxExternalReferences::RootOf(child.get()));
}

TEST(ExternalReferences, SupportPathsSkipEmptyPiecesAndJoinWithTheirSeparators) {
  KxExternalReferences references;
  references.SetSupportPath(u";a;;b c;");
  ASSERT_EQ(2, references.GetSupportPaths().GetSize());
  EXPECT_EQ(CString(u"a;b c;"), references.GetSupportPathText());
  references.SetSupportPath(u"");
  EXPECT_EQ(CString(), references.GetSupportPathText());
}

}  // namespace
