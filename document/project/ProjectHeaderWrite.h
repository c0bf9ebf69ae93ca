#pragma once

// Writing a project file: the native header in front of the compressed
// member archive.

class CKxArchive;
class CQUARNDataBase;

// The document's major and minor version, the tag in the wide form, the
// preview, i32 compressed = 1 and, from 4.1, the file-properties block; the
// payload (i32 L and the L bytes of the stream) follows.
void KxWriteProjectHeader(CKxArchive& archive, CQUARNDataBase& document);
