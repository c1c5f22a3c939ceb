/*
 * Runs the jobs that are out of date and removes files that have lost their job. Each job has a
 * ledger, a text file with a digest of its sources and of each file it made, and is skipped while
 * both still match. Workers take jobs from a shared counter; comparing the ledgers from before and
 * after the run shows which files to remove.
 */
#include "bake/kit/job.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <iomanip>
#include <set>
#include <sstream>
#include <thread>

#include "bake/kit/files.h"
#include "engine/core/error.h"

namespace corvane::bake {
namespace fs = std::filesystem;
namespace {

size_t Digest(const std::string& bytes) { return std::hash<std::string>{}(bytes); }

/// What a job made when it last ran.
struct Ledger {
  size_t sources = 0;
  std::map<std::string, size_t> files;

  static Ledger Read(const fs::path& file) {
    Ledger ledger;
    // A ledger that does not exist leaves the digest at 0 and the list empty.
    std::ifstream in(file);
    in >> ledger.sources;
    size_t digest = 0;
    for (std::string path; in >> std::quoted(path) >> digest;) ledger.files[path] = digest;
    return ledger;
  }

  void Write(const fs::path& file) const {
    std::ostringstream out;
    out << sources << '\n';
    for (const auto& [path, digest] : files) out << std::quoted(path) << ' ' << digest << '\n';
    WriteWholeFile(file, out.str());
  }

  bool Matches(const fs::path& pack) const {
    return std::ranges::all_of(files, [&](const auto& entry) {
      return fs::exists(pack / entry.first) &&
             Digest(ReadWholeFile(pack / entry.first)) == entry.second;
    });
  }
};

size_t SourceDigest(const Job& job, const fs::path& root) {
  std::vector<std::string> folders = job.sources;
  // A change in kit makes every job stale, whatever sources it names.
  folders.push_back("kit");
  std::string text;
  for (const std::string& folder : folders) {
    for (const fs::path& file : FilesBelow(root / folder)) text += ReadWholeFile(file);
  }
  return Digest(text);
}

bool RunIfStale(const Job& job, const BakeFolders& folders) {
  const Ledger last = Ledger::Read(folders.ledgers / job.name);
  Ledger next{SourceDigest(job, folders.sources), {}};
  if (last.sources == next.sources && last.Matches(folders.pack)) return false;

  Files files;
  try {
    job.make(files);
  } catch (const std::exception& error) {
    Fail("{}: {}", job.name, error.what());
  }
  for (const auto& [path, bytes] : files) {
    WriteWholeFile(folders.pack / path, bytes);
    next.files[path] = Digest(bytes);
  }
  // Written after the files, so that a job that stops halfway does not note files it never wrote.
  next.Write(folders.ledgers / job.name);
  return true;
}

std::set<std::string> NotedFiles(const fs::path& ledgers) {
  std::set<std::string> paths;
  for (const fs::path& file : FilesBelow(ledgers)) {
    for (const auto& entry : Ledger::Read(file).files) paths.insert(entry.first);
  }
  return paths;
}

}  // namespace

int RunJobs(std::span<const Job> jobs, const BakeFolders& folders, const std::string& filter) {
  fs::create_directories(folders.ledgers);
  // Has to be read before the loop below removes the ledgers of jobs that are gone; otherwise
  // their files would be forgotten and stay in the pack.
  const std::set<std::string> before = NotedFiles(folders.ledgers);
  for (const fs::path& ledger : FilesBelow(folders.ledgers)) {
    if (std::ranges::count(jobs, ledger.filename().string(), &Job::name) == 0) fs::remove(ledger);
  }

  std::atomic<size_t> next = 0;
  std::atomic<int> ran = 0;
  // Declared after the counters, so that when a failure is rethrown the futures wait for their
  // threads while the counters still exist.
  std::vector<std::future<void>> workers;
  for (unsigned i = 0; i < std::max(std::thread::hardware_concurrency(), 1u); ++i) {
    workers.push_back(std::async(std::launch::async, [&] {
      for (size_t index = next++; index < jobs.size(); index = next++) {
        if (jobs[index].name.find(filter) != std::string::npos)
          ran += RunIfStale(jobs[index], folders);
      }
    }));
  }
  for (auto& worker : workers) worker.get();

  // Jobs left out by the filter keep their ledgers, so their files count as still made.
  const std::set<std::string> after = NotedFiles(folders.ledgers);
  for (const std::string& path : before) {
    if (!after.contains(path)) fs::remove(folders.pack / path);
  }
  return ran;
}

}  // namespace corvane::bake
