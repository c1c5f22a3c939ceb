/*
 * Numbers the rows that form-opening calls ask for; the values are keys into table data, so a
 * changed number makes its name open another row.
 */
#pragma once

namespace corvane {

/// The keys of the UIForm table.
enum class UIFormId {
  Undefine = 0,
  DialogForm = 1,
  TextForm = 2,
  TransitionForm = 3,
  LoadResForm = 4,
  LoadingForm = 1001,
  TipsForm = 1002,
  PinchPanelId = 2001,
  LoginID = 3001,
  EditorDebugForm = 4001,
  PersonalShowForm = 5001,
  PosePanelForm = 6001,
  PinchColorPanelForm = 7001,
  RolesPanelForm = 7002,
  PinchPaymentForm = 7003,
  PinchSmallPaymentForm = 7004,
  LiveBoardcastForm = 7005,
  LiveGiftForm = 7006,
};

}  // namespace corvane
