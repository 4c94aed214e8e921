/*
 * Writes the details of a match's plays and drives into text and image views. The `Bind` methods
 * do nothing without a view, and without a model they leave the view as it was, except for the
 * score indicator, which is hidden. The explanation bindings share a base that picks a localized
 * text by event or foul and fills it with yards and player names. The score, clock and team name
 * formatting is shared by the play and drive bindings through free functions. Only the quarter and
 * time binding keeps state between calls: its localized quarter and overtime texts.
 */
#include "game/match/presentation/MatchPlayBindings.h"

#include <cstdlib>
#include <vector>

#include "engine/base/Console.h"
#include "engine/text/FormatArg.h"
#include "framework/core/text/StringExtensions.h"

namespace VNT::Match {

using Arg = Engine::FormatArg;

// Formats as "mm:ss" with both parts padded to two digits: 754 gives 12 minutes and 34 seconds,
// "12:34", and -75 gives "01:15".
std::string MinutesAndSeconds(std::int64_t seconds) {
  // A span's parts carry no sign; unsigned negation also takes the lowest 64-bit value.
  const std::uint64_t total = seconds < 0 ? 0 - static_cast<std::uint64_t>(seconds) : static_cast<std::uint64_t>(seconds);
  // Whole hours are dropped: 3725 seconds are 62 minutes, 62 % 60 = 2, so the result is "02:05".
  // Both parts stay below 60, which keeps the casts to char and the two-digit output valid.
  const auto minutes = static_cast<char>((total / 60) % 60);
  const auto rest = static_cast<char>(total % 60);
  return {static_cast<char>('0' + minutes / 10), static_cast<char>('0' + minutes % 10), ':', static_cast<char>('0' + rest / 10),
          static_cast<char>('0' + rest % 10)};
}

// Counts UTF-8 characters, not bytes, so a name is never cut inside a well-formed accented letter:
// "Éagles" takes 2 + 1 + 1 bytes. Spaces count too, so "St Mary" gives "ST " with the blank.
// Shorter names come back whole and an empty one stays empty.
std::string FirstThreeLettersUpper(const std::string& name) {
  std::string letters;
  std::size_t taken = 0;
  for (std::size_t i = 0; i < name.size() && taken < 3; ++taken) {
    const auto lead = static_cast<unsigned char>(name[i]);
    // The lead byte tells the length of the sequence: 0xC3 >> 5 is 6, hence two bytes. A byte that
    // cannot start a sequence counts as one character of its own.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    std::size_t end = i + 1;
    // Continuation bytes of the sequence, no further than it claims (a broken one ends early).
    while (end < name.size() && end < i + length && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;
    letters.append(name, i, end - i);
    // `end` is at least `i + 1`, so the loop advances even on malformed text.
    i = end;
  }
  return Orvex::Core::Extensions::StringExtensions::ToUpper(letters);
}

// ---- explanations ----

void MatchPlayExplanationTextBindingBase::SetPlayText(Orvex::UI::UITextView& view, const MatchPlayViewModel& model) {
  // Stays empty when there is no collection or when it has no text for this event and strategy;
  // both cases take the branch that clears the view and logs.
  std::optional<Engine::LocalizedString> localization;
  if (_matchPlayExplanationCollection)
    localization = _matchPlayExplanationCollection->GetMatchEventExplanationLocalization(model.eventType, model.playStrategyType);
  if (!localization) {
    view.SetText("");
    std::string roles;
    // Lists the roles the play does have, which helps to see which text the designer data lacks.
    for (const auto& [role, player] : model.involvedPlayers) roles += (roles.empty() ? "" : ", ") + RoleName(role);
    Engine::Console::Log("Missing for " + EventTypeName(model.eventType) + ", " + StrategyTypeName(model.playStrategyType) +
                         " with " + roles + ")");
    return;
  }
  auto name = [&](Role role) { return Arg(PlayerName(model, role)); };
  // Where an event has a run and a pass wording, everything that is not `Run` is treated as a pass
  // and names passer and receiver.
  const bool run = model.playStrategyType == StrategyType::Run;
  std::vector<Arg> args;
  // The order of the arguments is a contract with the localized texts, which receive them by
  // position. Reordering or inserting one here changes what existing texts display. A `return`
  // inside the switch skips the formatting below, so the view keeps its text.
  switch (model.eventType) {
    case EventType::IncompletePass: args = {name(Role::Passer), name(Role::Receiver)}; break;
    case EventType::CompletePass: args = {model.yardsGained, name(Role::Passer), name(Role::Receiver)}; break;
    case EventType::Touchdown:
      args = run ? std::vector<Arg>{model.yardsGained, name(Role::Runner)}
                 : std::vector<Arg>{model.yardsGained, name(Role::Passer), name(Role::Receiver)};
      break;
    case EventType::SucceededOnePointConversion:
    case EventType::FailedOnePointConversion: args = {name(Role::Kicker)}; break;
    case EventType::SucceededTwoPointConversion:
    case EventType::FailedTwoPointConversion:
      // Conversions have strategies of their own, so `run` cannot be used to tell a rush from a
      // pass here.
      args = model.playStrategyType == StrategyType::TwoPointConversionRush ? std::vector<Arg>{name(Role::Runner)}
                                                                            : std::vector<Arg>{name(Role::Passer), name(Role::Receiver)};
      break;
    case EventType::FieldGoalScored:
    // Field goals report `eventYards`, not `yardsGained`, as the yards gained binding does too.
    case EventType::FieldGoalMissed: args = {model.eventYards, name(Role::Kicker)}; break;
    case EventType::BallDowned:
      // Any strategy other than a punt is taken as a kick by the kicker.
      args = {model.eventYards, model.opponentEventYards,
              name(model.playStrategyType == StrategyType::Punt ? Role::Punter : Role::Kicker), name(Role::Returner)};
      break;
    case EventType::Interception:
      args = {model.yardsGained, name(Role::Passer), name(Role::Receiver), name(Role::Interceptor)};
      break;
    case EventType::Tackle: args = {model.yardsGained, name(Role::Runner), name(Role::Tackler)}; break;
    case EventType::Fumble:
      args = run ? std::vector<Arg>{model.yardsGained, name(Role::Fumbler), name(Role::FumbleRecoverer)}
                 : std::vector<Arg>{model.yardsGained, name(Role::Passer), name(Role::Receiver), name(Role::FumbleRecoverer)};
      break;
    case EventType::OpponentFumble:
      args = run ? std::vector<Arg>{model.yardsGained, name(Role::Fumbler), name(Role::FumbleRecoverer), model.opponentEventYards}
                 : std::vector<Arg>{model.yardsGained, name(Role::Passer), name(Role::Receiver), name(Role::FumbleRecoverer),
                                    model.opponentEventYards};
      break;
    case EventType::Sack: args = {model.yardsGained, name(Role::Passer), name(Role::Sacker)}; break;
    case EventType::TouchBack:
      if (model.playStrategyType == StrategyType::Kickoff) args = {model.lineOfScrimmage, name(Role::Kicker)};
      else if (model.playStrategyType == StrategyType::Punt)
        args = {static_cast<std::int64_t>(100) - model.yardsGained, name(Role::Punter)};
      else return;  // other touchbacks leave the text as it was
      break;
    case EventType::OpponentTouchdown:
      args = run ? std::vector<Arg>{model.eventYards, name(Role::Runner), name(Role::Fumbler), name(Role::FumbleRecoverer),
                                    model.opponentEventYards}
                 : std::vector<Arg>{model.eventYards, name(Role::Passer), name(Role::Receiver), name(Role::Fumbler),
                                    name(Role::FumbleRecoverer), model.opponentEventYards};
      break;
    default: return;  // Unknown (and numbers without a member) leave the text as it was
  }
  FormatString(view, *localization, args);
}

// Returns an empty string when the play has no penalty, the collection is not set or it has no
// text for the foul. It does not look at `isDeclined`; the callers choose between this and the
// declined text.
std::string MatchPlayExplanationTextBindingBase::GetPenaltyText(const MatchPlayViewModel& model) const {
  if (!model.penalty || !_matchPlayPenaltyTextCollection) return {};
  const auto localization = _matchPlayPenaltyTextCollection->GetPenaltyExplanationLocalization(model.penalty->foulType);
  if (!localization) return {};
  const Arg yards = model.penalty->yards;
  const Arg name = PlayerName(model.penalty->userPlayer);
  // Each foul's text gets just the values listed for it: most take yards and then the player, an
  // illegal shift only the yards, defensive pass interference only the player. The text for
  // `Unknown` is returned without filling in anything.
  switch (model.penalty->foulType) {
    case FoulType::Unknown: return UnformattedText(*localization);
    case FoulType::IllegalShift: return localization->GetLocalizedString({yards});
    case FoulType::DefensivePassInterference: return localization->GetLocalizedString({name});
    default: return localization->GetLocalizedString({yards, name});
  }
}

std::string MatchPlayExplanationTextBindingBase::GetDeclinedPenaltyText(const MatchPlayViewModel& model) const {
  if (!model.penalty || !_matchPlayPenaltyTextCollection) return {};
  const auto localization = _matchPlayPenaltyTextCollection->GetDeclinedPenaltyExplanationLocalization(model.penalty->foulType);
  // A localization that exists but is empty counts as none, which lets the penalty binding drop
  // its "declined" prefix as well.
  if (!localization || localization->IsEmpty()) return {};
  return localization->GetLocalizedString({Arg(model.penalty->yards), Arg(PlayerName(model.penalty->userPlayer))});
}

void MatchPlayExplanationPlayTextBinding::Bind(TextViewPtr text, std::shared_ptr<MatchPlayViewModel> model) {
  // Penalties are ignored here; this binding shows the play's own explanation.
  if (text && model) SetPlayText(*text, *model);
}

void MatchPlayExplanationPenaltyTextBinding::Bind(TextViewPtr text, std::shared_ptr<MatchPlayViewModel> model) {
  if (!text || !model) return;
  // Clearing matters when the view is bound to another play: the previous play's penalty would
  // otherwise stay visible.
  if (!model->penalty) return text->SetText("");
  if (!model->penalty->isDeclined) return text->SetText(GetPenaltyText(*model));
  const auto declined = GetDeclinedPenaltyText(*model);
  // The prefix is written only together with a declined text, so it does not stand alone in the
  // view.
  text->SetText(declined.empty() ? std::string() : _isDeclinedPenaltyLocalizedString.GetLocalizedString() + " " + declined);
}

// An accepted penalty replaces the play's explanation, while a declined one is appended to it,
// because then the play itself stands.
void MatchPlayExplanationPenaltyOrPlayTextBinding::Bind(TextViewPtr text, std::shared_ptr<MatchPlayViewModel> model) {
  if (!text || !model) return;
  if (!model->HasPenalty()) return SetPlayText(*text, *model);
  if (!model->penalty->isDeclined) return text->SetText(GetPenaltyText(*model));
  // The play text has to be written first, since the next line reads it back from the view and
  // extends it.
  SetPlayText(*text, *model);
  text->SetText(text->text() + " " + _isDeclinedPenaltyLocalizedString.GetLocalizedString() + " " + GetDeclinedPenaltyText(*model));
}

// ---- the other play bindings ----

void WriteScore(Orvex::UI::UITextView& text, std::int64_t score, bool offensive,
                const std::shared_ptr<Orvex::UI::TextColorStyleDefinition>& offensiveStyle,
                const std::shared_ptr<Orvex::UI::TextColorStyleDefinition>& defensiveStyle) {
  // The score is drawn bold and in the offensive style for the side in possession of the play, and
  // without bold in the defensive style for the other.
  text.SetText(std::to_string(score));
  // The font style is a set of flags. Only the bold bit is set or cleared, so others such as
  // italic survive repeated binds.
  const int style = static_cast<int>(text.fontStyle());
  const int bold = static_cast<int>(Engine::FontStyles::Bold);
  text.SetFontStyle(static_cast<Engine::FontStyles>(offensive ? style | bold : style & ~bold));
  // Without a style for the side, the view keeps the colour it has.
  if (const auto& colour = offensive ? offensiveStyle : defensiveStyle) colour->ApplyColor(&text);
}

void MatchPlayAwayScoreTextBinding::Bind(TextViewPtr text, std::shared_ptr<MatchPlayViewModel> model) {
  if (text && model) WriteScore(*text, model->awayScore, model->isAwayPlay, offensiveStyle, defensiveStyle);
}
void MatchPlayHomeScoreTextBinding::Bind(TextViewPtr text, std::shared_ptr<MatchPlayViewModel> model) {
  // The negation mirrors the away binding, so for one play exactly one of the two scores is
  // emphasised.
  if (text && model) WriteScore(*text, model->homeScore, !model->isAwayPlay, offensiveStyle, defensiveStyle);
}

// The order of the tests decides. A `firstDownLine` of 100 is `Goal` whatever the down; a down
// below 1 is `None`; one yard to go is `Inches` on any down. `Long` remains for third down or
// later with at least 6 yards that is neither a punt nor a field goal: third and 8 on a run is
// `Long`, third and 5 is `None`, and so is fourth and 8 on a punt.
MatchPlayDownAndYardsToGoTextBinding::State MatchPlayDownAndYardsToGoTextBinding::StateOf(const MatchPlayViewModel& model) {
  if (model.firstDownLine > 99) return State::Goal;
  if (model.down < 1) return State::None;
  if (model.yardsToGo == 1) return State::Inches;
  if (model.down == 1 || model.down == 2 || model.yardsToGo < 6 || model.playStrategyType == StrategyType::FieldGoal ||
      model.playStrategyType == StrategyType::Punt)
    return State::None;
  return State::Long;
}

// These names go into the localized string as an argument, so they are data for the text and not
// just labels for logs. A value without a case yields its number.
std::string MatchPlayDownAndYardsToGoTextBinding::StateName(State state) {
  switch (state) {
    case State::None: return "None";
    case State::Goal: return "Goal";
    case State::Inches: return "Inches";
    case State::Long: return "Long";
  }
  return std::to_string(static_cast<std::int32_t>(state));
}

void MatchPlayDownAndYardsToGoTextBinding::Bind(TextViewPtr text, std::shared_ptr<MatchPlayViewModel> model) {
  if (!text || !model) return;
  const std::vector<Arg> args{model->down, StateName(StateOf(*model)), model->yardsToGo};
  FormatString(*text, _downAndYardsToGoLocalizeString, args);
}

void MatchPlayIconSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<MatchPlayViewModel> model) {
  if (!image || !model) return;
  // An accepted foul takes precedence over the icon of the event. A declined one does not, so the
  // play's own icon is shown.
  if (model->HasNoneDeclinedPenalty()) return image->SetSprite(foulSprite);
  const auto definition = collection ? collection->GetByMatchPlayEventType(model->eventType) : nullptr;
  // With no collection or no matching definition the sprite is set to null, which removes the one
  // from an earlier bind.
  image->SetSprite(definition ? definition->sprite : nullptr);
}

void MatchPlayLineOfScrimmageTextBinding::Bind(TextViewPtr text, std::shared_ptr<MatchPlayViewModel> model) {
  if (text && model) text->SetText(std::to_string(model->lineOfScrimmage));
}

void MatchPlayQuarterAndTimeTextBinding::Bind(TextViewPtr text, std::shared_ptr<MatchPlayViewModel> model) {
  if (!text || !model) return;
  std::string quarter;
  if (model->IsOvertime()) {
    // The overtime text is resolved once and then kept for the life of this binding.
    if (!_hasOvertimeText) {
      _overtimeText = _overtimeLocalizedString.GetLocalizedString();
      _hasOvertimeText = true;
    }
    quarter = _overtimeText;
  } else {
    // The quarter text is formatted again only when the number differs from the cached one. Plays
    // of the same quarter reuse it and only the clock changes.
    if (model->quarterNumber != _cachedQuarter) {
      _quarterText = _quarterLocalizedString.GetLocalizedString({Arg(model->quarterNumber)});
      _cachedQuarter = model->quarterNumber;
    }
    quarter = _quarterText;
  }
  text->SetText(quarter + " & " + MinutesAndSeconds(model->quarterTimeLeft));
}

void MatchPlayQuarterTextBinding::Bind(TextViewPtr text, std::shared_ptr<MatchPlayViewModel> model) {
  if (!text || !model) return;
  // Kickoffs show no quarter, in overtime too, because this test comes first.
  if (model->playStrategyType == StrategyType::Kickoff) return text->SetText("");
  text->SetText(model->IsOvertime() ? std::string("OT") : "Q" + std::to_string(model->quarterNumber));
}

void MatchPlayScoreIndicatorSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image,
                                                std::shared_ptr<MatchPlayViewModel> model) {
  if (!image) return;
  // A missing model counts as not scored, so the image is switched off and not left from an
  // earlier play.
  const bool scored = model && model->IsScoringWithSuccessPlay();
  image->SetEnabled(scored);
  // Every successful scoring play other than a touchdown uses the field goal sprite, conversions
  // included if the model counts them as scoring.
  if (scored) image->SetSprite(model->eventType == EventType::Touchdown ? _touchdownSprite : _fieldGoalSprite);
}

void MatchPlayTimeTextBinding::Bind(TextViewPtr text, std::shared_ptr<MatchPlayViewModel> model) {
  if (text && model) text->SetText(MinutesAndSeconds(model->quarterTimeLeft));
}

void MatchPlayTitleLocalizedStringBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text,
                                                std::shared_ptr<MatchPlayViewModel> model) {
  if (!text || !model) return;
  // The first match wins: accepted foul, punt, kickoff, first down, then the event's own title. A
  // punt therefore keeps its title even when the event has one of its own.
  if (model->HasNoneDeclinedPenalty()) {
    const auto title = penaltyTextCollection ? penaltyTextCollection->GetPenaltyTitleLocalization(model->penalty->foulType)
                                             : std::nullopt;
    // A foul without a title sets an empty reference, which replaces the title of the previous
    // play.
    return text->SetStringReference(title.value_or(Engine::LocalizedString()));
  }
  if (model->playStrategyType == StrategyType::Punt) return text->SetStringReference(puntLocalization);
  if (model->playStrategyType == StrategyType::Kickoff) return text->SetStringReference(kickOffLocalization);
  if (model->isSuccessfulFirstDown) return text->SetStringReference(firstDownLocalization);
  const auto definition = eventTypeCollection ? eventTypeCollection->GetByMatchPlayEventType(model->eventType) : nullptr;
  text->SetStringReference(definition ? definition->localization : Engine::LocalizedString());
}

void MatchPlayYardsGainedTextBinding::Bind(TextViewPtr text, std::shared_ptr<MatchPlayViewModel> model) {
  if (!text || !model) return;
  const bool kick = model->eventType == EventType::FieldGoalScored || model->eventType == EventType::FieldGoalMissed;
  text->SetText(std::to_string(kick ? model->eventYards : model->yardsGained));
}

// ---- drive bindings ----

void MatchDriveAwayScoreTextBinding::Bind(TextViewPtr text, std::shared_ptr<MatchDriveViewModel> model) {
  // Which side had the ball comes from the drive's primary play, so without one the text stays
  // unchanged.
  if (text && model && model->primaryPlay)
    WriteScore(*text, model->awayScore, model->primaryPlay->isAwayPlay, offensiveStyle, defensiveStyle);
}
void MatchDriveHomeScoreTextBinding::Bind(TextViewPtr text, std::shared_ptr<MatchDriveViewModel> model) {
  if (text && model && model->primaryPlay)
    WriteScore(*text, model->homeScore, !model->primaryPlay->isAwayPlay, offensiveStyle, defensiveStyle);
}
void MatchDrivePlaysTextBinding::Bind(TextViewPtr text, std::shared_ptr<MatchDriveViewModel> model) {
  if (text && model) text->SetText(std::to_string(model->plays.size()));
}

void MatchDriveStartYardsTextBinding::Bind(TextViewPtr text, std::shared_ptr<MatchDriveViewModel> model) {
  if (!text || !model || model->plays.empty() || !model->primaryPlay) return;
  const auto& primary = *model->primaryPlay;
  const std::int64_t line = model->plays.front()->lineOfScrimmage;
  const bool homePossession = primary.homeFranchise && primary.possessingFranchiseId == primary.homeFranchise->id;
  const bool awayPossession = primary.awayFranchise && primary.possessingFranchiseId == primary.awayFranchise->id;
  const bool homeHalf = (homePossession && line < 50) || (awayPossession && line >= 50);
  const auto& franchise = homeHalf ? primary.homeFranchise : primary.awayFranchise;
  const std::int64_t yard = line < 50 ? line : 100 - line;
  // A missing franchise leaves the letters empty, so the text is a blank followed by the yard.
  text->SetText(FirstThreeLettersUpper(franchise ? franchise->name : std::string()) + " " + std::to_string(yard));
}

void MatchDriveTimeTextBinding::Bind(TextViewPtr text, std::shared_ptr<MatchDriveViewModel> model) {
  if (text && model && model->primaryPlay) text->SetText(MinutesAndSeconds(model->primaryPlay->quarterTimeLeft));
}

void MatchDriveTotalTimeTextBinding::Bind(TextViewPtr text, std::shared_ptr<MatchDriveViewModel> model) {
  if (!text || !model || model->plays.empty()) return;
  const std::int64_t first = model->plays.front()->currentQuarterTimeInSeconds;
  const std::int64_t last = model->plays.back()->currentQuarterTimeInSeconds;
  // The absolute value makes the result independent of whether the clock counts up or down. Only
  // the clock values of the first and last play are compared, so a drive of a single play shows
  // "00:00".
  text->SetText(MinutesAndSeconds(std::llabs(first - last)));
}

void MatchDriveYardsGainedTextBinding::Bind(TextViewPtr text, std::shared_ptr<MatchDriveViewModel> model) {
  if (!text || !model || model->plays.empty()) return;
  const auto& primary = model->primaryPlay;
  // A drive that ends in a scored field goal shows how far the line moved from its first play to
  // the kick: from 25 to 70 gives 45. The cast widens before subtracting. Other drives show the
  // model's `yardsGained`.
  const std::int64_t value = primary && primary->eventType == EventType::FieldGoalScored
                                 ? static_cast<std::int64_t>(primary->lineOfScrimmage) - model->plays.front()->lineOfScrimmage
                                 : model->yardsGained;
  text->SetText(std::to_string(value));
}

}  // namespace VNT::Match
