/*
 * Feeds the profile screen from the shared user and franchise holders and decides whether the
 * daily reward is open. Bind attaches one handler to each holder and keeps the two subscription
 * ids, which DropSubscriptions later uses to detach them. LoadData pushes the current pair on
 * request, while LoadDailyReward gathers the remote dictionary, the creation time and the server
 * clock and passes them to the static IsDailyRewardEnabled.
 */
#include "game/profile/presentation/UserProfilePresenter.h"

#include <string>
#include <utility>

#include "engine/async/WeakGuard.h"
#include "engine/base/Exceptions.h"
#include "framework/core/foundation/IDictionaryExtensions.h"

namespace VNT::Profile {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;
using Orvex::Core::ValueKind;

namespace {

// The dictionary under `key`, exactly as written: missing raises KeyNotFoundException, anything but
// a dictionary (null included) InvalidCastException.
const Dictionary& DictionaryAt(const Dictionary& dictionary, const std::string& key) {
  const Value& value = dictionary.At(key);
  // The kind is tested first, so As runs only on a dictionary value; the second test catches one
  // whose pointer is null. The reference returned points into data held by the outer dictionary
  // and must not outlive it.
  if (value.Kind() != ValueKind::Dictionary || !value.As<std::shared_ptr<Dictionary>>())
    throw Engine::InvalidCastException("The entry \"" + key + "\" is not a dictionary.");
  return *value.As<std::shared_ptr<Dictionary>>();
}

std::int64_t TimestampAt(const Dictionary& dictionary, const char* key) {
  return Orvex::Core::Extensions::internal::ConvertToInteger<std::int64_t>(dictionary.At(key));
}

}  // namespace

UserProfilePresenter::UserProfilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                           std::shared_ptr<Account::IUser> user,
                                           std::shared_ptr<Account::IFranchise> franchise,
                                           std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection,
                                           std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime)
    : Presenter(std::move(messageBus)),
      user(std::move(user)),
      franchise(std::move(franchise)),
      remoteConfigCollection(std::move(remoteConfigCollection)),
      serverDateTime(std::move(serverDateTime)) {}

// The user and franchise holders are shared and can outlive this presenter, so its handlers are
// removed here too, in case Unbind was never called.
UserProfilePresenter::~UserProfilePresenter() { DropSubscriptions(); }

void UserProfilePresenter::Bind(std::shared_ptr<IUserProfileView> view) {
  Presenter::Bind(std::move(view));
  DropSubscriptions();  // binding again must not follow twice
  // The handlers capture a weak guard instead of this: an update that comes after the presenter
  // has gone finds nothing to lock and returns.
  Engine::WeakGuard<UserProfilePresenter> guard(this);
  _userSubscription = user->onUpdated().Add([guard] {
    auto self = guard.Lock();
    if (!self) return;
    if (auto view = self->_view()) view->DidChangeUserName(self->user->current(), self->franchise->current());
  });
  _franchiseSubscription = franchise->onUpdated().Add([guard] {
    auto self = guard.Lock();
    if (!self) return;
    if (auto view = self->_view()) view->DidChangeFranchiseName(self->user->current(), self->franchise->current());
  });
}

void UserProfilePresenter::Unbind() {
  Presenter::Unbind();
  DropSubscriptions();
}

void UserProfilePresenter::DropSubscriptions() {
  // An id of 0 means not subscribed, so calling this before any Bind, or twice in a row, removes
  // nothing.
  if (_userSubscription != 0) user->onUpdated().Remove(_userSubscription);
  if (_franchiseSubscription != 0) franchise->onUpdated().Remove(_franchiseSubscription);
  _userSubscription = 0;
  _franchiseSubscription = 0;
}

void UserProfilePresenter::LoadData() {
  if (auto view = _view()) view->DidLoadData(user->current(), franchise->current());
}

// For an account created at 1000000 with start 3600 and end 90000, the answer is true from 1003600
// to 1090000 inclusive, and false at 1003599.
bool UserProfilePresenter::IsDailyRewardEnabled(const Dictionary& productTrack, std::int64_t currencyId,
                                                std::int64_t createdTimestamp, std::int64_t now) {
  const Dictionary& entry = DictionaryAt(productTrack, std::to_string(currencyId));
  const Dictionary& track = DictionaryAt(entry, kProductTrackVariable);
  const Value& isEnabled = track.At("isEnabled");
  // Leaves before the timestamps are read, so a track that is switched off may lack them.
  if (isEnabled.Kind() == ValueKind::Bool && !isEnabled.As<bool>()) return false;
  const std::int64_t start = TimestampAt(track, "startTimestamp");
  const std::int64_t end = TimestampAt(track, "endTimestamp");
  // Widening this one operand makes both sums 128-bit; in 64 bits a huge remote timestamp could
  // overflow, which is undefined for signed integers.
  const __int128 created = createdTimestamp;
  return created + start <= now && now <= created + end;
}

void UserProfilePresenter::LoadDailyReward(std::int64_t currencyId) {
  const auto productTrack = remoteConfigCollection->GetValue<std::shared_ptr<Dictionary>>(kProductTrackVariable);
  if (!productTrack) throw Engine::InvalidOperationException("The remote variable \"ProductTrack\" holds no dictionary.");
  const auto current = user->current();
  if (!current) throw Engine::InvalidOperationException("There is no current user to date the daily reward from.");
  // The check runs before the view is fetched, so a malformed dictionary raises even when no
  // screen is bound.
  const bool isEnabled =
      IsDailyRewardEnabled(*productTrack, currencyId, current->createdTimestamp, serverDateTime->GetCurrentTimestamp());
  if (auto view = _view()) view->DidLoadDailyReward(isEnabled);
}

}  // namespace VNT::Profile
