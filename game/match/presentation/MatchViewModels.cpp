/*
 * Builds match view models seen from one viewing franchise, and turns league matches into week
 * entries for a dropdown. Each match mapping starts a fresh model and fills it in layers: MapCore
 * for what every kind of match has, MapLeagueCore on top of it for league weeks, then whatever the
 * public method adds. Sides that are present go through the injected franchise, user and standing
 * mappers. The mappers keep no result between calls; the one piece of outside state read here is
 * the current franchise, fetched anew for each model.
 */
#include "game/match/presentation/MatchViewModels.h"

#include <algorithm>
#include <set>

#include "engine/base/Exceptions.h"
#include "engine/text/LocalizedString.h"
#include "game/modes/data/MatchConstants.h"

namespace VNT::Match {

using Modes::VNTMatchConstants;

// Gives 0 both without a franchise service and while no franchise is current, so MapCore can
// compare ids without a null check of its own.
std::int64_t MatchViewModelMapper::OwnFranchiseId() const {
  // Both branches meet in a temporary, which the const reference keeps alive until the method
  // returns.
  const auto& own = _franchise ? _franchise->current() : nullptr;
  return own ? own->id : 0;
}

// Leaves mode, state and participants untouched, so a caller that needs them must set them itself.
void MatchViewModelMapper::MapCore(const Modes::BaseMatch& match, std::int64_t franchiseId, MatchViewModel& out) const {
  out.id = match.id;
  out.matchId = match.matchId;
  out.homeFranchiseId = match.homeFranchiseId;
  out.awayFranchiseId = match.awayFranchiseId;
  out.homeScore = match.homeScore;
  out.awayScore = match.awayScore;
  const std::int64_t own = OwnFranchiseId();
  out.isOwnMatch = own == match.homeFranchiseId || own == match.awayFranchiseId;
  // Has to be set before hasWonMatch, which reads it to pick the side: at home 17, away 24 the
  // home viewer gets 17 > 24, false, and the away viewer 24 > 17, true.
  out.isHomeMatch = franchiseId == match.homeFranchiseId;
  // A viewer on neither side reads as the away side: callers rely on it for neutral lists.
  out.hasWonMatch = out.isHomeMatch ? match.homeScore > match.awayScore : match.awayScore > match.homeScore;
}

namespace {
// The order of the tests decides the state. Week 20 seen from week 18 with both ids 0 is
// FuturePlayOff; were the away test first, it would read as ByeWeek.
MatchState StateOf(const Leagues::LeagueMatch& match, std::int32_t currentWeek) {
  if (match.week > currentWeek && match.week >= VNTMatchConstants::wildcardWeek && match.homeFranchiseId == 0)
    return MatchState::FuturePlayOff;
  // Comes before the week comparisons, so a bye in week 5 seen from week 9 stays ByeWeek and does
  // not become Past.
  if (match.awayFranchiseId == 0) return match.week == currentWeek ? MatchState::ByeWeekCurrent : MatchState::ByeWeek;
  if (match.week > currentWeek) return MatchState::Future;
  if (match.week == currentWeek) return MatchState::Current;
  return MatchState::Past;
}
}  // namespace

// MapCore must run first, because the rival flag below depends on the isHomeMatch it sets.
void MatchViewModelMapper::MapLeagueCore(const Leagues::LeagueMatch& match, std::int64_t franchiseId, std::int32_t currentWeek,
                                         MatchViewModel& out) const {
  MapCore(match, franchiseId, out);
  out.leagueId = match.leagueId;
  out.week = match.week;
  out.index = match.index;
  out.leagueMatchRivalType = match.rivalType;
  // 64-bit differences: weeks come from the server and may be anything.
  out.isByeWeek = static_cast<std::int64_t>(match.week) - currentWeek > 1;
  // Goes by the week alone: a match of the current week counts as not played, whatever score it
  // already carries.
  out.hasBeenPlayed = match.week < currentWeek;
  out.matchState = StateOf(match, currentWeek);
  // The flag belongs to the opponent, so a home viewer reads the away side's; a viewer on neither
  // side reads the home side's.
  out.isRivalLeagueMatch = out.isHomeMatch ? match.isAwayRival : match.isHomeRival;
}

// Only the match is required. An absent franchise, user or standing leaves its pointer null in the
// model, so readers have to check each one.
MatchViewModelPtr MatchViewModelMapper::MapSingle(const Leagues::LeagueMatchParticipants& data, std::int32_t currentWeek,
                                                  std::int64_t franchiseId) {
  if (!data.match) throw Engine::ArgumentNullException("data.match");
  auto model = std::make_shared<MatchViewModel>();
  MapLeagueCore(*data.match, franchiseId, currentWeek, *model);
  if (data.homeFranchise) model->homeFranchise = _franchiseMapper->MapSingle(data.homeFranchise);
  if (data.awayFranchise) model->awayFranchise = _franchiseMapper->MapSingle(data.awayFranchise);
  // The standing alone decides whether this runs; its franchise and user are handed over even when
  // they are null.
  if (data.homeStanding)
    model->homeStanding = _standingMapper->MapSingle(data.homeStanding, data.homeFranchise, data.homeUser, franchiseId);
  if (data.awayStanding)
    model->awayStanding = _standingMapper->MapSingle(data.awayStanding, data.awayFranchise, data.awayUser, franchiseId);
  if (data.homeUser) model->homeUser = _userMapper->MapSingle(data.homeUser);
  if (data.awayUser) model->awayUser = _userMapper->MapSingle(data.awayUser);
  model->matchMode = Modes::MatchMode::League;
  model->matchState = StateOf(*data.match, currentWeek);
  return model;
}

// Keeps order and length, so entry i of the result belongs to data[i]. One entry without its match
// throws and the whole list is lost.
std::vector<MatchViewModelPtr> MatchViewModelMapper::MapMany(const std::vector<Leagues::LeagueMatchParticipants>& data,
                                                             std::int32_t currentWeek, std::int64_t franchiseId) {
  std::vector<MatchViewModelPtr> models;
  models.reserve(data.size());
  for (const auto& entry : data) models.push_back(MapSingle(entry, currentWeek, franchiseId));
  return models;
}

// League fields keep their defaults, such as week 0 and null standings.
MatchViewModelPtr MatchViewModelMapper::MapSingle(const Modes::MatchWithParticipants& data, std::int64_t franchiseId) {
  if (!data.match) throw Engine::ArgumentNullException("data.match");
  auto model = std::make_shared<MatchViewModel>();
  MapCore(*data.match, franchiseId, *model);
  model->hasBeenPlayed = true;
  if (data.homeFranchise) model->homeFranchise = _franchiseMapper->MapSingle(data.homeFranchise);
  if (data.awayFranchise) model->awayFranchise = _franchiseMapper->MapSingle(data.awayFranchise);
  if (data.homeUser) model->homeUser = _userMapper->MapSingle(data.homeUser);
  if (data.awayUser) model->awayUser = _userMapper->MapSingle(data.awayUser);
  model->matchMode = Modes::MatchMode::DuelMatch;
  model->matchState = MatchState::Past;
  return model;
}

std::vector<MatchViewModelPtr> MatchViewModelMapper::MapMany(const std::vector<Modes::MatchWithParticipants>& data,
                                                             std::int64_t franchiseId) {
  std::vector<MatchViewModelPtr> models;
  models.reserve(data.size());
  for (const auto& entry : data) models.push_back(MapSingle(entry, franchiseId));
  return models;
}

// Franchises, users and standings stay null here, unlike in MapFuturePlayOffMatch, which supplies
// empty franchises.
MatchViewModelPtr MatchViewModelMapper::MapByByeWeek(std::int32_t week, bool /*hasBeenPlayed*/, std::int64_t franchiseId,
                                                     std::int32_t currentWeek) {
  Leagues::LeagueMatch match;
  match.week = week;
  auto model = std::make_shared<MatchViewModel>();
  MapLeagueCore(match, franchiseId, currentWeek, *model);
  return model;
}

MatchViewModelPtr MatchViewModelMapper::MapFuturePlayOffMatch(std::int32_t week, std::int32_t conferenceId, std::int64_t franchiseId,
                                                              std::int32_t currentWeek) {
  Leagues::LeagueMatch match;
  match.week = week;
  auto model = std::make_shared<MatchViewModel>();
  MapLeagueCore(match, franchiseId, currentWeek, *model);
  model->homeFranchise = std::make_shared<Account::FranchiseViewModel>();
  model->awayFranchise = std::make_shared<Account::FranchiseViewModel>();
  model->matchMode = Modes::MatchMode::League;
  // MatchViewModel has no conference field, so the conference travels inside this home standing;
  // the away standing stays null.
  auto standing = std::make_shared<Leagues::Standing>();
  standing->conferenceId = conferenceId;
  standing->franchiseId = franchiseId;
  model->homeStanding =
      _standingMapper->MapSingle(standing, std::make_shared<Account::Franchise>(), std::make_shared<Account::User>(), 0);
  return model;
}

std::vector<UI::DropdownViewModel> MatchDropdownViewModelMapper::MapMany(const std::vector<Leagues::LeagueMatchPtr>& matches,
                                                                        std::int32_t currentWeek) {
  std::vector<UI::DropdownViewModel> entries;
  // The set removes duplicates and sorts: weeks 20, 3, 3, 19 become 3, 19, 20. Null matches are
  // skipped.
  std::set<std::int32_t> weeks;
  for (const auto& match : matches)
    if (match) weeks.insert(match->week);
  auto text = [](const std::string& key) { return Engine::LocalizedString("Match", key).GetLocalizedString(); };
  for (const std::int32_t week : weeks) {
    std::string title;
    switch (week) {
      case VNTMatchConstants::wildcardWeek: title = text(wildCardLocalizationEntry); break;
      case VNTMatchConstants::divisionalWeek: title = text(divisionalLocalizationEntry); break;
      case VNTMatchConstants::conferenceChampionshipWeek: title = text(championshipLocalizationEntry); break;
      case VNTMatchConstants::superbowlWeek: title = text(superBowlLocalizationEntry); break;
      // Any week outside the four play-off constants lands here, and its number is passed as the
      // argument of the text.
      default: title = Engine::LocalizedString("Match", regularLocalizationEntry).GetLocalizedString({week}); break;
    }
    // Widened so that extreme weeks cannot overflow the subtraction. With current week 7, week 6
    // gives 1 (previous), week 7 gives 0 (current) and week 8 gives -1, which adds no suffix.
    const std::int64_t offset = static_cast<std::int64_t>(currentWeek) - week;
    if (offset == 1) title += " " + text(previousLocalizationEntry);
    else if (offset == 0) title += " " + text(currentLocalizationEntry);
    entries.emplace_back(week, std::move(title));
  }
  return entries;
}

}  // namespace VNT::Match
