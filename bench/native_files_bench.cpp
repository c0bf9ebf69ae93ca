// Native files at scale: 1,000,000 lines on 10 layers saved and reopened as a
// plain 5.1 .qnb, a compressed .qnb and a .qnw, beside zlib's own deflate and
// inflate of the same body bytes. Counters: MB/s of file bytes, entities/s
// and the peak resident set of the process.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "control/headless/HeadlessControl.h"
#include "control/module/ModuleClasses.h"
#include "document/DataBase.h"
#include "document/layers/LayerList.h"
#include "document/persist/FileContainer.h"
#include "entities/line/Line.h"

namespace {

constexpr int kLineCount = 1'000'000;
constexpr int kLayerCount = 10;
constexpr int kCompressionLevel = 5;

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

std::vector<unsigned char> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A private folder for the run's files, removed at exit.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quarn-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    m_path = pattern;
    setenv("QUARN_TEMP_DIR", m_path.c_str(), 1);
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  const std::filesystem::path& path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

// The drawing every benchmark uses, built once.
class LargeDrawing {
 public:
  static LargeDrawing& Get() {
    static LargeDrawing drawing;
    return drawing;
  }
  CQUARNDataBase& Document() { return m_control->GetDocument(); }
  const std::filesystem::path& Folder() const { return m_folder.path(); }

 private:
  LargeDrawing() {
    KxRegisterModuleClasses();
    m_control = std::make_unique<KxHeadlessControl>();
    CQUARNDataBase& document = m_control->GetDocument();
    document.NewDocument(true, false, false);
    std::vector<CString> layers;
    for (int i = 0; i < kLayerCount; ++i) {
      layers.push_back(CString::FromUtf8("LAYER" + std::to_string(i)));
      document.GetLayers().Add(layers.back());
    }
    CKxObList& entities = document.GetModelEntities();
    for (int i = 0; i < kLineCount; ++i) {
      const double x = i % 1000;
      const double y = i / 1000;
      auto* line = new CKxLine(KxPoint3d{x, y, 0}, KxPoint3d{x + 0.5, y + 0.5, 0});
      line->SetDocument(&document);
      line->SetLayerNameText(layers[static_cast<std::size_t>(i % kLayerCount)]);
      if (!entities.Add(line)) {
        line->ExternalRelease();
        throw std::runtime_error("line not added");
      }
    }
  }

  BenchFolder m_folder;
  std::unique_ptr<KxHeadlessControl> m_control;
};

enum class Form { kPlainQnb, kCompressedQnb, kQnw };

std::filesystem::path FormPath(Form form) {
  const char* name = form == Form::kPlainQnb ? "plain.qnb" : form == Form::kCompressedQnb ? "packed.qnb" : "packed.qnw";
  return LargeDrawing::Get().Folder() / name;
}

void SaveForm(CQUARNDataBase& document, Form form) {
  document.SetNativeVersion(5, 1);
  const CString name = CString::FromUtf8(FormPath(form).string());
  if (form == Form::kCompressedQnb) {
    // The save road compresses by the .qnw name; a compressed .qnb is the
    // container's own form, read by its flag.
    kxfile::WriteHeaderForm(document, name, true);
  } else if (!document.SaveFile(name)) {
    throw std::runtime_error("save failed");
  }
}

void SetCounters(benchmark::State& state, std::uintmax_t fileBytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileBytes));
  state.counters["entities/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kLineCount, benchmark::Counter::kIsRate);
  state.counters["file MB"] = static_cast<double>(fileBytes) / (1024.0 * 1024.0);
  state.counters["peak RSS MB"] = PeakResidentMegabytes();
}

void BM_Save(benchmark::State& state, Form form) {
  CQUARNDataBase& document = LargeDrawing::Get().Document();
  for (auto _ : state) SaveForm(document, form);
  SetCounters(state, std::filesystem::file_size(FormPath(form)));
}

void BM_Open(benchmark::State& state, Form form) {
  SaveForm(LargeDrawing::Get().Document(), form);
  const CString name = CString::FromUtf8(FormPath(form).string());
  for (auto _ : state) {
    KxHeadlessControl control;
    if (!control.GetDocument().OpenFile(name)) throw std::runtime_error("open failed");
    benchmark::DoNotOptimize(control.GetDocument().GetModelEntities().GetCountAll());
  }
  SetCounters(state, std::filesystem::file_size(FormPath(form)));
}

// The plain file's bytes stand for the body: the header before it is a few
// dozen bytes.
const std::vector<unsigned char>& BodyBytes() {
  static const std::vector<unsigned char> bytes = [] {
    SaveForm(LargeDrawing::Get().Document(), Form::kPlainQnb);
    return ReadBytes(FormPath(Form::kPlainQnb));
  }();
  return bytes;
}

std::vector<unsigned char> Deflate(const std::vector<unsigned char>& body) {
  uLongf length = compressBound(body.size());
  std::vector<unsigned char> packed(length);
  if (compress2(packed.data(), &length, body.data(), body.size(), kCompressionLevel) != Z_OK) {
    throw std::runtime_error("deflate failed");
  }
  packed.resize(length);
  return packed;
}

void BM_ZlibDeflate(benchmark::State& state) {
  const auto& body = BodyBytes();
  for (auto _ : state) benchmark::DoNotOptimize(Deflate(body).size());
  SetCounters(state, body.size());
}

void BM_ZlibInflate(benchmark::State& state) {
  const auto& body = BodyBytes();
  const std::vector<unsigned char> packed = Deflate(body);
  std::vector<unsigned char> out(body.size());
  for (auto _ : state) {
    uLongf length = out.size();
    if (uncompress(out.data(), &length, packed.data(), packed.size()) != Z_OK) {
      throw std::runtime_error("inflate failed");
    }
    benchmark::DoNotOptimize(out.data());
  }
  SetCounters(state, body.size());
}

BENCHMARK_CAPTURE(BM_Save, plain_qnb, Form::kPlainQnb)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Save, compressed_qnb, Form::kCompressedQnb)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Save, qnw, Form::kQnw)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Open, plain_qnb, Form::kPlainQnb)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Open, compressed_qnb, Form::kCompressedQnb)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Open, qnw, Form::kQnw)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ZlibDeflate)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ZlibInflate)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
