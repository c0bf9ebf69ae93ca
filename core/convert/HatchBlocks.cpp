// The hatch block of a figure and the hatch explosion of a list: the fill
// as separate entities in a block of their own, placed by an insert where
// the fill was.

#include "core/convert/HatchBlocks.h"

#include <vector>

#include "core/convert/HatchBlockRules.h"
#include "core/figure/Figure.h"
#include "core/figure/FigureControl.h"
#include "core/figure/FigureRender.h"
#include "core/geometry/GeometrySettings.h"
#include "core/object/ListMembers.h"
#include "core/object/ObList.h"
#include "core/xproperty/XPropertyList.h"
#include "core/xproperty/XPropertyNames.h"

namespace {

// The shortest dash the generated hatch keeps.
constexpr double kMinimumHatchLength = 1e-5;

KxHatchBlockServices& Installed() {
  // Never destroyed: figures that live in statics may still ask while the
  // program exits.
  static KxHatchBlockServices& services = *new KxHatchBlockServices;
  return services;
}

bool IsComplete(const KxHatchBlockServices& services) {
  return services.fillMode && services.vertexCount && services.switchOffFill && services.generateFill &&
         services.makeBlock && services.makeInsert;
}

// The view's pixel size and the render's curve resolution; without a view,
// no pixel size and the module's resolution.
struct HatchPrecision {
  double pixelSize = 0.0;
  int resolution = 0;
};

HatchPrecision PrecisionOf(const KxFigureControl* control) {
  HatchPrecision precision{0.0, static_cast<int>(KxCurveResolution())};
  const KxFigureView* view = control ? control->GetView() : nullptr;
  if (!view) return precision;
  precision.pixelSize = KxHatchPixelSize(view->GetPixelSize());
  if (const KxFigureRender* render = view->GetRender()) precision.resolution = render->GetCurveResolution();
  return precision;
}

}  // namespace

void KxSetHatchBlockServices(const KxHatchBlockServices& services) { Installed() = services; }

const KxHatchBlockServices& KxGetHatchBlockServices() { return Installed(); }

void KxMarkHatchObject(CKxPrimary& object) { object.GetXProperties().SetLong(kxxname::kHatchBlock, 1); }

void KxMoveMembersToTail(CKxObList& from, CKxObList& to) {
  std::vector<CKxObject*> members;
  members.reserve(static_cast<std::size_t>(from.GetCountAll()));
  for (POSITION pos = from.GetMembers().GetHeadPosition(); pos;) {
    members.push_back(static_cast<CKxObject*>(from.GetMembers().GetNext(pos)));
  }
  from.RemoveAll();
  for (CKxObject* member : members) {
    member->OnJoinOwningList(&to);
    to.AddTail(member);
  }
}

KxObjectRef<CKxFigure> CKxFigure::FillWithHatchBlock(const CString& prefix, int mode) {
  KxDocumentInterface* document = GetDocument();
  const KxHatchBlockServices& services = Installed();
  if (!document || !IsComplete(services)) return nullptr;
  const HatchPrecision precision = PrecisionOf(FigureControl());
  if (KxHatchBlockRefused(mode, GetTypeCode(), services.fillMode(*this), services.vertexCount(*this))) {
    return nullptr;
  }

  const auto generated = KxMakeObject<CKxObList>(10);
  services.generateFill(precision.pixelSize, kMinimumHatchLength, precision.resolution, *this, *generated);
  if (generated->GetCountAll() == 0) return nullptr;

  // The name's handle is taken only once there is something to hold.
  KxObjectRef<CKxFigure> block(services.makeBlock(KxHatchBlockPrefix(prefix) + document->NewHandle(1)));
  CKxObList* entities = block ? block->GetEntityList() : nullptr;
  if (!entities) return nullptr;
  block->SetHandle(document);
  block->SetDocument(document);
  const CString layerName = GetLayerName();
  for (CKxFigure& entity : KxAllMembers<CKxFigure>(*generated)) {
    entity.SetHandle(document);
    entity.SetLayerNameText(layerName);
  }
  KxMoveMembersToTail(*generated, *entities);
  // Again, so that the entities take the document too.
  block->SetDocument(document);
  if (KxHatchBlockTakesOverFill(GetTypeCode())) services.switchOffFill(*this);
  return block;
}

LONG CKxObList::ExplodeHatchesToBlocks(const CString& prefix, CKxObList& blocks, int mode) {
  KxDocumentInterface* document = GetDocument();
  if (!document || !IsOwningObjects()) return 0;
  const KxHatchBlockServices& services = Installed();
  // Held apart until the walk is over, so that it never meets them.
  const auto inserts = KxMakeObject<CKxObList>(10);
  LONG made = 0;
  for (CKxFigure& figure : KxLiveMembers<CKxFigure>(*this)) {
    KxObjectRef<CKxFigure> block = figure.FillWithHatchBlock(prefix, mode);
    if (!block) continue;
    KxObjectRef<CKxFigure> insert(services.makeInsert(*block));
    blocks.Add(block.release());
    ++made;
    if (insert) {
      insert->SetExtrusionValue(figure.GetExtrusion());
      insert->SetHandle(document);
      insert->SetDocument(document);
      insert->SetLayerNameText(figure.GetLayerName());
      KxMarkHatchObject(*insert);
      inserts->Add(insert.release());
    }
    if (mode == 1) figure.SetDeleted(TRUE);
  }
  KxMoveMembersToTail(*inserts, *this);
  return made;
}
