/*
 * Finds out which resources differ from the newest version list, downloads them and switches the
 * folder over. UpdateVersionList leaves the new list in downloaded_, CheckResources fills missing_
 * from it, and UpdateResources stages those downloads until Commit installs them together. Fetch
 * bypasses that cycle and adds a single resource directly to the folder. Both routes share
 * Download and EndAttempt, which verify and retry.
 */
#include "framework/resource_updater.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/io/compression.h"
#include "engine/io/digest.h"

namespace corvane {
namespace {

constexpr int kRetries = 3;
// 64 MiB, the most that a digest may announce for the unpacked list. The limit is tested before
// the length reaches Decompress.
constexpr int kLargestList = 64 << 20;

// The messages begin with "it" because callers put them behind the address of the download.
void Expect(std::string_view content, std::int64_t length, std::uint32_t hash) {
  if (std::ssize(content) != length) Fail("it has {} bytes instead of {}", content.size(), length);
  if (const auto actual = Crc32(content); actual != hash) {
    Fail("its hash is {:08x} instead of {:08x}", actual, hash);
  }
}

VersionList UnpackList(std::string_view compressed, const VersionListDigest& digest) {
  // The compressed bytes are checked before they are unpacked, and the text again before it is
  // parsed.
  Expect(compressed, digest.compressedLength,
         static_cast<std::uint32_t>(digest.compressedHashCode));
  if (digest.length < 0 || digest.length > kLargestList)
    Fail("it cannot have {} bytes", digest.length);
  const std::string text = Decompress(compressed, static_cast<std::size_t>(digest.length));
  Expect(text, digest.length, static_cast<std::uint32_t>(digest.hashCode));
  return VersionList::Parse(text);
}

}  // namespace

ResourceUpdater::ResourceUpdater(const EventBus& events, Downloader& downloader,
                                 std::filesystem::path folder)
    : events_(events), downloader_(downloader), folder_(std::move(folder)) {}

bool ResourceUpdater::NeedsVersionList(int internalResourceVersion) {
  // Drops a list left from an earlier round, so that a check without a new download compares
  // against the installed list.
  downloaded_.reset();
  return folder_.Open().version != internalResourceVersion;
}

void ResourceUpdater::UpdateVersionList(
    const VersionListDigest& digest,
    std::function<void(const std::optional<std::string>& error)> done) {
  const std::string url = UrlOf(VersionList::RemoteFile(digest));
  // Shared by the two callbacks: verify fills it, and only a successful end moves it into
  // downloaded_. A list that fails its checks therefore never replaces the member.
  const auto list = std::make_shared<VersionList>();
  const auto ended = [=, this](const Failure& failure) {
    if (failure)
      return done(fmt::format("Cannot use the version list '{}': {}", url, failure->message));
    downloaded_ = std::move(*list);
    done(std::nullopt);
  };
  downloader_.Enqueue(
      {.url = url,
       .verify = [list, digest](std::string& content) { *list = UnpackList(content, digest); },
       .ended = WhileAlive(ended)});
}

ResourceCheck ResourceUpdater::CheckResources() {
  installed_ = folder_.Open();
  // Without a downloaded list the installed one is compared with itself, which still finds
  // resources whose files are gone from the folder. The reference points into a member that Commit
  // resets or replaces, so it must not be read after the commit below.
  const VersionList& newest = downloaded_ ? *downloaded_ : *installed_;
  ResourceCheck check;
  missing_.clear();
  for (const auto& [name, resource] : newest.resources) {
    // Staged resources count as done, so an update that was interrupted continues with the rest.
    if (!UpdatesOnLoad(name) || IsInstalled(resource) || folder_.HasStaged(resource)) continue;
    missing_.push_back(resource);
    ++check.updateCount;
    check.totalLength += static_cast<std::int64_t>(resource.Length());
    check.totalCompressedLength += static_cast<std::int64_t>(resource.compressedLength);
  }
  for (const auto& [name, resource] : installed_->resources) {
    if (!newest.Find(name) && folder_.Has(resource)) ++check.removedCount;
  }
  // With nothing left to download, UpdateResources would return without a commit, so the new list
  // has to take over here.
  if (missing_.empty() && downloaded_) Commit();
  return check;
}

bool ResourceUpdater::IsInstalled(const PackedResource& resource) const {
  // Reads installed_ without a test, so it may run only after CheckResources has opened the
  // folder.
  const PackedResource* installed = installed_->Find(resource.name);
  return installed && installed->hash == resource.hash && folder_.Has(resource);
}

void ResourceUpdater::UpdateResources(std::function<void(UpdateResult)> done) {
  if (missing_.empty()) return done(UpdateResult::Updated);
  struct Progress {
    std::size_t left;
    UpdateResult result = UpdateResult::Updated;
  };
  const auto progress = std::make_shared<Progress>(Progress{missing_.size()});
  const auto ended = [this, progress, done](const Failure& failure) {
    // DownloadFailed outranks CannotStore: once set it stays, while a later download failure still
    // overwrites CannotStore.
    if (failure && progress->result != UpdateResult::DownloadFailed) {
      progress->result =
          failure->inStoring ? UpdateResult::CannotStore : UpdateResult::DownloadFailed;
    }
    if (--progress->left > 0) return;
    // The last download to end decides. After any failure nothing is committed, and what was
    // staged is there for the next check to find.
    done(progress->result == UpdateResult::Updated ? Commit() : progress->result);
  };
  // Iterates over a copy because Download fires events, and a handler that runs another check
  // would change missing_ during the loop.
  for (const PackedResource& resource : std::vector(missing_)) Download({resource, true, ended});
}

UpdateResult ResourceUpdater::Commit() {
  UpdateResult result = UpdateResult::Updated;
  try {
    folder_.Commit(downloaded_ ? *downloaded_ : *installed_);
    // Reached only when the folder has accepted the list. After an exception the downloaded list
    // and missing_ are kept, so the update can be tried again.
    downloaded_.reset();
    missing_.clear();
  } catch (const std::exception& error) {
    LogWarning("Cannot install the new resources: {}", error.what());
    result = UpdateResult::CannotStore;
  }
  // Reopened after success and failure alike, so that installed_ matches what the folder really
  // holds.
  installed_ = folder_.Open();
  return result;
}

void ResourceUpdater::Fetch(const PackedResource& resource,
                            std::function<void(const Failure&)> done) {
  auto& waiting = fetching_[resource.name];
  waiting.push_back(std::move(done));
  // Only the first caller starts a download. Three requests for one name make one transfer and
  // three answers.
  if (waiting.size() > 1) return;
  Download({resource, false, [this, name = resource.name](const Failure& failure) {
              // The entry is taken out before anyone is answered. A callback that fetches the same
              // name again then starts a new download instead of growing the vector being walked.
              const auto fetch = fetching_.extract(name);
              for (const auto& answer : fetch.mapped()) answer(failure);
            }});
}

void ResourceUpdater::Download(const Attempt& attempt) {
  const PackedResource& resource = attempt.resource;
  Downloader::Transfer transfer{.url = UrlOf(resource.RemoteFile())};
  transfer.verify = [resource](std::string& content) {
    if (content.size() != resource.compressedLength) {
      Fail("it has {} bytes instead of {}", content.size(), resource.compressedLength);
    }
    // Unpacks in place, so the hash and the length checked next are those of the plain bytes.
    content = Decompress(content, resource.Length());
    Expect(content, static_cast<std::int64_t>(resource.Length()), resource.hash);
  };
  // Holds its own copies of the folder and the resource and does not touch the updater. Stage
  // keeps an update aside until Commit, while Add makes a fetched resource available directly.
  transfer.store = [resource, folder = folder_,
                    staged = attempt.forUpdate](const std::string& content) {
    staged ? folder.Stage(resource, content) : folder.Add(resource, content);
  };
  transfer.ended =
      WhileAlive([this, attempt](const Failure& failure) { EndAttempt(attempt, failure); });
  if (attempt.forUpdate) {
    transfer.progressed = WhileAlive([this, resource](std::size_t length) {
      // Caps the report at the expected size: if 120 bytes arrive where 100 were announced,
      // listeners see 100.
      const auto counted = std::min(length, resource.compressedLength);
      events_.Fire(ResourceUpdateProgressed{resource.name, static_cast<int>(counted)});
    });
    events_.Fire(ResourceUpdateStarted{resource.name});
  }
  downloader_.Enqueue(std::move(transfer));
}

void ResourceUpdater::EndAttempt(Attempt attempt, const Failure& failure) {
  const PackedResource& resource = attempt.resource;
  if (!failure) {
    if (attempt.forUpdate) {
      events_.Fire(
          ResourceUpdateSucceeded{resource.name, static_cast<int>(resource.compressedLength)});
    }
    return attempt.done(failure);
  }
  const std::string url = UrlOf(resource.RemoteFile());
  // Downloading again would not make room.
  const int retries = failure->inStoring ? attempt.retryCount : kRetries;
  if (attempt.forUpdate) {
    events_.Fire(
        ResourceUpdateFailed{resource.name, url, attempt.retryCount, retries, failure->message});
  }
  // The count is compared before it is raised, so counts 0, 1 and 2 lead to another attempt and 3
  // gives up, four attempts in all. After a storing failure both sides are equal, which ends it at
  // once.
  if (attempt.retryCount++ < retries) return Download(attempt);
  attempt.done(
      Downloader::Failure{fmt::format("'{}': {}", url, failure->message), failure->inStoring});
}

std::string ResourceUpdater::UrlOf(const std::string& remoteFile) const {
  // A query of the prefix, such as a signature, stays at the end.
  const std::size_t query = std::min(updatePrefix.find('?'), updatePrefix.size());
  return std::string(updatePrefix).insert(query, EscapeUrlPath(remoteFile));
}

}  // namespace corvane
