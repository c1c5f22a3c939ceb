/*
 * Fills table rows from a `RowReader`, which hands out a row's values one after the other. Each
 * `ReadFields` passes its fields in column order, and the reader takes them strictly from left to
 * right. The order of the arguments is therefore the table's layout: swapping two fields of one
 * type still compiles but exchanges their values.
 */
#include "data/rows.h"

#include "data/row_reader.h"

namespace corvane {

void DREntity::ReadFields(RowReader& read) { read(AssetName, GroupName, Priority, UpdateType); }

void DRCharacter::ReadFields(RowReader& read) { read(Skeleton, AssetName, Position); }

void DRScene::ReadFields(RowReader& read) { read(AssetName, BackgroundMusicId, UpdateType); }

void DRCharacterDec::ReadFields(RowReader& read) {
  // The field's type picks the `Read` overload: `Gender`, `NodeType` and `SubNodeType` are read as
  // an int and cast without a range check, while `Default` is read as a `uint8_t`.
  read(IsShow, Default, Gender, Cancelable, NodeType, NodeName, SubNodeType, SubNodeName, AssetName,
       ConflictNode, IsGiftDec, UpdateType);
}

void DRDecColor::ReadFields(RowReader& read) {
  read(Color, Default, Gender, FaceType, SubFaceType);
}

void DRUIForm::ReadFields(RowReader& read) {
  read(AssetName, UIGroupName, AllowMultiInstance, PauseCoveredUIForm, UpdateType);
}

void DRPose::ReadFields(RowReader& read) {
  // Each `Vec3` is a single read, so this row takes ten values.
  read(AssetName, LeftActionId, RightActionId, LeftPosePos, RightPosePos, LeftPoseRotation,
       RightPoseRotation, LeftPoseScale, RightPoseScale, UpdateType);
}

void DRGiftPose::ReadFields(RowReader& read) {
  read(AnimName, AnchorActionId, GiverActionId, ExtraActionId, AnchorPos, GiverPos, AnchorRotation,
       GiverRotation, AnimEventList, AnchorEffectCfgId, GiverEffectCfgId, SceneEffectCfgId,
       CameraAnimId, UpdateType);
}

void DRCharacterEffect::ReadFields(RowReader& read) { read(AssetName, UpdateType); }

void DRGiftPoseEffectCfg::ReadFields(RowReader& read) {
  read(ActionId, EffectId, IsPlayAwake, IsSceneEffect, OffSetPos, OffSetRotation, OffSetScale,
       BodyParts);
}

void DRCounty::ReadFields(RowReader& read) { read(CountyrCode, Area); }

void DRAssets::ReadFields(RowReader& read) {
  read(AssetName, UIGroupName, AllowMultiInstance, PauseCoveredUIForm, UpdateType);
}

void DRDecorationConflict::ReadFields(RowReader& read) { read(ConfilctType, ConfilctUse); }

void DRSound::ReadFields(RowReader& read) {
  read(AssetName, Priority, Loop, Volume, SpatialBlend, MaxDistance);
}

void DRUISound::ReadFields(RowReader& read) { read(AssetName, Priority, Volume); }

}  // namespace corvane
