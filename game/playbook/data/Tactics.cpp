/*
 * Compares tactics presets by content, writes presets and line-ups as JSON bodies, and decodes the
 * formation content. Both preset writers start from the same base object and append their side's
 * settings, which is what puts the shared fields first. In the other direction, the formation
 * decoder turns the key of each count into a position through ParsePositionKey, and one rejected
 * key fails the decode.
 */
#include "game/playbook/data/Tactics.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/json/JsonException.h"

namespace VNT::Playbook {

// False can also mean there was nothing to compare. Order counts, so {1, 2} differs from {2, 1},
// and a list that is present but empty differs from {1}.
bool BaseTactics::IsFormationDifferent(const BaseTactics* other) const {
  if (!formations || !other || !other->formations) return false;
  return *formations != *other->formations;
}

bool OffenseTactics::IsTacticDifferent(const OffenseTactics* other) const {
  if (!other) return false;
  return screensOccurrence != other->screensOccurrence || attitude != other->attitude || focus != other->focus ||
         rbRole != other->rbRole || qbStyle != other->qbStyle || teRole != other->teRole ||
         passingPreference != other->passingPreference || fourthAndShort != other->fourthAndShort ||
         runningFocus != other->runningFocus || id != other->id;
}

// As on the offense side, equal settings under another id still differ, while a change to the
// name, franchise or formations alone goes unnoticed. A new setting has to be added to the
// comparison by hand.
bool DefenseTactics::IsTacticDifferent(const DefenseTactics* other) const {
  if (!other) return false;
  return blitzingOccurrence != other->blitzingOccurrence || attitude != other->attitude || focus != other->focus ||
         defensiveLineRole != other->defensiveLineRole || lbRole != other->lbRole || primaryCoverage != other->primaryCoverage ||
         id != other->id;
}

namespace {

// Scoped enumerations do not convert to integers implicitly; this gives the number the body
// carries, so Attitude::Balanced is written as 3.
template <class E>
std::int32_t N(E value) {
  return static_cast<std::int32_t>(value);
}

nlohmann::ordered_json BaseJson(const BaseTactics& tactics) {
  nlohmann::ordered_json body;
  body["id"] = tactics.id;
  body["franchiseId"] = tactics.franchiseId;
  body["name"] = tactics.name;
  // A missing list is written as null and an empty one as [], which keeps the two states apart.
  body["formations"] = tactics.formations ? nlohmann::ordered_json(*tactics.formations) : nlohmann::ordered_json();
  body["focus"] = tactics.focus;
  body["attitude"] = N(tactics.attitude);
  return body;
}

}  // namespace

nlohmann::ordered_json ToJson(const OffenseTactics& tactics) {
  nlohmann::ordered_json body = BaseJson(tactics);
  body["passingPreference"] = N(tactics.passingPreference);
  body["runningFocus"] = N(tactics.runningFocus);
  body["rbRole"] = N(tactics.rbRole);
  body["teRole"] = N(tactics.teRole);
  body["qbStyle"] = N(tactics.qbStyle);
  body["screensOccurrence"] = N(tactics.screensOccurrence);
  body["fourthAndShort"] = N(tactics.fourthAndShort);
  return body;
}

nlohmann::ordered_json ToJson(const DefenseTactics& tactics) {
  nlohmann::ordered_json body = BaseJson(tactics);
  body["primaryCoverage"] = N(tactics.primaryCoverage);
  body["defensiveLineRole"] = N(tactics.defensiveLineRole);
  body["lbRole"] = N(tactics.lbRole);
  body["blitzingOccurrence"] = N(tactics.blitzingOccurrence);
  return body;
}

nlohmann::ordered_json ToJson(const Lineup& lineup) {
  // Starts as an array so that a line-up without charts is written as [] and not as null.
  nlohmann::ordered_json positions = nlohmann::ordered_json::array();
  for (const auto& chart : lineup.positions)
    positions.push_back(nlohmann::ordered_json{{"position", N(chart.position)}, {"playerIds", chart.playerIds}});
  return nlohmann::ordered_json{{"franchiseId", lineup.franchiseId}, {"positions", std::move(positions)}};
}

std::optional<Position> ParsePositionKey(const std::string& key) {
  // Nine digits reach at most 999999999, which fits a 32-bit int, so std::stoi below cannot
  // overflow.
  if (key.empty() || key.size() > 9) return std::nullopt;
  // Leading zeros pass, so "03" means the same as "3". The unsigned char parameter matters:
  // std::isdigit has undefined behavior for negative values other than EOF.
  if (std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
    const int number = std::stoi(key);
    if (number < 0 || number > static_cast<int>(Position::P)) return std::nullopt;
    return static_cast<Position>(number);
  }
  std::string upper = key;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  for (int number = 0; number <= static_cast<int>(Position::P); ++number) {
    const auto position = static_cast<Position>(number);
    if (Players::ToString(position) == upper) return position;
  }
  return std::nullopt;
}

}  // namespace VNT::Playbook

void Engine::Json::Adapter<VNT::Playbook::Formation>::Read(ObjectReader& object, VNT::Playbook::Formation& out) {
  object.Read("id", out.id);
  object.Read("name", out.name);
  // The counts keep the server's member order, which the starting limits and every list built from
  // them follow. A position named twice ("3" and "WR") keeps its first count.
  if (const auto counts = object.Find("positions"); counts && !counts->IsNull()) {
    // Filled apart from `out`, so a bad key or count leaves the previous counts in place, as an
    // absent or null member does.
    VNT::Playbook::PositionCounts positions;
    try {
      for (Member member : counts->Members()) {
        const std::string key(member.name);
        auto position = VNT::Playbook::ParsePositionKey(key);
        if (!position) throw JsonException("not a position: \"" + key.substr(0, 16) + "\"");
        std::int32_t count = 0;
        try {
          ReadValue(member.value, count);
        } catch (const JsonException& failure) {
          // Adds the count's own member name; the outer catch then adds "positions", so the
          // failure is labelled from the inside out.
          throw failure.InMember(member.name);
        }
        positions.emplace(*position, count);
      }
    } catch (const JsonException& failure) {
      throw failure.InMember("positions");
    }
    out.positions = std::move(positions);
  }
  object.Read("passRating", out.passRating);
  object.Read("rushRating", out.rushRating);
}

void Engine::Json::Adapter<VNT::Playbook::Formations>::Read(ObjectReader& object, VNT::Playbook::Formations& out) {
  object.Read("id", out.id);
  // Reading into empty local vectors means an absent member still ends up as an empty list, not a
  // null pointer.
  std::vector<VNT::Playbook::FormationPtr> offensive, defensive;
  object.Read("offensiveFormations", offensive);
  object.Read("defensiveFormations", defensive);
  out.offensiveFormations = std::make_shared<std::vector<VNT::Playbook::FormationPtr>>(std::move(offensive));
  out.defensiveFormations = std::make_shared<std::vector<VNT::Playbook::FormationPtr>>(std::move(defensive));
}
