#pragma once

// One line type of a document's table as an automation object. It holds no
// copy: every member works on the table's record at its index, so two objects
// for one index see each other's changes. Once the collection has lost its
// table, or the index has fallen off the table's end, the object is invalid
// and its members do nothing and answer "", 0 or -1.

#include "core/values/ValueObject.h"
#include "document/tables/LineType.h"
#include "document/tables/automation/TableItemPlace.h"
#include "typelib/generated/linetypes.h"

class CkxLineTypes;

class CkxLineType final : public KxValueObject<CkxLineType, kxLineType> {
 public:
  // An item of owner's table at index; takes a reference on owner.
  CkxLineType(CkxLineTypes* owner, int index);

  // The record at the index, or null when invalid.
  KxLineTypeRecord* GetRecord() const;

  HRESULT get_Name(BSTR* name) override;
  // A name over 511 bytes changes nothing; names need not be unique.
  HRESULT put_Name(BSTR name) override;
  HRESULT get_Comments(BSTR* comments) override;
  HRESULT put_Comments(BSTR comments) override;
  HRESULT get_NumDashes(LONG* count) override;
  // Clamped to 0..30; added dashes are 0.0.
  HRESULT put_NumDashes(LONG count) override;
  HRESULT SetDashAt(LONG index, double value) override;
  HRESULT GetDashAt(LONG index, double* value) override;
  HRESULT get_SegmentLength(double* length) override;
  HRESULT get_Index(LONG* index) override;
  // Everything but the name, from another line type of this module; *success
  // 1 when copied, else 0.
  HRESULT CopyFrom(IDispatch* from, LONG* success) override;
  HRESULT GetFlagAt(LONG index, LONG* value) override;
  HRESULT SetFlagAt(LONG index, LONG value) override;
  HRESULT GetShapeStyleAt(LONG index, BSTR* value) override;
  // A text over 63 bytes changes nothing.
  HRESULT SetShapeStyleAt(LONG index, BSTR value) override;
  HRESULT GetShapeNumberAt(LONG index, LONG* value) override;
  HRESULT SetShapeNumberAt(LONG index, LONG value) override;
  HRESULT GetShapeOffsetAt(LONG index, double* x, double* y) override;
  HRESULT SetShapeOffsetAt(LONG index, double x, double y) override;
  HRESULT GetShapeScaleAt(LONG index, double* value) override;
  HRESULT SetShapeScaleAt(LONG index, double value) override;
  HRESULT GetShapeRotationAt(LONG index, double* value) override;
  HRESULT SetShapeRotationAt(LONG index, double value) override;
  HRESULT GetTextAt(LONG index, BSTR* value) override;
  HRESULT SetTextAt(LONG index, BSTR value) override;

 private:
  ~CkxLineType() override;
  // The element at index of a valid line type, or null.
  KxLineTypeElement* ElementAt(LONG index) const;

  KxTableItemPlace<CkxLineTypes> m_place;
};
