/*
 * Reads fuzz input into a fresh document by one of two ways. Bytes in memory are wrapped as a file
 * by ReadBody and parsed by ReadBodyFrom, which also takes a caller's own file. Readers that need
 * a file name get one from WriteScratchFile, turned into a string by PathName. The class
 * registration and the scratch folder last for the whole process, while each document serves one
 * input.
 */
#include "fuzz/FuzzDrawing.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "annotation/AnnotationClasses.h"
#include "core/archive/Archive.h"
#include "entities/EntityClasses.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/MemFile.h"
#include "platform/win32/Settings.h"

namespace quarn::fuzz {

namespace {

void RemoveScratchFolder() {
  std::error_code ignored;  // at exit nothing is left to report to
  std::filesystem::remove_all(ScratchFolder(), ignored);
}

}  // namespace

KxObjectRef<CQUARNDataBase> NewDocument() {
  static const bool registered = [] {
    KxRegisterEntityClasses();
    KxRegisterAnnotationClasses();
    return true;
  }();
  (void)registered;
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  return document;
}

const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    // The process id in the name keeps fuzzers running side by side from overwriting each other's
    // files of the same name.
    std::filesystem::path made = quarn::settings::TempFolder() / ("quarn-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(made);
    std::atexit(RemoveScratchFolder);
    return made;
  }();
  return folder;
}

// Truncation removes the previous input of that name, and the stream closes on return, so the
// caller opens a complete file.
std::filesystem::path WriteScratchFile(const char* name, std::span<const std::uint8_t> data) {
  const std::filesystem::path path = ScratchFolder() / name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  return path;
}

CString PathName(const std::filesystem::path& path) { return CString::FromUtf8(path.string()); }

void ReadBody(std::span<const std::uint8_t> data, bool internet) {
  // Loading only reads, so the const can be cast away. The bytes stay the caller's, and Detach
  // gives them up before the file goes.
  CMemFile file(const_cast<BYTE*>(data.data()), static_cast<UINT>(data.size()), 0);
  ReadBodyFrom(file, internet);
  file.Detach();
}

void ReadBodyFrom(CFile& file, bool internet) {
  auto document = NewDocument();
  // The archive lives inside the try block, so it is gone before the document it points to.
  // Exceptions not derived from CException pass through to the fuzzer.
  try {
    CKxArchive archive(&file, CArchive::load | CArchive::bNoFlushOnDelete, 16384);
    archive.SetDocument(document.get());
    if (internet) {
      document->SerializeInternet(archive);
    } else {
      document->SerializeNative(archive);
    }
  } catch (const CException&) {
    // A refused body is a correct answer.
  }
}

}  // namespace quarn::fuzz
