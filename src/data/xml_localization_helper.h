#pragma once

#include <string_view>

#include "framework/localizer.h"

namespace corvane {

/// Reads dictionaries of this form, taking every `Dictionary` of the store's language:
///
///     <Dictionaries>
///       <Dictionary Language="English"><String Key="Pay_Success" Value="Paid" /></Dictionary>
///     </Dictionaries>
class XmlLocalizationHelper : public DictionaryParser {
 public:
  /// False for text that is not well-formed XML, a missing attribute, and a key that is empty or
  /// repeated; `refusal` then says which, and where.
  bool ParseData(StringStore& store, std::string_view text, const UserData& userData) override;
};

}  // namespace corvane
