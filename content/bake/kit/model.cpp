/*
 * Appends a chain of joints to a model and notes where it starts.
 */
#include "bake/kit/model.h"

namespace corvane::bake {

int AddSpringChain(Model& model, const std::string& name, int parent,
                   const std::vector<vec3>& points) {
  const int first = static_cast<int>(model.joints.size());
  for (int i = 0; i < std::ssize(points); ++i) {
    // With 10 joints there already, three points become joints 10, 11 and 12, whose parents are
    // `parent`, 10 and 11.
    model.joints.push_back(
        {name + "_" + std::to_string(i), i == 0 ? parent : first + i - 1, points[i]});
  }
  model.springs.push_back(first);
  return first;
}

}  // namespace corvane::bake
