/*
 * Decodes a whole WebP animation into textures, then lets a routine swap them into the image and
 * wait out each one. A new play stops the running routine first, because that routine iterates
 * over the same frame list that is about to be replaced.
 */
#include "ui/webp_player.h"

#include <webp/demux.h>

#include <algorithm>
#include <limits>

#include "engine/scene/fields.h"

namespace corvane {

void WebpPlayer::PlayWebp(int playCount) {
  Stopplay();
  if (!webpSource) Fail("'{}' has no picture to play", Object().Path());
  if (decoded_ != webpSource) {
    // The source is noted only after decoding has succeeded, so a throw leaves the old frames
    // paired with their own source.
    frames_ = LoadAnimation(*webpSource);
    decoded_ = webpSource;
  }
  if (frames_.empty()) return;
  _webpRoutine = StartRoutine(Play(playCount == 0 ? std::numeric_limits<int>::max() : playCount));
}

void WebpPlayer::Describe(Fields& fields) {
  fields.Add("webpSource", webpSource);
  fields.Add("webpImage", webpImage);
}

std::vector<WebpPlayer::Frame> WebpPlayer::LoadAnimation(const DataAsset& file) {
  const WebPData data{file.bytes.data(), file.bytes.size()};
  const std::unique_ptr<WebPAnimDecoder, decltype(&WebPAnimDecoderDelete)> decoder(
      WebPAnimDecoderNew(&data, nullptr), &WebPAnimDecoderDelete);
  WebPAnimInfo info;
  if (!decoder || !WebPAnimDecoderGetInfo(decoder.get(), &info))
    Fail("'{}' is not a WebP picture", file.path);

  std::vector<Frame> frames;
  while (WebPAnimDecoderHasMoreFrames(decoder.get())) {
    uint8_t* rgba = nullptr;
    int timestamp = 0;
    if (!WebPAnimDecoderGetNext(decoder.get(), &rgba, &timestamp)) {
      Fail("frame {} of '{}' is damaged", frames.size(), file.path);
    }
    // The decoder owns this buffer and reuses it for the next frame; it holds the full canvas at 4
    // bytes a pixel, so 100 x 50 gives 20000 bytes.
    Image image(static_cast<int>(info.canvas_width), static_cast<int>(info.canvas_height),
                ByteSpan(rgba, size_t{4} * info.canvas_width * info.canvas_height));
    frames.push_back(
        {std::make_shared<Texture>(std::move(image), TextureOptions{.mipmaps = false}), timestamp});
  }
  return frames;
}

Routine WebpPlayer::Play(int loopCount) {
  // The count drops only while it is above 1: a count of 3 plays three rounds, and 1 or less plays
  // one.
  do {
    int previous = 0;
    for (const Frame& frame : frames_) {
      // Checked again for every frame, as the image may have gone during the wait.
      if (!webpImage) co_return;
      webpImage->texture = frame.texture;
      // Timestamps are end times, so ends at 100 and 250 ms give waits of 0.1 and 0.15 s. One that
      // runs backwards waits 0 s.
      co_await Seconds{static_cast<float>(std::max(frame.timestamp - previous, 0)) / 1000};
      previous = frame.timestamp;
    }
  } while (loopCount > 1 && --loopCount);
  if (webpImage) webpImage->texture.reset();
  frames_.clear();
  decoded_.reset();
}

}  // namespace corvane
