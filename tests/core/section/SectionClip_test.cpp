/*
 * Exercises a single clip plane directly, without a collection. A clip turns its origin and
 * direction into a matrix, and a point's visibility is read from that, so several tests change one
 * of the two and then ask about a point again. The rest covers the COM side: reference counts, the
 * enabled word, strings and point objects, where the fake points stand in for the real ones.
 */
#include "core/section/SectionClip.h"

#include <gtest/gtest.h>

#include "platform/com/Bstr.h"
#include "tests/core/section/FakeXyz.h"

namespace {

using quarn::test::FakeXyz;
using quarn::test::ScopedFakeXyzMaker;

// Clips are born with one reference; this hands it back at the end.
struct ClipHolder {
  explicit ClipHolder(const KxPoint3d& origin, const KxVector& direction)
      : clip(new CkxSectionClip(origin, direction)) {}
  ~ClipHolder() { clip->Release(); }
  // A copied holder would release the same single reference twice.
  ClipHolder(const ClipHolder&) = delete;
  ClipHolder& operator=(const ClipHolder&) = delete;
  CkxSectionClip* operator->() const { return clip; }
  CkxSectionClip* clip;
};

struct VisibilityCase {
  KxPoint3d origin;
  KxVector direction;
  KxPoint3d point;
  bool visible;
};

TEST(SectionClip, VisibleSideIsWhereTheDirectionPoints) {
  const VisibilityCase cases[] = {
      {{0, 0, 0}, {0, 0, 1}, {0, 0, 5}, true},
      {{0, 0, 0}, {0, 0, 1}, {0, 0, -0.001}, false},
      {{0, 0, 0}, {0, 0, 1}, {3, 4, 0}, true},        // on the plane
      {{0, 0, 0}, {0, 0, 2}, {0, 0, -0.001}, false},  // length does not matter
      {{0, 0, 0}, {0, 0, 2}, {1, 1, 0.001}, true},
      {{1, 2, 3}, {1, 0, 0}, {0.9, 50, 50}, false},  // plane x = 1
      {{1, 2, 3}, {1, 0, 0}, {1.1, -50, -50}, true},
      {{0, 0, 5}, {0, 0, -1}, {0, 0, 6}, false},  // plane z = 5 facing down
      {{0, 0, 5}, {0, 0, -1}, {7, 7, 4}, true},
      {{0, 0, 0}, {1, 1, 0}, {-1, 0.5, 0}, false},
      {{0, 0, 0}, {1, 1, 0}, {1, -0.5, 9}, true},
  };
  for (const VisibilityCase& c : cases) {
    ClipHolder clip(c.origin, c.direction);
    EXPECT_EQ(clip->IsPointVisible(c.point), c.visible)
        << "origin " << c.origin.x << "," << c.origin.y << "," << c.origin.z << " direction " << c.direction.x << ","
        << c.direction.y << "," << c.direction.z << " point " << c.point.x << "," << c.point.y << "," << c.point.z;
  }
}

TEST(SectionClip, NewClipHasItsDefaultsAndKeepsTheDirection) {
  ClipHolder clip({1, 2, 3}, {0, 0, 2});
  EXPECT_EQ(clip->GetName(), CString(u"_NONE"));
  EXPECT_EQ(clip->GetEnabled(), 1u);
  EXPECT_DOUBLE_EQ(clip->GetDirection().z, 2.0);
}

TEST(SectionClip, MovingTheOriginRebuildsTheMatrix) {
  ClipHolder clip({0, 0, 0}, {0, 0, 1});
  // The plane z = 10 facing up hides z = 5. Turning the direction round below makes the same point
  // visible, so both setters must refresh the matrix.
  clip->SetOrigin({0, 0, 10});
  EXPECT_FALSE(clip->IsPointVisible({0, 0, 5}));
  clip->SetDirection({0, 0, -1});
  EXPECT_TRUE(clip->IsPointVisible({0, 0, 5}));
}

TEST(SectionClip, ZeroDirectionOnlyShifts) {
  KxMatrix m;
  // A zero vector gives no axis to turn to, so the matrix only moves the origin to (0, 0, 0) and
  // stays usable.
  CkxSectionClip::UpdateMatrix({1, 2, 3}, {0, 0, 0}, m);
  const KxPoint3d p = KxMatrix::TransformPoint(m, KxPoint3d{1, 2, 3});
  EXPECT_DOUBLE_EQ(p.x, 0.0);
  EXPECT_DOUBLE_EQ(p.y, 0.0);
  EXPECT_DOUBLE_EQ(p.z, 0.0);
}

TEST(SectionClip, AnswersItsInterfacesAndCountsReferences) {
  // Held without a ClipHolder, because this test releases the clip down to zero itself.
  auto* clip = new CkxSectionClip({0, 0, 0}, {0, 0, 1});
  for (const IID& iid : {IID_IUnknown, IID_IDispatch, IID_kxSectionClip}) {
    void* object = nullptr;
    ASSERT_EQ(clip->QueryInterface(iid, &object), S_OK);
    EXPECT_EQ(object, static_cast<kxSectionClip*>(clip));
  }
  // Starts as a non-null value to show that a failed query clears the pointer.
  void* other = reinterpret_cast<void*>(1);
  EXPECT_EQ(clip->QueryInterface(IID_kxSectionClips, &other), E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);
  // One reference from birth and three from the queries make four, so the first release leaves
  // three.
  EXPECT_EQ(clip->Release(), 3u);
  EXPECT_EQ(clip->Release(), 2u);
  EXPECT_EQ(clip->Release(), 1u);
  EXPECT_EQ(clip->Release(), 0u);
}

TEST(SectionClip, EnableKeepsTheSignOfTrue) {
  ClipHolder clip({0, 0, 0}, {0, 0, 1});
  VARIANT_BOOL enable = 0;
  EXPECT_EQ(clip->put_Enable(VARIANT_TRUE), S_OK);
  clip->get_Enable(&enable);
  EXPECT_EQ(enable, -1);
  // VARIANT_TRUE is -1 in 16 bits and is widened with its sign, which fills all 32 bits.
  EXPECT_EQ(clip->GetEnabled(), 0xFFFFFFFFu);
  clip->put_Enable(VARIANT_FALSE);
  clip->get_Enable(&enable);
  EXPECT_EQ(enable, 0);
  EXPECT_FALSE(clip->IsEnabled());
  clip->SetEnabled(0x10001);
  clip->get_Enable(&enable);
  EXPECT_EQ(enable, 1);  // the low 16 bits
}

TEST(SectionClip, NameGoesBothWays) {
  ClipHolder clip({0, 0, 0}, {0, 0, 1});
  const CBstr name(u"Front");
  clip->put_Name(name.get());
  BSTR out = nullptr;
  clip->get_Name(&out);
  EXPECT_EQ(CString(std::u16string_view(out, SysStringLen(out))), CString(u"Front"));
  // get_Name hands out a string that the caller owns and must free.
  SysFreeString(out);
  clip->put_Name(nullptr);
  EXPECT_TRUE(clip->GetName().IsEmpty());
}

TEST(SectionClip, PointPutsSkipMissingAndInvalidPoints) {
  ClipHolder clip({0, 0, 0}, {0, 0, 1});
  // The flag of 0 marks the point as invalid. The put still answers S_OK but leaves the origin
  // alone, just as it does for null.
  auto* invalid = new FakeXyz(0, 0, 10, 0);
  EXPECT_EQ(clip->put_OriginPoint(invalid), S_OK);
  EXPECT_EQ(clip->put_OriginPoint(nullptr), S_OK);
  EXPECT_DOUBLE_EQ(clip->GetOrigin().z, 0.0);

  auto* valid = new FakeXyz(0, 0, 10);
  clip->put_OriginPoint(valid);
  EXPECT_DOUBLE_EQ(clip->GetOrigin().z, 10.0);
  EXPECT_FALSE(clip->IsPointVisible({0, 0, 5}));

  // The same object now serves as a direction. The origin set from it earlier stays at 10, as the
  // clip copied the numbers.
  valid->z = -3.0;
  clip->put_Direction(valid);  // kept as given, not normalised
  EXPECT_DOUBLE_EQ(clip->GetDirection().z, -3.0);
  EXPECT_TRUE(clip->IsPointVisible({0, 0, 5}));
  EXPECT_EQ(valid->refs, 1u);  // the clip keeps no reference on an argument
  invalid->Release();
  valid->Release();
}

TEST(SectionClip, PointGetsNeedTheValueObjects) {
  ClipHolder clip({1, 2, 3}, {0, 0, 1});
  // Non-null at first, so that the check below proves the failing get cleared it.
  kxxyz* point = reinterpret_cast<kxxyz*>(1);
  EXPECT_EQ(clip->get_OriginPoint(&point), E_NOTIMPL);
  EXPECT_EQ(point, nullptr);

  // From here on the gets can make points. Each call returns one with a reference for the caller,
  // hence the releases.
  ScopedFakeXyzMaker maker;
  ASSERT_EQ(clip->get_OriginPoint(&point), S_OK);
  double y = 0;
  point->get_y(&y);
  EXPECT_DOUBLE_EQ(y, 2.0);
  point->Release();
  ASSERT_EQ(clip->get_Direction(&point), S_OK);
  double z = 0;
  point->get_z(&z);
  EXPECT_DOUBLE_EQ(z, 1.0);
  point->Release();
}

}  // namespace
