/*
 * Loads glTF models and checks both how they look and what data they become. DrawnModel builds
 * sample models into a scene and compares pictures taken before and after a bone, a weight or the
 * packing of the files changes. ModelFile holds a tiny model as JSON, which a test may alter
 * before Write() stores it beside its buffer, and then reads the loaded meshes, materials and
 * clips or expects an error that names the file. Both go through the asset loader, whose source
 * LoadSample() first points at the folder of samples.
 */
#include "engine/gfx/model.h"

#include "engine/core/json.h"
#include "engine/gfx/stage.h"

namespace corvane {
namespace {

using testing::AllOf;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;
using testing::ThrowsMessage;

/// Debian's assimp-testmodels.
const std::filesystem::path kSamples = "/usr/share/assimp/models/glTF2";

// Replaces the source of the loader for the rest of the test, so paths are relative to the samples
// from then on.
std::shared_ptr<Model> LoadSample(const std::string& path) {
  Service<AssetLoader>().SetSource(std::make_shared<FolderSource>(kSamples));
  return Service<AssetLoader>().LoadNow<Model>(path);
}

// Stands a built model on the stage. The half turn about y also swaps left and right: what lies at
// positive x in the model appears at negative x on the screen.
class DrawnModel : public StageTest {
 protected:
  /// Turned to face the camera.
  SceneObject& Show(const Model& model, float scale) {
    SceneObject& root = SceneObject::Create("model");
    model.BuildInto(root);
    root.SetLocalEuler({0, 180, 0});
    root.SetLocalScale(Vec3(scale));
    return root;
  }
};

TEST_F(DrawnModel, ASkinnedMeshBendsWithItsClip) {
  const auto model = LoadSample("simple_skin/simple_skin.gltf");
  SceneObject& root = Show(*model, 2);
  const Image straight = Shot();
  KeepPicture(straight, "skin_straight");
  EXPECT_NE(At(straight, 0, 3.8f), kNight);
  EXPECT_EQ(At(straight, -1.8f, 2), kNight);

  // At one second the upper bone has turned a right angle, to the left as glTF sees it.
  const ClipTrack& track = model->Clips()[0]->tracks.at(0);
  ASSERT_EQ(track.times.at(2), 1);
  SceneObject& upper = *root.FindDescendant(track.node);
  // Key 2 starts at value 2 * 4 = 8. The track stores x, y, z, w while the rotation takes w first,
  // hence value 11 in front.
  upper.SetLocalRotation({track.values[11], track.values[8], track.values[9], track.values[10]});
  const Image bent = Shot();
  KeepPicture(bent, "skin_bent");
  EXPECT_EQ(At(bent, 0, 3.8f), kNight);
  EXPECT_NE(At(bent, -1.8f, 2), kNight);
  EXPECT_NE(At(bent, 0, 0.2f), kNight);

  // A skinned mesh that has lost one of its bones must vanish as a whole and not be drawn with a
  // stale pose. The step lets the destruction take effect.
  upper.Destroy();
  Step();
  EXPECT_EQ(CountDrawn(Shot()), 0);
}

TEST_F(DrawnModel, AMorphTargetMovesOnlyItsOwnRenderer) {
  const auto model = LoadSample("glTF-Sample-Models/AnimatedMorphCube-glTF/AnimatedMorphCube.gltf");
  // Both objects come from one loaded model, so a weight written into shared data would also
  // flatten the right-hand cube.
  SceneObject& left = Show(*model, 1);
  left.SetLocalPosition({-2, 0, 0});
  Show(*model, 1).SetLocalPosition({2, 0, 0});
  auto& renderer = *left.GetInChildren<SkinnedMeshRenderer>();
  const Image whole = Shot();
  KeepPicture(whole, "morph_rest");

  const ClipTrack& track = model->Clips()[0]->tracks.at(0);
  ASSERT_EQ(track.width, renderer.MorphTargets().size());
  // The largest weight found in the clip stands for the fully morphed shape.
  renderer.SetMorphWeight(0, std::ranges::max(track.values));
  const Image flattened = Shot();
  KeepPicture(flattened, "morph_flat");
  EXPECT_NE(At(whole, -3, 1), kNight);
  EXPECT_EQ(At(flattened, -3, 1), kNight);
  EXPECT_EQ(At(flattened, 3, 1), At(whole, 3, 1));

  renderer.SetMorphWeight(0, 0);
  // Going back to zero must restore the picture exactly, with no remainder of the offsets.
  EXPECT_TRUE(Shot() == whole);
  EXPECT_THROW(renderer.SetMorphWeight(2, 0), Error);
}

TEST_F(DrawnModel, LooksTheSameHoweverItsFilesArePacked) {
  std::vector<Image> shots;
  for (const char* path :
       {"BoxTextured-glTF/BoxTextured.gltf", "BoxTextured-glTF-Embedded/BoxTextured.gltf",
        "BoxTextured-glTF-Binary/BoxTextured.glb"}) {
    // The three paths hold the same box with separate files, with embedded data and as one binary
    // file.
    SceneObject& box = Show(*LoadSample(path), 3);
    EXPECT_TRUE(box.GetInChildren<MeshRenderer>()->FirstMaterial().texture);
    shots.push_back(Shot());
    box.Destroy();
  }
  // Three empty pictures would be equal too, so the box must first be seen to cover a fair part of
  // the screen.
  EXPECT_GT(CountDrawn(shots[0]), 30 * 30);
  EXPECT_TRUE(shots[0] == shots[1] && shots[0] == shots[2]);
}

/// None of these tests has a GL context.
class ModelFile : public EngineTest {
 protected:
  /// A triangle with a sparse morph target, and a spline that moves it from x = 0 to 1.
  Json document = ParseJson(R"({
    "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "sail", "mesh": 0, "translation": [1, 2, 3]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0, "targets": [{"POSITION": 1}]}],
                "extras": {"targetNames": ["gust"]}}],
    "materials": [{"name": "canvas", "pbrMetallicRoughness": {"baseColorFactor": [0.214, 0, 1, 1]},
                   "extras": {"gloss": 0.9}}],
    "animations": [{"name": "drift", "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}],
                    "samplers": [{"input": 2, "output": 3, "interpolation": "CUBICSPLINE"}]}],
    "accessors": [
      {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
      {"componentType": 5126, "type": "VEC3", "count": 3, "sparse": {"count": 1,
       "indices": {"bufferView": 0, "componentType": 5125}, "values": {"bufferView": 0, "byteOffset": 12}}},
      {"bufferView": 0, "byteOffset": 8, "componentType": 5126, "type": "SCALAR", "count": 2},
      {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "VEC3", "count": 6}],
    "bufferViews": [{"buffer": 0, "byteLength": 108}],
    "buffers": [{"uri": "sail.bin", "byteLength": 108}]})");

  /// Writes `document` as a new model, and returns its path.
  std::string Write() {
    // These 27 floats, 108 bytes, serve all the accessors. Floats 0 to 8 are the three corners.
    // The sparse index reads the zero at byte 0 as vertex 0, and its offset (1, 0, 0) at byte 12.
    // The key times 0 and 1 are floats 2 and 3.
    std::array<float, 27> numbers{0, 0, 0, 1, 0, 0, 0, 1, 0};
    // The spline starts at float 9 and holds an incoming tangent, a value and an outgoing tangent
    // for each of two keys, three floats each. Float 21 is x of the second value; the tangents
    // stay zero.
    numbers[21] = 1;
    files.Write("Assets/sail.bin", {reinterpret_cast<const char*>(numbers.data()), sizeof numbers});
    const std::string path = fmt::format("Assets/sail{}.gltf", ++written_);
    files.Write(path, WriteJson(document));
    return path;
  }

 private:
  // Gives each written model its own path, so that several in one test do not overwrite each
  // other.
  int written_ = 0;
};

// Mirroring negates x everywhere: in the node's position, the vertices, the morph offsets and the
// animated values. One left out would tear the model apart once it moves.
TEST_F(ModelFile, IsMirroredIntoTheEnginesSpace) {
  const std::string path = Write();
  const auto& sail =
      *Build(fmt::format(R"({{"model": "{}"}})", path)).GetInChildren<MeshRenderer>();
  EXPECT_EQ(sail.Object().LocalPosition(), Vec3(-1, 2, 3));
  const Mesh& mesh = *sail.GetMesh();
  EXPECT_EQ(mesh.shapes[1].position, Vec3(-1, 0, 0));
  // The file has no normals, so this one is derived from the triangle. It faces +z both before and
  // after x is mirrored.
  EXPECT_EQ(mesh.shapes[1].normal, kForward);
  ASSERT_EQ(mesh.FindMorphTarget("gust"), 0);
  ASSERT_EQ(mesh.morphTargets[0].offsets.size(), 1);
  EXPECT_EQ(mesh.morphTargets[0].offsets[0].by.position, Vec3(-1, 0, 0));
  EXPECT_EQ(sail.FirstMaterial().name, "canvas");
  // The file states colours in linear light; 0.214 is about 0.5 in sRGB.
  EXPECT_NEAR(sail.FirstMaterial().color.r, 0.5, 0.001);
  EXPECT_EQ(sail.FirstMaterial().gloss, 0.9f);

  // The part after the # picks a clip of the model by its name.
  const auto clip = Service<AssetLoader>().LoadNow<ModelClip>(path + "#drift");
  const ClipTrack& track = clip->tracks.at(0);
  EXPECT_EQ(clip->duration, 1);
  ASSERT_EQ(track.times.at(2), 0.25f);
  // The spline comes out as plain keys of three values, so values 0, 6 and 24 are x at keys 0, 2
  // and 8. With zero tangents, x at t = 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625, then negated.
  EXPECT_THAT((std::array{track.values[0], track.values[6], track.values[24]}),
              Pointwise(FloatNear(1e-6f), std::array{0.f, -0.15625f, -1.f}));
}

TEST_F(ModelFile, EachRendererTintsItsOwnNamedCopyOfAMaterial) {
  files.Write("Assets/silk.mat", R"({"color": "#FF0000"})");
  const std::string json = fmt::format(R"({{"model": "{}", "nodes": {{"sail": {{"components":
      {{"SkinnedMeshRenderer": {{"materials": ["Assets/silk.mat"]}}}}}}}}}})",
                                       Write());
  // Blackens the first object's material; the second object, built from the same files, must still
  // be red.
  Build(json).GetInChildren<MeshRenderer>()->FirstMaterial().color = kBlack;
  const Material& other = Build(json).GetInChildren<MeshRenderer>()->FirstMaterial();
  EXPECT_EQ(other.name, "silk");
  EXPECT_EQ(other.color, (Color{1, 0, 0, 1}));
}

TEST_F(ModelFile, RefusesWhatPointsOutOfBounds) {
  const Json sound = document;
  // Each case breaks one member. Ten corners need 120 bytes of 108. The sparse accessor has no
  // view whose size would limit its count, so a huge count has to be refused by itself. Key times
  // from byte 12 run 1, 0 and thus backwards. Two spline keys need 18 numbers, not 15. A view
  // moved by 4 ends at byte 112. The changed path leads to the real buffer, yet is refused for
  // leaving the model's folder.
  const std::tuple<const char*, Json, const char*> cases[] = {
      {"/accessors/0/count", 10, "do not fit"},
      {"/accessors/1/count", 2000000000, "2000000000 elements"},
      {"/accessors/1/count", 6, "6 elements for 3 vertices"},
      {"/accessors/1/sparse/indices/byteOffset", 12, "sparse index"},
      {"/accessors/2/byteOffset", 12, "key times"},
      {"/accessors/3/count", 5, "15 numbers for 2 keys"},
      {"/bufferViews/0/byteOffset", 4, "beyond its buffer"},
      {"/buffers/0/uri", "../Assets/sail.bin", "../Assets/sail.bin"},
      {"/nodes/0/mesh", 1, "mesh 1 does not exist"},
      {"/nodes/0/skin", 0, "skin 0 does not exist"},
      {"/nodes/0/translation", Json::array({1}), "1 numbers where 3"},
      {"/meshes/0/primitives/0/material", 1, "material 1 does not exist"},
      {"/materials/0/extras/shine", 1, "shine"},
      {"/animations/0/channels/0/target/node", 4, "node 4 does not exist"},
  };
  for (const auto& [member, value, fault] : cases) {
    // Starts from the sound document each time, so that a case shows its own fault and not that of
    // an earlier one.
    document = sound;
    document[Json::json_pointer(member)] = value;
    const std::string path = Write();
    EXPECT_THAT([&] { Service<AssetLoader>().LoadNow<Model>(path); },
                ThrowsMessage<Error>(AllOf(HasSubstr(path), HasSubstr(fault))));
  }
}

TEST_F(ModelFile, RefusesTheBrokenSamples) {
  const std::pair<const char*, const char*> cases[] = {
      {"IndexOutOfRange/IndexOutOfRange.gltf", "vertex index"},
      {"IndexOutOfRange/AllIndicesOutOfRange.gltf", "vertex index"},
      {"RecursiveNodes/RecursiveNodes.gltf", "reached twice"},
      {"MissingBin/BoxTextured.gltf", "BoxTextured0.bin"},
      {"wrongTypes/badArray.gltf", "primitives"},
      {"wrongTypes/badExtension.gltf", "extensions"},
      {"wrongTypes/badNumber.gltf", "scale"},
      {"wrongTypes/badObject.gltf", "pbrMetallicRoughness"},
      {"wrongTypes/badString.gltf", "name"},
      {"wrongTypes/badUint.gltf", "index"},
      {"BoxWithInfinites-glTF-Binary/BoxWithInfinites.glb", "inf"},
      {"draco/2CylinderEngine.gltf", "glTF"},
  };
  for (const auto& [path, fault] : cases) {
    EXPECT_THAT([path = path] { LoadSample(path); },
                ThrowsMessage<Error>(AllOf(HasSubstr(path), HasSubstr(fault))));
  }
}

TEST_F(ModelFile, RefusesABinaryFileCutAnywhere) {
  const Bytes whole = ReadFile(kSamples / "BoxTextured-glTF-Binary/BoxTextured.glb");
  // Steps by 37 bytes, and singly once below 40, where the headers lie. Taking 37 from at least 40
  // leaves at least 3, so only single steps reach 0; one more wraps the unsigned size round to a
  // huge value, which ends the loop.
  for (size_t size = whole.size() - 1; size < whole.size(); size -= size < 40 ? 1 : 37) {
    EXPECT_THROW(Model(Bytes(whole.begin(), whole.begin() + size), files.Path()), Error) << size;
  }
}

}  // namespace
}  // namespace corvane
