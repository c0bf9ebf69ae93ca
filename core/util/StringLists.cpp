#include "core/util/StringLists.h"

#include <algorithm>

namespace {

void AddTrimmed(CString piece, std::vector<CString>& pieces) {
  piece.Trim();
  if (!piece.IsEmpty()) pieces.push_back(std::move(piece));
}

}  // namespace

void KxSplitString(const CString& text, std::vector<CString>& pieces, const CString& separator) {
  const CString source = text;  // text may live in pieces
  pieces.clear();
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

BOOL KxFindStringNoCase(const std::vector<CString>& list, CString& text) {
  const auto found = std::find_if(list.begin(), list.end(),
                                  [&](const CString& item) { return item.CompareNoCase(text) == 0; });
  if (found == list.end()) return FALSE;
  text = *found;
  return TRUE;
}

BOOL KxFindStringExact(const std::vector<CString>& list, const CString& text) {
  return std::find(list.begin(), list.end(), text) != list.end() ? TRUE : FALSE;
}
