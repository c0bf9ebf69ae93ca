// What the module's start-up registers for objects that hand out values of
// other folders: a section clip's points are the module's own point objects.

#include "control/module/ModuleClasses.h"

#include <gtest/gtest.h>

#include "core/section/SectionClip.h"
#include "core/values/PointValue.h"

namespace {

TEST(ModuleClasses, ASectionClipHandsOutNewPointObjectsOfTheModule) {
  KxRegisterModuleClasses();
  auto* clip = new CkxSectionClip({1.5, -2, 3}, {0, 0.6, 0.8});
  for (const bool origin : {true, false}) {
    SCOPED_TRACE(origin ? "origin" : "direction");
    kxxyz* first = nullptr;
    kxxyz* second = nullptr;
    ASSERT_EQ(origin ? clip->get_OriginPoint(&first) : clip->get_Direction(&first), S_OK);
    ASSERT_EQ(origin ? clip->get_OriginPoint(&second) : clip->get_Direction(&second), S_OK);
    EXPECT_NE(first, second) << "each call makes a point of its own";
    const Ckxxyz* point = Ckxxyz::FromUnknown(first);
    ASSERT_NE(point, nullptr);
    const KxPoint3d expected = origin ? KxPoint3d{1.5, -2, 3} : KxPoint3d{0, 0.6, 0.8};
    EXPECT_EQ(point->Point(), expected);
    EXPECT_EQ(first->Release(), 0u) << "the caller's is the only reference";
    EXPECT_EQ(second->Release(), 0u);
  }
  clip->Release();
}

}  // namespace
