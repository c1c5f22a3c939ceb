#pragma once

#include <string_view>

/// The module's fixed vocabulary. Enumerations that are read from tables or replies keep values
/// that are not declared here.
namespace corvane::Constant {

namespace AssetPriority {
inline constexpr int ConfigAsset = 100;
inline constexpr int DataTableAsset = 100;
inline constexpr int DictionaryAsset = 100;
inline constexpr int FontAsset = 50;
inline constexpr int MusicAsset = 20;
inline constexpr int SceneAsset = 0;
inline constexpr int SoundAsset = 30;
inline constexpr int UIFormAsset = 50;
inline constexpr int UISoundAsset = 30;
inline constexpr int Human = 31;
}  // namespace AssetPriority

/// Ids of Entity table rows.
namespace EntityID {
inline constexpr int CharacterCamera = 1;
inline constexpr int PlayerMainCamera = 2;
}  // namespace EntityID

/// Ids of Scene table rows.
namespace Scenes {
inline constexpr int MainScene = 1;
inline constexpr int PinchScene = 2;
inline constexpr int LoginScene = 3;
inline constexpr int PersonalShow = 4;
inline constexpr int LiveBroadcast = 5;
inline constexpr int LiveGift = 6;
}  // namespace Scenes

namespace Settings {
inline constexpr std::string_view kSettings_Music = "Settings_Music";
}  // namespace Settings

/// The slot that a decoration is worn in.
enum class NodeType {
  NONE = 0,
  HEAD = 1,
  BODY = 310001,
  TOP = 310003,
  BOTTOM = 310004,
  SOCKS = 310005,
  SHOES = 310006,
  HATS = 310007,
  DRESS = 310008,
  BACKGROUND = 310009,
  Face = 310010,
  HAIRS = 310002,
  Eye = 310011,
  Nose = 310012,
  Mouth = 310013,
  Eyebrow = 310014,
  Ear = 310015,
  Makeup = 310016,
};

/// The sub-slot of make-up and eyes.
enum class SubNodeType { None = 0, Eyemakeup = 1, Blush = 2, Contactlenses = 3 };

/// The values of the tables' gender columns; they coincide with `UserGender`'s.
enum class Gender { NONE = 0, MALE = 1, FEMALE = 2, COMMON = 3 };

enum class ColorSource {
  CSSelect = 0,      ///< A preset colour card.
  CSColorWheel = 1,  ///< The custom colour wheel.
};

/// The meshes that face tracking drives.
enum class BSType { BS_Head = 0, BS_Eyebrow = 1, BS_Eyelash = 2 };

/// The tracked face shapes, in the order of a face frame's weights.
enum class BSLocation {
  EyeBlinkLeft,
  EyeLookDownLeft,
  EyeLookInLeft,
  EyeLookOutLeft,
  EyeLookUpLeft,
  EyeSquintLeft,
  EyeWideLeft,
  EyeBlinkRight,
  EyeLookDownRight,
  EyeLookInRight,
  EyeLookOutRight,
  EyeLookUpRight,
  EyeSquintRight,
  EyeWideRight,
  JawForward,
  JawLeft,
  JawRight,
  JawOpen,
  MouthClose,
  MouthFunnel,
  MouthPucker,
  MouthLeft,
  MouthRight,
  MouthSmileLeft,
  MouthSmileRight,
  MouthFrownLeft,
  MouthFrownRight,
  MouthDimpleLeft,
  MouthDimpleRight,
  MouthStretchLeft,
  MouthStretchRight,
  MouthRollLower,
  MouthRollUpper,
  MouthShrugLower,
  MouthShrugUpper,
  MouthPressLeft,
  MouthPressRight,
  MouthLowerDownLeft,
  MouthLowerDownRight,
  MouthUpperUpLeft,
  MouthUpperUpRight,
  BrowDownLeft,
  BrowDownRight,
  BrowInnerUp,
  BrowOuterUpLeft,
  BrowOuterUpRight,
  CheekPuff,
  CheekSquintLeft,
  CheekSquintRight,
  NoseSneerLeft,
  NoseSneerRight,
  TongueOut,
  Count,
};

}  // namespace corvane::Constant
