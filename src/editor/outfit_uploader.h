#pragma once

#include <functional>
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
/// The newest save is the last one stored. The back-end stores the record that it deals with last,
/// and a relayed request may be dealt with at any time, or never: only its reply says that it has
/// been. So one record is on its way as a rule, and the next is posted after its reply; but a reply
/// may never come, so once the latest record on its way has waited 30 s of game time, the newest
/// waiting one is posted beside it. When the back-end then reports an older record stored after a
/// newer one, it holds the older one, and the newer is posted once more without a word to the user,
/// and again 30 s after each failure. A save that a newer one overtakes ends without a word before
/// its record is posted, and without a tip after. The signed-in user has the newest save's gender
/// while that is under way, and afterwards the gender of what is stored.
class OutfitUploader : public Tracked {
 public:
  /// Gets the outfit JSON that was stored, or the empty text after a failure.
  using Callback = std::function<void(const std::string& wearing)>;

  /// `visit` is the editor's present visit, and must outlive the uploader.
  explicit OutfitUploader(const Scope& visit) : visit_(visit) {}

  /// `done` is optional, and runs only during the visit that has asked.
  void Save(UserGender gender, std::string outfitJson, ByteSpan picture,
            std::optional<std::string> vid, Callback done);

  /// Whether what the back-end holds is bound to change: a save has yet to end, or a record that
  /// had to go again has failed.
  bool IsSaving() const;

  /// The gender of the outfit that the back-end holds, as of the last save's start or end.
  UserGender StoredGender() const { return storedGender_; }

  /// Raised in place of the callback of a save from an earlier visit.
  Signal<const std::string&> earlierSaveEnded;
  /// Raised when a record that had to go again has been answered, which may change `IsSaving`.
  Signal<> repostAnswered;

 private:
  struct Job;
  using JobPtr = std::shared_ptr<Job>;
  /// A record on its way.
  struct Post {
    int number;
    JobPtr job;
    double sentAt;  ///< Game time.
  };

  void OnUploaded(const JobPtr& job, std::optional<std::string> cover);
  /// Posts the record that is due, unless the records on their way hold it back for now.
  void PostWhenFree();
  JobPtr NextToPost() const;
  /// Whether the back-end has stored an older record after the newest stored one.
  bool MustPostAgain() const;
  void Send(const JobPtr& job);
  void OnAnswered(int post, const JobPtr& job, bool stored);
  void End(const JobPtr& job, bool stored);
  /// Takes the job's outfit as what the back-end holds.
  void KeepStored(const Job& job);

  const Scope& visit_;
  JobPtr newest_;                 // Null once it has ended.
  std::vector<Post> onTheirWay_;  // Oldest first.
  JobPtr stored_;                 // The newest job whose record the back-end has stored.
  int held_ = 0;                  // The job whose record the back-end stored last.
  double repostAfter_ = 0;        // Game time; a failed repost waits before it goes again.
  std::optional<LoomTimer> wake_;
  int started_ = 0;
  int posts_ = 0;
  UserGender storedGender_ = UserGender::Unkonw;
};

}  // namespace corvane
