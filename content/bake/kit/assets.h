#pragma once

// Turns models, materials and pictures into the files that the module loads.

#include <string>

#include "bake/kit/catalogue.h"
#include "bake/kit/job.h"
#include "bake/kit/model.h"

namespace corvane::bake {

/// The layer that everything of an avatar is authored on.
inline constexpr int kAvatarLayer = 7;

/// The template of the animated skeleton, which both avatar templates start from.
inline constexpr const char* kRigPath = "Assets/Game/Package/Entities/Character/rig.object.json";
inline constexpr const char* kAvatarStatesPath = "Assets/Game/Package/Clips/avatar.states.json";

void AddJson(Files& files, const std::string& path, const Json& json);
void AddPicture(Files& files, const std::string& path, const Image& picture);

/// Adds the data table `name`; see `TableText`.
void AddTable(Files& files, const std::string& name, const std::string& text);

/// Adds `material` and its picture to `folder`, and returns the material's path.
std::string AddMaterial(Files& files, const std::string& folder, const Material& material);

/// Adds a wearable part: its template, its model on `Skeleton()`, its materials and its cloth.
void AddPart(Files& files, const Decoration& item, const Model& model);

/// Adds the material of a make-up item, which is named after the item's asset.
void AddMakeup(Files& files, const Decoration& item, const Material& material);

/// The path of a wearable part's template.
std::string PartPath(const Decoration& item);

/// The path of a make-up item's material.
std::string MakeupPath(const Decoration& item);

std::string IconPath(const Decoration& item);
std::string BackgroundPath(const Decoration& item);
std::string PoseIconPath(const std::string& name);
std::string TablePath(const std::string& name);

}  // namespace corvane::bake
