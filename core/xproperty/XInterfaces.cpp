#include "core/xproperty/XInterfaces.h"

#include <unordered_map>

namespace {

template <class Face, class Object>
std::unordered_map<const Face*, Object*>& Live() {
  static std::unordered_map<const Face*, Object*> live;
  return live;
}

template <class Face, class Object>
Object* Find(const Face* face) {
  const auto& live = Live<Face, Object>();
  const auto found = live.find(face);
  return found == live.end() ? nullptr : found->second;
}

}  // namespace

void KxXEnterLiveProperty(const kxXProperty& face, CKxXProperty& property) {
  Live<kxXProperty, CKxXProperty>()[&face] = &property;
}

void KxXLeaveLiveProperty(const kxXProperty& face) { Live<kxXProperty, CKxXProperty>().erase(&face); }

CKxXProperty* KxXFindLiveProperty(const kxXProperty* face) { return Find<kxXProperty, CKxXProperty>(face); }

void KxXEnterLiveList(const kxXProperties& face, CKxXPropertyList& list) {
  Live<kxXProperties, CKxXPropertyList>()[&face] = &list;
}

void KxXLeaveLiveList(const kxXProperties& face) { Live<kxXProperties, CKxXPropertyList>().erase(&face); }

CKxXPropertyList* KxXFindLiveList(const kxXProperties* face) { return Find<kxXProperties, CKxXPropertyList>(face); }
