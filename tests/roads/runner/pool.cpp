/*
 * Runs the roads in child processes and gathers what they print. Pool starts up to `jobs` workers,
 * each given every jobs-th seed, and Drive polls their pipes. Take splits the bytes into lines,
 * and Line files each tagged line (B begins a road, E events, F a failure, R a result, S a
 * shortened road) into a RoadRecord kept by seed. When a worker dies or runs out of time mid-road,
 * Lost records a crash or a hang, and the worker is replaced by one that carries on with the rest
 * of its share. ShortenFailures then runs --shorten workers on a few failing seeds through the
 * same Drive, and Report prints the totals and the failures.
 */
#include "roads/runner/pool.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "roads/road_failure.h"
#include "roads/runner/worker.h"

// Passed to posix_spawn so that each worker gets this process's environment.
extern char** environ;

namespace roads {

namespace {

using Clock = std::chrono::steady_clock;

// One worker process and what it has said so far.
struct Worker {
  pid_t pid = -1;
  // The read end of the pipe that carries the worker's standard output.
  int out = -1;
  std::string pending;        // the part of a line read so far
  // Lost charges a crash or hang to this seed, and the restart functions continue after it.
  uint64_t current = 0;       // the seed of the road at work
  bool busy = false;          // a road is at work
  // Reset at each B line, so the time limit counts from the start of each road rather than from
  // the worker's start.
  Clock::time_point since;    // when that road began
  // Kept so that a shortening worker that dies can be replaced with only the seeds after the one
  // it was on.
  std::vector<std::string> args;
};

// Starts `self` with `args` and its standard output duplicated onto a pipe's write end. The child
// closes both original pipe ends. Throws runtime_error if the pipe or the spawn fails.
Worker Spawn(const std::string& self, const std::vector<std::string>& args) {
  Worker w;
  w.args = args;
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  std::vector<char*> argv{const_cast<char*>(self.c_str())};
  for (const std::string& a : w.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  if (posix_spawn(&w.pid, self.c_str(), &actions, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("cannot start " + self);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its copy of the write end; otherwise the pipe never reports end of file
  // and Drive never sees the worker end.
  close(fds[1]);
  w.out = fds[0];
  w.since = Clock::now();
  return w;
}

// What the workers found about one road.
struct RoadRecord {
  bool ended = false;
  bool failed = false;
  std::string check, what;  // of the first failure, a crash or a hang
  // Failures after the first one, as (check, what) pairs, filled from later F lines.
  std::vector<std::pair<std::string, std::string>> also;  // the road's other failures
  int steps = 0, skipped = 0;
  bool calculated = false;
  long ms = 0;
  // Shortened
  bool shortened = false;
  // The replay count from the S line.
  int replays = 0;
  std::string shortCheck, shortWhat, shortRoad;
};

// The step is passed as 0 because only the check and its text are known here.
std::string Kind(const std::string& check, const std::string& what) { return KindOf(Failure{check, what, 0}); }

class Pool {
 public:
  explicit Pool(const PoolOptions& o) : o_(o) {}

  int Run() {
    const auto start = Clock::now();
    RunAll();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::cerr << "\n";
    ShortenFailures();
    std::cerr << "\n";
    Report(seconds);
    // Any failed road makes the result 1, and crashes and hangs count as failed too.
    for (const auto& [seed, r] : roads_)
      if (r.failed) return 1;
    return 0;
  }

 private:
  void RunAll() {
    const uint64_t end = o_.seed + o_.count;
    // Worker k runs seeds seed+k, seed+k+jobs, and so on. For example, with seed 100, count 10 and
    // jobs 4, worker 0 runs 100, 104 and 108, and worker 3 runs 103 and 107. With count below
    // jobs, only count workers start.
    for (int k = 0; k < o_.jobs && static_cast<uint64_t>(k) < o_.count; ++k) {
      const uint64_t first = o_.seed + static_cast<uint64_t>(k);
      workers_.push_back(Spawn(o_.self, RunArgs(first, end)));
    }
    Drive([this, end](Worker& w) {
      // A worker that ended early: its road crashed; the others of its
      // share go on in a new worker.
      if (!w.busy) return std::vector<std::string>{};
      const uint64_t next = w.current + static_cast<uint64_t>(o_.jobs);
      // In the example above, if worker 0 crashed on 104, its replacement runs "--run 108 110 4".
      return next < end ? RunArgs(next, end) : std::vector<std::string>{};
    }, o_.roadSeconds);
  }

  std::vector<std::string> RunArgs(uint64_t first, uint64_t end) const {
    // Matches worker.cpp's RunRoads(first, end, stride).
    return {"--run", std::to_string(first), std::to_string(end), std::to_string(o_.jobs)};
  }

  void ShortenFailures() {
    std::map<std::string, int> perKind;
    std::vector<uint64_t> chosen;
    for (auto& [seed, r] : roads_) {
      // Crashes and hangs are not shortened. roads_ is ordered by seed, so for each kind the
      // lowest seeds are chosen.
      if (!r.failed || r.check == "crash" || r.check == "hang") continue;
      int& n = perKind[Kind(r.check, r.what)];
      // With the default of 3, a fourth road of the same kind is skipped; -1 removes the limit,
      // and 0 shortens none.
      if (o_.shortenPerCheck >= 0 && n >= o_.shortenPerCheck) continue;
      ++n;
      chosen.push_back(seed);
    }
    if (chosen.empty()) return;
    std::cerr << "shortening " << chosen.size() << " failing roads"
              << (o_.shortenPerCheck < 0 ? std::string()
                                         : " (at most " + std::to_string(o_.shortenPerCheck) +
                                               " of each kind; --shorten-all shortens every one)")
              << "\n";
    const size_t jobs = std::min(chosen.size(), static_cast<size_t>(o_.jobs));
    workers_.clear();
    for (size_t k = 0; k < jobs; ++k) {
      std::vector<std::string> args{"--shorten"};
      // Seeds are dealt round-robin. With 5 chosen seeds and 2 jobs, worker 0 gets chosen[0],
      // chosen[2] and chosen[4], and worker 1 gets chosen[1] and chosen[3].
      for (size_t i = k; i < chosen.size(); i += jobs) args.push_back(std::to_string(chosen[i]));
      workers_.push_back(Spawn(o_.self, args));
    }
    // From here on, Lost writes into the shortening fields and Progress shows the count shortened.
    shortening_ = true;
    Drive([](Worker& w) {
      // The seeds after the one that crashed or hung.
      std::vector<std::string> rest{"--shorten"};
      bool after = false;
      for (size_t i = 1; i < w.args.size(); ++i) {
        if (after) rest.push_back(w.args[i]);
        // For args "--shorten 5 9 12" with current 9, rest becomes "--shorten 12". If the last
        // seed was at work, rest keeps only the flag and the worker is not replaced.
        after = after || std::stoull(w.args[i]) == w.current;
      }
      return rest.size() > 1 ? rest : std::vector<std::string>{};
    }, o_.roadSeconds * 40);
  }

  // Reads the workers until all have ended; `restart` gives the arguments
  // of the worker that replaces one that ended before its share was done
  // (none: it is not replaced).
  template <class Restart>
  void Drive(Restart restart, int limitSeconds) {
    while (!workers_.empty()) {
      std::vector<pollfd> fds;
      for (const Worker& w : workers_) fds.push_back({w.out, POLLIN, 0});
      // The 500 ms timeout lets the time limits and the progress line be checked even while no
      // worker prints.
      poll(fds.data(), fds.size(), 500);
      for (size_t i = 0; i < workers_.size(); ++i) {
        Worker& w = workers_[i];
        bool ended = false;
        // POLLHUP is included so that a worker that has exited is read once more; that read
        // returns 0 and marks it ended.
        if (fds[i].revents & (POLLIN | POLLHUP)) {
          char buffer[65536];
          const ssize_t n = read(w.out, buffer, sizeof buffer);
          if (n <= 0) ended = true;
          else Take(w, std::string(buffer, static_cast<size_t>(n)));
        }
        const bool hung = w.busy && Clock::now() - w.since > std::chrono::seconds(limitSeconds);
        // The worker is killed here and reaped by the waitpid below.
        if (hung) kill(w.pid, SIGKILL);
        if (!ended && !hung) continue;
        close(w.out);
        int status = 0;
        waitpid(w.pid, &status, 0);
        // Only a busy worker lost a road; one that ended after its last R or S line lost nothing.
        if (w.busy) Lost(w, hung, status);
        std::vector<std::string> args = restart(w);
        if (args.empty()) {
          workers_.erase(workers_.begin() + static_cast<long>(i));
        } else {
          w = Spawn(o_.self, args);
        }
        // The loop stops after one ended worker because erasing it shifts workers_ out of step
        // with fds. The other workers are read in the next round.
        break;
      }
      Progress();
    }
  }

  void Lost(const Worker& w, bool hung, int status) {
    RoadRecord& r = roads_[w.current];
    std::ostringstream what;
    if (hung) what << "the road did not end within its time";
    else if (WIFSIGNALED(status)) what << "the worker ended by signal " << WTERMSIG(status);
    else what << "the worker ended with status " << WEXITSTATUS(status);
    // During shortening, the road's original failure stays as it was, and only the shortening
    // fields record the crash or hang.
    if (shortening_) {
      r.shortened = true;
      r.shortCheck = hung ? "hang" : "crash";
      r.shortWhat = "while the road was being shortened: " + what.str();
      return;
    }
    r.ended = r.failed = true;
    r.check = hung ? "hang" : "crash";
    r.what = what.str();
  }

  void Take(Worker& w, const std::string& bytes) {
    // Output can arrive split anywhere; the tail of a line waits in pending until its newline
    // comes.
    w.pending += bytes;
    for (size_t nl; (nl = w.pending.find('\n')) != std::string::npos;) {
      const std::string line = w.pending.substr(0, nl);
      w.pending.erase(0, nl + 1);
      Line(w, line);
    }
  }

  void Line(Worker& w, const std::string& line) {
    std::istringstream in(line);
    std::string tag;
    uint64_t seed = 0;
    in >> tag >> seed;
    // Every line starts with a tag and a seed, and the seed's record is created the first time it
    // is mentioned.
    RoadRecord& r = roads_[seed];
    if (tag == "B") {
      w.current = seed;
      w.busy = true;
      w.since = Clock::now();
    } else if (tag == "F") {
      std::string check, rest;
      in >> check;
      std::getline(in, rest);
      // After `in >> check`, the rest begins at the tab that worker.cpp prints before the text, so
      // the text starts one past that tab.
      const std::string what = Unescaped(rest.substr(rest.find('\t') + 1));
      if (r.check.empty()) {
        r.check = check;
        r.what = what;
      } else {
        r.also.emplace_back(check, what);
      }
    } else if (tag == "E") {
      // Events are counted over all roads together.
      for (std::string event; in >> event;) ++events_[event];
    } else if (tag == "R") {
      std::string status;
      int calc = 0;
      in >> status >> r.steps >> r.skipped >> calc >> r.ms;
      for (std::string word; in >> word;) ++profile_[word];
      r.ended = true;
      r.failed = status == "fail";
      r.calculated = calc != 0;
      w.busy = false;
      ++ended_;
    } else if (tag == "S") {
      std::string rest;
      std::getline(in, rest);
      std::istringstream fields(rest);
      // rest is " replays\tcheck\twhat\troad". The first getline drops what is left of the replays
      // field, and the last one takes the road up to the end of the line.
      fields >> r.replays;
      std::string field;
      std::getline(fields, field, '\t');
      std::getline(fields, r.shortCheck, '\t');
      std::getline(fields, field, '\t');
      r.shortWhat = Unescaped(field);
      std::getline(fields, field);
      r.shortRoad = Unescaped(field);
      r.shortened = true;
      w.busy = false;
    }
  }

  void Progress() {
    const auto now = Clock::now();
    // Shown at most once a second; the \r rewrites the same line.
    if (now - shown_ < std::chrono::seconds(1)) return;
    shown_ = now;
    if (shortening_) {
      int done = 0;
      for (const auto& [seed, r] : roads_) done += r.shortened ? 1 : 0;
      std::cerr << "\rshortened " << done << "   " << std::flush;
      return;
    }
    int failed = 0;
    for (const auto& [seed, r] : roads_) failed += r.failed ? 1 : 0;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    // Elapsed time per ended road times the roads left. For example, 50 s for 100 of 1000 roads
    // gives 450 s.
    const long left = ended_ ? static_cast<long>(seconds / ended_ * (static_cast<double>(o_.count) - ended_)) : 0;
    std::cerr << "\rroads " << ended_ << "/" << o_.count << ", failed " << failed << ", " << static_cast<long>(seconds)
              << " s, about " << left << " s to go   " << std::flush;
  }

  void Report(double seconds) {
    long steps = 0, skipped = 0, calculated = 0, failed = 0, ms = 0;
    std::map<std::string, std::vector<uint64_t>> byKind;
    for (const auto& [seed, r] : roads_) {
      steps += r.steps;
      skipped += r.skipped;
      calculated += r.calculated ? 1 : 0;
      ms += r.ms;
      if (r.failed) {
        ++failed;
        byKind[Kind(r.check, r.what)].push_back(seed);
        for (const auto& [check, what] : r.also) {
          std::vector<uint64_t>& seeds = byKind[Kind(check, what)];
          // A road is listed once under each kind. The check on back() skips another failure of a
          // kind already listed for this seed.
          if (seeds.empty() || seeds.back() != seed) seeds.push_back(seed);
        }
      }
    }
    const size_t n = roads_.size();
    std::cout << "roads: " << n << " from seed " << o_.seed << ", " << steps << " steps (" << skipped
              << " not within reach), " << calculated << " ending on a job that calculates; " << failed << " failed\n"
              << "time: " << static_cast<long>(seconds) << " s on " << o_.jobs << " workers, "
              << (n ? ms / static_cast<long>(n) : 0) << " ms a road\n";
    std::cout << "the jobs at the roads' ends:";
    // The share of roads is given in whole percent, using integer division.
    for (const auto& [word, count] : profile_) std::cout << " " << word << " " << (n ? 100 * count / static_cast<long>(n) : 0) << "%";
    std::cout << "\n";
    std::cout << "on the roads:";
    for (const auto& [event, count] : events_) std::cout << " " << event << " " << count;
    std::cout << "\n";
    if (byKind.empty()) return;
    std::cout << "\nfailures by kind (a road that failed several checks counts under each):\n";
    for (const auto& [kind, seeds] : byKind) {
      std::cout << "  " << seeds.size() << " x " << kind << "\n     seeds:";
      // At most 20 seeds are listed for each kind.
      for (size_t i = 0; i < seeds.size() && i < 20; ++i) std::cout << " " << seeds[i];
      if (seeds.size() > 20) std::cout << " ...";
      std::cout << "\n";
    }
    for (const auto& [seed, r] : roads_) {
      if (!r.failed) continue;
      std::cout << "\n=== seed " << seed << ": " << r.check << " (again: scripts/roads 1 " << seed << ")\n" << r.what << "\n";
      for (const auto& [check, what] : r.also) std::cout << "--- also " << check << ":\n" << what << "\n";
      if (!r.shortened) continue;
      std::cout << "--- shortened (" << r.replays << " replays): " << r.shortCheck << "\n" << r.shortWhat << "\n" << r.shortRoad;
    }
  }

  PoolOptions o_;
  std::vector<Worker> workers_;
  std::map<uint64_t, RoadRecord> roads_;
  int ended_ = 0;
  Clock::time_point start_ = Clock::now(), shown_{};
  std::map<std::string, int> profile_;  // roads whose job ended so, by word
  std::map<std::string, int> events_;   // what happened on the roads, by word (how often)
  bool shortening_ = false;
};

}  // namespace

int RunPool(const PoolOptions& options) { return Pool(options).Run(); }

}  // namespace roads
