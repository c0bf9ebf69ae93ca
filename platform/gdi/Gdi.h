#pragma once

// Every drawing call, for code that draws.

#include "platform/gdi/DcCalls.h"
#include "platform/gdi/ObjectCalls.h"
