/*
 * Encodes models, materials, pictures and tables, and stores them in `Files` under paths made from
 * a decoration's delivery, gender and asset name. The `Add` functions and the path functions share
 * their stems, so a file is found where it was put. Adding to a path again replaces what it held.
 */
#include "bake/kit/assets.h"

#include "engine/core/text.h"
#include "engine/gfx/png.h"

namespace corvane::bake {
namespace {

// A woman's tracked body gives
// "Assets/Game/UpdateOnUse/Entities/Character/Female/female_body_body_base".
std::string PartStem(const Decoration& item) {
  return Folder(item.delivery) + "/Entities/Character/" + Folder(item.gender) + "/" +
         item.assetName;
}

std::string MakeupFolder(const Decoration& item) {
  return Folder(item.delivery) + "/Materials/Character/" + Folder(item.gender);
}

}  // namespace

void AddJson(Files& files, const std::string& path, const Json& json) {
  files[path] = json.dump(1) + "\n";
}

void AddPicture(Files& files, const std::string& path, const Image& picture) {
  files[path] = AsText(EncodePng(picture));
}

void AddTable(Files& files, const std::string& name, const std::string& text) {
  files[TablePath(name)] = text;
}

// The name alone tells materials in a folder apart. Without a picture, the settings keep whatever
// texture they came with.
std::string AddMaterial(Files& files, const std::string& folder, const Material& material) {
  const std::string stem = folder + "/" + material.name;
  Json settings = material.settings;
  if (!material.picture.Empty()) {
    settings["texture"] = stem + ".png";
    AddPicture(files, stem + ".png", material.picture);
  }
  AddJson(files, stem + ".mat", settings);
  return stem + ".mat";
}

void AddPart(Files& files, const Decoration& item, const Model& model) {
  const std::string modelPath = PartStem(item) + ".glb";
  files[modelPath] = EncodeGlb(model);
  Json part = {{"layer", kAvatarLayer}, {"model", modelPath}};
  if (!model.springs.empty()) {
    Json cloth = model.cloth;
    // The springs are indices into this model's own joints, while the template refers to them by
    // name.
    for (const int joint : model.springs) cloth["roots"].push_back(model.joints[joint].name);
    part["components"]["SpringBones"] = cloth;
  }
  AddJson(files, PartPath(item), part);
}

// The file is named after the material but `MakeupPath` goes by the asset name, so the two have to
// be equal.
void AddMakeup(Files& files, const Decoration& item, const Material& material) {
  AddMaterial(files, MakeupFolder(item), material);
}

std::string PartPath(const Decoration& item) { return PartStem(item) + ".object.json"; }

std::string MakeupPath(const Decoration& item) {
  return MakeupFolder(item) + "/" + item.assetName + ".mat";
}

// Shop pictures are delivered on use, whatever the item's own delivery.
std::string IconPath(const Decoration& item) {
  return Folder(Delivery::UpdateOnUse) + "/Textures/Shop/Item/" + item.assetName + "_icon.png";
}

std::string BackgroundPath(const Decoration& item) {
  return Folder(Delivery::UpdateOnUse) + "/Textures/Shop/Background/" + item.assetName + ".png";
}

std::string PoseIconPath(const std::string& name) {
  return Folder(Delivery::UpdateOnUse) + "/Textures/Pose/" + name + ".png";
}

std::string TablePath(const std::string& name) {
  return Folder(Delivery::UpdateOnLoad) + "/DataTables/" + name + ".txt";
}

}  // namespace corvane::bake
