#pragma once
// The sort rules of the training player lists (the fitness list and the training player select
// list): each orders player rows by one key in its own fixed direction, stably, with no second key;
// the `ascending` argument the sortable views pass is ignored. The input list is left as it was.
// The efficiency rules load their calculator from `efficiencyCalculator` (waiting when it is not
// loaded yet) and compute each row's efficiency once per sort. Main thread.
#include <cstdint>
#include <memory>

#include "framework/collection-view/views/SortDescriptorDefinition.h"
#include "game/training/logic/PlayerTrainingEfficiencyCalculator.h"
#include "game/training/presentation/PlayerTrainingDropdowns.h"

namespace VNT::Training {

class PlayerTrainingSortDescriptor : public Orvex::CollectionView::SortDescriptorDefinition<PlayerTrainingPlayerRow> {
 public:
  ListPtr Sort(ListPtr dataSource, bool ascending) override;

 protected:
  virtual double Key(const PlayerTrainingPlayerRow& row) const = 0;
  virtual bool IsAscending() const = 0;
  // Before the keys are taken (the efficiency rules load their calculator here).
  virtual void Prepare() {}
};

// Age, fitness (the refill timestamp: ascending is the fittest first), focus, overall and rank
// (the depth index: -1, a player missing from his chart, before 0).
#define VNT_TRAINING_SORT_DESCRIPTOR(Name, Ascending)                                  \
  class Name final : public PlayerTrainingSortDescriptor {                             \
   protected:                                                                          \
    double Key(const PlayerTrainingPlayerRow& row) const override;                     \
    bool IsAscending() const override { return Ascending; }                            \
  };
VNT_TRAINING_SORT_DESCRIPTOR(PlayerTrainingAgeAscendingSortDescriptor, true)
VNT_TRAINING_SORT_DESCRIPTOR(PlayerTrainingAgeDescendingSortDescriptor, false)
VNT_TRAINING_SORT_DESCRIPTOR(PlayerTrainingFitnessAscendingSortDescriptor, true)
VNT_TRAINING_SORT_DESCRIPTOR(PlayerTrainingFitnessDescendingSortDescriptor, false)
VNT_TRAINING_SORT_DESCRIPTOR(PlayerTrainingFocusAscendingSortDescriptor, true)
VNT_TRAINING_SORT_DESCRIPTOR(PlayerTrainingFocusDescendingSortDescriptor, false)
VNT_TRAINING_SORT_DESCRIPTOR(PlayerTrainingOverallAscendingSortDescriptor, true)
VNT_TRAINING_SORT_DESCRIPTOR(PlayerTrainingOverallDescendingSortDescriptor, false)
VNT_TRAINING_SORT_DESCRIPTOR(PlayerTrainingRankAscendingSortDescriptor, true)
VNT_TRAINING_SORT_DESCRIPTOR(PlayerTrainingRankDescendingSortDescriptor, false)
#undef VNT_TRAINING_SORT_DESCRIPTOR

// Training efficiency: `Calculate(player)` of the calculator.
class PlayerTrainingEfficiencySortDescriptor : public PlayerTrainingSortDescriptor {
 public:
  void Deserialize(const Engine::AssetReader& fields) override;

  // ---- Editor data ----
  PlayerTrainingEfficiencyCalculatorAssetReference efficiencyCalculator;
  // Set instead of the reference (tests, code-built screens).
  std::shared_ptr<IPlayerTrainingEfficiencyCalculator> _calculator;

 protected:
  void Prepare() override;
  double Key(const PlayerTrainingPlayerRow& row) const override;

 private:
  std::shared_ptr<IPlayerTrainingEfficiencyCalculator> _loaded;
};

class PlayerTrainingEfficiencyAscendingSortDescriptor final : public PlayerTrainingEfficiencySortDescriptor {
 protected:
  bool IsAscending() const override { return true; }
};
class PlayerTrainingEfficiencyDescendingSortDescriptor final : public PlayerTrainingEfficiencySortDescriptor {
 protected:
  bool IsAscending() const override { return false; }
};

void RegisterTrainingSortDescriptorTypes();

}  // namespace VNT::Training
