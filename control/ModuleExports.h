#pragma once

// Marks a function as part of the module's exported surface.
#define QUARN_EXPORT extern "C" __attribute__((visibility("default")))
