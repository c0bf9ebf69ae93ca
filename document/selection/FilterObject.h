#pragma once

// CkxFilterObject: the criteria a client fills in to select entities --
// lists of type, layer, layout, block, style, label and extended-property
// names, pen colours and pen styles, a visibility switch and a nested-objects
// switch. An empty list sets no condition. Names compare without regard to
// case. A list put from a VARIANT that holds no array of the list's kind is
// refused (DISP_E_TYPEMISMATCH) and leaves the list as it was, so that a
// malformed criterion never widens a selection to the whole drawing.

#include <string_view>
#include <utility>

#include "core/automation/AutomationPart.h"
#include "platform/com/Variant.h"
#include "platform/mfc/Array.h"
#include "platform/mfc/CmdTarget.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"
#include "platform/win32/Types.h"
#include "typelib/generated/selection.h"
#include "typelib/runtime/MemberName.h"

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
  // The list properties, each read and replaced as a whole.
  template <KxMemberName Name>
  CVariant GetProperty() const {
    return Listed(this->*ListNamed<Name>());
  }
  template <KxMemberName Name>
  HRESULT PutProperty(const VARIANT& value) {
    return PutList(value, this->*ListNamed<Name>());
  }
  // Stored widened with its sign (true is -1); read back as its low 16 bits.
  VARIANT_BOOL get_NestedObjects() const { return static_cast<VARIANT_BOOL>(m_nestedObjects); }
  void put_NestedObjects(VARIANT_BOOL nested) { m_nestedObjects = nested; }
  SHORT get_Visible() const { return m_visible; }
  void put_Visible(SHORT visible) { m_visible = visible; }

 private:
  ~CkxFilterObject() override;

  // The list behind the property of that name; a name of no list does not
  // compile.
  template <KxMemberName Name>
  static consteval auto ListNamed() {
    if constexpr (Name.View() == u"PenStyles") {
      return &CkxFilterObject::m_penStyles;
    } else if constexpr (Name.View() == u"PenColors") {
      return &CkxFilterObject::m_penColors;
    } else {
      return NameListNamed(Name.View());
    }
  }
  static consteval CStringArray CkxFilterObject::*NameListNamed(std::u16string_view name) {
    const std::pair<std::u16string_view, CStringArray CkxFilterObject::*> lists[] = {
        {u"LayOuts", &CkxFilterObject::m_layouts},       {u"Layers", &CkxFilterObject::m_layers},
        {u"Types", &CkxFilterObject::m_types},           {u"Labels", &CkxFilterObject::m_labels},
        {u"TextStyles", &CkxFilterObject::m_textStyles}, {u"DimStyles", &CkxFilterObject::m_dimStyles},
        {u"Blocks", &CkxFilterObject::m_blocks},         {u"XProperties", &CkxFilterObject::m_xproperties}};
    for (const auto& [listName, list] : lists) {
      if (listName == name) return list;
    }
    throw "no list of that name";
  }

  static CVariant Listed(const CStringArray& list);
  static CVariant Listed(const CArray<LONG>& list);
  // S_OK and the list replaced for an empty VARIANT or an array whose every
  // element is of the list's kind; DISP_E_TYPEMISMATCH, list unchanged,
  // otherwise.
  static HRESULT PutList(const VARIANT& value, CStringArray& list);
  static HRESULT PutList(const VARIANT& value, CArray<LONG>& list);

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
