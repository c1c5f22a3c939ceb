/*
 * Reads materials from ".mat" text or from a template's value, both through the one list of fields
 * in Describe. Decoding only parses the JSON; the fields keep their defaults until Link reads
 * them, because the texture is resolved from the loaded dependencies.
 */
#include "engine/gfx/material.h"

#include "engine/core/json.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"

namespace corvane {
namespace {

class MaterialFile : public Material {
 public:
  explicit MaterialFile(std::string_view text) : members_(ParseJson(text)) {}

  std::vector<std::string> Dependencies() const override { return FindAssetPaths(members_); }
  void Link(const AssetSet& dependencies) override {
    Fields::Read({members_, dependencies}, *this);
  }

 private:
  Json members_;
};

// The range is tested only when Add returns true. Both ends pass; 1.5 fails.
void AddShare(Fields& fields, std::string_view name, float& share) {
  if (fields.Add(name, share) && (share < 0 || share > 1)) {
    Fail("field '{}': {} is not from 0 to 1", name, share);
  }
}

}  // namespace

void Material::Describe(Fields& fields) {
  fields.Add("shader", shader, {{"lit", Shader::Lit}, {"unlit", Shader::Unlit}});
  fields.Add("blend", blend,
             {{"opaque", Blending::Opaque},
              {"alpha", Blending::Alpha},
              {"additive", Blending::Additive},
              {"multiply", Blending::Multiply}});
  fields.Add("doubleSided", doubleSided);
  fields.Add("color", color);
  fields.Add("texture", texture);
  AddShare(fields, "gloss", gloss);
  AddShare(fields, "specular", specular);
  AddShare(fields, "rim", rim);
  AddShare(fields, "warmth", warmth);
  AddShare(fields, "sheen", sheen);
  fields.Add("over", over);
}

// A path gives a shared asset, and returning it by value copies just the Material part, without
// the parsed JSON that a MaterialFile holds.
Material ReadMaterial(const FieldValue& source) {
  return source.IsText() ? *source.As<std::shared_ptr<Material>>() : source.As<Material>();
}

std::shared_ptr<Material> DecodeMaterial(std::string_view text) {
  return std::make_shared<MaterialFile>(text);
}

}  // namespace corvane
