#pragma once

// A bare 3.1 .qnw drawing whose model holds count identical points: a few
// hundred kilobytes that inflate to count x 42 bytes of records and to far
// more in objects. The stream is made without deflating every record: after
// a full flush deflate starts afresh, so each further run of records
// deflates to the same block, and the check value is combined, not summed.

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "entities/point/Point.h"
#include "platform/win32/Types.h"
#include "tests/support/TempDir.h"

namespace quarn::test {

namespace detail {

using Bytes = std::vector<BYTE>;

inline Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline Bytes Inflate(const Bytes& stream) {
  z_stream inflating{};
  EXPECT_EQ(Z_OK, inflateInit(&inflating));
  Bytes out;
  Bytes chunk(64 * 1024);
  inflating.next_in = const_cast<BYTE*>(stream.data());
  inflating.avail_in = static_cast<uInt>(stream.size());
  int result = Z_OK;
  while (result == Z_OK) {
    inflating.next_out = chunk.data();
    inflating.avail_out = static_cast<uInt>(chunk.size());
    result = inflate(&inflating, Z_NO_FLUSH);
    out.insert(out.end(), chunk.begin(), chunk.end() - inflating.avail_out);
  }
  EXPECT_EQ(Z_STREAM_END, result);
  inflateEnd(&inflating);
  return out;
}

// The inflated internet body of a 3.1 drawing holding points points at the
// same place.
inline Bytes BodyWithPoints(int points) {
  TempDir dir;
  const auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  for (int i = 0; i < points; ++i) {
    auto* point = new CKxPoint(KxPoint3d{1.0, 2.0, 0.0});
    point->SetDocument(document.get());
    document->GetModelEntities().Add(point);
  }
  document->SetNativeVersion(3, 1);
  const std::filesystem::path file = dir / "points.qnw";
  EXPECT_TRUE(document->SaveFile(CString::FromUtf8(file.string()))) << document->GetFileError();
  return Inflate(ReadFile(file));
}

// Deflates input into out with flush, as one call's worth of output.
inline void Pump(z_stream& stream, const Bytes& input, int flush, Bytes& out) {
  Bytes chunk(64 * 1024);
  stream.next_in = const_cast<BYTE*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  int result = Z_OK;
  do {
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    result = deflate(&stream, flush);
    out.insert(out.end(), chunk.begin(), chunk.end() - stream.avail_out);
  } while (stream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
}

inline Bytes U32(std::size_t value) {
  Bytes bytes;
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<BYTE>(value >> (8 * i)));
  return bytes;
}

inline uLong Adler(const Bytes& bytes) {
  return adler32(adler32(0, nullptr, 0), bytes.data(), static_cast<uInt>(bytes.size()));
}

}  // namespace detail

inline std::vector<BYTE> ManyPointsDrawing(std::size_t count) {
  using namespace detail;
  // The body of two points: the model's count 2 and two equal records,
  // whose length is what a point adds.
  const Bytes one = BodyWithPoints(1);
  const Bytes two = BodyWithPoints(2);
  const std::size_t record = two.size() - one.size();
  std::size_t at = 0;
  const auto isModelList = [&](std::size_t p) {
    return p + 4 + 2 * record <= two.size() && std::equal(two.begin() + p, two.begin() + p + 4, U32(2).begin()) &&
           std::equal(two.begin() + p + 4, two.begin() + p + 4 + record, two.begin() + p + 4 + record);
  };
  while (at < two.size() && !isModelList(at)) ++at;
  if (at == two.size()) {
    ADD_FAILURE() << "no list of two points in the body";
    return {};
  }
  const Bytes head = [&] {
    Bytes bytes(two.begin(), two.begin() + at);
    const Bytes counted = U32(count);
    bytes.insert(bytes.end(), counted.begin(), counted.end());
    return bytes;
  }();
  const Bytes point(two.begin() + at + 4, two.begin() + at + 4 + record);
  const std::size_t perRun = (1u << 20) / record;
  Bytes run;
  for (std::size_t i = 0; i < perRun; ++i) run.insert(run.end(), point.begin(), point.end());
  const std::size_t runs = count / perRun;
  Bytes rest;
  for (std::size_t i = 0; i < count % perRun; ++i) rest.insert(rest.end(), point.begin(), point.end());
  rest.insert(rest.end(), two.begin() + at + 4 + 2 * record, two.end());

  z_stream stream{};
  EXPECT_EQ(Z_OK, deflateInit(&stream, 9));
  Bytes bytes;
  Pump(stream, head, Z_FULL_FLUSH, bytes);
  Bytes block;
  if (runs > 0) Pump(stream, run, Z_FULL_FLUSH, block);
  for (std::size_t i = 0; i < runs; ++i) bytes.insert(bytes.end(), block.begin(), block.end());
  Pump(stream, rest, Z_FINISH, bytes);
  deflateEnd(&stream);

  uLong check = Adler(head);
  const uLong runCheck = Adler(run);
  for (std::size_t i = 0; i < runs; ++i) check = adler32_combine(check, runCheck, static_cast<z_off_t>(run.size()));
  check = adler32_combine(check, Adler(rest), static_cast<z_off_t>(rest.size()));
  for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<BYTE>(check >> (24 - 8 * i));
  return bytes;
}

inline void WriteManyPointsDrawing(const std::filesystem::path& path, std::size_t count) {
  const std::vector<BYTE> bytes = ManyPointsDrawing(count);
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace quarn::test
