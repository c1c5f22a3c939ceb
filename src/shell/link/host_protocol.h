#pragma once

namespace corvane {

/// The "messageType" of a message from the host.
enum class InMessageType {
  IMT_GetUserID = 1,
  IMT_QuitEngine = 2,
  IMT_ChangeScene = 3,
  IMT_CoinSync = 4,
  IMT_BSData = 5,
  IMT_Start_Live = 6,
  IMT_Package_Info = 7,
  IMT_ShowUIForm = 8,
};

/// The "scene" of a change-scene message, and of the scene-loaded message that answers it.
enum class InSceneType {
  IST_Unkonw = 0,
  IST_Pinch = 1,
  IMT_PersonalShow = 2,
  IMT_LiveBrardcast = 3,
  IMT_LiveGift = 4,
};

/// The "lang" of the user-id message.
enum class InLanguage {
  IL_Unkonw = 0,
  IL_CN_Hans = 1,
  IL_CN_Hant = 2,
  IL_EN = 3,
  IL_AR = 4,
  IL_JA = 5,
  IL_ES = 6,
  IL_RU = 7,
  IL_PT_BR = 8,
};

/// The "status" of the package-info message.
enum class PackageStatus { PS_Unknow = 0, PS_Downloaded = 1, PS_Downloading = 2, PS_Error = 3 };

/// The "messageType" of a message to the host.
enum class OutMessageType {
  OMT_Interface = 1,
  OMT_GetUserID = 2,
  OMT_ToRecharge = 3,
  OMT_ShareImage = 4,
  OMT_CoinSync = 5,
  OMT_ResourceCompleted = 6,
  OMT_UnloadComplete = 7,
  OMT_SceneLoaded = 8,
  OMT_GetPackageInfo = 9,
  OMT_GiftStateSync = 10,
  OMT_GotoLive = 11,
};

/// The "state" of the gift-state message.
enum class GiftState { GT_Start = 0, GT_Playing = 1, GT_Complete = 2, GT_Error = 3 };

}  // namespace corvane
