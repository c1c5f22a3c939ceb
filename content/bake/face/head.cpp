/*
 * Assembles the head, the eyelashes and the eyebrows from sculpted face meshes, with the shapes
 * that animate them. A Finisher holds a design and a list of shapes, and turns each FaceMesh into
 * a Surface with one morph per shape, in list order. The meshes take their shape names from the
 * same Finisher, so names and morphs match by index. HeadMeshes gives the head the feature shapes
 * and then the tracked ones, while lashes and brows get tracked shapes alone.
 */
#include "bake/face/head.h"

#include <algorithm>
#include <functional>

#include "bake/face/face.h"
#include "bake/face/face_paint.h"
#include "bake/face/face_shapes.h"
#include "bake/face/falloff.h"
#include "bake/face/finishes.h"

namespace corvane::bake {
namespace {

/// Lids fold and eyeballs fake their roundness, so their triangles say nothing about their normals.
vec3 NormalChange(const Skull& skull, const FaceVertex& vertex, vec3 offset, vec3 ofTriangles) {
  if (vertex.tissue == Tissue::Ear) return ofTriangles;
  if (vertex.tissue != Tissue::Skin) return {};
  if (vertex.lidHold == 0 && vertex.lidOffset == 0) return ofTriangles;
  // A lid takes the skull's normals at its old and new place, as if it lay smoothly on the ball of
  // the face.
  return skull.Normal(vertex.position + offset) - skull.Normal(vertex.position);
}

Morph MorphOf(const Skull& skull, const FaceMesh& mesh, const FaceShape& shape) {
  Morph morph;
  for (const FaceVertex& vertex : mesh.vertices) morph.positions.push_back(shape.move(vertex));
  // Both sets are computed from triangles, not read from vertex.normal, which Flatter may have
  // bent; the difference then holds the effect of the shape alone.
  const std::vector<vec3> before = mesh.Normals();
  const std::vector<vec3> after = mesh.Normals(morph.positions);
  for (size_t i = 0; i < before.size(); ++i) {
    // An exact match means that the shape left the triangles here alone, so the change is exactly
    // zero and the skull isn't asked.
    morph.normals.push_back(
        after[i] == before[i]
            ? vec3(0)
            : NormalChange(skull, mesh.vertices[i], morph.positions[i], after[i] - before[i]));
  }
  return morph;
}

/// Turns the pieces of one face into surfaces that share a list of shapes.
struct Finisher {
  // Only a reference, so the design has to outlive the Finisher.
  const FaceDesign& design;
  std::vector<FaceShape> shapes;

  Surface operator()(const FaceMesh& mesh,
                     const std::function<vec2(const FaceVertex&)>& uv = {}) const {
    Surface surface;
    for (const FaceVertex& vertex : mesh.vertices) {
      surface.vertices.push_back({vertex.position, vertex.normal, uv ? uv(vertex) : vec2(0),
                                  vec4(vertex.color, 1), Skin::Rigid(kHead)});
    }
    for (const glm::uvec3 t : mesh.triangles)
      surface.indices.insert(surface.indices.end(), {t.x, t.y, t.z});
    // A piece that a shape doesn't move still gets its morph, or the later ones would slip against
    // Names().
    for (const FaceShape& shape : shapes)
      surface.morphs.push_back(MorphOf(design.skull, mesh, shape));
    return surface;
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const FaceShape& shape : shapes) names.push_back(shape.name);
    return names;
  }
};

/// Turns the lower face towards the light, as a portrait's reflector would brighten it, and darkens
/// the skin under the jaw.
void Flatter(FaceMesh& skin) {
  for (FaceVertex& vertex : skin.vertices) {
    const float down = std::max(-vertex.normal.y, 0.0f);
    // Near 1 only where the skin faces down and also lies far back. There the colour darkens and
    // the normal stays; at down = 0.5 nothing is hidden, and the normal gains (0, 0.25, 0.125)
    // before it is normalised.
    const float hidden = Ramp(0.6f, 1, down) * Ramp(0.13f, 0.04f, vertex.position.z);
    vertex.color *= glm::mix(vec3(1), {0.78f, 0.60f, 0.56f}, hidden);
    vertex.normal = glm::normalize(vertex.normal + down * (1 - hidden) * vec3(0, 0.5f, 0.25f));
  }
}

// The avatar tints materials by these names: "body_head" takes the skin colour, "body_kouhong" the
// lips' and "body_eyebrow", oddly, the eyes'. The first also anchors make-up, the last lenses.
Mesh Head(Gender gender, const Finisher& finish) {
  const FaceDesign& design = finish.design;
  FaceMesh skin = SculptSkin(design);
  Flatter(skin);
  // Copied after Flatter, so that the lips start from the same adjusted skin, and before the ears
  // join, which are neither flattened nor searched for lips.
  const FaceMesh lips = CopyLips(design, skin);
  skin.Append(SculptEars());
  FaceMesh rest = SculptEyes(design);
  rest.Append(SculptMouth(design));
  const std::string prefix = Prefix(gender);
  return {prefix + "_body_head_base",
          {{finish(skin, std::bind_front(&Patch::Uv, kSkinPatch)),
            {prefix + "_body_head", SkinSettings(gender), PaintSkin(design)}},
           {finish(SculptIrises(design), std::bind_front(IrisUv, design)),
            {prefix + "_body_eyebrow_iris", IrisFinish(gender), PaintIris()}},
           {finish(rest), {prefix + "_eyes_and_teeth", EyeFinish()}},
           {finish(lips, std::bind_front(&Patch::Uv, kLipPatch)),
            {prefix + "_body_kouhong", LipFinish(gender), PaintLips(design)}}},
          finish.Names()};
}

}  // namespace

const FaceDesign& DesignOf(Gender gender) {
  return gender == Gender::Female ? FemaleFace() : MaleFace();
}

std::vector<Mesh> HeadMeshes(Gender gender, bool tracked) {
  const FaceDesign& design = DesignOf(gender);
  // Without tracking the list is empty, and the lashes get no morphs at all.
  const Finisher lashes{design, tracked ? TrackedShapes(design) : std::vector<FaceShape>()};
  Finisher head{design, FeatureShapes(design)};
  // Tracked shapes go last, so the feature shapes keep their indices with or without tracking.
  head.shapes.insert(head.shapes.end(), lashes.shapes.begin(), lashes.shapes.end());
  const std::string name = Prefix(gender) + "_body_eyelash";
  return {Head(gender, head),
          {name, {{lashes(SculptLashes(design)), {name, EyeFinish()}}}, lashes.Names()}};
}

Model BuildBrows(Gender gender, const BrowForm& form, const std::string& name) {
  const FaceDesign& design = DesignOf(gender);
  const Finisher finish{design, TrackedShapes(design)};
  return {.joints = Skeleton(),
          .meshes = {{name,
                      {{finish(SculptBrows(design, form)), {name, BrowFinish(gender)}}},
                      finish.Names()}}};
}

}  // namespace corvane::bake
