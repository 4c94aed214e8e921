#include "startup/account/data/AccountCachedDataSources.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "startup/account/data/AccountCacheKeys.h"

namespace VNT::Account {

namespace {

using Orvex::Core::ICache;
using CachePtr = std::shared_ptr<ICache>;
using Lifetime = std::chrono::microseconds;
namespace Keys = AccountCacheKeys;

template <class T>
Engine::Task<T> StoreAnswer(CachePtr cache, std::string key, Engine::Task<T> request, Lifetime lifetime) {
  T value = co_await request;
  if (value) cache->AddOrUpdate(key, value, lifetime);
  co_return value;
}

// The live entry of `key`, else the inner source's answer, stored when it is a record.
template <class T>
Engine::Task<T> ReadThrough(const CachePtr& cache, std::string key, const std::function<Engine::Task<T>()>& fetch,
                            Lifetime lifetime) {
  if (T cached = cache->Get<T>(key)) return Engine::Task<T>::FromResult(std::move(cached));
  return StoreAnswer<T>(cache, std::move(key), fetch(), lifetime);
}

// Replaces the equal record of the cached list, else appends it; stores the list for `lifetime`.
template <class TRecord>
void MergeIntoList(ICache& cache, const std::string& key, const std::shared_ptr<TRecord>& record, Lifetime lifetime) {
  auto list = cache.Get<RecordList<TRecord>>(key);
  if (!list) list = std::make_shared<std::vector<std::shared_ptr<TRecord>>>();
  auto same = std::find_if(list->begin(), list->end(), [&](const auto& held) { return held && *held == *record; });
  if (same != list->end()) *same = record;
  else list->push_back(record);
  cache.AddOrUpdate(key, list, lifetime);
}

template <class TRecord>
Engine::Task<RecordList<TRecord>> FetchMissing(CachePtr cache, RecordList<TRecord> result,
                                               Engine::Task<RecordList<TRecord>> request,
                                               std::string (*keyOf)(std::int64_t)) {
  RecordList<TRecord> fetched = co_await request;
  if (fetched) {
    for (const auto& record : *fetched) {
      if (!record) continue;
      result->push_back(record);
      cache->AddOrUpdate(keyOf(record->id), record, Keys::kLifetime);
    }
  }
  co_return result;
}

// Repeated ids once; the cached records in the order asked, then one request for the missing ids
// whose records follow in the server's order, each stored under its own key.
template <class TRecord>
Engine::Task<RecordList<TRecord>> BatchRead(
    const CachePtr& cache, const std::vector<std::int64_t>& ids, std::string (*keyOf)(std::int64_t),
    const std::function<Engine::Task<RecordList<TRecord>>(std::vector<std::int64_t>)>& fetch) {
  auto result = std::make_shared<std::vector<std::shared_ptr<TRecord>>>();
  std::vector<std::int64_t> missing;
  std::unordered_set<std::int64_t> seen;
  for (std::int64_t id : ids) {
    if (!seen.insert(id).second) continue;
    if (auto cached = cache->Get<std::shared_ptr<TRecord>>(keyOf(id))) result->push_back(std::move(cached));
    else missing.push_back(id);
  }
  if (missing.empty()) return Engine::Task<RecordList<TRecord>>::FromResult(std::move(result));
  return FetchMissing<TRecord>(cache, std::move(result), fetch(std::move(missing)), keyOf);
}

Engine::Task<UserPtr> StoreCreatedUser(CachePtr cache, Engine::Task<UserPtr> creation) {
  UserPtr user = co_await creation;
  if (user) cache->AddOrUpdate(Keys::kCurrentUser, user, Keys::kLifetime);
  co_return user;
}

Engine::Task<UserPtr> StoreRenamedUser(CachePtr cache, Engine::Task<UserPtr> rename, std::int64_t userId,
                                       std::int64_t franchiseId) {
  UserPtr user = co_await rename;
  if (user) {
    cache->AddOrUpdate(Keys::kCurrentUser, user, Keys::kLifetime);
    cache->AddOrUpdate(Keys::User(userId), user, Keys::kLifetime);
    cache->AddOrUpdate(Keys::FranchiseOwner(franchiseId), user, Keys::kLifetime);
  }
  co_return user;
}

Engine::Task<FranchisePtr> MergeCreatedFranchise(CachePtr cache, Engine::Task<FranchisePtr> creation, std::int64_t userId) {
  FranchisePtr franchise = co_await creation;
  if (franchise) MergeIntoList(*cache, Keys::UserFranchises(userId), franchise, Keys::kLifetime);
  co_return franchise;
}

// HandleFranchiseChanges: the renamed franchise under its own key and in its owner's list.
Engine::Task<FranchisePtr> HandleFranchiseChanges(CachePtr cache, Engine::Task<FranchisePtr> rename, std::int64_t userId) {
  FranchisePtr franchise = co_await rename;
  if (franchise) {
    cache->AddOrUpdate(Keys::Franchise(franchise->id), franchise, Keys::kLifetime);
    MergeIntoList(*cache, Keys::UserFranchises(userId), franchise, Keys::kLifetime);
  }
  co_return franchise;
}

Engine::Task<UserPreferencePtr> MergeSavedPreference(CachePtr cache, Engine::Task<UserPreferencePtr> save) {
  UserPreferencePtr preference = co_await save;
  if (preference) MergeIntoList(*cache, Keys::kUserPreferences, preference, Keys::kLifetime);
  co_return preference;
}

}  // namespace

// ---- users ----------------------------------------------------------------------------------------

Engine::Task<UserPtr> UserCachedDataSource::CreateAsync(std::string name) {
  return StoreCreatedUser(_cache, _innerComponent->CreateAsync(std::move(name)));
}

Engine::Task<UserPtr> UserCachedDataSource::GetCurrentAsync() {
  auto inner = _innerComponent;
  return ReadThrough<UserPtr>(_cache, Keys::kCurrentUser, [&] { return inner->GetCurrentAsync(); }, Keys::kLifetime);
}

Engine::Task<UserPtr> UserCachedDataSource::GetAsync(std::int64_t userId) {
  auto inner = _innerComponent;
  return ReadThrough<UserPtr>(_cache, Keys::User(userId), [&] { return inner->GetAsync(userId); }, Keys::kLifetime);
}

Engine::Task<UserList> UserCachedDataSource::GetAllAsync(std::vector<std::int64_t> userIds) {
  auto inner = _innerComponent;
  return BatchRead<User>(_cache, userIds, &Keys::User,
                         [&](std::vector<std::int64_t> missing) { return inner->GetAllAsync(std::move(missing)); });
}

Engine::Task<UserPtr> UserCachedDataSource::GetByFranchiseAsync(std::int64_t franchiseId) {
  auto inner = _innerComponent;
  return ReadThrough<UserPtr>(_cache, Keys::FranchiseOwner(franchiseId),
                              [&] { return inner->GetByFranchiseAsync(franchiseId); }, Keys::kLifetime);
}

Engine::Task<bool> UserCachedDataSource::DeleteAsync() { return _innerComponent->DeleteAsync(); }

Engine::Task<UserPtr> UserCachedDataSource::ChangeNameAsync(std::int64_t userId, std::int64_t franchiseId,
                                                            std::string name) {
  return StoreRenamedUser(_cache, _innerComponent->ChangeNameAsync(userId, franchiseId, std::move(name)), userId,
                          franchiseId);
}

Engine::Task<bool> UserCachedDataSource::ValidateNameAsync(std::string name) {
  return _innerComponent->ValidateNameAsync(std::move(name));
}

// ---- franchises -----------------------------------------------------------------------------------

Engine::Task<FranchisePtr> FranchiseCachedDataSource::GetAsync(std::int64_t franchiseId) {
  auto inner = _innerComponent;
  return ReadThrough<FranchisePtr>(_cache, Keys::Franchise(franchiseId), [&] { return inner->GetAsync(franchiseId); },
                                   Keys::kLifetime);
}

Engine::Task<FranchiseList> FranchiseCachedDataSource::GetAllAsync(std::int64_t userId) {
  auto inner = _innerComponent;
  return ReadThrough<FranchiseList>(_cache, Keys::UserFranchises(userId), [&] { return inner->GetAllAsync(userId); },
                                    Keys::kLifetime);
}

Engine::Task<FranchiseList> FranchiseCachedDataSource::GetAllAsync(std::vector<std::int64_t> ids) {
  auto inner = _innerComponent;
  return BatchRead<Franchise>(_cache, ids, &Keys::Franchise,
                              [&](std::vector<std::int64_t> missing) { return inner->GetAllAsync(std::move(missing)); });
}

Engine::Task<FranchisePtr> FranchiseCachedDataSource::CreateAsync(std::int64_t userId, std::string name,
                                                                  std::int32_t styleId) {
  return MergeCreatedFranchise(_cache, _innerComponent->CreateAsync(userId, std::move(name), styleId), userId);
}

Engine::Task<FranchisePtr> FranchiseCachedDataSource::ChangeNameAsync(std::int64_t userId, std::string name) {
  return HandleFranchiseChanges(_cache, _innerComponent->ChangeNameAsync(userId, std::move(name)), userId);
}

Engine::Task<bool> FranchiseCachedDataSource::ValidateNameAsync(std::string name) {
  return _innerComponent->ValidateNameAsync(std::move(name));
}

// ---- preferences ----------------------------------------------------------------------------------

Engine::Task<UserPreferenceList> UserPreferenceCachedDataSource::GetAllAsync() {
  auto inner = _innerComponent;
  return ReadThrough<UserPreferenceList>(_cache, Keys::kUserPreferences, [&] { return inner->GetAllAsync(); },
                                         Keys::kPreferencesReadLifetime);
}

Engine::Task<UserPreferencePtr> UserPreferenceCachedDataSource::AddAsync(std::string key, std::string value) {
  return MergeSavedPreference(_cache, _innerComponent->AddAsync(std::move(key), std::move(value)));
}

Engine::Task<UserPreferencePtr> UserPreferenceCachedDataSource::UpdateAsync(std::int64_t id, std::string value) {
  return MergeSavedPreference(_cache, _innerComponent->UpdateAsync(id, std::move(value)));
}

}  // namespace VNT::Account
