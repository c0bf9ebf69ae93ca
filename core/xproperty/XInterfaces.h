#pragma once

// The register of the live interface objects of properties and property
// lists. An interface pointer a client hands in is looked up here and only
// then turned into its object, never followed on trust.

#include "typelib/generated/xproperty.h"

class CKxXProperty;
class CKxXPropertyList;

void KxXEnterLiveProperty(const kxXProperty& face, CKxXProperty& property);
void KxXLeaveLiveProperty(const kxXProperty& face);
// The property whose interface face is; null for any other pointer.
CKxXProperty* KxXFindLiveProperty(const kxXProperty* face);

void KxXEnterLiveList(const kxXProperties& face, CKxXPropertyList& list);
void KxXLeaveLiveList(const kxXProperties& face);
CKxXPropertyList* KxXFindLiveList(const kxXProperties* face);
