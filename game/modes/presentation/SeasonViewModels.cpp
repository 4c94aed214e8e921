/*
 * Builds the view models of seasons, season settings and matches from data records, and keeps the
 * current seasons with the listeners told about them. A season model carries its own settings
 * model, so the season mapper runs the settings mapper for each season it maps. The settings model
 * in turn keeps the server clock that its activity check reads. Required records that are null,
 * and records whose partner cannot be found, end the mapping with an exception, so a batch yields
 * a full list or none.
 */
#include "game/modes/presentation/SeasonViewModels.h"

#include <algorithm>
#include <string>

#include "engine/base/Exceptions.h"
#include "startup/account/data/Collections.h"

namespace VNT::Modes {

// Both ends count as active: with a start of 1001 and an end of 2000, 1001 and 2000 are inside and
// 2001 is not. A model without its own clock uses the static server timestamp instead.
bool SeasonSettingViewModel::IsSeasonActive() const {
  const std::int64_t now = serverDateTime ? serverDateTime->GetCurrentTimestamp() : Orvex::Core::ServerDateTime::CurrentTimestamp();
  return now >= GetStartTimestamp() && now <= endTimestamp;
}

// --- UserSeasons ---

void UserSeasons::AddListener(IUserSeasonsListenerPtr listener) { _listeners.push_back(std::move(listener)); }

// Drops the first match only, so a listener added twice must be removed twice; an unknown one is
// ignored.
void UserSeasons::RemoveListener(const IUserSeasonsListenerPtr& listener) {
  auto it = std::find(_listeners.begin(), _listeners.end(), listener);
  if (it != _listeners.end()) _listeners.erase(it);
}

void UserSeasons::AddListener(IUserSeasonsListenerPtr listener, MatchMode matchMode) {
  _seasonListeners[matchMode].push_back(std::move(listener));
}

void UserSeasons::RemoveListener(const IUserSeasonsListenerPtr& listener, MatchMode matchMode) {
  // Looked up with find because indexing would create an empty list for a mode nobody listens to.
  auto list = _seasonListeners.find(matchMode);
  if (list == _seasonListeners.end()) return;
  auto it = std::find(list->second.begin(), list->second.end(), listener);
  if (it != list->second.end()) list->second.erase(it);
}

// Null entries are skipped, since AddOrUpdateSeason stores whatever model it is given, null
// included.
SeasonViewModelPtr UserSeasons::GetByMatchMode(MatchMode matchMode) const {
  for (const auto& season : _current)
    if (season && season->matchMode == matchMode) return season;
  return nullptr;
}

// Stores the model before telling anyone, so a listener that asks GetByMatchMode already gets the
// new season. The general listeners come first, then those registered for the model's mode.
void UserSeasons::AddOrUpdateSeason(MatchMode matchMode, SeasonViewModelPtr viewModel) {
  auto entry = std::find_if(_current.begin(), _current.end(), [&](const SeasonViewModelPtr& s) { return s && s->matchMode == matchMode; });
  if (entry != _current.end()) *entry = viewModel;
  else _current.push_back(viewModel);
  // By index and re-reading the size: a listener may add or remove listeners while it is told.
  for (std::size_t i = 0; i < _listeners.size(); ++i) {
    // The copied pointer keeps the listener alive even if it removes itself during the call.
    const IUserSeasonsListenerPtr listener = _listeners[i];
    if (listener) listener->OnSeasonUpdated(viewModel);
  }
  // General listeners also hear of a null model; the mode listeners don't, as their mode is read
  // from the model.
  if (!viewModel) return;
  const MatchMode ownMode = viewModel->matchMode;
  for (std::size_t i = 0;; ++i) {
    // The list is found afresh on each turn, so no iterator is held across a callback that may
    // change the registrations.
    auto list = _seasonListeners.find(ownMode);
    if (list == _seasonListeners.end() || i >= list->second.size()) break;
    const IUserSeasonsListenerPtr listener = list->second[i];
    if (listener) listener->OnSeasonUpdated(viewModel);
  }
}

// --- mappers ---

SeasonSettingViewModelPtr SeasonSettingViewModelMapper::MapSingle(const SeasonSettingsPtr& settings) {
  if (!settings) throw Engine::ArgumentNullException("settings");
  auto model = std::make_shared<SeasonSettingViewModel>();
  model->id = settings->id;
  model->shouldCreateOnGet = settings->shouldCreateOnGet;
  // The window opens one after the scheduled start: an occurrence at 1000 gives 1001. As the end
  // is inclusive, a window ending at 1000 and the one starting there don't overlap.
  model->startTimestamp = _serverDateTime->GetPreviousOccurrenceFromCrontab(settings->startSchedule) + 1;
  model->endTimestamp = _serverDateTime->GetNextOccurrenceFromCrontab(settings->endSchedule);
  model->nextStartTimestamp = _serverDateTime->GetNextOccurrenceFromCrontab(settings->startSchedule);
  model->matchMode = settings->matchMode;
  // The limit is looked up per mode, with the mode's number appended to the key; without a
  // settings source or an entry it becomes 0.
  const auto limit = _settings ? _settings->GetByIdentifier("MaxFixturesInSeason_" + MatchModeNumber(settings->matchMode)) : nullptr;
  model->maxFixtures = limit ? static_cast<std::int32_t>(limit->value) : 0;
  model->serverDateTime = _serverDateTime;
  return model;
}

std::vector<SeasonSettingViewModelPtr> SeasonSettingViewModelMapper::MapMany(const std::vector<SeasonSettingsPtr>& settings) {
  std::vector<SeasonSettingViewModelPtr> models;
  models.reserve(settings.size());
  for (const auto& entry : settings) models.push_back(MapSingle(entry));
  return models;
}

SeasonViewModelPtr SeasonViewModelMapper::MapSingle(const SeasonSettingsPtr& settings, const SeasonPtr& season) {
  if (!settings) throw Engine::ArgumentNullException("settings");
  if (!season) throw Engine::ArgumentNullException("season");
  auto model = std::make_shared<SeasonViewModel>();
  model->id = season->id;
  model->franchiseId = season->franchiseId;
  model->wins = season->wins;
  model->losses = season->losses;
  model->draws = season->draws;
  model->points = season->points;
  // Shifted by one like the start in the settings model, so both follow the same boundary rule.
  model->startTimestamp = season->startTimestamp + 1;
  model->endTimestamp = season->endTimestamp;
  // A season that doesn't know its mode takes that of the settings it is mapped with.
  model->matchMode = season->matchMode == MatchMode::Unknown ? settings->matchMode : season->matchMode;
  model->settingViewModel = _settingsMapper->MapSingle(settings);
  return model;
}

SeasonViewModelList SeasonViewModelMapper::MapMany(const std::vector<SeasonSettingsPtr>& settings, const std::vector<SeasonPtr>& seasons) {
  SeasonViewModelList models;
  models.reserve(seasons.size());
  for (const auto& season : seasons) {
    if (!season) throw Engine::ArgumentNullException("season");
    // The first settings entry with the season's mode wins; null entries are passed over.
    auto match = std::find_if(settings.begin(), settings.end(), [&](const SeasonSettingsPtr& s) { return s && s->matchMode == season->matchMode; });
    if (match == settings.end())
      throw Engine::InvalidOperationException("no season settings of mode " + MatchModeNumber(season->matchMode));
    models.push_back(MapSingle(*match, season));
  }
  return models;
}

MatchViewModelPtr MatchViewModelMapper::MapSingle(std::int64_t franchiseId, const MatchPtr& match, const Account::UserPtr& homeUser,
                                                  const Account::FranchisePtr& homeFranchise, const Account::UserPtr& awayUser,
                                                  const Account::FranchisePtr& awayFranchise) {
  if (!match) throw Engine::ArgumentNullException("match");
  auto model = std::make_shared<MatchViewModel>();
  model->id = match->id;
  model->matchId = match->id;
  model->matchMode = match->matchMode;
  model->homeScore = match->homeScore;
  model->awayScore = match->awayScore;
  model->homeFranchiseId = match->homeFranchiseId;
  model->awayFranchiseId = match->awayFranchiseId;
  // Users and franchises are optional here: a null one leaves its field unset instead of failing.
  if (homeUser) model->homeUser = _userMapper->MapSingle(homeUser);
  if (awayUser) model->awayUser = _userMapper->MapSingle(awayUser);
  if (homeFranchise) model->homeFranchise = _franchiseMapper->MapSingle(homeFranchise);
  if (awayFranchise) model->awayFranchise = _franchiseMapper->MapSingle(awayFranchise);
  model->hasBeenPlayed = true;
  // Home or away is judged from the franchise passed in, while isOwnMatch below is judged from the
  // current franchise, so the two can differ when another franchise's matches are shown.
  model->isHomeMatch = franchiseId == match->homeFranchiseId;
  const auto& own = _franchise ? _franchise->current() : nullptr;
  const std::int64_t ownId = own ? own->id : 0;
  model->isOwnMatch = ownId == match->awayFranchiseId || ownId == match->homeFranchiseId;
  // Strictly greater, so a draw is no win for either side. At 2:1 the home franchise gets true and
  // the away franchise false, since 1 > 2 fails.
  model->hasWonMatch = model->isHomeMatch ? match->homeScore > match->awayScore : match->awayScore > match->homeScore;
  return model;
}

// Stricter than MapSingle: both franchises and both their users must be in the given lists. Users
// are reached through the franchise's userId, as the lookup starts from the match's franchise ids.
// The result keeps the order of the matches.
std::vector<MatchViewModelPtr> MatchViewModelMapper::MapMany(std::int64_t franchiseId, const std::vector<MatchPtr>& matches,
                                                             const std::vector<Account::UserPtr>& users,
                                                             const std::vector<Account::FranchisePtr>& franchises) {
  std::vector<MatchViewModelPtr> models;
  models.reserve(matches.size());
  auto franchiseOf = [&](std::int64_t id) {
    auto found = Account::FranchiseCollection::GetById(franchises, id);
    if (!found) throw Engine::InvalidOperationException("franchise " + std::to_string(id) + " is not among the match's sides");
    return found;
  };
  auto userOf = [&](const Account::FranchisePtr& franchise) {
    auto found = Account::UserCollection::GetById(users, franchise->userId);
    if (!found) throw Engine::InvalidOperationException("user " + std::to_string(franchise->userId) + " is not among the match's sides");
    return found;
  };
  for (const auto& match : matches) {
    // Must come before the lookups, which already read the match's franchise ids.
    if (!match) throw Engine::ArgumentNullException("match");
    const auto home = franchiseOf(match->homeFranchiseId);
    const auto away = franchiseOf(match->awayFranchiseId);
    models.push_back(MapSingle(franchiseId, match, userOf(home), home, userOf(away), away));
  }
  return models;
}

}  // namespace VNT::Modes
