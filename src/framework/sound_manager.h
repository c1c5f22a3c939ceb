#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/io/wav.h"
#include "engine/scene/component.h"
#include "framework/framework_settings.h"

namespace corvane {

/// All sounds are plain two-dimensional ones.
struct SoundParams {
  bool loop = false;
  int priority = 0;  ///< In a full group it replaces the oldest of the lowest sounds not above it.
  float volume = 1;  ///< Within the group, 0 to 1.
};

/// The sounds that are playing. Safe on any thread, also after the module has stopped.
class SoundMixer {
 public:
  /// Fills `samples` with the next interleaved stereo frames.
  void Mix(std::span<std::int16_t> samples, int sampleRate);

 private:
  friend class SoundManager;

  struct Voice {
    int serialId = 0;
    std::string group;
    SoundParams params;
    std::shared_ptr<const Waveform> waveform;
    double position = 0;  // In frames of the waveform.
  };

  void Add(Voice voice, int groupVoices);
  void Remove(int serialId);

  std::mutex mutex_;
  std::vector<Voice> voices_;
};

/// Plays WAV assets into a mixer, which the embedder's audio output drains.
class SoundManager : public Component {
 public:
  explicit SoundManager(std::vector<SoundGroupSettings> groups);

  /// Returns the serial id, above 0; the sound starts once it has loaded. A failed load is logged
  /// as an error. Throws for an unknown group.
  int Play(const std::string& assetPath, const std::string& groupName, SoundParams params = {});
  /// Also cancels a sound that is still loading.
  void Stop(int serialId);

  const std::shared_ptr<SoundMixer>& Mixer() const { return mixer_; }

  void OnWake() override;
  void OnDestroy() override;

 private:
  std::vector<SoundGroupSettings> groups_;
  std::shared_ptr<SoundMixer> mixer_ = std::make_shared<SoundMixer>();
  std::map<int, int> loadRequests_;  // By serial id.
  int lastSerialId_ = 0;
};

}  // namespace corvane
