// Entry points of libquarn.so. The plain exported functions of the module are
// defined in this file; everything else in the library is hidden.
#include "control/ModuleExports.h"
