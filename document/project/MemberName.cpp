#include "document/project/MemberName.h"

#include "core/util/PathNames.h"

bool KxPlainMemberName(const CString& stored, CString& plain) {
  plain = stored.Mid(KxLastSeparator(stored) + 1);
  if (plain.IsEmpty() || plain == u"." || plain == u"..") return false;
  // ':' would name a drive or stream on the platform the files come from.
  return plain.Find(u'\0') < 0 && plain.Find(u':') < 0;
}
