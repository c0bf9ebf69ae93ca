// An object's IDispatch answered from the module's cache, driven by name
// only, as a scripting client drives a point value object.

#include <gtest/gtest.h>

#include <vector>

#include "core/automation/DispatchHelpers.h"
#include "core/automation/TypeLibrary.h"
#include "tests/support/LateBoundClient.h"
#include "typelib/generated/values.h"

namespace {

using quarn::test::IdOf;
using quarn::test::InvokeByName;

// A kxxyz whose IDispatch is the helpers', as every object's is.
class FakePoint final : public kxxyz {
 public:
  // Clears the output before the id is checked, so a refused id leaves null behind instead of a
  // stale pointer. A granted pointer is counted for the caller.
  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (riid != IID_IUnknown && riid != IID_IDispatch && riid != IID_kxxyz) return E_NOINTERFACE;
    *object = static_cast<kxxyz*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++refs; }
  // Counts but never deletes: the point is a member of the fixture, and a test reads refs after
  // the calls are done.
  ULONG Release() override { return --refs; }
  HRESULT GetTypeInfoCount(UINT* count) override { return KxDispatchGetTypeInfoCount(count); }
  HRESULT GetTypeInfo(UINT index, LCID, ITypeInfo** typeInfo) override {
    return KxDispatchGetTypeInfo(IID_kxxyz, index, typeInfo);
  }
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    return KxDispatchGetIDsOfNames(IID_kxxyz, riid, names, count, ids);
  }
  HRESULT Invoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                 UINT* argError) override {
    return KxDispatchInvoke(IID_kxxyz, static_cast<kxxyz*>(this), id, riid, flags, params, result, exception, argError);
  }

  // VariantCopy gives the caller a copy of its own, such as a new BSTR for text, so clearing the
  // result leaves the stored value intact.
  HRESULT get_Value(VARIANT* value) override { return VariantCopy(value, &m_value.get()); }
  HRESULT put_Value(VARIANT value) override { return VariantCopy(m_value.ptr(), &value); }
  HRESULT get_Flag(LONG* flag) override {
    *flag = m_flag;
    return S_OK;
  }
  HRESULT put_Flag(LONG flag) override {
    m_flag = flag;
    return S_OK;
  }
  HRESULT get_x(double* v) override { return Read(0, v); }
  HRESULT put_x(double v) override { return Write(0, v); }
  HRESULT get_y(double* v) override { return Read(1, v); }
  HRESULT put_y(double v) override { return Write(1, v); }
  HRESULT get_z(double* v) override { return Read(2, v); }
  HRESULT put_z(double v) override { return Write(2, v); }
  HRESULT Transformby(IDispatch* mat) override {
    transformedBy = mat;
    return S_OK;
  }
  HRESULT SetValueEx(double x, double y, double z) override {
    m_xyz[0] = x;
    m_xyz[1] = y;
    m_xyz[2] = z;
    return S_OK;
  }

  // One stands for the fixture's own hold, so a balanced run of calls ends at 1 again.
  ULONG refs = 1;
  // A non-null marker that is never dereferenced. It lets a null handed to Transformby be told
  // apart from no call at all.
  IDispatch* transformedBy = reinterpret_cast<IDispatch*>(1);

 private:
  HRESULT Read(int i, double* v) const {
    *v = m_xyz[i];
    return S_OK;
  }
  HRESULT Write(int i, double v) {
    m_xyz[i] = v;
    return S_OK;
  }

  double m_xyz[3] = {};
  LONG m_flag = 1;
  CVariant m_value;
};

class DispatchHelpers : public ::testing::Test {
 protected:
  // Runs before each test because the helpers answer from this cache and TypeInfoIndexZeroOnly
  // empties it.
  void SetUp() override { ASSERT_TRUE(KxLoadTypeInfos(9)); }

  FakePoint point;
};

TEST_F(DispatchHelpers, TypeInfoIndexZeroOnly) {
  UINT count = 0;
  EXPECT_EQ(point.GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 1u);

  // The non-null start shows that the failing call itself writes the null.
  ITypeInfo* info = reinterpret_cast<ITypeInfo*>(1);
  EXPECT_EQ(point.GetTypeInfo(1, 0, &info), DISP_E_BADINDEX);
  EXPECT_EQ(info, nullptr);
  ASSERT_EQ(point.GetTypeInfo(0, 0, &info), S_OK);
  EXPECT_EQ(info, KxGetCachedTypeInfo(IID_kxxyz));
  // Gives back the reference that came with the pointer; the cache keeps its own.
  info->Release();

  // With the cache empty even index 0 fails, and info, which still holds the old pointer, has to
  // be cleared again.
  KxReleaseTypeInfos();
  EXPECT_EQ(point.GetTypeInfo(0, 0, &info), TYPE_E_LIBNOTREGISTERED);
  EXPECT_EQ(info, nullptr);
}

TEST_F(DispatchHelpers, ScriptingClientSetsAndReadsAPoint) {
  ASSERT_EQ(InvokeByName(point, u"X", DISPATCH_PROPERTYPUT, {CVariant(2.5)}), S_OK);
  ASSERT_EQ(InvokeByName(point, u"setvalueex", DISPATCH_METHOD, {CVariant(LONG{1}), CVariant(u"2"), CVariant(3.0f)}),
            S_OK);
  CVariant y;
  // Both flags go together, as from a client that cannot tell a property read from a call without
  // arguments. The getter must still be found.
  ASSERT_EQ(InvokeByName(point, u"y", DISPATCH_METHOD | DISPATCH_PROPERTYGET, {}, y.out()), S_OK);
  ASSERT_EQ(y.vt(), VT_R8);
  EXPECT_EQ(y.get().dblVal, 2.0);

  // A VARIANT parameter sees the argument as passed.
  ASSERT_EQ(InvokeByName(point, u"Value", DISPATCH_PROPERTYPUT, {CVariant(u"text")}), S_OK);
  CVariant value;
  ASSERT_EQ(InvokeByName(point, u"Value", DISPATCH_PROPERTYGET, {}, value.out()), S_OK);
  ASSERT_EQ(value.vt(), VT_BSTR);

  ASSERT_EQ(InvokeByName(point, u"Transformby", DISPATCH_METHOD, {CVariant(static_cast<IDispatch*>(nullptr))}), S_OK);
  EXPECT_EQ(point.transformedBy, nullptr);
  // Back at the starting count, so none of the calls above kept a reference to the point.
  EXPECT_EQ(point.refs, 1u);
}

// The name x is a real one and the id passed is the object's own interface, so the riid alone
// makes both calls fail. IDispatch reserves that parameter and wants IID_NULL in it.
TEST_F(DispatchHelpers, OnlyTheNullInterfaceIdIsAccepted) {
  LPOLESTR names[] = {const_cast<LPOLESTR>(u"x")};
  DISPID id = 0;
  EXPECT_EQ(point.GetIDsOfNames(IID_kxxyz, names, 1, 0, &id), DISP_E_UNKNOWNINTERFACE);
  DISPPARAMS none;
  EXPECT_EQ(point.Invoke(1, IID_kxxyz, 0, DISPATCH_PROPERTYGET, &none, nullptr, nullptr, nullptr),
            DISP_E_UNKNOWNINTERFACE);
}

}  // namespace
