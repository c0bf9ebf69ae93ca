// Native files at scale: 1,000,000 lines on 10 layers saved and reopened as a
// plain 5.1 .qnb, a compressed .qnb and a .qnw, beside zlib's own deflate and
// inflate of the same body bytes and beside the floor of any open: reading
// the file and summing it as doubles. Counters: MB/s of file bytes,
// entities/s and the peak resident set of the process.
//
// BM_Targets measures the roads side by side in one run (the best of a few
// rounds each, so that a busy machine disturbs the ratios less) and reports
// them as ratios: open against the floor, save speed, the compressed forms
// against zlib's own work, the time per line at 1M against 100k lines and
// the resident memory an opened drawing takes per line. For the lines and
// for the mixed drawing (BenchDrawings.h) it also reports what a host sees:
// open, summary and teardown as ratios, and `quarn info` in a fresh process
// against the floor of the same file, with its peak resident bytes per entity.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchDrawings.h"
#include "bench/BenchMeasures.h"
#include "control/facade/SummarizeDrawing.h"
#include "control/headless/HeadlessControl.h"
#include "control/module/ModuleClasses.h"
#include "document/DataBase.h"
#include "document/persist/FileContainer.h"

namespace {

constexpr int kLineCount = 1'000'000;
constexpr int kSmallLineCount = 100'000;
constexpr int kCompressionLevel = 5;
// Each figure is the best of this many rounds: on a shared virtual machine
// one open can take 40% longer than the next.
constexpr int kRounds = 5;

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

using quarn::bench::ResidentBytes;

std::vector<unsigned char> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double BestSeconds(const std::function<void()>& work) { return quarn::bench::BestSeconds(work, kRounds); }

// A private folder for the run's files, removed at exit unless
// QUARN_BENCH_KEEP is set (to look at the files with the host afterwards).
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quarn-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    m_path = pattern;
    setenv("QUARN_TEMP_DIR", m_path.c_str(), 1);
  }
  ~BenchFolder() {
    if (std::getenv("QUARN_BENCH_KEEP")) return;
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  const std::filesystem::path& path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

BenchFolder& Folder() {
  static BenchFolder folder;
  return folder;
}

// A drawing of count lines on 10 layers, built once per size.
class LargeDrawing {
 public:
  static LargeDrawing& Get(int count = kLineCount) {
    static LargeDrawing large(kLineCount);
    static LargeDrawing small(kSmallLineCount);
    return count == kSmallLineCount ? small : large;
  }
  CQUARNDataBase& Document() { return m_control->GetDocument(); }
  int Count() const { return m_count; }

 private:
  explicit LargeDrawing(int count) : m_count(count) {
    KxRegisterModuleClasses();
    m_control = std::make_unique<KxHeadlessControl>();
    quarn::bench::BuildLineDrawing(m_control->GetDocument(), count);
  }

  int m_count;
  std::unique_ptr<KxHeadlessControl> m_control;
};

enum class Form { kPlainQnb, kCompressedQnb, kQnw };

std::filesystem::path FormPath(Form form, int count = kLineCount) {
  const char* name = form == Form::kPlainQnb ? "plain" : "packed";
  const char* extension = form == Form::kQnw ? ".qnw" : ".qnb";
  return Folder().path() / (name + std::to_string(count) + extension);
}

CString FormName(Form form, int count = kLineCount) { return CString::FromUtf8(FormPath(form, count).string()); }

void SaveForm(Form form, int count = kLineCount) {
  CQUARNDataBase& document = LargeDrawing::Get(count).Document();
  document.SetNativeVersion(5, 1);
  if (form == Form::kCompressedQnb) {
    // The save road compresses by the .qnw name; a compressed .qnb is the
    // container's own form, read by its flag.
    kxfile::WriteHeaderForm(document, FormName(form, count), true);
  } else if (!document.SaveFile(FormName(form, count))) {
    throw std::runtime_error("save failed");
  }
}

// A new control opens the file and is torn down again, as a host does.
void OpenForm(Form form, int count = kLineCount) {
  KxHeadlessControl control;
  if (!control.GetDocument().OpenFile(FormName(form, count))) throw std::runtime_error("open failed");
  if (control.GetDocument().GetModelEntities().GetCountAll() != count) throw std::runtime_error("lines lost");
}

// The floor of every open: the file's bytes read and summed as doubles.
double ReadAndSum(const std::filesystem::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) throw std::runtime_error("no file");
  std::vector<unsigned char> chunk(1 << 20);
  double sum = 0.0;
  for (std::size_t read; (read = std::fread(chunk.data(), 1, chunk.size(), file)) > 0;) {
    for (std::size_t at = 0; at + sizeof(double) <= read; at += sizeof(double)) {
      double value;
      std::memcpy(&value, chunk.data() + at, sizeof value);
      sum += value;
    }
  }
  std::fclose(file);
  return sum;
}

void SetCounters(benchmark::State& state, std::uintmax_t fileBytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileBytes));
  state.counters["entities/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kLineCount, benchmark::Counter::kIsRate);
  state.counters["file MB"] = static_cast<double>(fileBytes) / (1024.0 * 1024.0);
  state.counters["peak RSS MB"] = PeakResidentMegabytes();
}

void BM_Save(benchmark::State& state, Form form) {
  for (auto _ : state) SaveForm(form);
  SetCounters(state, std::filesystem::file_size(FormPath(form)));
}

void BM_Open(benchmark::State& state, Form form) {
  SaveForm(form);
  for (auto _ : state) OpenForm(form);
  SetCounters(state, std::filesystem::file_size(FormPath(form)));
}

void BM_ReadAndSum(benchmark::State& state) {
  SaveForm(Form::kPlainQnb);
  for (auto _ : state) benchmark::DoNotOptimize(ReadAndSum(FormPath(Form::kPlainQnb)));
  SetCounters(state, std::filesystem::file_size(FormPath(Form::kPlainQnb)));
}

// The plain file's bytes stand for the body: the header before it is a few
// dozen bytes.
const std::vector<unsigned char>& BodyBytes() {
  static const std::vector<unsigned char> bytes = [] {
    SaveForm(Form::kPlainQnb);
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

void Inflate(const std::vector<unsigned char>& packed, std::vector<unsigned char>& out) {
  uLongf length = out.size();
  if (uncompress(out.data(), &length, packed.data(), packed.size()) != Z_OK) {
    throw std::runtime_error("inflate failed");
  }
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
    Inflate(packed, out);
    benchmark::DoNotOptimize(out.data());
  }
  SetCounters(state, body.size());
}

// The resident memory an opened drawing takes per line: the process with the
// opened drawing against the same process with an empty one.
double BytesPerLine() {
  auto control = std::make_unique<KxHeadlessControl>();
  const double empty = ResidentBytes();
  if (!control->GetDocument().OpenFile(FormName(Form::kPlainQnb))) throw std::runtime_error("open failed");
  const double opened = ResidentBytes();
  return (opened - empty) / kLineCount;
}

quarn::bench::ProcessLauncher& Launcher() {
  static quarn::bench::ProcessLauncher launcher;
  return launcher;
}
// Forked before any drawing is built, so that the host's runs start small.
[[maybe_unused]] const quarn::bench::ProcessLauncher& kEarlyLauncher = Launcher();

// The mixed drawing's plain 5.1 file, written once: built in a control of
// its own, which goes before anything is measured.
const std::filesystem::path& MixedPath() {
  static const std::filesystem::path path = [] {
    std::filesystem::path file = Folder().path() / ("mixed" + std::to_string(kLineCount) + ".qnb");
    KxHeadlessControl control;
    quarn::bench::BuildMixedDrawing(control.GetDocument(), kLineCount);
    control.GetDocument().SetNativeVersion(5, 1);
    if (!control.GetDocument().SaveFile(CString::FromUtf8(file.string()))) throw std::runtime_error("save failed");
    return file;
  }();
  return path;
}

// What a host does with a drawing, each against the floor of its file: the
// open, the summary of the opened drawing, the teardown against the open, the
// resident bytes per entity once it is open and, for `quarn info` run in a
// fresh process, its time and its peak resident bytes per entity.
struct HostFigures {
  double floor = 0.0;
  double open = 0.0;
  double summary = 0.0;
  double teardown = 0.0;
  double bytesPerEntity = 0.0;
  double info = 0.0;
  double infoPeakBytesPerEntity = 0.0;
};

std::unique_ptr<KxHeadlessControl> OpenedControl(const CString& name) {
  auto control = std::make_unique<KxHeadlessControl>();
  if (!control->GetDocument().OpenFile(name)) throw std::runtime_error("open failed");
  if (control->GetDocument().GetModelEntities().GetCountAll() != kLineCount) throw std::runtime_error("entities lost");
  return control;
}

HostFigures MeasureHostFigures(const std::filesystem::path& path) {
  const CString name = CString::FromUtf8(path.string());
  HostFigures figures;
  {
    auto control = std::make_unique<KxHeadlessControl>();
    const double empty = ResidentBytes();
    control.reset();
    control = OpenedControl(name);
    figures.bytesPerEntity = (ResidentBytes() - empty) / kLineCount;
  }
  figures.floor = BestSeconds([&] { benchmark::DoNotOptimize(ReadAndSum(path)); });
  // Each round does what the host does, timed apart: the open in a new
  // control, one summary of the drawing just opened (a second one could find
  // what the first left behind), the teardown.
  figures.open = figures.summary = figures.teardown = std::numeric_limits<double>::max();
  for (int round = 0; round < kRounds; ++round) {
    std::unique_ptr<KxHeadlessControl> control;
    figures.open = std::min(figures.open, quarn::bench::Seconds([&] { control = OpenedControl(name); }));
    figures.summary = std::min(figures.summary, quarn::bench::Seconds([&] {
                                 benchmark::DoNotOptimize(KxSummarizeDrawing(path.string(), control->GetDocument()));
                               }));
    figures.teardown = std::min(figures.teardown, quarn::bench::Seconds([&] { control.reset(); }));
  }
  const quarn::bench::ProcessRun info = Launcher().Best(QUARN_HOST_PROGRAM, {"info", path.string()}, kRounds);
  figures.info = info.seconds;
  figures.infoPeakBytesPerEntity = info.peakResidentBytes / kLineCount;
  return figures;
}

void SetHostCounters(benchmark::State& state, const std::string& drawing, const HostFigures& figures,
                     const std::string& infoTarget, const std::string& peakTarget) {
  state.counters[drawing + " floor ms"] = figures.floor * 1e3;
  state.counters[drawing + " open/floor"] = figures.open / figures.floor;
  state.counters[drawing + " summary/floor"] = figures.summary / figures.floor;
  state.counters[drawing + " teardown/open"] = figures.teardown / figures.open;
  state.counters[drawing + " bytes/entity open"] = figures.bytesPerEntity;
  state.counters[drawing + " info/floor (" + infoTarget + ")"] = figures.info / figures.floor;
  state.counters[drawing + " bytes/entity info peak (" + peakTarget + ")"] = figures.infoPeakBytesPerEntity;
}

void BM_Targets(benchmark::State& state) {
  for (Form form : {Form::kPlainQnb, Form::kCompressedQnb, Form::kQnw}) SaveForm(form);
  SaveForm(Form::kPlainQnb, kSmallLineCount);
  const auto& body = BodyBytes();
  const std::vector<unsigned char> packed = Deflate(body);
  std::vector<unsigned char> inflated(body.size());
  const double plainBytes = static_cast<double>(std::filesystem::file_size(FormPath(Form::kPlainQnb)));

  const double mixedBytesPerEntity = static_cast<double>(std::filesystem::file_size(MixedPath())) / kLineCount;

  for (auto _ : state) {
    SetHostCounters(state, "lines", MeasureHostFigures(FormPath(Form::kPlainQnb)), "<=2.5", "<=200");
    SetHostCounters(state, "mixed", MeasureHostFigures(MixedPath()), "<=3",
                    "<=" + std::to_string(static_cast<int>(1.3 * mixedBytesPerEntity)));
    const double bytesPerLine = BytesPerLine();
    const double floor = BestSeconds([] { benchmark::DoNotOptimize(ReadAndSum(FormPath(Form::kPlainQnb))); });
    const double open = BestSeconds([] { OpenForm(Form::kPlainQnb); });
    const double openSmall = BestSeconds([] { OpenForm(Form::kPlainQnb, kSmallLineCount); });
    const double openPacked = BestSeconds([] { OpenForm(Form::kCompressedQnb); });
    const double openQnw = BestSeconds([] { OpenForm(Form::kQnw); });
    const double inflate = BestSeconds([&] { Inflate(packed, inflated); });
    const double save = BestSeconds([] { SaveForm(Form::kPlainQnb); });
    const double savePacked = BestSeconds([] { SaveForm(Form::kCompressedQnb); });
    const double saveQnw = BestSeconds([] { SaveForm(Form::kQnw); });
    const double deflate = BestSeconds([&] { benchmark::DoNotOptimize(Deflate(body).size()); });

    state.counters["floor ms"] = floor * 1e3;
    state.counters["open ms"] = open * 1e3;
    state.counters["open/floor (<=2.5)"] = open / floor;
    state.counters["save MB/s (>=300)"] = plainBytes / save / 1e6;
    state.counters["bytes/line (<=200)"] = bytesPerLine;
    state.counters["packed qnb open/(open+inflate) (<=1.3)"] = openPacked / (open + inflate);
    state.counters["qnw open/(open+inflate) (<=1.3)"] = openQnw / (open + inflate);
    state.counters["packed qnb save/deflate (<=1.3)"] = savePacked / deflate;
    state.counters["qnw save/deflate (<=1.3)"] = saveQnw / deflate;
    state.counters["per line 1M/100k (<=1.1)"] = (open / kLineCount) / (openSmall / kSmallLineCount);
  }
}

BENCHMARK(BM_Targets)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Save, plain_qnb, Form::kPlainQnb)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Save, compressed_qnb, Form::kCompressedQnb)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Save, qnw, Form::kQnw)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReadAndSum)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Open, plain_qnb, Form::kPlainQnb)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Open, compressed_qnb, Form::kCompressedQnb)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Open, qnw, Form::kQnw)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ZlibDeflate)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ZlibInflate)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
