// The figure's automation interface, driven by name as a scripting client
// drives it and through the vtable for the members past the type library;
// FromDispatch accepts only objects of this module.

#include <gtest/gtest.h>

#include <vector>

#include "core/automation/TypeLibrary.h"
#include "core/figure/Figure.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectRef.h"
#include "core/values/MatrixValue.h"
#include "platform/com/SafeArray.h"
#include "tests/support/LateBoundClient.h"
#include "typelib/generated/color.h"

namespace {

using quarn::test::GetByName;
using quarn::test::IdOf;
using quarn::test::PutByName;

// A figure whose signed area is negative, as a counter-clockwise outline gives.
class NegativeAreaFigure : public CKxFigure {
 public:
  // The Area property reads this back as 12.5: the interface reports the size without the sign,
  // while the figure keeps the signed value.
  double GetArea() override { return -12.5; }
};

// A figure whose clone and polyface are new figures counted while they live.
class MakingFigure : public CKxFigure {
 public:
  // One count shared by all instances. The constructor raises it and the destructor lowers it, so
  // a reference too many on a copy shows as a count that does not fall back after Release.
  static inline int s_alive = 0;
  MakingFigure() { ++s_alive; }
  ~MakingFigure() override { --s_alive; }
  CKxFigure* Clone() override { return Made(); }
  CKxFigure* GetPolyFace(int) override { return Made(); }

 private:
  // Hands out a raw pointer without a KxObjectRef around it, so the receiver takes over the
  // reference the new figure starts with and must release it.
  static CKxFigure* Made() {
    auto* made = new MakingFigure;
    made->EnableAutomation();
    return made;
  }
};

// A figure with the type code of another class.
class CodedFigure : public CKxFigure {
 public:
  // The name is the same for each code, so a difference in what two such figures answer comes from
  // the type code alone.
  explicit CodedFigure(DWORD code) : CKxFigure(code, u"KXCODED") {}
};

// A figure that answers kxFigure itself, with its built-in IDispatch.
class SelfAnsweringFigure : public CKxFigure {
 public:
  SelfAnsweringFigure() { EnableAutomation(); }
  void* GetInterface(const IID& iid) override {
    // FALSE follows the MFC convention of returning the pointer without a new reference. The
    // callers go through ExternalQueryInterface and release what they get once.
    if (iid == IID_kxFigure) return GetIDispatch(FALSE);
    return CKxFigure::GetInterface(iid);
  }
};

// A figure that keeps the matrices it is transformed by.
class TransformedFigure : public CKxFigure {
 public:
  // Records the call and does not pass it to the base class, so the length of the two vectors is
  // the number of calls that reached the figure.
  void Transformby(const KxMatrix& m, int flag) override {
    matrices.push_back(m);
    flags.push_back(flag);
  }
  std::vector<KxMatrix> matrices;
  std::vector<int> flags;
};

// The result is borrowed: it must not be released and is valid only while the figure lives.
// Dropping the query's reference at once also puts the count back, which lets a later test expect
// exactly 2 after one more query.
kxFigure* FaceOf(CKxFigure& figure) {
  kxFigure* face = nullptr;
  EXPECT_EQ(figure.ExternalQueryInterface(IID_kxFigure, reinterpret_cast<void**>(&face)), S_OK);
  face->Release();  // the figure's own reference keeps it
  return face;
}

class FigureInterface : public ::testing::Test {
 protected:
  // GoogleTest constructs the fixture members before it calls SetUp, so the face already exists
  // when the type information is loaded. A failed ASSERT here keeps the test body from running.
  void SetUp() override { ASSERT_TRUE(KxLoadTypeInfos(9)); }

  // Must stay declared before the face, because members are initialised in order of declaration
  // and the face is queried from this figure.
  KxObjectRef<CKxFigure> figure = KxMakeObject<CKxFigure>();
  kxFigure* face = FaceOf(*figure);
};

TEST_F(FigureInterface, PenStyleByNameMapsTheByLayerAndByBlockCodes) {
  EXPECT_EQ(GetByName(face, u"PenStyle").get().iVal, 999) << "a new figure is by layer";
  struct Case {
    SHORT written;
    WORD stored;
    SHORT readBack;
  };
  // Two client numbers are translated in both directions: 998 is stored as 0xFFFE and 999 as
  // 0xFFFF. Other styles, here 5 and 0, pass through unchanged.
  const Case cases[] = {{998, 0xFFFE, 998}, {999, 0xFFFF, 999}, {5, 5, 5}, {0, 0, 0}};
  for (const Case& c : cases) {
    // The name is written here in lower case and read below in upper case, so the lookup has to
    // ignore case.
    EXPECT_EQ(PutByName(face, u"penstyle", CVariant(c.written)), S_OK);
    EXPECT_EQ(figure->GetPenStyle(), c.stored) << c.written;
    EXPECT_EQ(GetByName(face, u"PENSTYLE").get().iVal, c.readBack) << c.written;
  }
}

TEST_F(FigureInterface, ReadsByName) {
  figure->SetLabelText(u"door");
  EXPECT_EQ(GetByName(face, u"Visible").get().iVal, 1) << "true is 1, not -1";
  const CVariant label = GetByName(face, u"Label");
  ASSERT_EQ(label.vt(), VT_BSTR);
  EXPECT_EQ(std::u16string(label.get().bstrVal), u"door");
  EXPECT_EQ(GetByName(face, u"ID").get().lVal, figure->GetID());
  EXPECT_EQ(GetByName(face, u"Deleted").get().boolVal, 0);

  // Kept in a variable because FaceOf returns a borrowed pointer; the figure must outlive the
  // read.
  auto negative = KxMakeObject<NegativeAreaFigure>();
  EXPECT_EQ(GetByName(FaceOf(*negative), u"Area").get().dblVal, 12.5);
}

TEST_F(FigureInterface, PropertiesByNameKeepTheirSignedAndLimitedForms) {
  // The stored weight is 16 bits wide and is read as a signed number, so 0xFFFF arrives in the
  // LONG as -1 and not as 65535.
  EXPECT_EQ(GetByName(face, u"LineWeight").get().lVal, -1) << "0xFFFF is LW_BYLAYER";
  EXPECT_EQ(PutByName(face, u"LineWeight", CVariant(LONG{13})), S_OK);
  EXPECT_EQ(figure->GetLineWeight(), 13);
  EXPECT_EQ(GetByName(face, u"LineWeight").get().lVal, 13);

  EXPECT_EQ(PutByName(face, u"HighLight", CVariant(LONG{KxHightLightDot})), S_OK);
  EXPECT_EQ(GetByName(face, u"HighLight").get().lVal, KxHightLightDot);
  // The state was set to KxHightLightDot first, so an ignored write can be told from one that
  // resets the state. The put still reports S_OK.
  EXPECT_EQ(PutByName(face, u"HighLight", CVariant(LONG{7})), S_OK);
  EXPECT_EQ(GetByName(face, u"HighLight").get().lVal, KxHightLightDot) << "a state above 2 is ignored";

  struct Case {
    const char16_t* name;
    double value;
  };
  for (const Case& c : {Case{u"PenWidth", 0.35}, Case{u"Thickness", 2.5}, Case{u"LineTypeScale", 4.0}}) {
    EXPECT_EQ(PutByName(face, c.name, CVariant(c.value)), S_OK);
    // The message is the first three characters of the name, narrowed to char, such as "Pen"; a
    // name added to this list needs at least three.
    EXPECT_EQ(GetByName(face, c.name).get().dblVal, c.value) << std::string(c.name, c.name + 3);
  }
  // The accented letter lies outside ASCII, so the text must survive both directions as UTF-16.
  for (const char16_t* name : {u"Label", u"URL", u"ToolTip"}) {
    EXPECT_EQ(PutByName(face, name, CVariant(u"text \u00e9")), S_OK);
    EXPECT_EQ(std::u16string(GetByName(face, name).get().bstrVal), u"text \u00e9");
  }
}

// The live count is traced through each call: 1 for the maker, 2 once a copy exists, 1 again after
// a single Release. If the interface added a reference and kept the one from Made, the count would
// stay at 2.
TEST_F(FigureInterface, CopyAndPolyFaceCarryTheCallersOnlyReference) {
  auto maker = KxMakeObject<MakingFigure>();
  kxFigure* makerFace = FaceOf(*maker);
  ASSERT_EQ(MakingFigure::s_alive, 1);

  kxPrimary* copy = nullptr;
  ASSERT_EQ(makerFace->Copy(&copy), S_OK);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(FromDispatch(copy), maker.get());
  EXPECT_EQ(MakingFigure::s_alive, 2);
  copy->Release();
  EXPECT_EQ(MakingFigure::s_alive, 1) << "the copy lives on the caller's reference alone";

  IDispatch* mesh = nullptr;
  // MakingFigure ignores the number passed here; the call is about who owns the returned mesh.
  ASSERT_EQ(makerFace->GetPolyFace(8, &mesh), S_OK);
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(MakingFigure::s_alive, 2);
  mesh->Release();
  EXPECT_EQ(MakingFigure::s_alive, 1);

  // The pointer starts as a non-null dummy, so a null afterwards proves that the call wrote to it.
  // Other tests here preset their out parameters for the same reason.
  kxPrimary* none = reinterpret_cast<kxPrimary*>(1);
  EXPECT_EQ(face->Copy(&none), S_OK);
  EXPECT_EQ(none, nullptr) << "no clone, no copy";
}

TEST_F(FigureInterface, HandlePutStoresTheTextOnly) {
  EXPECT_EQ(PutByName(face, u"Handle", CVariant(u"1F")), S_OK);
  EXPECT_EQ(std::u16string(figure->GetHandle()), u"1F");
}

TEST_F(FigureInterface, DeletedFalseMakesAnErasedFigureLiveAgain) {
  // The figure has to be erased first, or writing false would change nothing and the test would
  // prove nothing.
  figure->SetDeleted(TRUE);
  EXPECT_EQ(PutByName(face, u"Deleted", CVariant(VARIANT_BOOL{0})), S_OK);
  EXPECT_FALSE(figure->IsDeleted());
}

TEST_F(FigureInterface, AnswersItsInterfacesOnTheFiguresCount) {
  // Each interface must share the figure's own count: it goes from 1 to 2 on the query and back to
  // 1 on Release. An interface with a separate count would leave m_dwRef at 1.
  for (const IID* iid : {&IID_IUnknown, &IID_IDispatch, &IID_kxObject, &IID_kxPrimary, &IID_kxFigure}) {
    IUnknown* asked = nullptr;
    ASSERT_EQ(face->QueryInterface(*iid, reinterpret_cast<void**>(&asked)), S_OK);
    EXPECT_EQ(figure->m_dwRef.load(), 2);
    asked->Release();
    EXPECT_EQ(figure->m_dwRef.load(), 1);
  }
  void* none = reinterpret_cast<void*>(1);
  // COM requires a refused query to set the out pointer to null as well as to return
  // E_NOINTERFACE.
  EXPECT_EQ(face->QueryInterface(IID_kxColor, &none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);
}

TEST_F(FigureInterface, TableRecordsDoNotAnswerKxFigure) {
  struct Case {
    DWORD code;
    bool answers;
  };
  // Drawable codes such as line and viewport answer kxFigure, and the table records do not. All of
  // them still answer kxPrimary, which the second query in the loop checks.
  const Case cases[] = {{kxTypeLine, true},    {kxTypeViewPort, true},   {kxTypeLayer, false},   {kxTypeBlock, false},
                        {kxTypeLayout, false}, {kxTypeTextStyle, false}, {kxTypeDimStyle, false}};
  for (const Case& c : cases) {
    auto coded = KxMakeObject<CodedFigure>(c.code);
    void* asked = nullptr;
    const HRESULT hr = coded->ExternalQueryInterface(IID_kxFigure, &asked);
    EXPECT_EQ(hr == S_OK, c.answers) << c.code;
    // Released before the second query, which reuses the variable and would otherwise overwrite a
    // pointer that still owns a reference.
    if (asked) static_cast<IUnknown*>(asked)->Release();
    EXPECT_EQ(coded->ExternalQueryInterface(IID_kxPrimary, &asked), S_OK) << c.code;
    static_cast<IUnknown*>(asked)->Release();
  }
}

// For kxFigure the override of GetInterface wins and the built-in IDispatch comes back. For
// kxPrimary the override defers to CKxFigure, so a different pointer is expected.
TEST_F(FigureInterface, ADerivedClassesOwnAnswerComesFirst) {
  auto self = KxMakeObject<SelfAnsweringFigure>();
  void* asked = nullptr;
  ASSERT_EQ(self->ExternalQueryInterface(IID_kxFigure, &asked), S_OK);
  EXPECT_EQ(asked, static_cast<void*>(self->GetIDispatch(FALSE)));
  static_cast<IUnknown*>(asked)->Release();
  ASSERT_EQ(self->ExternalQueryInterface(IID_kxPrimary, &asked), S_OK);
  EXPECT_NE(asked, static_cast<void*>(self->GetIDispatch(FALSE))) << "the rest is the nested object";
  static_cast<IUnknown*>(asked)->Release();
}

TEST_F(FigureInterface, TypeInformationHasOneIndex) {
  UINT count = 0;
  EXPECT_EQ(face->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 1u);
  ITypeInfo* info = reinterpret_cast<ITypeInfo*>(1);
  // Index 0 is the only one that exists, so 1 is already out of range. The failure also clears the
  // out pointer.
  EXPECT_EQ(face->GetTypeInfo(1, LOCALE_USER_DEFAULT, &info), DISP_E_BADINDEX);
  EXPECT_EQ(info, nullptr);
  ASSERT_EQ(face->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info), S_OK);
  ASSERT_NE(info, nullptr);
  info->Release();
}

TEST_F(FigureInterface, IntersectWithRefusesWhatIsNoFigureOfThisModule) {
  CVariant points;
  EXPECT_EQ(face->IntersectWith(nullptr, KxIntOnBothOperands, points.out()), E_INVALIDARG);
  EXPECT_EQ(points.vt(), VT_EMPTY);

  auto other = KxMakeObject<CKxFigure>();
  // Checks only that a figure of this module is accepted; what the intersection holds is not
  // looked at.
  EXPECT_EQ(face->IntersectWith(FaceOf(*other), KxIntOnBothOperands, points.out()), S_OK);
}

TEST_F(FigureInterface, IntersectWithByNameReportsTheRefusedEntity) {
  // A plain VARIANT is enough, since a null dispatch pointer leaves nothing to release.
  VARIANT entity;
  VariantInit(&entity);
  entity.vt = VT_DISPATCH;
  entity.pdispVal = nullptr;
  // DISPPARAMS holds the arguments last to first, so the option comes before the entity although
  // the entity is the first parameter. The array takes a copy of the temporary's VARIANT, which is
  // fine for a LONG because it owns nothing.
  VARIANT args[] = {CVariant(LONG{KxIntOnBothOperands}).get(), entity};
  DISPPARAMS params{args, nullptr, 2, 0};
  CVariant result;
  EXCEPINFO info{};
  const HRESULT hr = face->Invoke(IdOf(face, u"IntersectWith"), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params,
                                  result.out(), &info, nullptr);
  // The same refusal has two forms. A vtable call returns E_INVALIDARG itself, while Invoke
  // returns DISP_E_EXCEPTION and carries E_INVALIDARG in the scode of EXCEPINFO.
  EXPECT_EQ(hr, DISP_E_EXCEPTION);
  EXPECT_EQ(info.scode, E_INVALIDARG);
  EXPECT_EQ(result.vt(), VT_EMPTY);
  // The caller of Invoke owns the three strings. SysFreeString accepts null, and the structure was
  // zeroed, so strings that were not filled in need no check.
  SysFreeString(info.bstrSource);
  SysFreeString(info.bstrDescription);
  SysFreeString(info.bstrHelpFile);
}

TEST_F(FigureInterface, XPropertiesByNameIsTheFiguresList) {
  // A figure without extended properties still gives a list object, whose Count is 0, and not a
  // null pointer.
  const CVariant list = GetByName(face, u"XProperties");
  ASSERT_EQ(list.vt(), VT_DISPATCH);
  ASSERT_NE(list.get().pdispVal, nullptr);
  EXPECT_EQ(GetByName(list.get().pdispVal, u"Count").get().lVal, 0);
}

TEST_F(FigureInterface, TransformbyReadsOnlyMatrixObjectsOfThisModule) {
  auto moved = KxMakeObject<TransformedFigure>();
  kxFigure* movedFace = FaceOf(*moved);
  KxMatrix shift;
  KxMatrix::Translation(1, 2, 3, shift);
  Ckxmatrix* matrix = Ckxmatrix::Create(shift);
  EXPECT_EQ(movedFace->Transformby(matrix), S_OK);
  ASSERT_EQ(moved->matrices.size(), 1u);
  // The matrix is stored row by row with the translation in the last column, so x sits at 0 * 4 +
  // 3 = 3 and y at 1 * 4 + 3 = 7.
  EXPECT_EQ(moved->matrices[0].m[3], 1.0);
  EXPECT_EQ(moved->matrices[0].m[7], 2.0);
  EXPECT_EQ(moved->flags[0], 1);
  matrix->Release();

  // Null and a foreign kind of object are skipped without an error: the result is S_OK, but the
  // figure's own Transformby is not called, so the list still has one entry.
  EXPECT_EQ(movedFace->Transformby(nullptr), S_OK);
  EXPECT_EQ(movedFace->Transformby(face), S_OK) << "a figure is no matrix";
  EXPECT_EQ(moved->matrices.size(), 1u) << "nothing else is read as a matrix";
}

TEST_F(FigureInterface, BreakWithAPointThatDoesNotConvertGivesFalse) {
  kxFigure* self = nullptr;
  kxFigure* made = reinterpret_cast<kxFigure*>(1);
  // Starts as true (-1), so the 0 expected below must have been written by the call. The HRESULT
  // is S_OK even though nothing was broken, and a client has to look at this value.
  VARIANT_BOOL result = -1;
  EXPECT_EQ(face->Break(CVariant(u"no point").get(), CVariant(1.0).get(), &self, &made, &result), S_OK);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(self, nullptr) << "this entity stays as passed";
}

TEST_F(FigureInterface, ExplodeOfAFigureWithoutPartsLeavesTheResultEmpty) {
  CVariant parts;
  // Success does not promise an array: a client must check the variant's type before reading the
  // parts.
  EXPECT_EQ(face->Explode(0, parts.out()), S_OK);
  EXPECT_EQ(parts.vt(), VT_EMPTY);
}

TEST_F(FigureInterface, ExtrasThroughTheVtable) {
  auto* extras = static_cast<kxFigureExtras*>(face);
  // Unlike Visible, which reads as 1, this property gives back the -1 that was written.
  EXPECT_EQ(extras->put_ShowGrips(-1), S_OK);
  EXPECT_TRUE(figure->IsGripsShown());
  SHORT shown = 0;
  EXPECT_EQ(extras->get_ShowGrips(&shown), S_OK);
  EXPECT_EQ(shown, -1) << "the flag is kept whole";
  EXPECT_EQ(extras->Reserved(CVariant().get(), 1, 2, 3), S_OK);
  IDispatch* layer = reinterpret_cast<IDispatch*>(1);
  EXPECT_EQ(extras->get_Layer(&layer), S_OK);
  EXPECT_EQ(layer, nullptr) << "no layer table";
}

// A client's own implementation of kxObject that reports a live object's number.
class ForeignObject final : public kxObject {
 public:
  // Lives on the test's stack, so the reference counting is a dummy: AddRef and Release return a
  // constant and nothing is ever deleted.
  explicit ForeignObject(LONG_PTR claimed) : m_claimed(claimed) {}
  HRESULT QueryInterface(REFIID riid, void** out) override {
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_kxObject) {
      *out = this;
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }
  // Returns whatever number the test chose, which lets a foreign object present the same number as
  // a real figure.
  HRESULT get_objectptr(LONG_PTR* out) override {
    *out = m_claimed;
    return S_OK;
  }

 private:
  LONG_PTR m_claimed;
};

TEST_F(FigureInterface, FromDispatchGivesOnlyObjectsOfThisModule) {
  EXPECT_EQ(FromDispatch(nullptr), nullptr);
  // FromDispatch must find the same figure whichever of its interfaces the client happens to hold.
  for (const IID* iid : {&IID_IUnknown, &IID_IDispatch, &IID_kxObject, &IID_kxPrimary, &IID_kxFigure}) {
    IUnknown* asked = nullptr;
    ASSERT_EQ(face->QueryInterface(*iid, reinterpret_cast<void**>(&asked)), S_OK);
    EXPECT_EQ(FromDispatch(asked), figure.get());
    asked->Release();
  }
  LONG_PTR number = 0;
  ASSERT_EQ(face->get_objectptr(&number), S_OK);
  // Reports exactly the number the real figure reports, so a check that relied on the number alone
  // would return the figure here.
  ForeignObject claimsTheFigure(number);
  EXPECT_EQ(FromDispatch(&claimsTheFigure), nullptr) << "another object's number is not trusted";
  // Reports the address of a live object that is not a figure. It has to be declared after the
  // object whose address it takes.
  ForeignObject claimsAnAddress(reinterpret_cast<LONG_PTR>(&claimsTheFigure));
  EXPECT_EQ(FromDispatch(&claimsAnAddress), nullptr);
}

}  // namespace
