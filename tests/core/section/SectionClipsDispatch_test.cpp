// Late-bound clients reach the clips through the module's type information.

#include <gtest/gtest.h>

#include "core/automation/TypeLibrary.h"
#include "core/section/SectionClips.h"
#include "platform/com/Variant.h"
#include "tests/support/LateBoundClient.h"

namespace {

using quarn::test::IdOf;

TEST(SectionClipsDispatch, ScriptingClientAddsAndCountsClips) {
  // Loaded before anything else, as looking up names and invoking by number both rest on the type
  // information.
  ASSERT_TRUE(KxLoadTypeInfos(9));
  auto* clips = new CkxSectionClips;
  EXPECT_EQ(IdOf(*clips, u"Count"), 1);

  // Add("Cut") with the points left out: origin (0, 0, 0), direction (0, 0, 1).
  VARIANT args[4];
  for (VARIANT& v : args) VariantInit(&v);
  // DISPPARAMS holds its arguments last to first, so args[3] is the name and args[0] the final
  // number.
  args[3].vt = VT_BSTR;
  args[3].bstrVal = SysAllocString(u"Cut");
  args[2].vt = VT_DISPATCH;
  args[2].pdispVal = nullptr;
  args[1].vt = VT_DISPATCH;
  args[1].pdispVal = nullptr;
  args[0].vt = VT_I4;
  args[0].lVal = 0;
  DISPPARAMS params{args, nullptr, 4, 0};
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(clips->Invoke(IdOf(*clips, u"Add"), IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr),
            S_OK);
  EXPECT_EQ(result.vt, VT_DISPATCH);
  // The result holds a reference on the new clip. Without this clearing the clip would outlive the
  // collection.
  VariantClear(&result);
  VariantClear(&args[3]);
  ASSERT_EQ(clips->GetCount(), 1);
  EXPECT_EQ(clips->GetAt(0)->GetName(), CString(u"Cut"));

  // Borrowed from the collection and not released here; it is valid only until the collection
  // goes.
  CkxSectionClip* clip = clips->GetAt(0);
  DISPPARAMS none{};
  ASSERT_EQ(clip->Invoke(IdOf(*clip, u"Enable"), IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr),
            S_OK);
  EXPECT_EQ(result.vt, VT_BOOL);
  EXPECT_EQ(result.boolVal, 1);  // the stored word, not VARIANT_TRUE
  VariantClear(&result);

  // Zero shows that neither the lookups nor the calls kept a reference on the collection.
  EXPECT_EQ(clips->Release(), 0u);
  KxReleaseTypeInfos();
}

}  // namespace
