#pragma once
// The server records of player training: a session in a numbered slot, the server timer that times
// it (a `Training` timer's `foreignId` is its session's `id`), the answers to a start and to a claim,
// and the module's fixed values.
//
// Records are shared (std::shared_ptr) and the cached lists hold the very objects readers get, so a
// change to one (a timer's end lowered by a consumable) is a change of the cached state.
//
// Equality and hashes: a session and a timer by `id`; a start answer by both ids; a claim result by
// its player (`UserPlayer` equality). Each hash mixes exactly what its equality compares.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/json/Adapter.h"
#include "framework/content/core/ContentList.h"
#include "game/players/data/UserPlayer.h"

namespace VNT::Training {

struct PlayerTrainingSession {
  std::int64_t id = 0;  // the player training id of every request and action
  std::int64_t playerId = 0;
  std::int64_t franchiseId = 0;
  std::int64_t baseId = 0;  // the training type (BasePlayerTraining)
  std::int32_t slot = 0;    // numbered from VNTPlayerTrainingConstants::startSlotIndex
  bool operator==(const PlayerTrainingSession& other) const { return id == other.id; }
};
using PlayerTrainingSessionPtr = std::shared_ptr<PlayerTrainingSession>;
using PlayerTrainingSessionList = std::vector<PlayerTrainingSessionPtr>;
using SharedPlayerTrainingSessionList = std::shared_ptr<PlayerTrainingSessionList>;

struct Timer {
  enum class Type : std::int32_t { Unknown = 0, Training = 1 };

  std::int64_t id = 0;  // the subject a timer-reduction consumable is applied to
  std::int64_t franchiseId = 0;
  Type entityType = Type::Unknown;
  std::int64_t foreignId = 0;  // Training: the session's id
  std::int64_t startTimestamp = 0;
  std::int64_t endTimestamp = 0;  // server clock; lowered in place when a reduction is applied

  // Seconds from `now` (Unix seconds) to the end, as the low 32 bits: negative once the end passed.
  std::int32_t GetTimeRemainingInSeconds(std::int64_t now) const;
  // The same on the server-corrected clock.
  std::int32_t GetTimeRemainingInSeconds() const;
  // Remaining hours, rounded to the nearest with halves to the even neighbour.
  std::int32_t GetTimeRemainingInHours(std::int64_t now) const;
  std::int32_t GetTimeRemainingInHours() const;
  // Fewer than 1 second left: the end second itself and after it.
  bool IsClaimable(std::int64_t now) const { return GetTimeRemainingInSeconds(now) < 1; }
  bool IsClaimable() const { return GetTimeRemainingInSeconds() < 1; }

  bool operator==(const Timer& other) const { return id == other.id; }
};
using TimerPtr = std::shared_ptr<Timer>;
using TimerList = std::vector<TimerPtr>;
using SharedTimerList = std::shared_ptr<TimerList>;

struct StartPlayerTrainingResult {
  PlayerTrainingSessionPtr playerTraining;
  TimerPtr timer;
  bool operator==(const StartPlayerTrainingResult& other) const;
};
using StartPlayerTrainingResultPtr = std::shared_ptr<StartPlayerTrainingResult>;

struct PlayerTrainingResult {
  enum class Quality : std::int32_t { Good = 0, Great = 1, Super = 2 };

  Players::UserPlayerPtr player;  // after the claim: its focus already raised by `gain`
  std::int32_t gain = 0;
  std::int32_t grossGain = 0;  // kept as received; nothing reads it
  Quality trainingQuality = Quality::Good;

  const Players::UserPlayerPtr& userPlayer() const { return player; }
  bool operator==(const PlayerTrainingResult& other) const;
};
using PlayerTrainingResultPtr = std::shared_ptr<PlayerTrainingResult>;
using PlayerTrainingResultList = std::vector<PlayerTrainingResultPtr>;
using SharedPlayerTrainingResultList = std::shared_ptr<PlayerTrainingResultList>;

struct VNTPlayerTrainingConstants {
  static constexpr std::int32_t trainingEfficiencyMinAge = 18;
  static constexpr std::int32_t trainingEfficiencyMaxAge = 50;
  static constexpr std::int32_t minimumScaledFocusValue = 0;
  static constexpr std::int32_t maximumScaledFocusValue = 5;
  static constexpr std::int32_t maximumFocusValue = 100;
  static constexpr std::int32_t maximumFitnessValue = 100;
  static constexpr std::int32_t startSlotIndex = 1;
  static constexpr std::int32_t minimumFocusTrailAmount = 1;
  static constexpr float minimumSpriteScaledFocus = 0.01f;
  static constexpr std::int32_t trainingQualityNormalizationMultiplier = 100;
  static constexpr float minimumVisibleRosterFocusValue = 0.01f;
};

}  // namespace VNT::Training

template <>
struct std::hash<VNT::Training::PlayerTrainingSession> {
  std::size_t operator()(const VNT::Training::PlayerTrainingSession& session) const noexcept {
    return std::hash<std::int64_t>{}(session.id);
  }
};
template <>
struct std::hash<VNT::Training::Timer> {
  std::size_t operator()(const VNT::Training::Timer& timer) const noexcept { return std::hash<std::int64_t>{}(timer.id); }
};
template <>
struct std::hash<VNT::Training::StartPlayerTrainingResult> {
  std::size_t operator()(const VNT::Training::StartPlayerTrainingResult& result) const noexcept {
    const std::size_t session = result.playerTraining ? std::hash<VNT::Training::PlayerTrainingSession>{}(*result.playerTraining) : 0;
    const std::size_t timer = result.timer ? std::hash<VNT::Training::Timer>{}(*result.timer) : 0;
    return session * 397 ^ timer;
  }
};
template <>
struct std::hash<VNT::Training::PlayerTrainingResult> {
  std::size_t operator()(const VNT::Training::PlayerTrainingResult& result) const noexcept {
    return result.player ? std::hash<VNT::Players::UserPlayer>{}(*result.player) : 0;
  }
};

template <>
struct Engine::Json::Adapter<VNT::Training::PlayerTrainingSession> {
  static void Read(ObjectReader& object, VNT::Training::PlayerTrainingSession& out) {
    object.Read("id", out.id);
    object.Read("playerId", out.playerId);
    object.Read("franchiseId", out.franchiseId);
    object.Read("baseId", out.baseId);
    object.Read("slot", out.slot);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Training::PlayerTrainingSession>>
    : Orvex::Content::SharedRecordAdapter<VNT::Training::PlayerTrainingSession> {};

template <>
struct Engine::Json::Adapter<VNT::Training::Timer> {
  static void Read(ObjectReader& object, VNT::Training::Timer& out) {
    object.Read("id", out.id);
    object.Read("franchiseId", out.franchiseId);
    object.Read("entityType", out.entityType);
    object.Read("foreignId", out.foreignId);
    object.Read("startTimestamp", out.startTimestamp);
    object.Read("endTimestamp", out.endTimestamp);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Training::Timer>> : Orvex::Content::SharedRecordAdapter<VNT::Training::Timer> {};

template <>
struct Engine::Json::Adapter<VNT::Training::StartPlayerTrainingResult> {
  static void Read(ObjectReader& object, VNT::Training::StartPlayerTrainingResult& out) {
    object.Read("playerTraining", out.playerTraining);
    object.Read("timer", out.timer);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Training::StartPlayerTrainingResult>>
    : Orvex::Content::SharedRecordAdapter<VNT::Training::StartPlayerTrainingResult> {};

template <>
struct Engine::Json::Adapter<VNT::Training::PlayerTrainingResult> {
  static void Read(ObjectReader& object, VNT::Training::PlayerTrainingResult& out) {
    object.Read("player", out.player);
    object.Read("gain", out.gain);
    object.Read("grossGain", out.grossGain);
    object.Read("trainingQuality", out.trainingQuality);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Training::PlayerTrainingResult>>
    : Orvex::Content::SharedRecordAdapter<VNT::Training::PlayerTrainingResult> {};
