/*
 * Checks how a collection of clip planes hides points, how it hands those planes to OpenGL and how
 * its automation members treat arguments and references. The helpers create a clip, append it and
 * drop their own reference, so that afterwards the collection alone keeps the clip alive.
 * Visibility and counting look at enabled clips in insertion order and stop after six; plane
 * output stops at plane five. The OpenGL tests pass recording functions in place of real entry
 * points and read the shared call log, which has to be cleared before a run.
 */
#include "core/section/SectionClips.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/com/Bstr.h"
#include "platform/com/EnumVariant.h"
#include "platform/com/Variant.h"
#include "tests/core/section/FakeXyz.h"

namespace {

using quarn::test::FakeXyz;

// Owns the one reference that a new collection starts with and releases it when the test ends.
// Copying is deleted because two holders would release that same reference twice.
struct Clips {
  Clips() : clips(new CkxSectionClips) {}
  ~Clips() { clips->Release(); }
  Clips(const Clips&) = delete;
  Clips& operator=(const Clips&) = delete;
  CkxSectionClips* operator->() const { return clips; }
  CkxSectionClips* clips;
};

// Clip k cuts away z below k (plane z = k facing up).
void AddFloor(CkxSectionClips& clips, double z, DWORD enabled = 1) {
  auto* clip = new CkxSectionClip({0, 0, z}, {0, 0, 1});
  clip->SetEnabled(enabled);
  clips.Append(clip);
  // Append took a reference of its own, so this gives back only the one from new.
  clip->Release();
}

// A clip that cuts everything with x below 0.
void AddWall(CkxSectionClips& clips) {
  auto* clip = new CkxSectionClip({0, 0, 0}, {1, 0, 0});
  clips.Append(clip);
  clip->Release();
}

TEST(SectionClips, EmptyCollectionShowsEverything) {
  Clips clips;
  EXPECT_TRUE(clips->IsPointVisible({-1e9, -1e9, -1e9}));
  EXPECT_EQ(clips->CountEnabled(), 0);
}

// The floor keeps z from 0 up and the wall keeps x from 0 up. (-1, 0, 1) passes the floor but
// fails the wall, and (1, 0, -1) does the reverse, so a single refusal is enough to hide a point.
TEST(SectionClips, EveryEnabledClipMustKeepThePoint) {
  Clips clips;
  AddFloor(*clips.clips, 0);
  AddWall(*clips.clips);
  EXPECT_TRUE(clips->IsPointVisible({1, 0, 1}));
  EXPECT_FALSE(clips->IsPointVisible({-1, 0, 1}));
  EXPECT_FALSE(clips->IsPointVisible({1, 0, -1}));
}

// The matrix applies to the point and not to the planes: z = 5 moved by -10 becomes -5, which is
// below the floor at 0.
TEST(SectionClips, MatrixMovesThePointFirst) {
  Clips clips;
  AddFloor(*clips.clips, 0);
  KxMatrix down;
  KxMatrix::Translation(0, 0, -10, down);
  EXPECT_TRUE(clips->IsPointVisible({0, 0, 5}));
  EXPECT_FALSE(clips->IsPointVisible({0, 0, 5}, &down));
}

// Six identical floors use up the limit, so the wall that would cut x = -1 is ignored and the
// count stays at 6 with seven clips enabled.
TEST(SectionClips, OnlyTheFirstSixEnabledClipsTakeEffect) {
  Clips clips;
  for (int i = 0; i < 6; ++i) AddFloor(*clips.clips, 0);
  AddWall(*clips.clips);  // the seventh
  EXPECT_EQ(clips->CountEnabled(), 6);
  EXPECT_TRUE(clips->IsPointVisible({-1, 0, 1}));
}

// The disabled floor at 100 would hide both points, which lie at z = 50, if it still cut. It would
// also push the wall to seventh place if it counted, and x = -1 would then stay visible.
TEST(SectionClips, DisabledClipsNeitherCutNorCount) {
  Clips clips;
  AddFloor(*clips.clips, 100, 0);
  for (int i = 0; i < 5; ++i) AddFloor(*clips.clips, 0);
  AddWall(*clips.clips);  // sixth enabled one
  EXPECT_EQ(clips->CountEnabled(), 6);
  EXPECT_TRUE(clips->IsPointVisible({1, 0, 50}));
  EXPECT_FALSE(clips->IsPointVisible({-1, 0, 50}));
}

// One recorded OpenGL call. A translation fills a to c, a clip plane puts its four equation
// coefficients in a to d, and an enable uses only the id.
struct GlCall {
  char what;  // 't' translate, 'c' clip plane, 'e' enable
  double a, b, c, d;
  UINT id;
};
// The recorders are plain functions without state of their own, so their calls meet here in the
// order they were made. The list outlives a test, hence the clear before each recording.
std::vector<GlCall> g_calls;

void RecordTranslate(double x, double y, double z) { g_calls.push_back({'t', x, y, z, 0, 0}); }
void RecordClipPlane(UINT id, const double* e) { g_calls.push_back({'c', e[0], e[1], e[2], e[3], id}); }
void RecordEnable(UINT id) { g_calls.push_back({'e', 0, 0, 0, 0, id}); }

// For a clip at (1, 2, 3) the sequence is translate there, set the plane, enable it, translate
// back. The translation carries the clip's position, so the plane's fourth coefficient is 0, and
// the direction (0, 0, 2) arrives with its length intact. Starting at plane 2 gives id 0x3002 and
// returns 3, the next free plane number.
TEST(SectionClips, ClipPlanesTakeTheDirectionUnnormalised) {
  Clips clips;
  auto* clip = new CkxSectionClip({1, 2, 3}, {0, 0, 2});
  clips->Append(clip);
  clip->Release();
  g_calls.clear();
  EXPECT_EQ(clips->ApplyGLClipPlanes(2, {&RecordTranslate, &RecordClipPlane, &RecordEnable}), 3);
  ASSERT_EQ(g_calls.size(), 4u);
  EXPECT_EQ(g_calls[0].what, 't');
  EXPECT_DOUBLE_EQ(g_calls[0].c, 3.0);
  EXPECT_EQ(g_calls[1].what, 'c');
  EXPECT_EQ(g_calls[1].id, 0x3002u);
  EXPECT_DOUBLE_EQ(g_calls[1].c, 2.0);
  EXPECT_DOUBLE_EQ(g_calls[1].d, 0.0);
  EXPECT_EQ(g_calls[2].what, 'e');
  EXPECT_EQ(g_calls[2].id, 0x3002u);
  EXPECT_DOUBLE_EQ(g_calls[3].c, -3.0);
}

// The disabled clip uses up no plane number. Of the seven enabled ones, six take planes 0 to 5 and
// the last gets none. Starting at 4 leaves room for two, and starting at 6 for none, so both
// answer 6.
TEST(SectionClips, ClipPlanesStopAtPlaneFive) {
  Clips clips;
  AddFloor(*clips.clips, 9, 0);
  for (int i = 0; i < 7; ++i) AddFloor(*clips.clips, i);
  g_calls.clear();
  EXPECT_EQ(clips->ApplyGLClipPlanes(0, {&RecordTranslate, &RecordClipPlane, &RecordEnable}), 6);
  std::vector<UINT> enabled;
  for (const GlCall& call : g_calls) {
    if (call.what == 'e') enabled.push_back(call.id);
  }
  EXPECT_EQ(enabled, (std::vector<UINT>{0x3000, 0x3001, 0x3002, 0x3003, 0x3004, 0x3005}));
  EXPECT_EQ(clips->ApplyGLClipPlanes(4, {}), 6);  // missing entries are skipped
  EXPECT_EQ(clips->ApplyGLClipPlanes(6, {}), 6);
}

// --- automation members ----------------------------------------------------------

CBstr Name(const char16_t* text) { return CBstr(text); }

// With the fourth argument 1, the second object is a point to aim at: (1, 1, 3) minus (1, 1, 1) is
// (0, 0, 2), stored as the unit vector (0, 0, 1). Two equal points give no direction, so nothing
// is added, yet the call still answers S_OK; callers must look at the returned pointer.
TEST(SectionClips, AddMakesANormalFromTwoPoints) {
  Clips clips;
  auto* origin = new FakeXyz(1, 1, 1);
  auto* same = new FakeXyz(1, 1, 1);
  auto* above = new FakeXyz(1, 1, 3);
  // A non-null start value shows that Add itself writes null when it adds nothing.
  kxSectionClip* clip = reinterpret_cast<kxSectionClip*>(1);

  EXPECT_EQ(clips->Add(Name(u"x").get(), origin, same, 1, &clip), S_OK);
  EXPECT_EQ(clip, nullptr);
  EXPECT_EQ(clips->GetCount(), 0);

  ASSERT_EQ(clips->Add(Name(u"Top").get(), origin, above, 1, &clip), S_OK);
  ASSERT_NE(clip, nullptr);
  ASSERT_EQ(clips->GetCount(), 1);
  const CkxSectionClip* added = clips->GetAt(0);
  EXPECT_EQ(static_cast<kxSectionClip*>(const_cast<CkxSectionClip*>(added)), clip);
  EXPECT_EQ(added->GetName(), CString(u"Top"));
  EXPECT_DOUBLE_EQ(added->GetDirection().x, 0.0);
  EXPECT_DOUBLE_EQ(added->GetDirection().z, 1.0);
  EXPECT_EQ(added->GetEnabled(), 1u);
  EXPECT_EQ(clip->Release(), 1u);  // the collection's reference stays

  origin->Release();
  same->Release();
  above->Release();
}

// Null objects stand for the origin (0, 0, 0) and the direction (0, 0, 1). With the fourth
// argument 0, the second object is the direction itself and keeps its length of 5. An invalid
// object in either place yields S_OK with a null clip, and the count stays at 2.
TEST(SectionClips, AddTakesDefaultsAndRefusesInvalidPoints) {
  Clips clips;
  kxSectionClip* clip = nullptr;
  ASSERT_EQ(clips->Add(nullptr, nullptr, nullptr, 0, &clip), S_OK);
  ASSERT_NE(clip, nullptr);
  EXPECT_DOUBLE_EQ(clips->GetAt(0)->GetDirection().z, 1.0);
  EXPECT_DOUBLE_EQ(clips->GetAt(0)->GetOrigin().x, 0.0);
  clip->Release();

  auto* unscaled = new FakeXyz(0, 0, 5);
  ASSERT_EQ(clips->Add(nullptr, nullptr, unscaled, 0, &clip), S_OK);
  EXPECT_DOUBLE_EQ(clips->GetAt(1)->GetDirection().z, 5.0);  // used unchanged
  clip->Release();

  auto* invalid = new FakeXyz(0, 0, 1, 0);
  EXPECT_EQ(clips->Add(nullptr, invalid, nullptr, 0, &clip), S_OK);
  EXPECT_EQ(clip, nullptr);
  EXPECT_EQ(clips->Add(nullptr, nullptr, invalid, 1, &clip), S_OK);
  EXPECT_EQ(clip, nullptr);
  EXPECT_EQ(clips->GetCount(), 2);
  unscaled->Release();
  invalid->Release();
}

// An index past the end answers the last clip, a negative one answers null, and an empty
// collection has no last clip to fall back on. Each case returns S_OK. A clip that is returned
// carries a reference for the caller to release.
TEST(SectionClips, ItemClampsToTheLastClip) {
  Clips clips;
  for (int i = 0; i < 3; ++i) AddFloor(*clips.clips, i);
  kxSectionClip* item = nullptr;
  ASSERT_EQ(clips->get_Item(99, &item), S_OK);
  EXPECT_EQ(item, static_cast<kxSectionClip*>(clips->GetAt(2)));
  item->Release();
  ASSERT_EQ(clips->get_Item(-1, &item), S_OK);
  EXPECT_EQ(item, nullptr);

  Clips empty;
  ASSERT_EQ(empty->get_Item(0, &item), S_OK);
  EXPECT_EQ(item, nullptr);
}

TEST(SectionClips, FindNameIgnoresCase) {
  Clips clips;
  kxSectionClip* clip = nullptr;
  clips->Add(Name(u"Front").get(), nullptr, nullptr, 0, &clip);
  // The collection still holds the clip, so its address remains good for the comparison below.
  clip->Release();
  kxSectionClip* found = nullptr;
  ASSERT_EQ(clips->FindName(Name(u"FRONT").get(), &found), S_OK);
  EXPECT_EQ(found, clip);
  found->Release();
  ASSERT_EQ(clips->FindName(Name(u"Back").get(), &found), S_OK);
  EXPECT_EQ(found, nullptr);
}

// The result is VARIANT_FALSE even when the clip was added or removed, so only the count tells
// what happened. Seeding it with VARIANT_TRUE proves that the call writes it.
TEST(SectionClips, AddItemAndRemoveItemAnswerFalse) {
  Clips clips;
  auto* clip = new CkxSectionClip({0, 0, 0}, {0, 0, 1});
  VARIANT_BOOL result = VARIANT_TRUE;
  ASSERT_EQ(clips->AddItem(clip, &result), S_OK);
  EXPECT_EQ(result, VARIANT_FALSE);
  EXPECT_EQ(clips->GetCount(), 1);

  auto* point = new FakeXyz(0, 0, 0);
  clips->AddItem(point, &result);  // not a clip
  clips->AddItem(nullptr, &result);
  EXPECT_EQ(clips->GetCount(), 1);
  // Turning away an object of another kind must leave no reference to it behind.
  EXPECT_EQ(point->refs, 1u);

  result = VARIANT_TRUE;
  ASSERT_EQ(clips->RemoveItem(clip, &result), S_OK);
  EXPECT_EQ(result, VARIANT_FALSE);
  EXPECT_EQ(clips->GetCount(), 0);
  clips->RemoveItem(clip, &result);  // no longer a member: nothing happens
  EXPECT_EQ(clip->Release(), 0u);    // every reference the collection took is back
  point->Release();
}

// The same clip may be appended twice and is then referenced twice. The final Release reaches 0
// only if RemoveAll gave both references back.
TEST(SectionClips, RemoveAllEmptiesTheCollection) {
  Clips clips;
  auto* clip = new CkxSectionClip({0, 0, 0}, {0, 0, 1});
  clips->Append(clip);
  clips->Append(clip);
  EXPECT_EQ(clips->RemoveAll(), S_OK);
  EXPECT_EQ(clips->GetCount(), 0);
  EXPECT_EQ(clip->Release(), 0u);
}

TEST(SectionClips, NewEnumWalksTheClipsInOrder) {
  Clips clips;
  for (int i = 0; i < 3; ++i) AddFloor(*clips.clips, i);
  IUnknown* unknown = nullptr;
  ASSERT_EQ(clips->get__NewEnum(&unknown), S_OK);
  IEnumVARIANT* enumerator = nullptr;
  ASSERT_EQ(unknown->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&enumerator)), S_OK);
  unknown->Release();
  for (int i = 0; i < 3; ++i) {
    VARIANT item;
    VariantInit(&item);
    ULONG fetched = 0;
    ASSERT_EQ(enumerator->Next(1, &item, &fetched), S_OK);
    ASSERT_EQ(item.vt, VT_DISPATCH);
    // The cast goes through kxSectionClip so that the expected pointer is the IDispatch of that
    // interface.
    EXPECT_EQ(item.pdispVal, static_cast<IDispatch*>(static_cast<kxSectionClip*>(clips->GetAt(i))));
    // Next handed over a reference inside the variant, and clearing the variant releases it.
    VariantClear(&item);
  }
  VARIANT rest;
  VariantInit(&rest);
  ULONG fetched = 0;
  EXPECT_EQ(enumerator->Next(1, &rest, &fetched), S_FALSE);
  enumerator->Release();
}

// The collection is held by a bare pointer here, because the last line needs the count that
// Release returns: 0 shows that the successful queries were balanced. The interface of a single
// clip is refused.
TEST(SectionClips, AnswersItsInterfaces) {
  auto* clips = new CkxSectionClips;
  for (const IID& iid : {IID_IUnknown, IID_IDispatch, IID_kxSectionClips}) {
    void* object = nullptr;
    ASSERT_EQ(clips->QueryInterface(iid, &object), S_OK);
    static_cast<IUnknown*>(object)->Release();
  }
  void* other = nullptr;
  EXPECT_EQ(clips->QueryInterface(IID_kxSectionClip, &other), E_NOINTERFACE);
  LONG count = -1;
  clips->get_Count(&count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(clips->Release(), 0u);
}

}  // namespace
