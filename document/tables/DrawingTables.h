#pragma once

// KxDrawingTables: the tables of a drawing -- the Model layout (model space,
// not a member of the layout list), the layer, text-style, dimension-style,
// block, layout and selection-set tables, the line types and hatch patterns
// with the collections clients reach them through, the active layout and the
// active entries. The document owns one; code that needs the tables alone
// reaches them through Of and includes this header rather than the whole
// document.
//
// The object tables are reference counted: a client may keep one after the
// drawing let go of it. Between Release and Recreate the drawing has no
// tables (IsReleased); every accessor of an object table needs them.

#include <functional>

#include "core/object/ObjectRef.h"
#include "document/layers/LayerList.h"
#include "document/layouts/LayOutList.h"
#include "document/selection/SelectionSetList.h"
#include "document/tables/HatchPatternTable.h"
#include "document/tables/LineTypeTable.h"
#include "document/tables/NamedTable.h"
#include "document/tables/automation/CollectionHolder.h"
#include "document/tables/automation/HatchPatterns.h"
#include "document/tables/automation/LineTypes.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxBlock;
class CKxDimStyle;
class CKxPrimary;
class CKxTextStyle;
class CQUARNDataBase;
class KxDocumentInterface;

class KxDrawingTables {
 public:
  using Visit = std::function<bool(CKxPrimary&)>;

  // Empty tables of document, the Model layout named "Model".
  explicit KxDrawingTables(KxDocumentInterface* document);
  ~KxDrawingTables();
  KxDrawingTables(const KxDrawingTables&) = delete;
  KxDrawingTables& operator=(const KxDrawingTables&) = delete;

  // The tables of the drawing behind the services (null for none), and of a
  // drawing.
  static KxDrawingTables* Of(KxDocumentInterface* document);
  static KxDrawingTables& Of(CQUARNDataBase& document);
  static const KxDrawingTables& Of(const CQUARNDataBase& document);

  // --- life cycle ---------------------------------------------------------------
  // New table objects in place of the old ones (which go when nobody else
  // holds them).
  void Recreate();
  // Lets go of the table objects; the active layout and entries are
  // forgotten first.
  void Release();
  bool IsReleased() const { return m_layers == nullptr; }
  // Releases every member of every table and the Model's entities; the
  // table objects stay. The active layout and entries are forgotten first,
  // as they point into the tables.
  void ReleaseMembers();
  // Finds or makes the previous selection set, layer "0", the "STANDARD"
  // text and dimension styles and the dimension blocks; the layer and styles
  // become active where none is. No undo, no modified mark.
  void CreateDefaults();
  // Lets go of the erased members of every selection set, table and entity
  // list, and of an active entry or layout that went with them.
  void ClearDeleted();

  // --- the tables -----------------------------------------------------------------
  CKxLayOut& GetModelLayout() const { return *m_modelLayout; }
  CKxEntityList& GetModelEntities() const { return m_modelLayout->GetEntities(); }
  CKxLayerList& GetLayers() const { return *m_layers; }
  KxNamedTable<CKxTextStyle>& GetTextStyles() const { return *m_textStyles; }
  KxNamedTable<CKxDimStyle>& GetDimStyles() const { return *m_dimStyles; }
  CKxLayOutList& GetLayouts() const { return *m_layouts; }
  KxNamedTable<CKxBlock>& GetBlocks() const { return *m_blocks; }
  CKxSelectionSetList& GetSelections() const { return *m_selectionSets; }
  KxHatchPatternTable& GetHatchPatterns() { return m_hatchPatterns; }
  const KxHatchPatternTable& GetHatchPatterns() const { return m_hatchPatterns; }
  KxLineTypeTable& GetLineTypes() { return m_lineTypes; }
  const KxLineTypeTable& GetLineTypes() const { return m_lineTypes; }
  // The collections over the two, a reference added for the caller.
  kxHatchPatterns* GetHatchPatternCollection() const { return m_hatchPatternCollection.Get(); }
  kxLineTypes* GetLineTypeCollection() const { return m_lineTypeCollection.Get(); }

  // --- the active layout ------------------------------------------------------------
  // Null while the Model layout is active.
  CKxLayOut* GetActiveLayOut() const { return m_activeLayout; }
  void SetActiveLayOut(CKxLayOut* layout) { m_activeLayout = layout; }
  // The layout drawn and edited: the active one, else the Model layout.
  CKxLayOut& GetDrawnLayout() const { return m_activeLayout ? *m_activeLayout : *m_modelLayout; }
  CKxEntityList& GetActiveEntities() const { return GetDrawnLayout().GetEntities(); }

  // --- the active entries -------------------------------------------------------------
  // Stored as they come: the document records and marks around its changes.
  CKxObject* GetActiveLayer() const { return m_activeLayer; }
  CKxObject* GetActiveTextStyle() const { return m_activeTextStyle; }
  CKxObject* GetActiveDimStyle() const { return m_activeDimStyle; }
  CKxSelectionSet* GetPreviousSelectionSet() const { return m_previousSelectionSet; }
  void SetActiveLayer(CKxObject* layer) { m_activeLayer = layer; }
  void SetActiveTextStyle(CKxObject* style) { m_activeTextStyle = style; }
  void SetActiveDimStyle(CKxObject* style) { m_activeDimStyle = style; }
  void SetPreviousSelectionSet(CKxSelectionSet* set) { m_previousSelectionSet = set; }
  // The active entries and the previous selection set forgotten.
  void ForgetActiveEntries();

  // --- walks ---------------------------------------------------------------------
  // Visits the live primary objects until visit says stop -- the Model's
  // entities, the layers, text styles and dimension styles, then each layout
  // and its entities, then each block and its entities -- and gives the
  // object it stopped at, or null.
  CKxPrimary* VisitPrimaries(const Visit& visit) const;
  // Hands visit every list the drawing holds, erased members' lists
  // included: the Model's entities, the layer, text-style and
  // dimension-style tables, then the layout table and each layout's
  // entities, then the block table and each block's entities.
  void VisitEveryList(const std::function<void(const CKxObList&)>& visit) const;
  // The nodes, erased ones included, of the Model's entities, of the layer,
  // block, dimension-style and text-style tables and of the entity list of
  // every live layout and block.
  DWORD CountObjects() const;

 private:
  void Create();

  KxDocumentInterface* m_document;
  KxObjectRef<CKxLayOut> m_modelLayout;
  KxObjectRef<CKxSelectionSetList> m_selectionSets;
  KxObjectRef<KxNamedTable<CKxBlock>> m_blocks;
  KxObjectRef<CKxLayerList> m_layers;
  KxObjectRef<KxNamedTable<CKxTextStyle>> m_textStyles;
  KxObjectRef<KxNamedTable<CKxDimStyle>> m_dimStyles;
  KxObjectRef<CKxLayOutList> m_layouts;
  KxHatchPatternTable m_hatchPatterns;
  // After its table: the collection is cut off from it before it goes.
  KxCollectionHolder<CkxHatchPatterns> m_hatchPatternCollection{&m_hatchPatterns};
  KxLineTypeTable m_lineTypes;
  KxCollectionHolder<CkxLineTypes> m_lineTypeCollection{&m_lineTypes};
  CKxLayOut* m_activeLayout = nullptr;
  CKxObject* m_activeLayer = nullptr;
  CKxObject* m_activeTextStyle = nullptr;
  CKxObject* m_activeDimStyle = nullptr;
  CKxSelectionSet* m_previousSelectionSet = nullptr;
};
