#include "document/maintenance/LineTypePurge.h"

#include <algorithm>
#include <optional>

#include "core/figure/Figure.h"
#include "core/object/ListMembers.h"
#include "document/DataBase.h"
#include "document/layers/LayerAttributes.h"
#include "document/layouts/LayOut.h"
#include "document/layouts/LayOutList.h"

namespace {

constexpr int kFirstLineTypeStyle = KxLineTypeTable::kFirstLineTypePenStyle;

// The line-type index a stored pen style selects; none for the pen codes
// below 100 and the negative by-layer and by-block codes.
std::optional<int> LineTypeIndexOf(WORD penStyle) {
  const int style = static_cast<SHORT>(penStyle);
  if (style < kFirstLineTypeStyle) return std::nullopt;
  return style - kFirstLineTypeStyle;
}

template <class Visit>
void VisitList(const CKxObList& members, const Visit& visit) {
  for (CKxFigure& figure : KxAllMembers<CKxFigure>(members)) {
    visit(figure);
    if (const auto* insert = dynamic_cast<const KxLayerAttributeOwner*>(&figure)) {
      if (const CKxObList* attributes = insert->GetAttributeList()) VisitList(*attributes, visit);
    }
  }
}

// Every figure the drawing holds, erased ones and their contents included.
template <class Visit>
void VisitEveryFigure(const CQUARNDataBase& document, const Visit& visit) {
  visit(KxDrawingTables::Of(document).GetModelLayout());
  KxDrawingTables::Of(document).VisitEveryList([&](const CKxObList& list) { VisitList(list, visit); });
}

}  // namespace

std::vector<int> KxFindUnusedLineTypes(const CQUARNDataBase& document) {
  if (KxDrawingTables::Of(document).IsReleased()) return {};
  std::vector<bool> used(static_cast<std::size_t>(KxDrawingTables::Of(document).GetLineTypes().GetCount()), false);
  const auto use = [&](WORD penStyle) {
    const std::optional<int> index = LineTypeIndexOf(penStyle);
    if (index && *index < static_cast<int>(used.size())) used[static_cast<std::size_t>(*index)] = true;
  };
  VisitEveryFigure(document, [&](const CKxFigure& figure) { use(figure.GetPenStyle()); });
  use(static_cast<WORD>(KxDocumentSettings::Of(document).GetValues().activePenStyle));
  std::vector<int> unused;
  for (std::size_t i = 0; i < used.size(); ++i) {
    if (!used[i]) unused.push_back(static_cast<int>(i));
  }
  return unused;
}

void KxRemoveLineTypes(CQUARNDataBase& document, const std::vector<int>& unused) {
  if (unused.empty() || KxDrawingTables::Of(document).IsReleased()) return;
  KxLineTypeTable& lineTypes = KxDrawingTables::Of(document).GetLineTypes();
  const int count = lineTypes.GetCount();
  // A pen style past the table selected nothing before and selects nothing
  // after; every other one moves down by the removed line types before it.
  const auto renumbered = [&](WORD penStyle) -> std::optional<WORD> {
    const std::optional<int> index = LineTypeIndexOf(penStyle);
    if (!index || *index >= count) return std::nullopt;
    const auto before = std::lower_bound(unused.begin(), unused.end(), *index) - unused.begin();
    if (before == 0) return std::nullopt;
    return static_cast<WORD>(penStyle - before);
  };
  for (auto index = unused.rbegin(); index != unused.rend(); ++index) lineTypes.RemoveAt(*index);
  VisitEveryFigure(document, [&](CKxFigure& figure) {
    if (const std::optional<WORD> style = renumbered(figure.GetPenStyle())) figure.SetPenStyle(*style);
  });
  if (const std::optional<WORD> style =
          renumbered(static_cast<WORD>(KxDocumentSettings::Of(document).GetValues().activePenStyle))) {
    document.SetActivePenStyle(*style);
  }
  document.SetModifiedFlag(TRUE);
}
