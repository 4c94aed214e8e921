// Challenges: POST "api/v2/user/challenges/{id}/complete" with {"OwnedEntityIds":[…]}, judged as
// the game server judges it. Refused with 400 {"code"} and nothing changed when the challenge is
// unknown ("challenge-notfound"), the body has no id array ("challenge-invalidbody"), a card is not
// the caller's or not in its collection, or is named twice ("challenge-invalidentities"), the count
// is not `entityCount` ("challenge-invalidentitycount"), a rule fails or reads a property the
// stand-in does not know ("challenge-rulesfailed"), or the caller holds no unclaimed user mission
// whose mission's progress key ends in "_{id}" ("challenge-missionnotfound"). Otherwise the cards
// leave the account, the user mission is marked (repeatable: progress and claim 0; else progress =
// threshold, claimed now) and the mission's rewards are answered as new owned references (a coin
// stack credited to its currency's balance).
//
// Card properties by number: 1 id, 3 rarity, 4 overall rating, 5 quality, 6 platoon of the position
// (offense 1, defense 2, special 3), 7 franchise, 8 position, 9 main id, 10 height, 11 weight,
// 20 to 22 the three sub-ratings.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "tools/standin/ServerState.h"

namespace VNT::Tools {

using internal::Code;
using internal::Empty;
using internal::Json;
using internal::ReadJsonFile;

namespace {

constexpr std::string_view kChallengesPath = "api/v2/user/challenges/";
// The "location" value an owned card must have to be handed in; any other value is refused as an
// invalid entity.
constexpr std::int64_t kCollection = 2;

// Missing fields, non-integers and non-objects all read as 0. Callers rely on it: a user mission
// without "claimedTimestamp" counts as unclaimed, and a rule without an operator gets 0, which no
// operator uses.
std::int64_t Number(const nlohmann::json& record, const char* name) {
  if (!record.is_object()) return 0;
  auto it = record.find(name);
  return it != record.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// A linear search for the first match. The result points into the list, so it holds only until the
// list is changed or replaced.
const nlohmann::json* ById(const nlohmann::json& list, std::int64_t id) {
  for (const auto& record : list)
    if (Number(record, "id") == id) return &record;
  return nullptr;
}

// Cuts the id out of the path: with "42" between the 23-character prefix and the 9-character
// suffix, the length 34 leaves 2 digits. The length test demands at least one digit. It also stops
// ".../challenges/complete", where prefix and suffix share a slash, from making the subtraction
// wrap below zero.
std::optional<std::int64_t> CompletedId(std::string_view path) {
  constexpr std::string_view suffix = "/complete";
  if (!path.starts_with(kChallengesPath) || !path.ends_with(suffix) || path.size() <= kChallengesPath.size() + suffix.size())
    return std::nullopt;
  std::string_view digits = path.substr(kChallengesPath.size(), path.size() - kChallengesPath.size() - suffix.size());
  // 18 digits always fit 64 bits, so stoll cannot throw. Signs and blanks are refused here,
  // although stoll would accept them.
  if (digits.size() > 18 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoll(std::string(digits));
}

// An empty result means the property is unknown or the rating is missing, and the caller fails the
// whole challenge for it. A plain field that is absent yields 0 instead and is compared like any
// other value.
std::optional<std::int64_t> Property(const nlohmann::json& card, std::int64_t propertyId) {
  const auto rating = [&card](std::size_t index) -> std::optional<std::int64_t> {
    auto ratings = card.find("ratings");
    if (ratings == card.end() || !ratings->is_array() || index >= ratings->size() || !(*ratings)[index].is_number_integer())
      return std::nullopt;
    return (*ratings)[index].get<std::int64_t>();
  };
  switch (propertyId) {
    case 1: return Number(card, "id");
    case 3: return Number(card, "rarity");
    case 4: return rating(0);
    case 5: return Number(card, "quality");
    // Derived from the position, not stored: 7 is the last offense position, 8 the first on
    // defense, 13 and 14 are special. Any other position gives 0, which still takes part in the
    // comparison.
    case 6: {
      const std::int64_t position = Number(card, "position");
      if (position >= 1 && position <= 7) return 1;
      if (position >= 8 && position <= 12) return 2;
      if (position == 13 || position == 14) return 3;
      return 0;
    }
    case 7: return Number(card, "franchiseId");
    case 8: return Number(card, "position");
    case 9: return Number(card, "mainId");
    case 10: return Number(card, "height");
    case 11: return Number(card, "weight");
    case 20: return rating(1);
    case 21: return rating(2);
    case 22: return rating(3);
    default: return std::nullopt;
  }
}

// The card's value stands on the left: operator 4 with expected 80 and actual 82 asks 82 >= 80 and
// holds. An unknown operator is never satisfied, so its rule fails.
bool Compare(std::int64_t op, std::int64_t expected, std::int64_t actual) {
  switch (op) {
    case 1: return actual == expected;
    case 2: return actual != expected;
    case 3: return actual > expected;
    case 4: return actual >= expected;
    case 5: return actual < expected;
    case 6: return actual <= expected;
    default: return false;
  }
}

// Returns a reference, so the empty fallback is static and outlives the call. Loops over an absent
// or malformed list then simply do nothing.
const nlohmann::json& ArrayOf(const nlohmann::json& record, const char* name) {
  static const nlohmann::json kEmpty = nlohmann::json::array();
  auto it = record.find(name);
  return it != record.end() && it->is_array() ? *it : kEmpty;
}

// Whether the content cards satisfy every rule of the challenge.
bool Solves(const nlohmann::json& challenge, const std::vector<const nlohmann::json*>& cards) {
  // Each arithmetic rule condenses one property of all cards into one number (1 sum, 2 rounded
  // average, 3 minimum, 4 maximum) and compares that. The first rule that fails decides.
  for (const auto& rule : ArrayOf(challenge, "arithmeticRules")) {
    std::vector<std::int64_t> values;
    for (const auto* card : cards) {
      auto value = Property(*card, Number(rule, "propertyId"));
      if (!value) return false;
      values.push_back(*value);
    }
    // With no cards there is nothing to average, and min_element would return the end iterator, so
    // the rule fails before either is used.
    if (values.empty()) return false;
    std::int64_t aggregate = 0;
    const std::int64_t op = Number(rule, "arithmeticOperator");
    if (op == 1 || op == 2) {
      for (std::int64_t value : values) aggregate += value;
      // nearbyint follows the current rounding mode, by default halves to even: ratings 80 and 81
      // average 80.5 and give 80, while 81 and 82 give 82.
      if (op == 2) aggregate = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(aggregate) / static_cast<double>(values.size())));
    } else if (op == 3) {
      aggregate = *std::min_element(values.begin(), values.end());
    } else if (op == 4) {
      aggregate = *std::max_element(values.begin(), values.end());
    } else {
      return false;
    }
    if (!Compare(Number(rule, "equivalentOperator"), Number(rule, "value"), aggregate)) return false;
  }
  // A group rule counts the cards that pass all its inner rules and compares the count. With
  // operator 4 and entityCount 3, at least three cards must qualify.
  for (const auto& group : ArrayOf(challenge, "groupRules")) {
    std::int64_t qualifying = 0;
    for (const auto* card : cards) {
      bool passes = true;
      for (const auto& rule : ArrayOf(group, "rules")) {
        auto value = Property(*card, Number(rule, "propertyId"));
        if (!value) return false;
        // A failed rule does not end the loop: the remaining rules are still read, so an unknown
        // property fails the challenge even for a card that is already out.
        passes = passes && Compare(Number(rule, "equivalentOperator"), Number(rule, "value"), *value);
      }
      if (passes) ++qualifying;
    }
    if (cards.empty() || !Compare(Number(group, "equivalentOperator"), Number(group, "entityCount"), qualifying)) return false;
  }
  // Also reached when the challenge lists no rules of either kind, so any cards of the right
  // number solve it.
  return true;
}

bool EndsWithChallenge(const nlohmann::json& mission, std::int64_t challengeId) {
  auto key = mission.find("progressKey");
  if (key == mission.end() || !key->is_string()) return false;
  // The underscore makes the whole number match: a key ending in "_12" belongs to challenge 12 and
  // not to challenge 2.
  return key->get<std::string>().ends_with("_" + std::to_string(challengeId));
}

}  // namespace

// The content file is optional, but the route is added either way. It is a prefix route because
// the id stands in the middle of the path.
void StandInServer::Impl::AddChallengeRoutes(const std::filesystem::path& root) {
  if (auto file = root / "get" / "api" / "v2" / "content" / "challenges.json"; std::filesystem::is_regular_file(file))
    challengeContent = nlohmann::json::parse(ReadJsonFile(file));
  prefixRoutes.push_back(
      {{"POST", std::string(kChallengesPath)}, [this](const RecordedRequest& request) { return CompleteChallenge(request); }});
}

ScriptedAnswer StandInServer::Impl::CompleteChallenge(const RecordedRequest& request) {
  // The path is parsed up front but judged inside WithCaller, so a bad path gets its 404 only once
  // the caller's account is at hand.
  auto id = CompletedId(request.path);
  return WithCaller(request, [&](const std::string& caller, Account& account) {
    if (!id) return Empty(404);
    const nlohmann::json* challenge = ById(challengeContent, *id);
    if (!challenge) return Code(400, "challenge-notfound");
    // Parsing with exceptions turned off gives a discarded value for malformed text. That is not
    // an object, so it is answered as an invalid body.
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.contains("OwnedEntityIds") || !body["OwnedEntityIds"].is_array())
      return Code(400, "challenge-invalidbody");
    nlohmann::json* cards = PlayerCardsLocked(caller, account);
    std::vector<std::int64_t> owned;
    std::vector<const nlohmann::json*> content;
    // Two records belong to each id: the owned card tells its location and "baseId", the content
    // card found by that id holds the ratings and positions the rules read. The owned ids are kept
    // for the removal, the content cards for Solves.
    for (const auto& entry : body["OwnedEntityIds"]) {
      const std::int64_t ownedId = entry.is_number_integer() ? entry.get<std::int64_t>() : 0;
      const nlohmann::json* card = cards ? ById(*cards, ownedId) : nullptr;
      const nlohmann::json* base = card ? ById(playerContent, Number(*card, "baseId")) : nullptr;
      if (!card || !base || Number(*card, "location") != kCollection || std::find(owned.begin(), owned.end(), ownedId) != owned.end())
        return Code(400, "challenge-invalidentities");
      owned.push_back(ownedId);
      content.push_back(base);
    }
    // Counted after the entries are checked, so a card named twice is reported as an invalid
    // entity even when the count is wrong too.
    if (static_cast<std::int64_t>(owned.size()) != Number(*challenge, "entityCount")) return Code(400, "challenge-invalidentitycount");
    if (!Solves(*challenge, content)) return Code(400, "challenge-rulesfailed");

    nlohmann::json& list = UserMissionsLocked(caller);
    nlohmann::json* userMission = nullptr;
    const nlohmann::json* mission = nullptr;
    // Takes the first unclaimed user mission that fits. Claimed ones are passed over, so an older
    // finished mission does not hide an open one for the same challenge.
    for (auto& record : list) {
      const nlohmann::json* base = ById(missionContent, Number(record, "baseId"));
      if (base && EndsWithChallenge(*base, *id) && Number(record, "claimedTimestamp") == 0) {
        userMission = &record;
        mission = base;
        break;
      }
    }
    // The last refusal. Everything above only looks things up, so a refused request keeps its
    // cards; the changes to cards, mission and balance start below.
    if (!userMission) return Code(400, "challenge-missionnotfound");

    // The remaining cards are moved into a new array in their old order, which then replaces the
    // list whole. The moved-from records are not read again.
    nlohmann::json kept = nlohmann::json::array();
    for (auto& card : *cards)
      if (std::find(owned.begin(), owned.end(), Number(card, "id")) == owned.end()) kept.push_back(std::move(card));
    *cards = std::move(kept);
    // Only the JSON value true counts; a missing field, the number 1 or a string makes the mission
    // a one-time one.
    const bool repeatable = mission->contains("isRepeatable") && (*mission)["isRepeatable"] == true;
    // With the claim at 0 a repeatable mission is found again by the next request. A one-time
    // mission gets the current time, so completing it again ends in "challenge-missionnotfound".
    if (repeatable) {
      (*userMission)["progress"] = 0;
      (*userMission)["claimedTimestamp"] = 0;
    } else {
      (*userMission)["progress"] = Number(*mission, "threshold");
      (*userMission)["claimedTimestamp"] = NowLocked();
    }
    nlohmann::json granted = nlohmann::json::array();
    // The rewards are read from the mission's content record, not from the user mission, so the
    // loop is unaffected when the user's list grows. Without an inventory a reference is made up
    // here, with its id from the shared counter.
    for (const auto& entity : ArrayOf(*mission, "rewards")) {
      nlohmann::json reference = account.inventory ? account.inventory->Grant(entity)
                                                   : nlohmann::json{{"id", nextUserMissionId++}, {"entity", entity}, {"behaviour", nullptr}};
      RecordMissionGrantLocked(caller, reference);  // may grow `list`: `userMission` is not used after this
      // A coin stack is its currency's amount, credited as the game server does.
      if (Number(entity, "typeId") == 2 && account.economy)
        if (const nlohmann::json* stack = ById(coinStackContent, Number(entity, "id")))
          account.economy->Credit(Number(*stack, "currencyId"), Number(*stack, "stackSize"), NowLocked());
      // Moved only now, because the grant had to be recorded from the intact reference first.
      granted.push_back(std::move(reference));
    }
    return Json(200, granted);
  });
}

}  // namespace VNT::Tools
