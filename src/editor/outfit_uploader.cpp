#include "editor/outfit_uploader.h"

#include "data/outfit.h"
#include "shell/core/game_entry.h"
#include "shell/core/user_account.h"
#include "shell/link/web_service.h"
#include "ui/meta_common_ui.h"

namespace corvane {

struct OutfitUploader::Job {
  int number;
  std::string uid;
  UserGender gender;
  std::string outfitJson;
  std::optional<std::string> vid;
  Callback done;
  Scope::Token visit;
  std::optional<std::string> cover = {};  // From its upload until the record is posted.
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

void OutfitUploader::OnUploaded(const JobPtr& job, std::optional<std::string> cover) {
  if (job != newest_) return;
  if (!cover) return End(job, false);
  job->cover = std::move(cover);
  PostWhenFree();
}

void OutfitUploader::PostWhenFree() {
  if (posted_ || !newest_ || !newest_->cover) return;
  const JobPtr job = newest_;
  // The host signs a request for whoever is signed in when it is sent.
  if (job->uid != SignedInUser().uid()) return End(job, false);
  const WearingData record = WearingData::ForOutfit(job->gender, job->outfitJson,
                                                    *std::exchange(job->cover, std::nullopt));
  const auto onReply = [this, job](const auto& /*reply*/, const auto& error) {
    posted_.reset();
    End(job, !error);
    PostWhenFree();
  };
  WebService::ShareInstence().PostWearing(record.ToJson(), job->vid, WhileAlive(onReply));
  posted_ = job;
}

void OutfitUploader::End(const JobPtr& job, bool stored) {
  if (job == newest_) newest_.reset();
  CurrentUser& user = SignedInUser();
  if (job->uid != user.uid() || job->number < lastStored_) return;
  if (stored) {
    lastStored_ = job->number;
    storedGender_ = job->gender;
    // This also settles a refresh under way, whose reply may be older than the store.
    user.EndRefresh(newest_ ? newest_->gender : job->gender, job->outfitJson);
  } else {
    if (!newest_ && user.gender() == job->gender) user.setGender(storedGender_);
    MetaCommon::ShowTip(GameEntry::Localized("Service_Error"));
  }
  const std::string wearing = stored ? job->outfitJson : "";
  if (job->visit.expired()) {
    earlierSaveEnded(wearing);
  } else if (job->done) {
    job->done(wearing);
  }
}

}  // namespace corvane
