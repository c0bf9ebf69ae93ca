/*
 * Keeps one table per interface type that maps the address of a live interface part to the object
 * it belongs to. Objects enter their address when constructed and leave it when destroyed. The
 * find functions compare a client's pointer only as a key, without dereferencing it.
 */
#include "core/xproperty/XInterfaces.h"

#include "platform/win32/FlatHashMap.h"

namespace {

template <class Face, class Object>
quarn::FlatHashMap<const Face*, Object*>& Live() {
  // Never destroyed: objects that live in statics of their own may still
  // reach it while the program exits.
  static quarn::FlatHashMap<const Face*, Object*>& live = *new quarn::FlatHashMap<const Face*, Object*>;
  return live;
}

template <class Face, class Object>
Object* Find(const Face* face) {
  // A hit yields a pointer to the stored value, so it takes one more dereference to reach the
  // object.
  Object* const* found = Live<Face, Object>().Find(face);
  return found ? *found : nullptr;
}

}  // namespace

void KxXEnterLiveProperty(const kxXProperty& face, CKxXProperty& property) {
  Live<kxXProperty, CKxXProperty>().InsertOrAssign(&face, &property);
}

void KxXLeaveLiveProperty(const kxXProperty& face) { Live<kxXProperty, CKxXProperty>().Erase(&face); }

CKxXProperty* KxXFindLiveProperty(const kxXProperty* face) { return Find<kxXProperty, CKxXProperty>(face); }

void KxXEnterLiveList(const kxXProperties& face, CKxXPropertyList& list) {
  Live<kxXProperties, CKxXPropertyList>().InsertOrAssign(&face, &list);
}

void KxXLeaveLiveList(const kxXProperties& face) { Live<kxXProperties, CKxXPropertyList>().Erase(&face); }

CKxXPropertyList* KxXFindLiveList(const kxXProperties* face) { return Find<kxXProperties, CKxXPropertyList>(face); }
