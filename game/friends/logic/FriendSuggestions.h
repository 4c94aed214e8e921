#pragma once
// Friend suggestions: providers (output actions naming themselves) in one ordered collection.
//
//   IFriendSuggestionProviderCollection::GetSuggestionsAsync()
//       runs the providers one after the other, in list order, and answers their suggestions by
//       identifier, in that order; a provider that fails gives an empty list under its identifier
//       (the error is swallowed, unlogged: suggestions never stop the screen); two providers with
//       one identifier fail the whole call (ArgumentException); no providers give an empty map.
//
//   LeaderboardGetAllSuggestedAction ("league"): the franchises ranked around the player's own on
//       the first leaderboard definition's board: the own entry's rank r, then the page from
//       start max(r − 5, 0), limit 10; the own franchise left out, the rest by rank (equal ranks in
//       page order), at most 10. Each suggestion: id 0, the entry's franchise and user, context
//       "entry" → the entry's score line (Leaderboards::Entry). No definition or no own entry
//       fails it. Friends and users with requests stay in: the suggested list filters them.
//
// Mended: the leaderboard's entry cache answers every held entry ranked up to start + limit, so
// after the leaderboard screen read ranks 1 to 20 a player ranked 42 was offered ranks 1 to 10;
// entries ranked below the window's start are dropped.
//
// Main thread; the provider keeps nothing between calls.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/foundation/Value.h"
#include "game/friends/data/Friend.h"
#include "game/progression/leaderboards/logic/LeaderboardActions.h"
#include "game/progression/leaderboards/presentation/LeaderboardViewModels.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Friends {

using FriendSuggestionList = std::shared_ptr<std::vector<FriendSuggestionPtr>>;
using FriendSuggestionsByProvider = Orvex::Core::OrderedDictionary<FriendSuggestionList>;

class IFriendSuggestionProvider : public virtual Orvex::Actions::IScriptableActionOutput<FriendSuggestionList> {
 public:
  virtual std::string identifier() const = 0;
};
using FriendSuggestionProviderPtr = std::shared_ptr<IFriendSuggestionProvider>;

class IFriendSuggestionProviderCollection {
 public:
  virtual ~IFriendSuggestionProviderCollection() = default;
  virtual Engine::Task<FriendSuggestionsByProvider> GetSuggestionsAsync() = 0;
};

// An ordered list of providers (add, remove, index, count).
class FriendSuggestionProviderCollection final : public IFriendSuggestionProviderCollection {
 public:
  void Add(FriendSuggestionProviderPtr provider) { _providers.push_back(std::move(provider)); }
  bool Remove(const FriendSuggestionProviderPtr& provider);
  const FriendSuggestionProviderPtr& operator[](std::size_t index) const { return _providers.at(index); }
  std::size_t Count() const { return _providers.size(); }

  Engine::Task<FriendSuggestionsByProvider> GetSuggestionsAsync() override;

 private:
  std::vector<FriendSuggestionProviderPtr> _providers;
};

class ILeaderboardGetAllSuggestedAction : public virtual IFriendSuggestionProvider {};

class LeaderboardGetAllSuggestedAction final : public Orvex::Actions::ScriptableActionOutput<FriendSuggestionList>,
                                               public ILeaderboardGetAllSuggestedAction {
 public:
  static constexpr std::int32_t kWindow = 10;
  static constexpr const char* kIdentifier = "league";
  static constexpr const char* kEntryKey = "entry";

  using Dependencies = Orvex::Core::Deps<Leaderboards::ILeaderboardDefinitionCollection, Leaderboards::IGetLeaderboardAction,
                                         Leaderboards::IGetLeaderboardEntryAction, Account::IFranchise>;
  LeaderboardGetAllSuggestedAction(std::shared_ptr<Leaderboards::ILeaderboardDefinitionCollection> definitions,
                                   std::shared_ptr<Leaderboards::IGetLeaderboardAction> leaderboard,
                                   std::shared_ptr<Leaderboards::IGetLeaderboardEntryAction> entry,
                                   std::shared_ptr<Account::IFranchise> franchise)
      : _definitions(std::move(definitions)), _leaderboard(std::move(leaderboard)), _entry(std::move(entry)), _franchise(std::move(franchise)) {}

  std::string identifier() const override { return kIdentifier; }

 protected:
  Engine::Task<FriendSuggestionList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<Leaderboards::ILeaderboardDefinitionCollection> _definitions;
  std::shared_ptr<Leaderboards::IGetLeaderboardAction> _leaderboard;
  std::shared_ptr<Leaderboards::IGetLeaderboardEntryAction> _entry;
  std::shared_ptr<Account::IFranchise> _franchise;
};

}  // namespace VNT::Friends
