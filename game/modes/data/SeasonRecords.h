#pragma once
// The season modes' server records: a franchise's Season in a mode, the mode's SeasonSettings (its
// schedule) and a pending Fixture against an opponent. Read by their field names, a mode as its
// number (a number without a member is kept).
//
//   Fixture         {"id", "matchId", "matchMode", "homeFranchiseId", "awayFranchiseId"}
//   Season          {"id", "franchiseId", "wins", "draws", "losses", "points", "startTimestamp",
//                    "endTimestamp", "matchMode"}; id 0 is no season
//   SeasonSettings  {"id", "shouldCreateOnGet", "previousStartTimestamp", "previousDuration",
//                    "nextStartTimestamp", "startSchedule", "endSchedule", "matchMode"}; the
//                    schedules are crontab expressions on the server clock, the other values are
//                    carried, not decided on
//
// Fixture and Season are equal by id: the typed operator== for two records of one kind, and
// EqualsObject for a record of any kind, true only for the same kind with the same id (a Fixture and
// a Match of one id differ); none is never equal, the same instance always is. Their hash is the
// id's. SeasonSettings have no equality of their own: only the same instance is the same settings.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/modes/data/MatchMode.h"
#include "startup/account/data/SharedRecord.h"

namespace VNT::Modes {

namespace internal {
template <class TRecord, class TOther>
bool SameRecord(const TRecord& record, const TOther* other) noexcept {
  if (!other) return false;
  if constexpr (std::is_same_v<TRecord, TOther>) return other == &record || other->id == record.id;
  else return false;
}
}  // namespace internal

struct Fixture {
  std::int64_t id = 0;
  std::int64_t matchId = 0;
  MatchMode matchMode = MatchMode::Unknown;
  std::int64_t homeFranchiseId = 0;
  std::int64_t awayFranchiseId = 0;

  template <class TOther>
  bool EqualsObject(const TOther* other) const noexcept { return internal::SameRecord(*this, other); }
  bool operator==(const Fixture& other) const noexcept { return EqualsObject(&other); }
};
using FixturePtr = std::shared_ptr<Fixture>;
using FixtureList = std::shared_ptr<std::vector<FixturePtr>>;

struct Season {
  std::int64_t id = 0;
  std::int64_t franchiseId = 0;
  std::int32_t wins = 0;
  std::int32_t draws = 0;
  std::int32_t losses = 0;
  std::int32_t points = 0;
  std::int64_t startTimestamp = 0;
  std::int64_t endTimestamp = 0;
  MatchMode matchMode = MatchMode::Unknown;

  // Summed in 64 bits: three counts near the 32-bit limit do not overflow.
  std::int64_t MatchesPlayed() const noexcept {
    return static_cast<std::int64_t>(wins) + static_cast<std::int64_t>(draws) + static_cast<std::int64_t>(losses);
  }
  bool IsEmpty() const noexcept { return id == 0; }
  // Both bounds excluded (the pending-fixture read includes them).
  bool IsActive(std::int64_t timestamp) const noexcept { return startTimestamp < timestamp && timestamp < endTimestamp; }

  template <class TOther>
  bool EqualsObject(const TOther* other) const noexcept { return internal::SameRecord(*this, other); }
  bool operator==(const Season& other) const noexcept { return EqualsObject(&other); }
};
using SeasonPtr = std::shared_ptr<Season>;

struct SeasonSettings {
  static constexpr const char* contentKey = "seasonsettings";

  std::int64_t id = 0;
  bool shouldCreateOnGet = false;
  std::int64_t previousStartTimestamp = 0;
  std::int64_t previousDuration = 0;
  std::int64_t nextStartTimestamp = 0;
  std::string startSchedule;
  std::string endSchedule;
  MatchMode matchMode = MatchMode::Unknown;
};
using SeasonSettingsPtr = std::shared_ptr<SeasonSettings>;
using SeasonSettingsList = std::shared_ptr<std::vector<SeasonSettingsPtr>>;

}  // namespace VNT::Modes

template <>
struct std::hash<VNT::Modes::Fixture> {
  size_t operator()(const VNT::Modes::Fixture& fixture) const noexcept { return std::hash<std::int64_t>()(fixture.id); }
};
template <>
struct std::hash<VNT::Modes::Season> {
  size_t operator()(const VNT::Modes::Season& season) const noexcept { return std::hash<std::int64_t>()(season.id); }
};

template <>
struct Engine::Json::Adapter<VNT::Modes::Fixture> {
  static void Read(ObjectReader& object, VNT::Modes::Fixture& out) {
    object.Read("id", out.id);
    object.Read("matchId", out.matchId);
    object.Read("matchMode", out.matchMode);
    object.Read("homeFranchiseId", out.homeFranchiseId);
    object.Read("awayFranchiseId", out.awayFranchiseId);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Modes::Fixture>> : VNT::Account::internal::SharedRecordAdapter<VNT::Modes::Fixture> {};

template <>
struct Engine::Json::Adapter<VNT::Modes::Season> {
  static void Read(ObjectReader& object, VNT::Modes::Season& out) {
    object.Read("id", out.id);
    object.Read("franchiseId", out.franchiseId);
    object.Read("wins", out.wins);
    object.Read("draws", out.draws);
    object.Read("losses", out.losses);
    object.Read("points", out.points);
    object.Read("startTimestamp", out.startTimestamp);
    object.Read("endTimestamp", out.endTimestamp);
    object.Read("matchMode", out.matchMode);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Modes::Season>> : VNT::Account::internal::SharedRecordAdapter<VNT::Modes::Season> {};

template <>
struct Engine::Json::Adapter<VNT::Modes::SeasonSettings> {
  static void Read(ObjectReader& object, VNT::Modes::SeasonSettings& out) {
    object.Read("id", out.id);
    object.Read("shouldCreateOnGet", out.shouldCreateOnGet);
    object.Read("previousStartTimestamp", out.previousStartTimestamp);
    object.Read("previousDuration", out.previousDuration);
    object.Read("nextStartTimestamp", out.nextStartTimestamp);
    object.Read("startSchedule", out.startSchedule);
    object.Read("endSchedule", out.endSchedule);
    object.Read("matchMode", out.matchMode);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Modes::SeasonSettings>>
    : VNT::Account::internal::SharedRecordAdapter<VNT::Modes::SeasonSettings> {};
