/*
 * Drives the colour object through its automation methods and checks the packed value, palette or
 * error code that results. In the packed value a top byte of C2 comes with red, green and blue
 * below it, and C3 with an index. One table of puts runs twice, on a free colour and on one whose
 * owner is asked for consent, so both cases are held to the same expected values. Other tests
 * follow palette references, copying, interface queries and late binding. The current palette is
 * static state, which the fixture resets before each test; the type information cache is shared as
 * well and is loaded just where it is needed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/automation/TypeLibrary.h"
#include "core/color/ColorOwner.h"
#include "core/color/DefaultPalette.h"
#include "core/color/EntityColor.h"
#include "platform/mfc/CmdTarget.h"

namespace {

// Red goes in the lowest byte, as in a COLORREF and the reverse of the packed colour value:
// Rgb(10, 20, 30) is 0x1E140A. The parts are not masked, so each must lie within 0 to 255.
DWORD Rgb(int r, int g, int b) { return static_cast<DWORD>(r | (g << 8) | (b << 16)); }

// Release returns the count that is left, so the pair reads it without changing it. Somebody must
// already hold a reference, or the Release would end the palette.
ULONG RefCount(KxPalette* palette) {
  palette->AddRef();
  return palette->Release();
}

// Gives fixed answers and records how often, and for which colour, consent was sought. That tells
// a refusal apart from an owner who was never asked.
class FakeOwner final : public KxColorOwner {
 public:
  FakeOwner(bool inDocument, bool allow) : m_inDocument(inDocument), m_allow(allow) {}
  bool HasDocumentAndHandle() const override { return m_inDocument; }
  bool AllowColorChange(kxCmEntityColor* colour) override {
    ++asked;
    lastAsked = colour;
    return m_allow;
  }
  int asked = 0;
  kxCmEntityColor* lastAsked = nullptr;

 private:
  bool m_inDocument;
  bool m_allow;
};

class ColorAutomation : public ::testing::Test {
 protected:
  void SetUp() override { kxCmEntityColor::SetCurrentPalette(nullptr); }
};

struct GuardedPut {
  const char* name;
  std::function<HRESULT(kxCmEntityColor&)> put;
  DWORD expected;  // from a start of 0xC2102030
};

std::vector<GuardedPut> GuardedPuts() {
  // Static because the lambda below runs after this function has returned; it also needs no
  // capture that way.
  static CBstr text(u"(1,2,3)");
  // Components keep their low byte: red 0x1FF becomes FF, and blue -1 becomes FF. RGB takes red
  // lowest, so 0x00332211 is stored as 112233. An index, by-block or by-layer put replaces the
  // whole value with a C3 one, and any nonzero flag counts as true, as the -1 for ByLayer shows.
  return {
      {"StringValue", [](kxCmEntityColor& c) { return c.put_StringValue(text.get()); }, 0xC2010203},
      {"ColorIndex", [](kxCmEntityColor& c) { return c.put_ColorIndex(5); }, 0xC3000005},
      {"Red", [](kxCmEntityColor& c) { return c.put_Red(0x1FF); }, 0xC2FF2030},
      {"Green", [](kxCmEntityColor& c) { return c.put_Green(0x41); }, 0xC2104130},
      {"Blue", [](kxCmEntityColor& c) { return c.put_Blue(-1); }, 0xC21020FF},
      {"RGB", [](kxCmEntityColor& c) { return c.put_RGB(0x00332211); }, 0xC2112233},
      {"ByBlock", [](kxCmEntityColor& c) { return c.put_ByBlock(1); }, 0xC3000100},
      {"ByLayer", [](kxCmEntityColor& c) { return c.put_ByLayer(-1); }, 0xC3000000},
      {"ColorValue", [](kxCmEntityColor& c) { return c.put_ColorValue(0x12345678); }, 0x12345678},
      {"CopyFrom",
       [](kxCmEntityColor& c) {
         // The source is gone when the lambda returns, so the target must have taken over the
         // value itself.
         kxCmEntityColor source(9);
         return c.CopyFrom(&source);
       },
       0xC3000009},
  };
}

TEST_F(ColorAutomation, GuardedPutsChangeAFreeColour) {
  for (const GuardedPut& p : GuardedPuts()) {
    kxCmEntityColor colour(0x10, 0x20, 0x30);
    EXPECT_EQ(p.put(colour), S_OK) << p.name;
    EXPECT_EQ(colour.GetColorValue(), p.expected) << p.name;
  }
}

TEST_F(ColorAutomation, GuardedPutsAskAnOwnerInADocumentAndKeepItsRefusal) {
  for (const GuardedPut& p : GuardedPuts()) {
    FakeOwner refusing(true, false);
    kxCmEntityColor colour(0x10, 0x20, 0x30);
    colour.SetOwner(&refusing, kxCmEntityColor::kPenColorTag);
    // A refusal still returns S_OK; the caller learns of it only by reading the colour back.
    EXPECT_EQ(p.put(colour), S_OK) << p.name;
    EXPECT_EQ(colour.GetColorValue(), 0xC2102030u) << p.name;
    EXPECT_EQ(refusing.asked, 1) << p.name;
    EXPECT_EQ(refusing.lastAsked, &colour) << p.name;

    // The same put on the same unchanged colour now goes through, so the refusal alone had stopped
    // it.
    FakeOwner allowing(true, true);
    colour.SetOwner(&allowing, kxCmEntityColor::kPenColorTag);
    p.put(colour);
    EXPECT_EQ(colour.GetColorValue(), p.expected) << p.name;
  }
}

TEST_F(ColorAutomation, AnOwnerOutsideADocumentIsNotAsked) {
  // This owner would refuse if asked, so the changed value below proves that the missing document
  // settled the matter first.
  FakeOwner owner(false, false);
  kxCmEntityColor colour(0x10, 0x20, 0x30);
  colour.SetOwner(&owner, kxCmEntityColor::kPenColorTag);
  colour.put_ColorIndex(4);
  EXPECT_EQ(owner.asked, 0);
  EXPECT_EQ(colour.GetColorValue(), 0xC3000004u);
}

// Zero is ignored and not taken as a request for some other colour.
TEST_F(ColorAutomation, FalseByBlockAndByLayerChangeNothing) {
  kxCmEntityColor colour(0x10, 0x20, 0x30);
  colour.put_ByBlock(0);
  colour.put_ByLayer(0);
  EXPECT_EQ(colour.GetColorValue(), 0xC2102030u);
}

TEST_F(ColorAutomation, PutRedOnAnIndexedColourKeepsThePaletteEntrysGreenAndBlue) {
  kxCmEntityColor colour(30);  // (255,127,0) in the default palette
  // The index is resolved to its palette entry first and then red alone is replaced, which gives
  // 07, 7F, 00. The result is a true colour, so the index 30 is lost.
  colour.put_Red(7);
  EXPECT_EQ(colour.GetColorValue(), 0xC2077F00u);
}

TEST_F(ColorAutomation, GettersApplyThePaletteRule) {
  // Entry 42 is changed in this palette, so reading 10, 20, 30 from index 42 shows that the
  // colour's own palette is used.
  KxPaletteRef own = CKxDefaultPalette::Create();
  static_cast<CKxDefaultPalette*>(own.get())->SetEntry(42, Rgb(10, 20, 30));
  kxCmEntityColor indexed(42);
  indexed.SetPalette(own.get());
  short red = 0, green = 0, blue = 0;
  LONG rgb = 0;
  indexed.get_Red(&red);
  indexed.get_Green(&green);
  indexed.get_Blue(&blue);
  indexed.get_RGB(&rgb);
  EXPECT_EQ(red, 10);
  EXPECT_EQ(green, 20);
  EXPECT_EQ(blue, 30);
  EXPECT_EQ(rgb, static_cast<LONG>(Rgb(10, 20, 30)));

  // The opposite direction: a true colour has no index stored, so its components are looked up in
  // the palette, where they match entry 42.
  kxCmEntityColor trueColour(10, 20, 30);
  trueColour.SetPalette(own.get());
  short index = 0;
  trueColour.get_ColorIndex(&index);
  EXPECT_EQ(index, 42);

  CBstr text;
  indexed.get_StringValue(text.out());
  EXPECT_EQ(text.str(), u"42 (10,20,30)");
}

TEST_F(ColorAutomation, ByBlockAndByLayerReadAsOneOrZero) {
  // The -1 starts differ from both expected answers, so an unwritten output fails. It is also the
  // usual VARIANT_TRUE, while these getters report true as 1; callers should test for nonzero.
  VARIANT_BOOL byBlock = -1, byLayer = -1;
  kxCmEntityColor(kxColorMethodByBlock).get_ByBlock(&byBlock);
  kxCmEntityColor(kxColorMethodByBlock).get_ByLayer(&byLayer);
  EXPECT_EQ(byBlock, 1);
  EXPECT_EQ(byLayer, 0);
  // Index 0 means by layer.
  kxCmEntityColor(0).get_ByLayer(&byLayer);
  EXPECT_EQ(byLayer, 1);
}

TEST_F(ColorAutomation, ColorValueIsThePackedValueUnvalidated) {
  kxCmEntityColor colour;
  // The low part is 4660, well above the 256 that stands for by block, yet it is stored and read
  // back as it is.
  colour.put_ColorValue(static_cast<LONG>(0xC3001234));
  LONG value = 0;
  colour.get_ColorValue(&value);
  EXPECT_EQ(static_cast<DWORD>(value), 0xC3001234u);
}

TEST_F(ColorAutomation, PaletteIsReplacedByPutAndHandedOutWithAReference) {
  KxPaletteRef first = CKxDefaultPalette::Create();
  KxPaletteRef second = CKxDefaultPalette::Create();
  kxCmEntityColor colour;
  // Starts non-null so that the getter has to write the null itself when no palette is set.
  kxPalette* out = first.get();
  colour.get_Palette(&out);
  EXPECT_EQ(out, nullptr);

  colour.put_Palette(first.get());
  colour.put_Palette(nullptr);  // null changes nothing
  EXPECT_EQ(colour.GetPalette(), first.get());
  colour.put_Palette(second.get());
  // The colour dropped its reference to first when second replaced it, leaving the local one. For
  // second there are two, the local and the colour's, and get_Palette below adds a third that the
  // caller must release.
  EXPECT_EQ(RefCount(first.get()), 1u);
  EXPECT_EQ(RefCount(second.get()), 2u);

  colour.get_Palette(&out);
  EXPECT_EQ(out, second.get());
  EXPECT_EQ(RefCount(second.get()), 3u);
  out->Release();
}

TEST_F(ColorAutomation, PutPaletteIsNotGuarded) {
  FakeOwner refusing(true, false);
  KxPaletteRef palette = CKxDefaultPalette::Create();
  kxCmEntityColor colour;
  colour.SetOwner(&refusing, kxCmEntityColor::kPenColorTag);
  // The owner refuses every change it is asked about, so the palette is taken without its consent.
  colour.put_Palette(palette.get());
  EXPECT_EQ(colour.GetPalette(), palette.get());
  EXPECT_EQ(refusing.asked, 0);
}

TEST_F(ColorAutomation, CopyFromTakesValueAndPaletteAndIgnoresNull) {
  KxPaletteRef palette = CKxDefaultPalette::Create();
  // Made with new because its life is governed by the count: it starts at 1, and the second
  // Release below ends it.
  auto* source = new kxCmEntityColor(0x40, 0x50, 0x60);
  source->SetPalette(palette.get());
  kxCmEntityColor target(3);
  EXPECT_EQ(target.CopyFrom(nullptr), S_OK);
  EXPECT_EQ(target.GetColorValue(), 0xC3000003u);

  EXPECT_EQ(target.CopyFrom(source), S_OK);
  EXPECT_EQ(target.GetColorValue(), 0xC2405060u);
  EXPECT_EQ(target.GetPalette(), palette.get());
  EXPECT_EQ(source->AddRef(), 2u);  // the copy's own query reference was given back
  source->Release();
  source->Release();
  // The source is gone by now, so the value and palette must be the target's own, and copying onto
  // itself must not lose them.
  EXPECT_EQ(target.CopyFrom(&target), S_OK);
  EXPECT_EQ(target.GetColorValue(), 0xC2405060u);
}

TEST_F(ColorAutomation, CopyFromAnObjectThatIsNoColourChangesNothing) {
  // Answers IDispatch without being a colour, so a valid pointer is not enough for CopyFrom.
  // GetIDispatch(FALSE) adds no reference, and the final count of 1 shows that any taken during
  // the copy was returned.
  CCmdTarget other;
  other.EnableAutomation();
  kxCmEntityColor target(3);
  EXPECT_EQ(target.CopyFrom(other.GetIDispatch(FALSE)), S_OK);
  EXPECT_EQ(target.GetColorValue(), 0xC3000003u);
  EXPECT_EQ(other.m_dwRef.load(), 1);
}

TEST_F(ColorAutomation, QueryInterfaceAnswersTheThreeInterfacesOnly) {
  kxCmEntityColor colour;
  for (const IID& iid : {IID_IUnknown, IID_IDispatch, IID_kxColor}) {
    void* object = nullptr;
    EXPECT_EQ(colour.QueryInterface(iid, &object), S_OK);
    EXPECT_EQ(object, static_cast<IDispatch*>(&colour));
    // Each successful query adds a reference. Giving it back keeps the count of this stack object
    // level through the loop.
    colour.Release();
  }
  // Non-null at first, so the null seen after the refusal was written by the query.
  void* object = &colour;
  EXPECT_EQ(colour.QueryInterface(IID_ITypeInfo, &object), E_NOINTERFACE);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(colour.QueryInterface(IID_kxColor, nullptr), E_POINTER);
}

TEST_F(ColorAutomation, TypeInformationIsTheModulesOwnForIndexZeroOnly) {
  // The fixture does not load the type information, so the test must do so before index 0 can
  // succeed.
  ASSERT_TRUE(KxLoadTypeInfos(9));
  kxCmEntityColor colour;
  UINT count = 0;
  EXPECT_EQ(colour.GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 1u);
  ITypeInfo* typeInfo = nullptr;
  EXPECT_EQ(colour.GetTypeInfo(1, 0, &typeInfo), DISP_E_BADINDEX);
  ASSERT_EQ(colour.GetTypeInfo(0, 0, &typeInfo), S_OK);
  EXPECT_EQ(typeInfo, KxGetCachedTypeInfo(IID_kxColor));
  typeInfo->Release();

  // Without the cache late binding fails instead of guessing.
  KxReleaseTypeInfos();
  // A marker that is never dereferenced; the failing call has to replace it with null.
  typeInfo = reinterpret_cast<ITypeInfo*>(1);
  EXPECT_EQ(colour.GetTypeInfo(0, 0, &typeInfo), TYPE_E_LIBNOTREGISTERED);
  EXPECT_EQ(typeInfo, nullptr);
  DISPID id = 0;
  OLECHAR name[] = u"Red";
  LPOLESTR names[] = {name};
  // IID_NULL is the id these calls accept, so the empty cache is what makes them fail.
  EXPECT_EQ(colour.GetIDsOfNames(IID_NULL, names, 1, 0, &id), TYPE_E_LIBNOTREGISTERED);
  DISPPARAMS none{};
  EXPECT_EQ(colour.Invoke(3, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, nullptr, nullptr, nullptr),
            TYPE_E_LIBNOTREGISTERED);
}

TEST_F(ColorAutomation, PaletteAndColourArgumentsMustBeThisModulesObjects) {
  // A foreign kxPalette / kxColor answers the interface but is no object of ours.
  struct ForeignPalette final : KxPaletteWithoutMembers<kxPalette> {
    // Hands itself out for any id and counts the queries, so asked shows that the colour did query
    // it before turning it down.
    HRESULT QueryInterface(REFIID, void** object) override {
      *object = static_cast<kxPalette*>(this);
      ++asked;
      return S_OK;
    }
    // Fixed counts, as the object lives on the stack and must not be deleted through Release.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }
    int asked = 0;
  } foreign;
  KxPaletteRef own = CKxDefaultPalette::Create();
  kxCmEntityColor colour(3);
  colour.put_Palette(own.get());
  // The rejection is silent: the call returns S_OK and the earlier palette stays.
  EXPECT_EQ(colour.put_Palette(&foreign), S_OK);
  EXPECT_EQ(foreign.asked, 1);
  EXPECT_EQ(colour.GetPalette(), own.get());

  EXPECT_EQ(colour.CopyFrom(&foreign), S_OK);  // answers kxColor too, but is no colour
  EXPECT_EQ(foreign.asked, 2);
  EXPECT_EQ(colour.GetColorValue(), 0xC3000003u);
  EXPECT_EQ(KxPalette::FromInterface(own.get()), own.get());
  EXPECT_EQ(kxCmEntityColor::FromInterface(&colour), &colour);
  // A palette made by this module is still null when asked for as a colour: FromInterface checks
  // the class as well as the origin.
  EXPECT_EQ(kxCmEntityColor::FromInterface(own.get()), nullptr);
}

// Null inputs such as put_Palette(nullptr) or CopyFrom(nullptr) pass with S_OK; a null output is
// an error, because there is nowhere to put the answer.
TEST_F(ColorAutomation, NullOutputsAreRefused) {
  kxCmEntityColor colour;
  EXPECT_EQ(colour.get_StringValue(nullptr), E_POINTER);
  EXPECT_EQ(colour.get_ColorIndex(nullptr), E_POINTER);
  EXPECT_EQ(colour.get_Red(nullptr), E_POINTER);
  EXPECT_EQ(colour.get_RGB(nullptr), E_POINTER);
  EXPECT_EQ(colour.get_ByBlock(nullptr), E_POINTER);
  EXPECT_EQ(colour.get_Palette(nullptr), E_POINTER);
  EXPECT_EQ(colour.get_ColorValue(nullptr), E_POINTER);
}

// By COM convention a null BSTR is an empty string, so it is no error, and the colour keeps its
// index 4.
TEST_F(ColorAutomation, NullStringValueReadsAsEmptyAndChangesNothing) {
  kxCmEntityColor colour(4);
  EXPECT_EQ(colour.put_StringValue(nullptr), S_OK);
  EXPECT_EQ(colour.GetColorValue(), 0xC3000004u);
}

}  // namespace
