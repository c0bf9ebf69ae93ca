/*
 * Exercises the collection of lights: adding and finding by name, the automation calls, the stored
 * form and the set-up sent to the renderer. The default light stands apart from the others: it can
 * be found by name and is stored first, but is not part of the count or the indexed items. Adding
 * needs a document set beforehand, so most tests start from a small holder that sets one. For the
 * renderer tests a recording back end collects the calls, and the light numbers and directions are
 * read from its lists afterwards.
 */
#include "document/lights/Lights.h"

#include <gmock/gmock.h>

#include <gtest/gtest.h>

#include "document/lights/LightRenderer.h"
#include "platform/mfc/ArchiveException.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::Concat;
using quarn::test::HexBytes;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;
using quarn::test::ToHex;

// The collection only keeps its document's address and never uses it here.
CQUARNDataBase* TestDocument() {
  // Static, so each call gives the same non-null address; the tests compare GetDocument() with it.
  // The int is no database, so the pointer may be compared but must not be followed.
  static int stand_in = 0;
  return reinterpret_cast<CQUARNDataBase*>(&stand_in);
}

struct LightsWithDocument {
  CKxLights lights;
  LightsWithDocument() { lights.SetDocument(TestDocument()); }
};

// May return a light that was there before, the default light, or null when the collection has no
// document; callers that need a new light must use an unused name.
CKxLight* Add(CKxLights& lights, const char16_t* name) {
  CString text(name);
  return lights.AddLight(text);
}

// Names are joined without a separator and cut to one byte per character, so the result is clear
// only for short ASCII names: lights "A" and "B" give "AB".
std::string Order(const CKxLights& lights) {
  std::string names;
  for (int i = 0; i < lights.GetCount(); ++i) {
    const CString name = lights.GetItem(i)->GetName();
    for (int c = 0; c < name.GetLength(); ++c) names += static_cast<char>(name.GetString()[c]);
  }
  return names;
}

TEST(Lights, ANewCollectionHasOnlyTheDefaultLight) {
  CKxLights lights;
  // Starts at -1 so that the 0 expected below proves the call wrote the count.
  LONG count = -1;
  lights.get_Count(&count);
  EXPECT_EQ(0, count);
  EXPECT_EQ(CString(u"DEFAULT"), lights.GetDefaultLight().GetName());
  EXPECT_TRUE(lights.GetDefaultLight().IsEnabled());
  // An index outside the range, here 0 in an empty collection and -1, gives null and does not fall
  // back to the default light.
  EXPECT_EQ(nullptr, lights.GetItem(0));
  EXPECT_EQ(nullptr, lights.GetItem(-1));
}

TEST(Lights, AddUpperCasesAndReturnsAnExistingLight) {
  LightsWithDocument d;
  CKxLight* spot = Add(d.lights, u"spot");
  ASSERT_NE(nullptr, spot);
  EXPECT_EQ(CString(u"SPOT"), spot->GetName());
  EXPECT_EQ(TestDocument(), spot->GetDocument());
  // Names are compared in upper case, so "Spot" meets the stored "SPOT" and the same object comes
  // back. The default light is matched in the same way, which is why the count is still 1 after
  // three calls.
  EXPECT_EQ(spot, Add(d.lights, u"Spot"));
  EXPECT_EQ(&d.lights.GetDefaultLight(), Add(d.lights, u"default"));
  EXPECT_EQ(1, d.lights.GetCount());
  EXPECT_EQ(spot, d.lights.FindName(CString(u"sPoT")));
  EXPECT_EQ(nullptr, d.lights.FindName(CString(u"LAMP")));
}

// The lookup has to follow a rename made on the light itself, without the collection being told.
// An index kept by old name would still answer to "spot" here.
TEST(Lights, ARenamedLightIsFoundUnderItsNewNameOnly) {
  LightsWithDocument d;
  CKxLight* spot = Add(d.lights, u"spot");
  ASSERT_NE(nullptr, spot);
  ASSERT_TRUE(spot->SetName(u"Lamp"));
  EXPECT_EQ(spot, d.lights.FindName(u"LAMP"));
  EXPECT_EQ(nullptr, d.lights.FindName(u"spot"));
  EXPECT_EQ(&d.lights.GetDefaultLight(), d.lights.FindName(u"default"));
}

TEST(Lights, AddWithoutADocumentGivesNull) {
  CKxLights lights;
  EXPECT_EQ(nullptr, Add(lights, u"SPOT"));
  EXPECT_EQ(0, lights.GetCount());
}

// FALSE asks for the interface without an added reference, so callers pass it on and release
// nothing.
LPDISPATCH DispatchOf(CKxLight* light) { return light->GetIDispatch(FALSE); }

TEST(LightsAutomation, ChangeOrderOfASingleLightLeavesItInPlace) {
  LightsWithDocument d;
  CKxLight* a = Add(d.lights, u"A");
  // With one light, front and back are the same place; both directions must cope with there being
  // no neighbour to move past.
  for (const short toBack : {short{0}, short{1}}) {
    d.lights.ChangeOrder(DispatchOf(a), toBack);
    EXPECT_EQ("A", Order(d.lights));
  }
}

// A client that releases once too often must not be able to destroy the default light, because the
// collection goes on handing it out by reference.
TEST(LightsAutomation, TheDefaultLightOutlivesItsClientsReferences) {
  CKxLights lights;
  kxLight* light = nullptr;
  lights.get_Default(&light);
  ASSERT_NE(nullptr, light);
  light->Release();
  light->Release();  // one more than was taken: still kept
  EXPECT_EQ(CString(u"DEFAULT"), lights.GetDefaultLight().GetName());
}

// The default light, then "A" off and "B" on at their defaults.
std::vector<std::uint8_t> CollectionBytes() {
  // The name argument supplies the first 8 of the 32 name bytes and the literal the other 24, so
  // callers must pass exactly 16 hex digits.
  const auto light = [](const char* name, const char* enabled) {
    return HexBytes(std::string(name) + R"(
      0000000000000000 0000000000000000 0000000000000000  # rest of the name
      )" + enabled + R"(
      0000000000000000 0000000000000000 000000000000F03F 000000000000F03F
      9A9999999999D93F 9A9999999999D93F 9A9999999999D93F 000000000000F03F
      333333333333D33F 333333333333D33F 333333333333D33F 000000000000F03F
      000000000000F03F 000000000000F03F 000000000000F03F 000000000000F03F
      0000000000000000 0000000000000000 000000000000F0BF
      0000000000000000 | 0000000000806640
      000000000000F03F | 0000000000000000 | 0000000000000000
    )");
  };
  // The count is four bytes, low byte first, and leaves out the default light: 2 stands for "A"
  // and "B" although three records are stored.
  return Concat({light("44454641554C5400", "01"), HexBytes("02000000 # two further lights"),
                 light("4100000000000000", "00"), light("4200000000000000", "01")});
}

// "OLD" is added first to show that loading replaces the content and does not append to it. The
// loaded lights must also be given the collection's document, as added ones are.
TEST(LightsRecord, RoundTripsByteForByteInBothForms) {
  const auto bytes = CollectionBytes();
  EXPECT_EQ(225u + 4 + 2 * 225, bytes.size());
  LightsWithDocument d;
  Add(d.lights, u"OLD");
  EXPECT_EQ(0u, LoadBytes({}, bytes, [&](CKxArchive& a) { d.lights.SerializeNative(a); }));
  EXPECT_EQ("AB", Order(d.lights));
  EXPECT_FALSE(d.lights.GetItem(0)->IsEnabled());
  EXPECT_EQ(TestDocument(), d.lights.GetItem(1)->GetDocument());
  EXPECT_EQ(ToHex(bytes), ToHex(StoreBytes({}, [&](CKxArchive& a) { d.lights.SerializeNative(a); })));
  EXPECT_EQ(ToHex(bytes), ToHex(StoreBytes({4, 0}, [&](CKxArchive& a) { d.lights.SerializeInternet(a); })));
}

TEST(LightsRecord, ACountBeyondTheBytesEndsInTheArchiveException) {
  auto bytes = CollectionBytes();
  // A count of 3 runs out of bytes at the third light. 7FFFFFFF is the largest positive count,
  // which must meet the same end and not be trusted as a size to reserve up front.
  for (const char* count : {"03000000", "FFFFFF7F"}) {
    // Bytes 225 to 228 hold the count, right behind the default light; they are swapped while the
    // records around them stay intact.
    auto damaged = Concat({std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 225), HexBytes(count),
                           std::vector<std::uint8_t>(bytes.begin() + 229, bytes.end())});
    CKxLights lights;
    EXPECT_THROW(LoadBytes({}, damaged, [&](CKxArchive& a) { lights.SerializeNative(a); }), CArchiveException) << count;
  }
  CKxLights lights;
  // Ends after two of the four count bytes, so the count itself cannot be read.
  EXPECT_THROW(LoadBytes({}, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 227),
                         [&](CKxArchive& a) { lights.SerializeNative(a); }),
               CArchiveException);
  EXPECT_EQ(0u, LoadBytes({},
                          Concat({std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 225),
                                  HexBytes("FFFFFFFF # a negative count: none")}),
                          [&](CKxArchive& a) { lights.SerializeNative(a); }));
  EXPECT_EQ(0, lights.GetCount());
}

// Records what the light set-up asks of the back end.
class RecordingRenderer : public KxLightRenderer {
 public:
  std::vector<UINT> enabled;   // Enable calls, in order
  std::vector<UINT> disabled;  // Disable calls, in order
  std::vector<UINT> positioned;
  std::vector<std::pair<UINT, std::vector<float>>> directions;
  void Enable(UINT c) override { enabled.push_back(c); }
  void Disable(UINT c) override { disabled.push_back(c); }
  void FrontFace(UINT) override {}
  void ColorMaterial(UINT, UINT) override {}
  void LightModelfv(UINT, const float*) override {}
  void LightModelf(UINT, float) override {}
  // Directions are copied because v belongs to the caller and need not outlive the call. Names
  // other than position and spot direction, such as colours, are dropped.
  void Lightfv(UINT light, UINT name, const float* v) override {
    if (name == kxgl::kPosition) positioned.push_back(light);
    if (name == kxgl::kSpotDirection) directions.push_back({light, {v[0], v[1], v[2]}});
  }
  void Lightf(UINT, UINT, float) override {}
  // Enable also receives switches that are not lights, such as kLighting. Only the eight values
  // from kLight0 on are kept, rebased to zero: kLight0 + 2 becomes 2.
  std::vector<UINT> EnabledLights() const {
    std::vector<UINT> lights;
    for (const UINT c : enabled)
      if (c >= kxgl::kLight0 && c < kxgl::kLight0 + 8) lights.push_back(c - kxgl::kLight0);
    return lights;
  }
};

// "B" is off and uses up no number, so "C" gets 2 and not 3. The default light is number 0 and is
// switched on without a position being sent for it.
TEST(LightsApply, EnabledLightsTakeTheNumbersAfterTheDefaultLight) {
  LightsWithDocument d;
  Add(d.lights, u"A");
  Add(d.lights, u"B")->SetEnabled(false);
  Add(d.lights, u"C");
  RecordingRenderer renderer;
  d.lights.ApplyToGL(renderer);
  EXPECT_EQ((std::vector<UINT>{0, 1, 2}), renderer.EnabledLights());
  EXPECT_EQ((std::vector<UINT>{kxgl::kLight0 + 1, kxgl::kLight0 + 2}), renderer.positioned);
  EXPECT_EQ(kxgl::kLighting, renderer.enabled.front());
}

// The limit counts lights in the collection, not lights that are on. With "L3" off, six of the
// first seven remain and take 1 to 6; "L8" does not move up into the free number 7.
TEST(LightsApply, OnlyTheFirstSevenFurtherLightsAreApplied) {
  LightsWithDocument d;
  const char16_t* names[] = {u"L1", u"L2", u"L3", u"L4", u"L5", u"L6", u"L7", u"L8", u"L9"};
  for (const char16_t* name : names) Add(d.lights, name);
  d.lights.GetItem(2)->SetEnabled(false);
  d.lights.GetDefaultLight().SetEnabled(false);
  RecordingRenderer renderer;
  d.lights.ApplyToGL(renderer);
  // Six of the first seven are on; the eighth and ninth are never reached.
  EXPECT_EQ((std::vector<UINT>{1, 2, 3, 4, 5, 6}), renderer.EnabledLights());
  EXPECT_THAT(renderer.disabled, testing::Contains(kxgl::kLight0));
}

// The direction is target minus position, scaled to length one: (1,2,7) - (1,2,3) = (0,0,4), which
// becomes (0,0,1). For "B" the difference is zero and has no length to divide by, so a fixed
// direction is expected.
TEST(LightsApply, TheSpotDirectionAimsFromThePositionAtTheTarget) {
  LightsWithDocument d;
  CKxLight* light = Add(d.lights, u"A");
  light->SetPosition({1, 2, 3, 1});
  light->SetSpotTarget({1, 2, 7});
  CKxLight* onTarget = Add(d.lights, u"B");
  onTarget->SetPosition({1, 1, 1, 1});
  onTarget->SetSpotTarget({1, 1, 1});
  RecordingRenderer renderer;
  d.lights.ApplyToGL(renderer);
  // Two entries for two added lights: the default light sends no spot direction, so index 0 is "A"
  // and index 1 is "B".
  ASSERT_EQ(2u, renderer.directions.size());
  EXPECT_EQ((std::vector<float>{0, 0, 1}), renderer.directions[0].second);
  // A target on the light itself keeps OpenGL's own direction.
  EXPECT_EQ((std::vector<float>{0, 0, -1}), renderer.directions[1].second);
}

}  // namespace
