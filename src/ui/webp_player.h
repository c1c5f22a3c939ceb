#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/ui_image.h"
#include "engine/io/asset.h"

namespace corvane {

/// Plays an animated WebP picture into a raw image, at the picture's own timing. The frames are
/// decoded once, and freed with the player or when a counted play has ended.
class WebpPlayer final : public Component {
 public:
  std::shared_ptr<DataAsset> webpSource;
  Ref<RawImage> webpImage;

  /// Starts from the first frame and plays `playCount` times: without end for 0, once below 0.
  /// Throws when the file cannot be decoded.
  void PlayWebp(int playCount);
  /// The image keeps the frame that it shows.
  void Stopplay() { StopRoutine(_webpRoutine); }

  void Describe(Fields& fields) override;
  void OnDisable() override { Stopplay(); }

 private:
  struct Frame {
    std::shared_ptr<Texture> texture;
    int timestamp = 0;  // When it ends, in milliseconds from the start.
  };

  static std::vector<Frame> LoadAnimation(const DataAsset& file);
  Routine Play(int loopCount);

  RoutineId _webpRoutine{};
  std::vector<Frame> frames_;
  std::shared_ptr<DataAsset> decoded_;  // What `frames_` were made from.
};

}  // namespace corvane
