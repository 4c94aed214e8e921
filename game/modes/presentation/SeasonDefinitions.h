#pragma once
// The season assets designers place in restriction lists and overlay queues, each set to one mode.
//
//   SeasonActiveContentRestrictionDefinition         available when (season id >= 1 and start <= now
//                                                    < end) equals `_shouldBeActive`
//   SeasonCanPlayMatchesContentRestrictionDefinition available while the mode's fixture limit is not
//                                                    used up (registration and time not tested)
//   SeasonProgressionOverlayDefinition               due when the season's points differ from those
//                                                    stored under "season_{mode}_{season id}_
//                                                    SeasonProgressionOverlayDefinition" (absent: 0);
//                                                    DidShow stores the points shown
//   ModeQualificationThresholdReachedOverlayDefinition
//                                                    the currency threshold overlay, further due only
//                                                    outside the mode's season window, for a franchise
//                                                    without a season of the mode, and not before the
//                                                    second stored under
//                                                    "ModeQualificationThresholdReachedOverlayDefinition_
//                                                    {currency id}" (DidShow stores the next end of the
//                                                    mode's schedule; keyed by currency, so two assets
//                                                    watching one currency share it)
//
// The restrictions resolve their services from the global container at each ask; the overlays get
// theirs by method injection. Every answer reads the season afresh through the season action's
// cache; its failures pass out unchanged.
//
// Mended: without settings of the mode from the server the qualification overlay is not due and
// stores nothing, instead of reading the schedule of absent settings.
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/presentation/CurrencyThresholdReachedOverlayDefinition.h"
#include "framework/presentation/navigation/ContentRestrictionBase.h"
#include "framework/presentation/navigation/OverlayDefinition.h"
#include "game/modes/logic/SeasonActions.h"
#include "game/modes/presentation/SeasonViewModels.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Modes {

class SeasonActiveContentRestrictionDefinition : public Orvex::Presentation::ContentRestrictionBase {
 public:
  MatchMode _matchMode = MatchMode::Unknown;
  bool _shouldBeActive = false;

  Engine::Task<bool> IsContentAvailableAsync(std::shared_ptr<Orvex::Core::Dictionary> context) override;
  void Deserialize(const Engine::AssetReader& fields) override;
};

class SeasonCanPlayMatchesContentRestrictionDefinition : public Orvex::Presentation::ContentRestrictionBase {
 public:
  MatchMode _matchMode = MatchMode::Unknown;

  Engine::Task<bool> IsContentAvailableAsync(std::shared_ptr<Orvex::Core::Dictionary> context) override;
  void Deserialize(const Engine::AssetReader& fields) override;
};

class SeasonProgressionOverlayDefinition : public Orvex::Presentation::OverlayDefinition {
 public:
  static constexpr const char* kKeySuffix = "SeasonProgressionOverlayDefinition";

  MatchMode _matchMode = MatchMode::Unknown;

  void Constructor(std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper, std::shared_ptr<Account::IFranchise> franchise,
                   std::shared_ptr<ISeasonGetAction> seasonGetAction, std::shared_ptr<ISeasonViewModelMapper> seasonViewModelMapper);
  Engine::Task<bool> ShouldShow() override;
  void DidShow() override;
  // The key of the season last loaded (id 0 before any).
  std::string GetPlayerPrefKey() const;
  static std::string GetPlayerPrefKey(MatchMode matchMode, std::int64_t seasonId);

  const SeasonViewModelPtr& seasonViewModel() const noexcept { return _seasonViewModel; }
  void Deserialize(const Engine::AssetReader& fields) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> _playerPrefWrapper;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<ISeasonGetAction> _seasonGetAction;
  std::shared_ptr<ISeasonViewModelMapper> _seasonViewModelMapper;
  SeasonViewModelPtr _seasonViewModel;
};

class ModeQualificationThresholdReachedOverlayDefinition : public Orvex::Economy::CurrencyThresholdReachedOverlayDefinition {
 public:
  static constexpr const char* kKeyPrefix = "ModeQualificationThresholdReachedOverlayDefinition";

  MatchMode _matchMode = MatchMode::Unknown;

  void Constructor(std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<ISeasonGetAction> seasonGetAction,
                   std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                   std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper);
  Engine::Task<bool> ShouldShow() override;
  void DidShow() override;
  std::string GetPlayerPrefKey() const;
  bool IsSeasonActive(const SeasonSettings& settings) const;

  const std::optional<SeasonWithSettings>& currentSeason() const noexcept { return _currentSeason; }
  void Deserialize(const Engine::AssetReader& fields) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<ISeasonGetAction> _seasonGetAction;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> _playerPrefWrapper;
  std::optional<SeasonWithSettings> _currentSeason;
};

}  // namespace VNT::Modes
