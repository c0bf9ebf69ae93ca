// The compressed-file engine against plain zlib on the same bytes: deflate and
// inflate throughput (counted in plain bytes) in memory and from file to file.
// The native file roads push every compressed body through the engine, so its
// overhead over zlib is the cost of those roads beyond the format itself.
#include <benchmark/benchmark.h>

#include <zlib.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "document/compress/ZlibEngine.h"

namespace {

constexpr int kLevel = 5;
constexpr std::size_t kInputSize = 16u << 20;

using Bytes = std::vector<BYTE>;

// Text-like records with a random stretch in every fifth block, roughly the
// mix of a drawing body: coordinates, names and packed binary data.
const Bytes& Input() {
  static const Bytes bytes = [] {
    static const std::string kRecord = "LINE layer \"Walls\" 12.5 100.25 0.0 37.75 88.0 0.0 pen 7\n";
    Bytes data(kInputSize);
    std::mt19937 generator(42);
    for (std::size_t i = 0; i < data.size(); ++i) {
      const bool noisy = (i / 4096) % 5 == 0;
      data[i] =
          noisy ? static_cast<BYTE>(generator()) : static_cast<BYTE>(kRecord[i % kRecord.size()] + (i / 65536) % 7);
    }
    return data;
  }();
  return bytes;
}

const Bytes& Stream() {
  static const Bytes stream = [] {
    Bytes out;
    if (ZlibEngine::CompressMemory(Input(), out, kLevel) != kZlibOk) std::abort();
    return out;
  }();
  return stream;
}

void Finish(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Input().size()));
  state.counters["ratio"] = static_cast<double>(Stream().size()) / static_cast<double>(Input().size());
}

void BM_EngineDeflateMemory(benchmark::State& state) {
  Bytes out;
  for (auto _ : state) {
    if (ZlibEngine::CompressMemory(Input(), out, kLevel) != kZlibOk) state.SkipWithError("deflate failed");
    benchmark::DoNotOptimize(out.data());
  }
  Finish(state);
}

// zlib alone: one call into a buffer sized by deflateBound, same parameters.
void BM_PlainDeflate(benchmark::State& state) {
  const Bytes& input = Input();
  Bytes out;
  for (auto _ : state) {
    z_stream stream{};
    deflateInit2(&stream, kLevel, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY);
    out.resize(deflateBound(&stream, static_cast<uLong>(input.size())));
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) state.SkipWithError("deflate failed");
    deflateEnd(&stream);
    benchmark::DoNotOptimize(out.data());
  }
  Finish(state);
}

void BM_EngineInflateMemory(benchmark::State& state) {
  Bytes out;
  for (auto _ : state) {
    if (ZlibEngine::DecompressMemory(Stream(), out) != kZlibOk) state.SkipWithError("inflate failed");
    benchmark::DoNotOptimize(out.data());
  }
  Finish(state);
}

void BM_PlainInflate(benchmark::State& state) {
  Bytes out(Input().size());
  for (auto _ : state) {
    uLongf size = static_cast<uLongf>(out.size());
    if (uncompress(out.data(), &size, Stream().data(), static_cast<uLong>(Stream().size())) != Z_OK) {
      state.SkipWithError("inflate failed");
    }
    benchmark::DoNotOptimize(out.data());
  }
  Finish(state);
}

// A private folder holding the plain and the compressed file.
struct BenchFolder {
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quarn-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
    Write(path / "plain.bin", Input());
    Write(path / "packed.z", Stream());
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  static void Write(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  CString Text(const char* name) const { return CString::FromUtf8((path / name).string()); }
  std::filesystem::path path;
};

void BM_EngineDeflateFile(benchmark::State& state) {
  const BenchFolder folder;
  for (auto _ : state) {
    if (ZlibEngine::CompressFile(folder.Text("plain.bin"), folder.Text("out.z"), kLevel) != kZlibOk) {
      state.SkipWithError("deflate failed");
    }
  }
  Finish(state);
}

void BM_EngineInflateFile(benchmark::State& state) {
  const BenchFolder folder;
  for (auto _ : state) {
    if (ZlibEngine::DecompressFile(folder.Text("packed.z"), folder.Text("out.bin")) != kZlibOk) {
      state.SkipWithError("inflate failed");
    }
  }
  Finish(state);
}

BENCHMARK(BM_EngineDeflateMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainDeflate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineDeflateFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineInflateMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainInflate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineInflateFile)->Unit(benchmark::kMillisecond);

}  // namespace
