#pragma once
// What the challenge presentation tests share: the mission core's stand-in fixture (the "coach"
// signed in) with the preferences on the harness's real file, the players, game content and
// challenge registrators with their handlers, this module's registrator, and the stand-in scripted
// to answer a small set of collection cards, quick-sell rows and challenges.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/storage/PlayerPrefWrapper.h"
#include "game/content/VNTContentRegistrators.h"
#include "game/missions/challenges/bootstrap/OrvexMissionsChallengesRegistrators.h"
#include "game/missions/challenges/logic/ChallengeActions.h"
#include "game/missions/challenges/logic/EntityPropertyResolvers.h"
#include "game/missions/challenges/presentation/UserChallengeViewModel.h"
#include "game/missions/challenges/presentation/bootstrap/OrvexMissionsChallengesPresentationDependencyRegistrator.h"
#include "game/missions/challenges/presentation/bootstrap/VNTMissionsChallengesPresentationDependencyRegistrator.h"
#include "game/missions/presentation/bootstrap/OrvexMissionsPresentationRegistrators.h"
#include "game/missions/core/tests/MissionsTestSupport.h"
#include "game/players/bootstrap/VNTPlayersPresentationRegistrators.h"
#include "game/players/bootstrap/VNTPlayersRegistrators.h"

namespace VNT::Missions::Testing {

// One owned card with its content card: owned id, content id, overall rating, rarity number,
// behaviour (1: non-sellable) and location (2: the collection).
struct OwnedCardRow {
  std::int64_t owned = 0;
  std::int64_t card = 0;
  std::int32_t rating = 0;
  std::int32_t rarity = 1;
  std::int64_t behaviour = 0;
  std::int32_t location = 2;
};

class ChallengePresentationTest : public MissionServerTest {
 protected:
  void SetUp() override {
    MissionServerTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    prefs->DeleteAll();
    container.RegisterSingleton<Orvex::Core::IPlayerPrefWrapper>(prefs);
    Players::VNTPlayersDependencyRegistrator().Register(container);
    Players::VNTPlayersPresentationDependencyRegistrator().Register(container);
    Orvex::Content::VNTContentDependencyRegistrator().Register(container);
    container.Register<Orvex::Content::IEntityPropertyValueResolver, EntityPropertyValueResolver>(Orvex::Core::DependencyScope::Singleton);
    container.Register<Orvex::Content::IEntityPropertyValuesResolver, EntityPropertyValuesResolver>(Orvex::Core::DependencyScope::Singleton);
    OrvexMissionsChallengesDependencyRegistrator().Register(container);
    OrvexMissionsPresentationDependencyRegistrator().Register(container);
    OrvexMissionsChallengesPresentationDependencyRegistrator().Register(container);
    VNTMissionsChallengesPresentationDependencyRegistrator().Register(container);
    OrvexMissionsChallengesScriptableActionsHandlerRegistrator().RegisterHandlers(container);
    Listen<UserChallengeProgressUpdatedMessage>("updated", [](const UserChallengeProgressUpdatedMessage& m) {
      return std::to_string(m.progress->challengeId);
    });
  }
  void TearDown() override {
    prefs->DeleteAll();
    MissionServerTest::TearDown();
  }

  // The owned cards and their content cards the stand-in answers from now on.
  void ServeCards(const std::vector<OwnedCardRow>& rows) {
    nlohmann::json owned = nlohmann::json::array(), cards = nlohmann::json::array();
    for (const auto& row : rows) {
      owned.push_back({{"id", row.owned}, {"franchiseId", 42}, {"baseId", row.card}, {"location", row.location},
                       {"behaviourId", row.behaviour}});
      cards.push_back({{"id", row.card}, {"rarity", row.rarity}, {"position", 1}, {"ratings", {row.rating, 50, 50, 50}}});
    }
    Serve("api/v3/user/players", owned.dump());
    Serve("api/v2/content/players", cards.dump());
  }
  // Quick-sell rows of players: (rarity number, rating, amount).
  void ServePrices(const std::vector<std::tuple<std::int32_t, std::int32_t, std::int64_t>>& rows) {
    nlohmann::json prices = nlohmann::json::array();
    std::int64_t id = 1;
    for (const auto& [rarity, rating, amount] : rows)
      prices.push_back({{"id", id++}, {"entityType", 3}, {"rarity", rarity}, {"rating", rating}, {"currencyId", 1}, {"amount", amount}});
    Serve("api/v1/content/sellprices", prices.dump());
  }
  void ServeChallenges(const std::string& json) { Serve("api/v2/content/challenges", json); }
  void Serve(const std::string& path, std::string json) {
    server.Route("GET", path, [json](const VNT::Tools::RecordedRequest&) { return VNT::Tools::ScriptedAnswer{.body = json}; });
  }

  std::string Stored(std::int64_t challengeId) { return prefs->GetString(ChallengeProgressKey(challengeId), "<none>"); }

  std::shared_ptr<Orvex::Core::PlayerPrefWrapper> prefs = std::make_shared<Orvex::Core::PlayerPrefWrapper>();
};

}  // namespace VNT::Missions::Testing
