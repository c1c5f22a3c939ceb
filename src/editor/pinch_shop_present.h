#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "avatar/pinch_present_base.h"
#include "editor/outfit_uploader.h"
#include "editor/pinch_select_model.h"

namespace corvane {

/// The outfit that is being edited on one avatar, for one visit of the editor, and the saved outfit
/// that it started from. No edit has an effect before the outfit has loaded.
class PinchShopPresent final : public PinchPresentBase {
 public:
  /// Both must outlive the presenter.
  PinchShopPresent(PinchSelectModel& model, OutfitUploader& uploader)
      : _selectModel(&model), uploader_(uploader) {}

  void SetModel(PinchSelectModel& model) { _selectModel = &model; }
  UserGender Gender() const { return _selectModel->pinchGender; }
  void Clear() {}

  // Loading

  void LoadUserData();
  void OnWearingDataLoad(UserGender gender, UserWearingData& wearing);
  void LoadDefaultData(UserGender gender, std::string_view countryCode);
  void ResetNetData(PinchSelectList stored, UserGender gender,
                    std::string_view countryCode) override;
  bool IsLoaded() const { return isLoaded_; }

  // Editing

  /// Puts an item into its slot and switches off what it conflicts with. Without `isSelect` it
  /// takes the item off when it is on and may be cancelled, and never puts it on.
  void AddItemData(Constant::NodeType nodeType, Constant::SubNodeType subNodeType, int itemId,
                   bool isSelect, std::optional<std::string> color, Constant::ColorSource source,
                   bool isHasMask);
  /// Puts the item of `entry` on in another colour.
  void Recolor(const PinchSelectData& entry, std::optional<std::string> color,
               Constant::ColorSource source);
  /// Switches the entries of the listed slots on or off, and their own conflicts the other way.
  void UpdateConfictItemEnable(std::string_view conflictNode, bool enable);
  /// Lays a stored outfit over the present one; slots that it does not name keep their entries.
  void ResetWearing(const UserWearingData& wearing);
  /// Holds copies of exactly these entries from now on.
  void Wear(const PinchSelectList& entries);
  /// Replaces a worn item by the saved or else the base entry of its slot, and brings back what it
  /// had displaced. A base item that nothing can replace stays.
  void TakeOff(int itemId);
  /// Gives the entry of that slot the colour that the saved outfit has there.
  void RestoreSavedColor(Constant::NodeType nodeType, Constant::SubNodeType subNodeType);

  // Saving

  /// Makes the present outfit the user's, and with it this presenter's gender. It checks no
  /// ownership.
  void UpLoadWearing(ByteSpan previewImage, int backgroundId, std::optional<std::string> vid,
                     OutfitUploader::Callback resetCallBack);
  /// The saved outfit merged over the base; the default outfit when this gender has none.
  const PinchSelectList& SavedList() const { return savedList_; }
  void SetSaved(UserWearingData& wearing);

  Signal<bool, std::string_view> OnUploaded;
  /// An entry has been added, replaced, removed, or switched off or on.
  Signal<const std::shared_ptr<PinchSelectData>&> selectStatusChanged;

 private:
  void Notify(const std::shared_ptr<PinchSelectData>& entry);
  void PutOnOmittedDefaults(const UserWearingData& wearing);
  bool DisplacesTryOn(const PinchSelectData& entry, const PinchSelectList& entries) const;
  UserWearingData OutfitToStore(int backgroundId) const;

  PinchSelectModel* _selectModel;
  OutfitUploader& uploader_;
  PinchSelectList savedList_;
  bool isLoaded_ = false;
};

}  // namespace corvane
