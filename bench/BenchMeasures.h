#pragma once

// Measures the benchmarks share: wall time of a piece of work, the
// process's resident set, and the time and peak resident set of a program
// run in a fresh process.

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace quarn::bench {

// The resident set now, after the allocator has given back what it holds free.
inline double ResidentBytes() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4096.0;
}

inline double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The fastest of a few rounds: the run least disturbed by the rest of the machine.
inline double BestSeconds(const std::function<void()>& work, int rounds) {
  double best = Seconds(work);
  for (int round = 1; round < rounds; ++round) best = std::min(best, Seconds(work));
  return best;
}

// One run of a program in a process of its own.
struct ProcessRun {
  double seconds = 0.0;
  double peakResidentBytes = 0.0;
};

// Runs programs in processes of their own and measures them. A process's
// peak resident set counts what the process it was forked from held, so the
// runs start from a launcher forked while the caller is still small (make
// the launcher before the caller builds anything large); it takes its
// requests through a pipe and answers through another.
class ProcessLauncher {
 public:
  ProcessLauncher() {
    int requests[2];
    int answers[2];
    if (pipe(requests) != 0 || pipe(answers) != 0) throw std::runtime_error("no pipe");
    m_child = fork();
    if (m_child < 0) throw std::runtime_error("no fork");
    if (m_child == 0) {
      close(requests[1]);
      close(answers[0]);
      Serve(requests[0], answers[1]);
      _exit(0);
    }
    close(requests[0]);
    close(answers[1]);
    m_requests = requests[1];
    m_answers = answers[0];
  }
  ~ProcessLauncher() {
    close(m_requests);
    close(m_answers);
    waitpid(m_child, nullptr, 0);
  }
  ProcessLauncher(const ProcessLauncher&) = delete;
  ProcessLauncher& operator=(const ProcessLauncher&) = delete;

  // Runs program with arguments, its output thrown away; std::runtime_error
  // when it cannot start or does not end with 0.
  ProcessRun Run(const std::string& program, const std::vector<std::string>& arguments) {
    std::string request = program;
    for (const std::string& argument : arguments) request += '\0' + argument;
    const std::uint32_t length = static_cast<std::uint32_t>(request.size());
    Answer answer{};
    if (!WriteAll(m_requests, &length, sizeof length) || !WriteAll(m_requests, request.data(), length) ||
        !ReadAll(m_answers, &answer, sizeof answer) || !answer.succeeded) {
      throw std::runtime_error(program + " failed");
    }
    return {answer.seconds, answer.peakResidentBytes};
  }

  // The fastest of a few runs, with the smallest peak of them.
  ProcessRun Best(const std::string& program, const std::vector<std::string>& arguments, int rounds) {
    ProcessRun best = Run(program, arguments);
    for (int round = 1; round < rounds; ++round) {
      const ProcessRun run = Run(program, arguments);
      best.seconds = std::min(best.seconds, run.seconds);
      best.peakResidentBytes = std::min(best.peakResidentBytes, run.peakResidentBytes);
    }
    return best;
  }

 private:
  struct Answer {
    bool succeeded;
    double seconds;
    double peakResidentBytes;
  };

  static bool WriteAll(int fd, const void* data, std::size_t size) {
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
      const ssize_t written = write(fd, at, size);
      if (written <= 0) return false;
      at += written;
      size -= static_cast<std::size_t>(written);
    }
    return true;
  }
  static bool ReadAll(int fd, void* data, std::size_t size) {
    char* at = static_cast<char*>(data);
    while (size > 0) {
      const ssize_t got = read(fd, at, size);
      if (got <= 0) return false;
      at += got;
      size -= static_cast<std::size_t>(got);
    }
    return true;
  }

  // The launcher's loop: one run per request, until the caller closes the pipe.
  static void Serve(int requests, int answers) {
    std::uint32_t length = 0;
    while (ReadAll(requests, &length, sizeof length)) {
      std::string request(length, '\0');
      if (!ReadAll(requests, request.data(), length)) return;
      // The program and its arguments, each ended by a zero byte.
      std::vector<char*> argv{request.data()};
      for (std::size_t at = 0; at < request.size(); ++at) {
        if (request[at] == '\0') argv.push_back(request.data() + at + 1);
      }
      argv.push_back(nullptr);
      const Answer answer = RunOnce(argv);
      if (!WriteAll(answers, &answer, sizeof answer)) return;
    }
  }
  // On a virtual machine the host takes back, within a second or so, the
  // memory a process frees, and the next first touch of it waits for the
  // host: a run would measure the host, as much as the program, and swing
  // twofold from run to run. A process of its own touches and frees this
  // much just before each run, so that a run starts, as the floor does with
  // its file in the page cache, with the machine's memory at hand. Its own
  // process: the launcher's peak must stay small (see above).
  static constexpr std::size_t kMemoryBroughtIn = std::size_t{512} << 20;
  static void BringInFreeMemory() {
    const pid_t toucher = fork();
    if (toucher < 0) return;
    if (toucher == 0) {
      void* mapped = mmap(nullptr, kMemoryBroughtIn, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (mapped == MAP_FAILED) _exit(1);
      madvise(mapped, kMemoryBroughtIn, MADV_HUGEPAGE);
      auto* bytes = static_cast<volatile unsigned char*>(mapped);
      for (std::size_t at = 0; at < kMemoryBroughtIn; at += 4096) bytes[at] = 1;
      _exit(0);
    }
    waitpid(toucher, nullptr, 0);
  }
  static Answer RunOnce(std::vector<char*>& argv) {
    BringInFreeMemory();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Answer answer{false, 0.0, 0.0};
    if (failed) return answer;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return answer;
    answer.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    answer.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    answer.peakResidentBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;  // kilobytes on Linux
    return answer;
  }

  pid_t m_child = -1;
  int m_requests = -1;
  int m_answers = -1;
};

}  // namespace quarn::bench
