#pragma once

#include <compare>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <optional>

#include "engine/gfx/ui_atlas.h"
#include "engine/gfx/ui_mesh.h"

namespace corvane {

/// Copies of small pictures in one atlas, each filtered down to the size that it is drawn at: a
/// grid of icons takes one draw call, and is sharper than its mipmaps would be.
class UiPictures {
 public:
  explicit UiPictures(glm::ivec2 atlasSize)
      : atlas_(UiAtlas::Format::PremultipliedColor, atlasSize) {}

  UiAtlas& atlas() { return atlas_; }

  /// Where the atlas holds `texture` for being drawn `drawnSize` pixels large, as texture
  /// coordinates from the top left. None when it is too large or finds no room.
  std::optional<UiBox> Find(const std::shared_ptr<const Texture>& texture, glm::vec2 drawnSize);

 private:
  struct Key {
    const Texture* texture;
    int width;
    int height;
    auto operator<=>(const Key&) const = default;
  };
  struct Copy {
    std::weak_ptr<const Texture> source;  ///< Tells it from a later texture at the same address.
    UiBox place;
  };

  UiAtlas atlas_;
  uint32_t generation_ = 0;
  std::map<Key, Copy> copies_;
};

}  // namespace corvane
