#pragma once

// The summary of the drawing a document holds, read from file (UTF-8).

#include <string>

#include "control/facade/DrawingSummary.h"

class CQUARNDataBase;

KxDrawingSummary KxSummarizeDrawing(const std::string& file, CQUARNDataBase& document);
