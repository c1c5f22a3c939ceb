/*
 * Registers the editor's widget components with the engine, so that templates can name them, and
 * describes the field of the component that holds the item cell's template.
 */
#include "editor/widgets/editor_widgets.h"

#include "editor/widgets/color_custom_group.h"
#include "editor/widgets/pinch_base_group.h"
#include "editor/widgets/pinch_color_panel_form.h"
#include "editor/widgets/pinch_color_panel_item.h"
#include "editor/widgets/pinch_history_scroll_list.h"
#include "editor/widgets/pinch_item_dec.h"
#include "editor/widgets/pinch_item_group.h"
#include "editor/widgets/pinch_layout_group.h"
#include "editor/widgets/pinch_node_group.h"
#include "editor/widgets/pinch_sex_group.h"
#include "editor/widgets/pinch_sub_node_group.h"
#include "engine/scene/component_registry.h"

namespace corvane {

void UITemplateComponent::Describe(Fields& fields) {
  fields.Add("pinchItemTemplate", pinchItemTemplate);
}

// A template can name only what is registered, so call this before loading one that uses these
// widgets. A new component of this folder that templates are to name has to join one of these
// lists.
void RegisterEditorWidgets() {
  RegisterComponents<PinchItemGroup, PinchItemListBank, PinchItemDec, PinchColorPanelItem,
                     UITemplateComponent>();
  RegisterComponents<PinchNodeGroup, PinchNodeListData, PinchNodeListItem, PinchNodeButton>();
  RegisterComponents<PinchSubNodeGroup, PinchSubNodeListData, PinchSubNodeListItem>();
  RegisterComponents<PinchSexGroup, PinchSexItem, PinchHistoryScrollList, PinchHistoryItem>();
  RegisterComponents<ColorCustomGroup, PinchLayoutGroup, PinchColorPanelForm,
                     PinchColorPanelGroup>();
}

}  // namespace corvane
