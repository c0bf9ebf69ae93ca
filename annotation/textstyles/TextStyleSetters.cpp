// The text style's client setters and its rename: each change a file would
// hold is recorded for undo first and marks the document modified.

#include <cmath>
#include <filesystem>
#include <optional>

#include "annotation/dimstyles/DimStyle.h"
#include "annotation/shapefonts/ShapeFontSignature.h"
#include "annotation/text/Text.h"
#include "annotation/textstyles/TextStyle.h"
#include "annotation/textstyles/TextStyleFontSearch.h"
#include "annotation/textstyles/TextStyleList.h"
#include "core/DocumentInterface.h"
#include "core/errors/RunTimeError.h"
#include "core/figure/RecordedChange.h"
#include "core/object/ListMembers.h"
#include "core/util/NativePath.h"
#include "document/layouts/LayOutList.h"
#include "document/tables/DrawingTables.h"
#include "document/xref/ExternalReferences.h"
#include "document/xref/ReferencedFiles.h"

namespace {

bool SameNameNoCase(const CString& a, const CString& b) { return a.CompareNoCase(b.GetString()) == 0; }

// The texts of one entity list that name the old style.
void RenameTextStyles(const CKxObList* entities, const CString& oldName, const CString& newName) {
  if (!entities) return;
  for (CKxText& text : KxLiveMembers<CKxText>(*entities)) {
    if (!SameNameNoCase(text.GetStyleName(), oldName)) continue;
    text.SetStyleNameValue(newName);
    text.Update();
  }
}

// Line-type shapes, texts (of model space, every layout and every block)
// and dimension styles that name the old style name the new one.
void RenameStyleReferences(KxDrawingTables& tables, const CString& oldName, const CString& newName) {
  KxLineTypeTable& lineTypes = tables.GetLineTypes();
  for (int i = 0; i < lineTypes.GetCount(); ++i) {
    KxLineTypeRecord* lineType = lineTypes.GetAt(i);
    // The count stored in the record is capped at kMaxDashes, so a larger one cannot lead past the
    // elements.
    for (int dash = 0; dash < lineType->dashCount && dash < KxLineTypeRecord::kMaxDashes; ++dash) {
      const KxLineTypeElement* element = lineType->GetElement(dash);
      // Elements with flag 0 are passed over, even if a style name is stored for them.
      if (element && element->flag != 0 && SameNameNoCase(lineType->GetShapeStyleAt(dash), oldName)) {
        lineType->SetShapeStyleAt(dash, newName);
      }
    }
  }
  RenameTextStyles(&tables.GetModelEntities(), oldName, newName);
  for (CKxDimStyle& style : KxLiveMembers<CKxDimStyle>(tables.GetDimStyles())) {
    if (!SameNameNoCase(style.GetTextStyle(), oldName)) continue;
    style.SetTextStyleValue(newName);
    style.Update();
  }
  for (const CKxFigure& layout : KxLiveMembers<CKxFigure>(tables.GetLayouts())) {
    // A layout may share the model space's list, whose texts were renamed above; it is skipped to
    // avoid a second pass.
    if (layout.GetEntityList() != &tables.GetModelEntities())
      RenameTextStyles(layout.GetEntityList(), oldName, newName);
  }
  for (const CKxFigure& block : KxLiveMembers<CKxFigure>(tables.GetBlocks())) {
    RenameTextStyles(block.GetEntityList(), oldName, newName);
  }
}

}  // namespace

// False means only that another style in the table has the name. A change of case alone, such as
// "Notes" to "NOTES", skips the references, since they are matched without regard to case and
// still find the style.
bool CKxTextStyle::Rename(const CString& name) {
  const auto* table = dynamic_cast<const KxNamedTable<CKxTextStyle>*>(GetOwnerList());
  if (SameNameNoCase(name, m_name) || !table) {
    SetNameValue(name);
    return true;
  }
  if (table->FindName(name)) return false;
  KxDocumentInterface* document = GetDocument();
  KxDrawingTables* tables = KxDrawingTables::Of(document);
  const KxExternalReferences* references = KxExternalReferences::Of(document);
  // External-reference children share the control but not its entities.
  if (tables && references && document->HasControl() && references->IsMainDocument()) {
    // Has to run before SetNameValue: m_name is passed by reference as the old name, and once it
    // changed no reference would match it.
    RenameStyleReferences(*tables, m_name, name);
  }
  SetNameValue(name);
  return true;
}

HRESULT CKxTextStyle::SetStyleName(const CString& name) {
  const auto* table = dynamic_cast<const KxNamedTable<CKxTextStyle>*>(GetOwnerList());
  // The clash is tested before the recorded change begins, so a refused name leaves no undo record
  // and no modified mark. It is the same test Rename makes, which is why Rename's result can be
  // ignored below.
  if (table && !SameNameNoCase(name, m_name) && table->FindName(name)) {
    return ReportRunTimeError(KX_ERR_TEXTSTYLE_SETSTYLENAME);
  }
  // The record keeps the style as it was, so undo brings the old name back.
  KxRecordedChange(*this, [&] { Rename(name); });
  return S_OK;
}

void CKxTextStyle::SetFontFile(const CString& file) {
  // An exact comparison, so a new spelling that differs only in case is still stored and recorded.
  if (file == m_fontFile) return;
  KxRecordedChange(*this, [&] {
    m_fontFile = file;
    Update();
  });
}

// Keeps the name only if its file is found and really is a big font; otherwise the style ends up
// with no big font. Naming an ordinary shape font therefore clears the old value, and that too is
// recorded for undo. The name is stored as given, not as the path found.
void CKxTextStyle::SetBigFontFile(const CString& file) {
  if (file == m_bigFontFile) return;
  RecordModification();
  MarkModified();
  CString stored = file;
  // A document without referenced files has nowhere to search, so there the name is stored
  // unchecked.
  if (KxReferencedFiles* files = KxReferencedFiles::Of(GetDocument())) {
    const CString found = KxFindStyleFontFile(*files, file);
    const auto path = found.IsEmpty() ? std::nullopt : KxToNativePath(found);
    if (!path || !ShxIsBigFont(*path)) stored.Empty();
  }
  m_bigFontFile = stored;
  Update();
}

void CKxTextStyle::SetHeight(double height) {
  // NaN, infinite and negative heights are ignored without an error or an undo record; zero is
  // accepted.
  if (!std::isfinite(height) || height < 0.0) return;
  KxRecordedChange(*this, [&] { m_height = height; });
}

void CKxTextStyle::SetWidth(double width) {
  // Unlike the height, a zero or negative width is let through.
  if (!std::isfinite(width)) return;
  KxRecordedChange(*this, [&] {
    m_width = width;
    Update();
  });
}

void CKxTextStyle::SetExtra(SHORT extra) {
  KxRecordedChange(*this, [&] {
    // Going through LONG makes the sign extension explicit: 6 stays 6, while -1 becomes
    // 0xFFFFFFFF.
    m_extra = static_cast<DWORD>(static_cast<LONG>(extra));
    Update();
  });
}

void CKxTextStyle::SetFlag(WORD flag) {
  // There is no test for an equal value, so setting the same flag again still makes an undo
  // record.
  KxRecordedChange(*this, [&] { m_flag = flag; });
}
