#pragma once

#include <cstdint>
#include <string>

#include "data/constant.h"
#include "data/table_row.h"
#include "engine/core/math.h"
#include "shell/core/user_gender.h"

// One class per table, with its fields in column order. `UpdateType` picks an asset's folder.
namespace corvane {

/// A prop; the id is the type id of its show request.
struct DREntity : TableRow {
  std::string AssetName;
  std::string GroupName;
  int Priority = 0;
  int UpdateType = 0;

  void ReadFields(RowReader& read) override;
};

/// The base avatar of a gender; the id is the gender.
struct DRCharacter : TableRow {
  int Skeleton = 0;
  std::string AssetName;
  Vec3 Position{0};

  void ReadFields(RowReader& read) override;
};

/// The id is one of `Constant::Scenes`.
struct DRScene : TableRow {
  std::string AssetName;
  int BackgroundMusicId = 0;
  int UpdateType = 0;

  void ReadFields(RowReader& read) override;
};

/// A wearable item, face feature, make-up, body or background.
struct DRCharacterDec : TableRow {
  bool IsShow = false;  ///< Listed in the editor's catalogue.
  uint8_t Default = 0;  ///< The areas in which it is a default, as a mask.
  UserGender Gender{};
  bool Cancelable = false;  ///< It may be taken off again.
  Constant::NodeType NodeType{};
  std::string NodeName;  ///< The stem of the slot's tab images and blend shapes.
  Constant::SubNodeType SubNodeType{};
  std::string SubNodeName;
  std::string AssetName;
  std::string ConflictNode;  ///< The node types that it conflicts with, joined by ",".
  bool IsGiftDec = false;
  int UpdateType = 0;

  void ReadFields(RowReader& read) override;
};

/// A preset colour; the id is the `colorId` of its card.
struct DRDecColor : TableRow {
  std::string Color;     ///< Six or eight hexadecimal digits, without "#".
  bool Default = false;  ///< The colour of its slot when an outfit names none.
  UserGender Gender{};
  Constant::NodeType FaceType{};
  Constant::SubNodeType SubFaceType{};

  void ReadFields(RowReader& read) override;
};

/// The id is a `UIFormId`.
struct DRUIForm : TableRow {
  std::string AssetName;
  std::string UIGroupName;
  bool AllowMultiInstance = false;
  bool PauseCoveredUIForm = false;
  int UpdateType = 0;

  void ReadFields(RowReader& read) override;
};

/// A photo pose of the personal show's two avatars. Rotations are degrees; only y counts.
struct DRPose : TableRow {
  std::string AssetName;  ///< Of its icon.
  int LeftActionId = 0;
  int RightActionId = 0;
  Vec3 LeftPosePos{0};
  Vec3 RightPosePos{0};
  Vec3 LeftPoseRotation{0};
  Vec3 RightPoseRotation{0};
  Vec3 LeftPoseScale{0};
  Vec3 RightPoseScale{0};
  int UpdateType = 0;

  void ReadFields(RowReader& read) override;
};

/// A gift animation; the id is the host's action id. Rotations are degrees; only y counts. The
/// effect columns hold GiftPoseEffectCfg ids joined by "|".
struct DRGiftPose : TableRow {
  std::string AnimName;
  int AnchorActionId = 0;
  int GiverActionId = 0;
  int ExtraActionId = 0;  ///< Unless 0, what avatars of opposite genders both play.
  Vec3 AnchorPos{0};
  Vec3 GiverPos{0};
  Vec3 AnchorRotation{0};
  Vec3 GiverRotation{0};
  std::string AnimEventList;
  std::string AnchorEffectCfgId;
  std::string GiverEffectCfgId;
  std::string SceneEffectCfgId;
  int CameraAnimId = 0;
  int UpdateType = 0;

  void ReadFields(RowReader& read) override;
};

/// A particle effect of gifts.
struct DRCharacterEffect : TableRow {
  std::string AssetName;
  int UpdateType = 0;

  void ReadFields(RowReader& read) override;
};

/// The placement of one effect of a gift.
struct DRGiftPoseEffectCfg : TableRow {
  int ActionId = 0;
  int EffectId = 0;          ///< A CharacterEffect row.
  bool IsPlayAwake = false;  ///< It plays as soon as it is placed.
  bool IsSceneEffect = false;
  Vec3 OffSetPos{0};
  Vec3 OffSetRotation{0};  ///< Degrees.
  Vec3 OffSetScale{0};
  std::string BodyParts;  ///< "hands", "hand_l", "hand_r" or "body".

  void ReadFields(RowReader& read) override;
};

/// The area of a country.
struct DRCounty : TableRow {
  std::string CountyrCode;
  std::string Area;  ///< "ME", or anything else for the US area.

  void ReadFields(RowReader& read) override;
};

// Start-up loads none of the tables below.

struct DRAssets : TableRow {
  std::string AssetName;
  std::string UIGroupName;
  bool AllowMultiInstance = false;
  bool PauseCoveredUIForm = false;
  int UpdateType = 0;

  void ReadFields(RowReader& read) override;
};

struct DRDecorationConflict : TableRow {
  int ConfilctType = 0;
  int ConfilctUse = 0;

  void ReadFields(RowReader& read) override;
  bool HasCommentColumn() const override { return false; }
};

struct DRSound : TableRow {
  std::string AssetName;
  int Priority = 0;
  bool Loop = false;
  float Volume = 0;
  float SpatialBlend = 0;
  float MaxDistance = 0;

  void ReadFields(RowReader& read) override;
};

struct DRUISound : TableRow {
  std::string AssetName;
  int Priority = 0;
  float Volume = 0;

  void ReadFields(RowReader& read) override;
};

}  // namespace corvane
