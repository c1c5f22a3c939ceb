#pragma once

#include <string_view>

namespace corvane {

enum class OutReportType { ORT_Unknown = 0, ORT_Basic = 1, ORT_Exception = 2 };

/// How much of a usage report's position path is filled in.
enum class OutReportHierarchy {
  ORH_Unknown = 0,
  ORH_Hierarchy_1,  ///< The page.
  ORH_Hierarchy_2,  ///< A button on it.
  ORH_Hierarchy_3,  ///< An entry of the button's panel.
  ORH_Hierarchy_4,  ///< A sub-entry of that.
  ORH_Hierarchy_5,  ///< A colour of that.
};

enum class OutReportPosition { ORP_Unknown = 0, ORP_Self, ORP_Other, ORP_Nightclub };

enum class OutReportBtn {
  ORN_Unknown = 0,
  ORN_History,
  ORN_Photograph,
  ORN_Zoom,
  ORN_Sex,
  ORN_Dressup,
  ORN_Save,
  ORN_Nightclub,
  ORN_Live,
  ORN_Pinch,
  ORN_ColorCard,
  ORN_ColorCustom,
  ORN_ColorCustomSuccess,
};

enum class OutReportFuncPanel {
  ORFP_Unknown = 0,
  ORFP_History,
  ORFP_Photograph,
  ORFP_Color,
  ORFP_Sex,
  ORFP_Tab_One,
  ORFP_Tab_Two,
};

/// The words that reports are made of. A value without a word gives the empty text; the three
/// colour buttons have none.
namespace DataConvert {

std::string_view OnPositionConvert2String(OutReportPosition position);
std::string_view OnBtnConvert2String(OutReportBtn btn);
std::string_view OnBtnConvert2BtnNameString(OutReportBtn btn);
std::string_view OnFuncPanelConvert2String(OutReportFuncPanel funcPanel);

}  // namespace DataConvert
}  // namespace corvane
