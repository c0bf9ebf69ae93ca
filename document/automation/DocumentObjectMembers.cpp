// kxDocument's objects and collections, borrowed from the document: the
// interface part asks each for the interface it hands out, which adds the
// caller's reference.

#include "core/color/Palette.h"
#include "core/figure/automation/FromDispatch.h"
#include "document/DataBase.h"
#include "document/automation/DocumentAutomation.h"
#include "document/entities/EntityList.h"
#include "document/layers/LayerList.h"
#include "document/layouts/LayOut.h"
#include "document/layouts/LayOutList.h"
#include "document/selection/SelectionSetList.h"

// Hands out the document's collections and objects in three forms, which differ in ownership. A
// reference is borrowed and stays the document's. A KxComRef carries a COM reference that it
// releases itself. A plain pointer is borrowed too, and get_Selections uses null to say there is
// none. The layout members go through the drawing tables, where the model layout is reached apart
// from the list of layouts.
KxNamedTableBase& KxDocumentAutomation::get_Blocks() const { return m_document.GetBlocks(); }

CKxLayerList& KxDocumentAutomation::get_Layers() const { return m_document.GetLayers(); }

KxNamedTableBase& KxDocumentAutomation::get_TextStyles() const { return m_document.GetTextStyles(); }

KxNamedTableBase& KxDocumentAutomation::get_DimStyles() const { return m_document.GetDimStyles(); }

CKxLayOutList& KxDocumentAutomation::get_LayOuts() const { return KxDrawingTables::Of(m_document).GetLayouts(); }

// These are the model's entities whichever layout is active; get_ActiveLayOutEntities follows the
// active one.
CKxEntityList& KxDocumentAutomation::get_Entities() const { return m_document.GetModelEntities(); }

CKxEntityList& KxDocumentAutomation::get_ActiveLayOutEntities() const { return m_document.GetActiveEntities(); }

CKxLayOut& KxDocumentAutomation::get_Model() const { return KxDrawingTables::Of(m_document).GetModelLayout(); }

CKxLayOut& KxDocumentAutomation::get_ActiveLayOut() const { return KxDrawingTables::Of(m_document).GetDrawnLayout(); }

void KxDocumentAutomation::putref_ActiveLayOut(kxLayout* layout) {
  // Null is a valid request here: it selects the model, just as passing the model layout itself
  // does below.
  if (!layout) {
    m_document.SetActiveLayOut(nullptr);
    return;
  }
  // Only a layout of this drawing's list becomes active; anything else
  // changes nothing.
  CKxLayOut* native = FromDispatchAs<CKxLayOut>(layout, IID_IDispatch);
  // The model layout is recognised by its address and passed on as null, the form SetActiveLayOut
  // is given for the model.
  if (native && native == &KxDrawingTables::Of(m_document).GetModelLayout()) {
    m_document.SetActiveLayOut(nullptr);
  } else if (native && KxDrawingTables::Of(m_document).GetLayouts().Find(native)) {
    // Reached only for a layout found in this drawing's own list, so a layout of another document
    // is ignored without an error.
    m_document.SetActiveLayOut(native);
  }
}

CKxLights& KxDocumentAutomation::get_Lights() const { return CKxLights::Of(m_document); }

KxComRef<kxImages> KxDocumentAutomation::get_Images() const {
  // Attach takes over the reference it is given without adding one. Wrapping the pointer in a way
  // that calls AddRef would leave one reference too many.
  return KxComRef<kxImages>::Attach(KxDocumentPictures::Of(m_document).GetCollection());
}

KxComRef<kxLineTypes> KxDocumentAutomation::get_LineTypes() const {
  return KxComRef<kxLineTypes>::Attach(KxDrawingTables::Of(m_document).GetLineTypeCollection());
}

KxComRef<kxHatchPatterns> KxDocumentAutomation::get_HatchPatterns() const {
  return KxComRef<kxHatchPatterns>::Attach(KxDrawingTables::Of(m_document).GetHatchPatternCollection());
}

CKxSelectionSetList* KxDocumentAutomation::get_Selections() const {
  // The control is tested before the selections are asked for, so a document without one answers
  // null.
  return m_document.HasControl() ? &m_document.GetSelections() : nullptr;
}

KxPalette* KxDocumentAutomation::get_Palette() const { return m_document.GetControlPalette(); }
