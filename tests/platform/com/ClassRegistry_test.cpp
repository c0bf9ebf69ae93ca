/*
 * Exercises the in-process class registry: a CClassRegistration ties a CLSID and a ProgID to a
 * factory for as long as it lives, and CoCreateInstance runs that factory. The factories mostly
 * make Point objects, which count themselves in g_alive so that a leaked reference shows up when a
 * test ends. One registration is static and exists before main, while the fixture makes another
 * for each test. The tests then follow lookups in both directions, refused registrations, and
 * factories that return null or throw.
 */
#include "platform/com/ClassRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/com/CoTaskMem.h"
#include "platform/com/Dispatch.h"

namespace {

constexpr CLSID kPointClass{0x0FA3E700, 0x4E7E, 0x400B, {0xAF, 0xD2, 0xC9, 0xD8, 0x83, 0x7C, 0x37, 0x02}};
constexpr CLSID kOtherClass{0xB8B28544, 0x06B2, 0x4EA5, {0x8B, 0xC2, 0xEA, 0x32, 0x6F, 0x85, 0xAD, 0xCF}};
// Serves twice: as an interface Point does not support, and as the CLSID of the factory that
// throws.
constexpr IID kMissing{0x713A8626, 0x1FAE, 0x4F6F, {0xB1, 0x35, 0x39, 0x58, 0x1C, 0x63, 0x31, 0x01}};

// Objects count themselves, so every test can check that nothing is left alive.
int g_alive = 0;

// A new Point starts with one reference, which belongs to whoever created it. It lives only on the
// heap, because Release deletes it when the count reaches zero.
class Point final : public IDispatch {
 public:
  Point() { ++g_alive; }
  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    *ppv = nullptr;
    // The output is already null here, so a refused interface leaves the caller with no stale
    // pointer.
    if (riid != IID_IUnknown && riid != IID_IDispatch) return E_NOINTERFACE;
    *ppv = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++m_refs; }
  ULONG Release() override {
    // The count is kept in a local because m_refs is gone once the object has deleted itself.
    const ULONG left = --m_refs;
    if (left == 0) delete this;
    return left;
  }
  HRESULT GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return DISP_E_BADINDEX; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return DISP_E_MEMBERNOTFOUND;
  }

 private:
  // Being private, it rules out stack objects and a direct delete, so Release is the one way for
  // users to end a Point.
  ~Point() { --g_alive; }
  ULONG m_refs = 1;
};

// A server registers itself from its own translation unit before main runs.
constexpr CLSID kStaticClass{0xEAD59B69, 0x5947, 0x453A, {0x91, 0xFB, 0x61, 0x40, 0x7E, 0x98, 0x31, 0x62}};
const CClassRegistration g_staticRegistration(kStaticClass, u"MARLOBE.KXXYZLIST.5", [] { return new Point(); });

class ClassRegistryTest : public ::testing::Test {
 protected:
  // Runs after the test body but before the fixture's members are destroyed, so objects must be
  // released by then while point_ may still be registered.
  void TearDown() override { EXPECT_EQ(g_alive, 0); }
  // GoogleTest builds a new fixture for each test, so the class is registered afresh each time.
  // The pointer lets a test end the registration early with reset.
  std::unique_ptr<CClassRegistration> point_ =
      std::make_unique<CClassRegistration>(kPointClass, u"MARLOBE.KXXYZ.5", [] { return new Point(); });
};

TEST_F(ClassRegistryTest, CreatesByProgIdAndClsid) {
  ASSERT_TRUE(point_->IsRegistered());
  CLSID clsid;
  ASSERT_EQ(CLSIDFromProgID(u"marlobe.kxxyz.5", &clsid), S_OK);  // case does not matter
  EXPECT_EQ(clsid, kPointClass);
  IDispatch* object = nullptr;
  ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, reinterpret_cast<void**>(&object)),
            S_OK);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(g_alive, 1);
  // The caller holds the only reference.
  EXPECT_EQ(object->Release(), 0u);

  char16_t* progId = nullptr;
  ASSERT_EQ(ProgIDFromCLSID(kPointClass, &progId), S_OK);
  EXPECT_EQ(std::u16string(progId), u"MARLOBE.KXXYZ.5");
  // The text was allocated for the caller, who has to free it with the task allocator.
  CoTaskMemFree(progId);
}

TEST_F(ClassRegistryTest, StaticRegistrationIsInPlaceBeforeMain) {
  ASSERT_TRUE(g_staticRegistration.IsRegistered());
  CLSID clsid;
  ASSERT_EQ(CLSIDFromProgID(u"MARLOBE.KXXYZLIST.5", &clsid), S_OK);
  EXPECT_EQ(clsid, kStaticClass);
  IUnknown* object = nullptr;
  ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(&object)),
            S_OK);
  EXPECT_EQ(object->Release(), 0u);
}

TEST_F(ClassRegistryTest, UnknownClassesAndMissingInterfaces) {
  struct Case {
    const char* name;
    CLSID clsid;
    IUnknown* outer;
    DWORD context;
    IID iid;
    HRESULT hr;
  };
  // This object stays alive through the whole table, which is why g_alive is expected to be 1 and
  // not 0 after each case.
  Point* outer = new Point();
  const Case cases[] = {
      {"unknown CLSID", kOtherClass, nullptr, CLSCTX_ALL, IID_IUnknown, REGDB_E_CLASSNOTREG},
      {"out-of-process only", kPointClass, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown, REGDB_E_CLASSNOTREG},
      {"interface the object lacks", kPointClass, nullptr, CLSCTX_ALL, kMissing, E_NOINTERFACE},
      {"aggregation", kPointClass, outer, CLSCTX_ALL, IID_IUnknown, CLASS_E_NOAGGREGATION},
  };
  for (const Case& c : cases) {
    // Starts as a non-null dummy to show that a failing call writes null, not merely that it
    // leaves the pointer alone.
    void* object = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(CoCreateInstance(c.clsid, c.outer, c.context, c.iid, &object), c.hr) << c.name;
    EXPECT_EQ(object, nullptr) << c.name;
    EXPECT_EQ(g_alive, 1) << c.name;  // only the outer object; the refused one is gone
  }
  outer->Release();

  // Preset to a known value, so the check below shows that a failed lookup does not touch the
  // output.
  CLSID clsid = kOtherClass;
  EXPECT_EQ(CLSIDFromProgID(u"riduvevo.DXFFile", &clsid), CO_E_CLASSSTRING);
  EXPECT_EQ(clsid, kOtherClass);
  char16_t* progId = nullptr;
  EXPECT_EQ(ProgIDFromCLSID(kOtherClass, &progId), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(progId, nullptr);
}

TEST_F(ClassRegistryTest, TakenNamesAreRefusedAndRegistrationEndsWithItsObject) {
  // A clash on either key is enough to be refused. This one repeats the CLSID under a new name,
  // the next repeats the ProgID in other letter case under a new CLSID.
  const CClassRegistration sameClsid(kPointClass, u"OTHER.NAME", [] { return new Point(); });
  EXPECT_FALSE(sameClsid.IsRegistered());
  const CClassRegistration sameProgId(kOtherClass, u"Marlobe.KxXyz.5", [] { return new Point(); });
  EXPECT_FALSE(sameProgId.IsRegistered());
  // Without a factory nothing could ever be created, so the call returns 0 and kOtherClass stays
  // free.
  EXPECT_EQ(RegisterServerClass(ClassRegistrationInfo{kOtherClass, u"NO.FACTORY", nullptr}), 0u);

  // Destroying the registration object removes both its ProgID and its CLSID.
  point_.reset();
  CLSID clsid;
  EXPECT_EQ(CLSIDFromProgID(u"MARLOBE.KXXYZ.5", &clsid), CO_E_CLASSSTRING);
  void* object = nullptr;
  EXPECT_EQ(CoCreateInstance(kPointClass, nullptr, CLSCTX_ALL, IID_IUnknown, &object), REGDB_E_CLASSNOTREG);

  // Freed names can be taken again.
  const CClassRegistration again(kPointClass, u"MARLOBE.KXXYZ.5", [] { return new Point(); });
  EXPECT_TRUE(again.IsRegistered());
}

TEST_F(ClassRegistryTest, FactoryFailuresBecomeResults) {
  const CClassRegistration failing(kOtherClass, u"", []() -> IUnknown* { return nullptr; });
  ASSERT_TRUE(failing.IsRegistered());
  void* object = nullptr;
  // A factory that returns null counts as out of memory, so the caller does not get success with a
  // null object.
  EXPECT_EQ(CoCreateInstance(kOtherClass, nullptr, CLSCTX_ALL, IID_IUnknown, &object), E_OUTOFMEMORY);
  char16_t* progId = nullptr;
  EXPECT_EQ(ProgIDFromCLSID(kOtherClass, &progId), REGDB_E_CLASSNOTREG);  // no ProgID

  const CClassRegistration throwing(kMissing, u"THROWS", []() -> IUnknown* { throw std::runtime_error("cannot"); });
  // The exception stops inside CoCreateInstance and comes out as an HRESULT, since COM callers
  // expect no C++ exceptions.
  EXPECT_EQ(CoCreateInstance(kMissing, nullptr, CLSCTX_ALL, IID_IUnknown, &object), E_FAIL);
  EXPECT_EQ(object, nullptr);
}

}  // namespace
