#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/io/asset.h"
#include "engine/scene/scene_object.h"

namespace corvane {

struct FieldValue;

/// A layer, by its number or name. Throws for one that does not exist.
int ReadLayer(const FieldValue& source);

/// Builds the objects that a template's root `node` describes; nested templates are already written
/// out. The new root is inactive, and is called `defaultName` unless the node names it. Throws an
/// `Error` that names the object, the component and the field at fault.
SceneObject& BuildTree(const Json& node, const AssetSet& assets, const std::string& defaultName);

}  // namespace corvane
