/*
 * Reads edges from a field; the pair [8, 4] gives 8 left and right, 4 top and bottom.
 */
#include "engine/canvas/edges.h"

#include "engine/scene/fields.h"

namespace corvane {

void ReadField(const FieldValue& source, Edges& edges) {
  const bool pair = source.IsList() && source.Elements().size() == 2;
  const Vec4 sides = pair ? Vec4(source.As<Vec2>(), source.As<Vec2>()) : source.As<Vec4>();
  edges = {sides[0], sides[1], sides[2], sides[3]};
}

}  // namespace corvane
