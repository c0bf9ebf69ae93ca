#pragma once

// Walks over the entities of a drawing: those of the Model layout, of every
// live layout and of every live block, in that order; the attributes of an
// insert come just before the insert itself. A walk over the live entities
// passes erased ones by, as every list walk does; a walk over every node
// takes them too (undo may bring them back with what they cache).

#include <functional>

class CKxFigure;
class CKxObList;
class KxDrawingTables;

enum class KxEntityWalk { kLive, kEveryNode };

using KxEntityVisit = std::function<void(CKxFigure&)>;

// The entities of one list.
void KxVisitEntities(const CKxObList& entities, KxEntityWalk walk, const KxEntityVisit& visit);

// The entities of every live member of owners that holds some (layouts, blocks).
void KxVisitOwnedEntities(const CKxObList& owners, KxEntityWalk walk, const KxEntityVisit& visit);

// Every entity of a drawing's tables; nothing for released tables.
void KxVisitDrawingEntities(const KxDrawingTables& tables, KxEntityWalk walk, const KxEntityVisit& visit);
