/*
 * Passes the request on to the one registered lister, held in a function-local static, and gives
 * an empty vector while that is null.
 */
#include "document/fonts/StyleFontFiles.h"

namespace {

KxStyleFontFileLister& Lister() {
  static KxStyleFontFileLister lister = nullptr;
  return lister;
}

}  // namespace

void KxRegisterStyleFontFiles(KxStyleFontFileLister lister) { Lister() = lister; }

std::vector<CString> KxStyleFontFiles(CQUARNDataBase& document) {
  const KxStyleFontFileLister lister = Lister();
  return lister ? lister(document) : std::vector<CString>();
}
