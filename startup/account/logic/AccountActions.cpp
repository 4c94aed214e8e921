/*
 * Does the work of the account actions that need more than one forwarded call. Each
 * GenerateOutputAsync hands a task or a shared source to a free coroutine, which waits and then
 * checks, searches or reshapes the result. Those coroutines take their arguments by value and
 * never touch the action object, so nothing reaches it after a wait.
 */
#include <nlohmann/json.hpp>

#include "startup/account/logic/AccountGroups.h"
#include "startup/account/logic/FranchiseActions.h"
#include "startup/account/logic/UserActions.h"
#include "startup/account/logic/UserPreferenceActions.h"
#include "engine/base/Exceptions.h"

namespace VNT::Account {

namespace {

// The result is never false: an unconfirmed deletion becomes an exception, so callers must handle
// the throw rather than test the value.
Engine::Task<bool> ConfirmDeletion(Engine::Task<bool> deletion) {
  bool confirmed = co_await deletion;
  if (!confirmed) throw Engine::InvalidOperationException("The server did not confirm the deletion of the account.");
  co_return true;
}

// Writes into the record it was given, not a copy, so other holders see the new logo at once. A
// null user is passed on as null.
Engine::Task<UserPtr> SetLogo(Engine::Task<UserPtr> current, std::int64_t logoId) {
  UserPtr user = co_await current;
  if (user) user->logoId = logoId;
  co_return user;
}

Engine::Task<FranchisePtr> FirstOf(Engine::Task<FranchiseList> list) {
  FranchiseList franchises = co_await list;
  // front() on an empty vector is undefined, hence both tests. The first element may itself be
  // null, so null does not prove the list was empty.
  if (!franchises || franchises->empty()) co_return nullptr;
  co_return franchises->front();
}

Engine::Task<UserPreferenceList> CopyOf(Engine::Task<UserPreferenceList> source) {
  UserPreferenceList preferences = co_await source;
  // An absent list stays null and does not become an empty one.
  if (!preferences) co_return nullptr;
  // A new array of the same (shared) records: callers may keep or reorder it.
  co_return std::make_shared<std::vector<UserPreferencePtr>>(*preferences);
}

// Names must match exactly, including case.
UserPreferencePtr Named(const UserPreferenceList& preferences, const std::string& key) {
  if (!preferences) return nullptr;
  for (const auto& preference : *preferences)
    if (preference && preference->name == key) return preference;
  return nullptr;
}

Engine::Task<UserPreferencePtr> FindNamed(Engine::Task<UserPreferenceList> all, std::string key) {
  UserPreferenceList preferences = co_await all;
  co_return Named(preferences, key);
}

// With record 3 holding "lang-code" = "de", saving "de" returns that record without a write, "en"
// updates id 3, and an unknown key is added. A null list counts as no match, so it also adds.
Engine::Task<UserPreferencePtr> Save(std::shared_ptr<IUserPreferenceDataSource> dataSource, UserPreferenceSaveInput input) {
  UserPreferenceList preferences = co_await dataSource->GetAllAsync();
  UserPreferencePtr found = Named(preferences, input.key);
  if (found && found->value == input.value) co_return found;
  if (found) co_return co_await dataSource->UpdateAsync(found->id, std::move(input.value));
  co_return co_await dataSource->AddAsync(std::move(input.key), std::move(input.value));
}

// Waiting, rather than discarding the task, lets a failed update still reach the caller.
Engine::Task<void> Drop(Engine::Task<nlohmann::ordered_json> reply) { co_await reply; }

}  // namespace

Engine::Task<bool> UserDeleteAction::GenerateOutputAsync() { return ConfirmDeletion(_dataSource->DeleteAsync()); }

Engine::Task<UserPtr> UserLogoChangeAction::GenerateOutputAsync(UserLogoChangeInput input) {
  return SetLogo(_getCurrent->ProcessAsync(), input.logoId);
}

Engine::Task<FranchisePtr> FranchiseGetByUserAction::GenerateOutputAsync(std::int64_t userId) {
  return FirstOf(_dataSource->GetAllAsync(userId));
}

Engine::Task<UserPreferenceList> UserPreferenceGetAllAction::GenerateOutputAsync() {
  return CopyOf(_dataSource->GetAllAsync());
}

Engine::Task<UserPreferencePtr> UserPreferenceGetAction::GenerateOutputAsync(std::string key) {
  return FindNamed(_getAll->ProcessAsync(), std::move(key));
}

Engine::Task<UserPreferencePtr> UserPreferenceSaveAction::GenerateOutputAsync(UserPreferenceSaveInput input) {
  return Save(_dataSource, std::move(input));
}

Engine::Task<void> AppsFlyerIdUpdateAction::GenerateOutputAsync(std::string uid) {
  return Drop(_dataSource->UpdateAsync(std::move(uid)));
}

}  // namespace VNT::Account
