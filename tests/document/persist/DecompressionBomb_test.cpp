// Compressed drawings that inflate far beyond any real one: a few megabytes
// of deflate output standing for gigabytes of zeros fail with FileError 19
// as soon as the inflate limit is passed, with the process's peak memory far
// below that limit, and a body of zeros small enough to inflate whole is no
// drawing either.

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/compress/CompressedBody.h"
#include "document/project/ExtractionFolder.h"
#include "document/project/ProjectFile.h"
#include "document/project/ProjectUnpack.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<BYTE>;
using quarn::test::Concat;
using quarn::test::HexBytes;
namespace fs = std::filesystem;

constexpr ULONGLONG kMiB = 1ull << 20;

// A zlib stream of `mebibytes` MiB of zeros, made without deflating them
// all: after a full flush deflate starts afresh, so every further MiB of
// zeros is the same block of bytes. The check value is the true one.
Bytes ZeroStream(ULONGLONG mebibytes) {
  z_stream stream{};
  EXPECT_EQ(Z_OK, deflateInit2(&stream, 9, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY));
  Bytes zeros(kMiB, 0);
  const auto pump = [&](int flush, bool withInput) {
    Bytes out(64 * 1024);
    Bytes produced;
    stream.next_in = withInput ? zeros.data() : nullptr;
    stream.avail_in = withInput ? static_cast<uInt>(zeros.size()) : 0;
    int result = Z_OK;
    do {
      stream.next_out = out.data();
      stream.avail_out = static_cast<uInt>(out.size());
      result = deflate(&stream, flush);
      produced.insert(produced.end(), out.begin(), out.end() - stream.avail_out);
    } while (stream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
    return produced;
  };
  const Bytes head = pump(Z_FULL_FLUSH, true);
  const Bytes block = pump(Z_FULL_FLUSH, true);
  EXPECT_TRUE(block == pump(Z_FULL_FLUSH, true));
  Bytes tail = pump(Z_FINISH, false);
  deflateEnd(&stream);

  Bytes bytes = head;
  for (ULONGLONG i = 1; i < mebibytes; ++i) bytes.insert(bytes.end(), block.begin(), block.end());
  const uLong oneMiB = adler32(adler32(0, nullptr, 0), zeros.data(), static_cast<uInt>(zeros.size()));
  uLong check = adler32(0, nullptr, 0);
  for (ULONGLONG i = 0; i < mebibytes; ++i) check = adler32_combine(check, oneMiB, static_cast<z_off_t>(kMiB));
  for (int i = 0; i < 4; ++i) tail[tail.size() - 4 + i] = static_cast<BYTE>(check >> (24 - 8 * i));
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  return bytes;
}

Bytes U32(std::size_t value) {
  Bytes bytes;
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<BYTE>(value >> (8 * i)));
  return bytes;
}

// A 5.1 header-form file whose compressed body is stream.
Bytes CompressedQnb(const Bytes& stream) {
  const Bytes tag = HexBytes("FFFEFF0D 5100 6100 7500 7200 6E00 6500 6C00 4600 6F00 7200 6D00 6100 7400");
  return Concat({HexBytes("05000000 01000000"), tag, HexBytes("00000000 01000000 00000000 00000000 00000000"),
                 U32(stream.size()), stream});
}

void WriteAll(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The resident peak of the process since the last reset, in bytes; the
// reset is what /proc/self/clear_refs offers for this.
bool ResetPeakMemory() {
  std::ofstream out("/proc/self/clear_refs");
  out << "5";
  out.flush();
  return static_cast<bool>(out);
}

// A "Vm...:" figure of /proc/self/status (given in KiB), in bytes.
ULONGLONG MemoryFigure(const std::string& field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(field, 0) == 0) return std::stoull(line.substr(field.size())) * 1024;
  }
  return 0;
}

struct Opened {
  BOOL result;
  LONG fileError;
  LONG major;
};

// A project file goes through its own reader: it unpacks its payload.
Opened Unpack(const fs::path& path) {
  const CString name = CString::FromUtf8(path.string());
  CString folderName;
  EXPECT_TRUE(MakeExtractionFolder(name, folderName));
  KxExtractionFolder folder(folderName);
  CString first;
  return {FALSE, KxUnpackProject(name, folder, first), 0};
}

Opened Open(const fs::path& path) {
  if (path.extension() == ".qnj") return Unpack(path);
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  document->SetFileError(0);
  const BOOL result = document->OpenFile(CString::FromUtf8(path.string()));
  return {result, document->GetFileError(), document->GetMajorVersion()};
}

TEST(DecompressionBomb, GigabytesOfZerosFailEarlyAndStayFarBelowTheLimit) {
  quarn::test::ScopedEnvironment environment;
  environment.Unset("QUARN_INFLATE_LIMIT");
  constexpr ULONGLONG kBomb = 2048;  // MiB: 2 GiB of zeros in about 2 MB
  const Bytes stream = ZeroStream(kBomb);
  ASSERT_LT(stream.size(), 4 * kMiB);
  const ULONGLONG limit = KxInflateLimit(stream.size());
  ASSERT_EQ(256 * kMiB, limit);
  const quarn::test::TempDir folder;
  WriteAll(folder / "bomb.qnb", CompressedQnb(stream));
  WriteAll(folder / "bomb.qnw", CompressedQnb(stream));
  WriteAll(folder / "bare.qnw", stream);
  WriteAll(folder / "bomb.qnj", CompressedQnb(stream));
  for (const char* name : {"bomb.qnb", "bomb.qnw", "bare.qnw", "bomb.qnj"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(ResetPeakMemory());
    const ULONGLONG before = MemoryFigure("VmRSS:");
    const Opened opened = Open(folder / name);
    const ULONGLONG peak = MemoryFigure("VmHWM:");
    EXPECT_FALSE(opened.result);
    EXPECT_EQ(19, opened.fileError);
    ASSERT_GE(peak, before);
    // The body is never held: what the open needs is a small part of the limit.
    EXPECT_LT(peak - before, limit / 8);
  }
  // The project's folder went with its failure.
  EXPECT_FALSE(fs::exists(folder / "bomb_0"));
}

TEST(DecompressionBomb, TheLimitFollowsTheSetting) {
  // 8 MiB of zeros are within the default limit and past a 4 MiB one; the
  // stream is whole, so only the limit can fail it with 19.
  quarn::test::ScopedEnvironment environment;
  const Bytes stream = ZeroStream(8);
  const quarn::test::TempDir folder;
  WriteAll(folder / "zeros.qnw", stream);
  environment.Set("QUARN_INFLATE_LIMIT", "4");
  EXPECT_EQ(19, Open(folder / "zeros.qnw").fileError);
  environment.Set("QUARN_INFLATE_LIMIT", "16");
  EXPECT_EQ(15, Open(folder / "zeros.qnw").fileError);
}

TEST(DecompressionBomb, ABodyOfZerosIsNoDrawing) {
  // Whole streams of zeros within the limit, and plain zeros: each reads a
  // major version of 0, which no drawing has.
  const Bytes stream = ZeroStream(1);
  const quarn::test::TempDir folder;
  struct Case {
    const char* name;
    Bytes file;
  };
  for (const Case& c : {Case{"zeros.qnw", stream}, Case{"packed.qnb", CompressedQnb(stream)},
                        Case{"packed.qnw", CompressedQnb(stream)}, Case{"plain.qnb", Bytes(64 * 1024, 0)}}) {
    SCOPED_TRACE(c.name);
    WriteAll(folder / c.name, c.file);
    const Opened opened = Open(folder / c.name);
    EXPECT_FALSE(opened.result);
    EXPECT_EQ(15, opened.fileError);
  }
}

}  // namespace
