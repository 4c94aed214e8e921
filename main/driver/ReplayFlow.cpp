// Last week's league replay, opened by the main menu's overlay queue: the versus overlay tapped
// through, the replay run on fast frames (each drive its view shows printed: quarter, clock, score), the match report's header
// and points per quarter printed once its columns add up to the final score (or, stuck, after kStuckAfter), then
// the report closed, which takes the replay with it.
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/components/UITextView.h"
#include "game/leagues/screens/presentation/MatchExperienceOverlays.h"
#include "game/leagues/screens/presentation/MatchReport.h"
#include "game/match/presentation/MatchExperienceViewController.h"
#include "main/driver/Player.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

namespace {

// The replay's timelines run this many times faster than the clock.
constexpr float kFastFrames = 12;

template <class T>
std::shared_ptr<T> OnStack(const Orvex::Presentation::UINavigationController& stack) {
  for (const auto& screen : stack.allViewControllers())
    if (auto found = std::dynamic_pointer_cast<T>(screen)) return found;
  return nullptr;
}

std::string MatchClock(std::int32_t seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

// One line per drive the replay's view shows, as the replay hands it over.
void PrintDrives(VNT::Match::MatchExperienceView& view) {
  view.onDriveShown.Add([](const VNT::Match::MatchDriveViewModelPtr& drive) {
    Print("replay drive " + std::to_string(drive->drive) + ": quarter " + std::to_string(drive->quarterNumber) + ", " +
          MatchClock(drive->quarterTimeInSeconds) + ", away " + std::to_string(drive->awayScore) + " home " +
          std::to_string(drive->homeScore));
  });
}

std::string Name(const std::shared_ptr<Account::FranchiseViewModel>& franchise, std::int64_t id) {
  return franchise && !franchise->name.empty() ? "\"" + franchise->name + "\"" : "franchise " + std::to_string(id);
}

// The report's columns as "a b c d", and their total; unfilled columns are left out.
std::string Column(const VNT::Leagues::MatchResultView& result, bool away, std::int64_t& total) {
  std::string line;
  total = 0;
  for (const auto& column : result._matchResultScorePerQuarterViews) {
    const auto* text = column ? (away ? column->_AwayScoreTextView.get() : column->_HomeScoreTextView.get()) : nullptr;
    if (!text || text->text().empty()) continue;
    line += (line.empty() ? "" : " ") + text->text();
    total += std::stoll(text->text());
  }
  return line;
}

bool PrintReport(VNT::Leagues::MatchReportTabViewController& report, bool late) {
  auto context = report.context();
  Orvex::Core::Value value;
  if (!context || !context->TryGetValue("match", value)) return late;
  const auto match = value.As<VNT::Match::MatchViewModelPtr>();
  auto* result = report.view ? report.view->_resultView.get() : nullptr;
  if (!match || !result) return late;
  std::int64_t awayTotal = 0, homeTotal = 0;
  const std::string away = Column(*result, true, awayTotal);
  const std::string home = Column(*result, false, homeTotal);
  if (!late && (away.empty() || awayTotal != match->awayScore || homeTotal != match->homeScore)) return false;
  Print("match report: week " + std::to_string(match->week) + ", " + Name(match->awayFranchise, match->awayFranchiseId) + " " +
        std::to_string(match->awayScore) + " at " + Name(match->homeFranchise, match->homeFranchiseId) + " " +
        std::to_string(match->homeScore));
  Print("match report points per quarter: away " + away + ", home " + home);
  return true;
}

}  // namespace

void WatchLastWeeksReplay(Session& session) {
  auto stack = session.mainNavigation.lock();
  if (!stack) return;
  auto replay = OnStack<VNT::Match::MatchExperienceViewController>(*stack);
  if (replay && !session.replayOpened) {
    session.replayOpened = true;
    if (replay->view) PrintDrives(*replay->view);
    Engine::Time::SetTimeScale(kFastFrames);
    Print("replay: last week's league match, on fast frames");
  }
  if (auto versus = OnStack<VNT::Leagues::MatchExperienceVersusViewController>(*stack); versus && versus->view) {
    auto& view = *versus->view;
    if (view.state() != VNT::Leagues::BaseMatchExperienceOverlayView::State::Complete && !view.skipBlocked()) {
      Print("versus overlay: tap");
      view.HandleOnSkip();
    }
  }
  if (auto report = OnStack<VNT::Leagues::MatchReportTabViewController>(*stack); report && !session.reportClosed) {
    if (!session.reportSince) session.reportSince = Clock::now();
    if (PrintReport(*report, Clock::now() - *session.reportSince > kStuckAfter)) {
      session.reportClosed = true;
      Print("match report: close");
      stack->Remove(report, false);
    }
  }
  if (session.replayOpened && !replay && !session.replayLeft) {
    session.replayLeft = true;
    Engine::Time::SetTimeScale(1);
    Print("replay: left with the report");
  }
}

}  // namespace VNT::Driver
