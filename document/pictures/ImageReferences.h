#pragma once

// The drawing's image entities as the pictures see them: every live one of
// the Model, of every layout and of every block.

#include <functional>

class KxDrawingTables;
class KxImageFileReference;

void KxVisitImageReferences(const KxDrawingTables& tables, const std::function<void(KxImageFileReference&)>& visit);
