#pragma once
// The friends module's placeholders of what the start-up wires, until the module is built: each action answers none and sends
// nothing, each handler does nothing. The module replaces them with its own.
#include "framework/actions/ScriptableAction.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/friends/logic/FriendActions.h"

namespace VNT::Friends {

class FriendLookupMapHandler final : public Orvex::Actions::IScriptableActionHandler<void> {
 public:
  Engine::Task<void> HandleAsync() override { return Engine::CompletedTask(); }
};

// Recent duel matches with both franchises, users and statistics (franchise id).
class IDuelMatchGetRecentWithParticipantsAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>> {};
class DuelMatchGetRecentWithParticipantsAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>>, public IDuelMatchGetRecentWithParticipantsAction {
 protected:
  Engine::Task<std::shared_ptr<void>> GenerateOutputAsync(std::int64_t) override { return Engine::Task<std::shared_ptr<void>>::FromResult(nullptr); }
};

// A source of friend suggestions, named by its identifier.
class IFriendSuggestionProvider {
 public:
  virtual ~IFriendSuggestionProvider() = default;
  virtual std::string Identifier() const = 0;
};

// Friend suggestions drawn from the leaderboards; also a suggestion provider.
class ILeaderboardGetAllSuggestedAction : public virtual Orvex::Actions::IScriptableActionOutput<std::shared_ptr<void>>,
                                          public virtual IFriendSuggestionProvider {};
class LeaderboardGetAllSuggestedAction final : public Orvex::Actions::ScriptableActionOutput<std::shared_ptr<void>>,
                                               public ILeaderboardGetAllSuggestedAction {
 public:
  std::string Identifier() const override { return "League"; }

 protected:
  Engine::Task<std::shared_ptr<void>> GenerateOutputAsync() override { return Engine::Task<std::shared_ptr<void>>::FromResult(nullptr); }
};

// The suggestion providers, in order.
class IFriendSuggestionProviderCollection {
 public:
  virtual ~IFriendSuggestionProviderCollection() = default;
  virtual const std::vector<std::shared_ptr<IFriendSuggestionProvider>>& Providers() const = 0;
};
class FriendSuggestionProviderCollection final : public IFriendSuggestionProviderCollection {
 public:
  void Add(std::shared_ptr<IFriendSuggestionProvider> provider) { _providers.push_back(std::move(provider)); }
  const std::vector<std::shared_ptr<IFriendSuggestionProvider>>& Providers() const override { return _providers; }

 private:
  std::vector<std::shared_ptr<IFriendSuggestionProvider>> _providers;
};

// View-model mappers the game's presentation registrator names.
class IFriendDuelViewModelMapper {
 public:
  virtual ~IFriendDuelViewModelMapper() = default;
};
class FriendDuelViewModelMapper final : public IFriendDuelViewModelMapper {};

}  // namespace VNT::Friends
