#pragma once
// What the challenge tests share: the mission core's stand-in fixture (the "coach" signed in, the
// device clock fixed) with the preferences on the harness's real file, the content cards'
// collection, the two value resolvers over it, the remove-handler table with the owned-player step
// of type 3, and the challenge registrators.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/actions/ScriptableActionFactory.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/economy/logic/SellActions.h"
#include "game/missions/challenges/bootstrap/OrvexMissionsChallengesRegistrators.h"
#include "game/missions/challenges/logic/ChallengeActions.h"
#include "game/missions/challenges/logic/ChallengeValidation.h"
#include "game/missions/challenges/logic/EntityPropertyResolvers.h"
#include "game/missions/core/tests/MissionsTestSupport.h"
#include "game/players/logic/UserPlayerOwnershipActions.h"

namespace VNT::Missions::Testing {

class ChallengeServerTest : public MissionServerTest {
 protected:
  void SetUp() override {
    MissionServerTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    prefs->DeleteAll();
    container.RegisterSingleton<Orvex::Core::IPlayerPrefWrapper>(prefs);
    container.RegisterSingleton<Players::IPlayerViewModelCollection>(players);
    RegisterResolvers(container);
    container.Register<Orvex::Economy::EntityRemoveHandlerTable, Orvex::Actions::ActionFactory<Orvex::Economy::IEntityRemoveHandler>>(
        Orvex::Core::DependencyScope::Singleton);
    container.Register<Players::IUserPlayerRemoveHandler, Players::UserPlayerRemoveHandler>(Orvex::Core::DependencyScope::Singleton);
    OrvexMissionsChallengesDependencyRegistrator().Register(container);
    OrvexMissionsChallengesScriptableActionsHandlerRegistrator().RegisterHandlers(container);
    Get<Orvex::Economy::EntityRemoveHandlerTable>()->AddAction(3, Get<Players::IUserPlayerRemoveHandler>());
  }
  void TearDown() override {
    prefs->DeleteAll();
    MissionServerTest::TearDown();
  }

  // The game's value resolvers; a test may register its own in their place.
  virtual void RegisterResolvers(Orvex::Core::DependencyContainer& container) {
    container.Register<Orvex::Content::IEntityPropertyValueResolver, EntityPropertyValueResolver>(Orvex::Core::DependencyScope::Singleton);
    container.Register<Orvex::Content::IEntityPropertyValuesResolver, EntityPropertyValuesResolver>(Orvex::Core::DependencyScope::Singleton);
  }

  // A content card in the collection: id, position, rarity, ratings.
  Players::PlayerViewModelPtr Card(std::int64_t id, Players::Player::Position position, std::vector<std::int32_t> ratings,
                                   Orvex::Content::Rarity rarity = Orvex::Content::Rarity::Normal) {
    auto card = std::make_shared<Players::PlayerViewModel>();
    card->id = id;
    card->position = position;
    card->ratings = std::move(ratings);
    card->rarity = rarity;
    players->Add(id, card);
    return card;
  }

  // The content the server answers from now on for the versioned challenge path.
  void ServeChallenges(const std::string& json) { ServeContent("api/v2/content/challenges", json); }

  std::shared_ptr<Orvex::Core::PlayerPrefWrapper> prefs = std::make_shared<Orvex::Core::PlayerPrefWrapper>();
  std::shared_ptr<Players::PlayerViewModelCollection> players = std::make_shared<Players::PlayerViewModelCollection>();
};

// An owned player card reference (type 3) for owned id `id` of content card `cardId`.
inline Orvex::Content::UserEntityReferencePtr OwnedCard(std::int64_t id, std::int64_t cardId, std::int32_t typeId = 3) {
  return Orvex::Content::Testing::Reference(id, typeId, cardId);
}

inline std::vector<std::int64_t> OwnedIds(const EntityList& entities) {
  std::vector<std::int64_t> ids;
  for (const auto& entity : entities) ids.push_back(entity->id);
  return ids;
}

}  // namespace VNT::Missions::Testing
