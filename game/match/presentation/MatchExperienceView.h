#pragma once
// The replay screen's contracts: the replay view the presenter drives, the versus overlay routed
// before the kickoff and the match report routed after the outro.
//
// IMatchExperienceView, in slot order: Play, Pause, SetMatch, ShowDrive, SetQuarter, SetTime
// (seconds left), SetScore (away, home), AnimateIntro, AnimateHalfTime, AnimateOverTime,
// AnimateOutro (own match, won, completion). The view raises `onAdvance` with its detail mode when
// the intro or half-time animation ends, at once for overtime, when a drive's timeline ends and
// when it resumes with an advance pending; `onSkip` when the player taps skip.
//
// MatchExperienceView is the screen's view component; this form carries the two events and leaves
// every step empty (the field, timeline and overlays are drawn by the full view).
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/Event.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/contracts/IView.h"
#include "game/match/presentation/MatchDriveViewModels.h"
#include "game/match/presentation/MatchViewModels.h"

namespace VNT::Match {

enum class MatchExperienceState : std::int32_t { Default = 0, Intro = 1, HalfTime = 2, Overtime = 3, Outro = 4 };

using MatchExperienceOutroCompletion = std::function<void()>;

class IMatchExperienceView : public virtual Orvex::Presentation::IView {
 public:
  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void SetMatch(const MatchViewModelPtr& match) = 0;
  virtual void ShowDrive(const MatchDriveViewModelPtr& drive) = 0;
  virtual void SetQuarter(std::int32_t quarter) = 0;
  virtual void SetTime(std::int32_t seconds) = 0;
  virtual void SetScore(std::int32_t awayScore, std::int32_t homeScore) = 0;
  virtual void AnimateIntro() = 0;
  virtual void AnimateHalfTime() = 0;
  virtual void AnimateOverTime() = 0;
  virtual void AnimateOutro(bool isOwnMatch, bool hasWonMatch, MatchExperienceOutroCompletion completion) = 0;
};

class MatchExperienceView : public Orvex::Presentation::BaseViewControllerView, public virtual IMatchExperienceView {
 public:
  Engine::Event<MatchExperienceMatchMode> onAdvance;
  Engine::Event<> onSkip;

  void Play() override {}
  void Pause() override {}
  void SetMatch(const MatchViewModelPtr&) override {}
  void ShowDrive(const MatchDriveViewModelPtr&) override {}
  void SetQuarter(std::int32_t) override {}
  void SetTime(std::int32_t) override {}
  void SetScore(std::int32_t, std::int32_t) override {}
  void AnimateIntro() override {}
  void AnimateHalfTime() override {}
  void AnimateOverTime() override {}
  void AnimateOutro(bool, bool, MatchExperienceOutroCompletion) override {}
};

// The versus overlay over the replay ("match", "onDisappeared": a shared
// MatchExperienceVersusDisappeared the overlay runs when it has disappeared).
class IMatchExperienceVersusView : public virtual Orvex::Presentation::IView {};
using MatchExperienceVersusDisappeared = std::function<void()>;

// The match report ("match", "replay"). The replay removes itself when a screen whose view is a
// report is about to disappear.
class IMatchReportView : public virtual Orvex::Presentation::IView {};

}  // namespace VNT::Match
