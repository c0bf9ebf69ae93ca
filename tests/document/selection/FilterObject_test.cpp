// The selection filter over a small drawing: each criterion alone and in
// combination, the walk over model space, layouts and blocks, and refused
// criteria that never widen a selection.

#include <gtest/gtest.h>

#include <functional>

#include "core/color/EntityColor.h"
#include "core/xproperty/XPropertyList.h"
#include "tests/document/selection/SelectionTestDrawing.h"

namespace quarn::test {
namespace {

// A filter a client holds: its one reference goes with the holder.
struct FilterRef {
  FilterRef() : filter(new CkxFilterObject) {}
  ~FilterRef() { filter->ExternalRelease(); }
  // Copying is deleted because two holders of the same pointer would each release the single
  // reference, the second time on an object that may be gone.
  FilterRef(const FilterRef&) = delete;
  FilterRef& operator=(const FilterRef&) = delete;
  CkxFilterObject* operator->() const { return filter; }
  CkxFilterObject& operator*() const { return *filter; }
  CkxFilterObject* filter;
};

// One row of the table below. fill receives a fresh filter with no criterion set, and the row's
// name also becomes part of the test name.
struct FilterCase {
  const char* name;
  std::function<void(CkxFilterObject&)> fill;
  const char* selected;  // the labels FilterSelect gives, in walk order
};

// Each case gets a drawing of its own from the base fixture, so the set named F and the criteria
// of one case can't reach another.
class Filters : public SelectionDrawing, public ::testing::WithParamInterface<FilterCase> {
 protected:
  // Only L2 gets the extended property. The case "xproperty" asks for it as "tag", so property
  // names have to match without regard to case.
  Filters() {
    CVariant tag(std::u16string_view(u"x"));
    l2->GetXProperties().AddValue(u"TAG", 1000, tag.get());
  }
};

TEST_P(Filters, FilterSelectGivesTheEntitiesThatPass) {
  FilterRef filter;
  GetParam().fill(*filter);
  CKxSelectionSet* set = document->GetSelections().FilterSelect(CString(u"F"), *filter);
  // A null set has to stop the test here, since the next line dereferences it. A filter that
  // passes nothing still has to give a set, an empty one: the cases that expect "" rely on that.
  ASSERT_NE(nullptr, set);
  EXPECT_EQ(GetParam().selected, Labels(*set));
}

// Model space: L1 (layer A, colour 1), L2 (B, colour 3, pen style 2, extended
// property TAG), P1 (A, colour 1); the layout Sheet: L3 (A, colour 5); the
// block BLK: L4 (B, colour 3). A new drawing's block KXDIM_DEFAULT, ahead of
// BLK, holds the unlabelled arrowhead: nested runs show it as an empty label.
INSTANTIATE_TEST_SUITE_P(
    Cases, Filters,
    ::testing::Values(
        FilterCase{"none", [](CkxFilterObject&) {}, "L1 L2 P1 L3"},
        FilterCase{"nested", [](CkxFilterObject& f) { f.put_NestedObjects(VARIANT_TRUE); }, "L1 L2 P1 L3  L4"},
        FilterCase{"layer", [](CkxFilterObject& f) { f.PutProperty<u"Layers">(Strings({u"a"}).get()); }, "L1 P1 L3"},
        FilterCase{"layers",
                   [](CkxFilterObject& f) {
                     // Names in one list are alternatives: L1, P1 and L3 match A, and L2 matches
                     // B. L4 is on B as well but stays out, because blocks are walked only with
                     // NestedObjects on.
                     f.PutProperty<u"Layers">(Strings({u"A", u"B"}).get());
                   },
                   "L1 L2 P1 L3"},
        FilterCase{"kind", [](CkxFilterObject& f) { f.PutProperty<u"Types">(Strings({u"kxline"}).get()); }, "L1 L2 L3"},
        FilterCase{"point", [](CkxFilterObject& f) { f.PutProperty<u"Types">(Strings({u"KXPOINT"}).get()); }, "P1"},
        FilterCase{"colour",
                   [](CkxFilterObject& f) {
                     // Colour 3 lets L2 through and colour 5 lets L3 through, while L1 and P1 have
                     // colour 1. L4 has colour 3 too, but its block is not walked here.
                     f.PutProperty<u"PenColors">(Numbers({3, 5}).get());
                   },
                   "L2 L3"},
        FilterCase{"pen style", [](CkxFilterObject& f) { f.PutProperty<u"PenStyles">(Numbers({2}).get()); }, "L2"},
        FilterCase{"by layer", [](CkxFilterObject& f) { f.PutProperty<u"PenStyles">(Numbers({-1}).get()); },
                   "L1 P1 L3"},
        FilterCase{"label",
                   [](CkxFilterObject& f) {
                     // The lower-case p1 has to find P1, so labels are compared without regard to
                     // case, like layer and type names.
                     f.PutProperty<u"Labels">(Strings({u"p1", u"L3"}).get());
                   },
                   "P1 L3"},
        FilterCase{"xproperty", [](CkxFilterObject& f) { f.PutProperty<u"XProperties">(Strings({u"tag"}).get()); },
                   "L2"},
        FilterCase{"layout", [](CkxFilterObject& f) { f.PutProperty<u"LayOuts">(Strings({u"sheet"}).get()); }, "L3"},
        FilterCase{"layout nested",
                   [](CkxFilterObject& f) {
                     // Naming a layout takes model space out of the walk, so L1, L2 and P1 are
                     // gone although no other criterion speaks against them.
                     f.PutProperty<u"LayOuts">(Strings({u"Sheet"}).get());
                     // The layout list does not hold back the blocks. After L3 come the arrowhead
                     // with its empty label and then L4, which is why the expected text has two
                     // spaces between them.
                     f.put_NestedObjects(VARIANT_TRUE);
                   },
                   "L3  L4"},
        FilterCase{"block", [](CkxFilterObject& f) { f.PutProperty<u"Blocks">(Strings({u"BLK"}).get()); }, ""},
        FilterCase{"block nested",
                   [](CkxFilterObject& f) {
                     // Naming the block removes model space, the layout and KXDIM_DEFAULT from the
                     // walk, so no empty label comes before L4.
                     f.PutProperty<u"Blocks">(Strings({u"blk"}).get());
                     // Without this switch the same list selects nothing, as the case before this
                     // one shows: a block list names which blocks to walk but does not turn on the
                     // walk into blocks.
                     f.put_NestedObjects(VARIANT_TRUE);
                   },
                   "L4"},
        FilterCase{"text style", [](CkxFilterObject& f) { f.PutProperty<u"TextStyles">(Strings({u"NONE"}).get()); },
                   "L1 L2 P1 L3"},
        FilterCase{"dimension style", [](CkxFilterObject& f) { f.PutProperty<u"DimStyles">(Strings({u"NONE"}).get()); },
                   "L1 L2 P1 L3"},
        FilterCase{"visible", [](CkxFilterObject& f) { f.put_Visible(1); }, "L1 L2 P1 L3"},
        FilterCase{"invisible", [](CkxFilterObject& f) { f.put_Visible(0); }, ""},
        FilterCase{"kind and layer",
                   [](CkxFilterObject& f) {
                     // Different criteria must all hold, unlike the entries within one list. The
                     // type leaves L1, L2 and L3, and the layer then drops L2, which is on B.
                     f.PutProperty<u"Types">(Strings({u"KXLINE"}).get());
                     f.PutProperty<u"Layers">(Strings({u"A"}).get());
                   },
                   "L1 L3"},
        FilterCase{"kind, layer and colour",
                   [](CkxFilterObject& f) {
                     // The two types let all four walked entities through. Layer A then drops L2,
                     // and colour 1 drops L3 with its colour 5, which leaves L1 and P1.
                     f.PutProperty<u"Types">(Strings({u"KXLINE", u"KXPOINT"}).get());
                     f.PutProperty<u"Layers">(Strings({u"A"}).get());
                     f.PutProperty<u"PenColors">(Numbers({1}).get());
                   },
                   "L1 P1"},
        FilterCase{"nothing passes",
                   [](CkxFilterObject& f) {
                     // P1 is the only point and is on layer A, so each criterion matches something
                     // on its own but no entity meets both.
                     f.PutProperty<u"Types">(Strings({u"KXPOINT"}).get());
                     f.PutProperty<u"Layers">(Strings({u"B"}).get());
                   },
                   ""}),
    [](const ::testing::TestParamInfo<FilterCase>& info) {
      // GoogleTest doesn't accept spaces or commas in a parameter name, so they are replaced in a
      // copy: "kind, layer and colour" becomes "kind__layer_and_colour". The names must still
      // differ from each other after this.
      std::string name = info.param.name;
      for (char& c : name) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

using FilterCriteria = SelectionDrawing;

TEST_F(FilterCriteria, AMalformedCriterionIsAnErrorAndKeepsTheCriterion) {
  FilterRef filter;
  // Layer B passes only L2 of the walked entities. If a refused put below cleared this criterion,
  // all four would be selected and the label check would fail.
  ASSERT_EQ(S_OK, filter->PutProperty<u"Layers">(Strings({u"B"}).get()));
  CVariant number;
  number.ptr()->vt = VT_I4;
  number.ptr()->lVal = 3;
  // Not an array, an array of numbers for names, a mixed array: refused.
  EXPECT_EQ(DISP_E_TYPEMISMATCH, filter->PutProperty<u"Layers">(number.get()));
  // An array alone is not enough: its elements must be of the kind the list holds, so numbers are
  // not turned into layer names, nor the text "1" into colour 1.
  EXPECT_EQ(DISP_E_TYPEMISMATCH, filter->PutProperty<u"Layers">(Numbers({1, 2}).get()));
  EXPECT_EQ(DISP_E_TYPEMISMATCH, filter->PutProperty<u"PenColors">(Strings({u"1"}).get()));
  // PenColors and Types had no criterion before their refused puts. They must stay without one,
  // since a half-stored list could also shut out L2.
  EXPECT_EQ(DISP_E_TYPEMISMATCH, filter->PutProperty<u"Types">(number.get()));

  // The criterion stayed: the selection is not widened to the whole drawing,
  // and ClearAll erases only what the filter passed.
  CKxSelectionSet* set = document->GetSelections().FilterSelect(CString(u"F"), *filter);
  EXPECT_EQ("L2", Labels(*set));
  set->ClearAll();
  // ClearAll erases the members from the drawing and doesn't just empty the set. The erased line
  // can still be asked for its state.
  EXPECT_TRUE(l2->IsDeleted());
  EXPECT_FALSE(l1->IsDeleted());
  EXPECT_FALSE(p1->IsDeleted());
  EXPECT_FALSE(l3->IsDeleted());
}

TEST_F(FilterCriteria, AnEmptyVariantEmptiesACriterion) {
  FilterRef filter;
  filter->PutProperty<u"Layers">(Strings({u"B"}).get());
  // An empty variant is the accepted way to drop a criterion, in contrast to a value of the wrong
  // type, which is refused and changes nothing.
  EXPECT_EQ(S_OK, filter->PutProperty<u"Layers">(CVariant().get()));
  // A list without a criterion reads back as VT_EMPTY and not as an array of length zero, so a
  // client can put back what it read.
  EXPECT_EQ(VT_EMPTY, filter->GetProperty<u"Layers">().get().vt);
  EXPECT_EQ("L1 L2 P1 L3", Labels(*document->GetSelections().FilterSelect(CString(u"F"), *filter)));
}

TEST_F(FilterCriteria, ListsReadBackAsTheyWerePut) {
  FilterRef filter;
  filter->PutProperty<u"Types">(Strings({u"KXLINE", u"KXPOINT"}).get());
  CStringArray types;
  ASSERT_TRUE(VariantToStringArray(filter->GetProperty<u"Types">().get(), types));
  // The size is asserted first because the next line indexes the second entry.
  ASSERT_EQ(2, types.GetSize());
  EXPECT_EQ(CString(u"KXPOINT"), types[1]);
  filter->PutProperty<u"PenStyles">(Numbers({-1, 2}).get());
  CArray<LONG> styles;
  ASSERT_TRUE(VariantToLongArray(filter->GetProperty<u"PenStyles">().get(), styles));
  ASSERT_EQ(2, styles.GetSize());
  // The value -1 has to come back signed, as it is a usable pen style criterion: the case "by
  // layer" selects L1, P1 and L3 with it.
  EXPECT_EQ(-1, styles[0]);
  filter->put_NestedObjects(VARIANT_TRUE);
  EXPECT_EQ(VARIANT_TRUE, filter->get_NestedObjects());
  // Visible was not set on this filter, so -1 is its initial value, apart from the 0 and 1 that
  // the table's cases put.
  EXPECT_EQ(-1, filter->get_Visible());
}

// Each list property as a client reaches it: a list put through one property
// reads back through that property only, so no two names share a list.
TEST_F(FilterCriteria, EachListPropertyKeepsItsOwnList) {
  using Get = HRESULT (kxFilterObject::*)(VARIANT*);
  using Put = HRESULT (kxFilterObject::*)(VARIANT);
  // The accessors are kept as member pointers of the client interface, so one loop can drive every
  // property. The flag numbers chooses which kind of list is valid and which one must be refused.
  struct ListProperty {
    const char* name;
    Get get;
    Put put;
    bool numbers;
  };
  const ListProperty properties[] = {
      {"LayOuts", &kxFilterObject::get_LayOuts, &kxFilterObject::put_LayOuts, false},
      {"Layers", &kxFilterObject::get_Layers, &kxFilterObject::put_Layers, false},
      {"Types", &kxFilterObject::get_Types, &kxFilterObject::put_Types, false},
      {"Labels", &kxFilterObject::get_Labels, &kxFilterObject::put_Labels, false},
      {"PenStyles", &kxFilterObject::get_PenStyles, &kxFilterObject::put_PenStyles, true},
      {"TextStyles", &kxFilterObject::get_TextStyles, &kxFilterObject::put_TextStyles, false},
      {"DimStyles", &kxFilterObject::get_DimStyles, &kxFilterObject::put_DimStyles, false},
      {"Blocks", &kxFilterObject::get_Blocks, &kxFilterObject::put_Blocks, false},
      {"PenColors", &kxFilterObject::get_PenColors, &kxFilterObject::put_PenColors, true},
      {"XProperties", &kxFilterObject::get_XProperties, &kxFilterObject::put_XProperties, false},
  };
  // One filter serves the whole loop on purpose: the lists put in earlier rounds stay in place,
  // and that is what exposes a shared list.
  FilterRef filter;
  kxFilterObject& client = filter->Interface();
  for (const ListProperty& property : properties) {
    SCOPED_TRACE(property.name);
    CVariant empty;
    ASSERT_EQ(S_OK, (client.*property.get)(empty.ptr()));
    // If two properties shared a list, the later one in the table would already hold the earlier
    // one's entries here and would not read as empty.
    EXPECT_EQ(VT_EMPTY, empty.get().vt) << "an earlier put reached this list";
    const CVariant list = property.numbers ? Numbers({7, 8}) : Strings({u"seven", u"eight"});
    ASSERT_EQ(S_OK, (client.*property.put)(list.get()));
    // The list as put: two entries, the second 8 or "eight".
    const auto expectPut = [&] {
      CVariant read;
      // ASSERT macros return from the function they stand in, so a failure here leaves only the
      // lambda and the loop goes on. The lambda has to return void for them to compile.
      ASSERT_EQ(S_OK, (client.*property.get)(read.ptr()));
      if (property.numbers) {
        CArray<LONG> numbers;
        ASSERT_TRUE(VariantToLongArray(read.get(), numbers));
        ASSERT_EQ(2, numbers.GetSize());
        EXPECT_EQ(8, numbers[1]);
      } else {
        CStringArray names;
        ASSERT_TRUE(VariantToStringArray(read.get(), names));
        ASSERT_EQ(2, names.GetSize());
        EXPECT_EQ(CString(u"eight"), names[1]);
      }
    };
    expectPut();
    // A list of the other kind is refused and leaves this one as it was.
    const CVariant wrong = property.numbers ? Strings({u"1"}) : Numbers({1});
    EXPECT_EQ(DISP_E_TYPEMISMATCH, (client.*property.put)(wrong.get()));
    expectPut();
    // A null out pointer is reported with an error code and not written through.
    EXPECT_EQ(E_POINTER, (client.*property.get)(nullptr));
  }
}

TEST_F(FilterCriteria, MatchingLeavesTheModulePaletteAlone) {
  // The palette is compared by address, so the test shows that the same palette is current after
  // the run, not that its contents are unchanged. The colour criterion makes the filter look at
  // entity colours.
  KxPalette* before = &kxCmEntityColor::GetCurrentPalette();
  FilterRef filter;
  filter->PutProperty<u"PenColors">(Numbers({1}).get());
  document->GetSelections().FilterSelect(CString(u"F"), *filter);
  EXPECT_EQ(before, &kxCmEntityColor::GetCurrentPalette());
}

TEST_F(FilterCriteria, ApplyFilterKeepsThePassingMembersInOrder) {
  CKxSelectionSet& set = Set();
  // The casts give the braced list a single element type, which the loop needs because lines and
  // points are different classes.
  for (CKxFigure* figure : {static_cast<CKxFigure*>(l1), static_cast<CKxFigure*>(l2), static_cast<CKxFigure*>(p1)}) {
    set.AddItem(figure, true);
  }
  FilterRef all;
  // The result says whether members were removed. A filter without criteria passes all three, so
  // it is false and the set stays as it was.
  EXPECT_FALSE(set.ApplyFilter(*all));
  EXPECT_EQ("L1 L2 P1", Labels(set));
  FilterRef layerA;
  layerA->PutProperty<u"Layers">(Strings({u"A"}).get());
  layerA->put_NestedObjects(VARIANT_TRUE);
  // L2 is on layer B and is taken out, so the result is true. L1 and P1 close up in their former
  // order.
  EXPECT_TRUE(set.ApplyFilter(*layerA));
  EXPECT_EQ("L1 P1", Labels(set));
  EXPECT_EQ(VARIANT_TRUE, layerA->get_NestedObjects());  // restored after the run
}

}  // namespace
}  // namespace quarn::test
