/*
 * Gives CObList its run-time class record and registers it under CObject.
 */
#include "platform/mfc/ObList.h"

IMPLEMENT_DYNAMIC(CObList, CObject)
