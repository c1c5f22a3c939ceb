#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/core/text.h"
#include "shell/core/user_gender.h"

namespace corvane {

/// Stores outfits on the back-end: first the picture, then the record. It outlives the editor's
/// visits, so that a save under way ends properly after the user has left.
///
/// The newest save is the last one stored. The back-end stores the record that it deals with last,
/// and a relayed request may be dealt with at any time, or never: only its reply says that it has
/// been. So one record at most is on its way, and the next is posted only after its reply, however
/// long that takes. A save that a newer one overtakes before its record is posted ends without a
/// word. The signed-in user has the newest save's gender while that is under way, and afterwards
/// the gender of what is stored.
class OutfitUploader : public Tracked {
 public:
  /// Gets the outfit JSON that was stored, or the empty text after a failure.
  using Callback = std::function<void(const std::string& wearing)>;

  /// `visit` is the editor's present visit, and must outlive the uploader.
  explicit OutfitUploader(const Scope& visit) : visit_(visit) {}

  /// `done` is optional, and runs only during the visit that has asked.
  void Save(UserGender gender, std::string outfitJson, ByteSpan picture,
            std::optional<std::string> vid, Callback done);

  /// Whether a save has yet to end; until then what the back-end holds is bound to change.
  bool IsSaving() const { return newest_ || posted_; }

  /// The gender of the outfit that the back-end holds, as of the last save's start or end.
  UserGender StoredGender() const { return storedGender_; }

  /// Raised in place of the callback of a save from an earlier visit.
  Signal<const std::string&> earlierSaveEnded;

 private:
  struct Job;
  using JobPtr = std::shared_ptr<Job>;

  void OnUploaded(const JobPtr& job, std::optional<std::string> cover);
  void PostWhenFree();
  void End(const JobPtr& job, bool stored);

  const Scope& visit_;
  JobPtr newest_;  // Null once it has ended.
  JobPtr posted_;  // The one whose record is on its way; null once it is answered.
  int started_ = 0;
  int lastStored_ = 0;
  UserGender storedGender_ = UserGender::Unkonw;
};

}  // namespace corvane
