#pragma once

// CQUARNDataBase: the document, one drawing held in memory, and what every
// object of it reaches its control, its handles, its code page and its
// modified flag through (KxDocumentInterface and the undo and figure
// services beside it), and what the layers above reach its file search and
// active-entry changes through (KxReferencedFiles, KxActiveEntryChanges).
//
// It owns its parts as components with headers of their own: the tables
// (KxDrawingTables: the Model layout, the layer, style, block, layout and
// selection-set tables, line types, hatch patterns, the active layout and
// entries), the drawing settings with the active colours and the body of
// their undo record (KxDocumentSettings), the handle counter
// (KxDocumentHandles), the code page (KxDocumentCodePage), the external
// references with the support paths (KxExternalReferences) and the file
// roads' state (KxFileRoads), the lights (CKxLights), the pictures
// (KxDocumentPictures) and the installed fonts (KxInstalledFonts). Beside
// them it holds the file properties and the undo stream. Code reaches a part
// through the part's own Of (KxDrawingTables::Of(document), ...); this class
// keeps the operations of the whole drawing and the accessors its model
// names. Changes of the settings and active entries record undo and mark the
// drawing here.
// Its automation interface is KxDocumentAutomation (document/automation).
//
// Life cycle: the constructor leaves a complete empty drawing (version 5.1,
// empty tables, no undo stream); NewDocument clears it; the last release runs
// ReleaseAll, after which only destruction follows.

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/DocumentInterface.h"
#include "core/automation/BuiltInDispatch.h"
#include "core/figure/FigureDocument.h"
#include "core/object/ObList.h"
#include "core/object/Object.h"
#include "core/object/ObjectRef.h"
#include "core/storage/ObjectStorage.h"
#include "core/undo/UndoDocument.h"
#include "document/defaults/DefaultTables.h"
#include "document/draw/DrawRequests.h"
#include "document/fonts/InstalledFonts.h"
#include "document/formats/FileForm.h"
#include "document/handles/DocumentHandles.h"
#include "document/lights/Lights.h"
#include "document/pictures/DocumentPictures.h"
#include "document/roads/FileRoads.h"
#include "document/settings/ActiveEntryChanges.h"
#include "document/settings/CodePageNames.h"
#include "document/settings/DocumentCodePage.h"
#include "document/settings/DocumentSettings.h"
#include "document/tables/DrawingTables.h"
#include "document/tables/NamedTableEntry.h"
#include "document/xref/ExternalReferences.h"
#include "document/xref/ReferencedFiles.h"
#include "platform/com/Bstr.h"
#include "platform/com/Dispatch.h"
#include "platform/com/Variant.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"
#include "platform/win32/GlobalMemory.h"
#include "platform/win32/Types.h"

class CKxArchive;
class CKxBlock;
class CKxDimStyle;
class CKxFigure;
class CKxLayOut;
class CKxPrimary;
class CKxTextStyle;
class CUndo;
class KxDocumentAutomation;
class KxDocumentControl;
class kxCmEntityColor;
struct KxSettingField;
struct kxDocument;

class CQUARNDataBase : public KxBuiltInDispatch<CKxObject>,
                       public KxDocumentInterface,
                       public KxUndoDocument,
                       public KxFigureDocument,
                       public KxReferencedFiles,
                       public KxActiveEntryChanges {
  DECLARE_DYNCREATE(CQUARNDataBase)
  // The body record (document/persist) reads into the members as they are
  // held, without the setters' undo records and modified marks.
  friend class KxDocumentBody;
  // The parts hand themselves out through it (DataBaseComponents.cpp).
  friend class KxDocumentParts;

 public:
  // The native version a new drawing has and the lowest and highest codes
  // SetFileVersion takes as one.
  static constexpr LONG kNewDrawingMajorVersion = 5;
  static constexpr LONG kNewDrawingMinorVersion = 1;

  // control may be null: a document without a control.
  explicit CQUARNDataBase(KxDocumentControl* control = nullptr);
  ~CQUARNDataBase() override;

  // The drawing behind the document services an object holds; null for none
  // and for services that are not a drawing's.
  static CQUARNDataBase* From(KxDocumentInterface* document);
  static const CQUARNDataBase* From(const KxDocumentInterface* document);

  // ReleaseAll, then the object goes.
  void OnFinalRelease() override;

  // --- automation -----------------------------------------------------------------
  // IUnknown, IDispatch, kxObject and kxDocument answer with the document's
  // interface part (document/automation); other ids go to the interface table.
  LPUNKNOWN GetInterfaceHook(const void* iid) override;
  // The document's kxDocument, no reference added.
  kxDocument& GetDocumentInterface();

  // --- life cycle -------------------------------------------------------------
  // Clears the drawing; recreateTables replaces the table objects by new
  // ones, otherwise the same objects stay (emptied). Returns 1.
  int NewDocument(bool createDefaults, bool ignored, bool recreateTables);
  // Resets the header settings of a new drawing.
  void InitNewDrawingSettings(bool createDefaults);
  // Finds or makes the previous selection set, layer "0", text style and
  // dimension style "STANDARD" and the blocks "KXDIM_DEFAULT" and
  // "KXDIM_NONE"; the layer and styles become active where none is. No undo,
  // no modified mark; running it again makes no duplicates.
  void InitDefaultTables();
  // The final clean-up: afterwards the document holds no tables, no control
  // and no undo stream.
  void ReleaseAll();
  // For a process about to end instead of releasing the drawing: removes what
  // it keeps outside memory (the files unpacked from a project, the undo
  // stream's temporary file) and answers whether memory is all it holds now.
  // A drawing with child drawings answers false: only ReleaseAll lets them go.
  bool CloseOutsideMemory();

  // The children of the drawing's external references (KxExternalReferences).
  void ReleaseChildDocuments() { m_references.RemoveChildren(this); }
  // Removes and releases the child at position; null does nothing.
  void RemoveChildDocument(POSITION position) { m_references.RemoveChild(position, this); }
  // The child at position, or null for a null position.
  CQUARNDataBase* GetObjectAt(POSITION position) const { return m_references.GetChild(position); }

  // --- file search and external references (document/xref) ---------------------
  // KxReferencedFiles.
  BOOL FindFile(const CString& name, CString& found) override;
  // Every support path followed by ";"; the caller frees it.
  BSTR GetSupportPath() const;
  POSITION AddXRefDocument(const CString& path) override;
  POSITION FindXRefDocument(const CString& path) const;
  void LoadXRef(const CString& path);
  // One pass over the unresolved children; true when their number grew.
  bool ResolveXRefs();
  void ResolveXRefDocument(CQUARNDataBase& child);
  WORD CountUnresolvedXRefs() const;
  void UpdateXRefs();
  // Every child counts as not loaded.
  void ClearXRefFlags();
  // Rebinds the external reference of that name here and in every child;
  // 1 when a block was rebound. The undo history ends with it (a new empty
  // stream when the control's undo switch is on). 0, history kept, when no
  // child stands for the name.
  int ReloadXRef(const CString& name);
  // ReloadXRef for every child's file name; 1 when any rebound a block.
  int ReloadAllXRefs();

  void DeleteExtractedFiles() { m_fileRoads.DeleteExtractedFiles(); }
  void FreeLineTypeTable() { m_tables.GetLineTypes().FreeLineTypeTable(); }
  void FreeHatchPatterns() { m_tables.GetHatchPatterns().FreeHatchPatterns(); }
  // Lets go of the objects flagged Deleted of every table and entity list.
  void ClearDeletedObjects() override;

  // --- root document and control ------------------------------------------------
  // The root-document member when set, else the document itself.
  CQUARNDataBase* GetRootDocument() {
    CQUARNDataBase* root = m_references.GetRoot();
    return root ? root : this;
  }
  KxDocumentControl* GetControl() const { return m_control; }
  void SetControl(KxDocumentControl* control) { m_control = control; }
  // Written and read through the root document.
  LONG GetFileError() { return GetRootDocument()->m_fileRoads.GetFileError(); }
  void SetFileError(LONG error) { GetRootDocument()->m_fileRoads.SetFileError(error); }

  // --- KxDocumentInterface ------------------------------------------------------
  CString NewHandle(int count) override { return m_handles.NewHandle(count); }
  void CorrectMaxHandle(const CString& handle) override { m_handles.CorrectMax(handle); }
  void CorrectMaxHandleValue(ULONGLONG handle) override { m_handles.CorrectMax(handle); }
  UINT GetWindowsCodePage() const override { return m_codePage.GetWindowsCodePage(); }
  void ConvertToCodePage(CString& text, const CKxArchive* archive) const override {
    m_codePage.ConvertToCodePage(text, archive);
  }
  void SetModifiedFlag(BOOL modified) override { m_modified = static_cast<DWORD>(modified); }
  bool HasControl() const override { return m_control != nullptr; }
  void SetProgress(double fraction) override;
  LONG GetExpectedObjectCount() const override { return m_expectedObjectCount; }
  KxPalette* GetControlPalette() const override;
  KxUndoDocument* GetUndoDocument() override { return this; }
  KxFigureDocument* GetFigureDocument() override { return this; }
  CObject* GetDocumentObject() override { return this; }

  // --- KxUndoDocument -----------------------------------------------------------
  CUndo* GetUndo() const override { return m_undo.get(); }
  SHORT GetUndoLimit() const override { return m_undoLimit; }
  DWORD GetActionValidates() const override;
  void OnUndoStreamFailed(int cause) override;

  // --- KxFigureDocument ---------------------------------------------------------
  // Layers come from the layer table and the view from the layout drawn (the
  // active one, else the Model layout); a released document has neither.
  KxFigureControl* GetFigureControl() const override;
  bool IsModelLayout(const CKxFigure& figure) const override;
  CKxLayer* FindLayer(const CString& name) const override;
  WORD GetLayerFlags(const CKxLayer& layer) const override;
  const KxSharedName* FindLayerNameText(const CString& name) const override;
  void RegisterLayer(const CString& name) override;
  bool IsHandleHeld(const CString& handle, const CKxObject& except) const override;
  bool GetActiveViewExtents(C_extents& box) const override;
  void TransformToActiveView(C_extents& box) const override;

  // --- undo ---------------------------------------------------------------------
  // A new stream for the document (the control's UndoMode going on), and its
  // removal.
  void CreateUndoStream();
  void DeleteUndoStream();
  void SetUndoLimit(SHORT megabytes) { m_undoLimit = megabytes; }
  // The CFileException cause of the last failure of the undo stream; 0 when
  // none failed.
  int GetUndoFailureCause() const { return m_undoFailureCause; }
  // One settings record (always mode 2) into undo; false when nothing was
  // recorded (no or idle stream, suppressed, over the limit, refused).
  bool RecordSettingsUndo(CUndo* undo, int mode);
  // A group mark of kind into the undo stream, unless the control's action
  // validation suppresses it.
  void StoreUndo(int kind);
  // Reads a settings record's body back from undo's position (after the
  // record head); redo, when given, first records the present settings.
  // False at a short read; the fields read so far keep their new values.
  bool ReplaySettingsUndo(CUndo& undo, CUndo* redo);

  // --- handles and lookups ------------------------------------------------------
  // The first live object whose handle equals handle without regard to case,
  // as its IDispatch without an added reference; never skip. Model entities,
  // layers, text styles, dimension styles, then each layout and its
  // entities, then each block and its entities.
  LPDISPATCH FindObjectByHandle(const CString& handle, const CKxObject* skip) const;
  // Raises the counter to the largest handle of the live objects, walked in
  // the order above.
  void InitMaxHandle();
  // MaxHandle: the counter's text, empty for 0.
  CString GetMaxHandle() const;
  // The counter read from text as up to 16 hexadecimal digits (a longer text
  // reads as 0), then raised to the largest handle in use: a new handle never
  // repeats one the drawing holds.
  void SetMaxHandle(const CString& text);
  // The nodes, erased ones included, of the Model's entities, of the layer,
  // block, dimension-style and text-style tables and of the entity list of
  // every live layout and block: the denominator of a file road's progress.
  DWORD CountDocumentObjects() const { return m_tables.CountObjects(); }
  // The graphics of a proxy entity, two hexadecimal digits a byte, decoded
  // into a new block named "PROXY_" and a new handle that the block table
  // does not hold; the caller holds its only reference. The text's length
  // decides, byteCount is not used. Null when no block is made.
  CKxBlock* ExplodeProxyString(const CString& hexText, long byteCount);
  // The fills of the entities of the Model, of every layout and of every
  // block (in that order) as hatch blocks (prefix, "KXHATCH_" when empty),
  // appended to the block table after the walk, each placed by an insert in
  // its entity's list; blocks and inserts carry the hatch marker. DXF12
  // erases the entities (no undo record) and leaves out polylines without
  // fill and of 4 vertices; Keep keeps them with their fill switched off.
  // The number of blocks made; the document is marked modified when any was.
  LONG ExplodeHatchesDXF12(const CString& prefix);
  LONG ExplodeHatchesKeep(const CString& prefix);
  // Fills each given list (null: not asked) with the entries of its table
  // that nothing in the drawing uses, in table order; the lists only refer
  // to them. Layer "0", the "STANDARD" styles, the active entries and the
  // dimension blocks are never listed.
  void PurgeTables(CKxObList* layers, CKxObList* textStyles, CKxObList* dimStyles, CKxObList* blocks) const;
  // The maintenance members (document/maintenance). Recovery checks every
  // live object for a handle that is empty or held twice, entities and
  // attributes for layers the table lacks, and table names for characters
  // no table name may hold; errors receives one numbered line per finding,
  // each repaired unless returnErrorInfoOnly is set (no undo records, the
  // drawing marked modified). The number of findings.
  int RecoverDrawing(CStringArray& errors, WORD returnErrorInfoOnly);
  // Line-type, layer, text-style, dimension-style and block names cut to 31
  // characters of 0-9, A-Z, a-z, "_" and "$" (others become "_"), "$"
  // appended while a fixed name is taken; the drawing is marked modified when
  // any name changed.
  void FixDXF14TableNames();
  // kxDocument's Purge, by the flag upper-cased: "LAYERS", "TEXTSTYLES",
  // "DIMSTYLES" and "BLOCKS" erase the entries PurgeTables lists (the host
  // may refuse each through the erase event), "LINETYPES" removes the line
  // types nothing selects, "IMAGES" runs PurgeImages, "ALL" all of these in
  // that order; "GETLAYERS", "GETTEXTSTYLES", "GETDIMSTYLES" and "GETBLOCKS"
  // change nothing and give the entries as an array of their own dispatch
  // interfaces, "GETLINETYPES" the line types' names. Any other flag does
  // nothing; out is empty but for the lists. Always S_OK.
  HRESULT Purge(const CString& flag, VARIANT* out);
  // Removes the pictures no live image entity shows.
  void PurgeImages();
  // A live image entity of model space, a block or a layout names the
  // picture (its file-name part, without regard to case).
  bool IsPictureUsed(const CString& name) const;

  // --- drawing into devices (document/draw) -----------------------------------------
  // Draws an entity list into a device through a render object the control
  // makes for the pass; nothing without one, for a window of no height or a
  // target of no pixels.
  void DrawAll(const KxDrawAllRequest& request);
  // A 24-bit bottom-up DIB section (width rounded up to 4) of the window,
  // drawn by DrawAll at left and top 0; the caller owns it. Null when none
  // could be made or nothing can be drawn.
  HBITMAP RenderToDIB(LONG mode, const KxPoint3d& lo, const KxPoint3d& hi, LONG width, LONG height, CKxObList* entities,
                      bool fit);
  // The bitmap of printing, export and thumbnails; lo and hi of the request
  // become the window the pixels cover.
  KxBitmapResult DrawToBitmap(KxBitmapRequest& request);

  // --- drawing extents and the view ------------------------------------------------
  // The active layout's extents (its GetExtents with the filter on) as six R8
  // values: min x, min y, max x, max y, min z, max z; an empty drawing gives
  // the empty box's values.
  void GetActiveExtents(VARIANT& out);
  // The active layout's view height in drawing units as the view shows it;
  // 0 without a view.
  double GetViewSize() const;
  // The view's client height in drawing units (pixels times the pixel
  // size); 0 without a view.
  double GetClientHeightDU() const;

  // --- automation members -------------------------------------------------------
  // Adds the BMP file held by a one-dimensional VT_UI1 array to the picture
  // list; a picture added or already there marks the drawing modified. Any
  // other VARIANT does nothing. Always S_OK.
  HRESULT AddPictureToList(BSTR name, const VARIANT& byteArray);
  // The picture of that name in the picture list, read from its file (found
  // by the document's file search) when not there yet; null for "" or a
  // picture that cannot be read. The list keeps the block.
  HGLOBAL AddPicture(const CString& name);

  // --- code pages (KxDocumentCodePage) -------------------------------------------
  static int CodePageIdFromName(const CString* name) { return KxCodePageIdFromName(name); }
  static CString CodePageIdToName(int id) { return KxCodePageIdToName(id); }
  LONG GetCodePageCharSet() const { return m_codePage.GetIdCharSet(); }
  LONG GetFontCharSet(const CString& fontName, int flag) const { return m_codePage.GetFontCharSet(fontName, flag); }

  // --- state ----------------------------------------------------------------------
  BOOL IsModified() const { return m_modified != 0 ? TRUE : FALSE; }
  DWORD GetModifiedFlag() const { return m_modified; }
  void SetExpectedObjectCount(LONG count) { m_expectedObjectCount = count; }
  LONG GetMajorVersion() const { return m_majorVersion; }
  LONG GetMinorVersion() const { return m_minorVersion; }
  void SetNativeVersion(LONG major, LONG minor);
  WORD GetCadSaveVersion() const { return m_cadSaveVersion; }
  // The release a converter reported for the drawing it read.
  void SetCadSaveVersion(WORD code) { m_cadSaveVersion = code; }
  // The CAD save version becomes code (100, the default, becomes 7); the
  // native version becomes code / 100 . code % 100 for codes 301..501 and
  // 5.1 for every other code.
  void SetFileVersion(int code);
  const CString& GetFileName() const { return m_fileName; }
  void SetFileName(const CString& name) { m_fileName = name; }
  void SetSupportPath(const CString& text) { m_references.SetSupportPath(text); }
  LONG GetCreationTime() const { return m_creationTime; }

  // --- tables (KxDrawingTables) -------------------------------------------------------
  CKxEntityList& GetModelEntities() const { return m_tables.GetModelEntities(); }
  CKxLayerList& GetLayers() const { return m_tables.GetLayers(); }
  KxNamedTable<CKxTextStyle>& GetTextStyles() const { return m_tables.GetTextStyles(); }
  KxNamedTable<CKxDimStyle>& GetDimStyles() const { return m_tables.GetDimStyles(); }
  KxNamedTable<CKxBlock>& GetBlocks() const { return m_tables.GetBlocks(); }
  CKxSelectionSetList& GetSelections() const { return m_tables.GetSelections(); }
  void CreateDefaultLineTypes() { m_tables.GetLineTypes().CreateDefaultLineTypes(); }

  // The active layout, null while the Model layout is active.
  CKxLayOut* GetActiveLayOut() const { return m_tables.GetActiveLayOut(); }
  // The entity list of the active layout (the Model's when it is active).
  CKxEntityList& GetActiveEntities() const { return m_tables.GetActiveEntities(); }
  // Null selects the Model layout. No undo, no modified mark. Returns 1.
  int SetActiveLayOut(CKxLayOut* layout);

  // --- active entries ---------------------------------------------------------------
  // Empty when none is active.
  CString GetActiveLayerName() const { return KxTableEntryName(m_tables.GetActiveLayer()); }
  CString GetActiveTextStyleName() const { return KxTableEntryName(m_tables.GetActiveTextStyle()); }
  CString GetActiveDimStyleName() const { return KxTableEntryName(m_tables.GetActiveDimStyle()); }

  // --- drawing settings (KxDocumentSettings) ------------------------------------------
  // The values and colours: KxDocumentSettings::Of(document); the setters
  // below record undo and mark the drawing.
  // A negative stored value plus 1000: by layer 999, by block 998.
  int GetActivePenStyle() const { return m_settings.GetActivePenStyle(); }
  double GetActivePenWidth() const { return m_settings.GetValues().activePenWidth; }
  double GetLineTypeScale() const { return m_settings.GetValues().lineTypeScale; }
  double GetPtSize() const { return m_settings.GetValues().ptSize; }
  const KxPoint3d& GetBasePoint() const { return m_settings.GetValues().basePoint; }
  const KxPlanePoint& GetGridSpace() const { return m_settings.GetValues().gridSpace; }
  const KxPlanePoint& GetSnapSpace() const { return m_settings.GetValues().snapSpace; }

  // A setting of the description (SettingFields.h) changed as it says:
  // undo record, effects, modified mark. The value becomes the held type as
  // a cast would make it.
  void ChangeDescribedSetting(const KxSettingField& field, double value);
  void ChangeDescribedSetting(const KxSettingField& field, LONGLONG value);

  // Each of these setters writes one settings undo record, stores the value
  // and marks the document modified. The table-name setters change nothing
  // (and record nothing) for a name the table does not hold; the height
  // setter likewise for a value of 0 or less. The other described settings
  // change through ChangeDescribedSetting alone.
  void SetActiveLayer(const CString& name) override;
  void SetActiveTextStyle(const CString& name) override;
  void SetActiveDimStyle(const CString& name) override;
  void SetActiveFillMode(WORD mode);
  void SetActivePenStyle(WORD style);
  void SetActivePenWidth(double width);
  void SetActiveTextHeight(double height);
  void SetActiveTextHorJustify(WORD justify);
  void SetActiveTextVerJustify(WORD justify);
  void SetBasePointValue(const KxPoint3d& point);
  void SetGridMode(DWORD mode);
  void SetGridSpace(const KxPlanePoint& spacing);
  void SetSnapSpace(const KxPlanePoint& spacing);
  void SetSnapBase(const KxPlanePoint& base);
  // The active colours change in place (a client may hold them) under one
  // settings record.
  void SetActiveColorValue(DWORD value);
  void SetActiveFillColorValue(DWORD value);
  void SetActiveFillBkColorValue(DWORD value);

  // Switches outside the settings record: stored as they come.
  void SetLineWeightDisplay(SHORT display) { m_settings.Values().lineWeightDisplay = display; }
  void SetMirrorText(SHORT mirror) { m_settings.Values().mirrorText = static_cast<DWORD>(static_cast<LONG>(mirror)); }
  // Absolute values.
  void SetLayerZeroByBlock(WORD rule) { m_settings.SetLayerZeroByBlock(rule); }
  void SetKeepAttribHeight(SHORT keep) { m_settings.SetKeepAttribHeight(static_cast<DWORD>(static_cast<LONG>(keep))); }

  // --- file properties ----------------------------------------------------------------
  const VARIANT& GetFileProperties() const { return m_fileProperties; }
  // The properties become the texts as a one-dimensional string array;
  // an empty list changes nothing.
  void SetFileProperties(const CStringArray& texts);
  // Appends text, making a one-element string array when there is none.
  void AddFileProperty(const CString& text);
  // The NUL-terminated 8-bit strings of the block as the property array.
  void SetFilePropertiesFromBuffer(const BYTE* bytes, LONG length);
  // The property strings as NUL-terminated 8-bit strings; empty when the
  // properties are no one-dimensional string array.
  std::vector<BYTE> GetFilePropertiesBuffer() const;

  // --- native persistence (document/persist) ---------------------------------------
  // The document body record, one function per form for both directions (the
  // archive's mode decides). Failures are the archive's exceptions.
  void SerializeNative(CKxArchive& archive) override;
  void SerializeInternet(CKxArchive& archive) override;
  // The native file container around the body, in the form the format
  // registry's entry gives (plain .qnb or compressed .qnw; any other form is
  // taken as plain). OpenFile reads into a cleared document; both report
  // failures in FileError and return FALSE.
  virtual BOOL OpenFile(const CString& name, KxFileForm form);
  virtual BOOL SaveFile(const CString& name, KxFileForm form);
  // The same in the form of the registry's entry for name.
  BOOL OpenFile(const CString& name);
  BOOL SaveFile(const CString& name);
  // The container's file-properties block.
  void ReadFileProperties(CKxArchive& archive);
  void WriteFileProperties(CKxArchive& archive);
  // Memory images: the 5.1 native body in a global block (null when it cannot
  // be made); LoadFromGlobalMemory gives 1 when the drawing was read.
  HGLOBAL SaveToGlobalMemory(DWORD mode);
  int LoadFromGlobalMemory(HGLOBAL block);
  // The package of this drawing into an existing folder by the package
  // worker (document/project), the document itself unchanged; files
  // receives the bare names written. 1 when the drawing itself was written.
  int ExportDistributionPackage(const CString& folder, const CString& extension, int code, CStringArray& files);
  // A drawing of copies of set's members (with the layers, styles and blocks
  // they use) moved so that base becomes the origin: as a memory image (null
  // for an absent or empty set), or written to name by its extension
  // (non-zero on success; 0 for an absent or empty set).
  HGLOBAL SelectionToMemory(const CKxSelectionSet* set, const KxPoint3d& base);
  int SelectionToFile(const CKxSelectionSet* set, const KxPoint3d& base, const CString& name);
  DWORD GetWideStrings() const { return m_wideStrings; }
  const CString& GetBodyString() const { return m_bodyString; }

  // --- file roads (document/roads) ------------------------------------------------------
  int OpenFileGuarded(const CString& name, LONG windowHandle, SHORT fileChecking);
  int OpenDocument(const CString& name, LONG windowHandle, SHORT fileChecking);
  int OpenByExtension(const CString& name, SHORT fileChecking);
  int SaveDocument(const CString& name);
  int SaveByExtension(const CString& name);
  // kxDocument's FileVersion text ("QNB 5.01").
  CString GetFileVersionString() const;

 private:
  static constexpr SHORT kDefaultUndoLimit = 5;

  // The built-in IDispatch that lists hand around answers as kxDocument does.
  IDispatch& DispatchPart() override;
  void ClearFileProperties();
  // What a drawing brought beside its tables: unpacked files, line types,
  // hatch patterns, pictures, preview and undo stream.
  void FreeDrawingExtras();
  // Records the settings, applies change, marks the document modified.
  void ChangeSettings(const std::function<void()>& change);
  // ChangeSettings of one value.
  template <class T>
  void ChangeSetting(T KxDrawingSettings::*field, std::type_identity_t<T> value) {
    ChangeSettings([&] { m_settings.Values().*field = value; });
  }
  // The named entry of table, made active through change; unknown names do
  // nothing.
  void ChangeActiveEntry(const KxNamedTableBase& table, const CString& name,
                         void (KxDrawingTables::*setActive)(CKxObject*));
  void RefreshStatusBar();
  template <class Number>
  void ApplyDescribedSetting(const KxSettingField& field, Number value);
  KxActiveNames GetActiveNames() const;

  // First: what the drawing's loads made from it goes before it does.
  KxStorageHold m_storage{KxObjectStorage::Create()};
  std::unique_ptr<KxDocumentAutomation> m_automation;
  CString m_bodyString;
  DWORD m_wideStrings = 0;
  KxFileRoads m_fileRoads;
  LONG m_creationTime = 0;
  VARIANT m_fileProperties;
  CStringArray m_nameValues;
  // Held by value: the lights stay after ReleaseAll, until the document goes.
  CKxLights m_lights;
  KxDocumentPictures m_pictures{*this};
  CString m_fileName;
  KxDocumentControl* m_control = nullptr;
  KxDrawingTables m_tables{this};
  KxExternalReferences m_references;
  KxDocumentSettings m_settings;
  KxDocumentHandles m_handles;
  KxDocumentCodePage m_codePage;
  KxInstalledFonts m_installedFonts;
  SHORT m_undoLimit = kDefaultUndoLimit;
  std::unique_ptr<CUndo> m_undo;
  // Defined from the start: the default CAD format.
  WORD m_cadSaveVersion = 7;
  LONG m_expectedObjectCount = 0;
  LONG m_minorVersion = kNewDrawingMinorVersion;
  LONG m_majorVersion = kNewDrawingMajorVersion;
  DWORD m_modified = 0;
  DWORD m_previousSelectionFlag = 0;

  int m_undoFailureCause = 0;
  // Set while a settings record is replayed: nothing is recorded meanwhile.
  bool m_replayingSettings = false;
};
