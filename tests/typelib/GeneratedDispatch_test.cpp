// The generated thunks and tables driven as a scripting client drives them:
// names first (GetIDsOfNames), then Invoke with VARIANT arguments.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/automation/TypeLibrary.h"
#include "platform/com/ErrorInfo.h"
#include "typelib/generated/probe.h"
#include "typelib/generated/probe_constants.h"

namespace {

// Answers IUnknown and IDispatch; the dispatch members are not needed here.
template <class Interface>
class RefCounted : public Interface {
 public:
  // The out pointer is cleared before the identity is checked, so a refused caller is left with
  // null and not with stale memory. Apart from the two standard interfaces only m_iid is answered,
  // the one the derived class passed to the constructor.
  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (riid != IID_IUnknown && riid != IID_IDispatch && riid != m_iid) return E_NOINTERFACE;
    *object = static_cast<Interface*>(this);
    // The caller receives a reference of its own, so a successful query raises refs by one until
    // it is released.
    this->AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++refs; }
  // Reaching zero deletes nothing; the count is only there to be compared by the tests.
  ULONG Release() override { return --refs; }  // lives on the test's stack
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }

  // Public so that a test can read it. It starts at 1 for the test itself: a value of 2 means that
  // one other holder has a reference.
  ULONG refs = 1;

 protected:
  explicit RefCounted(const IID& iid) : m_iid(iid) {}

 private:
  IID m_iid;
};

// An object that refuses IID_kxProbeItem. It stands for the argument that is an object but not one
// of the interface a member asks for.
class Plain final : public RefCounted<IDispatch> {
 public:
  Plain() : RefCounted(IID_IDispatch) {}
};

class Item final : public RefCounted<kxProbeItem> {
 public:
  explicit Item(LONG tag) : RefCounted(IID_kxProbeItem), m_tag(tag) {}
  HRESULT get_Tag(LONG* tag) override {
    *tag = m_tag;
    return S_OK;
  }

 private:
  LONG m_tag;
};

// The object behind the thunks. Its members are kept simple enough that a misplaced, unconverted
// or doubly counted argument shows in what they return or store.
class Probe final : public RefCounted<kxProbe> {
 public:
  Probe() : RefCounted(IID_kxProbe) {}
  // Gives up the item still held. The fixture, and with it the probe, outlives the locals of a
  // test body, so a test that lends a stack Item must call SetItem(nullptr) before that Item goes
  // out of scope.
  ~Probe() { SetItem(nullptr); }

  HRESULT get_Name(BSTR* name) override {
    *name = SysAllocString(m_name.c_str());
    return S_OK;
  }
  HRESULT put_Name(BSTR name) override {
    // A null BSTR counts as the empty text; assigning the null pointer to the string directly
    // would be undefined.
    m_name = name ? name : u"";
    return S_OK;
  }
  HRESULT get_Count(SHORT* count) override {
    *count = m_count;
    return S_OK;
  }
  HRESULT put_Count(SHORT count) override {
    m_count = count;
    return S_OK;
  }
  HRESULT Sum(LONG a, LONG b, double* total) override {
    *total = a + b;
    return S_OK;
  }
  // Both arguments are the caller's storage: the number is negated in place and the text pointer
  // receives a new BSTR which the caller has to free. The former text is not read.
  HRESULT Swap(double* value, BSTR* text) override {
    *text = SysAllocString(u"was set");
    *value = -*value;
    return S_OK;
  }
  HRESULT Describe(VARIANT anything, BSTR* text) override {
    // VT_ERROR together with DISP_E_PARAMNOTFOUND is Automation's marker for an optional argument
    // that was left out. The answer tells the test whether that marker came through to the member
    // unchanged.
    const bool missing = anything.vt == VT_ERROR && anything.scode == DISP_E_PARAMNOTFOUND;
    *text = SysAllocString(missing ? u"missing" : u"given");
    return S_OK;
  }
  // Index 0 alone has an item; another index gives null and still S_OK. The item is handed out
  // with an added reference, because the caller will release what it receives.
  HRESULT get_Item(LONG index, kxProbeItem** item) override {
    *item = index == 0 ? m_item : nullptr;
    if (*item) (*item)->AddRef();
    return S_OK;
  }
  // The index is ignored, so a put with any index replaces the one item.
  HRESULT putref_Item(LONG, kxProbeItem* value) override {
    SetItem(value);
    return S_OK;
  }
  // Leaves its message as the thread's error object and then fails. The error object must be set
  // before the return, since the caller looks for it only after seeing the failure.
  HRESULT Fail(BSTR message) override {
    ICreateErrorInfo* create = nullptr;
    if (FAILED(CreateErrorInfo(&create))) return E_FAIL;
    create->SetDescription(message);
    void* info = nullptr;
    create->QueryInterface(IID_IErrorInfo, &info);
    // SetErrorInfo takes its own reference, so both references obtained here, the one from the
    // query and the one from the creation, are released afterwards.
    SetErrorInfo(0, static_cast<IErrorInfo*>(info));
    static_cast<IErrorInfo*>(info)->Release();
    create->Release();
    return static_cast<HRESULT>(0x80040208);
  }
  // Follows the COM rule for an in-out interface: the reference that comes in is released by the
  // member, and the one that goes out is added for the caller. The probe keeps its own reference
  // to m_item throughout.
  HRESULT Exchange(kxProbeItem** item) override {
    if (*item) (*item)->Release();
    *item = m_item;
    if (*item) (*item)->AddRef();
    return S_OK;
  }
  HRESULT get_Mode(KxConstProbeMode* mode) override {
    *mode = m_mode;
    return S_OK;
  }
  HRESULT put_Mode(KxConstProbeMode mode) override {
    m_mode = mode;
    return S_OK;
  }
  HRESULT Flags(VARIANT_BOOL on, float ratio, LONG_PTR cookie, VARIANT* echo) override {
    echo->vt = VT_R8;
    // Each argument has its own place in the sum, so a swapped or lost one changes the result:
    // true, 0.5 and 20 give 1000 + 0.5 + 20 = 1020.5.
    echo->dblVal = (on ? 1000.0 : 0.0) + ratio + static_cast<double>(cookie);
    return S_OK;
  }
  HRESULT get_Hidden(SHORT* hidden) override {
    *hidden = 7;
    return S_OK;
  }
  HRESULT Poke() override { return S_OK; }
  HRESULT get_Side(KxConstProbeSide* side) override {
    *side = m_side;
    return S_OK;
  }
  HRESULT put_Side(KxConstProbeSide side) override {
    m_side = side;
    return S_OK;
  }

  // The new item is referenced before the old one is released. If both are the same object, its
  // count therefore does not dip below what it was.
  void SetItem(kxProbeItem* item) {
    if (item) item->AddRef();
    if (m_item) m_item->Release();
    m_item = item;
  }

 private:
  std::u16string m_name;
  SHORT m_count = 0;
  // Owned: SetItem holds one reference for as long as the pointer is stored here.
  kxProbeItem* m_item = nullptr;
  KxConstProbeMode m_mode = ProbeOff;
  KxConstProbeSide m_side = ProbeLeft;
};

// One late-bound call: arguments in declaration order, named ones apart.
struct Call {
  WORD flags = DISPATCH_METHOD;
  std::vector<CVariant> args;
  // The id is either the index of a parameter, counted from 0, or DISPID_PROPERTYPUT for the value
  // of a property put.
  std::vector<std::pair<DISPID, CVariant>> named;
};

class GeneratedDispatch : public ::testing::Test {
 protected:
  // A name that is not found is recorded as a failure but does not stop the test; the id the
  // look-up left behind is returned.
  DISPID Id(const char16_t* name) {
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    DISPID id = 0;
    EXPECT_EQ(info->GetIDsOfNames(names, 1, &id), S_OK) << "no member named so";
    return id;
  }

  // Builds the DISPPARAMS of a call and runs it against the probe. For Sum with 4 by position and
  // 5 named as parameter 1, rgvarg is {5, 4} and names is {1}, giving two arguments of which one
  // is named. The call is taken by value so that its CVariants own the arguments until the
  // invocation has returned; rgvarg only holds their VARIANTs.
  HRESULT Invoke(DISPID id, Call call, VARIANT* result = nullptr, UINT* argError = nullptr,
                 EXCEPINFO* exception = nullptr) {
    // rgvarg: the named arguments first, then the positional ones last first.
    std::vector<VARIANT> rgvarg;
    // Runs parallel to the start of rgvarg: names[i] belongs to rgvarg[i], which is why both are
    // filled in the same loop.
    std::vector<DISPID> names;
    for (auto& [name, value] : call.named) {
      rgvarg.push_back(value.get());
      names.push_back(name);
    }
    for (auto it = call.args.rbegin(); it != call.args.rend(); ++it) rgvarg.push_back(it->get());
    DISPPARAMS params{rgvarg.data(), names.data(), static_cast<UINT>(rgvarg.size()), static_cast<UINT>(names.size())};
    // The instance is passed as its kxProbe face, the interface that info describes. Note that
    // argError comes last here but before exception in this helper's own parameters.
    return info->Invoke(static_cast<kxProbe*>(&probe), id, call.flags, &params, result, exception, argError);
  }

  // Sends the value as the single argument named DISPID_PROPERTYPUT, the usual form of a
  // late-bound assignment.
  HRESULT Put(const char16_t* name, CVariant value) {
    return Invoke(Id(name), Call{DISPATCH_PROPERTYPUT, {}, {{DISPID_PROPERTYPUT, std::move(value)}}});
  }

  // A failed get is recorded and the result returned all the same, so callers check its type
  // before they read a pointer from it.
  CVariant Get(const char16_t* name, WORD flags = DISPATCH_PROPERTYGET) {
    CVariant result;
    EXPECT_EQ(Invoke(Id(name), Call{flags, {}, {}}, result.out()), S_OK);
    return result;
  }

  // Wraps the address of target without owning it: VT_R8 becomes VT_BYREF | VT_R8. The target must
  // outlive the call, and whatever is written there is the caller's to free.
  static VARIANT ByRef(VARTYPE vt, void* target) {
    VARIANT v;
    v.vt = static_cast<VARTYPE>(VT_BYREF | vt);
    v.byref = target;
    return v;
  }

  // Declared before info, which is looked up in it while the fixture is being built; members are
  // initialized in this order.
  KxTypeLibrary library{ProbeTypeLibrary};
  KxTypeInfo* info = library.Find(IID_kxProbe);
  Probe probe;
};

TEST_F(GeneratedDispatch, NamesAreFoundWithoutRegardToCase) {
  for (const char16_t* name : {u"Count", u"COUNT", u"count", u"cOuNt"}) EXPECT_EQ(Id(name), 2) << "Count";
  EXPECT_EQ(Id(u"name"), 1) << "a member of the base interface";

  // The first name is looked up as a member and those after it as parameters of that member, hence
  // B gives 1, the index of Sum's second parameter.
  LPOLESTR names[] = {const_cast<LPOLESTR>(u"SUM"), const_cast<LPOLESTR>(u"B"), const_cast<LPOLESTR>(u"nope")};
  DISPID ids[3] = {};
  // One unknown name fails the whole call, yet the ids that were found are still filled in and
  // only the unknown one is MEMBERID_NIL.
  EXPECT_EQ(info->GetIDsOfNames(names, 3, ids), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(ids[0], 3);
  EXPECT_EQ(ids[1], 1) << "a named argument's id is its parameter index";
  EXPECT_EQ(ids[2], MEMBERID_NIL);
}

TEST_F(GeneratedDispatch, MembersPastTheTypeLibraryHaveNoName) {
  // The id starts at 0 so that MEMBERID_NIL can only have been written by the look-up.
  for (const char16_t* name : {u"Hidden", u"Poke", u"objectptr"}) {
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    DISPID id = 0;
    EXPECT_EQ(info->GetIDsOfNames(names, 1, &id), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(id, MEMBERID_NIL);
  }
  // They still sit at their vtable slots: after the 2 + 12 described members
  // and before the two described after them.
  const auto& members = info->Members();
  // 14 described members, the two without a name and the two after them make 18.
  ASSERT_EQ(members.size(), 18u);
  // IUnknown and IDispatch take the slots 0 to 6, so the member at index 14 sits at 7 + 14 = 21.
  EXPECT_EQ(members[14]->vtableSlot, 21);
  EXPECT_FALSE(members[14]->dispatchable);
  SHORT hidden = 0;
  EXPECT_EQ(static_cast<kxProbe&>(probe).get_Hidden(&hidden), S_OK);
  EXPECT_EQ(hidden, 7);
}

TEST_F(GeneratedDispatch, PutByNamedArgumentThenGetReturnsTheValue) {
  ASSERT_EQ(Put(u"name", CVariant(u"Layer 7")), S_OK);
  const CVariant name = Get(u"NAME");
  ASSERT_EQ(name.vt(), VT_BSTR);
  EXPECT_EQ(std::u16string(name.get().bstrVal), u"Layer 7");

  // A number is converted to the property's type; scripting clients send
  // both flags for a get.
  ASSERT_EQ(Put(u"Count", CVariant(u" 42 ")), S_OK);
  const CVariant count = Get(u"Count", DISPATCH_METHOD | DISPATCH_PROPERTYGET);
  ASSERT_EQ(count.vt(), VT_I2);
  EXPECT_EQ(count.get().iVal, 42);

  // The value may also come as the last positional argument, but not twice.
  ASSERT_EQ(Invoke(Id(u"Count"), Call{DISPATCH_PROPERTYPUT, {CVariant(SHORT{3})}, {}}), S_OK);
  EXPECT_EQ(Get(u"Count").get().iVal, 3);
  // The value is given once by position and once by name. The call is refused, and the following
  // get still reads 3, which shows that neither 1 nor 2 was stored.
  EXPECT_EQ(Invoke(Id(u"Count"),
                   Call{DISPATCH_PROPERTYPUT, {CVariant(SHORT{1})}, {{DISPID_PROPERTYPUT, CVariant(SHORT{2})}}}),
            DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(Get(u"Count").get().iVal, 3);

  // This enumeration is 32 bits wide and crosses as VT_I4, negative values included.
  ASSERT_EQ(Put(u"Mode", CVariant(LONG{-1})), S_OK);
  const CVariant mode = Get(u"Mode");
  ASSERT_EQ(mode.vt(), VT_I4);
  EXPECT_EQ(mode.get().lVal, ProbeBoth);

  // A 16-bit enumeration crosses as VT_I2 and refuses what 16 bits cannot
  // hold as a short does, keeping its value.
  for (const LONG side : {LONG{ProbeRight}, LONG{-32768}, LONG{32767}}) {
    // The last value put is 32767, and it is the one the check after the refusals expects to find.
    ASSERT_EQ(Put(u"Side", CVariant(side)), S_OK) << side;
    const CVariant read = Get(u"Side");
    ASSERT_EQ(read.vt(), VT_I2);
    EXPECT_EQ(read.get().iVal, side);
  }
  // One step past either end of the 16-bit range.
  for (const LONG wide : {LONG{32768}, LONG{-32769}}) {
    const HRESULT refused = Put(u"Side", CVariant(wide));
    EXPECT_TRUE(FAILED(refused)) << wide;
    // The refusal is compared with that of Count, a plain short, instead of with a fixed code, so
    // both kinds of property have to fail alike.
    EXPECT_EQ(refused, Put(u"Count", CVariant(wide))) << "refused as a short is";
  }
  EXPECT_EQ(Get(u"Side").get().iVal, 32767);
}

TEST_F(GeneratedDispatch, ArgumentsAreMatchedAndCounted) {
  struct Case {
    const char* what;
    Call call;
    HRESULT expected;
    double total;
    UINT argError;
  };
  // The expected totals show the default of b: 1 alone gives 11 and 4 alone gives 14, so b is 10
  // when left out. An argError of 99 means that the call must leave it untouched. Otherwise it is
  // an index into rgvarg, not a parameter number. In the case named twice, a is filled by position
  // and again by id 0.
  const std::vector<Case> cases = {
      {"both positional", {DISPATCH_METHOD, {CVariant(LONG{1}), CVariant(LONG{2})}, {}}, S_OK, 3, 99},
      {"optional left out takes its default", {DISPATCH_METHOD, {CVariant(LONG{1})}, {}}, S_OK, 11, 99},
      {"text converts", {DISPATCH_METHOD, {CVariant(u"5"), CVariant(2.0)}, {}}, S_OK, 7, 99},
      {"named argument", {DISPATCH_METHOD, {CVariant(LONG{4})}, {{1, CVariant(SHORT{5})}}}, S_OK, 9, 99},
      {"named first argument alone", {DISPATCH_METHOD, {}, {{0, CVariant(LONG{4})}}}, S_OK, 14, 99},
      {"too many",
       {DISPATCH_METHOD, {CVariant(LONG{1}), CVariant(LONG{2}), CVariant(LONG{3})}, {}},
       DISP_E_BADPARAMCOUNT,
       0,
       99},
      {"none", {DISPATCH_METHOD, {}, {}}, DISP_E_BADPARAMCOUNT, 0, 99},
      {"required left out beside a named one",
       {DISPATCH_METHOD, {}, {{1, CVariant(LONG{5})}}},
       DISP_E_PARAMNOTOPTIONAL,
       0,
       99},
      {"unknown named index",
       {DISPATCH_METHOD, {CVariant(LONG{4})}, {{2, CVariant(LONG{5})}}},
       DISP_E_PARAMNOTFOUND,
       0,
       0},
      {"named twice", {DISPATCH_METHOD, {CVariant(LONG{4})}, {{0, CVariant(LONG{5})}}}, DISP_E_PARAMNOTFOUND, 0, 0},
      // rgvarg is {b, a}: the second argument sits at index 0.
      {"b is no number", {DISPATCH_METHOD, {CVariant(LONG{1}), CVariant(u"abc")}, {}}, DISP_E_TYPEMISMATCH, 0, 0},
      {"a is no number", {DISPATCH_METHOD, {CVariant(u"abc"), CVariant(LONG{1})}, {}}, DISP_E_TYPEMISMATCH, 0, 1},
      {"a is an object",
       {DISPATCH_METHOD, {CVariant(static_cast<IDispatch*>(nullptr))}, {}},
       DISP_E_TYPEMISMATCH,
       0,
       0},
  };
  for (const Case& c : cases) {
    CVariant result;
    // A start value that is no index used in these cases, so a write is told apart from no write.
    UINT argError = 99;
    EXPECT_EQ(Invoke(Id(u"Sum"), c.call, result.out(), &argError), c.expected) << c.what;
    EXPECT_EQ(argError, c.argError) << c.what;
    // The total column has a meaning only for the calls that succeed; the refused ones carry 0
    // there.
    if (c.expected == S_OK) {
      ASSERT_EQ(result.vt(), VT_R8) << c.what;
      EXPECT_EQ(result.get().dblVal, c.total) << c.what;
    }
  }
}

TEST_F(GeneratedDispatch, MissingMarkerTakesTheDefaultOrReachesAVariant) {
  // Built by hand, as a client does that passes a gap in its argument list: the argument is
  // present but says that it is missing.
  VARIANT missing;
  missing.vt = VT_ERROR;
  missing.scode = DISP_E_PARAMNOTFOUND;
  CVariant result;
  ASSERT_EQ(Invoke(Id(u"Sum"), Call{DISPATCH_METHOD, {CVariant(LONG{1}), CVariant(missing)}, {}}, result.out()), S_OK);
  // The marker in the place of b is replaced by the default: 1 + 10 = 11.
  EXPECT_EQ(result.get().dblVal, 11);

  // No argument at all. The VARIANT parameter has no value to fall back on, so the member itself
  // sees the marker and answers missing.
  ASSERT_EQ(Invoke(Id(u"Describe"), Call{}, result.out()), S_OK);
  EXPECT_EQ(std::u16string(result.get().bstrVal), u"missing");
  ASSERT_EQ(Invoke(Id(u"Describe"), Call{DISPATCH_METHOD, {CVariant(LONG{0})}, {}}, result.out()), S_OK);
  EXPECT_EQ(std::u16string(result.get().bstrVal), u"given");
}

TEST_F(GeneratedDispatch, ByReferenceArgumentsOfTheirOwnTypeAreTheCallersStorage) {
  double value = 2.5;
  BSTR text = nullptr;
  Call call;
  // The type behind the reference matches the parameter exactly, so the member works on value and
  // text themselves and no copying back is needed.
  call.args.push_back(CVariant(ByRef(VT_R8, &value)));
  call.args.push_back(CVariant(ByRef(VT_BSTR, &text)));
  ASSERT_EQ(Invoke(Id(u"Swap"), std::move(call)), S_OK);
  EXPECT_EQ(value, -2.5);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::u16string(text), u"was set");
  // A by-reference VARIANT does not own what it points to, so the string the member allocated is
  // freed here.
  SysFreeString(text);
}

TEST_F(GeneratedDispatch, ByReferenceVariantsAreConvertedAndWrittenBack) {
  CVariant value(u"4");  // a scripting client's variable holding text
  CVariant text(LONG{9});
  Call call;
  // The reference is to a whole VARIANT whose content has another type than the parameter. The
  // text 4 is converted to the double 4, negated by the member and written back as VT_R8 -4; the
  // LONG 9 gives way to the new text in the same manner. The two CVariants own the results.
  call.args.push_back(CVariant(ByRef(VT_VARIANT, value.ptr())));
  call.args.push_back(CVariant(ByRef(VT_VARIANT, text.ptr())));
  ASSERT_EQ(Invoke(Id(u"Swap"), std::move(call)), S_OK);
  ASSERT_EQ(value.vt(), VT_R8);
  EXPECT_EQ(value.get().dblVal, -4);
  ASSERT_EQ(text.vt(), VT_BSTR);
  EXPECT_EQ(std::u16string(text.get().bstrVal), u"was set");
}

// Here the type behind the reference is wrong. It is not converted, unlike the content of a
// by-reference VARIANT, because the member could not write a double into a long's storage.
TEST_F(GeneratedDispatch, ByReferenceArgumentsOfAnotherTypeAreRefused) {
  LONG wrong = 1;
  BSTR text = nullptr;
  struct Case {
    const char* what;
    VARIANT first;
    UINT argError;
  };
  // The offending argument is the first of two, so it sits at index 1 of the reversed rgvarg.
  const std::vector<Case> cases = {
      {"a long by reference for a double", ByRef(VT_I4, &wrong), 1},
      {"a value where a reference is needed", CVariant(2.0).get(), 1},
  };
  for (const Case& c : cases) {
    Call call;
    call.args.push_back(CVariant(c.first));
    call.args.push_back(CVariant(ByRef(VT_BSTR, &text)));
    UINT argError = 99;
    EXPECT_EQ(Invoke(Id(u"Swap"), std::move(call), nullptr, &argError), DISP_E_TYPEMISMATCH) << c.what;
    EXPECT_EQ(argError, c.argError) << c.what;
    // Swap would have set the text, so a null pointer proves that the call stopped before the
    // member.
    EXPECT_EQ(text, nullptr) << c.what << ": nothing is called";
  }
}

TEST_F(GeneratedDispatch, DescribedInterfacesAreAskedForAndReferencesBalance) {
  Item item(5);
  Plain plain;
  const DISPID id = Id(u"Item");
  // The index goes by position and the object as the named value. The CVariant holds a reference
  // of its own only as long as the Call lives, so the counts are read after the statement that
  // made it.
  auto putOf = [](WORD flags, IDispatch* value) {
    return Call{flags, {CVariant(LONG{0})}, {{DISPID_PROPERTYPUT, CVariant(value)}}};
  };
  ASSERT_EQ(Invoke(id, putOf(DISPATCH_PROPERTYPUTREF, &item)), S_OK);
  EXPECT_EQ(item.refs, 2u) << "the probe's reference";

  UINT argError = 99;
  EXPECT_EQ(Invoke(id, putOf(DISPATCH_PROPERTYPUTREF, &plain), nullptr, &argError), DISP_E_TYPEMISMATCH)
      << "answers no kxProbeItem";
  // The named value leads rgvarg, in front of the index, so the refused object is argument 0.
  EXPECT_EQ(argError, 0u);
  EXPECT_EQ(plain.refs, 1u);

  // A put by value and a put by reference are different kinds of access; the member offering one
  // does not answer for the other.
  EXPECT_EQ(Invoke(id, putOf(DISPATCH_PROPERTYPUT, &item)), DISP_E_MEMBERNOTFOUND) << "the member is a putref only";

  CVariant got;
  ASSERT_EQ(Invoke(id, Call{DISPATCH_PROPERTYGET, {CVariant(LONG{0})}, {}}, got.out()), S_OK);
  ASSERT_EQ(got.vt(), VT_DISPATCH);
  EXPECT_EQ(got.get().pdispVal, static_cast<IDispatch*>(&item));
  // Three holders: the test, the probe and the result. Clearing the result takes the count back to
  // 2.
  EXPECT_EQ(item.refs, 3u);
  got.Clear();
  EXPECT_EQ(item.refs, 2u);
  // The probe must let go here, while item is still alive.
  probe.SetItem(nullptr);
}

TEST_F(GeneratedDispatch, InOutInterfaceReleasesTheIncomingAndHandsOutTheOutgoing) {
  Item kept(1);
  Item incoming(2);
  probe.SetItem(&kept);
  ASSERT_EQ(kept.refs, 2u);

  incoming.AddRef();  // the caller's variable holds it
  IDispatch* variable = &incoming;
  // The caller's variable is a plain IDispatch pointer while the member takes a kxProbeItem
  // pointer, so the exact counts below also catch a reference left over from asking for the other
  // interface.
  Call call;
  call.args.push_back(CVariant(ByRef(VT_DISPATCH, &variable)));
  ASSERT_EQ(Invoke(Id(u"Exchange"), std::move(call)), S_OK);
  EXPECT_EQ(variable, static_cast<IDispatch*>(&kept));
  EXPECT_EQ(incoming.refs, 1u) << "the caller's reference was given up";
  EXPECT_EQ(kept.refs, 3u) << "the caller holds one more";
  // Returns the reference the exchange handed out, which takes kept from 3 back to 2, the test's
  // and the probe's.
  variable->Release();

  // Through a by-reference VARIANT the same.
  CVariant holder(static_cast<IDispatch*>(&incoming));
  // The counts run as before: holder raises incoming to 2, the exchange drops it to 1 and raises
  // kept to 3, and clearing holder leaves kept at 2.
  Call viaVariant;
  viaVariant.args.push_back(CVariant(ByRef(VT_VARIANT, holder.ptr())));
  ASSERT_EQ(Invoke(Id(u"Exchange"), std::move(viaVariant)), S_OK);
  ASSERT_EQ(holder.vt(), VT_DISPATCH);
  EXPECT_EQ(holder.get().pdispVal, static_cast<IDispatch*>(&kept));
  EXPECT_EQ(incoming.refs, 1u);
  EXPECT_EQ(kept.refs, 3u);
  holder.Clear();
  probe.SetItem(nullptr);
  EXPECT_EQ(kept.refs, 1u);
}

TEST_F(GeneratedDispatch, ScalarsOfEveryKindConvert) {
  CVariant result;
  // Text becomes a VARIANT_BOOL, a double a float and a LONG a LONG_PTR. The value 0.5 is exact in
  // a float, so the sum can be compared for equality.
  Call call{DISPATCH_METHOD, {CVariant(u"True"), CVariant(0.5), CVariant(LONG{20})}, {}};
  ASSERT_EQ(Invoke(Id(u"Flags"), std::move(call), result.out()), S_OK);
  ASSERT_EQ(result.vt(), VT_R8);
  EXPECT_EQ(result.get().dblVal, 1020.5);
}

TEST_F(GeneratedDispatch, FailingMemberBecomesAnExceptionWithItsDescription) {
  EXCEPINFO exception;
  const HRESULT hr =
      Invoke(Id(u"Fail"), Call{DISPATCH_METHOD, {CVariant(u"refused")}, {}}, nullptr, nullptr, &exception);
  // Invoke reports only that the member failed; the member's own HRESULT travels in scode.
  ASSERT_EQ(hr, DISP_E_EXCEPTION);
  EXPECT_EQ(exception.scode, static_cast<HRESULT>(0x80040208));
  ASSERT_NE(exception.bstrDescription, nullptr);
  EXPECT_EQ(std::u16string(exception.bstrDescription), u"refused");
  // The strings of an EXCEPINFO belong to whoever asked for it. SysFreeString accepts null, so the
  // ones that were not filled need no check.
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrHelpFile);

  IErrorInfo* left = nullptr;
  // S_FALSE means that the thread has no error object left. Had it stayed, a later failure could
  // pick up this stale description.
  EXPECT_EQ(GetErrorInfo(0, &left), S_FALSE) << "the description was handed over once";
}

TEST_F(GeneratedDispatch, UnknownIdsAndWrongKindsAreNotFound) {
  struct Case {
    const char* what;
    DISPID id;
    WORD flags;
  };
  // The calls carry no arguments. Sum, which has id 3, would refuse that with
  // DISP_E_BADPARAMCOUNT, so these results show that the kind of access is judged first.
  const std::vector<Case> cases = {
      {"unknown id", 77, DISPATCH_METHOD},
      {"a get asked to put", 3, DISPATCH_PROPERTYPUT},
      {"a method asked as a property only", 3, DISPATCH_PROPERTYGET},
      {"no flags", 2, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Invoke(c.id, Call{c.flags, {}, {}}), DISP_E_MEMBERNOTFOUND) << c.what;
  // Id and flags are valid here; the null instance alone is the reason for the refusal.
  EXPECT_EQ(info->Invoke(nullptr, 2, DISPATCH_PROPERTYGET, nullptr, nullptr, nullptr, nullptr), E_INVALIDARG);
}

TEST_F(GeneratedDispatch, TypeAttributesAndDocumentation) {
  TYPEATTR* attr = nullptr;
  ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
  EXPECT_EQ(attr->guid, IID_kxProbe);
  EXPECT_EQ(attr->wMajorVerNum, 1);
  EXPECT_EQ(attr->wMinorVerNum, 2);
  EXPECT_EQ(attr->lcid, 9u);
  // Every successful GetTypeAttr needs its ReleaseTypeAttr, and attr must not be read afterwards.
  info->ReleaseTypeAttr(attr);

  BSTR name = nullptr;
  BSTR doc = nullptr;
  // Id 1 is the property of the base interface, documented through the derived one. The two
  // strings are handed over to the caller.
  ASSERT_EQ(info->GetDocumentation(1, &name, &doc, nullptr, nullptr), S_OK);
  EXPECT_EQ(std::u16string(name), u"Name");
  EXPECT_EQ(std::u16string(doc), u"the name");
  SysFreeString(name);
  SysFreeString(doc);
  EXPECT_EQ(info->GetDocumentation(77, &name, nullptr, nullptr, nullptr), TYPE_E_ELEMENTNOTFOUND);

  // The text constant keeps the # and what follows it, since inside quotes it starts no comment.
  EXPECT_EQ(std::u16string(PROBE_GREETING), u"hello # not a comment");
}

}  // namespace
