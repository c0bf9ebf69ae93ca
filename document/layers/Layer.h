#pragma once

// CKxLayer: a named set of drawing properties (colour, pen style, line
// weight, pen width, thickness) with two switches, frozen and locked.
// Entities refer to a layer by name only; the layer keeps its own name in
// the figure's layer-name field. Object-type code 6.

#include "document/tables/TableRecord.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"
#include "typelib/generated/layers.h"

class CKxLayerList;
class KxDrawingTables;

class CKxLayer : public KxTableRecord<CKxLayer> {
  DECLARE_DYNCREATE(CKxLayer)

 public:
  static constexpr WORD kFrozenFlag = 0x1;
  static constexpr WORD kLockedFlag = 0x4;
  static constexpr WORD kDefaultColorIndex = 7;

  // Colour 7, pen style 0, line weight 0, flags 0, no name.
  CKxLayer();
  ~CKxLayer() override;

  // The layer's fields in record order. The native record: below 4.5 the
  // common figure record, from 4.5 a short record of its own, then the
  // flags; the internet record: name, flags, pen width, colour index, pen
  // style, thickness (the figure's properties); the undo record: the common
  // one, then the flags for modes from 2. The copy (Clone) is free (no
  // handle, no list) and holds everything but the handle.
  static const KxFieldTable<CKxLayer>& StoredFields();
  // A layer caches nothing.
  void Update() override;

  // The uniqueness test, the undo record (before anything changes), the
  // rename of every reference and the name. Fails with run-time error 8
  // when another live layer of the list has the name.
  LONG SetLayerName(const CString& name) override;
  // Renames the layer and every entity and attribute on it; 0 (nothing
  // changed) when another live layer of the list has that name.
  LONG Rename(const CString& name);

  WORD GetFlags() const { return m_flags; }
  // The word as it is, for loaders; no undo, no modified mark.
  void SetFlags(WORD flags) { m_flags = flags; }
  // Field stores without undo record or modified mark, for loaders and
  // for layers that are being set up.
  void SetPenStyleValue(WORD style);
  void SetLineWeightValue(WORD weight);
  void SetPenWidthValue(double width);
  void SetThicknessValue(double thickness);

  LONG GetFrozen() const { return (m_flags & kFrozenFlag) != 0 ? 1 : 0; }
  LONG GetLock() const { return (m_flags & kLockedFlag) != 0 ? 1 : 0; }
  void SetFrozen(bool frozen) { SetFlag(kFrozenFlag, frozen); }
  void SetLock(bool locked) { SetFlag(kLockedFlag, locked); }

  // The owning layer table, or null.
  CKxLayerList* GetLayerList() const;

  CString GetTableEntryName() const override { return GetLayerName(); }

  // --- kxLayer: Frozen and Lock are GetX/SetX above; LayerName, PenColor,
  // PenStyle and LineWeight are the figure's --------------------------------------
  // The layer's automation interface part.
  kxLayer& Interface() { return m_interface; }
  LPUNKNOWN GetInterfaceHook(const void* iid) override;

 protected:
  // The layer's own name is the layer-name field.
  void OnLayerNameChanged() override { NoteNameChanged(); }

 private:
  void SetFlag(WORD flag, bool on);
  // Runs store with the document detached, so that the figure setters
  // neither record undo nor mark anything modified.
  template <class Store>
  void WithoutDocument(Store store);
  // Gives every entity on the old name the new one, without undo records.
  void RenameReferences(const CString& oldName, const CString& newName) const;
  void SerializeNativeHead(CKxArchive& archive) override;

  WORD m_flags = 0;
  KxAutomationPart<kxLayer, CKxLayer> m_interface{*this};
};

// Every live entity and insert attribute of the drawing on the layer oldName
// (without regard to case) takes newName and is updated; no undo records,
// nothing drawn.
void KxRenameLayerReferences(const KxDrawingTables& tables, const CString& oldName, const CString& newName);
