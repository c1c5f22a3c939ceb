#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bake/kit/catalogue.h"
#include "bake/kit/shape.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/engine.h"
#include "engine/gfx/headless_context.h"
#include "engine/gfx/image.h"
#include "engine/scene/scene_object.h"

namespace corvane::bake {

inline constexpr Color kStudioGrey{0.80f, 0.82f, 0.87f};

/// An avatar to be photographed.
struct Sitter {
  Gender gender = Gender::Female;
  /// Worn in place of the defaults of their slots.
  std::vector<Decoration> items{};
  /// When not empty, the slots that are worn.
  std::vector<Slot> only{};
  /// Hides the body from the neck down.
  bool headOnly = false;
  /// Parts of the names of face-tracking shapes that are set in full.
  std::vector<std::string> shapes{};
  std::optional<Color> skin{};
  /// The value of the state that is played, and for how many seconds.
  int action = 0;
  float time = 0;
  /// In the engine's space; at a yaw of 180 degrees it faces the camera.
  vec3 position{0};
  float yaw = 180;
  float scale = 1;
};

struct View {
  vec3 centre{0, 0.9f, 0};
  /// How much the picture shows from bottom to top.
  float height = 1.95f;
  /// Degrees that the camera moves round towards the sitter's left, and up.
  float around = 0;
  float above = 0;

  quat Aim() const { return EulerToRotation({above, -around, 0}); }
};

/// The engine, drawing the assets of a baked pack without a window.
class Studio {
 public:
  Studio(std::filesystem::path pack, std::vector<Decoration> catalogue);

  const std::filesystem::path& Pack() const { return pack_; }
  const std::vector<Decoration>& Catalogue() const { return catalogue_; }

  Image Shoot(const std::vector<Sitter>& sitters, const View& view, int width, int height,
              Color background = kTransparent);

 private:
  std::vector<Decoration> Outfit(const Sitter& sitter) const;
  void Place(const Sitter& sitter, SceneObject& stage) const;

  std::filesystem::path pack_;
  std::vector<Decoration> catalogue_;
  HeadlessContext context_;
  Engine engine_;
};

/// Averages each square of `factor` pixels a side.
Image Shrunk(const Image& picture, int factor);

/// Lays pictures of one size out in rows of `columns`.
Image Tiled(const std::vector<Image>& pictures, int columns);

}  // namespace corvane::bake
