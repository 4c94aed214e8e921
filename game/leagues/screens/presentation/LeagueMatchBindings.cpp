/*
 * Turns one MatchViewModel into what a single widget displays: a text, a colour, a sprite or a
 * visibility. A Bind checks its pointers, picks among the fields set on the binding by week,
 * scores, ids or flags, and pushes the choice to the widget. No result is kept between calls, so
 * the bindings do not depend on each other or on the order they run in. Where a Bind returns early
 * the widget keeps what it showed before, which matters when it is bound again to another model.
 * The week limits and the won, tie or lost choice are shared through the unnamed namespace.
 */
#include "game/leagues/screens/presentation/LeagueMatchBindings.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Culture.h"
#include "engine/text/DateFormat.h"
#include "engine/time/DeviceClock.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Leagues {

using Modes::MatchMode;

namespace {
// Weeks up to 18 are regular season and the play-off weeks follow without a gap. Range tests such
// as week < kFinalWeek rely on these constants staying in ascending order.
constexpr std::int32_t kLastRegularWeek = 18;
constexpr std::int32_t kWildCardWeek = 19;
constexpr std::int32_t kDivisionalWeek = 20;
constexpr std::int32_t kChampionshipWeek = 21;
constexpr std::int32_t kFinalWeek = 22;

enum class Outcome { Won, Tie, Lost };
// hasWonMatch is asked before the scores, so a match flagged as won at 20-20 is Won here. Without
// the flag, equal scores give Tie and anything else Lost. The victorious-franchise bindings
// compare the scores first and would show that same match as a tie.
Outcome OutcomeOf(const Match::MatchViewModel& m) {
  if (m.hasWonMatch) return Outcome::Won;
  return m.homeScore == m.awayScore ? Outcome::Tie : Outcome::Lost;
}

// Hands back one of its three arguments by reference, so no string or colour is copied here. The
// result lives only as long as that argument; the callers pass their own fields.
template <class T>
const T& ByOutcome(Outcome outcome, const T& won, const T& tie, const T& lost) {
  switch (outcome) {
    case Outcome::Won: return won;
    case Outcome::Tie: return tie;
    case Outcome::Lost: break;
  }
  // Reached for Lost, and it also gives the function a value on the path after the switch.
  return lost;
}

}  // namespace

// ---- Friend markers ----------------------------------------------------------------------------

void MatchFranchiseIsFriendSpriteBindingBase::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  // The base class's injection methods are kept and Constructor is added to them. Until it has
  // been called _friendLookUp is null and BindSide hides the marker.
  MatchSpriteBindingBase::CollectInjectionMethods(methods);
  methods.Add(&MatchFranchiseIsFriendSpriteBindingBase::Constructor);
}

void MatchFranchiseIsFriendSpriteBindingBase::BindSide(const MatchImagePtr& image, const std::shared_ptr<Account::FranchiseViewModel>& franchise,
                                                       const std::shared_ptr<Account::UserViewModel>& user) {
  if (!image) return;
  Engine::GameObject* object = image->GetGameObject();
  // Switched on before the test because an earlier bind may have left the object inactive, and a
  // friend's marker would then stay hidden.
  if (object) object->SetActive(true);
  // The checks run left to right, so a missing franchise, user or look-up ends in the hidden state
  // and is never dereferenced. An own franchise is ruled out before IsFriend is asked.
  if (franchise && user && !franchise->isOwn && _friendLookUp && _friendLookUp->IsFriend(user->id)) {
    image->SetSprite(_friendIndicatorSprite);
    return;
  }
  if (object) object->SetActive(false);
}

void AwayFranchiseIsFriendSpriteBinding::Bind(MatchImagePtr image, MatchModelPtr model) {
  // Without a model both arguments are null, which makes BindSide hide the marker instead of
  // leaving the previous one on screen.
  BindSide(image, model ? model->awayFranchise : nullptr, model ? model->awayUser : nullptr);
}
void HomeFranchiseIsFriendSpriteBinding::Bind(MatchImagePtr image, MatchModelPtr model) {
  BindSide(image, model ? model->homeFranchise : nullptr, model ? model->homeUser : nullptr);
}

// ---- Texts ---------------------------------------------------------------------------------------

void MatchAtTextBinding::Bind(MatchTextPtr text, MatchModelPtr model) {
  // Week 22 gives "VS"; any other week, including 0, gives "@".
  if (text && model) text->SetText(model->week == kFinalWeek ? "VS" : "@");
}

void MatchFixturePhaseLocalizedTextBinding::Bind(MatchTextPtr text, MatchModelPtr model) {
  if (!text || !model) return;
  {
    const Engine::FormatArg arguments[] = {model->week};
    // Week 18 still takes the regular-season string and week 19 takes the play-off one. A week
    // below 1 counts as regular season here.
    FormatString(*text, model->week > kLastRegularWeek ? _playoffLocalizedString : _regularSeasonLocalizedString, arguments);
  }
}

void MatchFixtureWeekLocalizedTextBinding::Bind(MatchTextPtr text, MatchModelPtr model) {
  if (!text || !model) return;
  // The bye flag outranks the week number: a bye in week 7 shows the bye text, with no number
  // passed to it.
  if (model->isByeWeek) return FormatString(*text, _byeWeekLocalizedString, {});
  // Stays null for weeks outside 19 to 22, which sends them to the general text with two
  // arguments: week 7 passes 7 and 18. The match mode is not consulted, unlike in
  // MatchWeekLocalizedTextBinding.
  const Engine::LocalizedString* stage = nullptr;
  switch (model->week) {
    case kWildCardWeek: stage = &_wildCardLocalizedString; break;
    case kDivisionalWeek: stage = &_divisionalLocalizedString; break;
    case kChampionshipWeek: stage = &_championShipLocalizedString; break;
    case kFinalWeek: stage = &_superBowlLocalizedString; break;
    default: break;
  }
  if (stage) {
    const Engine::FormatArg arguments[] = {model->week};
    FormatString(*text, *stage, arguments);
  } else {
    const Engine::FormatArg arguments[] = {model->week, kLastRegularWeek};
    FormatString(*text, _weekLocalizedString, arguments);
  }
}

void MatchOutroTextGradientBinding::Bind(MatchTextPtr text, MatchModelPtr model) {
  // There are two gradients for three outcomes, so a tie without hasWonMatch gets the lost one.
  if (text && model) text->SetColorGradientPreset(model->hasWonMatch ? _matchWonGradient : _matchLostGradient);
}

void MatchPlayedAgainstResultTextBinding::Bind(MatchTextPtr text, MatchModelPtr model) {
  if (!text || !model) return;
  // A mode without its pair is left out of the sentence rather than failing the whole view.
  std::string modeText;
  for (const auto& pair : _matchTypeLocalizations)
    if (pair.matchMode == model->matchMode) {
      modeText = pair.localizedString.GetLocalizedString();
      break;
    }
  // Counted from the away side: away 21 and home 14 give 7 and the won string, away 14 and home 21
  // give -7 and the lost one. Widening before the subtraction keeps two 32-bit scores from
  // overflowing.
  const std::int64_t difference = static_cast<std::int64_t>(model->awayScore) - model->homeScore;
  const Engine::LocalizedString& result =
      difference > 0 ? _resultWonLocalizedString : (difference < 0 ? _resultLostLocalizedString : _resultTiedLocalizedString);
  // An absent home user puts an empty name into the sentence, and the rest is still written.
  const std::string homeName = model->homeUser ? model->homeUser->name : std::string();
  {
    const Engine::FormatArg arguments[] = {homeName, modeText, result.GetLocalizedString()};
    FormatString(*text, _localizedString, arguments);
  }
}

void MatchVictoriousFranchiseTextBinding::Bind(MatchTextPtr text, MatchModelPtr model) {
  if (!text || !model) return;
  // Tested first, so equal scores give the tie text whatever hasWonMatch says, and the code below
  // can assume a winner.
  if (model->homeScore == model->awayScore) return FormatString(*text, _matchTieLocalizedString, {});
  if (model->isOwnMatch) {
    // An own match names the own franchise in defeat as well as in victory. If the away franchise
    // is missing or not own, the home one is taken without looking at its isOwn.
    const auto& own = model->awayFranchise && model->awayFranchise->isOwn ? model->awayFranchise : model->homeFranchise;
    const std::string name = own ? own->name : std::string();
    {
    const Engine::FormatArg arguments[] = {name};
    FormatString(*text, model->hasWonMatch ? _matchWonLocalizedString : _matchLostLocalizedString, arguments);
  }
    return;
  }
  // Between two other franchises the higher score names the winner: away 10 and home 17 pick the
  // home franchise. Equal scores have already returned, so the second branch means a home win.
  const auto& winner = model->awayScore > model->homeScore ? model->awayFranchise : model->homeFranchise;
  const std::string name = winner ? winner->name : std::string();
  {
    const Engine::FormatArg arguments[] = {name};
    FormatString(*text, _matchWonLocalizedString, arguments);
  }
}

// Returns a reference to one of the binding's own fields, so it must not be kept beyond the
// binding's life. Weeks outside 19 to 22 get the general week string.
const Engine::LocalizedString& MatchWeekLocalizedTextBinding::GetLocalizedStringForLeagueMatch(std::int32_t week) const {
  switch (week) {
    case kWildCardWeek: return _wildCardLocalizedString;
    case kDivisionalWeek: return _divisionalLocalizedString;
    case kChampionshipWeek: return _championShipLocalizedString;
    case kFinalWeek: return _superBowlLocalizedString;
    default: return _weekLocalizedString;
  }
}

void MatchWeekLocalizedTextBinding::Bind(MatchTextPtr text, MatchModelPtr model) {
  if (!text || !model) return;
  // A match without a week is named by its mode alone. A mode not listed here leaves the text as
  // it was.
  if (model->week < 1) {
    switch (model->matchMode) {
      case MatchMode::League: return FormatString(*text, _leagueGameLocalizedString, {});
      case MatchMode::QuickGame: return FormatString(*text, _quickMatchLocalizedString, {});
      case MatchMode::DuelMatch: return FormatString(*text, _duelGameLocalizedString, {});
      case MatchMode::WeekendLeague: return FormatString(*text, _weekendLeagueGameLocalizedString, {});
      default: return;
    }
  }
  // Stage names apply to league matches only: week 20 gives the divisional string in a league
  // match and the general week string in any other mode.
  const Engine::LocalizedString& chosen =
      model->matchMode == MatchMode::League ? GetLocalizedStringForLeagueMatch(model->week) : _weekLocalizedString;
  {
    const Engine::FormatArg arguments[] = {model->week};
    FormatString(*text, chosen, arguments);
  }
}

void MatchWeekOrDateTextBinding::Bind(MatchTextPtr text, MatchModelPtr model) {
  if (text && model) text->SetText(std::to_string(model->week));
}
void MatchWeekTextBinding::Bind(MatchTextPtr text, MatchModelPtr model) {
  if (text && model) text->SetText(std::to_string(model->week));
}

void MatchSimulationTimeStampTextBinding::Bind(MatchTextPtr text, MatchModelPtr model) {
  if (!text || !model) return;
  const Engine::DateTime utc = Engine::DateTime::FromUnixSeconds(model->simulationTimeStamp, Engine::DateTimeKind::Utc);
  // The offset is asked for the simulation time, not for the present, so a daylight-saving change
  // between the two does not shift the date.
  const std::int64_t offset = Engine::DeviceClock::LocalOffsetSecondsAt(utc);
  // Adding the offset moves the clock reading to local time, which can change the day: 84600 is
  // 23:30 UTC on 1 January 1970, and an offset of 3600 makes it 00:30 on 2 January.
  const Engine::DateTime local =
      Engine::DateTime::FromUnixSeconds(model->simulationTimeStamp + offset, Engine::DateTimeKind::Local);
  text->SetText(Engine::FormatDate(local, "dd MMM", Engine::Culture::Current(), offset));
}

// ---- Localized texts -----------------------------------------------------------------------------

void MatchHasWonLocalizedTextBinding::Bind(MatchLocalizedTextPtr text, MatchModelPtr model) {
  // Before the match is played its scores say nothing about a result, so the text keeps its
  // previous string.
  if (!text || !model || !model->hasBeenPlayed) return;
  text->SetStringReference(ByOutcome(OutcomeOf(*model), matchWonLocalizedString, matchTieLocalizedString, matchLostLocalizedString));
}

void MatchIsHomeLocalizedTextBinding::Bind(MatchLocalizedTextPtr text, MatchModelPtr model) {
  if (!text || !model) return;
  // Home and away are told apart for league matches only; every other mode, not just QuickGame,
  // gets the quick-match string.
  if (model->matchMode != MatchMode::League) return text->SetStringReference(quickMatchLocalizedString);
  text->SetStringReference(model->isHomeMatch ? homeLocalizedString : awayLocalizedString);
}

void MatchOutroResultLocalizedTextBinding::Bind(MatchLocalizedTextPtr text, MatchModelPtr model) {
  if (!text || !model) return;
  // hasBeenPlayed is not looked at here: an unplayed model at 0-0 without hasWonMatch reads as
  // tied. Bind this only where a finished match is shown.
  text->SetStringReference(ByOutcome(OutcomeOf(*model), matchOutroResultWonLocalizedString, matchOutroResultTiedLocalizedString,
                                     matchOutroResultLostLocalizedString));
}

void MatchPlayOffReachedWeekLocalizedTextBinding::Bind(MatchLocalizedTextPtr text, MatchModelPtr model) {
  if (!text || !model) return;
  switch (model->week) {
    case kWildCardWeek: return text->SetStringReference(_wildCardReachedLocalizedString);
    case kDivisionalWeek: return text->SetStringReference(_divisionalReachedLocalizedString);
    case kChampionshipWeek: return text->SetStringReference(_championShipReachedLocalizedString);
    case kFinalWeek: return text->SetStringReference(_superBowlReachedLocalizedString);
    // Weeks before the play-offs have no string of their own, so the text stays as it is.
    default: return;
  }
}

// ---- Graphics ------------------------------------------------------------------------------------

void MatchHasWonGraphicBinding::Bind(MatchGraphicPtr graphic, MatchModelPtr model) {
  if (!graphic || !model || !model->hasBeenPlayed) return;
  graphic->SetColor(ByOutcome(OutcomeOf(*model), matchWonColor, matchTieColor, matchLostColor));
}

void MatchPlayOffEliminatedAwayFranchiseGraphicBinding::Bind(MatchGraphicPtr graphic, MatchModelPtr model) {
  if (!graphic) return;
  // A missing model or an unplayed match puts the default colour back, so a reused graphic does
  // not stay marked. The comparison is strict: away 13 and home 20 mark the away side, while 20-20
  // marks neither.
  graphic->SetColor(model && model->hasBeenPlayed && model->awayScore < model->homeScore ? _eliminatedColor : _defaultColor);
}
void MatchPlayOffEliminatedHomeFranchiseGraphicBinding::Bind(MatchGraphicPtr graphic, MatchModelPtr model) {
  if (!graphic) return;
  graphic->SetColor(model && model->hasBeenPlayed && model->homeScore < model->awayScore ? _eliminatedColor : _defaultColor);
}

void MatchVictoriousFranchiseGraphicBinding::Bind(MatchGraphicPtr graphic, MatchModelPtr model) {
  if (!graphic || !model) return;
  if (model->homeScore == model->awayScore) return graphic->SetColor(_matchTieColor);
  // Only an own match can show the lost colour. In any other match that is not tied somebody has
  // won, so the line below uses the won colour.
  if (model->isOwnMatch) return graphic->SetColor(model->hasWonMatch ? _matchWonColor : _matchLostColor);
  graphic->SetColor(_matchWonColor);
}

void MatchScoreGraphicBinding::Bind(MatchGraphicPtr graphic, MatchModelPtr model) {
  if (!graphic || !model) return;
  // A tie gives the winning colour to both sides. At home 21 and away 14 the binding with isAway
  // false gets the winning colour and the one with isAway true the losing one.
  const bool winning = model->homeScore == model->awayScore || (isAway && model->awayScore > model->homeScore) ||
                       (!isAway && model->homeScore > model->awayScore);
  graphic->SetColor(winning ? winningScoreColor : losingScoreColor);
}

// ---- Sprites -------------------------------------------------------------------------------------

void MatchFixtureTileBackgroundSpriteBinding::Bind(MatchImagePtr image, MatchModelPtr model) {
  // homeStanding is tested for presence only; without it the tile keeps its current background.
  if (!image || !model || !model->homeStanding) return;
  // Weeks up to 18 are regular, 19 to 21 play-offs, and 22 or anything above takes the final's
  // background.
  if (model->week <= kLastRegularWeek) image->SetSprite(_regularBackground);
  else if (model->week < kFinalWeek) image->SetSprite(_playoffsBackground);
  else image->SetSprite(_superbowlBackground);
}

void MatchFixtureTileIconSpriteBinding::Bind(MatchImagePtr image, MatchModelPtr model) {
  if (!image || !model || !model->homeStanding) return;
  // Both ends are checked, so a week above 22 falls back to the regular icon, although the
  // background binding treats it as the final.
  if (model->week < kWildCardWeek || model->week > kFinalWeek) return image->SetSprite(_regularIcon);
  // The conference is that of the side isHomeMatch points to. The guard above covers only
  // homeStanding, so awayStanding may still be null and 0 is then used for the look-up.
  const auto& standing = model->isHomeMatch ? model->homeStanding : model->awayStanding;
  const std::int32_t conference = standing ? standing->conferenceId : 0;
  auto style = _playoffsIconCollection ? _playoffsIconCollection->GetStyle(model->week, conference) : nullptr;
  // With no collection, or no style for this week and conference, the sprite is cleared so that no
  // stale icon remains.
  image->SetSprite(style ? style->sprite : nullptr);
}

void MatchHomeIndicatorSpriteBinding::Bind(MatchImagePtr image, MatchModelPtr model) {
  if (!image || !model) return;
  // Hides by transparency: the sprite and the object's active state are left alone.
  image->SetColor(model->isHomeMatch ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 0});
}

void MatchPlayOffSpriteBinding::Bind(MatchImagePtr image, MatchModelPtr model) {
  if (!image || !model || !model->homeStanding || !collection) return;
  // Takes the home side's conference whatever isHomeMatch says, and passes the week on unchecked.
  // A week without a style clears the sprite.
  auto style = collection->GetStyle(model->week, model->homeStanding->conferenceId);
  image->SetSprite(style ? style->sprite : nullptr);
}

// ---- Canvas groups -------------------------------------------------------------------------------

void MatchContainsAwayFranchiseCanvasGroupBinding::Bind(MatchGroupPtr group, MatchModelPtr model) {
  // A missing model counts as "not there" and hides the group. The empty variants below leave the
  // group untouched in that case.
  if (group) SetAlpha(*group, model && model->awayFranchiseId >= 1);
}
void MatchContainsCanvasGroupBinding::Bind(MatchGroupPtr group, MatchModelPtr model) {
  if (group) SetAlpha(*group, model && model->matchId >= 1);
}
void MatchContainsHomeFranchiseCanvasGroupBinding::Bind(MatchGroupPtr group, MatchModelPtr model) {
  if (group) SetAlpha(*group, model && model->homeFranchiseId >= 1);
}
void MatchEmptyAwayFranchiseCanvasGroupBinding::Bind(MatchGroupPtr group, MatchModelPtr model) {
  // Tests for exactly 0, so a negative id shows neither this group nor the contains one.
  if (group && model) SetAlpha(*group, model->awayFranchiseId == 0);
}
void MatchEmptyCanvasGroupBinding::Bind(MatchGroupPtr group, MatchModelPtr model) {
  // The exact opposite of matchId >= 1, so with a model one of the two match groups shows and the
  // other does not.
  if (group && model) SetAlpha(*group, model->matchId < 1);
}
void MatchEmptyHomeFranchiseCanvasGroupBinding::Bind(MatchGroupPtr group, MatchModelPtr model) {
  if (group && model) SetAlpha(*group, model->homeFranchiseId == 0);
}
void MatchResultCanvasGroupBinding::Bind(MatchGroupPtr group, MatchModelPtr model) {
  if (group && model) SetAlpha(*group, model->hasBeenPlayed);
}
void MatchVsCanvasGroupBinding::Bind(MatchGroupPtr group, MatchModelPtr model) {
  if (group && model) SetAlpha(*group, !model->hasBeenPlayed);
}
void MatchWonCanvasGroupBinding::Bind(MatchGroupPtr group, MatchModelPtr model) {
  if (!group || !model) return;
  // Compares two booleans: at home 14 and away 21 the right side is true, so the instance with
  // isAwayFranchise true is enabled and the other disabled. Neither hasWonMatch nor hasBeenPlayed
  // is read.
  Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*group, isAwayFranchise == (model->homeScore < model->awayScore), false);
}

}  // namespace VNT::Leagues
