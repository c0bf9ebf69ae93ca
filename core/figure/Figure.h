#pragma once

// CKxFigure: the base of every entity and of the table records that behave
// like entities. So far it carries what lists, handles and extended
// properties need: the owner rule of object lists, the document, the extents
// and the layer name.

#include "core/geometry/Extents.h"
#include "core/object/Primary.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CQUARNDataBase;

class CKxFigure : public CKxPrimary {
  DECLARE_DYNCREATE(CKxFigure)

 public:
  CKxFigure();

  // A figure's owner is the owning list it joins; leaving it also clears the
  // erased mark, so that the last release can free it.
  void OnJoinOwningList(CKxObList* list) override;
  void OnLeaveOwningList() override;

  // The figure's and its extended properties' document.
  virtual void SetDocument(CQUARNDataBase* document);
  // Empties box and unites the figure's extents into it; FALSE when the box
  // stays empty. A figure without geometry has none.
  virtual BOOL GetExtents(C_extents& box, BOOL filter);
  // Whether the figure is drawn; an erased figure is not.
  virtual bool IsVisible() const;
  // The entities the figure holds (layouts and blocks); null for others.
  virtual CKxObList* GetEntityList() const;

  const CString& GetLayerName() const { return m_layerName; }
  void SetLayerNameText(const CString& name) { m_layerName = name; }

 protected:
  // Concrete figures set their object-type code and type name.
  CKxFigure(DWORD typeCode, const CString& typeName);

 private:
  CString m_layerName{u"0"};
};
