// The generated interface parts: each member of the probe's interfaces
// reaches a plain C++ member of its owner, arguments and results converted,
// failures and exceptions turned into HRESULTs, and the part answers
// QueryInterface for its chain on the owner's reference count.

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/automation/AutomationPart.h"
#include "core/automation/CountedObject.h"
#include "platform/mfc/CmdTarget.h"
#include "typelib/generated/probe.h"

namespace {

// An item with its own count, alive while the test holds it.
class Item final : public KxCountedObject<kxProbeItem> {
 public:
  // Attach takes over the reference the new object is born with, without adding another. With the
  // constructor private, this is the way an Item is made, so it always lives on the heap under its
  // count.
  static KxComRef<Item> Make(LONG tag) { return KxComRef<Item>::Attach(new Item(tag)); }
  HRESULT get_Tag(LONG* tag) override {
    *tag = m_tag;
    return S_OK;
  }
  // Reads the count by adding a reference and returning what is left after giving it back. The
  // caller must hold a reference itself, or the Release would be the last one.
  ULONG Count() {
    AddRef();
    return Release();
  }

 private:
  explicit Item(LONG tag) : m_tag(tag) {}
  LONG m_tag;
};

// Plain members for every member of kxProbe, in the forms a class writes
// them; what each received is kept for the test to read.
class ProbeMembers {
 public:
  CString get_Name() const { return name; }
  void put_Name(const CString& value) { name = value; }
  // An int where the interface has a SHORT, so the part has to convert in both directions.
  int get_Count() const { return count; }
  void put_Count(int value) { count = value; }
  double Sum(LONG a, LONG b) {
    // Counts the calls, so that a test can tell a refusal by the part from a call that reached the
    // member.
    ++sums;
    return a + b;
  }
  // Returns an HRESULT and takes the interface's own pointers, so the null checks are made here
  // and nothing is changed when one of them fails.
  HRESULT Swap(double* value, BSTR* text) {
    if (!value || !text) return E_POINTER;
    *value = -*value;
    *text = SysAllocString(u"swapped");
    return S_OK;
  }
  // A KxResult carries either the value or a failure. A VT_BOOL argument is what a test sends to
  // get the failure.
  KxResult<CString> Describe(const VARIANT& anything) {
    if (anything.vt == VT_BOOL) return KxFailure{E_INVALIDARG};
    const bool missing = anything.vt == VT_ERROR && anything.scode == DISP_E_PARAMNOTFOUND;
    return CString(missing ? u"missing" : u"given");
  }
  // Only remembers the pointer and adds no reference, so lastItem is good for comparing and not
  // for calling through.
  void putref_Item(LONG index, kxProbeItem* value) {
    lastIndex = index;
    lastItem = value;
  }
  // The text selects the way of failing: three messages throw, the empty one succeeds and any
  // other returns E_ABORT. The throws let the test see which HRESULT the part makes of each
  // exception.
  HRESULT Fail(std::u16string_view message) {
    if (message == u"memory") throw std::bad_alloc();
    if (message == u"argument") AfxThrowInvalidArgException();
    if (message == u"other") throw std::runtime_error("other");
    return message.empty() ? S_OK : E_ABORT;
  }
  HRESULT Exchange(kxProbeItem** item) {
    if (!item) return E_POINTER;
    // Records what came in and leaves the caller's slot as it is, so no reference changes hands.
    exchanged = *item;
    return S_OK;
  }
  KxConstProbeMode get_Mode() const { return mode; }
  void put_Mode(KxConstProbeMode value) { mode = value; }
  // Takes a bool and a VARIANT reference where the interface has a VARIANT_BOOL and a pointer. The
  // conversions are the part's work.
  void Flags(bool on, float ratio, LONG_PTR cookie, VARIANT& echo) {
    echo.vt = VT_R8;
    echo.dblVal = (on ? 1000.0 : 0.0) + ratio + static_cast<double>(cookie);
  }
  // The interface's result is a SHORT; the test fixes which number true becomes.
  bool get_Hidden() const { return true; }
  void Poke() { ++pokes; }
  // Side has no get_/put_ member: the part asks for it by name.
  template <KxMemberName Name>
  KxConstProbeSide GetProperty() const {
    // If the part asked by name for any other property, the build would stop here instead of
    // answering with the wrong field.
    static_assert(Name.View() == u"Side");
    return side;
  }
  template <KxMemberName Name>
  void PutProperty(KxConstProbeSide value) {
    static_assert(Name.View() == u"Side");
    side = value;
  }
  void Nudge(LONG by) { count += by; }
  // Never reached: the part asks for Side by name first.
  KxConstProbeSide GetSide() const { return ProbeRight; }
  // Counts calls where a plain setter would store, so a test can prove that the part went past it.
  void SetSide(KxConstProbeSide) { ++sideSets; }

  CString name;
  int count = 0;
  int sums = 0;
  int pokes = 0;
  int sideSets = 0;
  LONG lastIndex = -1;
  // Borrowed, like exchanged below: neither holds a reference.
  kxProbeItem* lastItem = nullptr;
  kxProbeItem* exchanged = nullptr;
  KxConstProbeMode mode = ProbeOff;
  KxConstProbeSide side = ProbeLeft;
};

// The command target the parts belong to; it lives on the test's stack, so
// its last release must not delete it.
class ProbeTarget : public CCmdTarget, public ProbeMembers {
 public:
  // Replaces the default, which deletes the object when the count reaches zero.
  void OnFinalRelease() override {}
  // The item handed out by the forms below. The target holds one reference of its own from the
  // start.
  KxComRef<Item> item = Item::Make(9);
};

// What get_Item hands out, in each of the forms a member may use.
struct NoItem {
  static std::nullptr_t Get(ProbeTarget&) { return nullptr; }
};
// Gives a C++ reference and adds no count, so the part has to add the caller's.
struct BorrowedItem {
  static Item& Get(ProbeTarget& target) { return *target.item; }
};
struct BorrowedPointer {
  static kxProbeItem* Get(ProbeTarget& target) { return target.item.get(); }
};
// The count is raised by hand and Attach wraps that reference without adding another. The part
// must pass it on as it is; adding one more would leak the item.
struct ItemHandedOn {  // the member's own new reference goes to the caller
  static KxComRef<Item> Get(ProbeTarget& target) {
    target.item->AddRef();
    return KxComRef<Item>::Attach(target.item.get());
  }
};
// The same result as adding a reference by hand and attaching it, but made in one step by Share.
struct ItemShared {
  static KxComRef<Item> Get(ProbeTarget& target) { return KxComRef<Item>::Share(target.item.get()); }
};

// A command target whose get_Item answers in the form that Items chooses, so one class serves the
// tests of each form.
template <class Items>
class Owner final : public ProbeTarget {
 public:
  // decltype(auto) keeps the exact return type of Items::Get. With plain auto the Item& of
  // BorrowedItem would turn into an Item by value, and the form under test would be lost.
  decltype(auto) get_Item(LONG index) {
    lastIndex = index;
    return Items::Get(*this);
  }
  // The command target asks this hook when an interface is queried; passing the question to the
  // part is what makes the owner answer for the part's interfaces.
  LPUNKNOWN GetInterfaceHook(const void* iid) override { return part.AnswerFor(iid); }
  kxProbe* Face() { return &part; }

  // Refers back to its owner and is built after the base classes, so the members it forwards to
  // exist before it and outlive it.
  KxAutomationPart<kxProbe, Owner> part{*this};
};

TEST(GeneratedParts, TextCrossesWithItsLengthBothWays) {
  Owner<NoItem> owner;
  kxProbe* probe = owner.Face();
  // The length is given explicitly because construction from the bare literal would stop at the
  // NUL and keep only one character.
  const std::u16string text(u"a\0b", 3);
  CBstr in(text);
  ASSERT_EQ(probe->put_Name(in.get()), S_OK);
  EXPECT_EQ(owner.name.GetLength(), 3) << "an embedded NUL is kept";
  CBstr out;
  ASSERT_EQ(probe->get_Name(out.out()), S_OK);
  EXPECT_EQ(out.str(), text);
  // The name still holds three characters here, so the empty result must come from this call.
  ASSERT_EQ(probe->put_Name(nullptr), S_OK) << "a null BSTR is the empty text";
  EXPECT_TRUE(owner.name.IsEmpty());
}

TEST(GeneratedParts, NumbersEnumerationsAndBooleansConvert) {
  Owner<NoItem> owner;
  kxProbe* probe = owner.Face();
  ASSERT_EQ(probe->put_Count(-7), S_OK);
  SHORT count = 0;
  ASSERT_EQ(probe->get_Count(&count), S_OK);
  EXPECT_EQ(count, -7);
  ASSERT_EQ(probe->put_Mode(ProbeBoth), S_OK);
  KxConstProbeMode mode = ProbeOff;
  ASSERT_EQ(probe->get_Mode(&mode), S_OK);
  EXPECT_EQ(mode, ProbeBoth);
  static_assert(sizeof(KxConstProbeSide) == sizeof(SHORT), "a 16-bit enumeration is 16 bits wide");
  // ProbeFar is neither the field's initial value nor what GetSide returns, so reading it back
  // proves that both calls went through the members asked by name.
  ASSERT_EQ(probe->put_Side(ProbeFar), S_OK);
  KxConstProbeSide side = ProbeLeft;
  ASSERT_EQ(probe->get_Side(&side), S_OK);
  EXPECT_EQ(side, ProbeFar);
  EXPECT_EQ(owner.sideSets, 0) << "a property answered by name does not reach the setter";
  SHORT hidden = 0;
  ASSERT_EQ(probe->get_Hidden(&hidden), S_OK);
  // The result is a SHORT and not a VARIANT_BOOL, so true is 1 and not -1.
  EXPECT_EQ(hidden, 1) << "true crosses as 1";
  CVariant echo;
  ASSERT_EQ(probe->Flags(-1, 0.5f, 20, echo.out()), S_OK);
  EXPECT_EQ(echo.vt(), VT_R8);
  EXPECT_DOUBLE_EQ(echo.get().dblVal, 1020.5) << "VARIANT_BOOL -1 is true";
  ASSERT_EQ(probe->Flags(0, 0.0f, 0, echo.out()), S_OK);
  EXPECT_DOUBLE_EQ(echo.get().dblVal, 0.0);
}

TEST(GeneratedParts, AMissingResultPointerStopsBeforeTheMember) {
  Owner<NoItem> owner;
  kxProbe* probe = owner.Face();
  // The sum is a result that the part itself has to store, so a null pointer is refused before Sum
  // runs and the call counter stays at 0.
  EXPECT_EQ(probe->Sum(1, 2, nullptr), E_POINTER);
  EXPECT_EQ(owner.sums, 0);
  double total = 0;
  ASSERT_EQ(probe->Sum(1, 2, &total), S_OK);
  EXPECT_EQ(total, 3.0);
  EXPECT_EQ(owner.sums, 1);

  double value = 2.0;
  EXPECT_EQ(probe->Swap(&value, nullptr), E_POINTER) << "by-reference arguments are the member's to check";
  // The refusal came before the negation, so the number is untouched.
  EXPECT_EQ(value, 2.0);
  CBstr text;
  ASSERT_EQ(probe->Swap(&value, text.out()), S_OK);
  EXPECT_EQ(value, -2.0);
  EXPECT_EQ(text.str(), u"swapped");
}

TEST(GeneratedParts, AFailedResultIsTheMembersHresultAndLeavesTheResultEmpty) {
  Owner<NoItem> owner;
  kxProbe* probe = owner.Face();
  // A value that is not null and never a real string. Only a write by the part can turn it into
  // null, as a failing call must leave its result.
  BSTR text = reinterpret_cast<BSTR>(1);
  // CVariant(true) has the type VT_BOOL, which makes Describe return its failure.
  EXPECT_EQ(probe->Describe(CVariant(true).get(), &text), E_INVALIDARG);
  EXPECT_EQ(text, nullptr);
  VARIANT missing;
  VariantInit(&missing);
  missing.vt = VT_ERROR;
  missing.scode = DISP_E_PARAMNOTFOUND;
  ASSERT_EQ(probe->Describe(missing, &text), S_OK);
  // Attach takes the returned string over, so it is freed together with the temporary.
  EXPECT_EQ(CBstr::Attach(text).str(), u"missing");
}

TEST(GeneratedParts, FailuresAndExceptionsBecomeHresults) {
  Owner<NoItem> owner;
  kxProbe* probe = owner.Face();
  const struct {
    const char16_t* message;
    HRESULT expected;
  } cases[] = {
      {u"", S_OK}, {u"refused", E_ABORT}, {u"memory", E_OUTOFMEMORY}, {u"argument", E_INVALIDARG}, {u"other", E_FAIL},
  };
  for (const auto& c : cases) {
    CBstr message(c.message);
    // The converted message only labels a failed check, as several cases share this line.
    EXPECT_EQ(probe->Fail(message.get()), c.expected) << CString(c.message).ToUtf8();
  }
}

TEST(GeneratedParts, InterfaceArgumentsReachTheMemberAsTheyCame) {
  Owner<NoItem> owner;
  kxProbe* probe = owner.Face();
  KxComRef<Item> item = Item::Make(5);
  // The baseline is read after Make, so it already includes the test's own reference.
  const ULONG before = item->Count();
  ASSERT_EQ(probe->putref_Item(3, item.get()), S_OK);
  EXPECT_EQ(owner.lastIndex, 3);
  EXPECT_EQ(owner.lastItem, item.get());
  EXPECT_EQ(item->Count(), before) << "the part keeps no reference";
  kxProbeItem* slot = item.get();
  ASSERT_EQ(probe->Exchange(&slot), S_OK);
  EXPECT_EQ(owner.exchanged, item.get());
  // The null slot is passed on to the member, whose own check gives the E_POINTER.
  EXPECT_EQ(probe->Exchange(nullptr), E_POINTER);
}

// get_Item's answer in each of the forms a member hands an object out: the
// caller ends up with one reference of its own, whoever made it.
template <class Items>
void ExpectTheCallerToHoldOneReference() {
  Owner<Items> owner;
  const ULONG before = owner.item->Count();
  kxProbeItem* out = nullptr;
  // The owner's item starts with a count of 1. After the call it must be 2, whether the part added
  // the reference, as for a borrowed item, or the member made it, as for one handed on. The
  // Release brings it back to 1.
  ASSERT_EQ(owner.Face()->get_Item(4, &out), S_OK);
  EXPECT_EQ(owner.lastIndex, 4);
  ASSERT_EQ(out, static_cast<kxProbeItem*>(owner.item.get()));
  EXPECT_EQ(owner.item->Count(), before + 1);
  out->Release();
  EXPECT_EQ(owner.item->Count(), before) << "nothing else was kept or lost";
}

TEST(GeneratedParts, EveryFormOfAnObjectResultGivesTheCallerOneReference) {
  ExpectTheCallerToHoldOneReference<BorrowedItem>();
  ExpectTheCallerToHoldOneReference<BorrowedPointer>();
  ExpectTheCallerToHoldOneReference<ItemHandedOn>();
  ExpectTheCallerToHoldOneReference<ItemShared>();
}

TEST(GeneratedParts, NothingToHandOutIsANullResult) {
  Owner<NoItem> owner;
  // Starts as a pointer that is not null, so the null afterwards was written by the call and is
  // not a leftover.
  kxProbeItem* out = reinterpret_cast<kxProbeItem*>(1);
  ASSERT_EQ(owner.Face()->get_Item(0, &out), S_OK);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(owner.Face()->get_Item(0, nullptr), E_POINTER);
}

TEST(GeneratedParts, ThePartAnswersItsChainOnTheOwnersCount) {
  Owner<NoItem> owner;
  kxProbe* probe = owner.Face();
  // The chain runs from IUnknown through IDispatch and the base interface to kxProbe. All four
  // must give the same pointer, since they share one vtable.
  for (const IID* iid : {&IID_IUnknown, &IID_IDispatch, &IID_kxProbeBase, &IID_kxProbe}) {
    void* asked = nullptr;
    ASSERT_EQ(owner.ExternalQueryInterface(*iid, &asked), S_OK);
    EXPECT_EQ(asked, static_cast<void*>(probe));
    // Each successful query added a reference to the owner, which is given back here so that the
    // count read further down is undisturbed.
    static_cast<IUnknown*>(asked)->Release();
  }
  void* item = nullptr;
  EXPECT_EQ(probe->QueryInterface(IID_kxProbeItem, &item), E_NOINTERFACE);
  EXPECT_EQ(item, nullptr);
  const LONG before = owner.m_dwRef;
  // The part has no count of its own: its AddRef raises m_dwRef of the command target and returns
  // the new value.
  EXPECT_EQ(probe->AddRef(), static_cast<ULONG>(before + 1));
  EXPECT_EQ(owner.m_dwRef.load(), before + 1);
  probe->Release();
  EXPECT_EQ(owner.m_dwRef.load(), before);
}

// An owner with a member in the raw form, and a member of its own that hides
// the one the part must reach, which KxMembersOf names for kxProbeBase.
class NameKeeper {
 public:
  CString get_Name() const { return u"kept"; }
  void put_Name(const CString&) {}
};
// Declared ahead so that the specialization below can name it before the class is defined.
class SpecialOwner;

}  // namespace

// Stands outside the unnamed namespace because a template is specialized in the namespace it
// belongs to. It must also come before SpecialOwner creates its part, which is when the choice of
// class is made.
template <>
struct KxMembersOf<kxProbeBase, SpecialOwner> {
  using type = NameKeeper;
};

namespace {

// Inherits a get_Name from ProbeMembers and another from NameKeeper, and declares a third that
// hides both. Without the specialization above the part would have no usable get_Name to call.
class SpecialOwner : public ProbeTarget, public NameKeeper {
 public:
  std::nullptr_t get_Item(LONG) { return nullptr; }
  int get_Name(int unrelated) { return unrelated; }
  // The raw form: the member takes the interface's own arguments.
  HRESULT Sum(LONG a, LONG b, double* total) {
    // Succeeds with S_FALSE even for a null pointer, where the part itself would answer E_POINTER.
    // The test can thus see who made the decision.
    if (!total) return S_FALSE;
    *total = a * b;
    // The product and not the sum is stored, which tells this member from the one inherited from
    // ProbeMembers: 3 and 4 give 12, not 7.
    return S_FALSE;
  }
  KxAutomationPart<kxProbe, SpecialOwner> part{*this};
};

TEST(GeneratedParts, KxMembersOfNamesTheClassThatAnswers) {
  SpecialOwner owner;
  CBstr name;
  ASSERT_EQ(owner.part.get_Name(name.out()), S_OK);
  EXPECT_EQ(name.str(), u"kept");
}

TEST(GeneratedParts, ARawMemberGetsTheResultPointerAndGivesTheHresult) {
  SpecialOwner owner;
  double total = 0;
  // S_FALSE is a success code other than S_OK, so seeing it here shows that the part returns the
  // member's HRESULT as it is.
  EXPECT_EQ(owner.part.Sum(3, 4, &total), S_FALSE);
  EXPECT_EQ(total, 12.0);
  EXPECT_EQ(owner.part.Sum(3, 4, nullptr), S_FALSE) << "the raw member decides";
}

TEST(GeneratedParts, AVtableOnlyInterfaceIsDescribedByItsBase) {
  // The addresses are compared, not the values: the trait must refer to the very IID object of
  // kxProbe.
  EXPECT_EQ(&KxInterfaceTraits<kxProbeViaTable>::kDescribed, &IID_kxProbe);
  EXPECT_TRUE(KxInterfaceTraits<kxProbeViaTable>::Answers(IID_kxProbe));
  EXPECT_TRUE(KxInterfaceTraits<kxProbeViaTable>::Answers(IID_kxProbeBase));
  EXPECT_FALSE(KxInterfaceTraits<kxProbeViaTable>::Answers(IID_kxProbeItem));
  Owner<NoItem> owner;
  // A second part on an owner that already has one. It is declared after the owner, so it is
  // destroyed first.
  KxAutomationPart<kxProbeViaTable, Owner<NoItem>> part{owner};
  ASSERT_EQ(part.Nudge(4), S_OK);
  ASSERT_EQ(part.Poke(), S_OK);
  EXPECT_EQ(owner.count, 4);
  EXPECT_EQ(owner.pokes, 1);
  // The cast goes through kxProbeViaTable because the answer is the part's own face, even when it
  // is asked for the base interface.
  EXPECT_EQ(part.AnswerFor(IID_kxProbe), static_cast<IUnknown*>(static_cast<kxProbeViaTable*>(&part)));
}

// A counter an owner holds as a member object, with ProbeCounter's members
// in the forms a class writes them.
class Counter {
 public:
  LONG get_Total() const { return total; }
  void put_Total(LONG value) { total = value; }
  // Offers each outcome: a negative step returns a failure, zero throws, and a positive one
  // returns the new total. The first two leave total as it was.
  KxResult<LONG> Bump(LONG by) {
    if (by < 0) return KxFailure{E_INVALIDARG};
    if (by == 0) throw std::bad_alloc();
    return total += by;
  }
  CString get_Label() const { return u"counter"; }
  HRESULT Spill(VARIANT* spilt) {
    if (!spilt) return E_POINTER;
    // The old content is released before it is overwritten, so the caller has to pass an
    // initialized VARIANT.
    VariantClear(spilt);
    spilt->vt = VT_I4;
    spilt->lVal = total;
    return S_OK;
  }

  LONG total = 0;
};

// Both interfaces that carry ProbeCounter, the block answered by the
// counter but for Label, which the owner declares itself.
class CountingOwner final : public CCmdTarget {
 public:
  void OnFinalRelease() override {}
  // Declared by the owner as well as by the counter. The owner's takes precedence, which the
  // differing texts make visible.
  CString get_Label() const { return u"owner"; }
  void Reset() { counter.total = 0; }
  // Width, Caption and Spot as a class keeps them: a field getter and a
  // client setter, of the class's own types.
  LONG GetWidth() const { return width; }
  // Wider than the interface's SHORT, so that the narrowing on the way out can be tested.
  void SetWidth(LONG value) { width = value; }
  const CString& GetCaption() const { return caption; }
  // Returns an HRESULT where SetWidth returns nothing; the part has to hand a refusal on to the
  // caller.
  HRESULT SetCaption(const CString& value) {
    if (value.IsEmpty()) return E_INVALIDARG;
    caption = value;
    return S_OK;
  }

  // Delivers through a reference parameter instead of a return value, another form the part has to
  // recognise as a getter.
  void GetSpot(VARIANT& out) const {
    out.vt = VT_I4;
    out.lVal = spot;
  }
  // Any type other than VT_I4 is stored as -1, so a VARIANT that arrives damaged does not pass for
  // a number.
  void SetSpot(const VARIANT& value) { spot = value.vt == VT_I4 ? value.lVal : -1; }

  LONG width = 0;
  CString caption;
  LONG spot = 0;

  // Shared by both parts below, so a total put through one interface is read through the other.
  Counter counter;
  KxAutomationPart<kxProbeCounted, CountingOwner> counted{*this};
  KxAutomationPart<kxProbeTallied, CountingOwner> tallied{*this};
  using MembersAnsweredBy = KxMembersAnsweredBy<&CountingOwner::counter, ProbeCounter_Members>;
};

// The flag says whether the owner declares the member itself. The checks compare types only, so
// they run at build time and need no object.
static_assert(
    std::is_same_v<decltype(KxAnsweringMembers<ProbeCounter_Members, false>(std::declval<CountingOwner&>())), Counter&>,
    "a member the owner does not declare goes to the member object");
static_assert(std::is_same_v<decltype(KxAnsweringMembers<ProbeCounter_Members, true>(std::declval<CountingOwner&>())),
                             CountingOwner&>,
              "a member the owner declares stays with the owner");
static_assert(std::is_same_v<decltype(KxAnsweringMembers<ProbeExtras_Members, false>(std::declval<CountingOwner&>())),
                             CountingOwner&>,
              "a block the owner does not name stays with the owner");

// Works on either interface, since both carry the same block of members. It runs the same calls on
// each and leaves the total at 7.
template <class Face>
void ExpectCounterAnswers(CountingOwner& owner, Face& face) {
  // The counter is shared by the two faces and still holds 7 from the run before.
  owner.counter.total = 0;
  LONG total = -1;
  EXPECT_EQ(face.get_Total(nullptr), E_POINTER);
  ASSERT_EQ(face.put_Total(5), S_OK);
  EXPECT_EQ(owner.counter.total, 5);
  ASSERT_EQ(face.get_Total(&total), S_OK);
  EXPECT_EQ(total, 5);
  // Bump returns the total it has reached: 5 + 2 = 7.
  ASSERT_EQ(face.Bump(2, &total), S_OK);
  EXPECT_EQ(total, 7);
  EXPECT_EQ(face.Bump(2, nullptr), E_POINTER);
  EXPECT_EQ(owner.counter.total, 7) << "a null result pointer stops before the member";
  // Neither the returned failure nor the exception may change the total, which the check after
  // both confirms.
  EXPECT_EQ(face.Bump(-1, &total), E_INVALIDARG);
  EXPECT_EQ(face.Bump(0, &total), E_OUTOFMEMORY);
  EXPECT_EQ(owner.counter.total, 7);
  // Spill returns an HRESULT and takes the pointer itself, so this E_POINTER is the counter's and
  // not the part's.
  EXPECT_EQ(face.Spill(nullptr), E_POINTER) << "the raw member decides";
  CVariant spilt;
  ASSERT_EQ(face.Spill(spilt.out()), S_OK);
  EXPECT_EQ(spilt.vt(), VT_I4);
  EXPECT_EQ(spilt.get().lVal, 7);
  CBstr label;
  EXPECT_EQ(face.get_Label(nullptr), E_POINTER);
  ASSERT_EQ(face.get_Label(label.out()), S_OK);
  EXPECT_EQ(label.str(), u"owner");
}

TEST(GeneratedParts, AMemberObjectAnswersTheBlockItsOwnerNames) {
  CountingOwner owner;
  ExpectCounterAnswers(owner, static_cast<kxProbeCounted&>(owner.counted));
  ExpectCounterAnswers(owner, static_cast<kxProbeTallied&>(owner.tallied));
  owner.counter.total = 3;
  // Reset belongs to kxProbeTallied alone and not to the shared block, so it goes to the owner,
  // which clears the counter.
  ASSERT_EQ(owner.tallied.Reset(), S_OK);
  EXPECT_EQ(owner.counter.total, 0) << "the interface's own member is the owner's";
}

TEST(GeneratedParts, APropertyWithoutGetAndPutMembersReachesTheGetterAndSetter) {
  CountingOwner owner;
  kxProbeTallied& face = owner.tallied;
  ASSERT_EQ(face.put_Width(-3), S_OK);
  EXPECT_EQ(owner.width, -3);
  SHORT width = 0;
  EXPECT_EQ(face.get_Width(nullptr), E_POINTER);
  ASSERT_EQ(face.get_Width(&width), S_OK);
  EXPECT_EQ(width, -3);
  // Set directly in the field, since put_Width takes a SHORT and could not carry it. On the way
  // out the low 16 bits remain: 0x12345 becomes 0x2345.
  owner.width = 0x12345;
  ASSERT_EQ(face.get_Width(&width), S_OK);
  EXPECT_EQ(width, 0x2345) << "the number crosses in the interface's width";
  ASSERT_EQ(face.put_Caption(CBstr(u"title").get()), S_OK);
  EXPECT_EQ(owner.caption, CString(u"title"));
  // The null BSTR arrives as an empty text, which SetCaption refuses; the caption stays as it was.
  EXPECT_EQ(face.put_Caption(nullptr), E_INVALIDARG) << "the setter's HRESULT";
  EXPECT_EQ(owner.caption, CString(u"title"));
  CBstr caption;
  EXPECT_EQ(face.get_Caption(nullptr), E_POINTER);
  ASSERT_EQ(face.get_Caption(caption.out()), S_OK);
  EXPECT_EQ(caption.str(), u"title");
  // The 7 travels as a VT_I4 in both directions; another type would have been stored as -1.
  ASSERT_EQ(face.put_Spot(CVariant(LONG{7}).get()), S_OK);
  EXPECT_EQ(owner.spot, 7);
  CVariant spot;
  EXPECT_EQ(face.get_Spot(nullptr), E_POINTER);
  ASSERT_EQ(face.get_Spot(spot.out()), S_OK);
  ASSERT_EQ(spot.vt(), VT_I4);
  EXPECT_EQ(spot.get().lVal, 7);
}

// The dispatch id of name in an interface's table; 0 when it has none.
DISPID IdIn(const KxInterfaceDesc& desc, std::u16string_view name) {
  for (UINT i = 0; i < desc.memberCount; ++i) {
    if (desc.members[i].name == name) return desc.members[i].dispid;
  }
  return 0;
}

TEST(GeneratedParts, EachUseGivesTheBlocksGivenIds) {
  // The id of Total differs between the two interfaces, while Bump and Label have the same ids in
  // both.
  const struct {
    const KxInterfaceDesc& desc;
    DISPID total;
  } cases[] = {{kxProbeCounted_Description, 0x30}, {kxProbeTallied_Description, -5}};
  for (const auto& c : cases) {
    int totals = 0;  // the get and the put
    for (UINT i = 0; i < c.desc.memberCount; ++i) {
      if (c.desc.members[i].name != std::u16string_view(u"Total")) continue;
      ++totals;
      EXPECT_EQ(c.desc.members[i].dispid, c.total);
    }
    // Guards the loop: without this count a table lacking Total would pass, as no id would have
    // been compared.
    EXPECT_EQ(totals, 2);
    EXPECT_EQ(IdIn(c.desc, u"Bump"), 21);
    EXPECT_EQ(IdIn(c.desc, u"Label"), 22);
  }
}

}  // namespace
