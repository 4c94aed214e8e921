#pragma once
// The training screens' view models and their mappers: a timer, a training type, a session, one
// entry of the training-select list and a claim's result, plus the keyed collection of all training
// types (kept for the application's life). Plain data made only by the mappers; no equality.
//
//   TimerViewModelMapper              copies the six fields
//   PlayerTrainingViewModelMapper     the type's numbers; its definition by id or the fallback
//   PlayerTrainingViewModelCollection GetByIdOrFallback: the first added with that id, else `_fallback`
//   PlayerTrainingSessionViewModelMapper  MapSingle: none unless session, timer and player are given;
//                                     MapMany: each session needs exactly one timer and one owned
//                                     player, else the whole mapping fails
//   PlayerTrainingTrainingSelectViewModelMapper  projected focus after the smallest gain (not capped)
//                                     and the whole focus steps it adds
//   PlayerTrainingResultViewModelMapper  the gain and the quality's look; MapMany needs a training
//                                     type per result
//
// Main thread (the asset references are loaded on the spot).
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/content/core/OrvexViewModelCollection.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/binding/IBindable.h"
#include "game/content/GameContent.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "game/training/data/PlayerTrainingRecords.h"
#include "game/training/logic/PlayerTrainingEfficiencyCalculator.h"
#include "game/training/presentation/PlayerTrainingVisualDefinitions.h"

namespace VNT::Training {

struct TimerViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  std::int64_t franchiseId = 0;
  Timer::Type TimerType = Timer::Type::Unknown;
  std::int64_t foreignId = 0;
  std::int64_t startTimestamp = 0;
  std::int64_t endTimestamp = 0;  // the training centre moves it earlier while it animates a speed-up

  // End minus the later of start and `now`, as the low 32 bits: the whole duration before the
  // start, 0 or negative after the end.
  std::int32_t GetTimeRemainingInSeconds(std::int64_t now) const;
  std::int32_t GetTimeRemainingInSeconds() const;  // on the server clock
  // (end - now) in hours, halves to the even neighbour; the start plays no part.
  std::int32_t GetTimeRemainingInHours(std::int64_t now) const;
  std::int32_t GetTimeRemainingInHours() const;
  bool IsClaimable(std::int64_t now) const { return GetTimeRemainingInSeconds(now) < 1; }
  bool isClaimable() const { return GetTimeRemainingInSeconds() < 1; }
};
using TimerViewModelPtr = std::shared_ptr<TimerViewModel>;

struct PlayerTrainingViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  std::int32_t durationInSeconds = 0;
  std::int32_t minimumGain = 0;
  std::int32_t maximumGain = 0;
  std::int32_t cost = 0;
  PlayerTrainingDefinitionPtr definition;
};
using PlayerTrainingViewModelPtr = std::shared_ptr<PlayerTrainingViewModel>;

struct PlayerTrainingSessionViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  std::int64_t franchiseId = 0;
  std::int64_t baseId = 0;
  Players::UserPlayerViewModelPtr userPlayer;
  PlayerTrainingViewModelPtr training;
  TimerViewModelPtr timer;
};
using PlayerTrainingSessionViewModelPtr = std::shared_ptr<PlayerTrainingSessionViewModel>;

struct PlayerTrainingTrainingSelectViewModel : Orvex::Presentation::IBindable {
  Players::UserPlayerViewModelPtr userPlayerViewModel;
  PlayerTrainingViewModelPtr playerTrainingViewModel;
  std::int32_t projectedMinimumFocus = 0;
  std::int32_t scaledFocusGainDifference = 0;
  PlayerTrainingVisualDefinitionPtr visualDefinition;
};
using PlayerTrainingTrainingSelectViewModelPtr = std::shared_ptr<PlayerTrainingTrainingSelectViewModel>;

struct PlayerTrainingResultViewModel : Orvex::Presentation::IBindable {
  std::int32_t focusGain = 0;
  PlayerTrainingResultVisualDefinitionPtr visualDefinition;
};
using PlayerTrainingResultViewModelPtr = std::shared_ptr<PlayerTrainingResultViewModel>;

struct PlayerTrainingResultExtensions {
  // The result player's focus (already raised) less the gain.
  static std::int32_t GetFocusBeforeTraining(const PlayerTrainingResult& result);
};

// ---- Mappers ------------------------------------------------------------------------------------

class ITimerViewModelMapper {
 public:
  virtual ~ITimerViewModelMapper() = default;
  virtual TimerViewModelPtr MapSingle(const TimerPtr& timer) = 0;
};
class TimerViewModelMapper final : public ITimerViewModelMapper {
 public:
  TimerViewModelPtr MapSingle(const TimerPtr& timer) override;
};

class IPlayerTrainingViewModelMapper {
 public:
  virtual ~IPlayerTrainingViewModelMapper() = default;
  virtual PlayerTrainingViewModelPtr MapSingle(const std::shared_ptr<Orvex::Content::BasePlayerTraining>& input) = 0;
  virtual std::vector<PlayerTrainingViewModelPtr> MapMany(const std::vector<std::shared_ptr<Orvex::Content::BasePlayerTraining>>& inputs) = 0;
};
class PlayerTrainingViewModelMapper final : public IPlayerTrainingViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<IPlayerTrainingDefinitionCollection>;
  explicit PlayerTrainingViewModelMapper(std::shared_ptr<IPlayerTrainingDefinitionCollection> definitions)
      : _definitions(std::move(definitions)) {}
  PlayerTrainingViewModelPtr MapSingle(const std::shared_ptr<Orvex::Content::BasePlayerTraining>& input) override;
  std::vector<PlayerTrainingViewModelPtr> MapMany(const std::vector<std::shared_ptr<Orvex::Content::BasePlayerTraining>>& inputs) override;

 private:
  std::shared_ptr<IPlayerTrainingDefinitionCollection> _definitions;
};

class IPlayerTrainingViewModelCollection : public virtual Orvex::Content::IViewModelCollection<std::int64_t, PlayerTrainingViewModel> {
 public:
  virtual PlayerTrainingViewModelPtr GetByIdOrFallback(std::int64_t identifier) const = 0;
};
class PlayerTrainingViewModelCollection final : public Orvex::Content::OrvexViewModelCollection<std::int64_t, PlayerTrainingViewModel>,
                                                public IPlayerTrainingViewModelCollection {
 public:
  using Interfaces = Orvex::Core::Deps<IPlayerTrainingViewModelCollection>;
  PlayerTrainingViewModelPtr GetByIdOrFallback(std::int64_t identifier) const override;
  void SetFallback(PlayerTrainingViewModelPtr viewModel) override {
    _fallback = viewModel;
    OrvexViewModelCollection::SetFallback(std::move(viewModel));
  }

 private:
  PlayerTrainingViewModelPtr _fallback;
};

class IPlayerTrainingSessionViewModelMapper {
 public:
  virtual ~IPlayerTrainingSessionViewModelMapper() = default;
  virtual PlayerTrainingSessionViewModelPtr MapSingle(const PlayerTrainingSessionPtr& playerTrainingSession, const TimerPtr& timer,
                                                      const Players::UserPlayerViewModelPtr& userPlayer) = 0;
  // Fails (InvalidOperationException) when a session lacks its one timer or its one owned player.
  virtual std::vector<PlayerTrainingSessionViewModelPtr> MapMany(const PlayerTrainingSessionList& playerTraining, const TimerList& timer,
                                                                 const Players::UserPlayerList& player) = 0;
};
class PlayerTrainingSessionViewModelMapper final : public IPlayerTrainingSessionViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Players::IUserPlayerViewModelMapper, IPlayerTrainingViewModelCollection, ITimerViewModelMapper>;
  PlayerTrainingSessionViewModelMapper(std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayers,
                                       std::shared_ptr<IPlayerTrainingViewModelCollection> trainings,
                                       std::shared_ptr<ITimerViewModelMapper> timers)
      : _userPlayers(std::move(userPlayers)), _trainings(std::move(trainings)), _timers(std::move(timers)) {}
  PlayerTrainingSessionViewModelPtr MapSingle(const PlayerTrainingSessionPtr& playerTrainingSession, const TimerPtr& timer,
                                              const Players::UserPlayerViewModelPtr& userPlayer) override;
  std::vector<PlayerTrainingSessionViewModelPtr> MapMany(const PlayerTrainingSessionList& playerTraining, const TimerList& timer,
                                                         const Players::UserPlayerList& player) override;

 private:
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _userPlayers;
  std::shared_ptr<IPlayerTrainingViewModelCollection> _trainings;
  std::shared_ptr<ITimerViewModelMapper> _timers;
};

class IPlayerTrainingTrainingSelectViewModelMapper {
 public:
  virtual ~IPlayerTrainingTrainingSelectViewModelMapper() = default;
  virtual PlayerTrainingTrainingSelectViewModelPtr MapSingle(const std::shared_ptr<Orvex::Content::BasePlayerTraining>& basePlayerTraining,
                                                             const Players::UserPlayerPtr& userPlayer) = 0;
  virtual std::vector<PlayerTrainingTrainingSelectViewModelPtr> MapMany(
      const std::vector<std::shared_ptr<Orvex::Content::BasePlayerTraining>>& playerTrainings, const Players::UserPlayerPtr& userPlayer) = 0;
};
class PlayerTrainingTrainingSelectViewModelMapper final : public IPlayerTrainingTrainingSelectViewModelMapper {
 public:
  using Dependencies =
      Orvex::Core::Deps<IPlayerTrainingViewModelCollection, Players::IUserPlayerViewModelMapper, IPlayerTrainingEfficiencyCalculator>;
  PlayerTrainingTrainingSelectViewModelMapper(std::shared_ptr<IPlayerTrainingViewModelCollection> trainings,
                                              std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayers,
                                              std::shared_ptr<IPlayerTrainingEfficiencyCalculator> efficiency)
      : _trainings(std::move(trainings)), _userPlayers(std::move(userPlayers)), _efficiency(std::move(efficiency)) {}
  PlayerTrainingTrainingSelectViewModelPtr MapSingle(const std::shared_ptr<Orvex::Content::BasePlayerTraining>& basePlayerTraining,
                                                     const Players::UserPlayerPtr& userPlayer) override;
  std::vector<PlayerTrainingTrainingSelectViewModelPtr> MapMany(const std::vector<std::shared_ptr<Orvex::Content::BasePlayerTraining>>& playerTrainings,
                                                                const Players::UserPlayerPtr& userPlayer) override;

 private:
  std::shared_ptr<IPlayerTrainingViewModelCollection> _trainings;
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _userPlayers;
  std::shared_ptr<IPlayerTrainingEfficiencyCalculator> _efficiency;
};

class IPlayerTrainingResultViewModelMapper {
 public:
  virtual ~IPlayerTrainingResultViewModelMapper() = default;
  virtual PlayerTrainingResultViewModelPtr MapSingle(const PlayerTrainingResultPtr& playerTrainingResult,
                                                     const std::shared_ptr<Orvex::Content::BasePlayerTraining>& basePlayerTraining) = 0;
  // Result i with training type i; fewer types than results fail (InvalidOperationException).
  virtual std::vector<PlayerTrainingResultViewModelPtr> MapMany(
      const PlayerTrainingResultList& playerTrainingResults,
      const std::vector<std::shared_ptr<Orvex::Content::BasePlayerTraining>>& basePlayerTrainings) = 0;
};
class PlayerTrainingResultViewModelMapper final : public IPlayerTrainingResultViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<IPlayerTrainingResultVisualDefinitionCollection>;
  explicit PlayerTrainingResultViewModelMapper(std::shared_ptr<IPlayerTrainingResultVisualDefinitionCollection> visuals)
      : _visuals(std::move(visuals)) {}
  PlayerTrainingResultViewModelPtr MapSingle(const PlayerTrainingResultPtr& playerTrainingResult,
                                             const std::shared_ptr<Orvex::Content::BasePlayerTraining>& basePlayerTraining) override;
  std::vector<PlayerTrainingResultViewModelPtr> MapMany(const PlayerTrainingResultList& playerTrainingResults,
                                                        const std::vector<std::shared_ptr<Orvex::Content::BasePlayerTraining>>& basePlayerTrainings) override;

 private:
  std::shared_ptr<IPlayerTrainingResultVisualDefinitionCollection> _visuals;
};

}  // namespace VNT::Training

namespace VNT::Training {
// The asset behind a training definition's visual reference, loaded on the spot; none without a
// definition or a set reference.
PlayerTrainingVisualDefinitionPtr VisualDefinitionOf(const PlayerTrainingDefinitionPtr& definition);
}  // namespace VNT::Training
