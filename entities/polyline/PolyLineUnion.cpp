#include "entities/polyline/PolyLine.h"

// replaced by the union
short CKxPolyLine::Union(CKxFigure& /*other*/) { return 0; }
