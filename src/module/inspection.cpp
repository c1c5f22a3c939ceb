#include "module/inspection.h"

#include <cmath>
#include <string>
#include <typeinfo>
#include <utility>

#include "avatar/base_entity_logic.h"
#include "engine/canvas/widget_list.h"
#include "engine/core/type_name.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/texture.h"
#include "engine/scene/world.h"
#include "framework/entity_manager.h"
#include "framework/form_manager.h"
#include "framework/procedure_machine.h"

namespace corvane {
namespace {

template <class T>
std::string ClassOf(const T* object) {
  return object ? TypeName(typeid(*object)) : std::string();
}

int TypeIdOf(const EntityLogic* entity) {
  const auto* logic = dynamic_cast<const BaseEntityLogic*>(entity);
  return logic && logic->Record() ? logic->Record()->TypeId : 0;
}

api::Snapshot::Widget Describe(WidgetInfo&& widget) {
  const glm::ivec2 corner(glm::round(widget.rect.Min()));
  const glm::ivec2 size = glm::ivec2(glm::round(widget.rect.Max())) - corner;
  return {.name = widget.object->name,
          .form = ClassOf(widget.object->GetInParents<FormLogic>()),
          .x = corner.x,
          .y = corner.y,
          .width = size.x,
          .height = size.y,
          .text = std::move(widget.text),
          .image = std::move(widget.image),
          .click = std::move(widget.click)};
}

}  // namespace

api::Snapshot TakeSnapshot(SceneObject& framework) {
  api::Snapshot state;
  state.procedure = ClassOf(framework.Require<ProcedureMachine>().Current());
  for (const FormLogic* form : framework.Require<FormManager>().OpenForms()) {
    state.forms.push_back(ClassOf(form));
  }
  for (WidgetInfo& widget : ListWidgets()) state.widgets.push_back(Describe(std::move(widget)));
  for (const EntityLogic* entity : framework.Require<EntityManager>().ShownEntities()) {
    state.entities.push_back(
        {entity->Id(), ClassOf(entity), TypeIdOf(entity), entity->Object().LocalScale().x});
  }
  const DrawStats& drawn = Service<Graphics>().Stats();
  state.stats = {static_cast<int>(Service<World>().ObjectCount()), Texture::LiveCount(),
                 drawn.drawCalls, drawn.triangles};
  return state;
}

}  // namespace corvane
