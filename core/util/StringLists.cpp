#include "core/util/StringLists.h"

namespace {

void AddTrimmed(CString piece, CStringArray& pieces) {
  piece.Trim();
  if (!piece.IsEmpty()) pieces.Add(piece);
}

}  // namespace

void KxSplitString(const CString& text, CStringArray& pieces, const CString& separator) {
  const CString source = text;  // text may live in pieces
  pieces.RemoveAll();
  if (separator.IsEmpty()) {
    AddTrimmed(source, pieces);
    return;
  }
  int start = 0;
  for (int found = source.Find(separator, start); found >= 0; found = source.Find(separator, start)) {
    AddTrimmed(source.Mid(start, found - start), pieces);
    start = found + separator.GetLength();
  }
  AddTrimmed(source.Mid(start), pieces);
}

BOOL KxFindStringNoCase(const CStringArray& list, CString& text) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    if (list[i].CompareNoCase(text) == 0) {
      text = list[i];
      return TRUE;
    }
  }
  return FALSE;
}

BOOL KxFindStringExact(const CStringArray& list, const CString& text) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    if (list[i] == text) return TRUE;
  }
  return FALSE;
}
