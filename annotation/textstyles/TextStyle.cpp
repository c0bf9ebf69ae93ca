/*
 * Handles a text style's defaults, updates and interface queries. A query goes to the style's own
 * automation part first and to the base class only if that gives no answer.
 */
#include "annotation/textstyles/TextStyle.h"

#include "core/object/ObjectFactory.h"

IMPLEMENT_DYNCREATE(CKxTextStyle, CKxFigure)

CKxTextStyle::CKxTextStyle() : KxNamedTableRecord(kxTypeTextStyle, u"KXTEXTSTYLE", u"STANDARD") { EnableAutomation(); }

CKxTextStyle::~CKxTextStyle() = default;

void CKxTextStyle::Update() {
  CKxFigure::Update();
  // The loaded font may no longer match the style's names, so it is freed before they are marked
  // for resolving.
  ShxFreeFont(&m_shapeFont);
  ResolveFontLater(KxPendingStyleFont::kNamesAndShapeFont);
}

LONG CKxTextStyle::AddBlocks(CKxObList* /*target*/) { return 0; }
LONG CKxTextStyle::AddStyles(CKxObList* /*target*/) { return 0; }
LONG CKxTextStyle::AddLayers(CKxObList* /*target*/) { return 0; }

LPUNKNOWN CKxTextStyle::GetInterfaceHook(const void* iid) {
  if (LPUNKNOWN own = m_interface.AnswerFor(iid)) return own;
  return KxNamedTableRecord::GetInterfaceHook(iid);
}
