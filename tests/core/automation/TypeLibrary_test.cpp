// The generated tables against the description: every interface and member
// is found by name and by dispatch id, and sits at its vtable slot.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/automation/TypeLibrary.h"
#include "typelib/generated/color.h"
#include "typelib/generated/figure.h"
#include "typelib/generated/figure_constants.h"
#include "typelib/generated/library.h"
#include "typelib/generated/values.h"
#include "typelib/generated/values_constants.h"
#include "typelib/generated/xproperty.h"

namespace {

// Changes ASCII letters only, so the outcome does not depend on a locale and the underscore of a
// name like _NewEnum stays as it is.
std::u16string Cased(const char16_t* name, bool upper) {
  std::u16string out(name);
  for (char16_t& c : out) {
    if (upper && c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    if (!upper && c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return out;
}

// Takes the names by value because GetIDsOfNames wants pointers to writable strings, and these
// must stay put during the call. The first name is the member, later ones are its parameters, and
// the ids come back in the same order. Each id starts as 12345, so one that the lookup leaves
// unwritten shows up as a wrong id.
HRESULT IdsOf(ITypeInfo* info, std::vector<std::u16string> names, std::vector<DISPID>& ids) {
  std::vector<LPOLESTR> pointers;
  for (std::u16string& n : names) pointers.push_back(n.data());
  ids.assign(names.size(), 12345);
  return info->GetIDsOfNames(pointers.data(), static_cast<UINT>(pointers.size()), ids.data());
}

// Compares without case, as the name lookup does. A vtable-only member can share its name with a
// dispatchable one; the name then resolves to that one, and the caller must not expect
// DISP_E_UNKNOWNNAME.
bool HasDispatchableNamed(const KxTypeInfo& info, const char16_t* name) {
  for (const KxMemberDesc* m : info.Members())
    if (m->dispatchable && Cased(m->name, true) == Cased(name, true)) return true;
  return false;
}

TEST(TypeLibrary, EveryMemberIsFoundByNameAndByDispatchId) {
  const KxTypeLibrary library(QuarnTypeLibrary);
  ASSERT_EQ(library.TypeInfos().size(), QuarnTypeLibrary.interfaceCount);
  for (UINT n = 0; n < QuarnTypeLibrary.interfaceCount; ++n) {
    const KxInterfaceDesc& desc = *QuarnTypeLibrary.interfaces[n];
    const std::u16string where(desc.name);
    KxTypeInfo* info = library.Find(desc.iid);
    ASSERT_NE(info, nullptr) << "interface " << n;
    EXPECT_EQ(&info->Description(), &desc);

    // Slots 0 to 2 are IUnknown's and 3 to 6 are IDispatch's, so an interface's first own member
    // sits at 7. The count moves on before the dispatchable check below, because vtable-only
    // members take up a slot too.
    WORD slot = 7;
    for (const KxMemberDesc* m : info->Members()) {
      const std::u16string wide(m->name);
      const std::string member =
          std::string(wide.begin(), wide.end()) + " of " + std::string(where.begin(), where.end());
      EXPECT_EQ(m->vtableSlot, slot++) << member;
      std::vector<DISPID> ids;
      if (!m->dispatchable) {
        if (!HasDispatchableNamed(*info, m->name)) {
          EXPECT_EQ(IdsOf(info, {m->name}, ids), DISP_E_UNKNOWNNAME) << member << " is reached by vtable only";
        }
        continue;
      }
      for (bool upper : {false, true}) {
        ASSERT_EQ(IdsOf(info, {Cased(m->name, upper)}, ids), S_OK) << member;
        EXPECT_EQ(ids[0], m->dispid) << member;
      }
      // The id alone is not enough: in COM a property's get and put share one dispatch id, and the
      // kind picks between them.
      EXPECT_EQ(info->FindMember(m->dispid, static_cast<WORD>(m->kind)), m) << member;

      BSTR name = nullptr;
      ASSERT_EQ(info->GetDocumentation(m->dispid, &name, nullptr, nullptr, nullptr), S_OK) << member;
      EXPECT_EQ(Cased(name, true), Cased(m->name, true)) << member;
      // The BSTR from GetDocumentation belongs to the caller.
      SysFreeString(name);

      for (UINT p = 0; p < m->paramCount; ++p) {
        // A late-bound caller receives the return value as the result and never names it as an
        // argument. The other parameters have their zero-based position as id, so the second one
        // gets 1.
        if (m->params[p].flags & KX_PARAM_RETVAL) continue;
        ASSERT_EQ(IdsOf(info, {m->name, m->params[p].name}, ids), S_OK) << member;
        EXPECT_EQ(ids[1], static_cast<DISPID>(p)) << member << " parameter " << p;
      }
    }
  }
}

// GuidToString writes braces and upper-case hex digits, so the expected texts must be spelled that
// way to compare equal.
TEST(TypeLibrary, InterfaceIdsAreThoseOfTheDescription) {
  const struct {
    IID iid;
    const char16_t* text;
  } cases[] = {
      {IID_kxObject, u"{FD85B6B3-92FE-4F1B-8350-B44F691BB512}"},
      {IID_kxPrimary, u"{857B07C8-8B00-404E-B899-6F4B134841F9}"},
      {IID_kxFigure, u"{F1D49451-9659-4B19-997E-2703D71D9EEF}"},
      {IID_kxColor, u"{CB6B8CCA-2D17-4A49-B4D8-8E9EE5227C69}"},
      {IID_kxPalette, u"{AEBE49F0-8F2A-4DDA-A27A-18ABBD2A0842}"},
      {IID_kxxyz, u"{713A8626-1FAE-4F6F-B135-39581C633101}"},
      {IID_kxxyzlist, u"{09D5EA7F-139A-4D84-86EC-5671F0893D23}"},
      {IID_kxmatrix, u"{FA2687D5-2E55-47E9-A29D-F1791D5207C9}"},
      {IID_kxXProperty, u"{A3520D76-4671-4ABD-B98E-27EEE299E2DD}"},
      {IID_kxXProperties, u"{B08DB2C5-3B75-44A4-85FA-5B5C3E325311}"},
  };
  for (const auto& c : cases) EXPECT_EQ(GuidToString(c.iid), c.text);
  EXPECT_EQ(GuidToString(QuarnTypeLibrary.guid), u"{E08797F5-B27F-43AF-BA43-1C13765FF3C6}");
}

// Slots and dispatch ids that clients compiled against the interfaces rely on.
TEST(TypeLibrary, MembersSitWhereClientsCallThem) {
  // Built here from the tables, so the test does not depend on what the module's cache holds.
  const KxTypeLibrary library(QuarnTypeLibrary);
  // Ids and slots are written out by hand. The test over every member compares the tables with
  // themselves and would still pass if a member moved along with its entry; this one would fail.
  // The hexadecimal 0x1388 is 5000, so objectptr has the same id in kxFigure and kxXProperty.
  const struct {
    IID iid;
    const char16_t* name;
    KxMemberKind kind;
    DISPID dispid;
    WORD slot;
  } cases[] = {
      {IID_kxFigure, u"objectptr", KxMemberKind::PropertyGet, 0x1388, 7},
      {IID_kxFigure, u"Deleted", KxMemberKind::PropertyPut, 0x1000, 19},
      {IID_kxFigure, u"LayerName", KxMemberKind::PropertyGet, 0x2, 20},
      {IID_kxFigure, u"PenStyle", KxMemberKind::PropertyGet, 0x5, 25},
      {IID_kxFigure, u"Break", KxMemberKind::Method, 0xfbf, 35},
      {IID_kxFigure, u"GetPolyFace", KxMemberKind::Method, 0x13f1, 54},
      {IID_kxXProperty, u"objectptr", KxMemberKind::PropertyGet, 5000, 7},
      {IID_kxXProperty, u"Type", KxMemberKind::PropertyPut, 2, 13},
      {IID_kxXProperties, u"FindName", KxMemberKind::Method, 103, 21},
      {IID_kxColor, u"ColorValue", KxMemberKind::PropertyGet, 11, 27},
      {IID_kxxyz, u"SetValueEx", KxMemberKind::Method, 9, 18},
      {IID_kxxyzlist, u"_NewEnum", KxMemberKind::PropertyGet, DISPID_NEWENUM, 9},
      {IID_kxmatrix, u"MatrixProperties", KxMemberKind::PropertyGet, 18, 21},
  };
  for (const auto& c : cases) {
    const std::string name(c.name, c.name + std::char_traits<char16_t>::length(c.name));
    const KxMemberDesc* m = library.Find(c.iid)->FindMember(c.dispid, static_cast<WORD>(c.kind));
    ASSERT_NE(m, nullptr) << name;
    EXPECT_EQ(std::u16string(m->name), c.name);
    EXPECT_EQ(m->vtableSlot, c.slot) << name;
  }
  // Checked while compiling, so a changed constant stops the build before any test runs.
  static_assert(KxPenByLayer == 999 && KxPenByBlock == 998 && KxLineTypePHANTOMX2 == 123);
  static_assert(LW_BYLAYER == -1 && LW_211 == 211 && KxHightLightInvisible == 2 && VALID == 1);
}

TEST(TypeLibrary, ModuleCacheTakesTheLibrarysLocale) {
  // The cache is shared by the whole module, so whatever an earlier test loaded has to go first.
  KxReleaseTypeInfos();
  EXPECT_EQ(KxGetCachedTypeInfo(IID_kxColor), nullptr);
  // Locale 7 is asked for but the cache records 9, the library's own. The later load for 9
  // therefore finds it filled and keeps the same objects, and pointers fetched before stay good.
  ASSERT_TRUE(KxLoadTypeInfos(7));
  EXPECT_EQ(KxGetTypeLibLcid(), 9u);
  ITypeInfo* colour = KxGetCachedTypeInfo(IID_kxColor);
  ASSERT_NE(colour, nullptr);
  ASSERT_TRUE(KxLoadTypeInfos(9));
  EXPECT_EQ(KxGetCachedTypeInfo(IID_kxColor), colour) << "already loaded for that locale";
  // An interface the library does not describe gives null.
  EXPECT_EQ(KxGetCachedTypeInfo(IID_IDispatch), nullptr);

  // Type information handed out outlives the cache.
  colour->AddRef();
  KxReleaseTypeInfos();
  TYPEATTR* attr = nullptr;
  ASSERT_EQ(colour->GetTypeAttr(&attr), S_OK);
  EXPECT_EQ(attr->guid, IID_kxColor);
  // The attributes go back to the object that gave them, so this has to come before the last
  // Release.
  colour->ReleaseTypeAttr(attr);
  colour->Release();
}

}  // namespace
