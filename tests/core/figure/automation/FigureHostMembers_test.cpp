// The figure's automation members that reach past the figure: the control's
// modify hooks around a transformation, the view's grip drawing, a handle a
// client gives, the parts Explode hands out, and the id clients see.

#include <gtest/gtest.h>

#include <vector>

#include "core/object/ObjectRef.h"
#include "core/values/MatrixValue.h"
#include "platform/com/SafeArray.h"
#include "tests/core/figure/FigureTestHost.h"

namespace {

// A figure that keeps the matrices it is given and explodes into parts.
class PartsFigure : public CKxFigure {
 public:
  // Constructed minus destroyed figures, shared by all tests of the program. An absolute
  // expectation such as 3 therefore holds only if earlier tests left no figure behind.
  static inline int live = 0;
  PartsFigure() : CKxFigure(7, u"KXPARTS") {
    ++live;
    EnableAutomation();
  }
  ~PartsFigure() override { --live; }

  // The figure is not moved; the number of stored matrices tells how many transformations got past
  // the hooks.
  void Transformby(const KxMatrix& m, int) override { matrices.push_back(m); }
  // Notes both flags exactly as they arrive, so a test can see what the automation call made of
  // the client's arguments. With an owner list a part ends up in two lists and needs a reference
  // for each; without one, its first reference goes to target alone.
  void Explode(CKxObList& target, LONG keep, LONG addToOwner) override {
    keeps.push_back(keep);
    owners.push_back(addToOwner);
    for (int i = 0; i < parts; ++i) {
      auto* part = new PartsFigure;
      // Only two labels exist, so the order can be checked for up to two parts.
      part->SetLabelText(CString(i == 0 ? u"first" : u"second"));
      if (addToOwner && GetOwnerList()) {
        GetOwnerList()->Add(part);
        part->ExternalAddRef();  // target takes a reference of its own
      }
      target.Add(part);
    }
    // Comes after the loop, which still needs the figure's owner list.
    if (!keep) Erase();
  }

  // Zero by default, and so also for the parts that Explode creates.
  int parts = 0;
  std::vector<KxMatrix> matrices;
  std::vector<LONG> keeps;
  std::vector<LONG> owners;
};

// Returns a borrowed interface: it is valid as long as the figure lives, and the caller must not
// release it.
kxFigure* FaceOf(CKxFigure& figure) {
  kxFigure* face = nullptr;
  EXPECT_EQ(figure.ExternalQueryInterface(IID_kxFigure, reinterpret_cast<void**>(&face)), S_OK);
  face->Release();  // the figure's own reference keeps it
  return face;
}

// The figure reaches the control by way of its list and the document, and the view by way of the
// control. Tests take links out of this chain to see what is left.
class FigureHostMembers : public ::testing::Test {
 protected:
  FigureHostMembers() {
    document.control = &control;
    control.view = &view;
    list->SetDocument(&document);
    figure = new PartsFigure;
    list->Add(figure);
    face = FaceOf(*figure);
  }

  CQUARNDataBase document;
  quarn::test::TestControl control;
  quarn::test::TestView view;
  KxObjectRef<CKxObList> list = KxMakeObject<CKxObList>();
  PartsFigure* figure = nullptr;
  kxFigure* face = nullptr;
};

// ---- the modify hooks around Transformby ----

TEST_F(FigureHostMembers, TransformbyAsksTheControlBeforeAndTellsItAfter) {
  // Create gives the test a reference of its own, returned by the Release at the end.
  Ckxmatrix* matrix = Ckxmatrix::Create(KxMatrix());
  EXPECT_EQ(face->Transformby(matrix), S_OK);
  ASSERT_EQ(control.hooks.size(), 2u);
  EXPECT_TRUE(control.hooks[0].before);
  EXPECT_EQ(control.hooks[0].code, 312);
  // A transformation has no single new value to show, so the hook is passed an empty variant. The
  // code 312 is the same in both calls, which lets a control pair them.
  EXPECT_EQ(control.hooks[0].value, VT_EMPTY);
  EXPECT_EQ(control.hooks[0].figure, figure->GetIDispatch(FALSE));
  EXPECT_FALSE(control.hooks[1].before);
  EXPECT_EQ(control.hooks[1].code, 312);
  EXPECT_EQ(figure->matrices.size(), 1u);
  matrix->Release();
}

TEST_F(FigureHostMembers, AVetoLeavesTheFigureAsItWas) {
  control.vetoModify = true;
  Ckxmatrix* matrix = Ckxmatrix::Create(KxMatrix());
  // A veto is not an error: the client gets S_OK and can't tell from the result that nothing
  // happened.
  EXPECT_EQ(face->Transformby(matrix), S_OK);
  EXPECT_TRUE(figure->matrices.empty());
  ASSERT_EQ(control.hooks.size(), 1u) << "no after hook for a change that did not happen";
  matrix->Release();
}

TEST_F(FigureHostMembers, WithoutAMatrixOnlyTheBeforeHookIsAsked) {
  // The control is asked before the matrix is looked at. With no matrix there is no change, hence
  // no second hook.
  EXPECT_EQ(face->Transformby(nullptr), S_OK);
  EXPECT_TRUE(figure->matrices.empty());
  ASSERT_EQ(control.hooks.size(), 1u);
  EXPECT_TRUE(control.hooks[0].before);
}

TEST_F(FigureHostMembers, AFigureWithoutControlIsTransformedWithoutHooks) {
  // Never added to a list and given no document, so there is no way from it to a control.
  const auto free = KxMakeObject<PartsFigure>();
  Ckxmatrix* matrix = Ckxmatrix::Create(KxMatrix());
  EXPECT_EQ(FaceOf(*free)->Transformby(matrix), S_OK);
  EXPECT_EQ(free->matrices.size(), 1u);
  EXPECT_TRUE(control.hooks.empty());
  matrix->Release();
}

// ---- DrawGrips ----

TEST_F(FigureHostMembers, DrawGripsHasTheViewDrawThem) {
  auto* extras = static_cast<kxFigureExtras*>(face);
  EXPECT_EQ(extras->DrawGrips(), S_OK);
  EXPECT_EQ(view.gripsDrawn, (std::vector<const CKxFigure*>{figure}));
  EXPECT_TRUE(view.invalidated.empty()) << "drawn, not only invalidated";

  control.view = nullptr;
  // A missing view is accepted quietly: the call still succeeds, and the count stays at the one
  // drawing from before.
  EXPECT_EQ(extras->DrawGrips(), S_OK);
  EXPECT_EQ(view.gripsDrawn.size(), 1u);
}

// ---- Handle ----

TEST_F(FigureHostMembers, AHandleAnotherObjectHoldsIsRefused) {
  const auto other = KxMakeObject<PartsFigure>();
  other->SetHandleText(u"2A");
  figure->SetHandleText(u"10");
  // The figure itself is among the holders, so the check has to leave out the object that asks;
  // otherwise giving it its own "10" again would fail.
  document.handleHolders = {other.get(), figure};

  // The other object holds "2A", so this also shows that the comparison ignores case.
  EXPECT_EQ(figure->put_Handle(u"2a"), E_INVALIDARG);
  EXPECT_EQ(std::u16string(figure->GetHandle()), u"10");
  EXPECT_FALSE(document.modified);

  EXPECT_EQ(figure->put_Handle(u"10"), S_OK) << "its own handle is no other's";
  EXPECT_EQ(figure->put_Handle(u"3B"), S_OK);
  EXPECT_EQ(std::u16string(figure->GetHandle()), u"3B");
  EXPECT_EQ(document.corrected.back(), "3B") << "the counter is raised past it";
  // Accepting a handle does not mark the document as modified, just as refusing one does not.
  EXPECT_FALSE(document.modified);
}

TEST_F(FigureHostMembers, AFreeFigureTakesAnyHandle) {
  const auto free = KxMakeObject<PartsFigure>();
  EXPECT_EQ(free->put_Handle(u"2A"), S_OK);
  EXPECT_EQ(std::u16string(free->GetHandle()), u"2A");
  // Without a document there is no one to ask about duplicates and no counter to correct.
  EXPECT_TRUE(document.corrected.empty());
}

// ---- Explode ----

// The parts of an Explode result, each asked back for its native figure.
std::vector<CKxFigure*> PartsOf(const CVariant& result) {
  std::vector<CKxFigure*> parts;
  EXPECT_EQ(result.vt(), VT_ARRAY | VT_DISPATCH);
  if (result.vt() != (VT_ARRAY | VT_DISPATCH)) return parts;
  SAFEARRAY* array = result.get().parray;
  EXPECT_EQ(SafeArrayGetDim(array), 1u);
  LONG low = 0;
  // Starts below low, so the loop runs zero times if the bounds can't be read.
  LONG high = -1;
  SafeArrayGetLBound(array, 1, &low);
  SafeArrayGetUBound(array, 1, &high);
  for (LONG i = low; i <= high; ++i) {
    IDispatch* part = nullptr;
    // Each element comes with a reference added for the caller, which is given back below. The
    // collected pointers are therefore borrowed and live only as long as the result or a list
    // holds the parts.
    EXPECT_EQ(SafeArrayGetElement(array, &i, &part), S_OK);
    parts.push_back(dynamic_cast<CKxFigure*>(FromDispatch(part)));
    if (part) part->Release();
  }
  return parts;
}

TEST_F(FigureHostMembers, ExplodeHandsOutThePartsAndKeepsTheFigureWhenAsked) {
  figure->parts = 2;
  CVariant result;
  EXPECT_EQ(face->Explode(-1, result.out()), S_OK);
  EXPECT_EQ(figure->keeps, (std::vector<LONG>{-1})) << "the client's true, sign and all";
  // The figure is asked to put the parts into its own list as well, a choice the client does not
  // make.
  EXPECT_EQ(figure->owners, (std::vector<LONG>{1}));
  EXPECT_FALSE(figure->IsDeleted());

  const std::vector<CKxFigure*> parts = PartsOf(result);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(std::u16string(parts[0]->GetLabel()), u"first");
  EXPECT_EQ(std::u16string(parts[1]->GetLabel()), u"second");
  for (CKxFigure* part : parts) {
    // In the figure's list, owned by it, with a handle of the drawing.
    EXPECT_EQ(part->GetOwnerList(), list.get());
    EXPECT_NE(list->Find(part), nullptr);
    EXPECT_FALSE(part->GetHandle().IsEmpty());
  }
  // The figure itself and its two parts.
  EXPECT_EQ(list->GetCount(), 3);
  result = CVariant();  // the client lets go: the list keeps them
  // Dropping the array takes away only its references; had the parts not had one for the list too,
  // only the figure would be left.
  EXPECT_EQ(PartsFigure::live, 3);
}

TEST_F(FigureHostMembers, ExplodeWithoutKeepErasesTheFigure) {
  figure->parts = 1;
  CVariant result;
  EXPECT_EQ(face->Explode(0, result.out()), S_OK);
  EXPECT_EQ(figure->keeps, (std::vector<LONG>{0}));
  // Reading the figure here is possible because Erase marks it as deleted and does not destroy it.
  EXPECT_TRUE(figure->IsDeleted());
  EXPECT_EQ(PartsOf(result).size(), 1u);
}

TEST_F(FigureHostMembers, PartsOfAFreeFigureLiveOnlyThroughTheResult) {
  const auto free = KxMakeObject<PartsFigure>();
  free->parts = 2;
  // Counts the fixture's figure and the free one, so the checks below compare with this number and
  // not with a fixed one.
  const int before = PartsFigure::live;
  {
    CVariant result;
    EXPECT_EQ(FaceOf(*free)->Explode(-1, result.out()), S_OK);
    const std::vector<CKxFigure*> parts = PartsOf(result);
    ASSERT_EQ(parts.size(), 2u);
    // The free figure was asked to add the parts to its owner list too, but has none, so they went
    // into the target list alone.
    for (CKxFigure* part : parts) EXPECT_EQ(part->GetOwnerList(), nullptr);
    EXPECT_EQ(PartsFigure::live, before + 2);
  }
  EXPECT_EQ(PartsFigure::live, before) << "the result held the only references";
}

// ---- ID ----

TEST_F(FigureHostMembers, TheIdIsTheRegistryIdOfTheObject) {
  LONG id = 0;
  EXPECT_EQ(face->get_ID(&id), S_OK);
  EXPECT_EQ(id, figure->GetID());
  // The id also works backwards and leads to the same object, not to a copy.
  EXPECT_EQ(CKxObject::FromID(id), figure);
  const auto other = KxMakeObject<PartsFigure>();
  EXPECT_NE(other->GetID(), id);
}

}  // namespace
