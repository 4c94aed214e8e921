#pragma once
// What screens show of the league's start and first match (LeagueViewModel): the time left as text
// and as a bar that fills while the moment approaches, with their binding components.
//
//   LeagueStartTimerTextBinding                     GetSecondsUntilLeagueStart() as timer text
//   LeagueFirstMatchTimerTextBinding                GetSecondsUntilFirstLeagueMatch() as timer text
//   LeagueStartTimerStackedProgressBarBinding       max = F x 3600; range 0..max; segment 0 =
//                                                   max - GetSecondsUntilLeagueStart()
//   LeagueFirstMatchTimerStackedProgressBarBinding  max = F x 3600 + `_dayInSeconds`; range 0..max;
//                                                   segment 0 = max - GetSecondsUntilFirstLeagueMatch()
//
// F is the value, in hours, of the server setting `_leagueFillHours` names; the bar clamps the value
// into its range. When the catalogue holds no such setting the bar is left as it was and a warning
// names the setting (once until the setting is found again). An absent model binds nothing.
//
// The text components bind again every second (mode `Always`), the bar's only while the main menu
// runs (mode `MainMenu`). Main thread.
#include <cstdint>
#include <memory>

#include "framework/content/settings/SettingIdentifier.h"
#include "framework/presentation/binding/wrappers/StackedProgressBarBinding.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/ui/timer/StackedProgressBarTimerWrapper.h"
#include "game/ui/timer/VNTTimerTextBinding.h"
#include "game/ui/timer/VNTTimerTextBindingWrapper.h"

namespace VNT::Leagues {

class LeagueStartTimerTextBinding : public UI::VNTTimerTextBinding<LeagueViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<LeagueViewModel> model) override;
};

class LeagueFirstMatchTimerTextBinding : public UI::VNTTimerTextBinding<LeagueViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<LeagueViewModel> model) override;
};

namespace internal {
// The fill of both league bars: the setting's hours plus `extraSeconds` as the range, the range
// minus `secondsLeft` as segment 0; without the setting it changes nothing.
class LeagueFillBar {
 protected:
  void Fill(Orvex::View::Elements::UIStackedProgressBar& bar, const Orvex::Content::SettingIdentifier& fillHours,
            std::int64_t extraSeconds, std::int32_t secondsLeft, const Engine::Object& asset);

 private:
  bool _reportedMissingSetting = false;
};
}  // namespace internal

class LeagueStartTimerStackedProgressBarBinding
    : public Orvex::Presentation::StackedProgressBarBinding<LeagueViewModel>, private internal::LeagueFillBar {
 public:
  // ---- Editor data ------------------------------------------------------------------------------
  Orvex::Content::SettingIdentifier _leagueFillHours;

  void Bind(std::shared_ptr<Orvex::View::Elements::UIStackedProgressBar> bar,
            std::shared_ptr<LeagueViewModel> model) override;
};

class LeagueFirstMatchTimerStackedProgressBarBinding
    : public Orvex::Presentation::StackedProgressBarBinding<LeagueViewModel>, private internal::LeagueFillBar {
 public:
  static constexpr std::int64_t _dayInSeconds = 86400;

  // ---- Editor data ------------------------------------------------------------------------------
  Orvex::Content::SettingIdentifier _leagueFillHours;

  void Bind(std::shared_ptr<Orvex::View::Elements::UIStackedProgressBar> bar,
            std::shared_ptr<LeagueViewModel> model) override;
};

class LeagueStartTimerTextBindingWrapper final : public UI::VNTTimerTextBindingWrapper<LeagueViewModel> {};
class LeagueStackedProgressBarTimer final : public UI::StackedProgressBarTimerWrapper<LeagueViewModel> {};

}  // namespace VNT::Leagues
