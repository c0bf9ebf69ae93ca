#include "core/values/PointValue.h"

#include <gtest/gtest.h>

#include "core/values/MatrixValue.h"
#include "core/variant/VariantPoints.h"
#include "tests/core/values/ForeignObject.h"
#include "tests/core/values/ValueTestSupport.h"

namespace {

TEST(Ckxxyz, NewPointIsValidAtTheOrigin) {
  Owned p(Ckxxyz::Create());
  LONG flag = -1;
  p->get_Flag(&flag);
  EXPECT_EQ(flag, 1);
  CVariant value;
  ASSERT_EQ(p->get_Value(value.ptr()), S_OK);
  KxPoint3d point{1, 1, 1};
  ASSERT_TRUE(VariantToPoint(value.get(), point));
  EXPECT_EQ(point.x, 0.0);
  EXPECT_EQ(point.z, 0.0);
}

TEST(Ckxxyz, ANonPointValueOnlyClearsTheFlag) {
  Owned p(Ckxxyz::Create());
  p->put_Value(R8Array({1, 2, 3}).get());
  p->put_Value(CVariant(u"1,2,3").get());
  LONG flag = -1;
  p->get_Flag(&flag);
  EXPECT_EQ(flag, 0);
  CVariant value(1.0);
  p->get_Value(value.ptr());
  EXPECT_EQ(value.vt(), VT_EMPTY);
  double x = 0, z = 0;
  p->get_x(&x);
  p->get_z(&z);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(z, 3.0);

  p->SetValueEx(4, 5, 6);
  p->get_Flag(&flag);
  EXPECT_EQ(flag, 0) << "SetValueEx leaves the flag";
  p->put_Value(R8Array({7, 8}).get());
  p->get_Flag(&flag);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(p->Point().z, 0.0);
}

TEST(Ckxxyz, FlagIsStoredUnchanged) {
  Owned p(Ckxxyz::Create());
  p->put_Flag(42);
  LONG flag = 0;
  p->get_Flag(&flag);
  EXPECT_EQ(flag, 42);
}

TEST(Ckxxyz, TransformbyTakesOnlyItsOwnMatrices) {
  Owned p(Ckxxyz::Create(1, 0, 0));
  Owned m(Ckxmatrix::Create());
  m->Translate(0, 0, 5);
  EXPECT_EQ(p->Transformby(m.p), S_OK);
  EXPECT_EQ(p->Point().z, 5.0);
  EXPECT_EQ(p->Transformby(nullptr), S_OK);
  ForeignObject foreign;
  EXPECT_EQ(p->Transformby(&foreign), E_INVALIDARG);
  Owned other(Ckxxyz::Create());
  EXPECT_EQ(p->Transformby(other.p), E_INVALIDARG);
  EXPECT_EQ(p->Point().z, 5.0);
  EXPECT_EQ(p->Point().x, 1.0);
}

TEST(Ckxxyz, AnswersItsInterfacesWithOneMoreReference) {
  Owned p(Ckxxyz::Create());
  for (const IID* iid : {&IID_IUnknown, &IID_IDispatch, &IID_kxxyz}) {
    void* asked = nullptr;
    ASSERT_EQ(p->QueryInterface(*iid, &asked), S_OK);
    EXPECT_EQ(asked, static_cast<kxxyz*>(p.p));
    EXPECT_EQ(static_cast<IUnknown*>(asked)->Release(), 1u);
  }
  void* asked = nullptr;
  EXPECT_EQ(p->QueryInterface(IID_kxmatrix, &asked), E_NOINTERFACE);
  UINT count = 0;
  p->GetTypeInfoCount(&count);
  EXPECT_EQ(count, 1u);
}

}  // namespace
