#pragma once

// A control without a window: what the converting host and the exports use
// to own a document. It keeps the settings a new control starts with (the
// action flags word 2282, UndoMode off, "system" code page, CAD save version
// 7, status bar off, events frozen), holds the default palette and has no
// view, so the document's view work is skipped; the document still draws
// into devices, through render objects that take the control's palette. It keeps the material records
// and palette a drawing brings, so that a drawing read and written again
// through it keeps them. Progress goes through the
// control's progress road; no window means no events, so the road has no
// event hook unless a host gives it one.

#include "control/headless/HeadlessFigureControl.h"
#include "control/progress/ControlProgress.h"
#include "core/color/Palette.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/persist/MaterialRecords.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"
#include "render/colour/ColorTable.h"
#include "render/document/DocumentPass.h"
#include "render/document/PictureFiles.h"

class KxHeadlessControl final : public KxDocumentControl {
 public:
  // The flags word a new control's actions object gets.
  static constexpr DWORD kInitialActionValidates = 2282;
  static constexpr WORD kInitialCadSaveVersion = 7;
  static constexpr const char16_t* kInitialDwgCodePage = u"system";

  // Creates the palette and the document it owns, in that order.
  KxHeadlessControl();
  // The document's final clean-up runs while the control still stands.
  ~KxHeadlessControl();
  KxHeadlessControl(const KxHeadlessControl&) = delete;
  KxHeadlessControl& operator=(const KxHeadlessControl&) = delete;

  CQUARNDataBase& GetDocument() const { return *m_document; }
  KxControlProgress& GetProgress() { return m_progress; }

  void SetActionValidates(DWORD flags) { m_actionValidates = flags; }
  // Stores the flag; the document's undo stream is dropped and, when on,
  // made anew.
  void SetUndoMode(bool on);
  // Stores the name and gives the document the code page it names.
  void SetDwgCodePage(const CString& name) override;
  DWORD GetEnableProgress() const { return m_progress.GetEnableProgress(); }
  void SetEnableProgress(DWORD enable) { m_progress.SetEnableProgress(enable); }
  bool AreEventsFrozen() const { return m_eventsFrozen; }
  // The CFileException cause of the last undo-stream failure, 0 for none.
  int GetLastUndoFailure() const { return m_lastUndoFailure; }

  // --- KxDocumentControl ----------------------------------------------------
  DWORD GetActionValidates() const override { return m_actionValidates; }
  // The persisted property's default: Arial, regular.
  std::optional<KxAlternativeFont> GetAlternativeTrueTypeFont() const override { return KxAlternativeFont{}; }
  bool GetUndoMode() const override { return m_undoMode; }
  CString GetDwgCodePage() const override { return m_dwgCodePage; }
  WORD GetCadSaveVersion() const override { return kInitialCadSaveVersion; }
  void FreezeEvents(bool freeze) override { m_eventsFrozen = freeze; }
  // No tool tip, no view, no status bar: nothing to follow.
  void ResetToolTip() override {}
  void OnActiveLayoutChanged() override {}
  void HideCrossHair() override {}
  bool IsStatusBarOn() const override { return false; }
  void RefreshStatusBarPanes() override {}
  void ReportProgress(double fraction) override { m_progress.SetProgress(fraction); }
  KxPalette* GetPalette() const override { return m_palette.get(); }
  // The palette drawing takes its colours from (entry 0 the background).
  CColorTable& GetColorTable() const { return *m_palette; }
  KxDrawingPassMaker* GetDrawingPassMaker() override { return &m_passMaker; }
  const KxPictureFiles* GetPictureFiles() const override { return &m_pictureFiles; }
  void OnUndoStreamFailed(int cause) override { m_lastUndoFailure = cause; }
  KxMaterialRecords* GetMaterials() override { return &m_materials; }
  void SetPaletteEntries(const DWORD* entries) override;
  KxFigureControl* GetFigureControl() const override { return &m_figureControl; }
  // Of the kinds the module's classes registered, in the control's document.
  IDispatch* CreateNewKxFigure(const CString& typeName) override;

 private:
  // Drawing passes copy the table as they start, so it needs no owner.
  KxColorTableRef m_palette;
  KxRenderPassMaker m_passMaker{*m_palette};
  KxRenderPictureFiles m_pictureFiles;
  KxMaterialRecords m_materials;
  KxControlProgress m_progress;
  DWORD m_actionValidates = kInitialActionValidates;
  bool m_undoMode = false;
  bool m_eventsFrozen = true;
  int m_lastUndoFailure = 0;
  CString m_dwgCodePage{kInitialDwgCodePage};
  mutable KxHeadlessFigureControl m_figureControl{*this};
  // Last: goes first, while everything it may ask of the control is there.
  KxObjectRef<CQUARNDataBase> m_document;
};
