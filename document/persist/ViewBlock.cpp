/*
 * Reads and writes a layout's view and limits, with one field order for both directions. The view
 * passes through ViewFields: it is filled from the layout, then either stored, or overwritten with
 * what the archive carries and, if asked, put back into the layout. The archive's major version
 * decides how long the block is, so Store and Load have to test it at the same places. The limits
 * bypass that struct and reach the layout only when they differ from those it holds.
 */
#include "document/persist/ViewBlock.h"

#include <algorithm>
#include <iterator>

#include "core/archive/Archive.h"
#include "core/variant/PointVariants.h"
#include "document/layouts/LayOut.h"
#include "platform/com/Variant.h"
#include "platform/mfc/Exception.h"

namespace {

constexpr int kExtentsDoubles = 6;

struct ViewFields {
  KxPoint3d centre;
  double size = 0.0;
  KxPoint3d target;
  LONG drawMode = 0;
  KxPoint3d rotations;  // about X, Y, Z
  LONG edgeMode = 0;
};

ViewFields FieldsOf(const CKxLayOut& layout) {
  return {layout.GetViewCenter(), layout.GetViewSize(),      layout.GetTargetPoint(),
          layout.GetDrawMode(),   layout.GetViewRotations(), layout.GetEdgeMode()};
}

bool HasFullView(const CKxArchive& archive) { return archive.GetMajorVersion() >= 3; }

void Store(CKxArchive& archive, const ViewFields& view) {
  archive << view.centre.x << view.centre.y;
  if (HasFullView(archive)) archive << view.centre.z;
  archive << view.size;
  if (!HasFullView(archive)) return;
  archive << view.target.x << view.target.y << view.target.z << view.drawMode;
  // Z goes first here, although ViewFields and SetViewRotations take X, Y, Z; Load has to match.
  archive << view.rotations.z << view.rotations.x << view.rotations.y << view.edgeMode;
  for (int i = 0; i < kExtentsDoubles; ++i) archive << 0.0;
}

// The layout's values stand for what an older file does not carry.
void Load(CKxArchive& archive, ViewFields& view) {
  archive >> view.centre.x >> view.centre.y;
  if (HasFullView(archive)) archive >> view.centre.z;
  archive >> view.size;
  if (!HasFullView(archive)) return;
  archive >> view.target.x >> view.target.y >> view.target.z >> view.drawMode;
  archive >> view.rotations.z >> view.rotations.x >> view.rotations.y >> view.edgeMode;
  // These 48 bytes must be consumed although unused, or whatever follows the block would be read
  // from the wrong place.
  double dropped = 0.0;
  for (int i = 0; i < kExtentsDoubles; ++i) archive >> dropped;
}

void Apply(const ViewFields& view, CKxLayOut& layout) {
  layout.SetViewCenterValue(view.centre);
  layout.SetViewSizeValue(view.size);
  layout.SetTargetValue(view.target);
  layout.SetDrawModeValue(view.drawMode);
  layout.SetViewRotations(view.rotations.x, view.rotations.y, view.rotations.z);
  // The layout offers its edge mode only through the automation put, which
  // records undo: it is called only when the value changes.
  if (view.edgeMode != layout.GetEdgeMode()) layout.put_showEdge(view.edgeMode);
}

}  // namespace

void KxSerializeViewBlock(CKxArchive& archive, CKxLayOut& layout, bool apply) {
  // Needed for loading too: at major version 2 Load replaces only centre x, y and size, and Apply
  // then hands the layout back its own target, draw mode, rotations and edge mode.
  ViewFields view = FieldsOf(layout);
  if (archive.IsStoring()) {
    Store(archive, view);
    return;
  }
  Load(archive, view);
  if (apply) Apply(view, layout);
}

void KxSerializeLimits(CKxArchive& archive, CKxLayOut& layout) {
  const auto& held = layout.GetLimits();
  if (archive.IsStoring()) {
    for (double limit : held) archive << limit;
    return;
  }
  double limits[4] = {};
  for (double& limit : limits) archive >> limit;
  // By now all four doubles are consumed, so returning early leaves the archive past the limits.
  if (std::equal(std::begin(limits), std::end(limits), std::begin(held))) return;
  // Only the automation put sets the limits (as lower-left and upper-right).
  CVariant values;
  if (!DoublesToVariant(*values.out(), limits, 4, VT_R8)) AfxThrowMemoryException();
  layout.put_Limits(values.get());
}
