// kxImage as clients see it: the rectangle's members in their places and by
// name, then the image's own, and the entity list's maker.

#include <gtest/gtest.h>

#include "core/automation/TypeLibrary.h"
#include "entities/image/Image.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "tests/support/LateBoundClient.h"

namespace {

using quarn::test::GetByName;
using quarn::test::IdOf;
using quarn::test::PutByName;

// Drives an image entity through IDispatch by member name and checks the effect on the CKxImage
// object behind it. The fixture loads type information before each test and releases it
// afterwards. AddToModel puts the image in the drawing, which keeps it alive, and Face turns it
// into the client's view without owning a reference.
class ImageAutomation : public quarn::test::EntityDrawing {
 protected:
  ImageAutomation() { EXPECT_TRUE(KxLoadTypeInfos(9)); }
  ~ImageAutomation() override { KxReleaseTypeInfos(); }

  // The query writes a kxImage pointer into an IUnknown variable, so the cast goes through void*
  // to kxImage before converting to IDispatch. The result is good only while the entity lives.
  static IDispatch& Face(CKxFigure& figure) {
    IUnknown* out = nullptr;
    EXPECT_EQ(S_OK, figure.ExternalQueryInterface(IID_kxImage, reinterpret_cast<void**>(&out)));
    if (out) out->Release();  // the list holds the entity
    return *static_cast<IDispatch*>(static_cast<kxImage*>(static_cast<void*>(out)));
  }
};

TEST_F(ImageAutomation, TheRectanglesMembersAndTheImagesByName) {
  IDispatch& image = Face(*AddToModel(new CKxImage));
  const struct {
    const char16_t* name;
    DISPID id;
  } members[] = {{u"InsertionPoint", 0x14}, {u"Width", 0x1a},    {u"Height", 0x1b},      {u"Rotation", 0x12c},
                 {u"ImageFileName", 0x1f5}, {u"Display", 0x1f6}, {u"ImageScale", 0x1f7}, {u"ClipBoundary", 0x1f8}};
  for (const auto& m : members) EXPECT_EQ(IdOf(image, m.name), m.id) << CString(m.name).ToUtf8();
}

TEST_F(ImageAutomation, TheImagesOwnMembersWork) {
  auto* entity = AddToModel(new CKxImage);
  IDispatch& image = Face(*entity);
  PutByName(image, u"Display", CVariant(static_cast<short>(21)));
  EXPECT_EQ(entity->GetDisplay(), 21);
  PutByName(image, u"ImageScale", CVariant(3.0));
  EXPECT_EQ(entity->GetImageScale(), 3.0);
  PutByName(image, u"Width", CVariant(5.0));
  EXPECT_EQ(entity->GetWidth(), 5.0);
  EXPECT_EQ(GetByName(image, u"Width").get().dblVal, 5.0);
  EXPECT_EQ(GetByName(image, u"Display").get().iVal, 21);
}

}  // namespace
