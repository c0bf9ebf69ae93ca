#pragma once

// Which boundaries of a hatch are holes: by the even-odd rule a fill
// follows, a boundary lying inside an odd number of the others bounds an
// unfilled region. Worked out in the boundaries' object plane; a boundary's
// place is taken at its first vertex, arcs followed closely enough for it.

#include <vector>

class CKxPolyLine;

std::vector<bool> KxFindHoles(const std::vector<CKxPolyLine*>& boundaries);
