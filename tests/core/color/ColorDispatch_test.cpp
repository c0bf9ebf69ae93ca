// A colour driven by name only, as a scripting client drives it: names from
// GetIDsOfNames, values through Invoke.

#include <gtest/gtest.h>

#include <vector>

#include "core/automation/TypeLibrary.h"
#include "core/color/ColorObject.h"
#include "core/color/DefaultPalette.h"
#include "core/color/EntityColor.h"
#include "tests/support/LateBoundClient.h"

namespace {

using quarn::test::GetByName;
using quarn::test::IdOf;
using quarn::test::PutByName;

// Both pieces of state set here are module-wide, so each test sets them again and does not rely on
// what an earlier one left behind.
class ColorDispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    // Names and calls are resolved through the loaded type descriptions. A failed ASSERT in SetUp
    // keeps the test body from running without them.
    ASSERT_TRUE(KxLoadTypeInfos(9));
    // Null selects the module's default palette.
    kxCmEntityColor::SetCurrentPalette(nullptr);
  }
};

TEST_F(ColorDispatch, ColorIndexSetAndReadByNameInAnyCase) {
  kxCmEntityColor colour;
  // The index goes in as a LONG but reads back below as a 16-bit VT_I2. The packed value holds the
  // method in its top byte (0xC3, indexed) and the index in the low bits.
  ASSERT_EQ(PutByName(colour, u"colorindex", CVariant(LONG{5})), S_OK);
  EXPECT_EQ(colour.GetColorValue(), 0xC3000005u);
  const CVariant index = GetByName(colour, u"COLORINDEX");
  ASSERT_EQ(index.vt(), VT_I2);
  EXPECT_EQ(index.get().iVal, 5);
}

TEST_F(ColorDispatch, PropertiesByNameReachTheirMembers) {
  struct Case {
    const char16_t* name;
    CVariant value;    // put
    DWORD packed;      // the colour afterwards, from (16,32,48)
    VARTYPE readType;  // what the get gives
  };
  // Numbers keep their low byte as a component: 0x1FF gives red 0xFF and -1.0 gives blue 0xFF,
  // while the text 65 gives green 0x41. The rgb value has red in its lowest byte, so 0x00332211
  // becomes red 0x11, green 0x22, blue 0x33.
  const std::vector<Case> cases = {
      {u"StringValue", CVariant(u"bylayer"), 0xC3000000, VT_BSTR},
      {u"red", CVariant(LONG{0x1FF}), 0xC2FF2030, VT_I2},
      {u"Green", CVariant(u"65"), 0xC2104130, VT_I2},  // converted as a client's text would be
      {u"blue", CVariant(-1.0), 0xC21020FF, VT_I2},
      {u"rgb", CVariant(LONG{0x00332211}), 0xC2112233, VT_I4},
      {u"ByBlock", CVariant(true), 0xC3000100, VT_BOOL},
      {u"colorvalue", CVariant(static_cast<LONG>(0xC3000009)), 0xC3000009, VT_I4},
  };
  for (const Case& c : cases) {
    kxCmEntityColor colour(0x10, 0x20, 0x30);
    // The failure message shows the name's first character as a number. The names red and rgb
    // therefore both print 114.
    EXPECT_EQ(PutByName(colour, c.name, c.value), S_OK) << static_cast<int>(c.name[0]);
    EXPECT_EQ(colour.GetColorValue(), c.packed) << static_cast<int>(c.name[0]);
    EXPECT_EQ(GetByName(colour, c.name).vt(), c.readType) << static_cast<int>(c.name[0]);
  }
}

TEST_F(ColorDispatch, CopyFromAndPaletteTakeTheModulesObjectsByName) {
  KxPaletteRef palette = CKxDefaultPalette::Create();
  kxCmEntityColor source(9);
  kxCmEntityColor target;
  ASSERT_EQ(PutByName(target, u"Palette", CVariant(static_cast<IDispatch*>(palette.get()))), S_OK);
  EXPECT_EQ(target.GetPalette(), palette.get());
  const CVariant back = GetByName(target, u"palette");
  ASSERT_EQ(back.vt(), VT_DISPATCH);
  EXPECT_EQ(back.get().pdispVal, static_cast<IDispatch*>(palette.get()));

  // The target still holds the palette put above, so a null palette afterwards proves that
  // CopyFrom replaces it and does not merely skip an empty one.
  CVariant argument(static_cast<IDispatch*>(&source));
  // One positional argument and no named ones.
  DISPPARAMS params{argument.ptr(), nullptr, 1, 0};
  ASSERT_EQ(target.Invoke(IdOf(target, u"copyfrom"), IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr),
            S_OK);
  EXPECT_EQ(target.GetColorValue(), 0xC3000009u);
  EXPECT_EQ(target.GetPalette(), nullptr) << "the source's palette (none) comes along";
}

TEST_F(ColorDispatch, TheCreatableColourAnswersByNameThroughItsInterface) {
  // The wrapper starts with one reference and the query adds a second. Both are given back below,
  // and the last release must return 0, so there is no delete here.
  auto* wrapper = new C_kxCmEntityColor();
  IDispatch* colour = nullptr;
  ASSERT_EQ(wrapper->ExternalQueryInterface(IID_IDispatch, reinterpret_cast<void**>(&colour)), S_OK);
  ASSERT_EQ(PutByName(*colour, u"ColorIndex", CVariant(LONG{5})), S_OK);
  EXPECT_EQ(wrapper->GetColor().GetColorValue(), 0xC3000005u);
  EXPECT_EQ(GetByName(*colour, u"colorindex").get().iVal, 5);
  colour->Release();
  EXPECT_EQ(wrapper->ExternalRelease(), 0u);
}

TEST_F(ColorDispatch, UnknownNamesAndMissingArgumentsAreRefused) {
  kxCmEntityColor colour(4);
  LPOLESTR names[] = {const_cast<LPOLESTR>(u"Purple")};
  DISPID id = 0;
  EXPECT_EQ(colour.GetIDsOfNames(IID_NULL, names, 1, 0, &id), DISP_E_UNKNOWNNAME);
  // A put without its value must fail before the setter runs, which is why the colour is still
  // index 4 at the end.
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  EXPECT_EQ(
      colour.Invoke(IdOf(colour, u"ColorIndex"), IID_NULL, 0, DISPATCH_PROPERTYPUT, &none, nullptr, nullptr, nullptr),
      DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(colour.GetColorValue(), 0xC3000004u);
}

}  // namespace
