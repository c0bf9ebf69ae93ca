/*
 * Reads and changes the drawing settings kept in a DC's state. Most setters go through a shared
 * helper that takes a pointer to the KxDcState member, so range checks and failure values are the
 * same for each kind of setting. Moving the current position does more than store a value: it also
 * restarts the pen's dash pattern and feeds a path being recorded.
 */
#include "platform/gdi/DcSettings.h"

#include "platform/gdi/PathRecording.h"
#include "platform/gdi/region/RegionCodes.h"

namespace {

// Sets one int setting in [lowest, highest]; the old value, 0 on failure.
int SetInt(HDC dc, int KxDcState::*member, int value, int lowest, int highest) {
  KxDeviceContext* context = KxFindDc(dc);
  // The ranges passed in below start at 1, so 0 cannot be mistaken for an old value. SetBkMode
  // with 3, for example, is past OPAQUE (2), returns 0 and leaves the mode as it was.
  if (context == nullptr || value < lowest || value > highest) return 0;
  const int old = context->state.*member;
  context->state.*member = value;
  return old;
}

int GetInt(HDC dc, int KxDcState::*member) {
  const KxDeviceContext* context = KxFindDc(dc);
  return context == nullptr ? 0 : context->state.*member;
}

COLORREF SetColour(HDC dc, COLORREF KxDcState::*member, COLORREF colour) {
  KxDeviceContext* context = KxFindDc(dc);
  // Failure cannot be 0 here, because 0 is black, a valid old colour.
  if (context == nullptr) return CLR_INVALID;
  const COLORREF old = context->state.*member;
  context->state.*member = colour;
  return old;
}

COLORREF GetColour(HDC dc, COLORREF KxDcState::*member) {
  const KxDeviceContext* context = KxFindDc(dc);
  return context == nullptr ? CLR_INVALID : context->state.*member;
}

}  // namespace

int SetROP2(HDC dc, int rop) { return SetInt(dc, &KxDcState::rop2, rop, R2_BLACK, R2_WHITE); }
int GetROP2(HDC dc) { return GetInt(dc, &KxDcState::rop2); }
int SetBkMode(HDC dc, int mode) { return SetInt(dc, &KxDcState::bkMode, mode, TRANSPARENT, OPAQUE); }
int GetBkMode(HDC dc) { return GetInt(dc, &KxDcState::bkMode); }
COLORREF SetBkColor(HDC dc, COLORREF colour) { return SetColour(dc, &KxDcState::bkColor, colour); }
COLORREF GetBkColor(HDC dc) { return GetColour(dc, &KxDcState::bkColor); }
COLORREF SetTextColor(HDC dc, COLORREF colour) { return SetColour(dc, &KxDcState::textColor, colour); }
COLORREF GetTextColor(HDC dc) { return GetColour(dc, &KxDcState::textColor); }
int SetPolyFillMode(HDC dc, int mode) { return SetInt(dc, &KxDcState::polyFillMode, mode, ALTERNATE, WINDING); }
int GetPolyFillMode(HDC dc) { return GetInt(dc, &KxDcState::polyFillMode); }
int SetStretchBltMode(HDC dc, int mode) { return SetInt(dc, &KxDcState::stretchMode, mode, BLACKONWHITE, HALFTONE); }
int GetStretchBltMode(HDC dc) { return GetInt(dc, &KxDcState::stretchMode); }

BOOL SetBrushOrgEx(HDC dc, int x, int y, LPPOINT old) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr) return FALSE;
  // The old origin is handed out before it is overwritten, and null means the caller does not want
  // it.
  if (old != nullptr) *old = context->state.brushOrigin;
  context->state.brushOrigin = POINT{x, y};
  return TRUE;
}

BOOL GetBrushOrgEx(HDC dc, LPPOINT origin) { return KxGetDcSetting(dc, &KxDcState::brushOrigin, origin); }

BOOL SetMiterLimit(HDC dc, float limit, float* old) {
  KxDeviceContext* context = KxFindDc(dc);
  // Written as a negated comparison so that NaN is refused too; limit < 1.0f would be false for
  // NaN and let it through.
  if (context == nullptr || !(limit >= 1.0f)) return FALSE;
  if (old != nullptr) *old = context->state.miterLimit;
  context->state.miterLimit = limit;
  return TRUE;
}

BOOL GetMiterLimit(HDC dc, float* limit) { return KxGetDcSetting(dc, &KxDcState::miterLimit, limit); }

// Takes a context already looked up, so code holding one can move without a handle. The position
// changes even while a path is being recorded.
void KxMoveTo(KxDeviceContext& context, POINT to) {
  context.state.position = to;
  context.styledPen = nullptr;  // a figure's dash pattern starts over at a move
  if (KxRecordingPath(context)) KxRecordMoveTo(context, to);
}

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT old) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr) return FALSE;
  // Must come before KxMoveTo, which overwrites the position.
  if (old != nullptr) *old = context->state.position;
  KxMoveTo(*context, POINT{x, y});
  return TRUE;
}

BOOL GetCurrentPositionEx(HDC dc, LPPOINT position) { return KxGetDcSetting(dc, &KxDcState::position, position); }
