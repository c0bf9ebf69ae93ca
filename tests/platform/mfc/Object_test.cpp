/*
 * Checks the run-time class information that the DECLARE and IMPLEMENT macros attach to classes
 * derived from CObject. A small family of test classes gives a chain to walk, from Circle through
 * Shape to CObject, with Square as a sibling. The tests follow the base pointers, ask IsKindOf
 * along and across the chain, and create objects from a class record or from a name.
 */
#include "platform/mfc/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>

#include "platform/mfc/Exception.h"
#include "platform/mfc/ObList.h"

namespace {

// Declared as dynamic only: it has a class record and a name but cannot be created through them.
class Shape : public CObject {
  DECLARE_DYNAMIC(Shape)
};
IMPLEMENT_DYNAMIC(Shape, CObject)

class Circle : public Shape {
  DECLARE_DYNCREATE(Circle)

 public:
  // The initial value lets a test see that CreateObject really ran the constructor.
  double radius = 2.5;
};
IMPLEMENT_DYNCREATE(Circle, Shape)

class Square : public Shape {
  DECLARE_DYNCREATE(Square)
};
IMPLEMENT_DYNCREATE(Square, Shape)

class Hungry : public CObject {
  DECLARE_DYNCREATE(Hungry)

 public:
  // Stands in for a lack of memory during creation; CreateObject must turn this into a
  // CMemoryException.
  Hungry() { throw std::bad_alloc(); }
};
IMPLEMENT_DYNCREATE(Hungry, CObject)

TEST(RuntimeClass, DescribesTheClass) {
  const CRuntimeClass* info = RUNTIME_CLASS(Circle);
  EXPECT_STREQ(info->m_lpszClassName, "Circle");
  EXPECT_EQ(info->m_nObjectSize, static_cast<int>(sizeof(Circle)));
  EXPECT_EQ(info->m_wSchema, 0xFFFFu);
  EXPECT_EQ(info->m_pBaseClass, RUNTIME_CLASS(Shape));
  EXPECT_EQ(RUNTIME_CLASS(Shape)->m_pBaseClass, RUNTIME_CLASS(CObject));
  EXPECT_EQ(RUNTIME_CLASS(CObject)->m_pBaseClass, nullptr);
}

TEST(RuntimeClass, KindFollowsTheBaseChain) {
  const Circle circle;
  // Asked through the base, so the answer must come from the object's real class.
  const CObject& object = circle;
  struct Case {
    const CRuntimeClass* asked;
    bool expected;
  };
  // Square shares the base Shape but is not on Circle's own chain, so it is false. A null class is
  // answered with false too.
  const Case cases[] = {
      {RUNTIME_CLASS(Circle), true},  {RUNTIME_CLASS(Shape), true},    {RUNTIME_CLASS(CObject), true},
      {RUNTIME_CLASS(Square), false}, {RUNTIME_CLASS(CObList), false}, {nullptr, false},
  };
  EXPECT_EQ(object.GetRuntimeClass(), RUNTIME_CLASS(Circle));
  for (const Case& c : cases) {
    EXPECT_EQ(object.IsKindOf(c.asked) != FALSE, c.expected) << (c.asked ? c.asked->m_lpszClassName : "null");
  }
  EXPECT_FALSE(RUNTIME_CLASS(Shape)->IsDerivedFrom(RUNTIME_CLASS(Circle)));
}

TEST(RuntimeClass, CreatesOnlyCreatableClasses) {
  // The caller owns the new object, hence the unique_ptr.
  const std::unique_ptr<CObject> made(RUNTIME_CLASS(Circle)->CreateObject());
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(Circle)));
  EXPECT_EQ(static_cast<Circle*>(made.get())->radius, 2.5);
  EXPECT_EQ(RUNTIME_CLASS(Shape)->CreateObject(), nullptr);
  EXPECT_EQ(RUNTIME_CLASS(CObject)->CreateObject(), nullptr);
  EXPECT_THROW(RUNTIME_CLASS(Hungry)->CreateObject(), CMemoryException);
}

TEST(RuntimeClass, FindsRegisteredClassesByName) {
  EXPECT_EQ(CRuntimeClass::FromName("Square"), RUNTIME_CLASS(Square));
  EXPECT_EQ(CRuntimeClass::FromName(u"Circle"), RUNTIME_CLASS(Circle));
  EXPECT_EQ(CRuntimeClass::FromName("CObList"), RUNTIME_CLASS(CObList));
  EXPECT_EQ(CRuntimeClass::FromName("CObject"), RUNTIME_CLASS(CObject));
  EXPECT_EQ(CRuntimeClass::FromName("circle"), nullptr);
  // The cast picks the narrow overload, since a bare nullptr would fit the char16_t one as well.
  EXPECT_EQ(CRuntimeClass::FromName(static_cast<const char*>(nullptr)), nullptr);
  const std::unique_ptr<CObject> made(CRuntimeClass::CreateObject("Square"));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(Square));
  // A known class that cannot be created and an unknown name both end in null, not in an
  // exception.
  EXPECT_EQ(CRuntimeClass::CreateObject("Shape"), nullptr);
  EXPECT_EQ(CRuntimeClass::CreateObject("NoSuchClass"), nullptr);
}

}  // namespace
