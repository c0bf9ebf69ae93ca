// Colour, pen style, highlight, line-type scale and visibility resolution.
// Each rule walks the chain of inserts a figure is drawn through; the chain
// is bounded, so that a damaged drawing whose inserts name each other
// cannot keep a rule walking.

#include "render/draw/PenResolution.h"

#include "annotation/blocks/Block.h"
#include "annotation/inserts/Insert.h"
#include "core/color/EntityColor.h"
#include "core/object/ObjectKind.h"
#include "document/layers/Layer.h"
#include "document/settings/DocumentSettings.h"
#include "document/tables/DrawingTables.h"

namespace {

// Deeper chains than this are not drawn by any drawing the block table can
// hold without a cycle.
constexpr int kMaxInsertChain = 256;

// The name must be exactly "0"; the pen style, colour and visibility rules all test for layer zero
// through this.
bool OnLayerZero(const CKxFigure& figure) { return figure.GetLayerName() == CString(u"0"); }

// A document without settings counts as rule 0, so the figure takes the colour of the insert's
// layer rather than of the insert itself.
WORD LayerZeroColourRule(const CKxFigure& figure) {
  const KxDocumentSettings* settings = KxDocumentSettings::Of(figure.GetDocument());
  return settings ? settings->GetLayerZeroByBlock() : 0;
}

DWORD ByLayerValue() {
  DWORD value = 0;
  kxCmEntityColor::SetIndexOf(value, kxCmEntityColor::kByLayerIndex);
  return value;
}

DWORD ForegroundValue() {
  DWORD value = 0;
  kxCmEntityColor::SetIndexOf(value, kxCmEntityColor::kForegroundIndex);
  return value;
}

// The colour c is passed apart from the figure, so a caller can resolve a colour the figure does
// not store. Each step outwards makes the insert the figure and adds one to depth. At
// kMaxInsertChain the insert is ignored, and a colour still by block ends as the foreground.
DWORD ResolveColorAt(const CKxFigure& figure, DWORD c, const CKxInsert* insert, int depth) {
  // This must come before the tests below: the by-layer value then takes the layer route instead
  // of leaving the external reference through its insert.
  if (kxCmEntityColor::IsByBlock(c) && insert && KxDraw::IsXrefInsert(*insert)) c = ByLayerValue();
  const CKxLayer* layer = nullptr;
  bool layerChosen = false;
  if (insert && depth < kMaxInsertChain) {
    if (kxCmEntityColor::IsByLayer(c) && OnLayerZero(figure)) {
      // The null insert ends the walk here: an insert that is itself by block gives the
      // foreground, and one by layer gives its own layer's colour.
      if (LayerZeroColourRule(figure) == 1)
        return ResolveColorAt(*insert, insert->GetPenColorValue(), nullptr, depth + 1);
      // layerChosen stays true even if this finds no layer, so the figure's own layer is not used
      // instead; c is then still by layer and becomes the foreground below.
      layer = insert->ResolveLayer();
      layerChosen = true;
    } else if (kxCmEntityColor::IsByBlock(c)) {
      return ResolveColorAt(*insert, insert->GetPenColorValue(), KxDraw::ParentInsertOf(*insert), depth + 1);
    }
  }
  if (!layerChosen) {
    const CKxLayer* own = figure.ResolveLayer();
    if (kxCmEntityColor::IsByLayer(c)) layer = own;
  }
  if (layer) c = layer->GetPenColorValue();
  // This also catches a layer whose stored colour is itself by layer or by block.
  if (kxCmEntityColor::IsByBlock(c) || kxCmEntityColor::IsByLayer(c) || !kxCmEntityColor::IsTrueOrIndexed(c)) {
    c = ForegroundValue();
  }
  return c;
}

}  // namespace

const CKxInsert* KxDraw::ParentInsertOf(const CKxFigure& figure) {
  return KxObjectAs<const CKxInsert>(figure.GetDrawingParent());
}

bool KxDraw::IsXrefInsert(const CKxInsert& insert) {
  KxDrawingTables* tables = KxDrawingTables::Of(insert.GetDocument());
  if (!tables) return false;
  const CKxBlock* block = tables->GetBlocks().FindName(insert.GetBlockName());
  return block && block->IsXref();
}

DWORD KxDraw::ResolveColor(KxgeoRender* /*render*/, const CKxFigure& figure, const CKxInsert* insert) {
  return ResolveColorAt(figure, figure.GetPenColorValue(), insert, 0);
}

DWORD KxDraw::ResolveColorOf(KxgeoRender* /*render*/, const CKxFigure& figure, const CKxInsert* insert, DWORD colour) {
  return ResolveColorAt(figure, colour, insert, 0);
}

// f and i move outwards together: for a by-block line in insert A, itself by block inside insert
// B, f ends as B and s as B's style.
WORD KxDraw::ResolvePenStyle(KxgeoRender* render, const CKxFigure& figure, const CKxInsert* insert) {
  const CKxFigure* f = &figure;
  const CKxInsert* i = insert;
  WORD s = f->GetPenStyle();
  bool resolved = false;
  for (int depth = 0; !resolved; ++depth) {
    if (s == kPenStyleByBlock && i && IsXrefInsert(*i)) s = kPenStyleByLayer;
    if (!i) break;
    if (s == kPenStyleByLayer && OnLayerZero(*f)) {
      // With no layer found, s stays 0xFFFF, which is -1 as a SHORT and so turns solid below.
      if (const CKxLayer* layer = i->ResolveLayer()) s = layer->GetPenStyle();
      resolved = true;
    } else if (s == kPenStyleByBlock && depth < kMaxInsertChain) {
      f = i;
      i = ParentInsertOf(*i);
      s = f->GetPenStyle();
    } else {
      break;
    }
  }
  if (!resolved) {
    const CKxLayer* layer = f->ResolveLayer();
    if (s == kPenStyleByLayer) s = layer ? layer->GetPenStyle() : kPenStyleSolid;
  }
  if (static_cast<SHORT>(s) < 0) s = kPenStyleSolid;
  // Starting from where the loop stopped still reaches the outermost insert, as f and i lie on the
  // same chain.
  return GetOuterHighLight(render, *f, i) == kKxHighLightDotted ? kPenStyleDot : s;
}

WORD KxDraw::GetOuterHighLight(KxgeoRender* /*render*/, const CKxFigure& figure, const CKxInsert* insert) {
  const CKxFigure* outer = &figure;
  for (int depth = 0; insert && depth < kMaxInsertChain; ++depth) {
    outer = insert;
    insert = ParentInsertOf(*insert);
  }
  return outer->GetHighLight();
}

double KxDraw::GetLineTypeScale(KxgeoRender* /*render*/, const CKxFigure& figure) {
  const KxDocumentSettings* settings = KxDocumentSettings::Of(figure.GetDocument());
  const double own = figure.GetLineTypeScale();
  return settings ? own * settings->GetValues().lineTypeScale : own;
}

// For a figure on layer "0" the insert's answer replaces the figure's own, except that an
// invisible highlight on the figure hides it first.
bool KxDraw::IsFigureVisible(const CKxFigure& figure, const CKxInsert* insert) {
  if (figure.GetHighLight() == kKxHighLightInvisible) return false;
  figure.ResolveLayer();
  if (insert && OnLayerZero(figure)) return insert->IsVisible();
  return figure.IsVisible();
}
