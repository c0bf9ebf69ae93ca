#pragma once

// The text records of a proxy graphics stream: a plain text (type 10) and a
// text with its style's fields (type 11), of which only the placement, the
// height, the width factor and the string are kept. Null when the fields do
// not fit in the record; the caller applies the stream's state.

#include "annotation/proxy/ProxyBytes.h"
#include "core/object/ObjectRef.h"

class CKxFigure;

// Insertion point, normal, direction, height, width factor, oblique angle,
// string.
KxObjectRef<CKxFigure> KxProxyText(KxProxyFieldReader& fields);
// Insertion point, normal, direction, string, two numbers, height, width
// factor, oblique angle, then fields of the style that are read past.
KxObjectRef<CKxFigure> KxProxyStyledText(KxProxyFieldReader& fields);
