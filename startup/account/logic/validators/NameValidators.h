#pragma once
// The name rules of the account's four name actions. A rule passes (true) or fails with
// ValidationException whose message is the rule's text from the string table "UserProfile",
// already localized; no rule answers false. The registrator attaches them in this order, which is
// the order they run, so the server's check comes first:
//
//   rule            passes when                                   user / franchise entry key
//   allowed name    the server's name check answers true          NameChange_Input_Validate_{User|Franchise}_DisallowedName_Toast
//   empty string    the name is not empty                         NameChange_Input_Validate_{User|Franchise}_EmptyName_Toast
//   length          3 <= UTF-16 length <= 16 (text gets 3 and 16 as {0} and {1})
//                                                                 NameChange_Input_Validate_{User|Franchise}_InvalidCharacterLength_Toast
//   pattern         "^[A-Za-z0-9 ]+$" matches                     NameChange_Input_Validate_{User|Franchise}_InvalidRegex_Toast
//   same name       the name differs (ordinal, case-sensitive)    NameChange_Input_{User|Franchise}_Failure_SameName
//                   from the current one (renames only)
//
// The server check answers false also when its request fails, so a failed request shows the
// disallowed text. The user's same-name rule compares with the current user; the franchise's with
// the first franchise of the current user's list, whatever user id the input carries; an empty or
// absent list fails with InvalidOperationException instead of a verdict. Failures of those reads
// pass through unchanged.
#include <memory>
#include <string>
#include <utility>

#include "startup/account/data/IFranchiseDataSource.h"
#include "startup/account/data/IUserDataSource.h"
#include "startup/account/logic/AccountActionInputs.h"
#include "startup/account/logic/UserActions.h"
#include "startup/account/logic/validators/NameValidatorBases.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"

namespace VNT::Account {

inline constexpr const char* kUserProfileTable = "UserProfile";
inline constexpr std::pair<int, int> kNameLengthRange{3, 16};
inline constexpr const char* kNamePattern = "^[A-Za-z0-9 ]+$";

using NameValidator = Orvex::Actions::IScriptableActionValidator<std::string>;

// Raises ValidationException with the localized entry of "UserProfile".
[[noreturn]] void FailNameRule(const char* key);
[[noreturn]] void FailNameLengthRule(const char* key);
// The same failure as a failed task, for the rules that answer at once.
Engine::Task<bool> NameRuleFailed(const char* key, bool withLengthRange = false);

// ---- subject bases -------------------------------------------------------------------------------

class BaseUserNameAllowedValidator : public NameValidator {
 public:
  using Dependencies = Orvex::Core::Deps<IUserDataSource>;
  explicit BaseUserNameAllowedValidator(std::shared_ptr<IUserDataSource> dataSource) : _dataSource(std::move(dataSource)) {}
  Engine::Task<bool> ValidateAsync(std::string input) override;

 private:
  std::shared_ptr<IUserDataSource> _dataSource;
};

class BaseFranchiseNameAllowedValidator : public NameValidator {
 public:
  using Dependencies = Orvex::Core::Deps<IFranchiseDataSource>;
  explicit BaseFranchiseNameAllowedValidator(std::shared_ptr<IFranchiseDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}
  Engine::Task<bool> ValidateAsync(std::string input) override;

 private:
  std::shared_ptr<IFranchiseDataSource> _dataSource;
};

namespace internal {
// The local rules, one class per subject: `Keys` names the entry keys.
template <class Keys>
class EmptyStringRule : public NameValidator, protected BaseEmptyStringValidator {
 public:
  Engine::Task<bool> ValidateAsync(std::string input) override {
    if (!IsInputValid(input)) return NameRuleFailed(Keys::kEmpty);
    return Engine::Task<bool>::FromResult(true);
  }
};
template <class Keys>
class CharacterLengthRule : public NameValidator, protected BaseCharacterLengthValidator {
 public:
  Engine::Task<bool> ValidateAsync(std::string input) override {
    if (!IsInputValid(input, kNameLengthRange)) return NameRuleFailed(Keys::kLength, true);
    return Engine::Task<bool>::FromResult(true);
  }
};
template <class Keys>
class RegexRule : public NameValidator, protected BaseRegexValidator {
 public:
  Engine::Task<bool> ValidateAsync(std::string input) override {
    if (!IsInputValid(input, kNamePattern)) return NameRuleFailed(Keys::kRegex);
    return Engine::Task<bool>::FromResult(true);
  }
};

struct UserKeys {
  static constexpr const char* kDisallowed = "NameChange_Input_Validate_User_DisallowedName_Toast";
  static constexpr const char* kEmpty = "NameChange_Input_Validate_User_EmptyName_Toast";
  static constexpr const char* kLength = "NameChange_Input_Validate_User_InvalidCharacterLength_Toast";
  static constexpr const char* kRegex = "NameChange_Input_Validate_User_InvalidRegex_Toast";
  static constexpr const char* kSameName = "NameChange_Input_User_Failure_SameName";
};
struct FranchiseKeys {
  static constexpr const char* kDisallowed = "NameChange_Input_Validate_Franchise_DisallowedName_Toast";
  static constexpr const char* kEmpty = "NameChange_Input_Validate_Franchise_EmptyName_Toast";
  static constexpr const char* kLength = "NameChange_Input_Validate_Franchise_InvalidCharacterLength_Toast";
  static constexpr const char* kRegex = "NameChange_Input_Validate_Franchise_InvalidRegex_Toast";
  static constexpr const char* kSameName = "NameChange_Input_Franchise_Failure_SameName";
};
}  // namespace internal

class BaseUserNameEmptyStringValidator : public internal::EmptyStringRule<internal::UserKeys> {};
class BaseFranchiseNameEmptyStringValidator : public internal::EmptyStringRule<internal::FranchiseKeys> {};
class BaseUserNameCharacterLengthValidator : public internal::CharacterLengthRule<internal::UserKeys> {};
class BaseFranchiseNameCharacterLengthValidator : public internal::CharacterLengthRule<internal::FranchiseKeys> {};
class BaseUserNameRegexValidator : public internal::RegexRule<internal::UserKeys> {};
class BaseFranchiseNameRegexValidator : public internal::RegexRule<internal::FranchiseKeys> {};

class BaseUserSameNameValidator : public NameValidator {
 public:
  using Dependencies = Orvex::Core::Deps<IUserDataSource>;
  explicit BaseUserSameNameValidator(std::shared_ptr<IUserDataSource> dataSource) : _dataSource(std::move(dataSource)) {}
  Engine::Task<bool> ValidateAsync(std::string input) override;

 private:
  std::shared_ptr<IUserDataSource> _dataSource;
};

class BaseFranchiseSameNameValidator : public NameValidator {
 public:
  using Dependencies = Orvex::Core::Deps<IUserGetCurrentAction, IFranchiseDataSource>;
  BaseFranchiseSameNameValidator(std::shared_ptr<IUserGetCurrentAction> getCurrentUser,
                                 std::shared_ptr<IFranchiseDataSource> dataSource)
      : _getCurrentUser(std::move(getCurrentUser)), _dataSource(std::move(dataSource)) {}
  Engine::Task<bool> ValidateAsync(std::string input) override;

 private:
  std::shared_ptr<IUserGetCurrentAction> _getCurrentUser;
  std::shared_ptr<IFranchiseDataSource> _dataSource;
};

// ---- action forms: each picks the name out of its action's input ---------------------------------

namespace internal {
template <class TSubject, class TInput, auto Pick>
class NameRuleForm : public TSubject, public Orvex::Actions::IScriptableActionValidator<TInput> {
 public:
  using TSubject::TSubject;
  using TSubject::ValidateAsync;
  Engine::Task<bool> ValidateAsync(TInput input) override { return TSubject::ValidateAsync(Pick(input)); }
};

inline std::string ThirdOf(const UserChangeNameInput& input) { return input.name; }
inline std::string SecondOf(const FranchiseCreateInput& input) { return input.name; }
inline std::string SecondOfRename(const FranchiseChangeNameInput& input) { return input.name; }

template <class TSubject>
using UserRenameForm = NameRuleForm<TSubject, UserChangeNameInput, &ThirdOf>;
template <class TSubject>
using FranchiseCreateForm = NameRuleForm<TSubject, FranchiseCreateInput, &SecondOf>;
template <class TSubject>
using FranchiseRenameForm = NameRuleForm<TSubject, FranchiseChangeNameInput, &SecondOfRename>;
}  // namespace internal

// IUserCreateAction: its input is the name.
class UserCreateNameAllowedValidator final : public BaseUserNameAllowedValidator {
 public:
  using BaseUserNameAllowedValidator::BaseUserNameAllowedValidator;
};
class UserCreateNameEmptyStringValidator final : public BaseUserNameEmptyStringValidator {};
class UserCreateNameCharacterLengthValidator final : public BaseUserNameCharacterLengthValidator {};
class UserCreateNameRegexValidator final : public BaseUserNameRegexValidator {};
// Attached to no action: creation has no same-name rule.
class UserCreateSameNameValidator final : public BaseUserSameNameValidator {
 public:
  using BaseUserSameNameValidator::BaseUserSameNameValidator;
};

// IFranchiseCreateAction: the name is the input's second element.
class FranchiseCreateNameAllowedValidator final : public internal::FranchiseCreateForm<BaseFranchiseNameAllowedValidator> {
 public:
  using NameRuleForm::NameRuleForm;
};
class FranchiseCreateNameEmptyStringValidator final
    : public internal::FranchiseCreateForm<BaseFranchiseNameEmptyStringValidator> {};
class FranchiseCreateNameCharacterLengthValidator final
    : public internal::FranchiseCreateForm<BaseFranchiseNameCharacterLengthValidator> {};
class FranchiseCreateNameRegexValidator final : public internal::FranchiseCreateForm<BaseFranchiseNameRegexValidator> {};
// Attached to no action.
class FranchiseCreateSameNameValidator final : public internal::FranchiseCreateForm<BaseFranchiseSameNameValidator> {
 public:
  using NameRuleForm::NameRuleForm;
};

// IUserChangeNameAction: the name is the input's third element.
class UserChangeNameAllowedValidator final : public internal::UserRenameForm<BaseUserNameAllowedValidator> {
 public:
  using NameRuleForm::NameRuleForm;
};
class UserChangeNameEmptyStringValidator final : public internal::UserRenameForm<BaseUserNameEmptyStringValidator> {};
class UserChangeNameCharacterLengthValidator final
    : public internal::UserRenameForm<BaseUserNameCharacterLengthValidator> {};
class UserChangeNameRegexValidator final : public internal::UserRenameForm<BaseUserNameRegexValidator> {};
class UserChangeSameNameValidator final : public internal::UserRenameForm<BaseUserSameNameValidator> {
 public:
  using NameRuleForm::NameRuleForm;
};

// IFranchiseChangeNameAction: the name is the input's second element.
class FranchiseChangeNameAllowedValidator final
    : public internal::FranchiseRenameForm<BaseFranchiseNameAllowedValidator> {
 public:
  using NameRuleForm::NameRuleForm;
};
class FranchiseChangeNameEmptyStringValidator final
    : public internal::FranchiseRenameForm<BaseFranchiseNameEmptyStringValidator> {};
class FranchiseChangeNameCharacterLengthValidator final
    : public internal::FranchiseRenameForm<BaseFranchiseNameCharacterLengthValidator> {};
class FranchiseChangeNameRegexValidator final : public internal::FranchiseRenameForm<BaseFranchiseNameRegexValidator> {};
class FranchiseChangeSameNameValidator final : public internal::FranchiseRenameForm<BaseFranchiseSameNameValidator> {
 public:
  using NameRuleForm::NameRuleForm;
};

}  // namespace VNT::Account
