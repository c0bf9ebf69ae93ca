#pragma once

// The distinct names of the extended properties a drawing's objects carry,
// compared without regard to case; the first spelling met is kept.

#include "platform/mfc/StringArray.h"

class CKxPrimary;
class CQUARNDataBase;

// Appends each live property name of object that names does not hold yet.
void KxCollectXPropertyNames(const CKxPrimary& object, CStringArray& names);

// The Model layout, its entities, every layer, text style and dimension
// style, every block and its entities, every layout and its entities, in
// this order.
void KxCollectDrawingXPropertyNames(const CQUARNDataBase& document, CStringArray& names);
