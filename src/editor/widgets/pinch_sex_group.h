#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/ui_image.h"
#include "shell/core/user_gender.h"
#include "ui/pooled_list.h"

namespace corvane {

struct PinchSexItemData {
  std::string icon;
  std::string selectedIcon;
  bool isSelected = false;
  UserGender gender = UserGender::Unkonw;
};

/// The cell of one gender; it follows its entry's mark.
class PinchSexItem final : public Component {
 public:
  void ScrollToPoseItem(std::shared_ptr<PinchSexItemData> entry);
  void OnSetIcon(const PinchSexItemData& entry);

  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  void ShowEntry();

  Ref<SceneObject> mSelecteBorder;
  Ref<UiImage> mGenderIcon;
  std::shared_ptr<PinchSexItemData> _m_CurItemData;
  bool _m_PreSelecteStatus = false;
};

/// The two genders to choose from; the signed-in user's is selected at first.
class PinchSexGroup final : public PooledList {
 public:
  /// Optional; runs when a tap selects the other gender.
  std::function<void(UserGender)> m_SexItemClickAction;

  /// Appends the two entries.
  void SetupData();
  /// Null when both names are empty.
  static std::shared_ptr<PinchSexItemData> OnRefactorSexItemData(std::string icon,
                                                                 std::string selectedIcon,
                                                                 UserGender gender,
                                                                 bool isSelected);
  /// Selects the signed-in user's gender, and reports nothing.
  void ResetGender();
  void OnItemCellClick(int index);

  void ProvideData(SceneObject& cell, int index) override;
  void OnStart() override;

 private:
  std::vector<std::shared_ptr<PinchSexItemData>> m_ItemDatas;
};

}  // namespace corvane
