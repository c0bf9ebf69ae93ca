#pragma once

// KxDocumentBody: the document's own record in its two forms, the native
// body (.qnb files, compressed bodies, memory images) and the internet body
// (the bare .qnw form of versions below 3.6). Each is one function for both
// directions, chosen by the archive's mode. Fields travel in a fixed order
// behind version gates; reading older files fills what they lack from the
// document's new-drawing state.
//
// Failures are the archive's (and the object lists') exceptions; the body
// does not catch them, and what was read until then stays in the document.

#include "document/settings/SettingsUndoRecord.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxArchive;
class CKxLayOut;
class CQUARNDataBase;

class KxDocumentBody {
 public:
  static void SerializeNative(CQUARNDataBase& document, CKxArchive& archive);
  static void SerializeInternet(CQUARNDataBase& document, CKxArchive& archive);

  // The layout whose view and limits the body carries: the active one, the
  // Model layout while no paper layout is active.
  static CKxLayOut& DrawnLayout(const CQUARNDataBase& document);

 private:
  // Bit 23 of the action-validation flags: pictures are saved as none.
  static constexpr DWORD kSaveNoPictures = 0x800000;

  // --- native body (NativeBody*.cpp) ---------------------------------------------
  // The version into the archive; TakeVersion gives a read version to the document.
  static void ExchangeVersion(CQUARNDataBase& document, CKxArchive& archive);
  static void TakeVersion(CQUARNDataBase& document, const CKxArchive& archive);
  // Tag and preview of old bodies, body string, code page, wide strings.
  static void ExchangeHead(CQUARNDataBase& document, CKxArchive& archive);
  static void ExchangeWideStrings(CQUARNDataBase& document, CKxArchive& archive);
  // Line weights, angle and length units, handle counter, points.
  static void ExchangeUnits(CQUARNDataBase& document, CKxArchive& archive);
  static void ExchangeHandleCounter(CQUARNDataBase& document, CKxArchive& archive);
  // Grid, snap, limits, modes and the active colour and pen.
  static void ExchangeDrawingAids(CQUARNDataBase& document, CKxArchive& archive);
  static void ExchangeActiveNames(CQUARNDataBase& document, CKxArchive& archive, KxActiveNames& names);
  // Progress total, extents, hatch patterns, line types, block directory.
  static void ExchangeTableHeads(CQUARNDataBase& document, CKxArchive& archive);
  static void ExchangeProgressTotal(CQUARNDataBase& document, CKxArchive& archive);
  // The tables and entity lists.
  static void ExchangeTables(CQUARNDataBase& document, CKxArchive& archive, CString& activeLayoutName);

  // --- internet body (InternetBody.cpp) ---------------------------------------------
  static void ExchangeInternetSettings(CQUARNDataBase& document, CKxArchive& archive, double versionCode);
  static void ExchangeInternetTables(CQUARNDataBase& document, CKxArchive& archive, double versionCode);

  // --- after a read (BodyAfterRead.cpp) ------------------------------------------------
  // Layer "0" and the "STANDARD" styles made sure of, the named entries made
  // active (the defaults where a name finds nothing), the dimension blocks.
  static void ApplyActiveEntries(CQUARNDataBase& document, const KxActiveNames& names);
  // The named layout made active; an empty or unknown name: the Model layout.
  static void ApplyActiveLayout(CQUARNDataBase& document, const CString& name);
  // Before the layout list is read again: nothing may point into it.
  static void EmptyLayouts(CQUARNDataBase& document);
  // A Model layout read without a handle gets one.
  static void EnsureModelHandle(CQUARNDataBase& document);
  // Whether this document's reads reach the active layout's view and the
  // control's materials: not for a document loaded on behalf of another.
  static bool ReadsIntoOwnView(const CQUARNDataBase& document);
};
