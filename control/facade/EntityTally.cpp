#include "control/facade/EntityTally.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>

#include "core/figure/Figure.h"
#include "core/geometry/BoxUnion.h"
#include "core/object/ObList.h"
#include "core/object/ObjectKind.h"

namespace {

// A run of the ten common kinds is about a millisecond of one thread's
// work: short enough that threads which finish early take another, long
// enough that a run's own lists cost nothing beside it.
constexpr INT_PTR kRunNodes = 4096;
// Below this many nodes the threads would cost about what they save.
constexpr INT_PTR kNodesForThreads = 50'000;
constexpr unsigned kMostThreads = 8;

// What one run of nodes gives.
struct RunTally {
  std::size_t entityCount = 0;
  std::vector<KxKindTally> kinds;
  // The run's figure boxes in list order: stretches measured on the run's
  // thread, each but the last followed by a figure that does not measure
  // alone, measured afterwards on the calling thread.
  std::vector<KxBoxUnion> stretches;
  std::vector<CKxFigure*> deferred;
  std::exception_ptr failure;
};

bool IsKind(const KxKindTally& kind, DWORD typeCode, const CRuntimeClass* runtimeClass) {
  return kind.typeCode == typeCode && kind.runtimeClass == runtimeClass;
}

// The tally of entity's kind, made when the kind is new; last is the kind
// met before, tried first: members mostly come in runs of one kind.
KxKindTally& KindOf(std::vector<KxKindTally>& kinds, std::size_t& last, const CKxObject& entity) {
  const DWORD typeCode = entity.GetTypeCode();
  const CRuntimeClass* runtimeClass = entity.GetRuntimeClass();
  if (last < kinds.size() && IsKind(kinds[last], typeCode, runtimeClass)) return kinds[last];
  for (last = 0; last < kinds.size(); ++last) {
    if (IsKind(kinds[last], typeCode, runtimeClass)) return kinds[last];
  }
  kinds.push_back({typeCode, runtimeClass, &entity, KxObjectAs<const CKxFigure>(&entity) != nullptr, 0});
  return kinds.back();
}

// The run's tally is made apart and stored whole: runs side by side are
// taken by different threads, which would otherwise write to the same
// cache lines at every member.
RunTally TallyRun(const CKxObList& entities, POSITION start, bool measure) {
  RunTally run;
  std::size_t last = 0;
  KxBoxUnion stretch;
  entities.VisitLive(start, kRunNodes, [&](CKxObject& entity) {
    ++run.entityCount;
    KxKindTally& kind = KindOf(run.kinds, last, entity);
    ++kind.count;
    if (!measure || !kind.figure) return;
    auto& figure = static_cast<CKxFigure&>(entity);
    if (!figure.MeasuresAlone()) {
      run.stretches.push_back(stretch);
      run.deferred.push_back(&figure);
      stretch = KxBoxUnion();
      return;
    }
    C_extents box;
    figure.MeasureExtents(box);
    stretch.Add(box);
  });
  run.stretches.push_back(stretch);
  return run;
}

unsigned ThreadCount(unsigned asked, INT_PTR nodes, std::size_t runs) {
  unsigned count = asked;
  if (count == 0) {
    count = nodes < kNodesForThreads ? 1 : std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
  }
  return static_cast<unsigned>(std::min<std::size_t>(count, std::max<std::size_t>(runs, 1)));
}

}  // namespace

KxEntityTally KxTallyEntities(const CKxObList& entities, bool measure, unsigned threads) {
  const kxCObList& nodes = entities.GetMembers();
  const auto runCount = static_cast<std::size_t>((nodes.GetCount() + kRunNodes - 1) / kRunNodes);
  std::vector<POSITION> starts(runCount);
  std::vector<RunTally> runs(runCount);
  // The calling thread finds the runs' first nodes, following the links
  // alone, while the helpers already take the runs found: found is how many
  // are known. Threads take the next run not taken until none is left;
  // after a failure none takes another.
  std::atomic<std::size_t> found{0};
  std::atomic<std::size_t> nextRun{0};
  const auto work = [&] {
    for (std::size_t run = 0; (run = nextRun.fetch_add(1, std::memory_order_relaxed)) < runCount;) {
      for (std::size_t known = found.load(std::memory_order_acquire); known <= run;
           known = found.load(std::memory_order_acquire)) {
        found.wait(known, std::memory_order_acquire);
      }
      try {
        runs[run] = TallyRun(entities, starts[run], measure);
      } catch (...) {
        runs[run].failure = std::current_exception();
        nextRun.store(runCount, std::memory_order_relaxed);
      }
    }
  };
  std::exception_ptr lost;
  {
    const unsigned count = ThreadCount(threads, nodes.GetCount(), runCount);
    std::vector<std::jthread> helpers;
    helpers.reserve(count - 1);
    for (unsigned helper = 1; helper < count; ++helper) {
      try {
        helpers.emplace_back(work);
      } catch (const std::system_error&) {
        break;  // the threads there are take every run
      }
    }
    try {
      POSITION start = nodes.GetHeadPosition();
      for (std::size_t run = 0; run < runCount; ++run) {
        starts[run] = start;
        found.store(run + 1, std::memory_order_release);
        found.notify_all();
        if (run + 1 < runCount) start = nodes.VisitNext(start, kRunNodes, [](CObject*) {});
      }
    } catch (...) {
      // No helper may wait for a run that is never found.
      lost = std::current_exception();
      nextRun.store(runCount, std::memory_order_relaxed);
      found.store(runCount, std::memory_order_release);
      found.notify_all();
    }
    work();
  }
  if (lost) std::rethrow_exception(lost);

  KxEntityTally tally;
  for (const RunTally& run : runs) {
    if (run.failure) std::rethrow_exception(run.failure);
  }
  for (const RunTally& run : runs) {
    tally.entityCount += run.entityCount;
    for (const KxKindTally& kind : run.kinds) {
      const auto same = std::find_if(tally.kinds.begin(), tally.kinds.end(), [&](const KxKindTally& known) {
        return IsKind(known, kind.typeCode, kind.runtimeClass);
      });
      if (same == tally.kinds.end()) {
        tally.kinds.push_back(kind);
      } else {
        same->count += kind.count;
      }
    }
    for (std::size_t stretch = 0; stretch < run.stretches.size(); ++stretch) {
      run.stretches[stretch].UniteInto(tally.box);
      if (stretch == run.deferred.size()) break;
      C_extents box;
      run.deferred[stretch]->MeasureExtents(box);
      C_extents::Unite(tally.box, box);
    }
  }
  return tally;
}
