#include "editor/outfit_uploader.h"

#include <algorithm>

#include "data/json_record.h"
#include "data/outfit.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "shell/core/game_entry.h"
#include "shell/core/meta_log.h"
#include "shell/core/user_account.h"
#include "shell/link/web_service.h"
#include "ui/meta_common_ui.h"

namespace corvane {
namespace {

/// Seconds of game time after which a record on its way is given up for now.
constexpr double kPatience = 30;
/// How many posts of one save may fail or be given up before it is posted no more.
constexpr int kMaxMisses = 5;
/// How many of the records posted for a user are remembered while a save is owed to the user.
constexpr size_t kPostedKept = 16;

double Now() { return Service<Time>().now; }

}  // namespace

struct OutfitUploader::Job {
  int number;
  UserGender gender;
  std::string outfitJson;
  std::optional<std::string> vid;
  Callback done;
  Scope::Token visit;
  std::optional<std::string> record = {};  // The record's JSON, once the picture is uploaded.
  int posts = 0;                           // Sent so far.
  bool reported = false;                   // Its callback has run.
  long storedPost = -1;  // When its latest post that was answered as stored went out.
  int misses = 0;        // Posts that failed or were given up since the last one stored.
  double retryAt = 0;    // Game time.
  std::string recordKey = {};
};

struct OutfitUploader::Post {
  int number;
  JobPtr job;
  long sentAt;      // In events.
  double sentTime;  // Game time.
  bool givenUp = false;
};

struct OutfitUploader::Account {
  std::string uid;
  std::vector<JobPtr> saves;     // Oldest first: uploading, waiting, or posted and not refused.
  std::vector<Post> posts;       // Unanswered, oldest first, given-up ones included.
  std::map<int, long> storedAt;  // By save: when its latest answer as stored came, in events.
  UserGender formerGender = UserGender::Unkonw;  // Of what the back-end held before the saves.
  std::vector<std::string> posted;               // Their `RecordKey`s, oldest first.
  std::optional<LoomTimer> wake;

  JobPtr Newest() const { return saves.empty() ? nullptr : saves.back(); }
  /// The newest save that the back-end has said it has stored; null when none has.
  JobPtr LatestStored() const {
    const auto found = std::find_if(saves.rbegin(), saves.rend(),
                                    [](const auto& save) { return save->storedPost >= 0; });
    return found == saves.rend() ? nullptr : *found;
  }
  bool CountsAsStored(const Job& job) const {
    return job.storedPost >= 0 && std::ranges::all_of(storedAt, [&](const auto& entry) {
             return entry.first == job.number || entry.second < job.storedPost;
           });
  }
  const Post* OnItsWay() const {
    const auto found = std::ranges::find(posts, false, &Post::givenUp);
    return found == posts.end() ? nullptr : &*found;
  }
};

OutfitUploader::OutfitUploader(const Scope& visit) : visit_(visit) {
  // What is owed to a user goes once that user is back.
  signIns_ = SignedInUser().uidChanged.Subscribe(WhileAlive([this] {
    const std::string& uid = SignedInUser().uid();
    if (const auto account = accounts_.find(uid); account != accounts_.end())
      return PostWhenFree(account->second);
    CheckEarlierRun(uid);
  }));
  checks_ = SignedInUser().owedChecked.Subscribe(WhileAlive(&OutfitUploader::TakeOver));
}

OutfitUploader::~OutfitUploader() = default;

void OutfitUploader::Save(UserGender gender, std::string outfitJson, ByteSpan picture,
                          std::optional<std::string> vid, Callback done) {
  CurrentUser& user = SignedInUser();
  Account& account = AccountOf(user.uid());
  const auto job = std::make_shared<Job>(Job{++started_, gender, std::move(outfitJson),
                                             std::move(vid), std::move(done), visit_.GetToken()});
  const auto onReply = [this, uid = user.uid(), job](const auto& reply, const auto& /*error*/) {
    OnUploaded(uid, job, reply ? std::optional(reply->url) : std::nullopt);
  };
  WebService::ShareInstence().UploadAvatar(picture, WhileAlive(onReply));
  if (!account.LatestStored()) account.formerGender = user.gender();
  // Saves that it overtakes before their records go end without a word.
  std::erase_if(account.saves, [](const auto& save) { return save->posts == 0; });
  account.saves.push_back(job);
  user.setGender(gender);
  UpdateOwed(account);
}

bool OutfitUploader::IsSaving() const {
  const auto account = accounts_.find(SignedInUser().uid());
  if (account == accounts_.end()) return false;
  const JobPtr newest = account->second.Newest();
  return newest && !account->second.CountsAsStored(*newest);
}

UserGender OutfitUploader::StoredGender() const {
  const auto account = accounts_.find(SignedInUser().uid());
  if (account == accounts_.end()) return SignedInUser().gender();
  const JobPtr stored = account->second.LatestStored();
  return stored ? stored->gender : account->second.formerGender;
}

OutfitUploader::Account& OutfitUploader::AccountOf(const std::string& uid) {
  Account& account = accounts_[uid];
  account.uid = uid;
  return account;
}

bool OutfitUploader::IsSignedIn(const Account& account) const {
  return account.uid == SignedInUser().uid();
}

void OutfitUploader::OnUploaded(const std::string& uid, const JobPtr& job,
                                std::optional<std::string> cover) {
  Account& account = AccountOf(uid);
  if (std::ranges::count(account.saves, job) == 0) return;
  if (!cover) return Fail(account, job);
  const WearingData record = WearingData::ForOutfit(job->gender, job->outfitJson, *cover);
  job->record = record.ToJson();
  job->recordKey = record.RecordKey();
  UpdateOwed(account);
  PostWhenFree(account);
}

void OutfitUploader::PostWhenFree(Account& account) {
  account.wake.reset();
  // The host signs a request for whoever is signed in when it is sent.
  if (!IsSignedIn(account)) return;
  GiveUpOverdue(account);
  double due = 0;
  if (const Post* onItsWay = account.OnItsWay()) {
    due = onItsWay->sentTime + kPatience;
  } else if (const JobPtr job = Due(account)) {
    if (Now() < job->retryAt) {
      due = job->retryAt;
    } else {
      Send(account, job);
      due = Now() + kPatience;
    }
  }
  if (due == 0) return;
  account.wake.emplace([this, &account] { PostWhenFree(account); },
                       static_cast<float>(std::max(due - Now(), 0.0)));
}

void OutfitUploader::GiveUpOverdue(Account& account) {
  for (Post& post : account.posts) {
    if (post.givenUp || Now() < post.sentTime + kPatience) continue;
    post.givenUp = true;
    ++post.job->misses;
  }
}

// The newest save's first record, or the newest again while it does not count as stored.
OutfitUploader::JobPtr OutfitUploader::Due(const Account& account) const {
  const JobPtr newest = account.Newest();
  if (!newest) return nullptr;
  if (newest->posts == 0) return newest->record ? newest : nullptr;
  const bool owed = !account.CountsAsStored(*newest) && newest->misses <= kMaxMisses;
  return owed ? newest : nullptr;
}

void OutfitUploader::Send(Account& account, const JobPtr& job) {
  const int post = ++posts_;
  const auto onReply = [this, uid = account.uid, post](const auto& /*reply*/, const auto& error) {
    OnAnswered(uid, post, !error);
  };
  account.posts.push_back({post, job, ++events_, Now()});
  ++job->posts;
  std::erase(account.posted, job->recordKey);
  account.posted.push_back(job->recordKey);
  if (account.posted.size() > kPostedKept) account.posted.erase(account.posted.begin());
  UpdateOwed(account);
  WebService::ShareInstence().PostWearing(*job->record, job->vid, WhileAlive(onReply));
}

void OutfitUploader::OnAnswered(const std::string& uid, int number, bool stored) {
  Account& account = AccountOf(uid);
  const auto found = std::ranges::find(account.posts, number, &Post::number);
  if (found == account.posts.end()) return;
  const Post post = *found;
  account.posts.erase(found);
  ++events_;
  stored ? OnStored(account, post) : OnRefused(account, post);
  UpdateOwed(account);
  if (IsSignedIn(account)) recordAnswered();
  PostWhenFree(account);
}

void OutfitUploader::OnStored(Account& account, const Post& post) {
  Job& job = *post.job;
  account.storedAt[job.number] = events_;
  job.storedPost = std::max(job.storedPost, post.sentAt);
  job.misses = 0;
  const JobPtr newest = account.Newest();
  if (newest.get() != &job) return;
  // Older saves are settled: the back-end cannot go back to them unless it answers again.
  if (account.CountsAsStored(job)) {
    std::erase_if(account.saves, [&](auto& s) { return s != newest; });
    // Stored before this one went, they can hold back no later save: each save would keep one.
    std::erase_if(account.storedAt, [&](const auto& entry) { return entry.first != job.number; });
  }
  if (IsSignedIn(account)) {
    // This also settles a refresh under way, whose reply may be older than the store.
    SignedInUser().EndRefresh(job.gender, job.outfitJson);
  }
  Report(account, job, job.outfitJson);
}

void OutfitUploader::OnRefused(Account& account, const Post& post) {
  const JobPtr& job = post.job;
  const bool pending = std::ranges::count(account.posts, job, &Post::job) > 0;
  if (job->storedPost < 0 && job->posts == 1 && !pending) return Fail(account, job);
  if (pending) return;
  ++job->misses;
  job->retryAt = Now() + kPatience;
}

void OutfitUploader::Fail(Account& account, const JobPtr& job) {
  const bool wasNewest = job == account.Newest();
  if (std::erase(account.saves, job) == 0) return;
  if (!IsSignedIn(account)) return;
  CurrentUser& user = SignedInUser();
  if (wasNewest) {
    const JobPtr newest = account.Newest();
    user.setGender(newest ? newest->gender : account.formerGender);
    MetaCommon::ShowTip(GameEntry::Localized("Service_Error"));
  }
  Report(account, *job, "");
  UpdateOwed(account);
  PostWhenFree(account);
}

void OutfitUploader::Report(const Account& account, Job& job, const std::string& wearing) {
  // Another user's editor has nothing to do with it.
  if (!IsSignedIn(account) || std::exchange(job.reported, true)) return;
  if (job.visit.expired()) {
    earlierSaveEnded(wearing);
  } else if (job.done) {
    job.done(wearing);
  }
}

void OutfitUploader::UpdateOwed(const Account& account) const {
  const JobPtr newest = account.Newest();
  const bool settled = account.posts.empty() && newest && account.CountsAsStored(*newest);
  CurrentUser& user = SignedInUser();
  if (!newest || settled) return user.Forget(account.uid);
  user.Owe(account.uid, {newest->gender, newest->outfitJson, newest->record.value_or(""),
                         newest->vid, account.posted});
}

void OutfitUploader::CheckEarlierRun(const std::string& uid) {
  const CurrentUser::OwedOutfit* owed = SignedInUser().OwedTo(uid);
  if (!owed || !owed->fromEarlierRun) return;
  const auto onReply = [uid](const std::shared_ptr<WearingData>& record, const auto& /*error*/) {
    if (record) SignedInUser().OwedOver(uid, record->RecordKey());
  };
  WebService::ShareInstence().FetchWearingProfile(uid, WhileAlive(onReply));
}

void OutfitUploader::TakeOver(const std::string& uid) {
  const CurrentUser::OwedOutfit* owed = SignedInUser().OwedTo(uid);
  if (!owed || accounts_.contains(uid)) return;
  std::shared_ptr<WearingData> record;
  try {
    record = ReadRecord<WearingData>(ParseJson(owed->record));
  } catch (const Error& error) {
    MetaLog::Log(fmt::format("An owed outfit record of {} cannot be read, and is dropped: {}", uid,
                             error.what()),
                 LogType::Warning);
  }
  if (!record) return SignedInUser().Forget(uid);
  Account& account = AccountOf(uid);
  // Posted before, so a refusal does not end it: it goes again until it counts as stored.
  const auto job = std::make_shared<Job>(
      Job{++started_, owed->gender, owed->outfitJson, owed->vid, nullptr, {}, owed->record, 1});
  job->recordKey = record->RecordKey();
  account.formerGender = owed->gender;
  account.posted = owed->posted;
  account.saves.push_back(job);
  PostWhenFree(account);
}

}  // namespace corvane
