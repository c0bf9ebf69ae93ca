// The common part of the figure's undo record. Recording is best effort:
// every refusal is silent, and the stream never throws (a failed write
// switches it off and tells the document), so a change always goes ahead.

#include "core/color/EntityColor.h"
#include "core/figure/Figure.h"
#include "core/figure/FigureDocument.h"
#include "core/object/ObList.h"
#include "core/undo/Undo.h"
#include "core/undo/UndoDocument.h"
#include "core/xproperty/XPropertyList.h"

// Finds the undo stream through the document. If either is absent, null goes on to the overload
// below, which refuses it with 0.
LONG CKxFigure::SaveUndo(int mode) {
  const KxUndoDocument* document = GetDocument() ? GetDocument()->GetUndoDocument() : nullptr;
  return SaveUndo(document ? document->GetUndo() : nullptr, mode);
}

// Gives 1 once a record is written and 0 when refused. All the checks come before the header, so a
// refusal leaves no header without its body.
LONG CKxFigure::SaveUndo(CUndo* undo, int mode) {
  if (!undo || !GetDocument() || !undo->IsRecording()) return 0;
  if (!undo->CheckSizeLimit()) return 0;
  // A figure in no list is recorded only if it is the document's model layout; its header then
  // carries 0 as the owner's ID.
  if (!GetOwnerList()) {
    const KxFigureDocument* document = FigureDocument();
    if (!document || !document->IsModelLayout(*this)) return 0;
  }
  if (!undo->AddObject(GetIDispatch(FALSE), false)) return 0;

  const CKxObList* owner = GetOwnerList();
  undo->WriteRecordHeader(static_cast<DWORD>(mode), static_cast<DWORD>(GetID()), GetTypeCode(),
                          owner ? static_cast<DWORD>(owner->GetID()) : 0);
  // Modes up to kUndoCreated have a header only. ReadUndo makes the same comparison, which keeps
  // reading and writing in step.
  if (mode > static_cast<int>(kUndoCreated)) WriteUndoBody(*undo, mode);
  return 1;
}

// The fields carry no tags, so their order and types must match ReadUndoBody exactly; a field
// added here must be added there at the same place.
void CKxFigure::WriteUndoBody(CUndo& undo, int mode) const {
  undo.WriteString(RareString(&KxRareParts::url));
  undo.WriteString(RareString(&KxRareParts::toolTip));
  undo.WriteString(CKxPrimary::GetLabel());
  undo.WriteString(GetHandle());
  undo.WriteDouble(SeldomDouble(&SeldomFields::penWidth));
  undo.WriteDouble(SeldomDouble(&SeldomFields::lineTypeScale));
  undo.WriteWord(m_lineWeight);
  undo.WriteDword(GetPenColorValue());
  undo.WriteWord(m_penStyle);
  undo.WriteString(m_layerName.Get());
  undo.WriteDouble(SeldomDouble(&SeldomFields::thickness));
  const KxPoint3d& extrusion = GetExtrusion();
  undo.WriteDouble(extrusion.x);
  undo.WriteDouble(extrusion.y);
  undo.WriteDouble(extrusion.z);
  GetXProperties().WriteStream(undo, mode);
}

bool CKxFigure::ReadUndo(CUndo* undo) { return ReadUndo(undo, static_cast<int>(kUndoModified)); }

bool CKxFigure::ReadUndo(CUndo* undo, int mode) {
  if (!undo) return false;
  // Such a record has no body, so there is nothing to read and that counts as success.
  if (mode <= static_cast<int>(kUndoCreated)) return true;
  return ReadUndoBody(*undo, mode);
}

// Read whole before anything is taken over, so a cut record changes nothing
// but the extended properties it reached.
bool CKxFigure::ReadUndoBody(CUndo& undo, int mode) {
  CString url, toolTip, label, handle, layerName;
  double penWidth = 0.0, lineTypeScale = 0.0, thickness = 0.0;
  WORD lineWeight = 0, penStyle = 0;
  KxPoint3d extrusion;
  DWORD colour = GetPenColorValue();
  // Reads in the order of WriteUndoBody and stops at the first failure. Only locals have been
  // filled by then.
  if (!undo.ReadString(url) || !undo.ReadString(toolTip) || !undo.ReadString(label) || !undo.ReadString(handle) ||
      !undo.ReadValue(penWidth) || !undo.ReadValue(lineTypeScale) || !undo.ReadValue(lineWeight) ||
      !undo.ReadValue(colour) || !undo.ReadValue(penStyle) || !undo.ReadString(layerName) ||
      !undo.ReadValue(thickness) || !undo.ReadValue(extrusion.x) || !undo.ReadValue(extrusion.y) ||
      !undo.ReadValue(extrusion.z)) {
    return false;
  }
  SetRareString(&KxRareParts::url, url);
  SetRareString(&KxRareParts::toolTip, toolTip);
  SetLabelText(label);
  SetHandleText(handle);
  SetPenWidthValue(penWidth);
  SetSeldomDouble(&SeldomFields::lineTypeScale, lineTypeScale);
  m_lineWeight = lineWeight;
  SetPenColorValue(colour);
  m_penStyle = penStyle;
  // Unlike SetLayerName, this registers no layer and marks nothing modified; it only puts the name
  // back.
  SetLayerNameText(layerName);
  // The cached layer may be that of the name just replaced, so it is dropped.
  if (m_caches) m_caches->layer = nullptr;
  SetThicknessValue(thickness);
  SetExtrusionValue(extrusion);
  // The extended properties come last, as they were written, and their result is the result of the
  // whole read.
  return GetXProperties().ReadStream(undo, mode);
}
