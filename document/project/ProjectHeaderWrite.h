#pragma once

// Writing a project file: the native header around the compressed member
// archive.

#include <span>

#include "platform/win32/Types.h"

class CKxArchive;
class CQUARNDataBase;

// The document's major and minor version, the tag in the wide form, the
// preview, i32 compressed = 1, from 4.1 the file-properties block, then i32 L
// and the L bytes of compressed. L must fit an i32.
void KxWriteProjectFile(CKxArchive& archive, CQUARNDataBase& document, std::span<const BYTE> compressed);
