/*
 * Builds view models from server records and computes an account's age in days. Each MapSingle
 * handles a null record, and the user and franchise versions then let MapInto fill a fresh model.
 * The MapMany methods deal with a missing list first, then run MapSingle over the entries through
 * MapEach. Ownership is decided at mapping time against the session variable's current value, so
 * models mapped earlier do not follow a later change of it.
 */
#include <cmath>

#include "startup/account/presentation/AccountViewModelMappers.h"
#include "engine/base/Exceptions.h"
#include "framework/core/time/ServerDateTime.h"

namespace VNT::Account {

namespace {
// The list must not be null, as it is dereferenced at once; callers check first. A null record
// leaves a null slot, so positions match the source list.
template <class TModel, class TRecord, class Map>
ViewModelList<TModel> MapEach(const RecordList<TRecord>& records, Map map) {
  auto models = std::make_shared<std::vector<std::shared_ptr<TModel>>>();
  models->reserve(records->size());
  for (const auto& record : *records) models->push_back(map(record));
  return models;
}
}  // namespace

std::int32_t UserViewModel::GetDaysSinceCreation() const {
  constexpr std::int64_t kMicrosecondsPerDay = 86400LL * 1000 * 1000;
  const std::int64_t now = Orvex::Core::ServerDateTime::UtcNow().UnixMicroseconds();
  // The creation time is scaled from seconds to microseconds to match the server clock.
  const std::int64_t span = now - createdTimestamp * 1000 * 1000;
  std::int64_t days = span / kMicrosecondsPerDay;
  // Integer division truncates toward zero, so a negative remainder needs one day less: 12 hours
  // before creation gives 0, corrected to -1, while 36 hours after stays 1.
  if (span % kMicrosecondsPerDay != 0 && span < 0) --days;  // rounded down, also before creation
  return static_cast<std::int32_t>(days);
}

std::shared_ptr<UserViewModel> UserViewModelMapper::MapSingle(const UserPtr& user) {
  if (!user) return nullptr;
  auto model = std::make_shared<UserViewModel>();
  MapInto(user, *model);
  return model;
}

// Needs a non-null record. Fields not assigned here, such as countryCode, keep whatever the passed
// model already held.
void UserViewModelMapper::MapInto(const UserPtr& user, UserViewModel& model) {
  model.id = user->id;
  model.name = user->name;
  model.createdTimestamp = user->createdTimestamp;
  model.lastLoginTimestamp = user->lastLoginTimestamp;
  model.collectionPoints = user->collectionPoints;
  model.logoId = user->logoId;
  const auto& current = _user->current();
  // Assigned in both cases, so a reused model loses an old mark; with no signed-in user it is
  // false.
  model.isOwn = current && current->id == user->id;
}

ViewModelList<UserViewModel> UserViewModelMapper::MapMany(const UserList& users) {
  if (!users) throw Engine::ArgumentNullException("users");
  return MapEach<UserViewModel>(users, [this](const UserPtr& user) { return MapSingle(user); });
}

std::shared_ptr<FranchiseViewModel> FranchiseViewModelMapper::MapSingle(const FranchisePtr& franchise) {
  if (!franchise) return nullptr;
  auto model = std::make_shared<FranchiseViewModel>();
  MapInto(franchise, *model);
  return model;
}

void FranchiseViewModelMapper::MapInto(const FranchisePtr& franchise, FranchiseViewModel& model) {
  model.id = franchise->id;
  model.userId = franchise->userId;
  model.name = franchise->name;
  model.tierPoints = franchise->tierPoints;
  model.highestTierPoints = franchise->highestTierPoints;
  const auto& current = _franchise->current();
  // Compares franchise ids, not the owning userId, so while no franchise is held in the session
  // nothing is marked as own.
  model.isOwn = current && current->id == franchise->id;
}

ViewModelList<FranchiseViewModel> FranchiseViewModelMapper::MapMany(const FranchiseList& franchises) {
  if (!franchises) return nullptr;
  return MapEach<FranchiseViewModel>(franchises, [this](const FranchisePtr& franchise) { return MapSingle(franchise); });
}

std::shared_ptr<UserPreferenceViewModel> UserPreferenceViewModelMapper::MapSingle(const UserPreferencePtr& preference) {
  if (!preference) return nullptr;
  auto model = std::make_shared<UserPreferenceViewModel>();
  model->id = preference->id;
  model->key = preference->name;
  model->value = preference->value;
  return model;
}

ViewModelList<UserPreferenceViewModel> UserPreferenceViewModelMapper::MapMany(const UserPreferenceList& preferences) {
  // Checked here because MapEach would dereference the null list.
  if (!preferences) throw Engine::ArgumentNullException("preferences");
  return MapEach<UserPreferenceViewModel>(
      preferences, [this](const UserPreferencePtr& preference) { return MapSingle(preference); });
}

}  // namespace VNT::Account
