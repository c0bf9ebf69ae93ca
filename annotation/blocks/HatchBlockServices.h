#pragma once

// Installs what CKxFigure::FillWithHatchBlock needs from above core: the
// fill group of the closed entities, the installed fill-pattern provider,
// and blocks and inserts to hold and place the fill (core/convert/HatchBlocks.h).

void KxInstallHatchBlockServices();
