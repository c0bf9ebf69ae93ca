/*
 * Checks SAFEARRAY creation, indexing, locking, copying and resizing. Elements go in and out by
 * index through SafeArrayPutElement and SafeArrayGetElement, and the tests compare that with the
 * raw block behind pvData. Strings, variants and interface pointers are the delicate types,
 * because the array has to own a copy or a reference for each of them and give it up on
 * replacement, resizing or destruction. A lock blocks both resizing and destruction until it is
 * released.
 */
#include "platform/com/SafeArray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A dispatch object that only counts its references.
class Counted final : public IDispatch {
 public:
  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    *ppv = nullptr;
    if (riid != IID_IUnknown && riid != IID_IDispatch) return E_NOINTERFACE;
    *ppv = this;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++refs; }
  // Never deletes, because the tests keep this object on the stack.
  ULONG Release() override { return --refs; }
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }
  // Starts at 1 for the test itself, so a final value of 1 means that arrays and variants have
  // returned all they took.
  ULONG refs = 1;
};

TEST(SafeArray, BoundsFollowCreationOrder) {
  // Each bound is a count followed by a lower bound. Four elements from -2 end at -2 + 4 - 1 = 1,
  // and three from 1 end at 3.
  const SAFEARRAYBOUND bounds[2] = {{4, -2}, {3, 1}};
  SAFEARRAY* psa = SafeArrayCreate(VT_R8, 2, bounds);
  ASSERT_NE(psa, nullptr);
  struct Case {
    UINT dim;
    HRESULT hr;
    LONG lower;
    LONG upper;
  };
  // Dimensions are numbered from 1, so 0 and 3 are both outside a two-dimensional array. The zeros
  // expected there show that a failed call leaves the output alone.
  const Case cases[] = {{1, S_OK, -2, 1}, {2, S_OK, 1, 3}, {0, DISP_E_BADINDEX, 0, 0}, {3, DISP_E_BADINDEX, 0, 0}};
  for (const Case& c : cases) {
    LONG lower = 0;
    LONG upper = 0;
    EXPECT_EQ(SafeArrayGetLBound(psa, c.dim, &lower), c.hr) << c.dim;
    EXPECT_EQ(SafeArrayGetUBound(psa, c.dim, &upper), c.hr) << c.dim;
    EXPECT_EQ(lower, c.lower) << c.dim;
    EXPECT_EQ(upper, c.upper) << c.dim;
  }
  EXPECT_EQ(SafeArrayGetDim(psa), 2u);
  EXPECT_EQ(SafeArrayGetElemsize(psa), 8u);
  VARTYPE vt = VT_EMPTY;
  EXPECT_EQ(SafeArrayGetVartype(psa, &vt), S_OK);
  EXPECT_EQ(vt, VT_R8);
  // The descriptor lists the dimensions last first.
  EXPECT_EQ(psa->rgsabound[0].cElements, 3u);
  EXPECT_EQ(psa->rgsabound[0].lLbound, 1);
  EXPECT_EQ(psa->rgsabound[1].cElements, 4u);
  EXPECT_EQ(SafeArrayDestroy(psa), S_OK);
}

TEST(SafeArray, EmptyVectorHasUpperBelowLower) {
  SAFEARRAY* psa = SafeArrayCreateVector(VT_I4, 0, 0);
  ASSERT_NE(psa, nullptr);
  LONG upper = 0;
  EXPECT_EQ(SafeArrayGetUBound(psa, 1, &upper), S_OK);
  // The upper bound is lower + count - 1, here 0 + 0 - 1, so a loop from lower to upper runs zero
  // times.
  EXPECT_EQ(upper, -1);
  const LONG index = 0;
  LONG value = 0;
  EXPECT_EQ(SafeArrayGetElement(psa, &index, &value), DISP_E_BADINDEX);
  EXPECT_EQ(SafeArrayDestroy(psa), S_OK);
}

TEST(SafeArray, RefusesWhatItCannotHold) {
  const SAFEARRAYBOUND one{1, 0};
  // The product of the counts, times 8 bytes for each element, does not fit in 64 bits. Creation
  // has to notice this instead of allocating a wrapped, much smaller size.
  const SAFEARRAYBOUND huge[2] = {{0xFFFFFFFFu, 0}, {0xFFFFFFFFu, 0}};
  // Two elements starting at the largest LONG would need an upper bound one past what a LONG can
  // hold.
  const SAFEARRAYBOUND pastLong{2, 0x7FFFFFFF};
  EXPECT_EQ(SafeArrayCreate(VT_EMPTY, 1, &one), nullptr);
  EXPECT_EQ(SafeArrayCreate(VT_NULL, 1, &one), nullptr);
  EXPECT_EQ(SafeArrayCreate(static_cast<VARTYPE>(VT_I4 | VT_BYREF), 1, &one), nullptr);
  EXPECT_EQ(SafeArrayCreate(VT_I4, 0, &one), nullptr);
  EXPECT_EQ(SafeArrayCreate(VT_R8, 2, huge), nullptr);
  EXPECT_EQ(SafeArrayCreate(VT_I4, 1, &pastLong), nullptr);
}

TEST(SafeArray, OutOfBoundsGetAndPutAreBadIndex) {
  SAFEARRAY* psa = SafeArrayCreateVector(VT_I4, 5, 3);  // indices 5..7
  ASSERT_NE(psa, nullptr);
  for (LONG i = 5; i <= 7; ++i) {
    LONG v = i * 10;
    EXPECT_EQ(SafeArrayPutElement(psa, &i, &v), S_OK);
  }
  // Indices are absolute and not offsets, so 0 is as wrong as 4 in an array that starts at 5.
  for (const LONG bad : {4, 8, 0, -1, 0x7FFFFFFF}) {
    LONG v = 99;
    EXPECT_EQ(SafeArrayGetElement(psa, &bad, &v), DISP_E_BADINDEX) << bad;
    EXPECT_EQ(SafeArrayPutElement(psa, &bad, &v), DISP_E_BADINDEX) << bad;
    EXPECT_EQ(v, 99);
  }
  const LONG first = 5;
  LONG got = 0;
  EXPECT_EQ(SafeArrayGetElement(psa, &first, &got), S_OK);
  EXPECT_EQ(got, 50);
  // Index 7 lies in slot 7 - 5 = 2 of the block.
  EXPECT_EQ(static_cast<LONG*>(psa->pvData)[2], 70);
  EXPECT_EQ(SafeArrayDestroy(psa), S_OK);
}

TEST(SafeArray, PointListFirstIndexVariesFastest) {
  constexpr LONG n = 4;
  const SAFEARRAYBOUND bounds[2] = {{n, 0}, {3, 0}};
  SAFEARRAY* psa = SafeArrayCreate(VT_R8, 2, bounds);
  ASSERT_NE(psa, nullptr);
  for (LONG i = 0; i < n; ++i)
    for (LONG j = 0; j < 3; ++j) {
      const LONG index[2] = {i, j};
      double v = 10.0 * i + j;
      ASSERT_EQ(SafeArrayPutElement(psa, index, &v), S_OK);
    }
  double* data = nullptr;
  ASSERT_EQ(SafeArrayAccessData(psa, reinterpret_cast<void**>(&data)), S_OK);
  // With four rows, element (1, 2) sits at 1 + 2 * 4 = 9 and holds 12. Code that walks the raw
  // block has to use this order.
  for (LONG i = 0; i < n; ++i)
    for (LONG j = 0; j < 3; ++j) EXPECT_EQ(data[i + j * n], 10.0 * i + j) << i << "," << j;
  // SafeArrayAccessData holds a lock, so the array cannot be destroyed while data points into it.
  // The refused call leaves the array intact.
  EXPECT_EQ(SafeArrayDestroy(psa), DISP_E_ARRAYISLOCKED);
  ASSERT_EQ(SafeArrayUnaccessData(psa), S_OK);
  // The lock count is back at zero, and one more unlock is an error instead of a negative count.
  EXPECT_EQ(SafeArrayUnlock(psa), E_UNEXPECTED);
  EXPECT_EQ(SafeArrayDestroy(psa), S_OK);
}

TEST(SafeArray, BstrElementsAreCopiedInAndOut) {
  SAFEARRAY* psa = SafeArrayCreateVector(VT_BSTR, 0, 2);
  ASSERT_NE(psa, nullptr);
  BSTR mine = SysAllocStringLen(u"a\0b", 3);
  const LONG zero = 0;
  // For strings the BSTR itself is passed, not its address as with numbers. SafeArrayGetElement
  // below does take the address of a BSTR.
  ASSERT_EQ(SafeArrayPutElement(psa, &zero, mine), S_OK);
  EXPECT_NE(static_cast<BSTR*>(psa->pvData)[0], mine);
  SysFreeString(mine);  // the array keeps its own copy
  // Replacing an element frees the old one (the sanitizer watches for leaks).
  BSTR other = SysAllocString(u"xy");
  ASSERT_EQ(SafeArrayPutElement(psa, &zero, other), S_OK);
  SysFreeString(other);
  BSTR out = nullptr;
  ASSERT_EQ(SafeArrayGetElement(psa, &zero, &out), S_OK);
  EXPECT_EQ(std::u16string(out), u"xy");
  EXPECT_NE(out, static_cast<BSTR*>(psa->pvData)[0]);
  SysFreeString(out);
  const LONG one = 1;
  // This element was never set, so the call succeeds and hands out null. It also overwrites out,
  // which still held the string freed above.
  ASSERT_EQ(SafeArrayGetElement(psa, &one, &out), S_OK);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(SafeArrayDestroy(psa), S_OK);
}

TEST(SafeArray, CopyIsDeep) {
  SAFEARRAY* psa = SafeArrayCreateVector(VT_BSTR, 1, 1);
  // The vector starts at 1, so index 1 is slot 0 in pvData.
  const LONG index = 1;
  BSTR text = SysAllocStringLen(u"p\0q", 3);
  SafeArrayPutElement(psa, &index, text);
  SysFreeString(text);
  SAFEARRAY* copy = nullptr;
  ASSERT_EQ(SafeArrayCopy(psa, &copy), S_OK);
  ASSERT_NE(copy, nullptr);
  const BSTR a = static_cast<BSTR*>(psa->pvData)[0];
  const BSTR b = static_cast<BSTR*>(copy->pvData)[0];
  EXPECT_NE(a, b);
  EXPECT_EQ(SysStringLen(b), 3u);
  EXPECT_EQ(std::u16string(b, 3), std::u16string(a, 3));
  LONG lower = 0;
  EXPECT_EQ(SafeArrayGetLBound(copy, 1, &lower), S_OK);
  EXPECT_EQ(lower, 1);
  // Destroying the source first shows that the copy does not depend on it: b must still be
  // readable afterwards.
  EXPECT_EQ(SafeArrayDestroy(psa), S_OK);
  EXPECT_EQ(std::u16string(b, 3), std::u16string(u"p\0q", 3));  // still alive
  EXPECT_EQ(SafeArrayDestroy(copy), S_OK);

  SAFEARRAY* none = reinterpret_cast<SAFEARRAY*>(0x1);
  // A null source is a valid input whose copy is null, and the dummy value shows that the output
  // is written.
  EXPECT_EQ(SafeArrayCopy(nullptr, &none), S_OK);
  EXPECT_EQ(none, nullptr);
}

TEST(SafeArray, VariantAndDispatchElementsHoldReferences) {
  Counted object;
  SAFEARRAY* dispatches = SafeArrayCreateVector(VT_DISPATCH, 0, 2);
  SAFEARRAY* variants = SafeArrayCreateVector(VT_VARIANT, 0, 1);
  const LONG zero = 0;
  ASSERT_EQ(SafeArrayPutElement(dispatches, &zero, static_cast<IDispatch*>(&object)), S_OK);
  EXPECT_EQ(object.refs, 2u);
  VARIANT v;
  v.vt = VT_DISPATCH;
  // The variant only borrows the pointer and adds no reference, so it is not cleared later. The
  // array takes its own reference when the element is put.
  v.pdispVal = &object;
  ASSERT_EQ(SafeArrayPutElement(variants, &zero, &v), S_OK);
  EXPECT_EQ(object.refs, 3u);

  SAFEARRAY* copy = nullptr;
  ASSERT_EQ(SafeArrayCopy(variants, &copy), S_OK);
  EXPECT_EQ(object.refs, 4u);
  VARIANT out;
  ASSERT_EQ(SafeArrayGetElement(copy, &zero, &out), S_OK);
  EXPECT_EQ(out.vt, VT_DISPATCH);
  EXPECT_EQ(object.refs, 5u);
  // Drops the count from 5 to 4. The pointer fetched next raises it to 5 until its Release.
  VariantClear(&out);
  IDispatch* got = nullptr;
  ASSERT_EQ(SafeArrayGetElement(dispatches, &zero, &got), S_OK);
  EXPECT_EQ(got, &object);
  got->Release();
  // Putting the same object again keeps the count steady.
  ASSERT_EQ(SafeArrayPutElement(dispatches, &zero, static_cast<IDispatch*>(&object)), S_OK);
  EXPECT_EQ(object.refs, 4u);

  // Each of the three arrays gives back one reference, which takes the count from 4 to 1.
  EXPECT_EQ(SafeArrayDestroy(copy), S_OK);
  EXPECT_EQ(SafeArrayDestroy(variants), S_OK);
  EXPECT_EQ(SafeArrayDestroy(dispatches), S_OK);
  EXPECT_EQ(object.refs, 1u);
}

TEST(SafeArray, RedimKeepsElementsAndFreesDropped) {
  SAFEARRAY* psa = SafeArrayCreateVector(VT_BSTR, 0, 3);
  const char16_t* texts[] = {u"a", u"b", u"c"};
  // The temporary CBstr lives until the end of the statement, which is long enough because the
  // array copies the text.
  for (LONG i = 0; i < 3; ++i) SafeArrayPutElement(psa, &i, CBstr(texts[i]).get());
  const SAFEARRAYBOUND shorter{2, 0};
  // Shrinking frees the string at index 2. Growing to four elements later does not bring it back,
  // so that slot reads null.
  ASSERT_EQ(SafeArrayRedim(psa, &shorter), S_OK);
  LONG upper = 0;
  SafeArrayGetUBound(psa, 1, &upper);
  EXPECT_EQ(upper, 1);
  const SAFEARRAYBOUND longer{4, 0};
  ASSERT_EQ(SafeArrayRedim(psa, &longer), S_OK);
  EXPECT_EQ(std::u16string(static_cast<BSTR*>(psa->pvData)[1]), u"b");
  EXPECT_EQ(static_cast<BSTR*>(psa->pvData)[2], nullptr);
  SafeArrayLock(psa);
  EXPECT_EQ(SafeArrayRedim(psa, &shorter), DISP_E_ARRAYISLOCKED);
  SafeArrayUnlock(psa);

  // In two dimensions the last one grows: existing elements keep their place.
  const SAFEARRAYBOUND bounds[2] = {{2, 0}, {1, 0}};
  SAFEARRAY* grid = SafeArrayCreate(VT_I4, 2, bounds);
  // Its slot is 1 + 0 * 2 = 1 before and after the change, because the first dimension keeps its
  // two elements. The new element (1, 2) lands in slot 5 and starts as zero.
  const LONG at[2] = {1, 0};
  LONG value = 7;
  SafeArrayPutElement(grid, at, &value);
  const SAFEARRAYBOUND columns{3, 0};
  ASSERT_EQ(SafeArrayRedim(grid, &columns), S_OK);
  LONG got = 0;
  EXPECT_EQ(SafeArrayGetElement(grid, at, &got), S_OK);
  EXPECT_EQ(got, 7);
  const LONG last[2] = {1, 2};
  EXPECT_EQ(SafeArrayGetElement(grid, last, &got), S_OK);
  EXPECT_EQ(got, 0);
  EXPECT_EQ(SafeArrayDestroy(grid), S_OK);
  EXPECT_EQ(SafeArrayDestroy(psa), S_OK);
}

}  // namespace
