#pragma once

#include <string_view>

#include "shell/core/builtin_data_component.h"
#include "ui/progress_screen.h"
#include "ui/webp_player.h"

namespace corvane {

/// The start-up download screen. It is no form, since it shows before the tables are loaded.
class ResourceDownload final : public ResourceScreen {
 public:
  /// Its root is inactive, and is a canvas of its own.
  static constexpr const char* kTemplate = "Assets/Game/Package/UI/ResourceDownload.object.json";

  /// The first call only shows the percentage and measures the bar.
  void Progress(float progress, std::string_view loadString) override;
  void SetResourceUIType(ResourceUIType type) override;
  void Release() override { Object().Destroy(); }
  void SetCustomResCount(int count) { customResCount_ = count; }

  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

 private:
  static constexpr float _moveStep = 10;     // Units a second.
  static constexpr int _moveDuration = 100;  // Frames.

  ProgressScreen screen_;
  Ref<WebpPlayer> nftWebp;
  Ref<UiRect> boyTransform;
  Ref<UiRect> girlTransform;
  Ref<UiText> progressText;
  bool _isDirectionUp = false;
  int _moveCount = 0;
  int customResCount_ = 0;
};

}  // namespace corvane
