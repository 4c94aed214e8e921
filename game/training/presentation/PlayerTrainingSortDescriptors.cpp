/*
 * Orders the rows of the training player lists by one number per row. The shared Sort calls
 * Prepare, takes a Key from each row, sorts key and position pairs and copies the rows into a new
 * list in that order. The concrete classes supply only the key and the direction, and the
 * efficiency rules also use Prepare to get hold of their calculator before the first key is taken.
 */
#include "game/training/presentation/PlayerTrainingSortDescriptors.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"

namespace VNT::Training {

namespace {

// Borrows the pointer from the row, so it is valid only as long as the row is. It can be null, and
// the keys that read the player check for that.
const Players::UserPlayerViewModel* PlayerOf(const PlayerTrainingPlayerRow& row) { return std::get<0>(row).get(); }

}  // namespace

PlayerTrainingSortDescriptor::ListPtr PlayerTrainingSortDescriptor::Sort(ListPtr dataSource, bool) {
  auto sorted = std::make_shared<List>();
  // A null input gives an empty list, not null, and the calculator is not fetched for it.
  if (!dataSource) return sorted;
  Prepare();
  // Each key once per row, then a stable order of the positions: equal keys keep the input order.
  std::vector<std::pair<double, std::size_t>> keys;
  keys.reserve(dataSource->size());
  for (std::size_t i = 0; i < dataSource->size(); ++i) keys.emplace_back(Key((*dataSource)[i]), i);
  const bool ascending = IsAscending();
  std::stable_sort(keys.begin(), keys.end(), [ascending](const auto& a, const auto& b) {
    // Descending swaps the operands instead of negating the result, because a negated `<` would be
    // true for equal keys and break the ordering std::stable_sort requires. Ages 24, 21, 24 give
    // the positions 1, 0, 2 ascending and 0, 2, 1 descending.
    return ascending ? a.first < b.first : b.first < a.first;
  });
  sorted->reserve(keys.size());
  for (const auto& key : keys) sorted->push_back((*dataSource)[key.second]);
  return sorted;
}

// A row without a player or content counts as age 0, so it comes first ascending and last
// descending.
#define VNT_AGE(row) (PlayerOf(row) && PlayerOf(row)->content ? PlayerOf(row)->content->age : 0)
double PlayerTrainingAgeAscendingSortDescriptor::Key(const PlayerTrainingPlayerRow& row) const { return VNT_AGE(row); }
double PlayerTrainingAgeDescendingSortDescriptor::Key(const PlayerTrainingPlayerRow& row) const { return VNT_AGE(row); }
#undef VNT_AGE

double PlayerTrainingFitnessAscendingSortDescriptor::Key(const PlayerTrainingPlayerRow& row) const {
  // A double holds whole numbers exactly up to 2^53, so timestamps below that keep their order
  // after the cast.
  return PlayerOf(row) ? static_cast<double>(PlayerOf(row)->fitnessReplenishedTimestamp) : 0;
}
double PlayerTrainingFitnessDescendingSortDescriptor::Key(const PlayerTrainingPlayerRow& row) const {
  return PlayerOf(row) ? static_cast<double>(PlayerOf(row)->fitnessReplenishedTimestamp) : 0;
}
double PlayerTrainingFocusAscendingSortDescriptor::Key(const PlayerTrainingPlayerRow& row) const {
  return PlayerOf(row) ? PlayerOf(row)->focus : 0;
}
double PlayerTrainingFocusDescendingSortDescriptor::Key(const PlayerTrainingPlayerRow& row) const {
  return PlayerOf(row) ? PlayerOf(row)->focus : 0;
}
double PlayerTrainingOverallAscendingSortDescriptor::Key(const PlayerTrainingPlayerRow& row) const {
  return PlayerOf(row) ? PlayerOf(row)->primaryRating() : 0;
}
double PlayerTrainingOverallDescendingSortDescriptor::Key(const PlayerTrainingPlayerRow& row) const {
  return PlayerOf(row) ? PlayerOf(row)->primaryRating() : 0;
}
// Reads the row's own third element, so a row without a player still sorts by its index.
double PlayerTrainingRankAscendingSortDescriptor::Key(const PlayerTrainingPlayerRow& row) const { return std::get<2>(row); }
double PlayerTrainingRankDescendingSortDescriptor::Key(const PlayerTrainingPlayerRow& row) const { return std::get<2>(row); }

void PlayerTrainingEfficiencySortDescriptor::Deserialize(const Engine::AssetReader& fields) {
  // Only the reference is made here; the asset itself is fetched in Prepare.
  efficiencyCalculator = PlayerTrainingEfficiencyCalculatorAssetReference(fields.GetString("efficiencyCalculator"));
}

void PlayerTrainingEfficiencySortDescriptor::Prepare() {
  // A calculator set directly wins over the reference. The explicit conversion gives both branches
  // the same pointer type.
  _loaded = _calculator ? _calculator : std::shared_ptr<IPlayerTrainingEfficiencyCalculator>(efficiencyCalculator.GetAsset());
}

double PlayerTrainingEfficiencySortDescriptor::Key(const PlayerTrainingPlayerRow& row) const {
  const auto* player = PlayerOf(row);
  // With no calculator each key is 0, and the stable sort then leaves the input order unchanged.
  return player && _loaded ? _loaded->Calculate(*player) : 0.0;
}

// Lists the concrete descriptors only, since the two base classes are abstract. A new descriptor
// needs its own line here.
void RegisterTrainingSortDescriptorTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  ConfigAssetRegistry::RegisterType<PlayerTrainingAgeAscendingSortDescriptor>();
  ConfigAssetRegistry::RegisterType<PlayerTrainingAgeDescendingSortDescriptor>();
  ConfigAssetRegistry::RegisterType<PlayerTrainingEfficiencyAscendingSortDescriptor>();
  ConfigAssetRegistry::RegisterType<PlayerTrainingEfficiencyDescendingSortDescriptor>();
  ConfigAssetRegistry::RegisterType<PlayerTrainingFitnessAscendingSortDescriptor>();
  ConfigAssetRegistry::RegisterType<PlayerTrainingFitnessDescendingSortDescriptor>();
  ConfigAssetRegistry::RegisterType<PlayerTrainingFocusAscendingSortDescriptor>();
  ConfigAssetRegistry::RegisterType<PlayerTrainingFocusDescendingSortDescriptor>();
  ConfigAssetRegistry::RegisterType<PlayerTrainingOverallAscendingSortDescriptor>();
  ConfigAssetRegistry::RegisterType<PlayerTrainingOverallDescendingSortDescriptor>();
  ConfigAssetRegistry::RegisterType<PlayerTrainingRankAscendingSortDescriptor>();
  ConfigAssetRegistry::RegisterType<PlayerTrainingRankDescendingSortDescriptor>();
}

}  // namespace VNT::Training
