#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/widgets/pinch_panel_base.h"
#include "engine/canvas/layout.h"
#include "ui/select_image_button.h"

namespace corvane {

/// A row of selectable nodes that are all alive at once and that sizes itself to them.
template <class T>
class PinchBaseGroup : public Component {
 public:
  Signal<int> NodeChangeEvent;

  int SelectIndex() const { return _selectIndex; }
  /// An index outside the nodes is stored and selects none.
  void SetSelectIndex(int index) {
    _selectIndex = index;
    if (index < 0 || index >= std::ssize(currentNodes)) return;
    currentSelectNode = currentNodes[index];
    NodeChangeEvent(index);
  }

  void SetController(PinchPanelBase& panel) { PinchController = panel; }
  void ResetContentWidth() { _contentWidth = 0; }
  void AppendContentWidth(float width) {
    _contentWidth += width;
    UpdateGroupSize();
  }
  virtual void UpdateGroupSize() {
    const auto gaps = static_cast<float>(std::max<size_t>(Object().Children().size(), 1) - 1);
    SetGroupRect(padding_.Total().x + _paddingItem * gaps + _contentWidth, 0);
  }
  void SetGroupRect(float width, float height) { UiRect::Of(*this).sizeDelta = {width, height}; }

  void ClearAllChild() {
    while (!Object().Children().empty()) Object().Children().back()->Destroy();
  }
  /// Replaces the children by those of `nodes`, and selects the first.
  void UpdateNode(std::vector<T> nodes) {
    ClearAllChild();
    currentNodes = std::move(nodes);
    ResetContentWidth();
    UpdateNodeReal();
    SetSelectIndex(0);
  }
  /// Makes a child for each of `currentNodes`.
  virtual void UpdateNodeReal() = 0;
  virtual int GetIndexByType(const T& node) = 0;

  void OnStart() override {
    if (const Row* row = Object().template Get<Row>()) {
      padding_ = row->padding;
      _paddingItem = row->spacing;
    }
  }

 protected:
  std::vector<T> currentNodes;
  T currentSelectNode{};
  Ref<PinchPanelBase> PinchController;
  std::map<std::string, Ref<SceneObject>> NodeList;

 private:
  Edges padding_;
  float _paddingItem = 0;
  float _contentWidth = 0;
  int _selectIndex = 0;
};

/// A square button of a `PinchBaseGroup`, selected while the group's index is its own.
class PinchNodeButton final : public SelectImageButton {
 public:
  std::shared_ptr<PanelItem> NodeData;
  int width = 85;

  int ButtonIndex() const { return _buttonIndex; }
  void SetButtonIndex(int index) { clickArge = _buttonIndex = index; }
  void OnNodeStateChange(int index) { SetIsSelect(index == _buttonIndex); }

  void SetGroup(PinchBaseGroup<std::shared_ptr<PanelItem>>& group) {
    groupChanged_ =
        group.NodeChangeEvent.Subscribe(WhileAlive(&PinchNodeButton::OnNodeStateChange));
    UiRect::Of(*this).sizeDelta = Vec2(static_cast<float>(width));
    group.AppendContentWidth(static_cast<float>(width));
  }

 private:
  int _buttonIndex = -1;
  Subscription groupChanged_;
};

}  // namespace corvane
