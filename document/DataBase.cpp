/*
 * Takes a drawing through creation, clearing and release, and passes progress, undo failures and
 * layout changes on to its control. NewDocument empties the tables and extras, then
 * InitNewDrawingSettings resets settings, handles, the Model layout, the code page and the undo
 * stream. ReleaseAll runs that same clearing while a control is attached, then drops the tables
 * and the control. A document may have no control, so each use of it is guarded.
 */
#include "document/DataBase.h"

#include "core/object/ObjectKind.h"
#include "core/undo/Undo.h"
#include "core/util/TimeValues.h"
#include "document/DataBaseControl.h"
#include "document/automation/DocumentAutomation.h"
#include "document/formats/SaveVersions.h"
#include "document/layouts/LayOut.h"

IMPLEMENT_DYNCREATE(CQUARNDataBase, CKxObject)

namespace {

constexpr int kNewDrawingHandleSteps = 2;
// The control's "DwgCodePage" text is read into 128 characters.
constexpr int kDwgCodePageChars = 128;

}  // namespace

CQUARNDataBase::CQUARNDataBase(KxDocumentControl* control)
    : m_automation(std::make_unique<KxDocumentAutomation>(*this)) {
  EnableAutomation();
  // A plain VARIANT member starts with indeterminate contents; the destructor's VariantClear needs
  // a valid one.
  VariantInit(&m_fileProperties);
  m_tables.GetHatchPatterns().InitHatchPatterns();
  m_handles.Reset(kNewDrawingHandleSteps);
  m_control = control;
  m_lights.SetDocument(this);
  m_creationTime = KxGetTimeSeconds();
}

LPUNKNOWN CQUARNDataBase::GetInterfaceHook(const void* iid) {
  if (LPUNKNOWN own = m_automation->AnswerFor(iid)) return own;
  return CKxObject::GetInterfaceHook(iid);
}

kxDocument& CQUARNDataBase::GetDocumentInterface() { return m_automation->Interface(); }

IDispatch& CQUARNDataBase::DispatchPart() { return GetDocumentInterface(); }

CQUARNDataBase::~CQUARNDataBase() {
  // A document destroyed without its final release still lets go of its
  // tables before its services go away.
  ReleaseAll();
  VariantClear(&m_fileProperties);
}

CQUARNDataBase* CQUARNDataBase::From(KxDocumentInterface* document) {
  return document ? KxObjectAs<CQUARNDataBase>(document->GetDocumentObject()) : nullptr;
}

const CQUARNDataBase* CQUARNDataBase::From(const KxDocumentInterface* document) {
  return From(const_cast<KxDocumentInterface*>(document));
}

// The base call deletes the object, so no member may be touched after it. The destructor then runs
// ReleaseAll a second time; m_control is null by then, which keeps NewDocument from running again.
void CQUARNDataBase::OnFinalRelease() {
  ReleaseAll();
  CCmdTarget::OnFinalRelease();
}

int CQUARNDataBase::NewDocument(bool createDefaults, bool /*ignored*/, bool recreateTables) {
  m_nameValues.RemoveAll();
  FreeDrawingExtras();
  m_tables.ReleaseMembers();
  if (recreateTables) m_tables.Recreate();
  if (m_control) m_control->ResetToolTip();

  // FreeDrawingExtras has just freed the line types and hatch patterns, so the defaults have to be
  // rebuilt after it.
  CreateDefaultLineTypes();
  m_tables.GetHatchPatterns().InitHatchPatterns();
  // Set on the tables directly, not through SetActiveLayOut, so clearing does not send the control
  // OnActiveLayoutChanged.
  m_tables.SetActiveLayOut(nullptr);
  m_lights.RemoveAll();
  m_lights.SetDocument(this);

  InitNewDrawingSettings(createDefaults);
  m_modified = 0;
  return 1;
}

void CQUARNDataBase::InitNewDrawingSettings(bool createDefaults) {
  m_nameValues.RemoveAll();
  m_references.SetReferencePath(CString());
  m_references.SetChildFileFound(0);
  ReleaseChildDocuments();
  m_bodyString.Empty();

  CreateDefaultLineTypes();
  FreeHatchPatterns();
  m_tables.GetHatchPatterns().InitHatchPatterns();

  SetNativeVersion(kNewDrawingMajorVersion, kNewDrawingMinorVersion);
  if (m_control) {
    // Events stay frozen until the undo stream has been replaced; an early return added in between
    // would leave the control frozen.
    m_control->FreezeEvents(true);
    m_cadSaveVersion = m_control->GetCadSaveVersion();
  }
  // A CAD save version past the last one a new drawing takes becomes 2000's.
  if (m_cadSaveVersion > KxCadVer2004) m_cadSaveVersion = KxCadVer2000;

  // Must precede NewHandle below, so that the Model layout's handle comes from the restarted
  // counter.
  m_handles.Reset(kNewDrawingHandleSteps);
  CKxLayOut& model = m_tables.GetModelLayout();
  model.Reset();
  model.SetNameText(kKxModelLayoutName);
  model.SetHandleText(NewHandle(1));

  if (m_control) {
    const CString name = m_control->GetDwgCodePage().Left(kDwgCodePageChars);
    m_codePage.SetId(static_cast<SHORT>(CodePageIdFromName(&name)));
  } else {
    m_codePage.SetId(static_cast<SHORT>(CodePageIdFromName(nullptr)));
  }

  m_expectedObjectCount = 0;
  m_references.SetRoot(nullptr);
  m_previousSelectionFlag = 0;
  m_settings.Reset();
  // Has to come before InitDefaultTables, which makes its layer and styles active only where none
  // is.
  m_tables.ForgetActiveEntries();

  if (createDefaults) InitDefaultTables();

  // Replacing the stream after the default entries are made means the new one starts without any
  // record of them.
  DeleteUndoStream();
  if (m_control && m_control->GetUndoMode()) CreateUndoStream();
  if (m_control) m_control->FreezeEvents(false);

  ClearFileProperties();
  m_creationTime = KxGetTimeSeconds();
}

void CQUARNDataBase::InitDefaultTables() { m_tables.CreateDefaults(); }

void CQUARNDataBase::ReleaseAll() {
  if (m_control) NewDocument(false, false, false);
  ReleaseChildDocuments();
  // Not redundant after NewDocument: that call rebuilds the default line types and hatch patterns
  // and, with the control's undo mode on, a new undo stream.
  FreeDrawingExtras();
  m_tables.Release();

  m_control = nullptr;
  m_references.SetRoot(nullptr);
}

void CQUARNDataBase::FreeDrawingExtras() {
  DeleteExtractedFiles();
  FreeLineTypeTable();
  FreeHatchPatterns();
  m_pictures.GetList().FreePictureList();
  m_fileRoads.SetPreview({});
  DeleteUndoStream();
}

bool CQUARNDataBase::CloseOutsideMemory() {
  DeleteExtractedFiles();
  DeleteUndoStream();
  return m_references.GetChildren().IsEmpty();
}

void CQUARNDataBase::ClearDeletedObjects() { m_tables.ClearDeleted(); }

void CQUARNDataBase::SetProgress(double fraction) {
  if (m_control) m_control->ReportProgress(fraction);
}

KxPalette* CQUARNDataBase::GetControlPalette() const { return m_control ? m_control->GetPalette() : nullptr; }

DWORD CQUARNDataBase::GetActionValidates() const { return m_control ? m_control->GetActionValidates() : 0; }

void CQUARNDataBase::OnUndoStreamFailed(int cause) {
  // Stored even without a control, so GetUndoFailureCause can still report it; making a new stream
  // does not reset it.
  m_undoFailureCause = cause;
  if (m_control) m_control->OnUndoStreamFailed(cause);
}

void CQUARNDataBase::CreateUndoStream() {
  // Destroys the old stream before the new one is constructed; the assignment alone would have
  // both alive for a moment.
  DeleteUndoStream();
  m_undo = std::make_unique<CUndo>();
  m_undo->SetDocument(this);
}

void CQUARNDataBase::DeleteUndoStream() { m_undo.reset(); }

int CQUARNDataBase::SetActiveLayOut(CKxLayOut* layout) {
  if (m_control) m_control->ResetToolTip();
  // Read before the switch, since afterwards the tables answer with the new layout. Choosing the
  // layout that is already active still resets the tooltip but sends no change event.
  const CKxLayOut* previous = GetActiveLayOut();
  m_tables.SetActiveLayOut(layout);
  if (layout != previous && m_control) m_control->OnActiveLayoutChanged();
  return 1;
}

void CQUARNDataBase::SetNativeVersion(LONG major, LONG minor) {
  m_majorVersion = major;
  m_minorVersion = minor;
}
