/*
 * Answers, from the season of one mode, whether content is open and whether an overlay is due. To
 * load the season, a check builds a SeasonGetInput from the current franchise id and the mode read
 * from the asset, then judges the settings and season the action yields. The overlays keep the
 * loaded result in a member, and DidShow writes the stored preference from that member instead of
 * loading again. ShouldShow therefore has to complete before DidShow, and Deserialize before
 * either.
 */
#include "game/modes/presentation/SeasonDefinitions.h"

#include "engine/content/AssetReader.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/modes/data/ModesConstants.h"

namespace VNT::Modes {

namespace {

// Gives 0 both without a franchise service and without a current franchise, so callers need no
// null check of their own.
std::int64_t FranchiseId(const std::shared_ptr<Account::IFranchise>& franchise) {
  const auto& current = franchise ? franchise->current() : nullptr;
  return current ? current->id : 0;
}

template <class T>
std::shared_ptr<T> Resolve() {
  return Orvex::Core::DependencyContainer::Instance().Resolve<T>();
}

}  // namespace

// ---- season active --------------------------------------------------------------------------------

Engine::Task<bool> SeasonActiveContentRestrictionDefinition::IsContentAvailableAsync(std::shared_ptr<Orvex::Core::Dictionary>) {
  auto franchise = Resolve<Account::IFranchise>();
  auto seasonGetAction = Resolve<ISeasonGetAction>();
  auto mapper = Resolve<ISeasonViewModelMapper>();
  auto serverDateTime = Resolve<Orvex::Core::IServerDateTime>();
  // The input is a named local of the coroutine, so it outlives the suspension at co_await even if
  // the action keeps only a reference to it.
  const SeasonGetInput input(FranchiseId(franchise), _matchMode);
  auto reading = seasonGetAction->ProcessAsync(input);
  const SeasonWithSettings loaded = co_await reading;
  const SeasonViewModelPtr season = mapper->MapSingle(loaded.settings, loaded.season);
  const bool active = season->IsActiveSeason(serverDateTime->GetCurrentTimestamp());
  // Comparing the flags lets one class serve both directions: with _shouldBeActive false, an
  // inactive season gives false == false and opens the content, while an active one closes it.
  co_return active == _shouldBeActive;
}

void SeasonActiveContentRestrictionDefinition::Deserialize(const Engine::AssetReader& fields) {
  ContentRestrictionBase::Deserialize(fields);
  _matchMode = static_cast<MatchMode>(fields.GetInt("matchMode"));
  _shouldBeActive = fields.GetBool("shouldBeActive");
}

// ---- can play matches -----------------------------------------------------------------------------

Engine::Task<bool> SeasonCanPlayMatchesContentRestrictionDefinition::IsContentAvailableAsync(std::shared_ptr<Orvex::Core::Dictionary>) {
  auto franchise = Resolve<Account::IFranchise>();
  auto seasonGetAction = Resolve<ISeasonGetAction>();
  auto mapper = Resolve<ISeasonViewModelMapper>();
  const SeasonGetInput input(FranchiseId(franchise), _matchMode);
  auto reading = seasonGetAction->ProcessAsync(input);
  const SeasonWithSettings loaded = co_await reading;
  co_return mapper->MapSingle(loaded.settings, loaded.season)->CanPlayMatches();
}

void SeasonCanPlayMatchesContentRestrictionDefinition::Deserialize(const Engine::AssetReader& fields) {
  ContentRestrictionBase::Deserialize(fields);
  _matchMode = static_cast<MatchMode>(fields.GetInt("matchMode"));
}

// ---- season progression overlay -------------------------------------------------------------------

void SeasonProgressionOverlayDefinition::Constructor(std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper,
                                                     std::shared_ptr<Account::IFranchise> franchise,
                                                     std::shared_ptr<ISeasonGetAction> seasonGetAction,
                                                     std::shared_ptr<ISeasonViewModelMapper> seasonViewModelMapper) {
  _playerPrefWrapper = std::move(playerPrefWrapper);
  _franchise = std::move(franchise);
  _seasonGetAction = std::move(seasonGetAction);
  _seasonViewModelMapper = std::move(seasonViewModelMapper);
}

void SeasonProgressionOverlayDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  OverlayDefinition::CollectInjectionMethods(methods);
  // The cast spells out the full parameter list, so changing Constructor without changing this
  // line stops the build.
  methods.Add(static_cast<void (SeasonProgressionOverlayDefinition::*)(
                  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper>, std::shared_ptr<Account::IFranchise>, std::shared_ptr<ISeasonGetAction>,
                  std::shared_ptr<ISeasonViewModelMapper>)>(&SeasonProgressionOverlayDefinition::Constructor));
}

void SeasonProgressionOverlayDefinition::Deserialize(const Engine::AssetReader& fields) {
  OverlayDefinition::Deserialize(fields);
  _matchMode = static_cast<MatchMode>(fields.GetInt("matchMode"));
}

// Mode and season id are both in the key, so a new season starts with nothing stored. Changing the
// format would cut off points already saved and make the overlay due again for seasons with
// points.
std::string SeasonProgressionOverlayDefinition::GetPlayerPrefKey(MatchMode matchMode, std::int64_t seasonId) {
  // "season_{mode}_{season id}_SeasonProgressionOverlayDefinition"
  return "season_" + MatchModeName(matchMode) + "_" + std::to_string(seasonId) + "_" + kKeySuffix;
}

// Takes the season id from _seasonViewModel, so ShouldShow has to assign that member before it
// asks for the key; a later load of another season changes the key.
std::string SeasonProgressionOverlayDefinition::GetPlayerPrefKey() const {
  return GetPlayerPrefKey(_matchMode, _seasonViewModel ? _seasonViewModel->id : 0);
}

Engine::Task<bool> SeasonProgressionOverlayDefinition::ShouldShow() {
  const SeasonGetInput input(FranchiseId(_franchise), _matchMode);
  auto reading = _seasonGetAction->ProcessAsync(input);
  const SeasonWithSettings loaded = co_await reading;
  _seasonViewModel = _seasonViewModelMapper->MapSingle(loaded.settings, loaded.season);
  const std::int32_t shown = _playerPrefWrapper->GetInt(GetPlayerPrefKey(), 0);
  // The test is inequality, not growth: 120 stored and 150 points is due, 150 and 150 is not, and
  // a fall to 90 is due again. A season with 0 points and nothing stored is not due.
  co_return shown != _seasonViewModel->points;
}

void SeasonProgressionOverlayDefinition::DidShow() {
  OverlayDefinition::DidShow();
  if (!_seasonViewModel) return;
  // These are the points seen by the last ShouldShow, not a fresh reading, so points gained in
  // between make the overlay due at the next check.
  _playerPrefWrapper->SetInt(GetPlayerPrefKey(), _seasonViewModel->points);
}

// ---- qualification threshold overlay --------------------------------------------------------------

void ModeQualificationThresholdReachedOverlayDefinition::Constructor(std::shared_ptr<Account::IFranchise> franchise,
                                                                     std::shared_ptr<ISeasonGetAction> seasonGetAction,
                                                                     std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                                                                     std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper) {
  _franchise = std::move(franchise);
  _seasonGetAction = std::move(seasonGetAction);
  _serverDateTime = std::move(serverDateTime);
  _playerPrefWrapper = std::move(playerPrefWrapper);
}

void ModeQualificationThresholdReachedOverlayDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  CurrencyThresholdReachedOverlayDefinition::CollectInjectionMethods(methods);
  methods.Add(static_cast<void (ModeQualificationThresholdReachedOverlayDefinition::*)(
                  std::shared_ptr<Account::IFranchise>, std::shared_ptr<ISeasonGetAction>, std::shared_ptr<Orvex::Core::IServerDateTime>,
                  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper>)>(&ModeQualificationThresholdReachedOverlayDefinition::Constructor));
}

void ModeQualificationThresholdReachedOverlayDefinition::Deserialize(const Engine::AssetReader& fields) {
  CurrencyThresholdReachedOverlayDefinition::Deserialize(fields);
  _matchMode = static_cast<MatchMode>(fields.GetInt("matchMode"));
}

std::string ModeQualificationThresholdReachedOverlayDefinition::GetPlayerPrefKey() const {
  return std::string(kKeyPrefix) + "_" + std::to_string(_currency.identifier);
}

// Judges the mode's schedules alone, without a season view model, so it also works for a franchise
// that has no season.
bool ModeQualificationThresholdReachedOverlayDefinition::IsSeasonActive(const SeasonSettings& settings) const {
  return _serverDateTime->IsScheduleActive(settings.startSchedule, settings.endSchedule, VNTModesConstants::startOffset);
}

// Runs the tests from the base threshold to the season load and stops at the first that fails. A
// stop before the load leaves _currentSeason as an earlier call set it.
Engine::Task<bool> ModeQualificationThresholdReachedOverlayDefinition::ShouldShow() {
  auto reached = CurrencyThresholdReachedOverlayDefinition::ShouldShow();
  const bool thresholdReached = co_await reached;
  if (!thresholdReached) co_return false;
  // Showing is allowed again from the stored second on.
  if (_serverDateTime->GetCurrentTimestamp() < _playerPrefWrapper->GetLong(GetPlayerPrefKey(), 0)) co_return false;
  const SeasonGetInput input(FranchiseId(_franchise), _matchMode);
  auto reading = _seasonGetAction->ProcessAsync(input);
  const SeasonWithSettings loaded = co_await reading;
  // Kept before the remaining tests, since DidShow takes the end schedule from here.
  _currentSeason = loaded;
  // No settings of the mode: no schedule to stand outside of.
  if (!loaded.settings) co_return false;
  if (IsSeasonActive(*loaded.settings)) co_return false;
  // A season with id 0 counts as none, the same as a null season.
  co_return !loaded.season || loaded.season->id == 0;
}

void ModeQualificationThresholdReachedOverlayDefinition::DidShow() {
  CurrencyThresholdReachedOverlayDefinition::DidShow();
  if (!_currentSeason || !_currentSeason->settings) return;
  // If the next end is second 5000, ShouldShow declines at 4999 and passes the time test again at
  // 5000, as its comparison is a strict less-than.
  _playerPrefWrapper->SetLong(GetPlayerPrefKey(), _serverDateTime->GetNextOccurrenceFromCrontab(_currentSeason->settings->endSchedule));
}

}  // namespace VNT::Modes
