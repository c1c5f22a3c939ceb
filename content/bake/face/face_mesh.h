#pragma once

#include <functional>
#include <vector>

#include "bake/kit/shape.h"

namespace corvane::bake {

/// What a vertex of the face belongs to: shapes move each kind in its own way.
enum class Tissue {
  Skin,
  Ear,
  Lash,
  Sclera,
  Iris,
  Glint,
  Cavity,
  UpperTeeth,
  LowerTeeth,
  Tongue,
  Brow
};

struct FaceVertex {
  vec3 position{0};
  Tissue tissue = Tissue::Skin;
  /// Linear, multiplied by the material.
  vec3 color{1};
  /// The point of the face plane whose movements the vertex shares.
  vec2 anchor{position};
  /// Where it is tied to the eye's outline, and how far outside it.
  float lidAngle = 0, lidOffset = 0;
  /// How closely it follows the lid: 0 to 1.
  float lidHold = 0;
  vec3 normal{0};
};

/// The same vertex on the other side of the face.
FaceVertex Mirrored(FaceVertex vertex);

struct FaceMesh {
  std::vector<FaceVertex> vertices;
  std::vector<glm::uvec3> triangles;

  /// Adds a sheet of vertices and answers the index of its first. Seen from outside, rows advance
  /// a quarter turn counter-clockwise from columns. `closed` joins the last column to the first.
  unsigned AddSheet(int rows, int columns, bool closed,
                    const std::function<FaceVertex(int row, int column)>& vertexAt);
  void Append(const FaceMesh& other);
  /// Adds the mirror image, sharing the vertices that lie on x = 0.
  void Mirror();
  /// Smooth normals of the vertices when each is moved by its offset; none leaves them at rest.
  std::vector<vec3> Normals(const std::vector<vec3>& offsets = {}) const;
  /// Gives every vertex the normal of the triangles around it.
  void Smooth();
};

}  // namespace corvane::bake
