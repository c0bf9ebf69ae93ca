#pragma once

// What the drawing readers' fuzz targets share: the object classes entered
// once, a cleared document to read into, and a private folder for the
// targets whose reader takes a file name.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "platform/mfc/File.h"

namespace quarn::fuzz {

// A new document ready for a read, the classes entered on the first call.
KxObjectRef<CQUARNDataBase> NewDocument();

// A folder of the running process's own under the temporary folder, made on
// the first call and removed at exit.
const std::filesystem::path& ScratchFolder();

// data written to name in the scratch folder; the path.
std::filesystem::path WriteScratchFile(const char* name, std::span<const std::uint8_t> data);

// The path as the drawing's file roads take it.
CString PathName(const std::filesystem::path& path);

// data read as a document body record straight from memory, in its native
// or its internet form; a refused body is a correct answer.
void ReadBody(std::span<const std::uint8_t> data, bool internet);
// The same from file.
void ReadBodyFrom(CFile& file, bool internet);

}  // namespace quarn::fuzz
