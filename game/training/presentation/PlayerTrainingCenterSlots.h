#pragma once
// The training centre's numbered slots: the slot view model with its state, the mapper that turns
// the server's sessions, timers and owned players into slots, and functions over lists of slots.
//
//   MapSingle  a slot holds a session only when session, timer and player are all given; then
//              Claimable (under 1 s left) or Progress, never locked; else Available, locked above
//              the available count
//   MapMany    slots 1..max(available, highest occupied); slot k takes the first session of that
//              number; a session without its timer or owned player fails the whole mapping, and
//              so does a count above kMaximumSlotCount
//
// Slots are held by reference: the presenter changes their fields in place. Main thread.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/training/logic/PlayerTrainingActions.h"
#include "game/training/presentation/PlayerTrainingViewModels.h"

namespace VNT::Training {

struct PlayerTrainingCenterSlotViewModel : Orvex::Presentation::IBindable {
  enum class State : std::int32_t { Available = 0, Starting = 1, Progress = 2, Reducing = 3, Claimable = 4, Claiming = 5, Result = 6 };

  PlayerTrainingSessionViewModelPtr trainingSession;  // none: an empty slot
  PlayerTrainingResultViewModelPtr trainingResult;    // only the presenter sets it, for `Result`
  PlayerTrainingVisualDefinitionPtr trainingVisualDefinition;
  std::int32_t slot = 0;  // from 1
  bool isLocked = false;
  State state = State::Available;

  // A session with a timer under 1 s left, and the state says so too.
  bool isClaimable() const;
  bool isInProgress() const { return state == State::Progress || state == State::Reducing; }
  void SetState(State newState) { state = newState; }
  void SetLocked(std::int64_t availableSlotCount) { isLocked = state == State::Available && slot > availableSlotCount; }
};
using PlayerTrainingCenterSlotViewModelPtr = std::shared_ptr<PlayerTrainingCenterSlotViewModel>;
using PlayerTrainingCenterSlotList = std::vector<PlayerTrainingCenterSlotViewModelPtr>;

class IPlayerTrainingCenterSlotViewModelMapper {
 public:
  virtual ~IPlayerTrainingCenterSlotViewModelMapper() = default;
  virtual PlayerTrainingCenterSlotViewModelPtr MapSingle(std::int64_t availableSlotCount, std::int32_t slot,
                                                         const PlayerTrainingSessionPtr& playerTrainingSession, const TimerPtr& timer,
                                                         const Players::UserPlayerPtr& userPlayer) = 0;
  // Fails (InvalidOperationException) when a shown session lacks its timer or owned player, or
  // when there would be more slots than one list can hold.
  virtual PlayerTrainingCenterSlotList MapMany(std::int64_t availableSlotCount, const PlayerTrainingSessionList& playerTrainingSessions,
                                               const TimerList& timers, const Players::UserPlayerList& players) = 0;
};

class PlayerTrainingCenterSlotViewModelMapper final : public IPlayerTrainingCenterSlotViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<IPlayerTrainingSessionViewModelMapper, Players::IUserPlayerViewModelMapper>;
  PlayerTrainingCenterSlotViewModelMapper(std::shared_ptr<IPlayerTrainingSessionViewModelMapper> sessions,
                                          std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayers)
      : _sessions(std::move(sessions)), _userPlayers(std::move(userPlayers)) {}
  PlayerTrainingCenterSlotViewModelPtr MapSingle(std::int64_t availableSlotCount, std::int32_t slot,
                                                 const PlayerTrainingSessionPtr& playerTrainingSession, const TimerPtr& timer,
                                                 const Players::UserPlayerPtr& userPlayer) override;
  PlayerTrainingCenterSlotList MapMany(std::int64_t availableSlotCount, const PlayerTrainingSessionList& playerTrainingSessions,
                                       const TimerList& timers, const Players::UserPlayerList& players) override;

  // The most slots one list holds; the game's setting is a handful.
  static constexpr std::int64_t kMaximumSlotCount = 1000;

 private:
  std::shared_ptr<IPlayerTrainingSessionViewModelMapper> _sessions;
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _userPlayers;
};

struct PlayerTrainingCenterSlotViewModelExtensions {
  static PlayerTrainingCenterSlotList GetClaimable(const PlayerTrainingCenterSlotList& models);
  static std::vector<std::int32_t> GetSlotIds(const PlayerTrainingCenterSlotList& models);
  // Every slot given must hold a session (InvalidOperationException otherwise).
  static std::vector<std::int64_t> GetTrainingIds(const PlayerTrainingCenterSlotList& models);
  // (session id, player focus) per slot: the claim action's list. Every slot needs a session with a player.
  static std::vector<PlayerTrainingClaimSession> GetTrainingSessionData(const PlayerTrainingCenterSlotList& models);
};

}  // namespace VNT::Training
