/*
 * Adds text styles to the table and gathers the font files its styles use. Both ways to add meet
 * in KxAddTextStyle, which gives the shared KxAddStyle the active-style setter and a callback for
 * the first font; Add merely wraps the result for automation.
 */
#include "annotation/textstyles/TextStyleList.h"

#include "annotation/records/StyleTableAdd.h"
#include "core/object/ListMembers.h"
#include "document/tables/DrawingTables.h"

IMPLEMENT_DYNCREATE(CKxTextStyleList, KxNamedTableBase)

CKxTextStyleList::CKxTextStyleList() { EnableAutomation(); }

CKxTextStyleList::~CKxTextStyleList() = default;

IDispatch* CKxTextStyleList::Add(const CString& name) {
  CKxTextStyle* style = KxAddTextStyle(*this, name);
  return style ? style->GetIDispatch(FALSE) : nullptr;
}

CKxTextStyle* KxAddTextStyle(KxNamedTable<CKxTextStyle>& table, const CString& name) {
  // A new style starts from the control's alternative TrueType font.
  return KxAddStyle(table, name, &KxActiveEntryChanges::SetActiveTextStyle,
                    [](CKxTextStyle& made) { made.InitFromControlFont(); });
}

std::vector<CString> KxTextStyleFontFiles(CQUARNDataBase& document) {
  std::vector<CString> files;
  const auto add = [&files](const CString& path) {
    if (path.IsEmpty()) return;
    for (const CString& file : files)
      if (file.CompareNoCase(path.GetString()) == 0) return;
    files.push_back(path);
  };
  for (CKxTextStyle& style : KxLiveMembers<CKxTextStyle>(KxDrawingTables::Of(document).GetTextStyles())) {
    // Must come before the getters, which by themselves would only settle a pending resolution and
    // could return paths found earlier.
    style.ResolveFont();
    add(style.GetResolvedFontFile());
    add(style.GetResolvedBigFontFile());
  }
  return files;
}
