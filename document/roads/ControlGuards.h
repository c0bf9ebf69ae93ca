#pragma once

// Scoped states of the control around a file road; each does nothing for a
// document without a control.

#include "core/util/PairedCalls.h"
#include "document/DataBaseControl.h"

// The wait cursor shows while a road runs.
using KxWaitCursor = KxPairedCalls<&KxDocumentControl::BeginWaitCursor, &KxDocumentControl::EndWaitCursor>;

// The view's timers rest while a reader runs, so that no timer work runs
// against a half-read drawing.
using KxViewTimersStopped = KxPairedCalls<&KxDocumentControl::StopViewTimers, &KxDocumentControl::StartViewTimers>;
