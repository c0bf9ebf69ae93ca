#pragma once

// A small drawing for the selection tests, shown by a control, so that its
// figures are visible: in model space two lines and a point, a line in the
// layout "Sheet" and a line in the block "BLK". Every figure is labelled with
// its own name.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "annotation/blocks/Block.h"
#include "annotation/blocks/BlockList.h"
#include "core/color/EntityColor.h"
#include "core/figure/FigureControl.h"
#include "core/object/ObjectRef.h"
#include "core/variant/VariantLists.h"
#include "document/DataBase.h"
#include "document/layouts/LayOut.h"
#include "document/selection/FilterObject.h"
#include "document/selection/SelectionSet.h"
#include "document/selection/SelectionSetList.h"
#include "entities/line/Line.h"
#include "entities/point/Point.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/document/persist/DrawingClasses.h"
#include "tests/support/QuietFigureControl.h"

namespace quarn::test {

class SelectionControl : public RecordingControl, public QuietFigureControl {
 public:
  DWORD GetActionValidates() const override { return 0; }
  KxPalette* GetPalette() const override { return nullptr; }
  KxFigureControl* GetFigureControl() const override { return const_cast<SelectionControl*>(this); }
};

class SelectionDrawing : public ::testing::Test {
 protected:
  SelectionDrawing() {
    document->SetControl(&control);
    document->NewDocument(true, false, false);
    document->GetLayers().Add(CString(u"A"));
    document->GetLayers().Add(CString(u"B"));
    l1 = Add(document->GetModelEntities(), new CKxLine({0, 0, 0}, {10, 0, 0}), u"L1", u"A", 1);
    l2 = Add(document->GetModelEntities(), new CKxLine({0, 5, 0}, {10, 5, 0}), u"L2", u"B", 3);
    l2->SetPenStyle(2);
    p1 = Add(document->GetModelEntities(), new CKxPoint({20, 20, 0}), u"P1", u"A", 1);
    sheet = KxDrawingTables::Of(*document).GetLayouts().Add(CString(u"Sheet"));
    l3 = Add(sheet->GetEntities(), new CKxLine({0, 0, 0}, {1, 1, 0}), u"L3", u"A", 5);
    block = KxAddBlock(document->GetBlocks(), CString(u"BLK"), {0, 0, 0});
    l4 = Add(block->GetEntities(), new CKxLine({0, 0, 0}, {2, 2, 0}), u"L4", u"B", 3);
    document->SetModifiedFlag(FALSE);
  }
  ~SelectionDrawing() override { document->SetControl(nullptr); }

  template <class Figure>
  Figure* Add(CKxObList& list, Figure* figure, const char16_t* label, const char16_t* layer, int colour) {
    list.Add(figure);
    figure->SetLabelText(CString(label));
    figure->SetLayerNameText(CString(layer));
    figure->PenColor().SetColorIndex(colour);
    return figure;
  }

  CKxSelectionSet& Set(const char16_t* name = u"S") { return *document->GetSelections().AddSet(CString(name)); }

  // The labels of the set's members, in order, joined by spaces.
  static std::string Labels(const CKxSelectionSet& set) {
    std::string labels;
    for (const CKxFigure* figure : set.GetMembers()) {
      if (!labels.empty()) labels += ' ';
      labels += figure->GetLabel().ToUtf8();
    }
    return labels;
  }

  SelectionControl control;
  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
  CKxLine* l1 = nullptr;
  CKxLine* l2 = nullptr;
  CKxPoint* p1 = nullptr;
  CKxLayOut* sheet = nullptr;
  CKxLine* l3 = nullptr;
  CKxBlock* block = nullptr;
  CKxLine* l4 = nullptr;
};

// A client's VARIANT holding strings or numbers.
inline CVariant Strings(std::initializer_list<const char16_t*> texts) {
  CStringArray array;
  for (const char16_t* text : texts) array.Add(CString(text));
  CVariant out;
  StringArrayToVariant(array, *out.ptr());
  return out;
}

inline CVariant Numbers(std::initializer_list<LONG> values) {
  CArray<LONG> array;
  for (LONG value : values) array.Add(value);
  CVariant out;
  LongArrayToVariant(array, *out.ptr());
  return out;
}

}  // namespace quarn::test
