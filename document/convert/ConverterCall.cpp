/*
 * Sets up the current control and a "C" numeric locale for one library call and puts both back on
 * destruction. The callbacks receive no context argument, so they find their control through a
 * file-wide pointer. Each call saves the previous pointer, so nested calls must end in reverse
 * order.
 */
#include "document/convert/ConverterCall.h"

#include <locale.h>

#include "document/DataBaseControl.h"
#include "document/tables/TableText.h"

namespace {

// The control the callbacks report to: the one of the call in progress.
KxDocumentControl* g_currentControl = nullptr;

void ReportProgress(short percent) {
  // 50 percent is reported as 0.5.
  if (g_currentControl) g_currentControl->ReportProgress(percent / 100.0);
}

void AskPassword(BSTR* fileName, BSTR* password) {
  if (!password) return;
  *password = nullptr;
  if (!g_currentControl) return;
  const CString name = fileName && *fileName ? CString(*fileName) : CString();
  CString answer;
  if (g_currentControl->GetPassword(name, answer)) *password = SysAllocString(answer.GetString());
}

}  // namespace

KxConverterCall::KxConverterCall(KxDocumentControl* control) : m_previousControl(g_currentControl) {
  g_currentControl = control;
  const locale_t current = ::uselocale(nullptr);
  const locale_t copy = ::duplocale(current);
  // A copy is modified because uselocale may return the global locale handle, which newlocale must
  // not be given as its base. On success newlocale takes the copy over, so it is freed separately
  // only on failure.
  if (copy) m_neutral = ::newlocale(LC_NUMERIC_MASK, "C", copy);
  if (!m_neutral && copy) ::freelocale(copy);
  if (m_neutral) m_previousLocale = ::uselocale(m_neutral);
}

KxConverterCall::~KxConverterCall() {
  // The thread must leave the locale before it is freed.
  if (m_neutral) {
    ::uselocale(m_previousLocale);
    ::freelocale(m_neutral);
  }
  g_currentControl = m_previousControl;
}

KxConverterProgress* KxConverterCall::Progress() { return &ReportProgress; }
KxConverterPassword* KxConverterCall::Password() { return &AskPassword; }

bool KxConverterPath(const CString& path, std::string& ansi) { return KxStringToAnsi(path, ansi); }
