#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/dialog_form.h"

/// Tips, dialogs and the one loading toast. They take texts that are already localised.
namespace corvane::MetaCommon {

void ShowTip(std::string content);
/// Gives the serial id of the dialog, if it opens.
std::optional<int> ShowDialog(std::shared_ptr<DialogFormData> formData);

/// Replaces the toast. An empty text always gets the spinner. With a `duration` above 0, whichever
/// toast is showing after that many seconds is hidden.
void showToast(std::string content = {}, bool hasIndicator = false, float duration = 3);
void hideToast();

/// Closes a form that is open, or one that is loading once it has opened. False for any other id.
bool safeCloseFormByID(std::optional<int> formID, bool ignoreFade = false);
/// Looks for the form every 0.1 s for as long as it is loading, and closes it.
void loopForceCloseLoadingForm(int fromID, bool ignoreFade);

}  // namespace corvane::MetaCommon
