/*
 * Moves a body through zlib by wrapping the caller's file in an inflating or deflating CFile and
 * handing that to a callback. The reader or writer outlives its wrapper, so the stream can still
 * be finished once the callback is done, and its status is weighed against the callback's outcome.
 */
#include "document/compress/CompressedBody.h"

#include <algorithm>
#include <limits>

#include "document/compress/ZlibDeflateFile.h"
#include "document/compress/ZlibDeflateWriter.h"
#include "document/compress/ZlibInflateFile.h"
#include "document/compress/ZlibInflateReader.h"
#include "document/compress/ZlibOpenFileStreams.h"
#include "document/compress/ZlibResult.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/File.h"
#include "platform/win32/Settings.h"

namespace {

constexpr ULONGLONG kInflateRatio = 64;
constexpr UINT kLengthBytes = 4;

void PutLength(CFile& file, ULONGLONG length) {
  BYTE bytes[kLengthBytes];
  // Low byte first whatever the machine: 0x1234 goes out as 34 12 00 00.
  for (UINT i = 0; i < kLengthBytes; ++i) bytes[i] = static_cast<BYTE>(length >> (8 * i));
  file.Write(bytes, kLengthBytes);
}

}  // namespace

ULONGLONG KxInflateLimit(ULONGLONG compressedBytes) {
  const ULONGLONG floor = quarn::settings::InflateLimitFloor();
  // Tested by division because the product could wrap. With a floor of 256 MiB, 1 MiB may give 256
  // MiB and 10 MiB may give 640 MiB.
  if (compressedBytes > std::numeric_limits<ULONGLONG>::max() / kInflateRatio) {
    return std::numeric_limits<ULONGLONG>::max();
  }
  return std::max(floor, compressedBytes * kInflateRatio);
}

KxStreamedRead KxReadCompressed(CFile& file, ULONGLONG count, const std::function<bool(CFile&)>& read) {
  ZlibOpenFileSource source(file, count);
  ZlibInflateReader reader(source, KxInflateLimit(count));
  bool bodyRead = false;
  {
    ZlibInflateFile inflated(reader, file.GetFilePath());
    try {
      bodyRead = read(inflated);
    } catch (const CException&) {
      bodyRead = false;
    }
  }
  // Finish runs even after a failed body, so a damaged or cut stream is reported as such and not
  // as a bad body.
  if (reader.Finish() != kZlibOk) return KxStreamedRead::streamFailed;
  return bodyRead ? KxStreamedRead::read : KxStreamedRead::bodyFailed;
}

KxStreamedWrite KxWriteCompressed(CFile& target, int level, const std::function<void(CFile&)>& write) {
  ZlibOpenFileSink sink(target);
  ZlibDeflateWriter writer(sink, level);
  {
    ZlibDeflateFile deflating(writer, target.GetFilePath());
    try {
      write(deflating);
    } catch (const CException&) {
      // The wrapper turns a stopped writer into a general CFileException, so the cause is looked
      // up here: first the target's failure, then the writer's code.
      if (sink.GetFailure()) throw *sink.GetFailure();
      if (writer.Status() != kZlibOk) return {writer.Status(), writer.Written()};
      throw;
    }
  }
  const int result = writer.Finish();
  if (sink.GetFailure()) throw *sink.GetFailure();
  return {result, writer.Written()};
}

KxStreamedWrite KxWriteLengthAndCompressed(CFile& target, int level, const std::function<void(CFile&)>& write) {
  const ULONGLONG lengthAt = target.GetPosition();
  // Holds the place; it stays zero if the stream fails or is too long.
  PutLength(target, 0);
  KxStreamedWrite stream = KxWriteCompressed(target, level, write);
  if (stream.result != kZlibOk) return stream;
  if (stream.written > static_cast<ULONGLONG>(std::numeric_limits<LONG>::max())) {
    stream.result = kZlibOutputLimit;
    return stream;
  }
  target.Seek(static_cast<LONGLONG>(lengthAt), CFile::begin);
  PutLength(target, stream.written);
  target.SeekToEnd();
  return stream;
}
