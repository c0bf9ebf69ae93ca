// The dimension style's three records: native (.qnb and stream images),
// internet (.qnw) and undo. Fields missing from an older file keep the
// values the style had; readers store without undo or modified mark.

#include "annotation/dimstyles/DimStyle.h"
#include "core/archive/Archive.h"
#include "core/archive/ArchiveExchange.h"
#include "core/archive/ArchiveValues.h"
#include "core/color/EntityColor.h"
#include "core/undo/Undo.h"
#include "document/tables/TableRecord.h"

namespace {

// KxConstDimZin / the precision fields are signed in memory, u16 or u32 on file.
void I16(SHORT& value, CKxArchive& archive) {
  auto raw = static_cast<WORD>(value);
  KxExchange(archive, raw);
  value = static_cast<SHORT>(raw);
}

void I32(LONG& value, CKxArchive& archive) {
  auto raw = static_cast<DWORD>(value);
  KxExchange(archive, raw);
  value = static_cast<LONG>(raw);
}

void U8(BYTE& value, CKxArchive& archive) {
  if (archive.IsStoring()) {
    archive << value;
  } else {
    archive >> value;
  }
}

}  // namespace

void CKxDimStyle::SerializeDouble(double& value, CKxArchive& archive, bool internet) {
  if (internet) {
    KxExchangeDouble(archive, value);
  } else {
    KxExchange(archive, value);
  }
}

void CKxDimStyle::SerializeColor(kxCmEntityColor& colour, CKxArchive& archive, bool internet) {
  if (!internet) {
    colour.Serialize(archive);
  } else if (archive.IsStoring()) {
    WriteColorToArchive(colour, archive);
  } else {
    ReadColorFromArchive(colour, archive);
  }
}

void CKxDimStyle::SerializeCommon(CKxArchive& archive, bool internet) {
  const auto string = [&](CString& text) {
    if (internet) {
      KxExchangeString(archive, text);
    } else {
      KxExchangeDrawingString(archive, text);
    }
  };
  Values& v = m_values;
  string(m_styleName);
  if (archive.IsLoading()) NoteNameChanged();
  SerializeDouble(v.scaleFactor, archive, internet);
  string(m_arrowName);
  SerializeDouble(v.arrowSize, archive, internet);
  string(m_textStyle);
  SerializeDouble(v.textHeight, archive, internet);
  SerializeDouble(v.textDist, archive, internet);
  I16(v.textHorJust, archive);
  I16(v.textVerJust, archive);
  I16(v.textHorRotation, archive);
  SerializeColor(*m_textColor, archive, internet);
  SerializeColor(*m_extLineColor, archive, internet);
  SerializeDouble(v.extLineDist1, archive, internet);
  SerializeDouble(v.extLineDist2, archive, internet);
  I16(v.extLineVisible, archive);
}

void CKxDimStyle::SerializeNative(CKxArchive& archive) {
  KxSerializeTableRecordHead(*this, archive);
  SerializeCommon(archive, false);
  Values& v = m_values;
  if (archive.IsAtLeast(3, 3)) {
    I16(v.decimalPrecision, archive);
    KxExchange(archive, v.linearScaleFactor);
  }
  if (archive.IsAtLeast(3, 8)) {
    I16(v.lineIsInvisible, archive);
    I16(v.dimLunit, archive);
    I16(v.dimAunit, archive);
    I16(v.dimAdec, archive);
    U8(v.dimTol, archive);
    KxExchange(archive, v.dimTp);
  }
  if (archive.IsAtLeast(4, 7)) {
    KxExchange(archive, v.dimTm);
    I32(v.dimZin, archive);
    I32(v.dimaZin, archive);
    m_dimLineColor->Serialize(archive);
    KxExchangeDrawingString(archive, m_postString);
  }
  if (archive.IsLoading()) MendScaleFactor();
}

void CKxDimStyle::SerializeInternet(CKxArchive& archive) {
  if (archive.IsLoading()) AttachDocument(archive.GetDocument());
  SerializeCommon(archive, true);
  if (KxInternetAtLeast(archive, 303)) {
    I16(m_values.decimalPrecision, archive);
    KxExchangeDouble(archive, m_values.linearScaleFactor);
  }
  if (archive.IsLoading()) MendScaleFactor();
}

LONG CKxDimStyle::SaveUndo(CUndo* undo, int mode) {
  const LONG written = CKxFigure::SaveUndo(undo, mode);
  if (written == 0 || mode < static_cast<int>(kUndoModified)) return written;
  const Values& v = m_values;
  const auto word = [&](SHORT value) { undo->WriteWord(static_cast<WORD>(value)); };
  undo->WriteString(m_styleName);
  undo->WriteDouble(v.scaleFactor);
  undo->WriteString(m_arrowName);
  undo->WriteString(m_postString);
  undo->WriteDouble(v.arrowSize);
  undo->WriteString(m_textStyle);
  undo->WriteDouble(v.textHeight);
  undo->WriteDouble(v.textDist);
  word(v.textHorJust);
  word(v.textVerJust);
  word(v.textHorRotation);
  undo->WriteColor(*m_textColor);
  undo->WriteColor(*m_dimLineColor);
  undo->WriteColor(*m_extLineColor);
  undo->WriteDouble(v.extLineDist1);
  undo->WriteDouble(v.extLineDist2);
  word(v.extLineVisible);
  word(v.decimalPrecision);
  undo->WriteDouble(v.linearScaleFactor);
  word(v.lineIsInvisible);
  word(v.dimLunit);
  word(v.dimAunit);
  word(v.dimAdec);
  undo->WriteBytes(&v.dimTol, 1);
  undo->WriteDouble(v.dimTp);
  undo->WriteDouble(v.dimTm);
  undo->WriteDword(static_cast<DWORD>(v.dimZin));
  undo->WriteDword(static_cast<DWORD>(v.dimaZin));
  return written;
}

bool CKxDimStyle::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  // Read whole before anything is taken over.
  CString styleName, arrowName, postString, textStyle;
  Values v;
  kxCmEntityColor textColor(*m_textColor), dimLineColor(*m_dimLineColor), extLineColor(*m_extLineColor);
  CUndo& u = *undo;
  const bool complete =
      u.ReadString(styleName) && u.ReadValue(v.scaleFactor) && u.ReadString(arrowName) && u.ReadString(postString) &&
      u.ReadValue(v.arrowSize) && u.ReadString(textStyle) && u.ReadValue(v.textHeight) && u.ReadValue(v.textDist) &&
      u.ReadValue(v.textHorJust) && u.ReadValue(v.textVerJust) && u.ReadValue(v.textHorRotation) &&
      u.ReadColor(textColor) && u.ReadColor(dimLineColor) && u.ReadColor(extLineColor) && u.ReadValue(v.extLineDist1) &&
      u.ReadValue(v.extLineDist2) && u.ReadValue(v.extLineVisible) && u.ReadValue(v.decimalPrecision) &&
      u.ReadValue(v.linearScaleFactor) && u.ReadValue(v.lineIsInvisible) && u.ReadValue(v.dimLunit) &&
      u.ReadValue(v.dimAunit) && u.ReadValue(v.dimAdec) && u.ReadValue(v.dimTol) && u.ReadValue(v.dimTp) &&
      u.ReadValue(v.dimTm) && u.ReadValue(v.dimZin) && u.ReadValue(v.dimaZin);
  if (!complete) return CUndo::ReadNotSupported();
  SetStyleNameValue(styleName);
  m_arrowName = arrowName;
  m_postString = postString;
  m_textStyle = textStyle;
  m_values = v;
  *m_textColor = textColor;
  *m_dimLineColor = dimLineColor;
  *m_extLineColor = extLineColor;
  return true;
}
