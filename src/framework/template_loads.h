#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace corvane {

class SceneObject;

/// The templates that a manager is waiting for, each under an id of the manager's choosing.
class TemplateLoads : public Tracked {
 public:
  /// Called from the frame loop. The load no longer counts as under way in `built` and `failed`.
  struct Callbacks {
    /// Gets a fresh, inactive instance. Throwing destroys it and fails the load.
    std::function<void(SceneObject&)> built;
    /// The message names the template.
    std::function<void(const std::string& message)> failed;
    std::function<void(const std::string& path, int loadedCount, int totalCount)> dependencyLoaded;
  };

  void Begin(int id, const std::string& path, Callbacks callbacks);
  /// No callback of that load is called any more. An unknown id is ignored.
  void Cancel(int id);
  void CancelAll();

  bool Has(int id) const { return loads_.contains(id); }
  bool HasPath(std::string_view path) const;

 private:
  struct Load {
    std::string path;
    int request = 0;
  };

  std::map<int, Load> loads_;
};

}  // namespace corvane
