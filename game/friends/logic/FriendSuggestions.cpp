/*
 * Builds friend suggestions and gathers them from several providers. The collection awaits its
 * providers in turn and files each list under the provider's identifier. The leaderboard provider
 * checks its definition and franchise, looks up the franchise's own rank, asks for a page around
 * that rank, then filters, sorts and converts the entries. The second request depends on the
 * first, because the own rank decides where the page starts.
 */
#include "game/friends/logic/FriendSuggestions.h"

#include <algorithm>

#include "engine/base/Exceptions.h"

namespace VNT::Friends {

namespace {

using Leaderboards::LeaderboardEntryPtr;

FriendSuggestionPtr SuggestionOf(const LeaderboardEntryPtr& entry) {
  auto suggestion = std::make_shared<FriendSuggestion>();
  suggestion->franchise = entry->franchise;
  suggestion->user = entry->user;
  suggestion->context.Add(LeaderboardGetAllSuggestedAction::kEntryKey, Orvex::Core::Value(entry->entry));
  return suggestion;
}

// The page's entries of other franchises inside the window, by rank (stable), at most a window.
FriendSuggestionList SuggestionsOf(const Leaderboards::LeaderboardEntryList& page, std::int64_t ownFranchiseId, std::int32_t start) {
  std::vector<LeaderboardEntryPtr> kept;
  if (page)
    for (const auto& entry : *page) {
      // Entries without a score line are dropped first, since the rank test, the sort and the
      // conversion all read it.
      if (!entry || !entry->entry) continue;
      // An entry with no franchise cannot be matched with the own one and is kept, so a
      // suggestion's franchise can be null.
      if (entry->franchise && entry->franchise->id == ownFranchiseId) continue;
      if (entry->entry->rank < start) continue;
      kept.push_back(entry);
    }
  std::stable_sort(kept.begin(), kept.end(),
                   [](const LeaderboardEntryPtr& a, const LeaderboardEntryPtr& b) { return a->entry->rank < b->entry->rank; });
  // Cutting after the sort keeps the lowest rank numbers: of 14 kept entries, the 10 ranked first
  // remain.
  if (kept.size() > static_cast<std::size_t>(LeaderboardGetAllSuggestedAction::kWindow))
    kept.resize(static_cast<std::size_t>(LeaderboardGetAllSuggestedAction::kWindow));
  auto suggestions = std::make_shared<std::vector<FriendSuggestionPtr>>();
  suggestions->reserve(kept.size());
  for (const auto& entry : kept) suggestions->push_back(SuggestionOf(entry));
  return suggestions;
}

Engine::Task<FriendSuggestionList> Suggest(std::shared_ptr<Leaderboards::IGetLeaderboardAction> leaderboard,
                                           std::shared_ptr<Leaderboards::IGetLeaderboardEntryAction> entryAction,
                                           std::int64_t leaderboardId, std::int64_t franchiseId) {
  Leaderboards::GetLeaderboardEntryInput own;
  own.leaderboardId = leaderboardId;
  own.franchiseId = franchiseId;
  LeaderboardEntryPtr entry = co_await entryAction->ProcessAsync(own);
  if (!entry || !entry->entry)
    throw Engine::InvalidOperationException("The franchise " + std::to_string(franchiseId) + " has no entry on leaderboard " +
                                            std::to_string(leaderboardId) + ".");
  Leaderboards::GetLeaderboardInput window;
  window.leaderboardId = leaderboardId;
  // Half the window lies before the own rank: rank 42 gives start 37, while rank 3 gives -2,
  // raised to 0.
  window.start = std::max(entry->entry->rank - LeaderboardGetAllSuggestedAction::kWindow / 2, 0);
  window.limit = LeaderboardGetAllSuggestedAction::kWindow;
  Leaderboards::LeaderboardEntryList page = co_await leaderboard->ProcessAsync(window);
  co_return SuggestionsOf(page, franchiseId, window.start);
}

// The providers are taken by value, so adding to or removing from the collection during an await
// cannot disturb this loop.
Engine::Task<FriendSuggestionsByProvider> RunAll(std::vector<FriendSuggestionProviderPtr> providers) {
  FriendSuggestionsByProvider suggestions;
  for (const auto& provider : providers) {
    std::string identifier = provider->identifier();
    FriendSuggestionList list;
    try {
      list = co_await provider->ProcessAsync();
    } catch (...) {
      list = nullptr;
    }
    if (!list) list = std::make_shared<std::vector<FriendSuggestionPtr>>();
    // Outside the try on purpose of scope: an exception from Add ends the whole run, unlike one
    // from a provider.
    suggestions.Add(std::move(identifier), std::move(list));
  }
  co_return suggestions;
}

}  // namespace

bool FriendSuggestionProviderCollection::Remove(const FriendSuggestionProviderPtr& provider) {
  // Compares pointers, not identifiers, and removes just the first occurrence if a provider was
  // added twice.
  auto it = std::find(_providers.begin(), _providers.end(), provider);
  if (it == _providers.end()) return false;
  _providers.erase(it);
  return true;
}

Engine::Task<FriendSuggestionsByProvider> FriendSuggestionProviderCollection::GetSuggestionsAsync() { return RunAll(_providers); }

Engine::Task<FriendSuggestionList> LeaderboardGetAllSuggestedAction::GenerateOutputAsync() {
  const auto& definitions = _definitions->GetAll();
  // This method is no coroutine, so it hands back a failed task; a throw here would leave before
  // any task existed.
  if (definitions.empty() || !definitions.front())
    return Engine::Task<FriendSuggestionList>::FromException(
        std::make_exception_ptr(Engine::InvalidOperationException("No leaderboard definition to suggest friends from.")));
  const auto& franchise = _franchise->current();
  if (!franchise)
    return Engine::Task<FriendSuggestionList>::FromException(
        std::make_exception_ptr(Engine::InvalidOperationException("No current franchise to suggest friends around.")));
  return Suggest(_leaderboard, _entry, definitions.front()->id, franchise->id);
}

}  // namespace VNT::Friends
