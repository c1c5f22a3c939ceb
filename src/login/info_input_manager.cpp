#include "login/info_input_manager.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "login/login_request.h"
#include "login/login_steps.h"
#include "shell/core/game_entry.h"
#include "shell/core/user_account.h"
#include "shell/link/web_service.h"
#include "ui/meta_common_ui.h"

namespace corvane {
namespace {

using enum InfoInputManager::InputPage;

constexpr std::string_view kPageNames[] = {"InviteCode", "NickName", "Birthday", "Gender"};
constexpr std::string_view kQuestions[] = {"Login_Input_InviteCode", "Login_Input_NickName",
                                           "Login_Input_Birthday", "Login_Input_Gender"};
constexpr size_t kDateLength = 10;
constexpr size_t kDateDigits = 8;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t CountDigits(std::string_view text) {
  return static_cast<size_t>(std::ranges::count_if(text, IsDigit));
}

/// Of more than eight digits, those just typed, before the caret, give way.
void DropExtraDigits(FieldEdit& edit) {
  size_t extra = CountDigits(edit.text) - std::min(CountDigits(edit.text), kDateDigits);
  for (size_t at = edit.caret; extra > 0 && at > 0; --at) {
    if (!IsDigit(edit.text[at - 1])) continue;
    edit.text.erase(at - 1, 1);
    --edit.caret;
    --extra;
  }
  for (; extra > 0; --extra) edit.text.erase(edit.text.find_last_of("0123456789"), 1);
}

/// Lays the digits out as 2000-01-31, the dashes following them: a dash closes a whole year or
/// month when digits follow it, or when the change added a digit or left a dash there. The caret
/// stays after the same digits, and goes past the dash that follows them when the change added a
/// digit or the caret stood after a dash.
void LayOutDate(FieldEdit& edit) {
  DropExtraDigits(edit);
  const std::string& text = edit.text;
  const size_t digitsBeforeCaret = CountDigits(std::string_view(text).substr(0, edit.caret));
  const bool grew = CountDigits(text) > CountDigits(edit.before);
  const bool afterDash = edit.caret > 0 && !IsDigit(text[edit.caret - 1]);
  const bool endsInDash = !text.empty() && !IsDigit(text.back());
  std::string date;
  size_t caret = 0, digits = 0;
  for (const char c : text) {
    if (!IsDigit(c)) continue;
    if (digits == 4 || digits == 6) date += '-';
    date += c;
    if (++digits == digitsBeforeCaret) caret = date.size();
  }
  if ((digits == 4 || digits == 6) && (grew || endsInDash)) date += '-';
  if (caret > 0 && caret < date.size() && date[caret] == '-' && (grew || afterDash)) ++caret;
  edit.text = std::move(date);
  edit.caret = caret;
}

/// Where each character of the UTF-8 `text` starts, then where the text ends.
std::vector<size_t> CharacterStarts(std::string_view text) {
  std::vector<size_t> starts;
  for (size_t at = 0; at < text.size(); ++at) {
    if ((text[at] & 0xC0) != 0x80) starts.push_back(at);
  }
  starts.push_back(text.size());
  return starts;
}

std::chrono::year_month LocalMonth() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1);
}

}  // namespace

bool InfoInputManager::verifyBirthDay(std::string_view text, std::chrono::year_month today) {
  const std::vector<size_t> starts = CharacterStarts(text);
  if (starts.size() != kDateLength + 1) return false;
  const auto number = [&](size_t at, size_t digits) {
    return TryParseInt(text.substr(starts[at], starts[at + digits] - starts[at])).value_or(0);
  };
  const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
  if (year < 1 || month < 1 || day < 1) return false;
  const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
  return date.ok() && date.year() / date.month() < today;
}

void InfoInputManager::Describe(Fields& fields) {
  fields.Add("_inputIF", _inputIF);
  fields.Add("_errorLabel", _errorLabel);
  fields.Add("_tipLabel", _tipLabel);
  fields.Add("_inputPanel", _inputPanel);
  fields.Add("_genderPanel", _genderPanel);
  fields.Add("_skipButton", _skipButton);
  fields.Add("_backButton", _backButton);
  fields.AddHandler("onGoClick", &InfoInputManager::onGoClick);
  fields.AddHandler("onSkipInviteCodeClick", &InfoInputManager::onSkipInviteCodeClick);
  fields.AddHandler("onMaleGenderClick", &InfoInputManager::onMaleGenderClick);
  fields.AddHandler("onFemaleGenderClick", &InfoInputManager::onFemaleGenderClick);
  fields.AddHandler("onBackClick", &InfoInputManager::onBackClick);
}

void InfoInputManager::OnWake() { SetCurrentPage(InviteCode); }

void InfoInputManager::ingoreInviteCode() {
  _initialPage = NickName;
  SetCurrentPage(NickName);
}

void InfoInputManager::SetCurrentPage(InputPage page) {
  if (page < _initialPage) return;
  if (page != _initialPage || page < _currentPage)
    LoginSteps::SlideIn(Object(), page >= _currentPage);
  _backButton->SetActive(page > _initialPage);
  _currentPage = page;

  _inputPanel->SetActive(page != Gender);
  _genderPanel->SetActive(page == Gender);
  _skipButton->SetActive(page == InviteCode);
  _inputIF->placeholder = page == Birthday ? "2000-01-01" : "";
  _inputIF->characterLimit = page == Birthday ? kDateLength : 100;
  _inputIF->keyboard = page == Birthday ? KeyboardType::NumberPad : KeyboardType::Default;
  // A number pad types its own script's digits; the date is kept, checked and sent in 0 to 9,
  // and always laid out, so that it is sent only with its dashes in place.
  _inputIF->digitsOnly = page == Birthday;
  _inputIF->layout = page == Birthday ? &LayOutDate : nullptr;
  _inputIF->SetText("");
  _errorLabel->text.clear();
  _tipLabel->text = GameEntry::Localized(kQuestions[static_cast<int>(page)]);
}

void InfoInputManager::onBackClick() {
  if (_currentPage == InviteCode) return LogInfo("onBackClick");
  SetCurrentPage(static_cast<InputPage>(static_cast<int>(_currentPage) - 1));
  LogInfo("onBackClick ok{}", kPageNames[static_cast<int>(_currentPage)]);
}

void InfoInputManager::onGoClick() {
  const std::string text = _inputIF->Text();
  if (_currentPage == InviteCode) return inviteCodeDidInput(text);
  if (_currentPage == NickName) return SubmitNickname(text);
  if (_currentPage == Birthday) return SubmitBirthday(text);
}

void InfoInputManager::inviteCodeDidInput(const std::string& code) {
  if (code.empty()) return;
  const auto onReply = [this](const auto&, const std::optional<WebError>& error) {
    MetaCommon::hideToast();
    if (!error) return SetCurrentPage(NickName);
    _errorLabel->text = "invite code error!";
  };
  LoginSteps::ShowWaiting();
  LoginRequest::ShareInstence().requestVerifyInviteCode(code, shown_.Guard(onReply));
}

void InfoInputManager::SubmitNickname(const std::string& nickname) {
  EditProfile(nickname, SignedInUser().gender(), SignedInUser().birthday,
              [this, nickname](const EditUserResponse& reply) {
                if (!reply.suggest_name.empty()) {
                  _errorLabel->text = "suggeste name is " + reply.suggest_name;
                  return;
                }
                SignedInUser().setNickname(nickname);
                SetCurrentPage(Birthday);
              });
}

void InfoInputManager::SubmitBirthday(const std::string& birthday) {
  if (!verifyBirthDay(birthday, LocalMonth())) return LoginSteps::ShowTip("Login_BirthDay");
  EditProfile(SignedInUser().nickname(), SignedInUser().gender(), birthday,
              [this, birthday](const EditUserResponse&) {
                SignedInUser().birthday = birthday;
                SetCurrentPage(Gender);
              });
}

void InfoInputManager::onGenderSelected(UserGender gender) {
  EditProfile(SignedInUser().nickname(), gender, SignedInUser().birthday,
              [this, gender](const EditUserResponse&) {
                SignedInUser().setGender(gender);
                LoginSteps::GoToEditor(Object());
              });
}

void InfoInputManager::EditProfile(std::string_view nickname, UserGender gender,
                                   std::string_view birthday,
                                   std::function<void(const EditUserResponse&)> stored) {
  const auto onReply = [this, stored](const auto& reply, const std::optional<WebError>& error) {
    MetaCommon::hideToast();
    if (!error) return stored(reply ? *reply : EditUserResponse());
    _errorLabel->text = "request error!";
  };
  LoginSteps::ShowWaiting();
  WebService::ShareInstence().eidtUserInfo(nickname, std::to_string(static_cast<int>(gender)),
                                           birthday, shown_.Guard(onReply));
}

}  // namespace corvane
