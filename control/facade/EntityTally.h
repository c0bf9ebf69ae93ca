#pragma once

// The live members of an entity list counted by kind and, when asked, the
// union of the figures' boxes: what one walk from the head gives, bit for
// bit. A long list is taken in runs of nodes by several threads; the
// figures that do not measure alone are measured afterwards on the calling
// thread, in list order.

#include <cstddef>
#include <vector>

#include "core/geometry/Extents.h"
#include "platform/win32/Types.h"

class CKxObList;
class CKxObject;
struct CRuntimeClass;

// The members of one kind: a class sets its type code and name once, so the
// pair of code and class stands for the name, which is asked of one member
// of the kind only, as is whether the kind is a figure.
struct KxKindTally {
  DWORD typeCode;
  const CRuntimeClass* runtimeClass;
  const CKxObject* member;
  bool figure;
  std::size_t count;
};

struct KxEntityTally {
  std::size_t entityCount = 0;
  // In the order the kinds first appear in the list.
  std::vector<KxKindTally> kinds;
  // Left empty unless the boxes were asked for.
  C_extents box;
};

// threads: how many threads walk the list, the calling one among them, at
// most one per run; 0 picks: one for a list under 50,000 nodes, else as many
// as the machine has, up to 8.
KxEntityTally KxTallyEntities(const CKxObList& entities, bool measure, unsigned threads = 0);
