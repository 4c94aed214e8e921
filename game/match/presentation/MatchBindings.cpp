/*
 * Turns a match view model into scores, location, result and rivalry on screen. The bindings keep
 * no record of the match: they read the model at each Bind and write to the given view at once.
 * Both result bindings go through ResultOf, so colour and text agree.
 */
#include "game/match/presentation/MatchBindings.h"

#include <string>

namespace VNT::Match {

namespace {
enum class Result { Won, Tie, Lost };
// The win flag decides first and the scores count only without it: 17-24 then gives Lost and 20-20
// gives Tie. The viewer's side is therefore not needed here.
Result ResultOf(const MatchViewModel& model) {
  if (model.hasWonMatch) return Result::Won;
  return model.homeScore == model.awayScore ? Result::Tie : Result::Lost;
}
}  // namespace

void MatchAwayScoreTextBinding::Bind(MatchTextViewPtr text, std::shared_ptr<MatchViewModel> model) {
  if (text && model) text->SetText(model->hasBeenPlayed ? std::to_string(model->awayScore) : std::string("-"));
}

void MatchHomeScoreTextBinding::Bind(MatchTextViewPtr text, std::shared_ptr<MatchViewModel> model) {
  if (text && model) text->SetText(model->hasBeenPlayed ? std::to_string(model->homeScore) : std::string("-"));
}

void MatchLocationLocalizedTextBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text,
                                             std::shared_ptr<MatchViewModel> model) {
  if (!text || !model) return;
  if (model->matchMode != Modes::MatchMode::League) return text->SetStringReference(neutralGroundLocalizedString);
  text->SetStringReference(model->isHomeMatch ? homeLocalizedString : awayLocalizedString);
}

void MatchResultGraphicBinding::Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<MatchViewModel> model) {
  if (!graphic || !model) return;
  // There is no default case, so a new Result value needs a case here and in the text binding
  // below, or the view keeps its earlier look.
  switch (ResultOf(*model)) {
    case Result::Won: return graphic->SetColor(matchWonColor);
    case Result::Tie: return graphic->SetColor(matchTieColor);
    case Result::Lost: return graphic->SetColor(matchLostColor);
  }
}

void MatchResultLocalizedTextBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text,
                                           std::shared_ptr<MatchViewModel> model) {
  if (!text || !model) return;
  switch (ResultOf(*model)) {
    case Result::Won: return text->SetStringReference(matchWonLocalizedString);
    case Result::Tie: return text->SetStringReference(matchTieLocalizedString);
    case Result::Lost: return text->SetStringReference(matchLostLocalizedString);
  }
}

void LeagueMatchIsRivalCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<MatchViewModel> model) {
  // A missing match hides the group whatever the flag says. With the flag false, a non-rival match
  // shows it and a rival match hides it.
  if (group) SetAlpha(*group, model && model->isRivalLeagueMatch == _showOnRivalMatch);
}

void LeagueMatchRivalTypeTextBinding::Bind(MatchTextViewPtr text, std::shared_ptr<MatchViewModel> model) {
  if (!text) return;
  const Engine::LocalizedString* localization = nullptr;
  if (model) switch (model->leagueMatchRivalType) {
      case Modes::LeagueMatchRivalType::Division: localization = &divisionRivalLocalizedString; break;
      case Modes::LeagueMatchRivalType::Conference: localization = &conferenceRivalLocalizedString; break;
      case Modes::LeagueMatchRivalType::CrossConference: {
        // The opponent sits on the side the viewer does not have: in a home match that is the away
        // standing. Without a standing the national text is used.
        const auto& opponent = model->isHomeMatch ? model->awayStanding : model->homeStanding;
        localization = opponent && opponent->conferenceId == 2 ? &americanCrossConferenceRivalLocalizedString
                                                               : &nationalCrossConferenceRivalLocalizedString;
        break;
      }
      default: break;
    }
  // Text is written even without a match or rivalry, so a reused row does not keep the previous
  // match's wording.
  text->SetText(localization ? localization->GetLocalizedString() : std::string());
}

}  // namespace VNT::Match
