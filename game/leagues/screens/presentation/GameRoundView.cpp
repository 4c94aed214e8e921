/*
 * Shows which round a match belongs to, as a sprite style plus a week text used only for league
 * matches up to week 18. The match mode picks the style directly, except in the league, where
 * week, conference and rivalry decide.
 */
#include "game/leagues/screens/presentation/GameRoundView.h"

#include <string>

namespace VNT::Leagues {

using Modes::MatchMode;

void GameRoundView::Configure(const Match::MatchViewModel& model) {
  switch (model.matchMode) {
    case MatchMode::League:
      ConfigureLeague(model.week, GetConferenceId(model), model.isRivalLeagueMatch);
      break;
    case MatchMode::QuickGame:
      SetWeekText({});
      Apply(_quickGameSpriteStyleDefinition);
      break;
    case MatchMode::DuelMatch:
      SetWeekText({});
      Apply(_friendDuelSpriteStyleDefinition);
      break;
    case MatchMode::WeekendLeague:
      SetWeekText({});
      Apply(_weekendLeagueSpriteStyleDefinition);
      break;
    default:
      // Any other mode leaves the text and sprite of the previous call in place.
      break;
  }
}

std::int32_t GameRoundView::GetConferenceId(const Match::MatchViewModel& model) {
  // The opponent's conference has priority: at home in conference 1 against a side from conference
  // 2, the result is 2.
  const auto& opponent = model.isHomeMatch ? model.awayStanding : model.homeStanding;
  const auto& own = model.isHomeMatch ? model.homeStanding : model.awayStanding;
  if (opponent) return opponent->conferenceId;
  // Neither side with a standing: no conference, so the default style and the fallback icon.
  return own ? own->conferenceId : 0;
}

void GameRoundView::ConfigureLeague(std::int32_t week, std::int32_t conferenceId, bool isRival) {
  // Week 18 still shows its text; from week 19 the style comes from the collection by week and
  // conference, and isRival plays no part.
  if (week > 18) {
    SetWeekText({});
    Apply(_conferenceSpriteCollection ? _conferenceSpriteCollection->GetStyle(week, conferenceId) : nullptr);
    return;
  }
  SetWeekText(_weekLocalization.GetLocalizedString({week}));
  if (!isRival) {
    Apply(_leagueDefaultSpriteStyleDefinition);
    return;
  }
  Apply(conferenceId == 1   ? _leagueNFCSpriteStyleDefinition
        : conferenceId == 2 ? _leagueAFCSpriteStyleDefinition
                            : _leagueDefaultSpriteStyleDefinition);
}

void GameRoundView::Apply(const SpriteStylePtr& style) {
  // A missing style keeps the current image.
  if (style && _roundImageView) style->ApplyStyle(_roundImageView.get());
}

void GameRoundView::SetWeekText(std::string text) {
  if (_weekTextView) _weekTextView->SetText(std::move(text));
}

}  // namespace VNT::Leagues
