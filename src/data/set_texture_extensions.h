#pragma once

#include <memory>
#include <string>

namespace corvane {

class Material;
class RawImage;
class UiImage;

/// Puts a picture on a target: at once when it is pooled, else when it has come, unless the target
/// is gone or has asked for another by then. On failure the target keeps what it shows.
namespace SetTextureExtensions {

void SetSpriteByResources(UiImage& image, std::string assetPath);
void SetTextureByResources(RawImage& rawImage, std::string assetPath);
void SetTextureByResources(const std::shared_ptr<Material>& material, std::string assetPath);

/// From a web address; with a `saveName`, the picture is also stored in the disk cache.
void SetSpriteByNetWork(UiImage& image, std::string address, const std::string& saveName = {});
void SetTextureByNetwork(RawImage& rawImage, std::string address, const std::string& saveName = {});
/// From the disk cache.
void SetTextureByFileSystem(RawImage& rawImage, std::string name);

// These warn of an empty address or path. The first two keep their pictures in the disk cache.

void SetSpriteByNetworkAsync(UiImage& image, const std::string& address);
void SetTextureByNetworkAsync(RawImage& rawImage, const std::string& address);
void SetTextureByResourcesAsync(RawImage& rawImage, const std::string& assetPath);

}  // namespace SetTextureExtensions
}  // namespace corvane
