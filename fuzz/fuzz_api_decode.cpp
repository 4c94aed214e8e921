// The game-server client's decode path (DecodeJsonAs<T>, DecodeDynamic) for every server model
// built so far (the account's users, franchises and preferences, the league a join answers, the
// friends and friend requests with their nested users and franchises, one by one and as lists;
// the friend token is the plain text answer), and the readers of its error bodies, on any answer text. The economy's models (currencies, settings,
// balances, cycles, products with prices, entities and limit, the sale answer, store payments,
// limited-product purchases) decode as lists of shared records and as the optional records "no
// cycle" and "no payment" arrive as; an optional is empty only for null.
//
// Missions (content, collections, user missions, the claim's grants) decode as lists of shared
// records; group marks land only on missions another names, and the windows keep their bounds.
//
// Decoding fails only with the JSON facade's JsonException; a shared record decodes to the same
// value as the plain one. The error-body readers never fail (a body that is no JSON is a plain
// answer): IsAppVersionExcluded and TryGetTokenSuspension answer true only for their codes, and
// GetModelStateError gives the body itself for text that is not JSON. The players' cards, owned cards,
// statistics and the answers of a substitution and a location change decode the same way, and so do
// the training sessions, timers, start answers and claim results.
// The market's listings (a missing or null card is none, equal only to another without one),
// results (equal by id) and statistics (counts to 64 bits) decode alike plain, shared and in lists.
// The playbook's presets, active pair, formation content (positions keyed by name or number; any
// other key fails) and line-ups decode plain and shared, encode back and compare equal to
// themselves; the starting-limit calculation over decoded content never exceeds a formation's count.
// The challenge content with its group and arithmetic rules decodes the same way.
// The server's community missions decode as a list (equal by id); the same text read as the remote
// variable "CommunityMissions" either fails with the reader's format, range, missing-member or type
// error or gives missions that, with tiers, map to one current reward and a progress inside the
// tiers (without tiers mapping refuses them).
// The collection book's groups and the user's collection groups decode as lists of shared records
// with their nested collectibles (equal by id, resp. by base id); the book's index built from decoded
// groups either refuses a repeated key with ArgumentException or answers every lookup of them.
// The leaderboards and their entries decode as lists of shared records (an entry without its score
// line, user or franchise keeps none); an entry equals another only by its score line's id, so one
// without a line equals nothing, itself included; rows map from any of them without a line-less row.
// The season-reset trackers and history trackers decode as lists of shared records equal to the
// plain ones; the reward levels built over a decoded tracker's value have at most one current level,
// a next level whenever none is current, and ranges that never run backwards.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "startup/account/data/Franchise.h"
#include "startup/account/data/User.h"
#include "startup/account/data/UserPreference.h"
#include "engine/base/Console.h"
#include "engine/json/JsonException.h"
#include "engine/net/HTTPRequest.h"
#include "framework/core/api/ApiDecode.h"
#include "framework/core/api/HTTPResponseExtensions.h"
#include "framework/core/api/OAuthToken.h"
#include "framework/core/api/TokenSuspension.h"
#include "framework/economy/data/EconomyModels.h"
#include "framework/economy/data/ProductTrack.h"
#include "framework/economy/data/UserProductPurchase.h"
#include "fuzz/FuzzSupport.h"
#include "game/friends/data/Friend.h"
#include "game/leagues/data/League.h"
#include "game/market/data/MarketRecords.h"
#include "game/missions/challenges/data/ChallengeDataSources.h"
#include "game/missions/community/logic/CommunityMissionActions.h"
#include "game/missions/community/presentation/CommunityMissionViewModels.h"
#include "game/missions/core/data/MissionDataSources.h"
#include "game/players/data/PlayerDataSources.h"
#include "game/players/data/PlayerStatistics.h"
#include "game/playbook/data/Tactics.h"
#include "game/playbook/logic/StartingLimitsActions.h"
#include "game/progression/collection-book/data/ScrapbookModels.h"
#include "game/progression/collection-book/presentation/UserScrapbookCollection.h"
#include "game/progression/leaderboards/data/LeaderboardModels.h"
#include "game/progression/leaderboards/presentation/LeaderboardViewModels.h"
#include "game/progression/season-reset/data/SeasonResetTrackerModels.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerMappers.h"
#include "game/training/data/PlayerTrainingRecords.h"
#include "engine/base/Exceptions.h"
#include "startup/liveops/NestedDictionaryConverter.h"

namespace {

using namespace Orvex::Core;
using Engine::Json::JsonException;

template <class T>
std::optional<T> Decode(std::string_view text) {
  std::optional<T> value;
  Fuzz::Run<JsonException>("DecodeJsonAs", [&] { value = DecodeJsonAs<T>(text); });
  return value;
}

// A record decodes alike plain and shared; a list keeps null elements as none.
template <class TRecord>
void DecodeRecord(std::string_view text) {
  const auto plain = Decode<TRecord>(text);
  const auto shared = Decode<std::shared_ptr<TRecord>>(text);
  FUZZ_CHECK(plain.has_value() == shared.has_value());
  if (plain) FUZZ_CHECK(*shared && (*shared)->id == plain->id && **shared == *plain);
  // The form that tells an answer without its record: none only for a JSON null, else the same record.
  const auto orNone = Decode<RecordOrNone<TRecord>>(text);
  FUZZ_CHECK(orNone.has_value() == plain.has_value());
  if (orNone && orNone->record) FUZZ_CHECK(orNone->record->id == plain->id && *orNone->record == *plain);
  if (const auto list = Decode<VNT::Account::RecordList<TRecord>>(text)) {
    FUZZ_CHECK(*list != nullptr);
    for (const auto& record : **list)
      if (record) (void)(*record == *record);
  }
}

// Reads every field of a decoded list, so a record left half made shows.
template <class TRecord, class F>
void Walk(std::string_view text, F&& visit) {
  if (const auto list = Decode<Orvex::Content::ContentList<TRecord>>(text)) {
    if (*list)
      for (const auto& record : **list)
        if (record) visit(*record);
  }
}

void DecodeEconomy(std::string_view text) {
  using namespace Orvex::Economy;
  Walk<Currency>(text, [](const Currency& c) { (void)c.tags.size(); });
  Walk<CurrencySettings>(text, [](const CurrencySettings& s) { (void)s.maxAmount; });
  Walk<Balance>(text, [](const Balance& b) { (void)b.highestAmount; });
  Walk<BalanceReplenishment>(text, [](const BalanceReplenishment& r) { (void)r.cycleStartTimestamp; });
  Walk<Product>(text, [](const Product& p) {
    (void)p.HasMainProduct();
    for (const auto& price : p.prices) FUZZ_CHECK(p.FindPrice(price.id) != nullptr);
    for (const auto& entity : p.entities)
      if (entity && entity->behaviour && entity->behaviour->properties) (void)entity->behaviour->properties->size();
    (void)p.limit.value_or(-1);
  });
  const auto cycle = Decode<std::optional<BalanceReplenishment>>(text);
  const auto plain = Decode<BalanceReplenishment>(text);
  FUZZ_CHECK(cycle.has_value() == plain.has_value());
  if (cycle && *cycle) FUZZ_CHECK((*cycle)->id == plain->id && (*cycle)->balanceId == plain->balanceId);
  Walk<UserProductPurchase>(text, [](const UserProductPurchase& p) { (void)(p.productId + p.createdTimestamp); });
  // Product tracks: enumerations out of range are kept as their numbers; entries and settings
  // decode alike in a plain and a shared track.
  Walk<ProductTrack>(text, [](const ProductTrack& t) {
    (void)(t.tags.size() + t.name.size());
    for (const auto& entry : t.entries) (void)(entry.id + entry.productId);
    (void)(static_cast<std::int64_t>(t.settings.timeMode) + static_cast<std::int64_t>(t.settings.unlockMode) +
           static_cast<std::int64_t>(t.settings.missedBehaviour) + t.settings.currencyId);
  });
  if (const auto track = Decode<ProductTrack>(text)) {
    const auto shared = Decode<std::shared_ptr<ProductTrack>>(text);
    FUZZ_CHECK(shared && *shared);
    FUZZ_CHECK((*shared)->entries == track->entries && (*shared)->settings == track->settings &&
               (*shared)->endTimestamp == track->endTimestamp);
  }
  (void)Decode<SellResult>(text);
  const auto payment = Decode<std::optional<StorePayment>>(text);
  const auto shared = Decode<std::shared_ptr<StorePayment>>(text);
  FUZZ_CHECK(payment.has_value() == shared.has_value());
  if (payment && *payment) FUZZ_CHECK(*shared && **shared == **payment);
}

// The friends' records: the nested user and franchise each absent, null or a record; equal records
// hash alike, and each record equals itself.
template <class TRecord>
void DecodeFriendRecord(std::string_view text) {
  DecodeRecord<TRecord>(text);
  if (const auto list = Decode<std::shared_ptr<std::vector<std::shared_ptr<TRecord>>>>(text)) {
    if (!*list) return;
    const std::shared_ptr<TRecord>* previous = nullptr;
    for (const auto& record : **list) {
      if (!record) continue;
      FUZZ_CHECK(*record == *record);
      if (record->user) (void)record->user->name.size();
      if (record->franchise) (void)record->franchise->name.size();
      if (previous && **previous == *record) FUZZ_CHECK(std::hash<TRecord>()(**previous) == std::hash<TRecord>()(*record));
      previous = &record;
    }
  }
}

// Missions: content and user missions as lists of shared records, the group marking on whatever
// ids arrive (a record that names itself or a missing one included), the windows at a few times,
// and the claim answer's granted references.
void DecodeMissions(std::string_view text) {
  using namespace VNT::Missions;
  if (const auto missions = Decode<MissionList>(text)) {
    MarkGroupMissions(*missions);
    if (*missions)
      for (const auto& mission : **missions) {
        if (!mission) continue;
        (void)mission->ToString();
        for (const auto& reward : mission->rewards)
          if (reward) (void)reward->typeId;
        if (mission->isGroup) {
          bool named = false;
          for (const auto& other : **missions)
            if (other && other->groupMissionId > 0 && other->groupMissionId == mission->id) named = true;
          FUZZ_CHECK(named);
        }
      }
  }
  Walk<MissionCollection>(text, [](const MissionCollection& c) { (void)c.ToString(); });
  Walk<UserMission>(text, [](const UserMission& m) {
    (void)m.ToString();
    for (std::int64_t t : {std::int64_t{0}, m.startTimestamp, m.endTimestamp}) {
      if (m.IsAvailable(t)) FUZZ_CHECK(m.startTimestamp < t || (m.startTimestamp == 0 && m.endTimestamp == 0));
      if (m.endTimestamp != 0 && m.IsAvailable(t)) FUZZ_CHECK(t < m.endTimestamp && m.IsNotExpired(t));
    }
  });
  if (const auto granted = Decode<Orvex::Content::UserEntityReferenceList>(text)) {
    if (*granted)
      for (const auto& reference : **granted)
        if (reference && reference->entity) (void)reference->entity->typeId;
  }
}

// The players' records: content cards read their ratings by index whatever the list's length, an
// owned card's null injury is no injury, statistics compare by id; the substitution's answer is any
// JSON (an object means the server answered), the location answer a list of owned cards.
void DecodePlayers(std::string_view text) {
  using namespace VNT::Players;
  Walk<Player>(text, [](const Player& p) {
    for (std::size_t i = 0; i < 6; ++i) FUZZ_CHECK(p.Rating(i) == (i < p.ratings.size() ? p.ratings[i] : 0));
    FUZZ_CHECK(p.primaryRating() == p.Rating(0));
    (void)Player::defaultSorter(p.position);
    (void)ToString(p.position);
  });
  if (const auto card = Decode<Player>(text)) FUZZ_CHECK(*card == *card);
  Walk<UserPlayer>(text, [](const UserPlayer& u) {
    if (u.injury) (void)(u.injury->ratingLossPercentage + u.injury->type);
    FUZZ_CHECK(u.IsInjured() == u.injury.has_value());
  });
  if (const auto owned = Decode<UserPlayer>(text)) {
    const auto shared = Decode<std::shared_ptr<UserPlayer>>(text);
    FUZZ_CHECK(shared && *shared && **shared == *owned && (*shared)->injury.has_value() == owned->injury.has_value());
  }
  if (const auto moved = Decode<SharedUserPlayerList>(text))
    if (*moved)
      for (const auto& card : **moved)
        if (card) (void)(card->id + static_cast<std::int64_t>(card->location));
  if (const auto statistics = Decode<PlayerStatistics>(text)) {
    const auto shared = Decode<PlayerStatisticsPtr>(text);
    FUZZ_CHECK(shared && *shared && **shared == *statistics && (*shared)->twentyYardsZonePunts == statistics->twentyYardsZonePunts);
  }
  (void)Decode<nlohmann::ordered_json>(text);
}

// The market's records: a listing is its id and card, a result its id, statistics their count.
void DecodeMarket(std::string_view text) {
  using namespace VNT::Market;
  if (const auto listing = Decode<MarketPlayer>(text)) {
    const auto shared = Decode<MarketPlayerPtr>(text);
    FUZZ_CHECK(shared && *shared && **shared == *listing && (*shared)->price == listing->price);
    MarketPlayer bare = *listing;
    bare.player = nullptr;
    FUZZ_CHECK((bare == *listing) == !listing->player);
    FUZZ_CHECK(std::hash<MarketPlayer>{}(bare) == std::hash<MarketPlayer>{}(*listing));
    if (listing->userPlayer()) (void)static_cast<std::int64_t>(listing->userPlayer()->location);
  }
  if (const auto listings = Decode<MarketPlayerList>(text))
    if (*listings)
      for (const auto& l : **listings)
        if (l) (void)(l->id + l->expirationTimestamp + (l->player ? l->player->id : 0));
  // The create, buy and relist answers as the market reads them: none only for a JSON null, else
  // what the plain form reads.
  if (const auto listing = Decode<RecordOrNone<MarketPlayer>>(text); listing && listing->record) {
    const auto plain = Decode<MarketPlayer>(text);
    FUZZ_CHECK(plain && *listing->record == *plain && listing->record->price == plain->price);
  }
  if (const auto bought = Decode<RecordOrNone<VNT::Players::UserPlayer>>(text); bought && bought->record) {
    const auto plain = Decode<VNT::Players::UserPlayer>(text);
    FUZZ_CHECK(plain && *bought->record == *plain && bought->record->location == plain->location);
  }
  if (const auto relisted = Decode<RecordOrNone<std::vector<MarketPlayerPtr>>>(text); relisted && relisted->record) {
    const auto plain = Decode<MarketPlayerList>(text);
    FUZZ_CHECK(plain && *plain && (*plain)->size() == relisted->record->size());
  }
  if (const auto result = Decode<MarketPlayerResult>(text)) {
    const auto shared = Decode<MarketPlayerResultPtr>(text);
    FUZZ_CHECK(shared && *shared && **shared == *result && (*shared)->netPrice == result->netPrice);
    MarketPlayerResult other;
    other.id = result->id;
    FUZZ_CHECK(other == *result);
  }
  if (const auto results = Decode<MarketPlayerResultList>(text))
    if (*results)
      for (const auto& r : **results)
        if (r) (void)(r->netPrice + (r->userPlayer() ? r->userPlayer()->id : 0));
  if (const auto statistics = Decode<MarketStatistics>(text)) {
    const auto shared = Decode<MarketStatisticsPtr>(text);
    FUZZ_CHECK(shared && *shared && (*shared)->activePlayerCount == statistics->activePlayerCount);
    FUZZ_CHECK(std::hash<MarketStatistics>{}(*statistics) == std::hash<std::int64_t>{}(statistics->activePlayerCount));
  }
}

// The playbook's records.
void DecodePlaybook(std::string_view text) {
  using namespace VNT::Playbook;
  Walk<OffenseTactics>(text, [](const OffenseTactics& t) {
    FUZZ_CHECK(t == t && !t.IsTacticDifferent(&t) && !t.IsFormationDifferent(&t));
    (void)ToJson(t).dump();
  });
  Walk<DefenseTactics>(text, [](const DefenseTactics& t) {
    FUZZ_CHECK(t == t && !t.IsTacticDifferent(&t));
    (void)ToJson(t).dump();
  });
  if (const auto pair = Decode<ActiveTactics>(text)) {
    const auto shared = Decode<ActiveTacticsPtr>(text);
    FUZZ_CHECK(shared && *shared && **shared == *pair && (*shared)->defenseTacticsId == pair->defenseTacticsId);
  }
  if (const auto content = Decode<FormationsPtr>(text)) {
    FUZZ_CHECK(*content && (*content)->offensiveFormations && (*content)->defensiveFormations);
    for (const auto& side : {(*content)->offensiveFormations, (*content)->defensiveFormations}) {
      std::vector<std::int32_t> ids;
      for (const auto& formation : *side)
        if (formation) ids.push_back(formation->id);
      using Calculation = StartingLimitsBaseScriptableAction<std::int64_t, StartingLimits>;
      Fuzz::Run<Engine::InvalidOperationException>("CalculateStartingLimitsGetByFormations", [&] {
        for (const auto& [position, limit] : Calculation::CalculateStartingLimitsGetByFormations(side, ids)) {
          bool fielded = false;
          for (const auto& formation : *side)
            if (formation && formation->positions.count(position) && formation->positions.at(position) >= limit) fielded = true;
          FUZZ_CHECK(fielded || limit == 0);
        }
      });
    }
  }
  Walk<Formation>(text, [](const Formation& f) {
    for (const auto& entry : f.positions)
      FUZZ_CHECK(static_cast<std::int32_t>(entry.first) >= 0 && static_cast<std::int32_t>(entry.first) <= 14);
  });
  if (const auto lineup = Decode<Lineup>(text)) {
    const auto shared = Decode<LineupPtr>(text);
    FUZZ_CHECK(shared && *shared && **shared == *lineup);
    FUZZ_CHECK(Engine::Json::Decode<Lineup>(ToJson(*lineup).dump()) == *lineup);
  }
  if (const auto lineups = Decode<LineupList>(text))
    for (const auto& lineup : **lineups)
      if (lineup) (void)std::hash<Lineup>{}(*lineup);
}

// The collection book's records, and the index over decoded groups.
void DecodeScrapbook(std::string_view text) {
  using namespace VNT::Progression;
  if (const auto groups = Decode<BaseCollectibleGroupList>(text); groups && *groups) {
    for (const auto& group : **groups) {
      if (!group) continue;
      FUZZ_CHECK((BaseCollectibleGroup{.id = group->id} == *group));
      for (const auto& entity : group->collectibleEntities)
        if (entity) FUZZ_CHECK(std::hash<CollectibleEntity>()(*entity) == std::hash<CollectibleEntity>()(CollectibleEntity{.id = entity->id}));
    }
    UserScrapbookCollection index;
    bool built = false;
    Fuzz::Run<Engine::ArgumentException>("SetupCaches", [&] {
      index.SetupCaches(**groups);
      built = true;
    });
    if (built)
      for (const auto& group : **groups)
        if (group)
          for (const auto& entity : group->collectibleEntities) {
            if (!entity) continue;
            FUZZ_CHECK(index.GetCollectibleEntity(entity->entityType, entity->entityId) == entity->id);
            FUZZ_CHECK(index.GetPointsByEntity(entity->entityType, entity->entityId) == entity->points);
            FUZZ_CHECK(index.IsCollected(entity->entityType, entity->entityId) == (entity->id == 0));
          }
  }
  if (const auto userGroups = Decode<CollectionGroupList>(text); userGroups && *userGroups)
    for (const auto& group : **userGroups)
      if (group)
        for (const auto& record : group->collectedEntities)
          if (record) FUZZ_CHECK((CollectedEntity{.baseId = record->baseId} == *record));
  (void)Decode<CollectibleEntity>(text);
  (void)Decode<CollectedEntity>(text);
}

// The leaderboards' content and entries.
void DecodeLeaderboards(std::string_view text) {
  using namespace VNT::Leaderboards;
  if (const auto boards = Decode<BaseLeaderboardList>(text); boards && *boards)
    for (const auto& board : **boards)
      if (board) FUZZ_CHECK((BaseLeaderboard{.id = board->id} == *board));
  if (const auto entries = Decode<LeaderboardEntryList>(text); entries && *entries) {
    std::size_t lined = 0;
    for (const auto& entry : **entries) {
      if (!entry) continue;
      FUZZ_CHECK((*entry == *entry) == (entry->entry != nullptr));
      if (entry->entry) {
        ++lined;
        LeaderboardEntry same;
        same.entry = std::make_shared<Entry>(Entry{.id = entry->entry->id});
        FUZZ_CHECK(same == *entry && std::hash<LeaderboardEntry>()(same) == std::hash<LeaderboardEntry>()(*entry));
      }
    }
    LeaderboardEntryViewModelMapper mapper(nullptr, nullptr, nullptr, nullptr, nullptr);
    const auto rows = mapper.MapMany(*entries, 3);
    FUZZ_CHECK(rows.size() == lined);
    for (const auto& row : rows) FUZZ_CHECK(row && !row->isOwnLeaderboardEntry && !row->tierDefinition);
  }
  (void)Decode<std::shared_ptr<LeaderboardEntry>>(text);
  (void)Decode<Entry>(text);
}

// The season-reset trackers, and the reward levels of a decoded value.
void DecodeSeasonTrackers(std::string_view text) {
  using namespace VNT::SeasonReset;
  if (const auto plain = Decode<SeasonResetTracker>(text)) {
    const auto shared = Decode<SeasonResetTrackerPtr>(text);
    FUZZ_CHECK(shared && *shared && (*shared)->key == plain->key &&
               ((*shared)->progress == plain->progress || ((*shared)->progress != (*shared)->progress && plain->progress != plain->progress)));
  }
  if (const auto history = Decode<SeasonResetHistoryTrackerList>(text); history && *history)
    for (const auto& tracker : **history) (void)tracker;
  const auto trackers = Decode<SeasonResetTrackerList>(text);
  if (!trackers || !*trackers) return;
  static const std::vector<Orvex::Content::RewardViewModelPtr> rewards = [] {
    std::vector<Orvex::Content::RewardViewModelPtr> list;
    for (auto [type, result] : {std::pair<const char*, std::int32_t>{"TierPoints", 900}, {"TierPoints", 400}, {"TierPoints", 1500},
                                {"TierPoints", 900}, {"RosterOVR", 7400}, {"RosterOVR", 6800}, {"Wins", 3}}) {
      auto reward = std::make_shared<Orvex::Content::RewardViewModel>();
      reward->tags = {"Season:Reset", std::string("Type:") + type};
      reward->result = result;
      list.push_back(reward);
    }
    return list;
  }();
  SeasonResetRewardViewModelMapper mapper(nullptr);
  for (const auto& tracker : **trackers) {
    if (!tracker) continue;
    for (const char* type : {"TierPoints", "RosterOVR", "Wins"}) {
      std::vector<Orvex::Content::RewardViewModelPtr> group;
      for (const auto& reward : rewards)
        if (reward->tags[1] == std::string("Type:") + type) group.push_back(reward);
      const auto levels = mapper.MapMany(group, tracker->progress, 62.5);
      FUZZ_CHECK(!levels.empty());
      std::size_t current = 0;
      for (std::size_t i = 0; i < levels.size(); ++i) {
        current += levels[i]->isCurrent ? 1 : 0;
        FUZZ_CHECK(levels[i]->level == static_cast<std::int32_t>(i) + 1);
        FUZZ_CHECK(levels[i]->isLast == (i + 1 == levels.size()));
        if (!levels[i]->isLast) FUZZ_CHECK(levels[i]->minProgress <= levels[i]->maxProgress);
      }
      FUZZ_CHECK(current <= 1);
      if (current == 0) FUZZ_CHECK(levels.front()->isNext);
    }
  }
}

// Challenges: the content as a list of shared records with their rule arrays (missing arrays stay
// none), any operator number kept, records equal by id alone.
void DecodeChallenges(std::string_view text) {
  using namespace VNT::Missions;
  if (const auto challenges = Decode<ChallengeList>(text)) {
    if (*challenges)
      for (const auto& challenge : **challenges) {
        if (!challenge) continue;
        (void)challenge->ToString();
        Challenge other;
        other.id = challenge->id;
        FUZZ_CHECK(other == *challenge && std::hash<Challenge>()(other) == std::hash<Challenge>()(*challenge));
        if (challenge->arithmeticRules)
          for (const auto& rule : *challenge->arithmeticRules) (void)rule.ToString();
        if (challenge->groupRules)
          for (const auto& group : *challenge->groupRules) {
            (void)group.ToString();
            if (group.rules)
              for (const auto& rule : *group.rules) (void)rule.ToString();
          }
      }
  }
  if (const auto challenge = Decode<Challenge>(text)) {
    const auto shared = Decode<ChallengePtr>(text);
    FUZZ_CHECK(shared && *shared && **shared == *challenge && (*shared)->name == challenge->name &&
               (*shared)->entityCount == challenge->entityCount);
  }
}

// Community missions: the server's list, then the text as the remote variable.
void DecodeCommunityMissions(std::string_view text) {
  using namespace VNT::Missions::Community;
  if (const auto list = Decode<CommunityMissionList>(text); list && *list) {
    for (const auto& mission : **list) {
      CommunityMission other;
      other.id = mission.id;
      FUZZ_CHECK(other == mission && std::hash<CommunityMission>{}(other) == std::hash<CommunityMission>{}(mission));
      (void)mission.ToString();
    }
  }
  std::shared_ptr<Orvex::Core::Dictionary> variable;
  Fuzz::Run<JsonException, Engine::FormatException>("ReadDictionary",
                                                    [&] { variable = VNT::LiveOps::NestedDictionaryConverter::ReadDictionary(text); });
  if (!variable) return;
  CommunityMissions missions;
  if (!Fuzz::Run<Engine::FormatException, Engine::OverflowException, Engine::KeyNotFoundException, Engine::InvalidCastException>(
          "ParseCommunityMissions", [&] { missions = ParseCommunityMissions(*variable); }))
    return;
  CommunityMissionViewModelMapper mapper(Orvex::Core::ServerDateTime::Instance(), nullptr, nullptr);
  for (const auto& mission : missions) {
    CommunityMissionViewModelPtr model;
    const bool mapped = Fuzz::Run<Engine::InvalidOperationException>("MapSingle", [&] { model = mapper.MapSingle(mission); });
    FUZZ_CHECK(mapped == !mission.communityMissionTrack.empty());
    if (!mapped) continue;
    std::size_t rewards = 0;
    for (const auto& tier : model->products) rewards += tier->isCurrentReward ? 1 : 0;
    FUZZ_CHECK(rewards == 1 && model->GetCurrentReward() && !model->GetCurrentReward()->isExpired);
    FUZZ_CHECK(model->progress >= 0 && model->progress <= std::max(0, mission.communityMissionTrack.back().threshold));
    (void)model->GetState(mission.claimTimeStamp);
  }
}

// The training records: sessions and timers as lists of shared records (an unknown timer type or
// result quality is kept as it came), the start answer with its nested session and timer, claim
// results with their nested owned card; equal records hash alike.
void DecodeTraining(std::string_view text) {
  using namespace VNT::Training;
  Walk<PlayerTrainingSession>(text, [](const PlayerTrainingSession& s) {
    FUZZ_CHECK(s == s && std::hash<PlayerTrainingSession>{}(s) == std::hash<PlayerTrainingSession>{}(PlayerTrainingSession{s.id}));
  });
  Walk<Timer>(text, [](const Timer& t) {
    (void)t.GetTimeRemainingInSeconds(t.startTimestamp);
    (void)t.GetTimeRemainingInHours(t.startTimestamp);
    FUZZ_CHECK(t.IsClaimable(t.endTimestamp));
    (void)static_cast<std::int32_t>(t.entityType);
  });
  if (const auto started = Decode<StartPlayerTrainingResultPtr>(text)) {
    FUZZ_CHECK(*started != nullptr);
    FUZZ_CHECK(**started == **started);
    (void)std::hash<StartPlayerTrainingResult>{}(**started);
  }
  Walk<PlayerTrainingResult>(text, [](const PlayerTrainingResult& r) {
    FUZZ_CHECK(r == r && r.userPlayer() == r.player);
    if (r.player) FUZZ_CHECK(std::hash<PlayerTrainingResult>{}(r) == std::hash<VNT::Players::UserPlayer>{}(*r.player));
    (void)static_cast<std::int32_t>(r.trainingQuality);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  // TryGetTokenSuspension logs what it cannot read; keep the console quiet and small.
  static Engine::ConsoleCapture console;
  console.Clear();
  const std::string text(reinterpret_cast<const char*>(bytes), size);

  const auto suspension = Decode<TokenSuspension>(text);
  const auto shared = Decode<std::shared_ptr<TokenSuspension>>(text);
  FUZZ_CHECK(suspension.has_value() == shared.has_value());
  if (suspension) {
    FUZZ_CHECK(*shared && **shared == *suspension);
    (void)suspension->ToString();
    (void)suspension->GetUserId();
  }
  if (const auto claims = Decode<std::vector<Claim>>(text)) {
    for (const auto& claim : *claims) (void)claim.ToString();
  }
  (void)Decode<Claim>(text);
  DecodeRecord<VNT::Account::User>(text);
  DecodeRecord<VNT::Account::Franchise>(text);
  DecodeRecord<VNT::Account::UserPreference>(text);
  DecodeRecord<VNT::Leagues::League>(text);
  DecodeFriendRecord<VNT::Friends::Friend>(text);
  DecodeFriendRecord<VNT::Friends::FriendRequest>(text);
  (void)Decode<std::shared_ptr<Claim>>(text);
  const auto dynamic = Decode<nlohmann::ordered_json>(text);
  FUZZ_CHECK(dynamic.has_value() == Fuzz::Run<JsonException>("DecodeDynamic", [&] { (void)DecodeDynamic(text); }));
  (void)Decode<std::string>(text);
  (void)Decode<std::int64_t>(text);
  (void)Decode<bool>(text);
  (void)Decode<std::vector<std::int64_t>>(text);
  DecodeEconomy(text);
  DecodeMissions(text);
  DecodePlayers(text);
  DecodeMarket(text);
  DecodePlaybook(text);
  DecodeChallenges(text);
  DecodeCommunityMissions(text);
  DecodeTraining(text);
  DecodeScrapbook(text);
  DecodeLeaderboards(text);
  DecodeSeasonTrackers(text);

  // The same text as an error body.
  Engine::HTTPResponse response;
  response.StatusCode = 400;
  response.Data = text;
  Fuzz::Run<>("HTTPResponseExtensions", [&] {
    const bool excluded = HTTPResponseExtensions::IsAppVersionExcluded(response);
    TokenSuspension found;
    const bool suspended = HTTPResponseExtensions::TryGetTokenSuspension(response, found);
    FUZZ_CHECK(!(excluded && suspended));
    if (suspended) FUZZ_CHECK(suspension && found == *suspension);
    const std::optional<std::string> error = HTTPResponseExtensions::GetModelStateError(response);
    if (!dynamic) FUZZ_CHECK(error == text);
    if (excluded) FUZZ_CHECK(error == std::string(HTTPResponseExtensions::kExcludedAppVersionCode));
    if (suspended) FUZZ_CHECK(error == std::string(HTTPResponseExtensions::kUserIsSuspendedCode));
  });
  return 0;
}
