#pragma once
// Presets to the view models of TacticsViewModels.h, joined with the side's formation content, the
// franchise's owned players and its line-up under the preset's starting limits.
//
//   MapLineup(players, lineup, limits)  the players whose card position has a limit, mapped in the
//                                       given order; per position (only those with a player) the
//                                       entries by depth index, stable: the index in the position's
//                                       first chart, -1 when missing from it, 0 for all without a
//                                       chart; a starter has an index below the limit (-1 always)
//   full MapSingle                      the preset's fields, that line-up, and every content
//                                       formation of the side (FormationViewModelMapper)
//   short MapSingle                     the preset's fields only
//   MapMany                             full MapSingle per preset with its own limits; a preset
//                                       without limits fails (KeyNotFoundException)
//
// FormationViewModelMapper: every content formation by name in culture order (stable); `slotIndex`
// the first place of its id among the chosen ids (-1 absent); `definition` the drawing of the
// collection (none without one); `overall` the mean overall rating of the first `count` line-up
// entries of each fielded position. A fielded position without line-up entries fails with
// KeyNotFoundException, no rating to average with InvalidOperationException.
//
// GetBoundaries(formations): (pass sum, rush sum, lean), lean 0/1/2 as the truncated pass average
// is below, equal to or above the truncated rush average; (0, 0, 0) for none.
// Main thread; the mappers keep nothing between calls.
#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "framework/core/container/ServiceInstance.h"
#include "game/playbook/logic/PlaybookActions.h"
#include "game/playbook/presentation/TacticsViewModels.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"

namespace VNT::Playbook {

class IFormationCollection;

struct FormationViewModelExtensions {
  static std::tuple<std::int32_t, std::int32_t, std::int32_t> GetBoundaries(const std::vector<FormationViewModelPtr>& formations);
};

// The order of names as the current culture lists them: letters and digits case-blind with
// punctuation ignored, then lower case before upper, then code units.
bool CultureLess(std::string_view a, std::string_view b);

class IFormationViewModelMapper {
 public:
  virtual ~IFormationViewModelMapper() = default;
  virtual std::vector<FormationViewModelPtr> MapMany(const std::vector<std::int32_t>& tactics, const FormationList& formations,
                                                     Players::Platoon platoon, const TacticsLineup& lineup) = 0;
  virtual FormationViewModelPtr MapSingle(const std::vector<std::int32_t>& selectedFormations, const Formation& formation,
                                          Players::Platoon platoon, const TacticsLineup& lineup) = 0;
};

class FormationViewModelMapper final : public IFormationViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<IFormationCollection>;
  explicit FormationViewModelMapper(std::shared_ptr<IFormationCollection> collection) : _collection(std::move(collection)) {}

  std::vector<FormationViewModelPtr> MapMany(const std::vector<std::int32_t>& tactics, const FormationList& formations,
                                             Players::Platoon platoon, const TacticsLineup& lineup) override;
  FormationViewModelPtr MapSingle(const std::vector<std::int32_t>& selectedFormations, const Formation& formation,
                                  Players::Platoon platoon, const TacticsLineup& lineup) override;

 private:
  std::shared_ptr<IFormationCollection> _collection;
};

class BaseTacticsViewModelMapper {
 public:
  explicit BaseTacticsViewModelMapper(std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerMapper)
      : _userPlayerMapper(std::move(userPlayerMapper)) {}
  virtual ~BaseTacticsViewModelMapper() = default;

  TacticsLineup MapLineup(const Players::UserPlayerWithContentList& players, const Lineup* lineup, const StartingLimits& starterLimits);

 protected:
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _userPlayerMapper;
};

class IOffenseTacticsViewModelMapper {
 public:
  virtual ~IOffenseTacticsViewModelMapper() = default;
  virtual std::vector<OffenseTacticsViewModelPtr> MapMany(const TacticsList<OffenseTactics>& tactics, const FormationList& formations,
                                                          const Players::UserPlayerWithContentList& players, const Lineup* lineup,
                                                          const StartingLimitsByPreset& starterLimits) = 0;
  virtual OffenseTacticsViewModelPtr MapSingle(const OffenseTactics& tactics, const FormationList& formations,
                                               const Players::UserPlayerWithContentList& players, const Lineup* lineup,
                                               const StartingLimits& starterLimits) = 0;
  virtual OffenseTacticsViewModelPtr MapSingle(const OffenseTactics& tactics) = 0;
};

class IDefenseTacticsViewModelMapper {
 public:
  virtual ~IDefenseTacticsViewModelMapper() = default;
  virtual std::vector<DefenseTacticsViewModelPtr> MapMany(const TacticsList<DefenseTactics>& tactics, const FormationList& formations,
                                                          const Players::UserPlayerWithContentList& players, const Lineup* lineup,
                                                          const StartingLimitsByPreset& starterLimits) = 0;
  virtual DefenseTacticsViewModelPtr MapSingle(const DefenseTactics& tactics, const FormationList& formations,
                                               const Players::UserPlayerWithContentList& players, const Lineup* lineup,
                                               const StartingLimits& starterLimits) = 0;
  virtual DefenseTacticsViewModelPtr MapSingle(const DefenseTactics& tactics) = 0;
};

class OffenseTacticsViewModelMapper final : public BaseTacticsViewModelMapper, public IOffenseTacticsViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<IFormationViewModelMapper, Players::IUserPlayerViewModelMapper>;
  OffenseTacticsViewModelMapper(std::shared_ptr<IFormationViewModelMapper> formationMapper,
                                std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerMapper)
      : BaseTacticsViewModelMapper(std::move(userPlayerMapper)), _formationMapper(std::move(formationMapper)) {}

  std::vector<OffenseTacticsViewModelPtr> MapMany(const TacticsList<OffenseTactics>& tactics, const FormationList& formations,
                                                  const Players::UserPlayerWithContentList& players, const Lineup* lineup,
                                                  const StartingLimitsByPreset& starterLimits) override;
  OffenseTacticsViewModelPtr MapSingle(const OffenseTactics& tactics, const FormationList& formations,
                                       const Players::UserPlayerWithContentList& players, const Lineup* lineup,
                                       const StartingLimits& starterLimits) override;
  OffenseTacticsViewModelPtr MapSingle(const OffenseTactics& tactics) override;

 private:
  std::shared_ptr<IFormationViewModelMapper> _formationMapper;
};

class DefenseTacticsViewModelMapper final : public BaseTacticsViewModelMapper, public IDefenseTacticsViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<IFormationViewModelMapper, Players::IUserPlayerViewModelMapper>;
  DefenseTacticsViewModelMapper(std::shared_ptr<IFormationViewModelMapper> formationMapper,
                                std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerMapper)
      : BaseTacticsViewModelMapper(std::move(userPlayerMapper)), _formationMapper(std::move(formationMapper)) {}

  std::vector<DefenseTacticsViewModelPtr> MapMany(const TacticsList<DefenseTactics>& tactics, const FormationList& formations,
                                                  const Players::UserPlayerWithContentList& players, const Lineup* lineup,
                                                  const StartingLimitsByPreset& starterLimits) override;
  DefenseTacticsViewModelPtr MapSingle(const DefenseTactics& tactics, const FormationList& formations,
                                       const Players::UserPlayerWithContentList& players, const Lineup* lineup,
                                       const StartingLimits& starterLimits) override;
  DefenseTacticsViewModelPtr MapSingle(const DefenseTactics& tactics) override;

 private:
  std::shared_ptr<IFormationViewModelMapper> _formationMapper;
};

}  // namespace VNT::Playbook
