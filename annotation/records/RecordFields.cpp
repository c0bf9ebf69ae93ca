/*
 * Cuts one star at most, in place: "**A" becomes "*A" and "A" stays.
 */
#include "annotation/records/RecordFields.h"

#include "platform/mfc/String.h"

namespace kxrecord {

bool StripLeadingStar(CString& blockName) {
  if (blockName.IsEmpty() || blockName.GetAt(0) != u'*') return false;
  blockName = blockName.Mid(1);
  return true;
}

}  // namespace kxrecord
