#pragma once
// The presentation form of one tactics preset and of one formation in it. Every playbook screen
// works on these objects and hands them on by reference ("OffenseTacticsViewModel",
// "DefenseTacticsViewModel", "BaseTacticsViewModel" in routing parameters): the editor and the
// formation picker change them in place, so every holder sees a change at once; nothing copies
// them. Plain classes, equal only to themselves.
//
//   formations   every formation of the preset's side; `slotIndex` is its slot in this preset
//                (0 to 3), -1 when the preset does not play it (`isUsed` = slot 0 or more)
//   lineup       per position, the franchise's players in depth order with their starter flag
//
// Empty(franchiseId) is the body of a newly created preset: the localized default name (table
// "Playbook", "Preset_Default_Name", looked up at the call), the default settings and formations
// 1 to 4 all at slot 0 (they only create a preset), no id, no line-up. ToModel() gives the server
// form: the used formations' ids by ascending slot (equal slots keep list order) and every setting.
// Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/presentation/binding/IBindable.h"
#include "game/playbook/data/Tactics.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Playbook {

class FormationDefinition;

struct FormationViewModel : Orvex::Presentation::IBindable {
  std::int32_t id = 0;
  std::int32_t passRating = 0;
  std::int32_t rushRating = 0;
  std::int32_t slotIndex = 0;  // -1 when the preset does not use it
  std::string name{};
  PositionCounts positions{};  // players fielded per position, in the content's order
  double overall = 0;
  std::shared_ptr<FormationDefinition> definition{};  // none when no drawing exists

  bool isUsed() const noexcept { return slotIndex >= 0; }
};
using FormationViewModelPtr = std::shared_ptr<FormationViewModel>;

// One player of a position's depth chart in a preset.
struct TacticsLineupEntry {
  Players::UserPlayerViewModelPtr player{};
  std::int32_t depthIndex = 0;
  bool isStarter = false;
};
using TacticsLineup = std::map<Position, std::vector<TacticsLineupEntry>>;

struct BaseTacticsViewModel : Orvex::Presentation::IBindable {
  virtual ~BaseTacticsViewModel() = default;

  std::int64_t id = 0;  // 0 until the server has created the preset
  std::int64_t franchiseId = 0;
  std::string name{};
  Attitude attitude{};
  std::int32_t focus = 0;  // pass focus in percent; the rush focus is 100 - focus
  std::vector<FormationViewModelPtr> formations{};
  TacticsLineup lineup{};

  // The ids of the used formations by ascending slot, equal slots in list order.
  std::vector<std::int32_t> UsedFormationIds() const;
  std::size_t UsedFormationCount() const;
};
using BaseTacticsViewModelPtr = std::shared_ptr<BaseTacticsViewModel>;

struct OffenseTacticsViewModel : BaseTacticsViewModel {
  PassingPreference passingPreference{};
  RunningFocus runningFocus{};
  RBRole rbRole{};
  TERole teRole{};
  QBStyle qbStyle{};
  Occurrence screensOccurrence{};
  FourthAndShort fourthAndShort{};

  static std::shared_ptr<OffenseTacticsViewModel> Empty(std::int64_t franchiseId);
  OffenseTactics ToModel() const;
};
using OffenseTacticsViewModelPtr = std::shared_ptr<OffenseTacticsViewModel>;

struct DefenseTacticsViewModel : BaseTacticsViewModel {
  PrimaryCoverage primaryCoverage{};
  DefensiveLineRole defensiveLineRole{};
  LBRole lbRole{};
  Occurrence blitzingOccurrence{};

  static std::shared_ptr<DefenseTacticsViewModel> Empty(std::int64_t franchiseId);
  DefenseTactics ToModel() const;
};
using DefenseTacticsViewModelPtr = std::shared_ptr<DefenseTacticsViewModel>;

// The string table and entry of a new preset's name.
inline constexpr const char* kPlaybookTable = "Playbook";
inline constexpr const char* kPresetDefaultNameKey = "Preset_Default_Name";

}  // namespace VNT::Playbook
