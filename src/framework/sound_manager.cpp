/*
 * Loads WAV assets and mixes the playing ones into 16-bit stereo. Play reserves a serial id and
 * starts a load, whose callback hands a voice to the mixer; Stop reaches the sound in either
 * stage. The mixer's mutex guards the voices, so Mix can run on an audio thread, while the
 * manager's own request map has no lock.
 */
#include "framework/sound_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/io/asset_loader.h"

namespace corvane {
namespace {

struct SoundAsset : Asset {
  Waveform waveform;
};

/// Between the two frames around `position`, which lies inside the waveform.
float SampleAt(const Waveform& waveform, double position, int channel) {
  const auto frame = static_cast<std::size_t>(position);
  const auto at = [&](std::size_t index) {
    // The last frame has no successor and is blended with itself.
    index = std::min(index, waveform.FrameCount() - 1);
    // The modulo plays a mono waveform on both sides, since 1 % 1 is 0. In a stereo one, frame 3
    // of channel 1 is sample 7.
    return static_cast<float>(
        waveform.samples[index * waveform.channels + channel % waveform.channels]);
  };
  return std::lerp(at(frame), at(frame + 1), static_cast<float>(position - frame));
}

}  // namespace

void SoundMixer::Mix(std::span<std::int16_t> samples, int sampleRate) {
  std::ranges::fill(samples, 0);
  if (sampleRate <= 0) return;
  const std::lock_guard lock(mutex_);
  const auto hasEnded = [](const Voice& voice) {
    return voice.position >= voice.waveform->FrameCount();
  };
  for (std::size_t at = 0; at + 1 < samples.size(); at += 2) {
    std::array<float, 2> sum = {};
    for (Voice& voice : voices_) {
      // A voice can end in the middle of the buffer. It is skipped from then on, as SampleAt needs
      // a position inside the waveform, and is erased after the loop.
      if (hasEnded(voice)) continue;
      const Waveform& waveform = *voice.waveform;
      for (const int channel : {0, 1})
        sum[channel] += SampleAt(waveform, voice.position, channel) * voice.params.volume;
      // Resamples by stepping in fractions: a 22050 Hz waveform advances half a frame for each
      // output frame at 44100 Hz.
      voice.position += static_cast<double>(waveform.sampleRate) / sampleRate;
      // Keeps the fraction when it wraps, so position 100.5 of 100 frames continues at 0.5.
      if (voice.params.loop) voice.position = std::fmod(voice.position, waveform.FrameCount());
    }
    // Clamped only after all voices are added: two samples of 30000 give 32767 instead of wrapping
    // around.
    for (const int channel : {0, 1})
      samples[at + channel] =
          static_cast<std::int16_t>(std::clamp(sum[channel], -32768.f, 32767.f));
  }
  std::erase_if(voices_, hasEnded);
}

void SoundMixer::Add(Voice voice, int groupVoices) {
  const std::lock_guard lock(mutex_);
  if (std::ranges::count(voices_, voice.group, &Voice::group) >= groupVoices) {
    // The pair sorts voices of the same group first, then by priority. Among equals the first one
    // wins, which is the oldest because new voices are appended.
    const auto lowest = std::ranges::min_element(voices_, {}, [&](const Voice& other) {
      return std::pair(other.group != voice.group, other.params.priority);
    });
    // The group size is tested first because with a size of 0 there may be no voice at all, and
    // lowest must not be dereferenced then. In a full group of priorities 1 and 2, a new 0 is
    // dropped and a new 1 replaces the old 1.
    if (groupVoices <= 0 || lowest->params.priority > voice.params.priority) return;
    voices_.erase(lowest);
  }
  voices_.push_back(std::move(voice));
}

void SoundMixer::Remove(int serialId) {
  const std::lock_guard lock(mutex_);
  std::erase_if(voices_, [&](const Voice& voice) { return voice.serialId == serialId; });
}

SoundManager::SoundManager(std::vector<SoundGroupSettings> groups) : groups_(std::move(groups)) {}

void SoundManager::OnWake() {
  Service<AssetLoader>().RegisterDecoder(".wav", [](const std::filesystem::path&, Bytes content) {
    auto sound = std::make_shared<SoundAsset>();
    sound->waveform = DecodeWav(AsText(content));
    return sound;
  });
}

void SoundManager::OnDestroy() {
  // Others may still hold the shared mixer, so it is emptied here, which also releases the
  // waveforms.
  const std::lock_guard lock(mixer_->mutex_);
  mixer_->voices_.clear();
}

int SoundManager::Play(const std::string& assetPath, const std::string& groupName,
                       SoundParams params) {
  const auto group = std::ranges::find(groups_, groupName, &SoundGroupSettings::name);
  if (group == groups_.end()) Fail("there is no sound group '{}'", groupName);
  const int serialId = ++lastSerialId_;
  params.volume *= group->volume;

  const auto loaded = [=, this, voices = group->voices](const std::shared_ptr<Asset>& asset) {
    loadRequests_.erase(serialId);
    const auto* sound = dynamic_cast<const SoundAsset*>(asset.get());
    if (!sound) return LogError("A sound did not play: '{}' is not a sound", asset->path);
    // The voice's pointer addresses the waveform but shares ownership of the whole asset, which
    // keeps the samples alive while they play.
    mixer_->Add({serialId, groupName, params, {asset, &sound->waveform}}, voices);
  };
  const auto failed = [this, serialId](const LoadFailure& failure) {
    loadRequests_.erase(serialId);
    LogError("A sound did not play: {}", failure.message);
  };
  // The id is stored after Load returns, so the callbacks that erase it have to run later than
  // that.
  loadRequests_[serialId] =
      Service<AssetLoader>().Load(assetPath, {WhileAlive(loaded), WhileAlive(failed)});
  return serialId;
}

void SoundManager::Stop(int serialId) {
  // The request is gone once the sound has loaded; extract then yields nothing and only the mixer
  // has something to remove.
  if (const auto load = loadRequests_.extract(serialId))
    Service<AssetLoader>().Cancel(load.mapped());
  mixer_->Remove(serialId);
}

}  // namespace corvane
