/*
 * Plain records for the JSON that describes users, nested the way the replies are. Each struct
 * names its fields a second time in CORVANE_JSON_MEMBERS, so a new field has to be added to the
 * declaration and to that list. Nested objects are mostly optional and must be tested before use,
 * while numbers and texts simply start at 0 or empty.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/json_members.h"

namespace corvane {

struct EditUserResponse {
  std::string suggest_name;

  CORVANE_JSON_MEMBERS(EditUserResponse, suggest_name)
};

struct CheckNameResponse {
  std::string suggest_nickname;

  CORVANE_JSON_MEMBERS(CheckNameResponse, suggest_nickname)
};

// The counts start at 0, so only the optional around this struct in ProfileBean can tell missing
// counts from real zeros.
struct CountInfo {
  int following_count = 0;
  int follower_count = 0;
  int friend_count = 0;
  int like_count = 0;

  CORVANE_JSON_MEMBERS(CountInfo, following_count, follower_count, friend_count, like_count)
};

struct VirtualInfo {
  std::string image;
  std::string url;
  // Held apart from UserIfo::sex; nothing here keeps the two in step.
  int virtual_sex = 0;
  std::string wearing;

  CORVANE_JSON_MEMBERS(VirtualInfo, image, url, virtual_sex, wearing)
};

// Has no fields, so ExtInfo::kol says no more than whether a value is present.
struct Kol {
  CORVANE_JSON_MEMBERS(Kol)
};

struct ExtInfo {
  std::string chat_bubble;
  int current_integral = 0;
  std::string current_room_title;
  std::string current_roomid;
  std::string duration_url;
  int identity = 0;
  int is_new_user = 0;
  int is_send_followmsg = 0;
  std::optional<Kol> kol;

  CORVANE_JSON_MEMBERS(ExtInfo, chat_bubble, current_integral, current_room_title, current_roomid,
                       duration_url, identity, is_new_user, is_send_followmsg, kol)
};

/// A user's profile in the social back-end.
struct UserIfo {
  int age = 0;
  std::string avatar_border_url;
  std::string badge_url;
  std::string big_face;
  std::string birthday;
  std::string code_progress;
  std::string company;
  std::string constellation;
  std::string countryCode;
  std::string countryname;
  int diamond = 0;
  std::optional<ExtInfo> ext_info;
  std::string face;
  int gold = 0;
  std::vector<std::string> interests;
  int invite_code_numbers = 0;
  int is_certification = 0;
  std::string nickname;
  std::string professional;
  int reg_type = 0;
  std::string room_income;
  std::string school;
  int setcode = 0;
  // A number here but text in UserInfoModel, so the two cannot be copied across without
  // conversion.
  int sex = 0;
  std::string short_id;
  int soul_degree = 0;
  std::string soul_info;
  int switch_type = 0;
  std::string uid;
  std::string usign;
  std::optional<VirtualInfo> virtual_info;
  int whether_invited_interests = 0;
  int whether_invited_soul = 0;
  int whether_invited_usign = 0;

  CORVANE_JSON_MEMBERS(UserIfo, age, avatar_border_url, badge_url, big_face, birthday,
                       code_progress, company, constellation, countryCode, countryname, diamond,
                       ext_info, face, gold, interests, invite_code_numbers, is_certification,
                       nickname, professional, reg_type, room_income, school, setcode, sex,
                       short_id, soul_degree, soul_info, switch_type, uid, usign, virtual_info,
                       whether_invited_interests, whether_invited_soul, whether_invited_usign)
};

// The two halves are independent: a profile may be present without its counts, and the other way
// round.
struct ProfileBean {
  std::optional<UserIfo> user_info;
  std::optional<CountInfo> count_info;

  CORVANE_JSON_MEMBERS(ProfileBean, user_info, count_info)
};

struct UserInfoModel {
  /// `sex` as a number; 0 when it is empty or no number.
  int getGender() const;

  std::string uid;
  std::string face;
  std::string nickname;
  std::string birthday;
  // Kept as the text received; through getGender "1" gives 1, while "0" and an empty text both
  // give 0.
  std::string sex;

  CORVANE_JSON_MEMBERS(UserInfoModel, uid, face, nickname, birthday, sex)
};

struct UserModel {
  std::optional<UserInfoModel> user_info;

  CORVANE_JSON_MEMBERS(UserModel, user_info)
};

// Two optionals lie between this reply and the user's fields: test `user`, then its `user_info`,
// before reading a uid.
struct UserInfoResponsData {
  std::optional<UserModel> user;

  CORVANE_JSON_MEMBERS(UserInfoResponsData, user)
};

struct UserItemInfo {
  std::string uid;
  std::string face;
  std::string uname;

  CORVANE_JSON_MEMBERS(UserItemInfo, uid, face, uname)
};

// Each entry carries its own uid, so entries can be matched to users without relying on their
// order. The list is empty by default.
struct BatchUsersInfoResponse {
  std::vector<UserItemInfo> users;

  CORVANE_JSON_MEMBERS(BatchUsersInfoResponse, users)
};

}  // namespace corvane
