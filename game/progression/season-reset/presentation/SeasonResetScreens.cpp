/*
 * Carries the reset's start from a remote variable to the countdown text. The presenter has the
 * mapper turn the variable's text into a model and hands it to the view, which binds its product
 * first and then passes the model on. The timer binding takes the server clock's time at the
 * moment it binds and formats the seconds between the two.
 */
#include "game/progression/season-reset/presentation/SeasonResetScreens.h"

#include <charconv>

#include "engine/base/Console.h"
#include "framework/core/time/ServerDateTime.h"

namespace VNT::SeasonReset {

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

std::optional<std::int64_t> SeasonResetViewModelMapper::ParseTimestamp(const std::string& text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  // std::from_chars accepts a minus sign but no plus, so the plus is skipped by hand; the check
  // after it keeps "+-5" from being read as -5.
  if (begin < end && text[begin] == '+') {
    ++begin;
    if (begin < end && text[begin] == '-') return std::nullopt;
  }
  if (begin == end) return std::nullopt;
  std::int64_t value = 0;
  const char* first = text.data() + begin;
  const char* last = text.data() + end;
  auto [ptr, error] = std::from_chars(first, last, value);
  // The number must reach the end of the trimmed text: "12a" parses as 12 but stops at the letter,
  // so it gives none.
  if (error != std::errc{} || ptr != last) return std::nullopt;
  return value;
}

SeasonResetViewModelPtr SeasonResetViewModelMapper::MapSingle() {
  // Without a config collection the text is empty too and becomes "0", which parses, so neither
  // case is logged.
  std::string text = _remoteConfig ? _remoteConfig->GetValue<std::string>(kTimerVariable) : std::string();
  if (text.empty()) text.push_back('0');  // not = "0": gcc 12 warns wrongly (-Wrestrict) on that copy
  auto model = std::make_shared<SeasonResetViewModel>();
  if (auto timestamp = ParseTimestamp(text)) {
    model->startTimestamp = *timestamp;
  } else {
    Engine::Console::LogWarning(std::string("The remote variable \"") + kTimerVariable + "\" is no whole number (\"" + text +
                                "\"); the season reset's start is read as 0.");
  }
  return model;
}

void SeasonResetStartTimerTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<SeasonResetViewModel> model) {
  if (!text || !model) return;
  FormatTimer(*text, model->GetTimeRemainingUntilStart(Orvex::Core::ServerDateTime::Instance()->GetCurrentTimestamp()));
}

Engine::Task<void> SeasonResetTrackerExplanationPresenter::LoadDataAsync() {
  auto model = _mapper->MapSingle();
  if (auto view = _view()) view->DidLoadData(std::move(model));
  return Engine::CompletedTask();
}

void SeasonResetTrackerExplanationView::DidLoadData(SeasonResetViewModelPtr model) {
  if (_productBindableView) {
    _productBindableView->Bind(_productIdentifier.GetData());  // none when the lookup fails
  }
  if (_seasonResetBindableView) _seasonResetBindableView->Bind(std::move(model));
}

}  // namespace VNT::SeasonReset
