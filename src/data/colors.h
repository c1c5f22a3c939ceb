#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/constant.h"
#include "data/json_members.h"
#include "shell/core/user_gender.h"

namespace corvane {

/// One colour card as the back-end offers it.
struct ColorItenm {
  int colorId = 0;  ///< The id of its DecColor row.
  int price = 0;
  int status = 0;  ///< 1 when owned.

  CORVANE_JSON_MEMBERS(ColorItenm, colorId, price, status)
};

struct PanelColorData {
  std::vector<ColorItenm> color_list;

  CORVANE_JSON_MEMBERS(PanelColorData, color_list)
};

struct BuyCustomColorResult {
  int is_show = 0;  ///< Non-zero when the custom colour is unlocked already.
  /// In coins; absent when the reply names none, or one that does not read as a number ("" or
  /// "abc"), which leaves the rest of the reply standing.
  Lenient<int> price;

  /// None when the reply names no price, or a negative one: the back-end would charge its own.
  std::optional<int> KnownPrice() const { return price && *price >= 0 ? price : std::nullopt; }

  CORVANE_JSON_MEMBERS(BuyCustomColorResult, is_show, price)
};

/// One entry of the editor's colour row: a DecColor row joined with its card.
struct PinchColorData {
  explicit PinchColorData(bool isCustomItem = false) : m_isCustomItem(isCustomItem) {}

  /// Runs when the entry is tapped.
  std::function<void(const std::shared_ptr<PinchColorData>& entry, int index)> action;
  bool m_isCustomItem;  ///< The entry that opens the colour wheel.
  int colorId = 0;
  int price = 0;
  int status = 0;          ///< 1 when owned.
  std::string colorValue;  ///< Hexadecimal digits without "#".
  bool colorDefault = false;
  Constant::NodeType faceType{};
  Constant::SubNodeType subFaceType{};
  bool isSelect = false;
  UserGender gender{};
};

/// The colour chosen for an item.
struct ColorItem {
  ColorItem(std::string colorValue, Constant::ColorSource colorSource)
      : source(colorSource), color(std::move(colorValue)) {}

  Constant::ColorSource source;
  std::string color;                               ///< Hexadecimal digits without "#".
  std::shared_ptr<PinchColorData> pinchColorData;  ///< The entry it came from, or null.
};

}  // namespace corvane
