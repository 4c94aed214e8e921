/*
 * Works out which entries of each product track the player has bought, can buy now or has missed,
 * and stores the results in a session list with listeners per track. The map action first gives
 * sign-up tracks their dates, since the mapper counts days from the start, then maps each track
 * and adds it. Add tells nobody; Update replaces a stored track and notifies that track's
 * listeners. The mapper combines purchases, the currency balance and the server clock.
 */
#include "framework/economy/presentation/UserProductTracks.h"

#include <algorithm>

namespace Orvex::Economy {

namespace {
using TimeMode = ProductTrack::TimeMode;
using UnlockMode = ProductTrack::UnlockMode;
using MissedBehaviour = ProductTrack::MissedBehaviour;

constexpr std::int64_t kSecondsPerDay = 86400;

bool SameValue(const ProductTrackViewModel::EntryPtr& a, const ProductTrackViewModel::EntryPtr& b) {
  if (a == b) return true;
  return a && b && *a == *b;
}

Engine::Task<void> MapAll(std::shared_ptr<IUserProductTracks> store, std::shared_ptr<IProductTrackViewModelCollection> collection,
                          std::shared_ptr<IUserProductTrackViewModelMapper> mapper,
                          std::shared_ptr<IUserCreatedTimestampProvider> createdTimestamp) {
  const std::vector<ProductTrackViewModelPtr> tracks = collection->ViewModels();
  for (const auto& track : tracks) {
    if (!track) continue;
    if (track->settings && track->settings->timeMode == TimeMode::Signup) {
      // Sign-up tracks start when the user was created, and contentEndTimestamp serves as a
      // length: created at 1000000 with 604800 gives an end of 1604800. The dates are written into
      // the collection's own view model, but contentEndTimestamp stays unchanged, so repeating
      // this does not add up.
      track->startTimestamp = createdTimestamp->Provide();
      track->endTimestamp = track->startTimestamp + track->contentEndTimestamp;
    }
    store->Add(mapper->MapSingle(track));
  }
  // Nothing is awaited here; this statement is what makes the function a coroutine.
  co_return;
}
}  // namespace

bool UserProductTrackViewModel::EntryViewModel::operator==(const EntryViewModel& other) const {
  return isMissed == other.isMissed && isCurrentPurchasable == other.isCurrentPurchasable &&
         isPurchasable == other.isPurchasable && isCurrentCycle == other.isCurrentCycle && isNextCycle == other.isNextCycle &&
         doesSupportMissedBehaviour == other.doesSupportMissedBehaviour && isPurchased == other.isPurchased &&
         unlockTimestamp == other.unlockTimestamp && isFirst == other.isFirst && isLast == other.isLast &&
         SameValue(content, other.content);
}

bool UserProductTrackViewModel::operator==(const UserProductTrackViewModel& other) const {
  // Two view models are equal when their track ids are, whatever their entries or balance; missing
  // content counts as id 0.
  return (content ? content->id : 0) == (other.content ? other.content->id : 0);
}

UserProductTracks::UserProductTracks() {
  // The list must exist before any other call, because the other methods dereference current()
  // unchecked.
  SessionVariable::SetCurrent(std::make_shared<std::vector<UserProductTrackViewModelPtr>>());
}

void UserProductTracks::AddTrackListener(std::shared_ptr<IUserProductTrackUpdateListener> listener, std::int64_t trackId) {
  _trackListeners[trackId].push_back(std::move(listener));
}

void UserProductTracks::RemoveTrackListener(const std::shared_ptr<IUserProductTrackUpdateListener>& listener,
                                            std::int64_t trackId) {
  auto found = _trackListeners.find(trackId);
  if (found == _trackListeners.end()) return;
  // Removes every registration of the listener for this track, so one added twice is gone after
  // one call.
  std::erase(found->second, listener);
}

UserProductTrackViewModelPtr UserProductTracks::GetByTrackId(std::int64_t trackId) const {
  for (const auto& track : *current())
    if (track && track->content && track->content->id == trackId) return track;
  return nullptr;
}

void UserProductTracks::Add(UserProductTrackViewModelPtr viewModel) { current()->push_back(std::move(viewModel)); }

void UserProductTracks::Update(UserProductTrackViewModelPtr viewModel) {
  if (!viewModel || !viewModel->content) return;
  const std::int64_t trackId = viewModel->content->id;
  auto& list = *current();
  auto found = std::find_if(list.begin(), list.end(),
                            [trackId](const auto& track) { return track && track->content && track->content->id == trackId; });
  // An unknown track is neither added nor announced.
  if (found == list.end()) return;
  *found = viewModel;
  auto listeners = _trackListeners.find(trackId);
  if (listeners == _trackListeners.end()) return;
  // By position, the length read at every step, as the balance store walks its listeners.
  for (std::size_t i = 0; i < listeners->second.size(); ++i)
    if (auto listener = listeners->second[i]) listener->OnTrackUpdated(viewModel);
}

// The balance's currency takes precedence over the track's. A running replenishment decides first,
// even when an offset is set: a cycle started at 5000 with a duration of 86400 unlocks at 91400.
// Next comes the schedule offset, and last a full duration from now, which is simply now when
// there is no currency.
std::int64_t UserProductTrackViewModelMapper::UnlockTimestamp(const ProductTrackViewModel& track,
                                                              const BalanceViewModelPtr& balance) const {
  CurrencyViewModelPtr currency = balance && balance->currency ? balance->currency : track.settings->currency;
  const std::int32_t duration = currency ? currency->settings.replenishmentCycleDuration : 0;
  const std::int32_t offset = currency ? currency->settings.scheduleOffset : 0;
  if (balance && balance->replenishment) return balance->replenishment->cycleStartTimestamp + duration;
  if (offset > 0) return _serverDateTime->GetNextOccurrenceFromUtc0Offset(offset);
  return _serverDateTime->GetCurrentTimestamp() + duration;
}

// The track and its settings must not be null.
UserProductTrackViewModelPtr UserProductTrackViewModelMapper::MapSingle(const ProductTrackViewModelPtr& track) {
  auto out = std::make_shared<UserProductTrackViewModel>();
  out->content = track;
  const auto& settings = *track->settings;
  const std::int64_t currencyId = settings.currencyId();
  if (currencyId >= 1) out->balance = _userBalances->GetBalanceByCurrency(currencyId);
  // The conditional yields a temporary vector, which the const reference keeps alive until the
  // method returns.
  const auto& entries = track->entries ? *track->entries : std::vector<ProductTrackViewModel::EntryPtr>();
  const std::int64_t n = static_cast<std::int64_t>(entries.size());
  // A track without entries keeps only its content and balance.
  if (n == 0) return out;

  std::vector<bool> purchased;
  purchased.reserve(entries.size());
  std::int64_t t = 0;
  // GetByProduct applies the product's schedule window, so a purchase from an earlier window
  // leaves the entry unbought. t counts the bought entries.
  for (const auto& entry : entries) {
    // A product the collection did not hold has no purchases to count.
    bool bought = entry && entry->product && !_userProductPurchases->GetByProduct(*entry->product)->empty();
    purchased.push_back(bought);
    if (bought) ++t;
  }

  const std::int64_t now = _serverDateTime->GetCurrentTimestamp();
  // 200000 seconds after the start gives day 2. Before the start, less than a day still gives 0,
  // and more gives a negative day.
  const std::int64_t days = (now - track->startTimestamp) / kSecondsPerDay;  // toward zero
  const bool cycle = settings.unlockMode == UnlockMode::Cycle;
  const bool purchase = settings.unlockMode == UnlockMode::Purchase;
  const bool signup = settings.timeMode == TimeMode::Signup;
  const bool catchUp = settings.missedBehaviour == MissedBehaviour::BuyBack || settings.missedBehaviour == MissedBehaviour::BuyForward;
  // c is the position the track has reached. On day 3 with one entry bought, a BuyBack cycle is at
  // 3, while the other modes are at 1.
  const std::int64_t c = cycle && settings.missedBehaviour == MissedBehaviour::BuyBack ? days : t;
  const std::int64_t amount = out->balance ? out->balance->amount : 0;
  // One unlock time is shared by all entries of the track.
  const std::int64_t unlock = UnlockTimestamp(*track, out->balance);

  std::int64_t cur = -1;
  for (std::int64_t i = 0; i < n; ++i) {
    const bool p = purchased[static_cast<std::size_t>(i)];
    bool current = false;
    // Outside sign-up only position c can be current; in sign-up the first unbought entry is taken
    // instead. Cycle modes also need a positive balance, so without a balance no entry is current.
    if (cycle && !signup) current = i == c && !p && amount > 0;
    else if (cycle) current = cur == -1 && out->balance && amount > 0 && !p;
    else if (purchase && !signup) current = i == c;
    else if (purchase) current = cur == -1 && i <= c && !p;
    if (current && cur == -1) cur = i;

    bool missed = false;
    // In purchase mode with sign-up, entries 0 and 3 bought give c = 2: entry 1 becomes current
    // and entry 2 missed. cur must therefore be settled for this entry before this test.
    if (cycle && !signup) missed = i < c && !p;
    else if (cycle) missed = !p && i > cur && i < c;
    else if (purchase && signup) missed = !p && i > cur && i <= c;

    // Catching up opens entries up to today's day whatever the balance: on day 2, entries 0 to 2
    // qualify except the current one. Bought entries are kept from being purchasable by the test
    // on p below.
    const bool k = catchUp && !current && i <= days;
    auto entry = std::make_shared<UserProductTrackViewModel::EntryViewModel>();
    entry->isMissed = missed || k;
    entry->isCurrentPurchasable = current;
    entry->isPurchasable = !p && (current || k);
    entry->isCurrentCycle = (cycle || purchase) && i == c;
    // No entry is next when c is the last position, and a BuyBack cycle past its final day marks
    // neither a current nor a next one.
    entry->isNextCycle = (cycle || purchase) && i == c + 1;
    entry->doesSupportMissedBehaviour = settings.missedBehaviour != MissedBehaviour::None;
    entry->isPurchased = p;
    entry->unlockTimestamp = unlock;
    entry->isFirst = i == 0;
    entry->isLast = i == n - 1;
    entry->content = entries[static_cast<std::size_t>(i)];
    out->entries.push_back(std::move(entry));
  }
  return out;
}

std::vector<UserProductTrackViewModelPtr> UserProductTrackViewModelMapper::MapMany(const std::vector<ProductTrackViewModelPtr>& tracks) {
  std::vector<UserProductTrackViewModelPtr> out;
  out.reserve(tracks.size());
  for (const auto& track : tracks) out.push_back(MapSingle(track));
  return out;
}

Engine::Task<void> UserProductTrackMapAction::HandleAsync() {
  return MapAll(_userProductTracks, _productTrackViewModelCollection, _mapper, _userCreatedTimestampProvider);
}

}  // namespace Orvex::Economy
