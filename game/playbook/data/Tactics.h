#pragma once
// The playbook's server models: the offense and defense tactics presets, the active pair, the
// formation content and the line-up with its per-position depth charts, decoded from the game
// server's JSON (keys are the field names, enumerations numbers).
//
// Equality is identity on the server, never content: presets compare (`id`, `franchiseId`), the
// active pair and formations their `id`, a line-up its franchise and its depth charts in order.
// `IsTacticDifferent` and `IsFormationDifferent` are how content is compared; neither looks at the
// name. The caches hand out their stored instances (PlaybookDataSources.h), so a model an action
// returns may be shared with the cache and other callers.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/json/Adapter.h"
#include "framework/content/core/ContentList.h"
#include "framework/core/foundation/InsertionOrderedMap.h"
#include "game/players/data/Player.h"

namespace VNT::Playbook {

using Position = Players::Player::Position;

enum class Attitude : std::int32_t { VeryConservative = 1, Conservative = 2, Balanced = 3, Aggressive = 4, VeryAggressive = 5 };
enum class PassingPreference : std::int32_t { Short = 1, Medium = 2, Long = 3, Mixed = 4 };
enum class RunningFocus : std::int32_t { Zone = 1, Power = 2, Outside = 3, Balanced = 4 };
enum class RBRole : std::int32_t { Running = 1, Blocking = 2, Catching = 3, Mixed = 4 };
enum class TERole : std::int32_t { Blocking = 1, Mixed = 2, Catching = 3 };
enum class QBStyle : std::int32_t { PocketPasser = 1, DualThreat = 2, GameManager = 3 };
enum class Occurrence : std::int32_t { Never = 1, Rare = 2, Often = 3 };
enum class FourthAndShort : std::int32_t { Low = 1, Medium = 2, High = 3 };
enum class PrimaryCoverage : std::int32_t { Zone = 1, Mixed = 2, Man = 3 };
enum class DefensiveLineRole : std::int32_t { PassRush = 1, Mixed = 2, RunSupport = 3 };
enum class LBRole : std::int32_t { Coverage = 1, Mixed = 2, RunSupport = 3 };

struct VNTPlaybookConstants {
  static constexpr std::int32_t requiredFormations = 4;  // both active presets need this many before a match
  static constexpr std::int32_t overallFocusScale = 20;
  static constexpr std::int32_t overallFocusSteps = 5;
  static constexpr std::int32_t maxPresets = 3;
  static constexpr std::int32_t presetNameCharacterLimit = 20;
};

// Marks the preset classes: the constraint of the tactics messages and data sources.
struct ITactics {
  virtual ~ITactics() = default;
};

// The fields every preset has. Never used alone.
struct BaseTactics {
  std::int64_t id = 0;
  std::int64_t franchiseId = 0;
  std::string name{};
  // The formation ids the preset plays, in its own order; none when the server sent no list.
  std::optional<std::vector<std::int32_t>> formations{};
  std::int32_t focus = 0;  // passing plays in percent
  Attitude attitude{};

  // The two lists differ as sequences. A preset without a list is never different; nor is one
  // compared with no preset, or with one that has no list (nothing to tell them apart by).
  bool IsFormationDifferent(const BaseTactics* other) const;
  std::size_t FormationCount() const { return formations ? formations->size() : 0; }
};

struct OffenseTactics final : BaseTactics, ITactics {
  PassingPreference passingPreference{};
  RunningFocus runningFocus{};
  RBRole rbRole{};
  TERole teRole{};
  QBStyle qbStyle{};
  Occurrence screensOccurrence{};
  FourthAndShort fourthAndShort{};

  // Any setting or the id differs (not the name, franchise or formations); false without another.
  bool IsTacticDifferent(const OffenseTactics* other) const;
  bool operator==(const OffenseTactics& other) const { return id == other.id && franchiseId == other.franchiseId; }
};

struct DefenseTactics final : BaseTactics, ITactics {
  PrimaryCoverage primaryCoverage{};
  DefensiveLineRole defensiveLineRole{};
  LBRole lbRole{};
  Occurrence blitzingOccurrence{};

  bool IsTacticDifferent(const DefenseTactics* other) const;
  bool operator==(const DefenseTactics& other) const { return id == other.id && franchiseId == other.franchiseId; }
};

using OffenseTacticsPtr = std::shared_ptr<OffenseTactics>;
using DefenseTacticsPtr = std::shared_ptr<DefenseTactics>;
// A franchise's or match's presets as the cache holds them; none when the server has none.
template <class T>
using TacticsList = std::shared_ptr<std::vector<std::shared_ptr<T>>>;

// Which presets a franchise plays with.
struct ActiveTactics {
  std::int64_t id = 0;
  std::int64_t franchiseId = 0;
  std::int64_t offenseTacticsId = 0;
  std::int64_t defenseTacticsId = 0;
  bool operator==(const ActiveTactics& other) const { return id == other.id; }
};
using ActiveTacticsPtr = std::shared_ptr<ActiveTactics>;

// Position → a number of players, in the order the positions were first added.
using PositionCounts = Orvex::Core::InsertionOrderedMap<Position, std::int32_t>;

// One formation: how many players of each position it fields, in the server's member order.
struct Formation {
  std::int32_t id = 0;
  std::string name{};
  PositionCounts positions{};
  std::int32_t passRating = 0;
  std::int32_t rushRating = 0;
  bool operator==(const Formation& other) const { return id == other.id; }
};
using FormationPtr = std::shared_ptr<Formation>;
using FormationList = std::shared_ptr<std::vector<FormationPtr>>;

// The formation content, one record for the whole game. Its lists are never none once decoded.
struct Formations {
  static constexpr const char* contentKeys[] = {"defensiveformations", "offensiveformations"};
  std::int32_t id = 0;
  FormationList offensiveFormations = std::make_shared<std::vector<FormationPtr>>();
  FormationList defensiveFormations = std::make_shared<std::vector<FormationPtr>>();
  bool operator==(const Formations& other) const { return id == other.id; }
};
using FormationsPtr = std::shared_ptr<Formations>;

// One position's depth chart: the first ones start.
struct LineupPosition {
  Position position = Position::Unknown;
  std::vector<std::int64_t> playerIds{};
  bool operator==(const LineupPosition& other) const = default;
};

struct Lineup {
  std::int64_t franchiseId = 0;
  std::vector<LineupPosition> positions{};  // in the server's order
  bool operator==(const Lineup& other) const = default;
};
using LineupPtr = std::shared_ptr<Lineup>;
using LineupList = std::shared_ptr<std::vector<LineupPtr>>;

// Bodies as the server reads them: every field, base fields first.
nlohmann::ordered_json ToJson(const OffenseTactics& tactics);
nlohmann::ordered_json ToJson(const DefenseTactics& tactics);
nlohmann::ordered_json ToJson(const Lineup& lineup);

// A position as the server names it in a formation's counts: its number ("3") or its name ("WR",
// any case); none for anything else.
std::optional<Position> ParsePositionKey(const std::string& key);

}  // namespace VNT::Playbook

template <>
struct std::hash<VNT::Playbook::OffenseTactics> {
  std::size_t operator()(const VNT::Playbook::OffenseTactics& t) const noexcept {
    return (std::hash<std::int64_t>{}(t.id) * 397) ^ std::hash<std::int64_t>{}(t.franchiseId);
  }
};
template <>
struct std::hash<VNT::Playbook::DefenseTactics> {
  std::size_t operator()(const VNT::Playbook::DefenseTactics& t) const noexcept {
    return (std::hash<std::int64_t>{}(t.id) * 397) ^ std::hash<std::int64_t>{}(t.franchiseId);
  }
};
template <>
struct std::hash<VNT::Playbook::ActiveTactics> {
  std::size_t operator()(const VNT::Playbook::ActiveTactics& t) const noexcept { return std::hash<std::int64_t>{}(t.id); }
};
template <>
struct std::hash<VNT::Playbook::Formation> {
  std::size_t operator()(const VNT::Playbook::Formation& f) const noexcept { return static_cast<std::size_t>(f.id); }
};
template <>
struct std::hash<VNT::Playbook::Formations> {
  std::size_t operator()(const VNT::Playbook::Formations& f) const noexcept { return static_cast<std::size_t>(f.id); }
};
template <>
struct std::hash<VNT::Playbook::LineupPosition> {
  std::size_t operator()(const VNT::Playbook::LineupPosition& p) const noexcept {
    return static_cast<std::size_t>(static_cast<std::int64_t>(p.position) * 397);
  }
};
template <>
struct std::hash<VNT::Playbook::Lineup> {
  std::size_t operator()(const VNT::Playbook::Lineup& l) const noexcept { return std::hash<std::int64_t>{}(l.franchiseId); }
};

namespace VNT::Playbook::internal {
inline void ReadBase(Engine::Json::ObjectReader& object, BaseTactics& out) {
  object.Read("id", out.id);
  object.Read("franchiseId", out.franchiseId);
  object.Read("name", out.name);
  object.Read("formations", out.formations);
  object.Read("focus", out.focus);
  object.Read("attitude", out.attitude);
}
}  // namespace VNT::Playbook::internal

template <>
struct Engine::Json::Adapter<VNT::Playbook::OffenseTactics> {
  static void Read(ObjectReader& object, VNT::Playbook::OffenseTactics& out) {
    VNT::Playbook::internal::ReadBase(object, out);
    object.Read("passingPreference", out.passingPreference);
    object.Read("runningFocus", out.runningFocus);
    object.Read("rbRole", out.rbRole);
    object.Read("teRole", out.teRole);
    object.Read("qbStyle", out.qbStyle);
    object.Read("screensOccurrence", out.screensOccurrence);
    object.Read("fourthAndShort", out.fourthAndShort);
  }
};
template <>
struct Engine::Json::Adapter<VNT::Playbook::DefenseTactics> {
  static void Read(ObjectReader& object, VNT::Playbook::DefenseTactics& out) {
    VNT::Playbook::internal::ReadBase(object, out);
    object.Read("primaryCoverage", out.primaryCoverage);
    object.Read("defensiveLineRole", out.defensiveLineRole);
    object.Read("lbRole", out.lbRole);
    object.Read("blitzingOccurrence", out.blitzingOccurrence);
  }
};
template <>
struct Engine::Json::Adapter<VNT::Playbook::ActiveTactics> {
  static void Read(ObjectReader& object, VNT::Playbook::ActiveTactics& out) {
    object.Read("id", out.id);
    object.Read("franchiseId", out.franchiseId);
    object.Read("offenseTacticsId", out.offenseTacticsId);
    object.Read("defenseTacticsId", out.defenseTacticsId);
  }
};
// `positions` keyed by position name or number; any other key fails the decode.
template <>
struct Engine::Json::Adapter<VNT::Playbook::Formation> {
  static void Read(ObjectReader& object, VNT::Playbook::Formation& out);
};
template <>
struct Engine::Json::Adapter<VNT::Playbook::Formations> {
  static void Read(ObjectReader& object, VNT::Playbook::Formations& out);
};
template <>
struct Engine::Json::Adapter<VNT::Playbook::LineupPosition> {
  static void Read(ObjectReader& object, VNT::Playbook::LineupPosition& out) {
    object.Read("position", out.position);
    object.Read("playerIds", out.playerIds);
  }
};
template <>
struct Engine::Json::Adapter<VNT::Playbook::Lineup> {
  static void Read(ObjectReader& object, VNT::Playbook::Lineup& out) {
    object.Read("franchiseId", out.franchiseId);
    object.Read("positions", out.positions);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Playbook::OffenseTactics>>
    : Orvex::Content::SharedRecordAdapter<VNT::Playbook::OffenseTactics> {};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Playbook::DefenseTactics>>
    : Orvex::Content::SharedRecordAdapter<VNT::Playbook::DefenseTactics> {};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Playbook::Formation>>
    : Orvex::Content::SharedRecordAdapter<VNT::Playbook::Formation> {};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Playbook::Lineup>>
    : Orvex::Content::SharedRecordAdapter<VNT::Playbook::Lineup> {};
