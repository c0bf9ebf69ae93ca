#pragma once

// CkxFilterObject: the criteria a client fills in to select entities --
// lists of type, layer, layout, block, style, label and extended-property
// names, pen colours and pen styles, a visibility switch and a nested-objects
// switch. An empty list sets no condition. Names compare without regard to
// case. A list put from a VARIANT that holds no array of the list's kind is
// refused (DISP_E_TYPEMISMATCH) and leaves the list as it was, so that a
// malformed criterion never widens a selection to the whole drawing.

#include "core/automation/AutomationPart.h"
#include "platform/com/Variant.h"
#include "platform/mfc/Array.h"
#include "platform/mfc/CmdTarget.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"
#include "platform/win32/Types.h"
#include "typelib/generated/selection.h"

class CKxFigure;
class CKxLayOut;
class CKxSelectionSet;

class CkxFilterObject : public CCmdTarget {
 public:
  // Visible: no visibility test.
  static constexpr SHORT kAnyVisibility = -1;

  CkxFilterObject();

  // The filter behind a client's object: one of this module's filters asked
  // for kxFilterObject; null for anything else (never an address taken on
  // trust).
  static CkxFilterObject* FromInterface(IUnknown* object);

  // Whether figure passes: layout is the layout whose entities hold it, block
  // the block whose entities hold it (at most one; neither for a figure
  // judged on its own). An insert whose attribute passes (with nested
  // objects) is added to set, when given, whatever the insert's own result.
  bool Match(const CKxLayOut* layout, const CKxFigure* block, CKxFigure& figure, CKxSelectionSet* set) const;
  // Adds every entity of set's drawing that passes: the model space's, each
  // layout's, then each block's (those only with nested objects).
  void SelectMatching(CKxSelectionSet& set) const;

  // Nested objects off until the guard goes.
  class NestedObjectsOff {
   public:
    explicit NestedObjectsOff(CkxFilterObject& filter) : m_filter(filter), m_saved(filter.m_nestedObjects) {
      filter.m_nestedObjects = 0;
    }
    ~NestedObjectsOff() { m_filter.m_nestedObjects = m_saved; }
    NestedObjectsOff(const NestedObjectsOff&) = delete;
    NestedObjectsOff& operator=(const NestedObjectsOff&) = delete;

   private:
    CkxFilterObject& m_filter;
    LONG m_saved;
  };
  NestedObjectsOff SuspendNestedObjects() { return NestedObjectsOff(*this); }

  // --- kxFilterObject ------------------------------------------------------------
  LPUNKNOWN GetInterfaceHook(const void* iid) override { return m_interface.AnswerFor(iid); }
  kxFilterObject& Interface() { return m_interface; }
  CVariant get_LayOuts() const { return Names(m_layouts); }
  HRESULT put_LayOuts(const VARIANT& value) { return PutNames(value, m_layouts); }
  CVariant get_Layers() const { return Names(m_layers); }
  HRESULT put_Layers(const VARIANT& value) { return PutNames(value, m_layers); }
  CVariant get_Types() const { return Names(m_types); }
  HRESULT put_Types(const VARIANT& value) { return PutNames(value, m_types); }
  CVariant get_Labels() const { return Names(m_labels); }
  HRESULT put_Labels(const VARIANT& value) { return PutNames(value, m_labels); }
  CVariant get_PenStyles() const { return Numbers(m_penStyles); }
  HRESULT put_PenStyles(const VARIANT& value) { return PutNumbers(value, m_penStyles); }
  CVariant get_TextStyles() const { return Names(m_textStyles); }
  HRESULT put_TextStyles(const VARIANT& value) { return PutNames(value, m_textStyles); }
  CVariant get_DimStyles() const { return Names(m_dimStyles); }
  HRESULT put_DimStyles(const VARIANT& value) { return PutNames(value, m_dimStyles); }
  CVariant get_Blocks() const { return Names(m_blocks); }
  HRESULT put_Blocks(const VARIANT& value) { return PutNames(value, m_blocks); }
  CVariant get_PenColors() const { return Numbers(m_penColors); }
  HRESULT put_PenColors(const VARIANT& value) { return PutNumbers(value, m_penColors); }
  CVariant get_XProperties() const { return Names(m_xproperties); }
  HRESULT put_XProperties(const VARIANT& value) { return PutNames(value, m_xproperties); }
  // Stored widened with its sign (true is -1); read back as its low 16 bits.
  VARIANT_BOOL get_NestedObjects() const { return static_cast<VARIANT_BOOL>(m_nestedObjects); }
  void put_NestedObjects(VARIANT_BOOL nested) { m_nestedObjects = nested; }
  SHORT get_Visible() const { return m_visible; }
  void put_Visible(SHORT visible) { m_visible = visible; }

 private:
  ~CkxFilterObject() override;

  static CVariant Names(const CStringArray& list);
  static CVariant Numbers(const CArray<LONG>& list);
  // S_OK and the list replaced for an empty VARIANT or an array whose every
  // element is of the list's kind; DISP_E_TYPEMISMATCH, list unchanged,
  // otherwise.
  static HRESULT PutNames(const VARIANT& value, CStringArray& list);
  static HRESULT PutNumbers(const VARIANT& value, CArray<LONG>& list);

  bool MatchBlocks(const CKxFigure* block, CKxFigure& figure, CKxSelectionSet* set) const;
  bool MatchStyles(const CKxFigure& figure) const;
  bool MatchXProperties(const CKxFigure& figure) const;

  CStringArray m_layouts;
  CStringArray m_layers;
  CStringArray m_types;
  CStringArray m_labels;
  CStringArray m_textStyles;
  CStringArray m_dimStyles;
  CStringArray m_blocks;
  CStringArray m_xproperties;
  CArray<LONG> m_penColors;
  CArray<LONG> m_penStyles;
  LONG m_nestedObjects = 0;
  SHORT m_visible = kAnyVisibility;
  KxAutomationPart<kxFilterObject, CkxFilterObject> m_interface{*this};
};
