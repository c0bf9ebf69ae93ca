#pragma once

// The list an explosion hands its parts to, as a client keeps it: it only
// refers to them (their owner list stays the exploded figure's) and holds the
// reference the explosion gave each, which it drops when it goes.

#include <memory>
#include <vector>

#include "core/object/ListMembers.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"

namespace quarn::test {

struct DropPartReferences {
  void operator()(CKxObList* list) const {
    std::vector<CKxObject*> members;
    for (CKxObject& member : KxAllMembers<CKxObject>(*list)) members.push_back(&member);
    list->RemoveAll();
    for (CKxObject* member : members) member->ExternalRelease();
    KxReleaseObject{}(list);
  }
};

using ExplodedParts = std::unique_ptr<CKxObList, DropPartReferences>;

inline ExplodedParts MakeExplodedParts() {
  ExplodedParts parts(new CKxObList);
  parts->SetOwnsObjects(false);
  return parts;
}

}  // namespace quarn::test
