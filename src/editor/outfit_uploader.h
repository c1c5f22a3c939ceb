#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/core/text.h"
#include "shell/core/loom_timer.h"
#include "shell/core/user_gender.h"

namespace corvane {

/// Stores outfits on the back-end: first the picture, then the record. It outlives the editor's
/// visits, so that a save under way ends properly after the user has left.
///
/// The back-end keeps the record that it stores last. It may deal with a relayed request at any
/// time, or never, and only an answer says that it has, in whatever order the answers come. So one
/// record is on its way as a rule; one unanswered for 30 s of game time is given up for now, and
/// the newest waiting save goes, or the given-up record again when it is the newest. The newest
/// save counts as stored only once a post of it has succeeded and no other record of its user has
/// been answered as stored since that post went out; whenever that does not hold, it is posted
/// again, alone, once nothing else is on its way, and 30 s after a post again fails or is given up,
/// a bounded number of times. A save whose first post fails has ended, and the newest is then the
/// latest one that has not. A save that a newer one overtakes before its record is posted ends
/// without a word. What is owed to a user is posted only while that user is signed in.
///
/// The signed-in user has the newest save's gender while that is under way. From the save on, the
/// newest stands for what the back-end holds (`CurrentUser::Owe`), until every record of the user
/// has been answered and the newest counts as stored. What an earlier run owed is taken over once
/// the back-end's record has been found to be one posted for that user.
class OutfitUploader : public Tracked {
 public:
  /// Gets the outfit JSON that was stored, or the empty text after a failure.
  using Callback = std::function<void(const std::string& wearing)>;

  /// `visit` is the editor's present visit, and must outlive the uploader.
  explicit OutfitUploader(const Scope& visit);
  ~OutfitUploader() override;

  /// `done` is optional, and runs only during the visit that has asked.
  void Save(UserGender gender, std::string outfitJson, ByteSpan picture,
            std::optional<std::string> vid, Callback done);

  /// Whether the signed-in user's newest save has yet to count as stored.
  bool IsSaving() const;

  /// The gender of the signed-in user's newest save that has been stored, or else of the outfit
  /// that the back-end held before.
  UserGender StoredGender() const;

  /// Raised in place of the callback of a save from an earlier visit.
  Signal<const std::string&> earlierSaveEnded;
  /// Raised when a record of the signed-in user has been answered, which may change `IsSaving`.
  Signal<> recordAnswered;

 private:
  struct Job;
  struct Post;
  struct Account;
  using JobPtr = std::shared_ptr<Job>;

  Account& AccountOf(const std::string& uid);
  bool IsSignedIn(const Account& account) const;
  void OnUploaded(const std::string& uid, const JobPtr& job, std::optional<std::string> cover);
  /// Posts what is due, unless a record on its way holds it back for now.
  void PostWhenFree(Account& account);
  void GiveUpOverdue(Account& account);
  JobPtr Due(const Account& account) const;
  void Send(Account& account, const JobPtr& job);
  void OnAnswered(const std::string& uid, int post, bool stored);
  void OnStored(Account& account, const Post& post);
  void OnRefused(Account& account, const Post& post);
  /// Ends a save whose picture or first record the back-end has refused.
  void Fail(Account& account, const JobPtr& job);
  void Report(const Account& account, Job& job, const std::string& wearing);
  /// What the user's outfit is to be taken for, until the back-end's word can be trusted again.
  void UpdateOwed(const Account& account) const;
  /// Asks what the back-end holds for a user to whom an earlier run owes a save, so that it goes
  /// again as soon as the user is signed in, also when no scene asks.
  void CheckEarlierRun(const std::string& uid);
  /// Goes on with the save that an earlier run owed to the user.
  void TakeOver(const std::string& uid);

  const Scope& visit_;
  std::map<std::string, Account, std::less<>> accounts_;  // By uid.
  int started_ = 0;
  int posts_ = 0;
  long events_ = 0;  // Counts sends and answers, to tell which came first.
  Subscription signIns_;
  Subscription checks_;
};

}  // namespace corvane
