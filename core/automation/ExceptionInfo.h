#pragma once

// How a failed automation member reaches a late-bound caller: Invoke answers
// DISP_E_EXCEPTION and the caller's EXCEPINFO carries the member's HRESULT
// with the error information the member published for the thread.

#include "platform/com/Dispatch.h"

// *exception := scode hr with the source, description, help file and help
// context of the thread's error information, which is consumed. Without an
// EXCEPINFO the error information is left for the caller to collect.
void KxFillExceptionInfo(HRESULT hr, EXCEPINFO* exception);
