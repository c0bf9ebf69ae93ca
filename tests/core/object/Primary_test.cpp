#include "core/object/Primary.h"

#include <gtest/gtest.h>

#include "core/object/ObjectRef.h"
#include "core/xproperty/XProperty.h"
#include "core/xproperty/XPropertyList.h"

namespace {

TEST(KxPrimary, StartsWithoutDocumentHandleOrLabel) {
  auto primary = KxMakeObject<CKxPrimary>();
  EXPECT_EQ(nullptr, primary->GetDocument());
  EXPECT_TRUE(primary->GetHandle().IsEmpty());
  EXPECT_TRUE(primary->GetTypeName().IsEmpty());
  EXPECT_TRUE(primary->GetLabel().IsEmpty());
  EXPECT_EQ(primary.get(), primary->GetXProperties().GetOwner());
  EXPECT_FALSE(primary->ReadUndo(nullptr));
  EXPECT_EQ(0, primary->SaveUndo(2));
}

TEST(KxPrimary, ItsExtendedPropertiesGoWithIt) {
  auto primary = KxMakeObject<CKxPrimary>();
  primary->GetXProperties().SetInt("KX_SOLID_FILL_TRANSP", 128);
  const CKxXProperty* property = primary->GetXProperties().FindName("KX_SOLID_FILL_TRANSP");
  ASSERT_NE(nullptr, property);
  primary.reset();
  EXPECT_FALSE(CKxObject::IsValidPointer(property));
}

TEST(KxPrimary, AClientsPropertyListOutlivesItsObject) {
  auto primary = KxMakeObject<CKxPrimary>();
  CKxXPropertyList& list = primary->GetXProperties();
  list.SetInt("ATRIB_CONST", 1);
  list.ExternalAddRef();  // a client holds the list
  primary.reset();
  ASSERT_TRUE(CKxObject::IsValidPointer(&list));
  EXPECT_EQ(nullptr, list.GetOwner());
  EXPECT_EQ(0, list.GetCountAll());
  list.ExternalRelease();
  EXPECT_FALSE(CKxObject::IsValidPointer(&list));
}

}  // namespace
