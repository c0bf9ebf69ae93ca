#pragma once

// Names of the document's file-error codes (KxConstFileError), for messages.

#include <string>

// The constant's name ("KX_ERR_FILE_FILEDATAERROR"); the file-exception
// causes without a constant of their own are named by their cause ("file
// exception badPath"); any other code gives "file error", so a message always
// has a name to print.
std::string KxFileErrorName(long code);
