#pragma once

// The document's line-type table. Pen styles from 100 on select the line type
// at index pen style - 100; a new drawing holds the 24 predefined ones.

#include "document/tables/LineType.h"
#include "document/tables/NamedRecords.h"
#include "platform/mfc/String.h"

// Names are found as KxNamedRecords finds them: a name that does not fit 512
// bytes finds nothing.
class KxLineTypeTable : public KxNamedRecords<KxLineTypeRecord, 512> {
 public:
  static constexpr int kMaxLineTypes = kMaxCount;
  static constexpr int kFirstLineTypePenStyle = 100;

  // Replaces the table by the 24 predefined line types.
  void CreateDefaultLineTypes();
  void FreeLineTypeTable() { Clear(); }
  void CopyLineTypes(const KxLineTypeTable& other) { *this = other; }

  // The line type a pen style selects, or null (below 100 or past the table;
  // the by-layer and by-block styles are resolved before this).
  const KxLineTypeRecord* FindByPenStyle(int penStyle) const;

  // The line type named name (found, or appended with dashes 0.125 and
  // -0.0625 and the comments "Unknown"), or -1 for a name over 511 bytes or a
  // full table.
  int Add(const CString& name);

  bool operator==(const KxLineTypeTable&) const = default;
};
