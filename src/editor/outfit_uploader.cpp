#include "editor/outfit_uploader.h"

#include <algorithm>

#include "data/outfit.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "shell/core/game_entry.h"
#include "shell/core/user_account.h"
#include "shell/link/web_service.h"
#include "ui/meta_common_ui.h"

namespace corvane {
namespace {

/// Seconds of game time that a record on its way holds back the next one.
constexpr double kPatience = 30;

double Now() { return Service<Time>().now; }

}  // namespace

struct OutfitUploader::Job {
  int number;
  std::string uid;
  UserGender gender;
  std::string outfitJson;
  std::optional<std::string> vid;
  Callback done;
  Scope::Token visit;
  std::optional<std::string> record = {};  // The record's JSON, once the picture is uploaded.
  bool posted = false;
};

void OutfitUploader::Save(UserGender gender, std::string outfitJson, ByteSpan picture,
                          std::optional<std::string> vid, Callback done) {
  CurrentUser& user = SignedInUser();
  const auto job = std::make_shared<Job>(Job{++started_, user.uid(), gender, std::move(outfitJson),
                                             std::move(vid), std::move(done), visit_.GetToken()});
  const auto onReply = [this, job](const auto& reply, const auto& /*error*/) {
    OnUploaded(job, reply ? std::optional(reply->url) : std::nullopt);
  };
  WebService::ShareInstence().UploadAvatar(picture, WhileAlive(onReply));
  // After a change of scene the user's gender has been fetched anew.
  if (!newest_ || newest_->visit.expired()) storedGender_ = user.gender();
  newest_ = job;
  user.setGender(gender);
}

bool OutfitUploader::IsSaving() const {
  // A record older than the stored one no longer decides what the back-end ends up with. Once a
  // record posted again has failed, the back-end is known to hold an older one.
  return newest_ || (MustPostAgain() && repostAfter_ > 0) ||
         std::ranges::any_of(onTheirWay_, [this](const Post& post) {
           return !stored_ || post.job->number > stored_->number;
         });
}

bool OutfitUploader::MustPostAgain() const {
  return stored_ && held_ != stored_->number && stored_->uid == SignedInUser().uid();
}

void OutfitUploader::OnUploaded(const JobPtr& job, std::optional<std::string> cover) {
  if (job != newest_) return;
  if (!cover) return End(job, false);
  job->record = WearingData::ForOutfit(job->gender, job->outfitJson, *cover).ToJson();
  PostWhenFree();
}

void OutfitUploader::PostWhenFree() {
  wake_.reset();
  const JobPtr job = NextToPost();
  if (!job) return;
  double due = job == stored_ ? repostAfter_ : 0;
  if (!onTheirWay_.empty()) due = std::max(due, onTheirWay_.back().sentAt + kPatience);
  if (Now() < due) {
    wake_.emplace([this] { PostWhenFree(); }, static_cast<float>(due - Now()));
    return;
  }
  // The host signs a request for whoever is signed in when it is sent.
  if (job->uid != SignedInUser().uid()) return End(job, false);
  Send(job);
}

// The newest save's record; else the newest stored one again, when the back-end has since stored an
// older one.
OutfitUploader::JobPtr OutfitUploader::NextToPost() const {
  if (newest_ && newest_->record && !newest_->posted) return newest_;
  if (!MustPostAgain()) return nullptr;
  const bool onItsWay = std::ranges::count(onTheirWay_, stored_, &Post::job) > 0;
  return onItsWay ? nullptr : stored_;
}

void OutfitUploader::Send(const JobPtr& job) {
  const int post = ++posts_;
  const auto onReply = [this, post, job](const auto& /*reply*/, const auto& error) {
    OnAnswered(post, job, !error);
  };
  WebService::ShareInstence().PostWearing(*job->record, job->vid, WhileAlive(onReply));
  onTheirWay_.push_back({post, job, Now()});
  job->posted = true;
}

void OutfitUploader::OnAnswered(int post, const JobPtr& job, bool stored) {
  std::erase_if(onTheirWay_, [post](const Post& other) { return other.number == post; });
  const bool ours = job->uid == SignedInUser().uid();
  if (stored && ours) held_ = job->number;
  if (job == stored_) {
    // Its record posted once more; the user has been told of it already.
    repostAfter_ = stored ? 0 : Now() + kPatience;
    if (stored && ours) KeepStored(*job);
    repostAnswered();
  } else if (!stored || !ours || !stored_ || job->number > stored_->number) {
    if (stored && ours) {
      stored_ = job;
      repostAfter_ = 0;
    }
    End(job, stored);
  }
  // Otherwise an older record has been stored after a newer one, which then goes again.
  PostWhenFree();
}

void OutfitUploader::End(const JobPtr& job, bool stored) {
  if (job == newest_) newest_.reset();
  CurrentUser& user = SignedInUser();
  if (job->uid != user.uid() || (stored_ && job->number < stored_->number)) return;
  if (stored) {
    KeepStored(*job);
  } else {
    if (!newest_ && user.gender() == job->gender) user.setGender(storedGender_);
    // Only the newest save has a word to say.
    if (job->number == started_) MetaCommon::ShowTip(GameEntry::Localized("Service_Error"));
  }
  const std::string wearing = stored ? job->outfitJson : "";
  if (job->visit.expired()) {
    earlierSaveEnded(wearing);
  } else if (job->done) {
    job->done(wearing);
  }
}

void OutfitUploader::KeepStored(const Job& job) {
  storedGender_ = job.gender;
  // This also settles a refresh under way, whose reply may be older than the store.
  SignedInUser().EndRefresh(newest_ ? newest_->gender : job.gender, job.outfitJson);
}

}  // namespace corvane
