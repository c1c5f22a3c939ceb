/*
 * Shows the download's progress as a number and a gliding fill, while two pictures bob in opposite
 * directions. `OnStart` sets the first state through `Progress`, the same path that later updates
 * take.
 */
#include "ui/resource_download.h"

#include <cmath>

#include "engine/core/services.h"
#include "engine/core/time.h"

namespace corvane {

void ResourceDownload::Progress(float progress, std::string_view loadString) {
  // Cut off before formatting, which would round: 0.996 reads "99%", not "100%".
  progressText->text = fmt::format("{:.0f}%", std::trunc(progress * 100));
  if (screen_.barSize == Vec2(0)) {
    screen_.Measure();
  } else {
    screen_.Show(progress, 0, loadString);
  }
}

void ResourceDownload::SetResourceUIType(ResourceUIType type) {
  screen_.titleImg->SetActive(type != ResourceUIType::RUI_Live);
}

void ResourceDownload::Describe(Fields& fields) {
  screen_.Describe(fields);
  fields.Add("nftWebp", nftWebp);
  fields.Add("boyTransform", boyTransform);
  fields.Add("girlTransform", girlTransform);
  fields.Add("progressText", progressText);
}

void ResourceDownload::OnStart() {
  screen_.loadText->text = "Initializing resources...";
  Progress(0, {});
  screen_.slider->SetValue(0);
  nftWebp->PlayWebp(0);
}

void ResourceDownload::OnFrame() {
  const float rise = (_isDirectionUp ? -_moveStep : _moveStep) * Service<Time>().delta;
  boyTransform->position.y += rise;
  girlTransform->position.y -= rise;
  if (++_moveCount > _moveDuration) {
    // The turn is counted in frames and the step in seconds: it comes on frame 101, after about 17
    // units at 60 frames a second.
    _moveCount = 0;
    _isDirectionUp = !_isDirectionUp;
  }
}

}  // namespace corvane
