#include "core/values/ValueClasses.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/automation/TypeLibrary.h"
#include "core/values/ValueWrappers.h"
#include "core/variant/VariantPoints.h"
#include "platform/com/ClassRegistry.h"
#include "platform/mfc/OleLock.h"
#include "tests/core/values/ValueTestSupport.h"
#include "tests/support/LateBoundClient.h"

namespace {

using quarn::test::InvokeByName;

class ValueClasses : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(KxLoadTypeInfos(9));
    ASSERT_TRUE(KxRegisterValueClasses());
  }

  template <class Interface>
  Interface* Create(const char16_t* progId, REFIID iid) {
    CLSID clsid{};
    EXPECT_EQ(CLSIDFromProgID(progId, &clsid), S_OK);
    void* object = nullptr;
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, &object), S_OK);
    return static_cast<Interface*>(object);
  }
};

TEST_F(ValueClasses, ProgIdsNameTheirClasses) {
  const std::pair<const char16_t*, const CLSID*> classes[] = {
      {u"MARLOBE.KXXYZ.5", &CLSID_C_xyz},
      {u"marlobe.kxxyzlist.5", &CLSID_C_xyzlist},
      {u"MARLOBE.KXMATRIX.5", &CLSID_C_matrix},
  };
  for (const auto& [progId, clsid] : classes) {
    CLSID found{};
    EXPECT_EQ(CLSIDFromProgID(progId, &found), S_OK);
    EXPECT_EQ(found, *clsid);
  }
  EXPECT_TRUE(KxRegisterValueClasses()) << "a second call keeps the registrations";
}

TEST_F(ValueClasses, ScriptingClientDrivesAMatrixByName) {
  const LONG locks = AfxOleGetLockCount();
  IDispatch* matrix = Create<IDispatch>(u"MARLOBE.KXMATRIX.5", IID_IDispatch);
  ASSERT_NE(matrix, nullptr);
  ASSERT_EQ(InvokeByName(matrix, u"translate", DISPATCH_METHOD, {CVariant(LONG{1}), CVariant(0.0), CVariant(0.0)}),
            S_OK);
  ASSERT_EQ(InvokeByName(matrix, u"RotateZ", DISPATCH_METHOD, {CVariant(1.5707963267949)}), S_OK);
  CVariant result;
  ASSERT_EQ(InvokeByName(matrix, u"TransformPt", DISPATCH_METHOD, {R8Array({0, 0, 0})}, result.out()), S_OK);
  KxPoint3d p;
  ASSERT_TRUE(VariantToPoint(result.get(), p));
  EXPECT_NEAR(p.x, 0.0, 1e-12);
  EXPECT_NEAR(p.y, 1.0, 1e-12);

  CVariant item;
  ASSERT_EQ(InvokeByName(matrix, u"Item", DISPATCH_PROPERTYGET, {CVariant(LONG{1}), CVariant(LONG{9})}, item.out()),
            S_OK);
  EXPECT_NEAR(item.get().dblVal, 1.0, 1e-12) << "element (1, 3) after the turn";
  EXPECT_EQ(matrix->Release(), 0u);
  EXPECT_EQ(AfxOleGetLockCount(), locks);
}

TEST_F(ValueClasses, WrappedObjectsCountAsTheModulesOwn) {
  kxmatrix* matrix = Create<kxmatrix>(u"MARLOBE.KXMATRIX.5", IID_kxmatrix);
  kxxyz* point = Create<kxxyz>(u"MARLOBE.KXXYZ.5", IID_kxxyz);
  kxxyzlist* list = Create<kxxyzlist>(u"MARLOBE.KXXYZLIST.5", IID_kxxyzlist);
  ASSERT_TRUE(matrix && point && list);
  matrix->Translate(0, 0, 2);
  point->SetValueEx(1, 1, 1);
  EXPECT_EQ(point->Transformby(matrix), S_OK);
  double z = 0;
  point->get_z(&z);
  EXPECT_EQ(z, 3.0);

  VARIANT_BOOL added = VARIANT_TRUE;
  EXPECT_EQ(list->AddItem(point, &added), S_OK);
  EXPECT_EQ(point->Release(), 1u) << "the list holds the wrapper";
  LONG count = 0;
  list->get_Count(&count);
  EXPECT_EQ(count, 1);

  // The embedded object answers for the wrapper and shares its count.
  IUnknown* unknown = nullptr;
  ASSERT_EQ(matrix->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
  EXPECT_EQ(static_cast<void*>(unknown), static_cast<void*>(matrix));
  EXPECT_EQ(unknown->Release(), 1u);

  EXPECT_EQ(list->Release(), 0u);
  EXPECT_EQ(matrix->Release(), 0u);
  EXPECT_EQ(Ckxxyz::LiveCount(), 0u);
  EXPECT_EQ(Ckxmatrix::LiveCount(), 0u);
}

TEST_F(ValueClasses, PointByNameKeepsItsCoordinatesWhenTheValueIsNoPoint) {
  Owned point(Ckxxyz::Create(1, 2, 3));
  ASSERT_EQ(InvokeByName(point.p, u"Value", DISPATCH_PROPERTYPUT, {CVariant(u"x")}), S_OK);
  CVariant flag;
  ASSERT_EQ(InvokeByName(point.p, u"flag", DISPATCH_PROPERTYGET, {}, flag.out()), S_OK);
  EXPECT_EQ(flag.get().lVal, 0);
  CVariant y;
  ASSERT_EQ(InvokeByName(point.p, u"Y", DISPATCH_PROPERTYGET, {}, y.out()), S_OK);
  EXPECT_EQ(y.get().dblVal, 2.0);
}

}  // namespace
