#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/json_members.h"
#include "data/outfit.h"

namespace corvane {

/// Accepts any reply content.
struct DefaultResponse {
  CORVANE_JSON_MEMBERS(DefaultResponse)
};

struct UploadAvatarResponse {
  std::string from;
  std::string url;  ///< The address of the uploaded picture.

  CORVANE_JSON_MEMBERS(UploadAvatarResponse, from, url)
};

struct UploadResponse {
  int status = 0;

  CORVANE_JSON_MEMBERS(UploadResponse, status)
};

struct ResourcePathResponse {
  std::string path;  ///< The address of the version file.

  CORVANE_JSON_MEMBERS(ResourcePathResponse, path)
};

/// A buff item that came with a purchase.
struct ItemInfo {
  int itemid = 0;
  int after_expiration = 0;
  int afternum = 0;
  int elapsed_time = 0;

  CORVANE_JSON_MEMBERS(ItemInfo, itemid, after_expiration, afternum, elapsed_time)
};

struct PayResponse {
  std::vector<ItemInfo> buffinfo;

  CORVANE_JSON_MEMBERS(PayResponse, buffinfo)
};

struct PinchHistoryResponse {
  std::vector<std::shared_ptr<WearingData>> data;

  CORVANE_JSON_MEMBERS(PinchHistoryResponse, data)
};

}  // namespace corvane
