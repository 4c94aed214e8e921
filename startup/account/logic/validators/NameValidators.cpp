/*
 * Turns name checks into tasks that yield true or fail with a ValidationException carrying
 * localized text. The validators that need stored data start the read and hand its task to a
 * coroutine helper, which awaits it and judges the name. The local rules use the plain boolean
 * tests defined here and report a miss through NameRuleFailed. Both routes end in the two Fail
 * functions, which look the key up in kUserProfileTable.
 */
#include "startup/account/logic/validators/NameValidators.h"

#include <regex>

#include "engine/base/Exceptions.h"
#include "engine/text/LocalizedString.h"
#include "framework/actions/ValidationException.h"

namespace VNT::Account {

namespace {

Engine::Task<bool> RequireAllowed(Engine::Task<bool> check, const char* key) {
  bool allowed = co_await check;
  if (!allowed) FailNameRule(key);
  co_return true;
}

// The name is taken by value so that the coroutine frame owns it across the suspension. With no
// current user there is nothing to compare, so the rule passes.
Engine::Task<bool> RequireOtherUserName(Engine::Task<UserPtr> current, std::string name) {
  UserPtr user = co_await current;
  if (user && user->name == name) FailNameRule(internal::UserKeys::kSameName);
  co_return true;
}

Engine::Task<bool> RequireOtherFranchiseName(Engine::Task<UserPtr> current,
                                             std::shared_ptr<IFranchiseDataSource> dataSource, std::string name) {
  UserPtr user = co_await current;
  // Unlike the user rule, a missing user cannot pass here, since the list is fetched by the user's
  // id.
  if (!user) throw Engine::InvalidOperationException("There is no current user to compare the franchise name with.");
  FranchiseList franchises = co_await dataSource->GetAllAsync(user->id);
  // A null first entry counts as an empty list, which keeps the name comparison below from
  // dereferencing it.
  if (!franchises || franchises->empty() || !franchises->front())
    throw Engine::InvalidOperationException("Sequence contains no elements");
  if (franchises->front()->name == name) FailNameRule(internal::FranchiseKeys::kSameName);
  co_return true;
}

}  // namespace

void FailNameRule(const char* key) {
  throw Orvex::Actions::ValidationException(Engine::LocalizedString(kUserProfileTable, key).GetLocalizedString());
}

void FailNameLengthRule(const char* key) {
  throw Orvex::Actions::ValidationException(Engine::LocalizedString(kUserProfileTable, key)
                                                .GetLocalizedString({kNameLengthRange.first, kNameLengthRange.second}));
}

// Both Fail functions always throw, so the catch is the only way out and the caller gets a failed
// task, not an exception.
Engine::Task<bool> NameRuleFailed(const char* key, bool withLengthRange) {
  try {
    if (withLengthRange) FailNameLengthRule(key);
    FailNameRule(key);
  } catch (...) {
    return Engine::Task<bool>::FromException(std::current_exception());
  }
}

std::size_t BaseCharacterLengthValidator::Utf16Length(const std::string& input) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < input.size();) {
    const auto lead = static_cast<unsigned char>(input[i]);
    // The lead byte's high bits give the sequence length: 0xE2 >> 4 is 0xE, so 3 bytes. A stray
    // continuation byte such as 0x82 fits no pattern and gives 0.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    bool wellFormed = length > 0 && i + length <= input.size();
    for (std::size_t k = 1; wellFormed && k < length; ++k)
      wellFormed = (static_cast<unsigned char>(input[i + k]) & 0xC0) == 0x80;
    if (!wellFormed) {
      ++units;  // one replacement character
      // Only one byte is skipped, so the next is tried as a lead itself: a text ending in the cut
      // sequence E2 82 counts two.
      ++i;
      continue;
    }
    units += length == 4 ? 2 : 1;
    i += length;
  }
  return units;
}

bool BaseCharacterLengthValidator::IsInputValid(const std::string& input, std::pair<int, int> range) {
  // The cast to a signed type keeps the comparison with the int bounds signed.
  const auto length = static_cast<long long>(Utf16Length(input));
  return range.first <= length && length <= range.second;
}

bool BaseRegexValidator::IsInputValid(const std::string& input, const std::string& regex) {
  return std::regex_search(input, std::regex(regex, std::regex::ECMAScript));
}

Engine::Task<bool> BaseUserNameAllowedValidator::ValidateAsync(std::string input) {
  return RequireAllowed(_dataSource->ValidateNameAsync(std::move(input)), internal::UserKeys::kDisallowed);
}

Engine::Task<bool> BaseFranchiseNameAllowedValidator::ValidateAsync(std::string input) {
  return RequireAllowed(_dataSource->ValidateNameAsync(std::move(input)), internal::FranchiseKeys::kDisallowed);
}

Engine::Task<bool> BaseUserSameNameValidator::ValidateAsync(std::string input) {
  return RequireOtherUserName(_dataSource->GetCurrentAsync(), std::move(input));
}

Engine::Task<bool> BaseFranchiseSameNameValidator::ValidateAsync(std::string input) {
  return RequireOtherFranchiseName(_getCurrentUser->ProcessAsync(), _dataSource, std::move(input));
}

}  // namespace VNT::Account
