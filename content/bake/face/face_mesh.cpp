/*
 * Assembles indexed triangle meshes from sheets and other meshes, mirrors a half face into a whole
 * one and derives normals from the triangles. Vertices are only added at the end, so indices
 * already given out stay valid. Mirror reflects everything present, so it belongs after the left
 * half is complete, and Smooth after Mirror, or the vertices on the middle line would lean to one
 * side.
 */
#include "bake/face/face_mesh.h"

#include <algorithm>
#include <cmath>

namespace corvane::bake {

// The lid angle and offset stay as they are, because both eyes are described by the left eye's
// outline.
FaceVertex Mirrored(FaceVertex vertex) {
  vertex.position.x = -vertex.position.x;
  vertex.anchor.x = -vertex.anchor.x;
  vertex.normal.x = -vertex.normal.x;
  return vertex;
}

unsigned FaceMesh::AddSheet(int rows, int columns, bool closed,
                            const std::function<FaceVertex(int, int)>& vertexAt) {
  const auto first = static_cast<unsigned>(vertices.size());
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) vertices.push_back(vertexAt(row, column));
  }
  // In a closed sheet the column after the last wraps to 0, so 8 columns make 8 quads a row
  // instead of 7.
  const auto index = [&](int row, int column) { return first + row * columns + column % columns; };
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column < columns - (closed ? 0 : 1); ++column) {
      triangles.emplace_back(index(row, column), index(row, column + 1),
                             index(row + 1, column + 1));
      triangles.emplace_back(index(row, column), index(row + 1, column + 1),
                             index(row + 1, column));
    }
  }
  return first;
}

void FaceMesh::Append(const FaceMesh& other) {
  const auto first = static_cast<unsigned>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const glm::uvec3 triangle : other.triangles) triangles.push_back(triangle + first);
}

void FaceMesh::Mirror() {
  std::vector<unsigned> twins(vertices.size());
  // The bound is the size of `twins`, since `vertices` grows inside the loop.
  for (unsigned i = 0; i < twins.size(); ++i) {
    const bool shared = std::abs(vertices[i].position.x) < 1e-6f;
    twins[i] = shared ? i : static_cast<unsigned>(vertices.size());
    if (!shared) vertices.push_back(Mirrored(vertices[i]));
  }
  // Iterates over a copy because the loop appends to `triangles`. Reflection reverses the winding,
  // so two corners are swapped to keep the twins facing outwards.
  for (const glm::uvec3 t : std::vector(triangles)) {
    triangles.emplace_back(twins[t.x], twins[t.z], twins[t.y]);
  }
}

// `offsets` is either empty or holds one entry for each vertex.
std::vector<vec3> FaceMesh::Normals(const std::vector<vec3>& offsets) const {
  const auto at = [&](unsigned i) {
    return vertices[i].position + (offsets.empty() ? vec3(0) : offsets[i]);
  };
  // The tiny start value keeps a vertex without triangles from being normalised at length zero; it
  // faces forward instead.
  std::vector<vec3> normals(vertices.size(), vec3(0, 0, 1e-12f));
  for (const glm::uvec3 t : triangles) {
    // The product's length is twice the triangle's area, so large triangles weigh more.
    const vec3 area = glm::cross(at(t.y) - at(t.x), at(t.z) - at(t.x));
    for (int corner = 0; corner < 3; ++corner) normals[t[corner]] += area;
  }
  for (vec3& normal : normals) normal = glm::normalize(normal);
  return normals;
}

void FaceMesh::Smooth() {
  const std::vector<vec3> normals = Normals();
  for (size_t i = 0; i < normals.size(); ++i) vertices[i].normal = normals[i];
}

}  // namespace corvane::bake
