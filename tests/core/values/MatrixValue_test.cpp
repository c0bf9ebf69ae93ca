#include "core/values/MatrixValue.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/values/PointValue.h"
#include "core/variant/VariantPoints.h"
#include "platform/com/EnumVariant.h"
#include "tests/core/values/ForeignObject.h"
#include "tests/core/values/ValueTestSupport.h"

namespace {

constexpr double kHalfPi = 1.5707963267949;

CVariant PointVariant(double x, double y, double z) { return R8Array({x, y, z}); }

KxPoint3d Transformed(Ckxmatrix* m, const VARIANT& point) {
  CVariant result;
  EXPECT_EQ(m->TransformPt(point, result.ptr()), S_OK);
  KxPoint3d p{-99, -99, -99};
  EXPECT_TRUE(VariantToPoint(result.get(), p));
  return p;
}

TEST(Ckxmatrix, TranslationAppliesBeforeALaterRotation) {
  Owned m(Ckxmatrix::Create());
  m->Translate(1, 0, 0);
  m->RotateZ(kHalfPi);
  const KxPoint3d p = Transformed(m.p, PointVariant(0, 0, 0).get());
  EXPECT_NEAR(p.x, 0.0, 1e-12);
  EXPECT_NEAR(p.y, 1.0, 1e-12);
  EXPECT_NEAR(p.z, 0.0, 1e-12);
}

TEST(Ckxmatrix, TransformPtTakesANonPointAsTheOrigin) {
  Owned m(Ckxmatrix::Create());
  m->Translate(2, 3, 4);
  const KxPoint3d p = Transformed(m.p, CVariant(u"nowhere").get());
  EXPECT_EQ(p.x, 2.0);
  EXPECT_EQ(p.z, 4.0);
}

TEST(Ckxmatrix, ItemIndicesAreClamped) {
  Owned m(Ckxmatrix::Create());
  m->put_Item(3, 0, 7.5);
  double v = 0;
  m->get_Item(5, -2, &v);
  EXPECT_EQ(v, 7.5);
  m->put_Item(-1, 9, 4.0);
  EXPECT_EQ(m->Matrix()(0, 3), 4.0);
}

TEST(Ckxmatrix, DegenerateBuildersLeaveTheMatrix) {
  Owned m(Ckxmatrix::Create());
  m->Translate(1, 2, 3);
  const KxMatrix before = m->Matrix();
  m->ScaleMatrix(2, 0, 3);
  m->ExtrudeMatrix(0, 0, 2);
  EXPECT_FALSE(KxMatrix::NotEqual(before, m->Matrix()));
  // A singular matrix has no inverse: it stays rather than filling with NaN.
  m->put_Item(0, 0, 0);
  m->put_Item(1, 1, 0);
  const KxMatrix singular = m->Matrix();
  EXPECT_EQ(m->Inverse(), S_OK);
  EXPECT_FALSE(KxMatrix::NotEqual(singular, m->Matrix()));
}

TEST(Ckxmatrix, InverseUndoesATransform) {
  Owned m(Ckxmatrix::Create());
  m->Translate(1, 2, 3);
  m->RotateX(0.3);
  Owned original(Ckxmatrix::Create(m->Matrix()));
  m->Inverse();
  m->Mult(original.p);  // M := M0 * M0^-1
  const KxPoint3d p = Transformed(m.p, PointVariant(4, 5, 6).get());
  EXPECT_NEAR(p.x, 4.0, 1e-12);
  EXPECT_NEAR(p.y, 5.0, 1e-12);
  EXPECT_NEAR(p.z, 6.0, 1e-12);
}

TEST(Ckxmatrix, MatrixPropertiesOfTheIdentity) {
  Owned m(Ckxmatrix::Create());
  CVariant props;
  ASSERT_EQ(m->get_MatrixProperties(props.ptr()), S_OK);
  double v[10] = {};
  ASSERT_TRUE(VariantToDoubles(props.get(), 10, v));
  const double expected[10] = {1, 1, 1, 0, 0, 0, 1, 0, 0, 0};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(v[i], expected[i]) << i;
}

TEST(Ckxmatrix, MultAppliesTheArgumentAfterTheMatrix) {
  Owned m(Ckxmatrix::Create());
  Owned a(Ckxmatrix::Create());
  m->Translate(1, 0, 0);
  a->RotateZ(kHalfPi);
  EXPECT_EQ(m->Mult(a.p), S_OK);
  const KxPoint3d p = Transformed(m.p, PointVariant(0, 0, 0).get());
  EXPECT_NEAR(p.y, 1.0, 1e-12);
  EXPECT_EQ(m->Mult(nullptr), S_OK);
  m->Mult(m.p);  // itself
}

TEST(Ckxmatrix, RefusesMatricesThatAreNotItsOwn) {
  Owned m(Ckxmatrix::Create());
  m->Translate(1, 2, 3);
  const KxMatrix before = m->Matrix();
  ForeignObject foreign;
  EXPECT_EQ(m->Mult(&foreign), E_INVALIDARG);
  EXPECT_EQ(foreign.refs, 1u);
  Owned point(Ckxxyz::Create());
  EXPECT_EQ(m->Mult(point.p), E_INVALIDARG) << "a point of ours is still no matrix";
  EXPECT_FALSE(KxMatrix::NotEqual(before, m->Matrix()));
}

TEST(Ckxmatrix, RotationsComeAsANewValidPoint) {
  Owned m(Ckxmatrix::Create());
  m->RotateX(0.5);
  m->RotateZ(kHalfPi);
  double rx = 0, ry = 0, rz = 0;
  KxMatrix::GetRotations(m->Matrix(), rx, ry, rz);
  kxxyz* rotations = nullptr;
  ASSERT_EQ(m->get_Rotations(&rotations), S_OK);
  Owned r(static_cast<Ckxxyz*>(rotations));
  EXPECT_EQ(r->Point().x, rx);
  EXPECT_EQ(r->Point().y, ry);
  EXPECT_EQ(r->Point().z, rz);
  EXPECT_EQ(r->Flag(), 1);
}

TEST(Ckxmatrix, NewEnumGivesTheFourRows) {
  Owned m(Ckxmatrix::Create());
  m->Translate(5, 6, 7);
  IUnknown* unknown = nullptr;
  ASSERT_EQ(m->get__NewEnum(&unknown), S_OK);
  IEnumVARIANT* rows = nullptr;
  ASSERT_EQ(unknown->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&rows)), S_OK);
  unknown->Release();
  VARIANT items[5];
  ULONG fetched = 0;
  EXPECT_EQ(rows->Next(5, items, &fetched), S_FALSE);
  ASSERT_EQ(fetched, 4u);
  double row1[4] = {};
  ASSERT_TRUE(VariantToDoubles(items[1], 4, row1));
  EXPECT_EQ(row1[1], 1.0);
  EXPECT_EQ(row1[3], 6.0);
  for (VARIANT& v : items) VariantClear(&v);
  EXPECT_EQ(rows->Release(), 0u);
}

}  // namespace
