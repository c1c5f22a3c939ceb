#include "framework/downloader.h"

#include <chrono>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/jobs.h"
#include "engine/core/services.h"
#include "engine/io/files.h"

namespace corvane {
namespace {

constexpr int kMostRunning = 6;
/// Generous, for slow networks; one that stalls is given up long before.
constexpr std::chrono::minutes kTimeout{15};

std::optional<Downloader::Failure> VerifyAndStore(const Downloader::Transfer& transfer,
                                                  std::string content) {
  bool verified = false;
  try {
    if (transfer.verify) transfer.verify(content);
    verified = true;
    if (transfer.store) transfer.store(content);
    return std::nullopt;
  } catch (const std::exception& error) {
    return Downloader::Failure{error.what(), verified};
  }
}

}  // namespace

int Downloader::Download(const std::filesystem::path& file, const std::string& url,
                         UserData userData) {
  const int serialId = ++lastSerialId_;
  const auto ended = [=, this](const std::optional<Failure>& failure) {
    if (failure) return events_.Fire(DownloadFailed{serialId, url, failure->message, userData});
    events_.Fire(DownloadSucceeded{serialId, url, file, userData});
  };
  Enqueue(
      {.url = url,
       .store = [file](const std::string& content) { WriteFileAtomically(file, AsBytes(content)); },
       .ended = ended});
  return serialId;
}

void Downloader::Enqueue(Transfer transfer) {
  waiting_.push_back(std::move(transfer));
  StartWaiting();
}

void Downloader::StartWaiting() {
  for (; running_ < kMostRunning && !waiting_.empty(); waiting_.pop_front(), ++running_) {
    const Transfer& transfer = waiting_.front();
    Service<HttpClient>().Send(
        {.url = transfer.url, .timeout = kTimeout},
        WhileAlive(
            [this, transfer](HttpResponse response) { Finish(transfer, std::move(response)); }),
        transfer.progressed ? WhileAlive(transfer.progressed) : HttpClient::OnProgress());
  }
}

void Downloader::Finish(const Transfer& transfer, HttpResponse response) {
  --running_;
  StartWaiting();
  if (!response.Succeeded()) return transfer.ended(Failure{response.error});

  const auto failure = std::make_shared<std::optional<Failure>>();
  Service<Jobs>().Run(
      [failure, transfer, content = std::move(response.body)]() mutable {
        *failure = VerifyAndStore(transfer, std::move(content));
      },
      WhileAlive([failure, ended = transfer.ended] { ended(*failure); }));
}

}  // namespace corvane
