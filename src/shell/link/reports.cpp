/*
 * Turns report enumerators into words by their place in a list, so each list must follow the order
 * of its enum without gaps.
 */
#include "shell/link/reports.h"

#include <cstddef>
#include <initializer_list>

namespace corvane::DataConvert {
namespace {

/// `words` starts at the enumerator with the value 1.
template <class Enum>
std::string_view WordFor(Enum value, std::initializer_list<std::string_view> words) {
  // The value 0 wraps round to the largest size_t, so one bounds check covers both ends.
  // ORN_Pinch, 9, takes index 8 and gives "btn_9"; ORN_ColorCard, 10, falls outside and gives the
  // empty text.
  const size_t index = static_cast<size_t>(value) - 1;
  return index < words.size() ? words.begin()[index] : std::string_view();
}

}  // namespace

std::string_view OnPositionConvert2String(OutReportPosition position) {
  return WordFor(position, {"avatarspace_self", "avatarspace_other", "avatarspace_nightclub"});
}

std::string_view OnBtnConvert2String(OutReportBtn btn) {
  return WordFor(btn,
                 {"btn_1", "btn_2", "btn_3", "btn_4", "btn_5", "btn_6", "btn_7", "btn_8", "btn_9"});
}

std::string_view OnBtnConvert2BtnNameString(OutReportBtn btn) {
  return WordFor(btn, {"history", "photograph", "zoom", "sex", "dressup", "save", "nightclub",
                       "live", "pinch"});
}

std::string_view OnFuncPanelConvert2String(OutReportFuncPanel funcPanel) {
  return WordFor(funcPanel, {"funcpanel_history", "funcpanel_photograph", "funcpanel_color",
                             "funcpanel_sex", "funcpanel_tab_one", "funcpanel_tab_two"});
}

}  // namespace corvane::DataConvert
