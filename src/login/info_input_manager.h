#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "engine/canvas/text_field.h"
#include "shell/core/user_gender.h"
#include "shell/link/profile_replies.h"

namespace corvane {

/// The profile pages. Each answer is stored by the back-end before the next page shows, and the
/// last one leads to the editor.
class InfoInputManager : public Component {
 public:
  enum class InputPage { InviteCode = 0, NickName = 1, Birthday = 2, Gender = 3 };

  /// A real date of ten characters as "2000-01-31", with any separators, before the month of
  /// `today`.
  static bool verifyBirthDay(std::string_view text, std::chrono::year_month today);

  InputPage CurrentPage() const { return _currentPage; }
  /// Nothing for a page before the initial one.
  void SetCurrentPage(InputPage page);
  /// Makes the nickname the first page, and shows it.
  void ingoreInviteCode();

  void onGoClick();
  void onSkipInviteCodeClick() { SetCurrentPage(InputPage::NickName); }
  void onMaleGenderClick() { onGenderSelected(UserGender::Male); }
  void onFemaleGenderClick() { onGenderSelected(UserGender::Famale); }
  void onBackClick();

  void Describe(Fields& fields) override;
  void OnWake() override;
  void OnDisable() override { shown_.Renew(); }

 private:
  void inviteCodeDidInput(const std::string& code);
  void SubmitNickname(const std::string& nickname);
  void SubmitBirthday(const std::string& birthday);
  void onGenderSelected(UserGender gender);
  void EditProfile(std::string_view nickname, UserGender gender, std::string_view birthday,
                   std::function<void(const EditUserResponse&)> stored);

  Ref<TextField> _inputIF;
  Ref<UiText> _errorLabel;
  Ref<UiText> _tipLabel;
  Ref<SceneObject> _inputPanel;
  Ref<SceneObject> _genderPanel;
  Ref<SceneObject> _skipButton;
  Ref<SceneObject> _backButton;
  InputPage _initialPage = InputPage::InviteCode;
  InputPage _currentPage = InputPage::InviteCode;
  Scope shown_;  // Replies that come after the panel has gone are dropped.
};

}  // namespace corvane
