#pragma once

#include <memory>

#include "data/catalogue.h"
#include "data/colors.h"
#include "ui/ugui_form.h"

namespace corvane {

/// What the editor's widgets need of the main panel.
class PinchPanelBase : public UGuiForm {
 public:
  virtual void OnNodeClick(int nodeIndex) = 0;
  virtual void OnSubNodeClick(int subNodeIndex) = 0;
  /// A tap that has passed the grid's checks; `index` is the cell's position.
  virtual void OnItemDecClick(int itemID, const std::shared_ptr<DecorationItem>& item,
                              int index) = 0;
  /// Whether the avatar of the signed-in user's gender exists and has been assembled once.
  virtual bool IsOwnAvatarAssembled() const = 0;

  std::shared_ptr<ShopPanelResponse> _panelData;  ///< The catalogue; null until it arrives.
  /// The reply of the custom colour's free test; null until it arrives.
  std::shared_ptr<BuyCustomColorResult> buyCustomColorResult;
  /// While false, the grid takes no tap for an assembled avatar.
  bool isDecChangeFinish = true;
};

}  // namespace corvane
