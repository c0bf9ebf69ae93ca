#include "annotation/textstyles/TextStyle.h"

#include "core/object/ObjectFactory.h"

IMPLEMENT_DYNCREATE(CKxTextStyle, CKxFigure)

CKxTextStyle::CKxTextStyle() : CKxFigure(kxTypeTextStyle, u"KXTEXTSTYLE") { EnableAutomation(); }

CKxTextStyle::~CKxTextStyle() = default;

bool CKxTextStyle::SetTableEntryName(const CString& name) {
  SetStyleNameValue(name);
  return true;
}

void CKxTextStyle::ResolveFont() {
  m_resolvedFontFile.Empty();
  m_resolvedBigFontFile.Empty();
}

void CKxTextStyle::Update() {
  CKxFigure::Update();
  ResolveFont();
}

CKxFigure* CKxTextStyle::Clone() {
  auto* clone = new CKxTextStyle;
  clone->CopyProperties(this);
  StoredFields().CopyFields(*clone, *this);
  clone->m_charSet = m_charSet;
  clone->ResolveFont();
  return clone;
}

LONG CKxTextStyle::AddBlocks(CKxObList* /*target*/) { return 0; }
LONG CKxTextStyle::AddStyles(CKxObList* /*target*/) { return 0; }
LONG CKxTextStyle::AddLayers(CKxObList* /*target*/) { return 0; }
