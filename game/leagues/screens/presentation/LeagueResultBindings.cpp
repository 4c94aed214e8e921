/*
 * Turns one league result into the texts, sprite and bar fill of its row. Each text class only
 * computes a string in Text; the shared Bind does the null checks and writes it to the view. Two
 * calculations feed several bindings: BandOf maps the final rank to a band for the finish text and
 * the sprite, and WinFraction supplies both percentage texts and the bar. Nothing is cached, so a
 * binding shows the model as it was at its last Bind.
 */
#include "game/leagues/screens/presentation/LeagueResultBindings.h"

#include <cmath>
#include <limits>
#include <span>

#include "engine/base/Color.h"
#include "engine/text/Culture.h"
#include "engine/text/DateFormat.h"
#include "engine/text/TextFormat.h"
#include "engine/time/DeviceClock.h"
#include "framework/ui/progress/UIStackedProgressBar.h"

namespace VNT::Leagues {

namespace {
// Formats with the culture current at the call, which decides signs and separators; the bindings
// using std::to_string do not depend on it.
std::string Composite(std::string_view format, std::initializer_list<Engine::FormatArg> arguments) {
  return Engine::Format(format, arguments, Engine::Culture::Current());
}
}  // namespace

// The tests run from best to worst, and each upper bound relies on the earlier returns. Rank 8
// fails <= 4 and gives Division, rank 9 gives Wildcard, and rank 0 passes <= 4 and gives
// Championship.
LeagueResultBand BandOf(std::int32_t rank) {
  if (rank == 1) return LeagueResultBand::WorldChampion;
  if (rank == 2) return LeagueResultBand::RunnerUp;
  if (rank <= 4) return LeagueResultBand::Championship;  // 3, 4 and any rank below 1
  if (rank <= 8) return LeagueResultBand::Division;
  if (rank <= 14) return LeagueResultBand::Wildcard;
  return LeagueResultBand::RegularSeason;
}

float WinFraction(const LeagueResultViewModel& result) {
  // Widening wins first makes the whole sum 64-bit, so large counts cannot overflow. Ties count as
  // games but not as half wins: 10 wins, 6 losses and 1 tie give 10 ÷ 17, about 0.588.
  const std::int64_t games = static_cast<std::int64_t>(result.wins) + result.losses + result.ties;
  if (games == 0) return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(result.wins) / static_cast<float>(games);
}

void BaseLeagueResultTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view,
                                       std::shared_ptr<LeagueResultViewModel> model) {
  if (!view || !model) return;
  // An empty optional skips the write, whereas an empty string would be written and clear the
  // view.
  if (auto text = Text(*model)) view->SetText(*text);
}

std::optional<std::string> LeagueResultWinsTextBinding::Text(const LeagueResultViewModel& m) const {
  return std::to_string(m.wins);
}
std::optional<std::string> LeagueResultLossesTextBinding::Text(const LeagueResultViewModel& m) const {
  return std::to_string(m.losses);
}
std::optional<std::string> LeagueResultTiesTextBinding::Text(const LeagueResultViewModel& m) const {
  return std::to_string(m.ties);
}
std::optional<std::string> LeagueResultRankTextBinding::Text(const LeagueResultViewModel& m) const {
  return std::to_string(m.rank);
}
std::optional<std::string> LeagueResultPointsScoredTextBinding::Text(const LeagueResultViewModel& m) const {
  return Composite("{0}", {m.pointsScored});
}
std::optional<std::string> LeagueResultPointsAgainstTextBinding::Text(const LeagueResultViewModel& m) const {
  return Composite("{0}", {m.pointsAgainst});
}
std::optional<std::string> LeagueResultNetPointsTextBinding::Text(const LeagueResultViewModel& m) const {
  // 32-bit difference, wrapping as the platform's unchecked arithmetic does.
  const auto net = static_cast<std::int32_t>(static_cast<std::uint32_t>(m.pointsScored) - static_cast<std::uint32_t>(m.pointsAgainst));
  return Composite("{0}", {net});
}
std::optional<std::string> LeagueResultWinLoseTiesTextBinding::Text(const LeagueResultViewModel& m) const {
  // Ties appear only when there are some: 10, 6, 0 gives "(10 • 6)" and 10, 6, 1 gives "(10 • 6 •
  // 1)".
  if (m.ties != 0) return Composite("({0} \u2022 {1} \u2022 {2})", {m.wins, m.losses, m.ties});
  return Composite("({0} \u2022 {1})", {m.wins, m.losses});
}
std::optional<std::string> LeagueResultWinningPercentageTextBinding::Text(const LeagueResultViewModel& m) const {
  // Shows the fraction itself with four decimals, so 10 wins in 17 games read 0.5882 in a culture
  // with a decimal point.
  return Composite("{0:0.0000}", {WinFraction(m)});
}
std::optional<std::string> LeagueResultWinPercentageTextBinding::Text(const LeagueResultViewModel& m) const {
  // The percent sign stands outside the placeholder and is plain text, so the scaling by 100 has
  // to be done here: 10 ÷ 17 becomes 58.82 and shows as "59%".
  return Composite("{0:0}%", {WinFraction(m) * 100.0f});
}
std::optional<std::string> LeagueResultDateTextBinding::Text(const LeagueResultViewModel& m) const {
  const auto culture = Engine::Culture::Current();
  // The timestamp is in seconds and read as UTC; no conversion to the device's time zone is made
  // here, so the date is the UTC day.
  const auto moment = Engine::DateTime::FromUnixSeconds(m.createdTimestamp, Engine::DateTimeKind::Utc);
  return Engine::FormatDate(moment, Engine::ShortDatePattern(culture), culture);
}

// Returns a reference to a field, valid only while this binding lives. RegularSeason and any value
// outside the enum reach the final return, so there is always a text.
const Engine::LocalizedString& LeagueResultFinishedTextBinding::For(LeagueResultBand band) const {
  switch (band) {
    case LeagueResultBand::WorldChampion: return _worldChampionshipLocalizedString;
    case LeagueResultBand::RunnerUp: return _runnerUpLocalizedString;
    case LeagueResultBand::Championship: return _championshipFinishedLocalizedString;
    case LeagueResultBand::Division: return _divisionFinishedLocalizedString;
    case LeagueResultBand::Wildcard: return _wildcardFinishedLocalizedString;
    case LeagueResultBand::RegularSeason: break;
  }
  return _regularSeasonFinishedLocalizedString;
}
std::optional<std::string> LeagueResultFinishedTextBinding::Text(const LeagueResultViewModel& m) const {
  return For(BandOf(m.rank)).GetLocalizedString();
}

std::shared_ptr<Engine::Sprite> LeagueResultRankSpriteBinding::For(LeagueResultBand band) const {
  switch (band) {
    case LeagueResultBand::WorldChampion: return _worldChampionshipSprite;
    case LeagueResultBand::RunnerUp: return _runnerUpLocalizedSprite;
    case LeagueResultBand::Championship: return _championshipFinishedSprite;
    case LeagueResultBand::Division: return _divisionFinishedSprite;
    case LeagueResultBand::Wildcard: return _wildcardFinishedSprite;
    case LeagueResultBand::RegularSeason: break;
  }
  return _regularSeasonFinishedSprite;
}
void LeagueResultRankSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> view,
                                         std::shared_ptr<LeagueResultViewModel> model) {
  if (!view || !model) return;
  // Written even when the band's sprite field is empty; the view then receives a null sprite, not
  // the previous one.
  view->SetSprite(For(BandOf(model->rank)));
}

void LeagueResultWinLoseRationStackedProgressBarBinding::Bind(
    std::shared_ptr<Orvex::View::Elements::UIStackedProgressBar> bar, std::shared_ptr<LeagueResultViewModel> model) {
  if (!bar || !model) return;
  const float value = WinFraction(*model) * 100.0f;
  bar->SetColor(0, Engine::Color(0, 1, 0, 1));
  // The 0 is written rather than skipped, so a bar that showed another result before does not keep
  // its fill.
  bar->SetValue(0, std::isnan(value) ? 0.0f : value);
}

}  // namespace VNT::Leagues
