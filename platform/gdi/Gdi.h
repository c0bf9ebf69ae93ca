#pragma once

// Every drawing call, for code that draws.

#include "platform/gdi/BitmapCalls.h"
#include "platform/gdi/BlitCalls.h"
#include "platform/gdi/ClipCalls.h"
#include "platform/gdi/DcCalls.h"
#include "platform/gdi/DcSettings.h"
#include "platform/gdi/FillCalls.h"
#include "platform/gdi/FontCalls.h"
#include "platform/gdi/FontEnumCalls.h"
#include "platform/gdi/GlyphOutlineCalls.h"
#include "platform/gdi/LineCalls.h"
#include "platform/gdi/ObjectCalls.h"
#include "platform/gdi/PaletteCalls.h"
#include "platform/gdi/PathCalls.h"
#include "platform/gdi/PenCalls.h"
#include "platform/gdi/RegionCalls.h"
#include "platform/gdi/RegionPaint.h"
#include "platform/gdi/TextCalls.h"
#include "platform/gdi/TransformCalls.h"
