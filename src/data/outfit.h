#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/constant.h"
#include "data/json_members.h"
#include "engine/core/user_data.h"
#include "shell/core/user_gender.h"

namespace corvane {

/// One worn decoration. The slot, the gender and the two flags are never stored: whoever reads an
/// outfit fills the slot from the CharacterDec row of `decID`.
struct PinchSelectData : UserData::Record {
  PinchSelectData() = default;
  PinchSelectData(Constant::NodeType nodeType, Constant::SubNodeType subNodeType, int itemId,
                  std::optional<std::string> color, UserGender gender, bool isSelecte,
                  Constant::ColorSource source, bool enable, int isOpenMask);

  /// Same slot, item and colour; an absent colour differs from an empty one. False for null.
  bool Equals(const std::shared_ptr<const PinchSelectData>& other) const;
  std::shared_ptr<PinchSelectData> Clone() const;

  Constant::NodeType NodeType{-1};
  Constant::SubNodeType subNodeType{-1};
  int isOpenMask = 0;  ///< 1 when chosen while its catalogue entry's mask status was `Open`.
  int decID = 0;
  /// Hexadecimal digits without "#"; empty or absent means the slot's default colour.
  std::optional<std::string> decColor;
  Constant::ColorSource colorSource = Constant::ColorSource::CSSelect;
  bool isEnable = true;  ///< False while a conflicting item has switched it off.
  UserGender gender = UserGender::Unkonw;
  bool isSelecte = true;  ///< False asks the avatar to take a cancelable item off.

  CORVANE_JSON_MEMBERS(PinchSelectData, isOpenMask, colorSource, decID, decColor)
};

/// Outfit entries in wearing order; none is null.
using PinchSelectList = std::vector<std::shared_ptr<PinchSelectData>>;

/// A whole outfit.
struct UserWearingData {
  /// Reads an outfit JSON. Null for an empty text and for "null", and, after logging why, for a
  /// text that is not an outfit.
  static std::shared_ptr<UserWearingData> FromJson(std::string_view outfitJson);
  /// The same for the Base64 form in which the back-end stores it.
  static std::shared_ptr<UserWearingData> FromBase64(std::string_view stored);
  /// The outfit JSON, disabled entries included.
  std::string ToJson() const;

  /// Appends the default outfit of a gender and a country's area, and sets the background.
  void addDefaultDecs(UserGender userGender, bool useBSModel, std::string_view countryCode);

  UserGender gender = UserGender::Unkonw;  ///< Kept in memory only.
  PinchSelectList decList;
  int bgImageID = 0;

  CORVANE_JSON_MEMBERS(UserWearingData, decList, bgImageID)
};

struct WearingExtendData {
  int buff_max_countdown = 0;  ///< Seconds of buff time left on the saved outfit.

  CORVANE_JSON_MEMBERS(WearingExtendData, buff_max_countdown)
};

/// The back-end's outfit record of one user.
struct WearingData {
  /// The record that saves `outfitJson` as the outfit in use: the male one for `Male`, else the
  /// female one.
  static WearingData ForOutfit(UserGender gender, std::string_view outfitJson,
                               std::string coverImg);
  std::string ToJson() const;

  /// The gender that `lastCfg` names, or `defaultGender` when it names none.
  UserGender GetGender(UserGender defaultGender) const;
  /// The outfit JSON in use; empty when there is none. A stored outfit that cannot be read is
  /// logged and counts as none.
  std::string GetWearingData() const;
  /// Tells one stored record from another by the outfit in use, whatever the back-end adds or keeps
  /// beside it: it may give the picture's address in another form than it was posted in.
  std::string RecordKey() const;
  /// A copy without `extend` and the selection mark.
  std::shared_ptr<WearingData> clone() const;

  std::string femaleCfg;  ///< Base64 of the outfit JSON; empty when there is none.
  std::string maleCfg;
  std::string lastCfg;   ///< "maleCfg" or "femaleCfg".
  std::string coverImg;  ///< The address of the preview picture.
  std::optional<WearingExtendData> extend;
  bool isSelected = false;  ///< The history list's mark, kept in memory only.
  int index = 0;            ///< The position in the history list, kept in memory only.

  CORVANE_JSON_MEMBERS(WearingData, femaleCfg, maleCfg, lastCfg, coverImg, extend)
};

}  // namespace corvane
