/*
 * Exercises the creatable wrapper around a colour: creation by runtime class, its interfaces and
 * its lifetime. The interface pointers handed out are the embedded colour itself, yet their AddRef
 * and Release work on the wrapper's count, so either side can keep the whole object alive.
 */
#include "core/color/ColorObject.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/com/TypeInfo.h"
#include "platform/mfc/OleLock.h"

namespace {

TEST(ColorObject, CreatedThroughItsClassWithTheDefaultColour) {
  // The unique_ptr deletes the object directly, so this test takes no interface references.
  std::unique_ptr<CObject> object(RUNTIME_CLASS(C_kxCmEntityColor)->CreateObject());
  auto* wrapper = dynamic_cast<C_kxCmEntityColor*>(object.get());
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(wrapper->GetColor().GetColorValue(), 0xC3000007u);
}

TEST(ColorObject, EveryInterfaceIsTheEmbeddedColourOnTheWrappersCount) {
  // The lock count is shared by the module, so the test compares against its starting value and
  // not against zero.
  const LONG locksBefore = AfxOleGetLockCount();
  auto* wrapper = new C_kxCmEntityColor();
  EXPECT_EQ(AfxOleGetLockCount(), locksBefore + 1);

  IDispatch* colour = nullptr;
  ASSERT_EQ(wrapper->ExternalQueryInterface(IID_kxColor, reinterpret_cast<void**>(&colour)), S_OK);
  EXPECT_EQ(colour, static_cast<IDispatch*>(&wrapper->GetColor()));
  EXPECT_EQ(wrapper->m_dwRef.load(), 2);

  for (const IID& iid : {IID_IUnknown, IID_IDispatch, IID_kxColor}) {
    void* again = nullptr;
    ASSERT_EQ(colour->QueryInterface(iid, &again), S_OK);
    EXPECT_EQ(again, colour);
    // Gives back the query's reference, keeping the count at 2 for the checks after the loop.
    static_cast<IUnknown*>(again)->Release();
  }
  void* none = nullptr;
  EXPECT_EQ(colour->QueryInterface(IID_ITypeInfo, &none), E_NOINTERFACE);

  // The colour works as any other, and the members change the wrapper's colour.
  static_cast<kxCmEntityColor*>(colour)->put_ColorIndex(3);
  EXPECT_EQ(wrapper->GetColor().GetColorValue(), 0xC3000003u);

  // The count goes 2, 3, 2, then 1 when the creator lets go, and 0 when the interface does.
  EXPECT_EQ(colour->AddRef(), 3u);
  EXPECT_EQ(colour->Release(), 2u);
  EXPECT_EQ(wrapper->ExternalRelease(), 1u);
  EXPECT_EQ(colour->Release(), 0u);  // the wrapper is gone now (the sanitizer build checks)
  EXPECT_EQ(AfxOleGetLockCount(), locksBefore);
}

TEST(ColorObject, CopyFromReadsAWrappedColour) {
  auto* wrapper = new C_kxCmEntityColor();
  wrapper->GetColor().SetRGB(1, 2, 3);
  kxCmEntityColor target;
  target.CopyFrom(&wrapper->GetColor());
  EXPECT_EQ(target.GetColorValue(), 0xC2010203u);
  // CopyFrom must not keep a reference to its source.
  EXPECT_EQ(wrapper->m_dwRef.load(), 1);
  wrapper->ExternalRelease();
}

}  // namespace
