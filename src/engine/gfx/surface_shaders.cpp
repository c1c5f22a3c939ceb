/*
 * Chooses, builds and sets up the GLSL programs that draw materials. Use reduces a material and
 * its placement to feature bits, gets the matching program from Variant, which builds it on first
 * need, and then sets uniforms, texture and draw state for the draws that follow. BindVertices
 * supplies the attributes at the locations that the vertex shader declares. Both shaders are
 * single texts, whose optional parts are switched by the defines that Variant puts in front.
 */
#include "engine/gfx/surface_shaders.h"

#include <fmt/format.h>

#include <cmath>
#include <cstddef>
#include <string>

namespace corvane {
namespace {

// The bits combine into an index of `variants_`, so a new feature needs the next power of two and
// a higher `kFeatureCount`.
enum Feature : unsigned { kSkinned = 1, kTextured = 2, kLit = 4, kSheen = 8 };
// The order must match the list of names in Variant.
enum Uniform : std::size_t { kToView, kProjection, kTint, kAlpha, kFinish, kWarmth };

// Lighting needs positions and normals in camera space. Each column of a bone's mat3x4 holds one
// row of its matrix, hence the vector on the left; a fourth component of 1 takes in the
// translation, and 0 leaves it out for normals. As for the cofactors, a scale of (2, 1, 1) turns
// the normal (1, 1, 0) into (1, 2, 0), still square to the stretched surface. The sign undoes the
// flip that mirroring brings, and the 1e-30 avoids a division by zero for a zero normal.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uToView;
uniform mat4 uProjection;
out vec4 vColor;
#if TEXTURED
out vec2 vUv;
#endif
#if LIT
out vec3 vNormal;
#endif
#if SKINNED
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
layout(std140) uniform Bones { mat3x4 uBones[MAX_BONES]; };
#endif
// An extra material must land on exactly the depth of the surface below it.
invariant gl_Position;

void main() {
  vec3 position = aPosition;
  vec3 normal = aNormal;
#if SKINNED
  ivec4 bones = ivec4(aBones);
  mat3x4 skin = uBones[bones.x] * aWeights.x + uBones[bones.y] * aWeights.y +
                uBones[bones.z] * aWeights.z + uBones[bones.w] * aWeights.w;
  position = vec4(position, 1.) * skin;
  normal = vec4(normal, 0.) * skin;
#endif
  vec4 seen = uToView * vec4(position, 1.);
  gl_Position = uProjection * seen;
  vColor = aColor;
#if TEXTURED
  vUv = aUv;
#endif
#if LIT
  // The cofactors turn normals rightly under any scale, and need no inverse.
  mat3 m = mat3(uToView);
  mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  normal = cofactors * normal * sign(dot(m[0], cofactors[0]));
  vNormal = normal * inversesqrt(max(dot(normal, normal), 1e-30));
#endif
}
)";

// The lights are fixed to the camera, so that every view is lit like a portrait. Light is summed
// linearly, with the square standing in for the sRGB curve: a fully lit surface shows exactly its
// own colour, at a fraction of the cost of the true curve.
constexpr const char* kFragmentShader = R"(
uniform vec4 uTint;
uniform vec2 uAlpha;  // x: 1 when alpha is ignored; y: 0 when light is only added
in vec4 vColor;
out vec4 oColor;
#if TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;
#endif

#if LIT
uniform vec4 uFinish;  // highlight tightness, highlight strength, rim, sheen
uniform float uWarmth;
in vec3 vNormal;

const vec3 kKeyDirection = normalize(vec3(-.45, .52, -.73));
const vec3 kKeyHalfway = normalize(normalize(vec3(-.45, .52, -.73)) + vec3(0., 0., -1.));
const vec3 kKeyColor = vec3(.66, .615, .55);
const vec3 kFillDirection = normalize(vec3(.8, -.08, -.6));
const vec3 kFillColor = vec3(.105, .135, .185);
const vec3 kGroundColor = vec3(.29, .255, .25);
const vec3 kSkyColor = vec3(.38, .39, .44);
const vec3 kRimColor = vec3(.8, .88, 1.);

float saturate(float x) { return clamp(x, 0., 1.); }

vec3 shade(vec3 albedo, float alpha) {
  vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
  float open = vColor.g * vColor.g;  // what the baked occlusion lets through

  float key = smoothstep(-.4, 1., dot(n, kKeyDirection));
  vec3 light = mix(kGroundColor, kSkyColor, .5 + .5 * n.y) + kKeyColor * key +
               kFillColor * saturate(dot(n, kFillDirection));
  // Light that has travelled below the skin comes out red where the key fades.
  light += uWarmth * (1. - key) * (vec3(.2, .06, .02) + vec3(.3, .06, 0.) * key);

  float edge = saturate(1. + n.z);
  edge *= edge;
  float rim = uFinish.z * edge * edge * saturate(.5 + .6 * n.x + .5 * n.y) * open;

  float spot = saturate(1. - (1. - dot(n, kKeyHalfway)) * uFinish.x);
  spot *= spot;
  float highlight = uFinish.y * spot * spot * (.25 + .75 * open);

  vec3 own = albedo * albedo;
  float cover = alpha * alpha;
  vec3 color = own * light + kRimColor * rim * (own * .9 + .3 * cover) + highlight * cover;
#if SHEEN
  // Strands that fall from the crown reflect along a ring around the head.
  float band = saturate(1. - abs(n.y - .42 + .12 * n.x) * 4.5);
  band = band * band * (3. - 2. * band) * saturate(-n.z - .35 * n.x);
  color += uFinish.w * band * open * open * (albedo * alpha * .55 + .035 * cover);
#endif
  return sqrt(color);
}
#endif

void main() {
  // Multisampling may ask for a point beside a thin triangle, where the colour overshoots.
  vec4 color = clamp(vColor, 0., 1.) * uTint;
  color.a = max(color.a, uAlpha.x);
  color.rgb *= color.a;
#if TEXTURED
  color *= texture(uTexture, vUv);
#endif
#if LIT
  color.rgb = min(shade(color.rgb, color.a), color.a);
#endif
  oColor = vec4(color.rgb, max(color.a, uAlpha.x) * uAlpha.y);
}
)";

// Blended surfaces test depth but don't write it, so they don't hide what is drawn behind them
// later. Additive materials share the Alpha state; what sets them apart is the zero alpha that the
// shader puts out.
DrawState StateOf(const Material& material, bool mirrored) {
  const Cull cull = material.doubleSided ? Cull::None : Cull::Back;
  if (material.blend == Material::Blending::Opaque) {
    return {Blend::Opaque, Depth::TestAndWrite, cull, mirrored};
  }
  const bool multiplies = material.blend == Material::Blending::Multiply;
  return {multiplies ? Blend::Multiply : Blend::Alpha, Depth::Test, cull, mirrored};
}

unsigned FeaturesOf(const Material& material, bool skinned) {
  // What a multiplying material darkens has been lit already.
  const bool lit =
      material.shader == Material::Shader::Lit && material.blend != Material::Blending::Multiply;
  // A skinned, textured, lit material without sheen gives 1 + 2 + 4 = 7. Sheen counts only
  // together with light, because its shader code sits inside the lit part.
  return (skinned ? kSkinned : 0U) | (material.texture ? kTextured : 0U) | (lit ? kLit : 0U) |
         (lit && material.sheen > 0 ? kSheen : 0U);
}

/// A wide highlight spreads its light, so it is also fainter.
Vec4 FinishOf(const Material& material) {
  // The highlight ends where the cosine to the halfway direction is 1 / tightness below 1. Gloss 0
  // gives 1.41 and an edge about 73 degrees out; gloss 1 gives 128 and about 7 degrees.
  const float tightness = std::exp2(0.5f + 6.5f * material.gloss);
  // From a quarter of the specular value at gloss 0 to twice that value at gloss 1.
  const float strength = material.specular * (0.25f + 1.75f * material.gloss * material.gloss);
  return {tightness, strength, material.rim, material.sheen};
}

}  // namespace

void SurfaceShaders::Use(Gpu& gpu, const CameraView& view, const Material& material,
                         const Placement& placement) {
  const unsigned features = FeaturesOf(material, placement.skinned);
  GpuProgram& program = Variant(features);
  program.Use(gpu);
  // Bones have already brought skinned vertices into the world, so applying the placement too
  // would move them twice.
  program.Set(kToView, placement.skinned ? view.view : view.view * placement.world);
  program.Set(kProjection, view.projection);
  program.Set(kTint, Vec4(material.color.r, material.color.g, material.color.b, material.color.a));
  // An opaque material gets (1, 1), which lifts alpha to 1 before the colour is multiplied by it.
  // An additive one gets (0, 0): its colour is still scaled by its alpha, but the alpha written is
  // 0. The others get (0, 1).
  program.Set(kAlpha, Vec2(material.blend == Material::Blending::Opaque ? 1 : 0,
                           material.blend == Material::Blending::Additive ? 0 : 1));
  // The shaders declare these two uniforms only in lit variants.
  if (features & kLit) {
    program.Set(kFinish, FinishOf(material));
    program.Set(kWarmth, material.warmth);
  }
  // Without a texture, whatever was bound before stays bound, which doesn't matter as that variant
  // samples none.
  if (material.texture) material.texture->Bind(gpu);
  // A negative determinant means an odd number of mirrored axes, which reverses the winding of
  // triangles: a scale of (-1, 1, 1) gives -1, while (-1, -1, 1) gives 1 and is a mere half turn.
  gpu.Apply(StateOf(material, glm::determinant(Mat3(placement.world)) < 0));
}

void SurfaceShaders::BindVertices(Gpu& gpu, GpuVertexArray& array, const GpuBuffer& shapes,
                                  const GpuBuffer& details, const GpuBuffer& indices) {
  using Type = VertexAttribute::Type;
  // The vertex array remembers its attachments, so they are made only when Bind asks for them.
  if (!array.Bind(gpu)) return;
  array.AttachVertices(shapes, sizeof(VertexShape),
                       {{0, 3, Type::Float, offsetof(VertexShape, position)},
                        {1, 3, Type::Float, offsetof(VertexShape, normal)}});
  // Colours and weights are used as fractions, while bones stay whole numbers, which the shader
  // converts to indices. Both bone attributes are attached for unskinned meshes too, whose shader
  // variant doesn't read them.
  array.AttachVertices(details, sizeof(VertexDetail),
                       {{2, 2, Type::Float, offsetof(VertexDetail, uv)},
                        {3, 4, Type::UnitByte, offsetof(VertexDetail, color)},
                        {4, 4, Type::Byte, offsetof(VertexDetail, bones)},
                        {5, 4, Type::UnitByte, offsetof(VertexDetail, weights)}});
  // The index buffer is part of a vertex array's state, so this has to happen while the array is
  // bound.
  array.AttachIndices(indices);
}

GpuProgram& SurfaceShaders::Variant(unsigned features) {
  // Empty until a draw first needs this combination, so that draw also bears the cost of building
  // the program.
  std::optional<GpuProgram>& variant = variants_[features];
  if (!variant) {
    // The values are the bits themselves, and `#if` takes any that isn't zero as true: features 7
    // gives SKINNED 1, TEXTURED 2, LIT 4 and SHEEN 0. The bone limit comes from Mesh, so the
    // shader's block has as many entries as a BoneBlock.
    const std::string defines = fmt::format(
        "#define SKINNED {}\n#define TEXTURED {}\n#define LIT {}\n#define SHEEN {}\n#define "
        "MAX_BONES {}\n",
        features & kSkinned, features & kTextured, features & kLit, features & kSheen,
        Mesh::kMaxBones);
    // The names are the same for every variant, including those that don't declare uFinish and
    // uWarmth, so the positions in Uniform hold throughout.
    variant.emplace(defines + kVertexShader, defines + kFragmentShader,
                    std::vector{"uToView", "uProjection", "uTint", "uAlpha", "uFinish", "uWarmth"});
  }
  return *variant;
}

}  // namespace corvane
