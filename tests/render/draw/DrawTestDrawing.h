#pragma once

// A small drawing shown by a control, so that its figures count as visible:
// layers "0" (colour 7), "RED" (1, dashed, 0.50 mm), "BLUE" (5, dash-dot,
// 0.25 mm), "0A" (2) and the frozen "OFF" (3); a block "B" and an external
// reference block "X". Figures are made by the test and placed with Put.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annotation/blocks/Block.h"
#include "annotation/blocks/BlockList.h"
#include "annotation/inserts/Insert.h"
#include "core/color/EntityColor.h"
#include "core/object/ObjectKind.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/layers/Layer.h"
#include "document/layers/LayerList.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/document/persist/DrawingClasses.h"
#include "tests/support/QuietFigureControl.h"

namespace quarn::test {

// Records the draw events by the figure's label; cancels the draw of the
// figure labelled cancelLabel.
class DrawTestControl : public RecordingControl, public QuietFigureControl {
 public:
  DWORD GetActionValidates() const override { return 0; }
  KxPalette* GetPalette() const override { return nullptr; }
  KxFigureControl* GetFigureControl() const override { return const_cast<DrawTestControl*>(this); }
  bool CanFireEvents() const override { return canFire; }
  void FireDrawEntity(IDispatch*, IDispatch* figure, SHORT* cancel) override {
    const CKxFigure* drawn = FigureOf(figure);
    events.push_back("draw " + Label(drawn));
    if (drawn) highlightsSeen.push_back(drawn->GetHighLight());
    if (!cancelLabel.empty() && Label(drawn) == cancelLabel) *cancel = 1;
  }
  void FireDrawAfterEntity(IDispatch*, IDispatch* figure) override {
    events.push_back("after " + Label(FigureOf(figure)));
  }

  static const CKxFigure* FigureOf(IDispatch* figure) {
    return KxObjectAs<CKxFigure>(dynamic_cast<CKxObject*>(CCmdTarget::FromIDispatch(figure)));
  }
  static std::string Label(const CKxFigure* figure) { return figure ? figure->GetLabel().ToUtf8() : "?"; }

  std::vector<std::string> events;
  std::vector<WORD> highlightsSeen;
  std::string cancelLabel;
  bool canFire = true;
};

class DrawTestDrawing {
 public:
  DrawTestDrawing() {
    document->SetControl(&control);
    document->NewDocument(true, false, false);
    AddLayer(u"RED", 1, 1, 50);
    AddLayer(u"BLUE", 5, 3, 25);
    AddLayer(u"0A", 2, 0, 0);
    AddLayer(u"OFF", 3, 0, 0)->SetFrozen(true);
    block = KxAddBlock(document->GetBlocks(), CString(u"B"), {0, 0, 0});
    xref = KxAddBlock(document->GetBlocks(), CString(u"X"), {0, 0, 0});
    xref->SetXrefFlagValue(kKxXrefOn);
    document->SetModifiedFlag(FALSE);
  }
  ~DrawTestDrawing() { document->SetControl(nullptr); }
  DrawTestDrawing(const DrawTestDrawing&) = delete;
  DrawTestDrawing& operator=(const DrawTestDrawing&) = delete;

  CKxLayer* Layer(const char16_t* name) const { return document->GetLayers().FindName(CString(name)); }

  CKxLayer* AddLayer(const char16_t* name, int colour, WORD penStyle, WORD lineWeight) {
    document->GetLayers().Add(CString(name));
    CKxLayer* layer = Layer(name);
    layer->PenColor().SetColorIndex(colour);
    layer->SetPenStyleValue(penStyle);
    layer->SetLineWeightValue(lineWeight);
    return layer;
  }

  // figure joins list on layer with the palette index colour (0 by layer,
  // 256 by block) and pen style.
  template <class Figure>
  Figure* Put(CKxObList& list, Figure* figure, const char16_t* layer, int colour, WORD penStyle = 0xFFFF) {
    list.Add(figure);
    figure->SetLayerNameText(CString(layer));
    figure->PenColor().SetColorIndex(colour);
    figure->SetPenStyle(penStyle);
    return figure;
  }

  // An insert of block name in model space.
  CKxInsert* PutInsert(const char16_t* name, const char16_t* layer, int colour, WORD penStyle = 0xFFFF) {
    auto* insert = Put(document->GetModelEntities(), new CKxInsert, layer, colour, penStyle);
    insert->SetBlockNameValue(CString(name));
    return insert;
  }

  DrawTestControl control;
  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
  CKxBlock* block = nullptr;
  CKxBlock* xref = nullptr;
};

}  // namespace quarn::test
