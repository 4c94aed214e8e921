/*
 * Shows the league's two countdowns, as timer text and as a bar that fills. Each bind with a model
 * asks it again for the seconds left, and the bars share one fill routine that takes its range
 * from a server setting.
 */
#include "game/leagues/presentation/LeagueTimerBindings.h"

#include <string>

#include "framework/core/foundation/Log.h"

namespace VNT::Leagues {

void LeagueStartTimerTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                       std::shared_ptr<LeagueViewModel> model) {
  if (!model) return;
  FormatTimer(*text, model->GetSecondsUntilLeagueStart());
}

void LeagueFirstMatchTimerTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                            std::shared_ptr<LeagueViewModel> model) {
  if (!model) return;
  FormatTimer(*text, model->GetSecondsUntilFirstLeagueMatch());
}

namespace internal {

void LeagueFillBar::Fill(Orvex::View::Elements::UIStackedProgressBar& bar, const Orvex::Content::SettingIdentifier& fillHours,
                         std::int64_t extraSeconds, std::int32_t secondsLeft, const Engine::Object& asset) {
  // Looked up on each call, so a setting that turns up later fills the bar at the next bind.
  const auto setting = fillHours.GetData();
  if (!setting) {
    // A designer's name the catalogue does not hold: nothing to fill the bar against. Re-bound
    // every second, so said once rather than on every tick.
    if (!_reportedMissingSetting)
      Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI,
                                "No server setting \"" + fillHours.identifier + "\" for the league bar's fill hours; the bar is left as it was.",
                                &asset);
    _reportedMissingSetting = true;
    return;
  }
  _reportedMissingSetting = false;
  // In double: a server value of any size gives a bar, never an overflow.
  const double maximum = static_cast<double>(setting->value) * 3600.0 + static_cast<double>(extraSeconds);
  // The range goes first, as the bar clamps a value into its range. With 24 hours and no extra the
  // range is 0 to 86400; 21600 seconds left give 64800, three quarters.
  bar.SetRange(0, static_cast<float>(maximum));
  bar.SetValue(0, static_cast<float>(maximum - secondsLeft));
}

}  // namespace internal

void LeagueStartTimerStackedProgressBarBinding::Bind(std::shared_ptr<Orvex::View::Elements::UIStackedProgressBar> bar,
                                                     std::shared_ptr<LeagueViewModel> model) {
  if (!model) return;
  Fill(*bar, _leagueFillHours, 0, model->GetSecondsUntilLeagueStart(), *this);
}

void LeagueFirstMatchTimerStackedProgressBarBinding::Bind(std::shared_ptr<Orvex::View::Elements::UIStackedProgressBar> bar,
                                                          std::shared_ptr<LeagueViewModel> model) {
  if (!model) return;
  // The extra day lengthens the range: 24 hours give 172800, so with 86400 seconds left to the
  // first match the bar stands at half.
  Fill(*bar, _leagueFillHours, _dayInSeconds, model->GetSecondsUntilFirstLeagueMatch(), *this);
}

}  // namespace VNT::Leagues
