// The palette as automation clients see it: early-bound through kxPalette and
// late-bound by name.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/automation/TypeLibrary.h"
#include "core/color/EntityColor.h"
#include "platform/com/Bstr.h"
#include "platform/com/EnumVariant.h"
#include "render/colour/ColorTable.h"
#include "render/colour/ColorTableOwner.h"
#include "tests/support/LateBoundClient.h"

namespace {

using quarn::test::GetByName;
using quarn::test::InvokeByName;
using quarn::test::MethodByName;
using quarn::test::TextOf;

// Red sits in the lowest byte, as in a COLORREF: Rgb(1, 22, 133) is 0x00851601.
constexpr DWORD Rgb(int r, int g, int b) { return static_cast<DWORD>(r | (g << 8) | (b << 16)); }

// Reads one entry through the early-bound getter. The caller owns the returned BSTR, so it is
// freed once its text is in result; a null BSTR has length 0 and reads as empty text.
CString ItemOf(kxPalette& palette, LONG index) {
  BSTR text = nullptr;
  EXPECT_EQ(palette.get_Item(index, &text), S_OK);
  CString result(std::u16string_view(text ? text : u"", SysStringLen(text)));
  SysFreeString(text);
  return result;
}

class ColorTableAutomation : public ::testing::Test {
 protected:
  // The current palette is static state that outlives a test, so it is cleared both before and
  // after each one.
  void SetUp() override {
    ASSERT_TRUE(KxLoadTypeInfos(9));
    kxCmEntityColor::SetCurrentPalette(nullptr);
  }
  void TearDown() override { kxCmEntityColor::SetCurrentPalette(nullptr); }

  KxColorTableRef table = CColorTable::Create();
};

TEST_F(ColorTableAutomation, ItemReadsTheEntryAtTheClampedIndex) {
  struct Case {
    LONG index;
    const char16_t* text;
  };
  // Entry 255 gets a value of its own because its default is white, like entry 7. Index 300 must
  // read entry 255 here, whereas GetColor(300) answers with the foreground, entry 7; with the
  // default left in place the two could not be told apart.
  table->SetColor(Rgb(1, 22, 133), 255);
  const Case cases[] = {
      {7, u"(255,255,255)"}, {0, u"(0,0,0)"}, {20, u"(255,63,0)"}, {300, u"(1,22,133)"}, {-4, u"(0,0,0)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ItemOf(*table, c.index), CString(c.text)) << c.index;

  LONG count = 0;
  ASSERT_EQ(table->get_Count(&count), S_OK);
  EXPECT_EQ(count, 256);
  EXPECT_EQ(table->get_Item(0, nullptr), E_POINTER);
}

TEST_F(ColorTableAutomation, ItemPutStoresTheColourTextAsRgb) {
  struct Case {
    LONG index;
    const char16_t* text;
    int stored;  // where it lands
    DWORD rgb;
  };
  // The rows run in order on one table, and later ones depend on earlier ones: BYLAYER reads the
  // (200,200,200) that index -1 has just put in entry 0.
  const Case cases[] = {
      {3, u"(10,20,30)", 3, Rgb(10, 20, 30)},
      {999, u"(4,5,6)", 255, Rgb(4, 5, 6)},
      {-1, u"(200,200,200)", 0, Rgb(200, 200, 200)},
      // The index forms read this table's entries.
      {40, u"5", 40, Rgb(0, 0, 255)},
      {41, u"BYLAYER", 41, Rgb(200, 200, 200)},  // entry 0, as just stored
  };
  for (const Case& c : cases) {
    ASSERT_EQ(table->put_Item(c.index, CBstr(c.text).get()), S_OK);
    EXPECT_EQ(table->GetEntries()[c.stored], c.rgb) << CString(c.text).ToUtf8();
  }
  // Entry 0 went through SetColor: the foreground stays readable.
  table->put_Item(0, CBstr(u"(250,250,250)").get());
  // (250,250,250) is about 8.7 from white, inside the limit of 64, so the foreground turns black.
  // The (200,200,200) stored earlier is about 95 away and does not trigger this.
  EXPECT_EQ(table->GetColor(7), Rgb(0, 0, 0));
}

// A SHORT of -1 reads as 65535 when unsigned and is refused like 256 or 300. The index is held to
// the same range instead of being clamped, unlike in put_Item.
TEST_F(ColorTableAutomation, RgbToIndexRefusesValuesAbove255ReadUnsigned) {
  struct Case {
    SHORT red, green, blue, index;
    VARIANT_BOOL result;
  };
  const Case cases[] = {
      {255, 0, 0, 256, 0}, {-1, 0, 0, 3, 0},   {0, 256, 0, 3, 0},       {0, 0, 300, 3, 0},
      {0, 0, 0, -1, 0},    {12, 34, 56, 3, 1}, {255, 255, 255, 255, 1},
  };
  for (const Case& c : cases) {
    // Each case needs an untouched table, because a refusal is proved by comparing all the entries
    // with the defaults.
    const KxColorTableRef fresh = CColorTable::Create();
    // Starts at 7, which is neither outcome, so the call has to write the result. A refusal still
    // returns S_OK and shows only here; success is 1, not VARIANT_TRUE (-1).
    VARIANT_BOOL result = 7;
    ASSERT_EQ(fresh->RGBToKxColorIndex(c.red, c.green, c.blue, c.index, &result), S_OK);
    EXPECT_EQ(result, c.result) << c.red << "," << c.green << "," << c.blue << " at " << c.index;
    if (c.result == 0) {
      EXPECT_EQ(std::memcmp(fresh->GetEntries(), KxDefaultPaletteEntries().data(), CColorTable::kRecordBytes), 0);
    } else {
      EXPECT_EQ(fresh->GetColor(c.index), Rgb(c.red, c.green, c.blue));
    }
  }
  LONG rgb = 0;
  // An index past the end gives the foreground here, as GetColor does, and not entry 255.
  ASSERT_EQ(table->KxColorIndexToRGB(300, &rgb), S_OK);
  EXPECT_EQ(static_cast<DWORD>(rgb), table->GetColor(7));
}

TEST_F(ColorTableAutomation, RgbToIndexCopiesTheTableIntoTheOwnersRenderTable) {
  struct Owner final : KxColorTableOwner {
    CColorTable* GetCurrentRenderTable() override { return render; }
    CColorTable* render = nullptr;
  } owner;
  table->SetOwner(&owner);
  VARIANT_BOOL result = 0;
  // With a null render table the store still reaches this table; entry 9 shows up in the render
  // table only after the later call.
  table->RGBToKxColorIndex(1, 2, 3, 9, &result);  // no render object yet

  const KxColorTableRef render = CColorTable::Create();
  owner.render = render.get();
  // A direct SetColor changes this table alone. The next successful RGBToKxColorIndex copies the
  // whole table, so entries 9 and 100 arrive together with entry 10.
  table->SetColor(Rgb(9, 9, 9), 100);  // not copied: not through automation
  EXPECT_EQ(render->GetColor(100), KxDefaultPaletteEntries()[100]);
  table->RGBToKxColorIndex(4, 5, 6, 10, &result);
  EXPECT_EQ(std::memcmp(render->GetEntries(), table->GetEntries(), CColorTable::kRecordBytes), 0);
  EXPECT_EQ(render->GetColor(9), Rgb(1, 2, 3));

  // A refused store copies nothing.
  render->SetColor(0, 11);
  table->RGBToKxColorIndex(400, 5, 6, 11, &result);
  EXPECT_EQ(render->GetColor(11), 0u);
  EXPECT_EQ(render->GetColor(10), Rgb(4, 5, 6));
}

TEST_F(ColorTableAutomation, NewEnumYieldsEveryEntryTextInOrder) {
  table->SetColor(Rgb(3, 2, 1), 100);
  IUnknown* unknown = nullptr;
  ASSERT_EQ(table->get__NewEnum(&unknown), S_OK);
  IEnumVARIANT* enumerator = nullptr;
  ASSERT_EQ(unknown->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&enumerator)), S_OK);
  // QueryInterface took a reference of its own, so the first pointer can go while the enumerator
  // stays in use.
  unknown->Release();
  for (LONG i = 0; i < 256; ++i) {
    VARIANT item;
    VariantInit(&item);
    ULONG fetched = 0;
    ASSERT_EQ(enumerator->Next(1, &item, &fetched), S_OK);
    EXPECT_EQ(TextOf(item), ItemOf(*table, i)) << i;
    VariantClear(&item);
  }
  VARIANT rest;
  VariantInit(&rest);
  ULONG fetched = 0;
  // After 256 items the enumerator reports its end with S_FALSE, which is what stops a client's
  // loop.
  EXPECT_EQ(enumerator->Next(1, &rest, &fetched), S_FALSE);
  enumerator->Release();
}

TEST_F(ColorTableAutomation, ColourDialogsAnswerAsNotConfirmed) {
  SHORT index = 0;
  ASSERT_EQ(table->GetColorDlg(1, 42, CBstr(u"Pick").get(), &index), S_OK);
  // The index passed in comes back unchanged; starting from 0 shows that 42 was really written.
  EXPECT_EQ(index, 42);

  kxCmEntityColor given(10, 20, 30);
  kxColor* result = nullptr;
  ASSERT_EQ(table->GetColorDlgEx(0, 1, &given, CBstr(u"Pick").get(), &result), S_OK);
  ASSERT_NE(result, nullptr);
  const kxCmEntityColor* copy = kxCmEntityColor::FromInterface(result);
  ASSERT_NE(copy, nullptr);
  // The result must be a new object, since given lives on the stack and the caller releases what
  // it receives. The copy keeps the colour value but is tied to this table as its palette.
  EXPECT_NE(copy, &given);
  EXPECT_EQ(copy->GetColorValue(), given.GetColorValue());
  EXPECT_EQ(copy->GetPalette(), table.get());
  // A count of 0 shows that the caller held the only reference.
  EXPECT_EQ(result->Release(), 0u);

  // With no colour to start from, the answer is a colour of index 7, the foreground.
  ASSERT_EQ(table->GetColorDlgEx(0, 1, nullptr, nullptr, &result), S_OK);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(kxCmEntityColor::FromInterface(result)->ColorIndex(), 7);
  result->Release();
}

TEST_F(ColorTableAutomation, MembersAnswerByName) {
  // Calls go through IDispatch from here on, with results checked on the table itself. Both "Item"
  // and "item" are used, so names must match regardless of case.
  IDispatch& palette = *table;
  EXPECT_EQ(GetByName(palette, u"count").get().lVal, 256);
  EXPECT_EQ(CString(GetByName(palette, u"Item", {CVariant(LONG{7})}).get().bstrVal), CString(u"(255,255,255)"));
  ASSERT_EQ(InvokeByName(palette, u"item", DISPATCH_PROPERTYPUT, {CVariant(LONG{5}), CVariant(u"(7,8,9)")}), S_OK);
  EXPECT_EQ(table->GetColor(5), Rgb(7, 8, 9));
  EXPECT_EQ(GetByName(palette, u"KxColorIndexToRGB", {CVariant(SHORT{5})}).get().lVal, static_cast<LONG>(Rgb(7, 8, 9)));
  // Entry 5 was set to exactly this colour above, so the nearest match is at distance 0.
  EXPECT_EQ(GetByName(palette, u"GetNearestColorId", {CVariant(static_cast<LONG>(Rgb(7, 8, 9)))}).get().lVal, 5);
  const CVariant stored = GetByName(palette, u"RGBToKxColorIndex",
                                    {CVariant(SHORT{1}), CVariant(SHORT{1}), CVariant(SHORT{1}), CVariant(SHORT{6})});
  // Only the type of the returned variant is checked; that the store took place is read from entry
  // 6.
  EXPECT_EQ(stored.vt(), VT_BOOL);
  EXPECT_EQ(table->GetColor(6), Rgb(1, 1, 1));
  ASSERT_EQ(MethodByName(palette, u"SetDefault"), S_OK);
  EXPECT_EQ(table->GetColor(5), Rgb(0, 0, 255));

  // The interfaces it answers.
  void* asked = nullptr;
  EXPECT_EQ(table->QueryInterface(IID_kxPalette, &asked), S_OK);
  // The pointer handed out must be the object's kxPalette base, as a client will call through it
  // without a further cast.
  EXPECT_EQ(asked, static_cast<kxPalette*>(table.get()));
  static_cast<IUnknown*>(asked)->Release();
  EXPECT_EQ(table->QueryInterface(IID_kxColor, &asked), E_NOINTERFACE);
  EXPECT_EQ(KxPalette::FromInterface(table.get()), table.get());
}

}  // namespace
