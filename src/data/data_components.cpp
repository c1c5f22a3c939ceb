/*
 * Attaches three components to the given object, then sets the parser on the localization service
 * that GameEntry supplies, so that service must be reachable by then.
 */
#include "data/data_components.h"

#include "data/assert_component.h"
#include "data/dynamic_res_mgr_component.h"
#include "data/texture_set_component.h"
#include "data/xml_localization_helper.h"
#include "shell/core/game_entry.h"

namespace corvane {

void RegisterDataComponents(SceneObject& framework) {
  GameEntry::AddCustom<TextureSetComponent>(framework);
  GameEntry::AddCustom<DynamicResMgrComponent>(framework);
  GameEntry::AddCustom<AssertComponent>(framework);
  GameEntry::Localization().parser = std::make_unique<XmlLocalizationHelper>();
}

}  // namespace corvane
