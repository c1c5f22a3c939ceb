#pragma once

#include <algorithm>
#include <memory>

#include "engine/gfx/camera.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/scene/screen.h"
#include "support/drawing_test.h"

namespace corvane {

inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kGreen{0, 255, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};
inline constexpr Pixel kNight{0, 0, 0, 255};

/// A screen of 100 x 100 pixels, on which a camera shows x and y from -5 to 5 of the plane z = 0.
class StageTest : public DrawingTest {
 protected:
  StageTest() { Service<Screen>() = {100, 100}; }

  Camera& AddCamera() {
    return Build(R"({"position": [0, 0, -5], "components": {"Camera": {"fieldOfView": 90}}})")
        .Require<Camera>();
  }

  /// `cells` x `cells` squares from -1 to 1 that face the camera, with a picture upright across
  /// them.
  static std::shared_ptr<Mesh> Sheet(unsigned cells = 1) {
    auto mesh = std::make_shared<Mesh>();
    for (unsigned i = 0; i < (cells + 1) * (cells + 1); ++i) {
      const Vec2 uv = Vec2(i % (cells + 1), i / (cells + 1)) / static_cast<float>(cells);
      mesh->shapes.push_back({{2 * uv.x - 1, 1 - 2 * uv.y, 0}, -kForward});
      mesh->details.push_back({uv});
      const unsigned below = i + cells + 1;
      if (uv.x < 1 && uv.y < 1)
        mesh->indices.insert(mesh->indices.end(), {i, below, below + 1, i, below + 1, i + 1});
    }
    mesh->submeshes = {{0, mesh->indices.size()}};
    return mesh;
  }

  /// An unlit sheet.
  static MeshRenderer& AddSheet(Color color, Vec3 position = {},
                                std::shared_ptr<Mesh> mesh = Sheet()) {
    MeshRenderer& renderer = SceneObject::Create("sheet").Add<MeshRenderer>();
    renderer.Object().SetLocalPosition(position);
    renderer.SetMesh(std::move(mesh));
    Material& material = renderer.AddMaterial({});
    material.shader = Material::Shader::Unlit;
    material.color = color;
    return renderer;
  }

  static Image Shot() { return Service<Graphics>().CaptureScreen(); }

  /// The pixel that shows that point of the plane.
  static Pixel At(const Image& shot, float x, float y) {
    return shot.At(static_cast<int>(50 + 10 * x), static_cast<int>(50 - 10 * y));
  }

  static auto CountDrawn(const Image& shot) {
    return std::ranges::count_if(shot.Pixels(), [](Pixel pixel) { return pixel != kNight; });
  }

  Camera& camera = AddCamera();
};

}  // namespace corvane
