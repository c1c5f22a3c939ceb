#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/gfx/texture.h"
#include "engine/io/asset.h"

namespace corvane {

class Fields;
struct FieldValue;

/// How a surface looks; what a ".mat" loads as (docs/formats.md). A copy keeps the name. The loaded
/// asset is shared, so tint a renderer's own copy of it instead.
class Material : public Asset {
 public:
  enum class Shader { Lit, Unlit };
  enum class Blending { Opaque, Alpha, Additive, Multiply };

  Shader shader = Shader::Lit;
  Blending blend = Blending::Opaque;
  bool doubleSided = false;
  /// Multiplied with each other and with the vertices' colours. The texture may be null.
  Color color = kWhite;
  std::shared_ptr<Texture> texture;

  /// Each from 0 to 1: the highlight's tightness and strength, the light along the outline, the
  /// reddening of skin towards its shade, and the band of light across hair.
  float gloss = 0.3f;
  float specular = 0.1f;
  float rim = 0.4f;
  float warmth = 0;
  float sheen = 0;

  /// As an extra material, it is drawn over the first slot whose material's name contains this.
  std::string over;

  void Describe(Fields& fields);
};

/// A template's value for a material: the path of a ".mat", or the members of one.
Material ReadMaterial(const FieldValue& source);

/// Reads the text of a ".mat"; the material is complete once the loader has linked it.
std::shared_ptr<Material> DecodeMaterial(std::string_view text);

}  // namespace corvane
