#pragma once

// One hatch pattern as an automation object: either an item of a document's
// collection (it works on the table's record at its index, so every object for
// that index sees the same pattern) or a detached pattern owning its record.
//
// Once an item's collection has lost its table (or the index has fallen off
// the table's end) the item works on its own, empty record.

#include "core/values/ValueObject.h"
#include "document/tables/HatchPatternTable.h"
#include "document/tables/automation/TableItemPlace.h"
#include "typelib/generated/hatchpatterns.h"

class CkxHatchPatterns;

class CkxHatchPattern final : public KxValueObject<CkxHatchPattern, kxHatchPattern> {
 public:
  // A detached pattern with an empty record.
  CkxHatchPattern();
  // A detached pattern owning a copy of record (an entity's own pattern).
  explicit CkxHatchPattern(KxHatchPatternRecord record);
  // An item of owner's table at index; takes a reference on owner.
  CkxHatchPattern(CkxHatchPatterns* owner, int index);

  bool IsDetached() const { return m_place.IsDetached(); }
  int GetIndex() const { return m_place.GetIndex(); }
  // The record every member works on.
  KxHatchPatternRecord& GetPattern();

  HRESULT get_Name(BSTR* name) override;
  // A name longer than 31 bytes changes nothing.
  HRESULT put_Name(BSTR name) override;
  // One "angle,x0,y0,dx,dy,n[,dash...]" string per family, the angle in
  // degrees and the offset in the line's frame; empty without families.
  HRESULT get_PatternLines(VARIANT* lines) override;
  // Each string is read as a definition line. A detached pattern is emptied
  // first even when lines is no string array.
  HRESULT put_PatternLines(VARIANT lines) override;
  HRESULT get_NumLines(LONG* count) override;
  // The angle in radians, the offset in the line's frame.
  HRESULT AddLineDefinition(double angle, double baseX, double baseY, double offsetX, double offsetY,
                            VARIANT dashes) override;
  // *success 0 and every output untouched for an index outside the families.
  HRESULT GetLineDefinitionAt(LONG lineIndex, double* angle, double* baseX, double* baseY, double* offsetX,
                              double* offsetY, VARIANT* dashes, LONG* success) override;
  HRESULT RemoveAllLines() override;
  // In place: on an item this changes the document's pattern.
  HRESULT Transformby(double rotationAngle, double scaleFactor) override;

 private:
  ~CkxHatchPattern() override;

  KxTableItemPlace<CkxHatchPatterns> m_place;
  KxHatchPatternRecord m_own;
};
