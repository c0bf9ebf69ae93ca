// The project container: its header, the compressed payload and the member
// archive unpacked into a folder (removed again, whatever the outcome).

#include "document/project/ExtractionFolder.h"
#include "document/project/ProjectFile.h"
#include "document/project/ProjectUnpack.h"
#include "fuzz/FuzzDrawing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = quarn::fuzz::WriteScratchFile("input.qnj", {data, size});
  const CString name = quarn::fuzz::PathName(path);
  CString folderName;
  if (!MakeExtractionFolder(name, folderName)) return 0;
  KxExtractionFolder folder(folderName);  // not kept: removed with what it holds
  CString first;
  KxUnpackProject(name, folder, first);
  return 0;
}
