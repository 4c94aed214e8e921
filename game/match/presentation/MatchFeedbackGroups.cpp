/*
 * Tip groups that judge a finished match by its tactics, line-ups, players and result. The
 * collection asks a group for a top or a tip answer. The condition base then runs IsValid,
 * evaluates that side's condition and picks the text by a seed from the match. IsValid has to come
 * first, because many conditions dereference tactics or averages without a check of their own. The
 * helpers shared by the groups keep no state; the groups hold only their editor data and, for
 * fitness, a calculator. Top and Tip are separate conditions, so for some groups neither or both
 * can hold for one match.
 */
#include "game/match/presentation/MatchFeedbackGroups.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"

namespace VNT::Match {

using Playbook::Attitude;
using Playbook::BaseTacticsViewModelPtr;
using Playbook::DefensiveLineRole;
using Playbook::LBRole;
using Playbook::Occurrence;
using Playbook::QBStyle;
using Playbook::RBRole;
using Formations = MatchFeedbackViewModel::Formations;
using PlayerViews = std::vector<VNT::Players::UserPlayerViewModelPtr>;

namespace {

// Bands are focus / 20 clamped to 0..4, so a focus of 70 gives band 3 and counts as pass, while
// 100 gives 5 and is clamped to 4.
bool PassBand(std::int32_t band) { return band == 3 || band == 4; }
// A focus of 30 gives band 1 and counts as rush. Band 2, a focus of 40 to 59, is in neither
// helper, so rules built on both stay silent for it.
bool RushBand(std::int32_t band) { return band == 0 || band == 1; }
// Both conservative grades count alike. An attitude that is neither conservative nor aggressive
// fails this helper and the next, so the attitude and blitzing rules give no text for it.
bool Conservative(Attitude a) { return a == Attitude::Conservative || a == Attitude::VeryConservative; }
bool Aggressive(Attitude a) { return a == Attitude::Aggressive || a == Attitude::VeryAggressive; }
std::int32_t Band(const Playbook::BaseTacticsViewModel& tactic) { return MatchFeedbackGroupDefinitionBase::FocusBand(tactic.focus); }
// The third element of the boundaries is the lean, on the same 0..2 scale as MatchingLean, which
// is what makes the two comparable. Callers make sure through HasUsed that the list is not empty.
std::int32_t Lean(const Formations& formations) { return std::get<2>(Playbook::FormationViewModelExtensions::GetBoundaries(formations)); }
// A model without a match counts as not won, so conditions that start with !Won are not ruled out
// by it.
bool Won(const MatchFeedbackViewModel& model) { return model.match && model.match->hasWonMatch; }

// The mean of `value` over the players; none for an empty list.
template <class F>
std::optional<double> Average(const PlayerViews& players, F value) {
  // The empty case has to leave before the division below. Callers that dereference the result
  // directly rely on their IsValid having checked for an empty list.
  if (players.empty()) return std::nullopt;
  double sum = 0;
  // A null entry adds 0 but still counts in the divisor: ratings of 80 and 70 plus a null entry
  // average 50, not 75.
  for (const auto& player : players) sum += player ? static_cast<double>(value(*player)) : 0.0;
  return sum / static_cast<double>(players.size());
}
std::optional<double> AverageOverall(const PlayerViews& players) {
  return Average(players, [](const VNT::Players::UserPlayerViewModel& p) { return p.primaryRating(); });
}
// The sum is kept in 64 bits, and an empty list gives 0, so the focus comparison needs no check
// for empty rosters.
std::int64_t TotalFocus(const PlayerViews& players) {
  std::int64_t sum = 0;
  for (const auto& player : players) sum += player ? player->focus : 0;
  return sum;
}

// The setting's value, none when it cannot be resolved.
std::optional<double> SettingValue(const Orvex::Content::SettingIdentifier& identifier) {
  // The setting is looked up at each evaluation and not kept. Conditions turn an unresolved one
  // into no answer instead of comparing against a made-up threshold.
  auto setting = identifier.GetData();
  if (!setting) return std::nullopt;
  return static_cast<double>(setting->value);
}
// Only the identifier string is read here; the value behind it is resolved later by SettingValue,
// so loading the asset does not need the setting to be available.
Orvex::Content::SettingIdentifier ReadSetting(const Engine::AssetReader& fields, const std::string& field) {
  Orvex::Content::SettingIdentifier identifier;
  identifier.identifier = fields.GetString(field);
  return identifier;
}

// Attitude against focus: conservative with a pass focus or aggressive with a rush focus suits.
std::optional<bool> AttitudeFits(const BaseTacticsViewModelPtr& tactic, bool positive) {
  // The tactic must not be null; the attitude groups check that in IsValid. A conservative
  // attitude with a focus of 70 (band 3) is true for positive and false for negative, and with a
  // focus of 30 (band 1) it is the reverse.
  const std::int32_t band = Band(*tactic);
  const bool conservative = Conservative(tactic->attitude), aggressive = Aggressive(tactic->attitude);
  if (positive) return (conservative && PassBand(band)) || (aggressive && RushBand(band));
  // This is the mirror of the positive rule and not its negation: band 2 or a neutral attitude
  // makes both false, and then the group says nothing on either side.
  return (conservative && RushBand(band)) || (aggressive && PassBand(band));
}

// Every unused formation no better than the weakest used one.
bool UnusedNoBetter(const BaseTacticsViewModelPtr& tactic) {
  // The tactic needs at least one used formation, because front() is read below; HasUsed in the
  // callers' IsValid ensures it.
  const auto used = MatchFeedbackViewModel::Used(tactic, true);
  const auto unused = MatchFeedbackViewModel::Used(tactic, false);
  double lowest = used.front()->overall;
  for (const auto& formation : used) lowest = std::min(lowest, formation->overall);
  // With used overalls of 70 and 75 the limit is 70: unused ones of 68 and 70 pass, since a tie is
  // allowed, and one of 72 fails. With no unused formation the result is true.
  return std::all_of(unused.begin(), unused.end(), [&](const auto& formation) { return formation->overall <= lowest; });
}

// Balanced formations: the lean is even and every used formation's ratings differ by at most 1
// (positive) or by at least 2 (negative).
bool Unbalanced(const BaseTacticsViewModelPtr& tactic, bool positive) {
  constexpr std::int32_t kBalanceFormationFocus = 1, kUnbalancedThreshold = 1;
  const auto used = MatchFeedbackViewModel::Used(tactic, true);
  // Without an even lean the answer is false for both sides, so this rule speaks neither praise
  // nor a tip about formations that lean to pass or rush.
  if (Lean(used) != kBalanceFormationFocus) return false;
  return std::all_of(used.begin(), used.end(), [&](const auto& formation) {
    // Ratings of 71 and 70 have a gap of 1 and suit the positive side; 74 and 70 have a gap of 4
    // and suit the negative one. As the test must hold for all used formations, a mix of small and
    // large gaps satisfies neither side.
    const std::int32_t gap = std::abs(formation->passRating - formation->rushRating);
    return positive ? gap <= kUnbalancedThreshold : gap > kUnbalancedThreshold;
  });
}

// The null check must stay first. The groups use this as their precondition for reading front()
// and for computing a lean from the used formations.
bool HasUsed(const BaseTacticsViewModelPtr& tactic) { return tactic && !MatchFeedbackViewModel::Used(tactic, true).empty(); }

}  // namespace

// ---- The condition base --------------------------------------------------------------------------

std::int64_t MatchFeedbackConditionGroupBase::Seed(const MatchFeedbackViewModel& model) const { return model.match ? model.match->id : 0; }

// An invalid model ends here with a textless answer, which the collection drops. Top may
// dereference what IsValid has checked, so the order must stay. A condition that returns none is
// treated like false.
MatchFeedbackAnswer MatchFeedbackConditionGroupBase::GetLocalizedDataForTop(const MatchFeedbackViewModel& model) const {
  if (!IsValid(model)) return {0, std::nullopt};
  return GetTopLocalization(Top(model).value_or(false), Seed(model));
}

// Same path for the negative side, with its own condition. The seed is the same as for the top
// text, so a repeated call for one match picks the same variant as long as the texts are
// unchanged.
MatchFeedbackAnswer MatchFeedbackConditionGroupBase::GetLocalizedDataForTip(const MatchFeedbackViewModel& model) const {
  if (!IsValid(model)) return {0, std::nullopt};
  return GetTipLocalization(Tip(model).value_or(false), Seed(model));
}

// ---- Presets and formations ----------------------------------------------------------------------

bool MatchFeedbackOffensiveAttitudeGroupDefinition::IsValid(const MatchFeedbackViewModel& m) const { return m.ownOffensiveTactic != nullptr; }
// AttitudeFits dereferences the tactic, which the IsValid above guarantees to be present.
std::optional<bool> MatchFeedbackOffensiveAttitudeGroupDefinition::Top(const MatchFeedbackViewModel& m) const { return AttitudeFits(m.ownOffensiveTactic, true); }
std::optional<bool> MatchFeedbackOffensiveAttitudeGroupDefinition::Tip(const MatchFeedbackViewModel& m) const { return AttitudeFits(m.ownOffensiveTactic, false); }

bool MatchFeedbackDefensiveAttitudeGroupDefinition::IsValid(const MatchFeedbackViewModel& m) const { return m.ownDefenseTactic != nullptr; }
std::optional<bool> MatchFeedbackDefensiveAttitudeGroupDefinition::Top(const MatchFeedbackViewModel& m) const { return AttitudeFits(m.ownDefenseTactic, true); }
std::optional<bool> MatchFeedbackDefensiveAttitudeGroupDefinition::Tip(const MatchFeedbackViewModel& m) const { return AttitudeFits(m.ownDefenseTactic, false); }

bool MatchFeedbackOffensiveFormationsSelectedGroupDefinition::IsValid(const MatchFeedbackViewModel& m) const { return m.ownOffensiveTactic != nullptr; }
// Exactly four used formations earn the praise. Tip is the exact negation, so a preset with three
// gets the tip, and so does one with none, because IsValid asks only for the preset.
std::optional<bool> MatchFeedbackOffensiveFormationsSelectedGroupDefinition::Top(const MatchFeedbackViewModel& m) const { return m.ownOffensiveFormationsUsed().size() == 4; }
std::optional<bool> MatchFeedbackOffensiveFormationsSelectedGroupDefinition::Tip(const MatchFeedbackViewModel& m) const { return m.ownOffensiveFormationsUsed().size() != 4; }

bool MatchFeedbackDefensiveFormationsSelectedGroupDefinition::IsValid(const MatchFeedbackViewModel& m) const { return m.ownDefenseTactic != nullptr; }
std::optional<bool> MatchFeedbackDefensiveFormationsSelectedGroupDefinition::Top(const MatchFeedbackViewModel& m) const { return m.ownDefensiveFormationsUsed().size() == 4; }
std::optional<bool> MatchFeedbackDefensiveFormationsSelectedGroupDefinition::Tip(const MatchFeedbackViewModel& m) const { return m.ownDefensiveFormationsUsed().size() != 4; }

// A preset with no used formation is invalid here, as there would be no lean to compare; the group
// that counts selected formations still covers that case.
bool MatchFeedbackOffensiveFormationsMatchTacticsGroupDefinition::IsValid(const MatchFeedbackViewModel& m) const { return HasUsed(m.ownOffensiveTactic); }
std::optional<bool> MatchFeedbackOffensiveFormationsMatchTacticsGroupDefinition::Top(const MatchFeedbackViewModel& m) const {
  // The lean of the used formations must equal the one that suits the preset's focus. Tip is the
  // negation, so one of the two conditions holds for each valid model.
  return Lean(m.ownOffensiveFormationsUsed()) == MatchingLean(m.ownOffensiveTactic->focus);
}
std::optional<bool> MatchFeedbackOffensiveFormationsMatchTacticsGroupDefinition::Tip(const MatchFeedbackViewModel& m) const {
  return Lean(m.ownOffensiveFormationsUsed()) != MatchingLean(m.ownOffensiveTactic->focus);
}

bool MatchFeedbackDefensiveFormationsMatchTacticsGroupDefinition::IsValid(const MatchFeedbackViewModel& m) const { return HasUsed(m.ownDefenseTactic); }
std::optional<bool> MatchFeedbackDefensiveFormationsMatchTacticsGroupDefinition::Top(const MatchFeedbackViewModel& m) const {
  return Lean(m.ownDefensiveFormationsUsed()) == MatchingLean(m.ownDefenseTactic->focus);
}
std::optional<bool> MatchFeedbackDefensiveFormationsMatchTacticsGroupDefinition::Tip(const MatchFeedbackViewModel& m) const {
  return Lean(m.ownDefensiveFormationsUsed()) != MatchingLean(m.ownDefenseTactic->focus);
}

bool MatchFeedbackOffensiveFormationsMatchRosterGroupDefinition::IsValid(const MatchFeedbackViewModel& m) const { return HasUsed(m.ownOffensiveTactic); }
// Praise when no unused formation beats the weakest used one. A single better one left out is
// enough to turn the result into the tip.
std::optional<bool> MatchFeedbackOffensiveFormationsMatchRosterGroupDefinition::Top(const MatchFeedbackViewModel& m) const { return UnusedNoBetter(m.ownOffensiveTactic); }
std::optional<bool> MatchFeedbackOffensiveFormationsMatchRosterGroupDefinition::Tip(const MatchFeedbackViewModel& m) const { return !UnusedNoBetter(m.ownOffensiveTactic); }

bool MatchFeedbackDefensiveFormationsMatchRosterGroupDefinition::IsValid(const MatchFeedbackViewModel& m) const { return HasUsed(m.ownDefenseTactic); }
std::optional<bool> MatchFeedbackDefensiveFormationsMatchRosterGroupDefinition::Top(const MatchFeedbackViewModel& m) const { return UnusedNoBetter(m.ownDefenseTactic); }
std::optional<bool> MatchFeedbackDefensiveFormationsMatchRosterGroupDefinition::Tip(const MatchFeedbackViewModel& m) const { return !UnusedNoBetter(m.ownDefenseTactic); }

bool MatchFeedbackOffensiveFormationsUnbalancedGroupDefinition::IsValid(const MatchFeedbackViewModel& m) const { return HasUsed(m.ownOffensiveTactic); }
// Top and Tip pass different flags instead of negating each other, since an uneven lean or mixed
// gaps must give neither text.
std::optional<bool> MatchFeedbackOffensiveFormationsUnbalancedGroupDefinition::Top(const MatchFeedbackViewModel& m) const { return Unbalanced(m.ownOffensiveTactic, true); }
std::optional<bool> MatchFeedbackOffensiveFormationsUnbalancedGroupDefinition::Tip(const MatchFeedbackViewModel& m) const { return Unbalanced(m.ownOffensiveTactic, false); }

bool MatchFeedbackDefensiveFormationsUnbalancedGroupDefinition::IsValid(const MatchFeedbackViewModel& m) const { return HasUsed(m.ownDefenseTactic); }
std::optional<bool> MatchFeedbackDefensiveFormationsUnbalancedGroupDefinition::Top(const MatchFeedbackViewModel& m) const { return Unbalanced(m.ownDefenseTactic, true); }
std::optional<bool> MatchFeedbackDefensiveFormationsUnbalancedGroupDefinition::Tip(const MatchFeedbackViewModel& m) const { return Unbalanced(m.ownDefenseTactic, false); }

// ---- Against the opponent's presets --------------------------------------------------------------

bool MatchFeedbackOffensiveTacticsCounteredOpponentGroupDefinition::IsValid(const MatchFeedbackViewModel& m) const {
  // The own side needs only the preset, for its focus; the opponent's defence must have used
  // formations, because its lean is computed.
  return m.ownOffensiveTactic && HasUsed(m.opponentDefenseTactic);
}
std::optional<bool> MatchFeedbackOffensiveTacticsCounteredOpponentGroupDefinition::Top(const MatchFeedbackViewModel& m) const {
  // Compares across the teams: the lean of the opponent's used defensive formations against the
  // lean that matches the own offence's focus. The own formations play no part.
  return Lean(m.opponentDefensiveFormationsUsed()) == MatchingLean(m.ownOffensiveTactic->focus);
}
std::optional<bool> MatchFeedbackOffensiveTacticsCounteredOpponentGroupDefinition::Tip(const MatchFeedbackViewModel& m) const {
  return Lean(m.opponentDefensiveFormationsUsed()) != MatchingLean(m.ownOffensiveTactic->focus);
}

bool MatchFeedbackDefensiveTacticsCounteredOpponentGroupDefinition::IsValid(const MatchFeedbackViewModel& m) const {
  // The mirrored need: the own defence preset for its focus, and used offensive formations on the
  // opponent's side for the lean.
  return m.ownDefenseTactic && HasUsed(m.opponentOffensiveTactic);
}
std::optional<bool> MatchFeedbackDefensiveTacticsCounteredOpponentGroupDefinition::Top(const MatchFeedbackViewModel& m) const {
  // Here the own defence's focus is held against the lean of the opponent's offensive formations.
  return Lean(m.opponentOffensiveFormationsUsed()) == MatchingLean(m.ownDefenseTactic->focus);
}
std::optional<bool> MatchFeedbackDefensiveTacticsCounteredOpponentGroupDefinition::Tip(const MatchFeedbackViewModel& m) const {
  return Lean(m.opponentOffensiveFormationsUsed()) != MatchingLean(m.ownDefenseTactic->focus);
}

namespace {

// The own offence's quarterback at depth index 1 with his three sub-ratings; none without one or
// with a card of fewer than four ratings.
std::optional<std::tuple<std::int32_t, std::int32_t, std::int32_t>> Quarterback(const MatchFeedbackViewModel& m) {
  // The caller must have checked the offensive tactic. The line-up is searched with find, so a
  // line-up without a quarterback entry is left unchanged and simply gives none.
  const auto chart = m.ownOffensiveTactic->lineup.find(Playbook::Position::QB);
  if (chart == m.ownOffensiveTactic->lineup.end()) return std::nullopt;
  for (const auto& entry : chart->second) {
    if (entry.depthIndex != 1) continue;
    // The entry at depth 1 decides alone: if its player or card is unusable the search ends with
    // none and does not fall back to a deeper quarterback. The rating count is checked before the
    // sub-ratings are read.
    if (!entry.player || !entry.player->content || entry.player->content->ratings.size() < 4) return std::nullopt;
    return std::make_tuple(entry.player->rating1(), entry.player->rating2(), entry.player->rating3());
  }
  return std::nullopt;
}

std::optional<bool> OffensiveRoles(const MatchFeedbackViewModel& m, bool positive) {
  const auto quarterback = Quarterback(m);
  // Without a usable quarterback the whole rule is silent, even if the running back's role would
  // have matched the focus.
  if (!quarterback) return std::nullopt;
  const auto [r1, r2, r3] = *quarterback;
  const auto& tactic = *m.ownOffensiveTactic;
  const std::int32_t band = Band(tactic);
  const QBStyle style = tactic.qbStyle;
  const RBRole role = tactic.rbRole;
  // Blocking and catching are both treated as the roles that go with a pass focus; running goes
  // with a rush focus.
  const bool passRole = role == RBRole::Blocking || role == RBRole::Catching;
  // One matching pair is enough. The style's own sub-rating only has to be at least as high as the
  // others, so ties count: 80, 80 and 70 suit both PocketPasser and DualThreat.
  if (positive)
    return (r1 >= r2 && r1 >= r3 && style == QBStyle::PocketPasser) || (r2 >= r1 && r2 >= r3 && style == QBStyle::DualThreat) ||
           (r3 >= r2 && r3 >= r1 && style == QBStyle::GameManager) || (role == RBRole::Running && RushBand(band)) ||
           (passRole && PassBand(band));
  // The tip needs the style's sub-rating strictly below both others. For PocketPasser, 75, 80 and
  // 78 qualify, while 78, 80 and 75 satisfy neither quarterback test. A well-matched quarterback
  // with a mismatched running back can make both the positive and the negative rule true.
  return (r1 < r2 && r1 < r3 && style == QBStyle::PocketPasser) || (r2 < r1 && r2 < r3 && style == QBStyle::DualThreat) ||
         (r3 < r2 && r3 < r1 && style == QBStyle::GameManager) || (role == RBRole::Running && PassBand(band)) ||
         (passRole && RushBand(band));
}

std::optional<bool> DefensiveRoles(const MatchFeedbackViewModel& m, bool positive) {
  const auto& own = *m.ownDefenseTactic;
  const auto& opponent = *m.opponentOffensiveTactic;
  // The band comes from the opponent's offence, not from the own focus: coverage linebackers are
  // praised against a focus of 70 and criticised against one of 30.
  const std::int32_t band = Band(opponent);
  const QBStyle style = opponent.qbStyle;
  if (positive)
    return (own.lbRole == LBRole::Coverage && PassBand(band)) || (own.lbRole == LBRole::RunSupport && RushBand(band)) ||
           (own.defensiveLineRole == DefensiveLineRole::RunSupport && style == QBStyle::DualThreat) ||
           (own.defensiveLineRole == DefensiveLineRole::PassRush && style == QBStyle::PocketPasser);
  // The linebacker and line roles are judged separately, so both sides can hold at once: coverage
  // against a pass focus is praised while a pass-rushing line against a dual-threat quarterback
  // earns the tip.
  return (own.lbRole == LBRole::Coverage && RushBand(band)) || (own.lbRole == LBRole::RunSupport && PassBand(band)) ||
         (own.defensiveLineRole == DefensiveLineRole::RunSupport && style == QBStyle::PocketPasser) ||
         (own.defensiveLineRole == DefensiveLineRole::PassRush && style == QBStyle::DualThreat);
}

}  // namespace

bool MatchFeedbackMistifyOffensiveRolesGroupDefinition::IsValid(const MatchFeedbackViewModel& m) const { return m.ownOffensiveTactic != nullptr; }
std::optional<bool> MatchFeedbackMistifyOffensiveRolesGroupDefinition::Top(const MatchFeedbackViewModel& m) const { return OffensiveRoles(m, true); }
std::optional<bool> MatchFeedbackMistifyOffensiveRolesGroupDefinition::Tip(const MatchFeedbackViewModel& m) const { return OffensiveRoles(m, false); }

bool MatchFeedbackMistifyDefensiveRolesGroupDefinition::IsValid(const MatchFeedbackViewModel& m) const {
  // Both presets are needed, since DefensiveRoles dereferences the own defence and the opponent's
  // offence without checks.
  return m.ownDefenseTactic && m.opponentOffensiveTactic;
}
std::optional<bool> MatchFeedbackMistifyDefensiveRolesGroupDefinition::Top(const MatchFeedbackViewModel& m) const { return DefensiveRoles(m, true); }
std::optional<bool> MatchFeedbackMistifyDefensiveRolesGroupDefinition::Tip(const MatchFeedbackViewModel& m) const { return DefensiveRoles(m, false); }

bool MatchFeedbackMystifyBlitzingGroupDefinition::IsValid(const MatchFeedbackViewModel& m) const {
  return m.ownDefenseTactic && m.opponentOffensiveTactic;
}
std::optional<bool> MatchFeedbackMystifyBlitzingGroupDefinition::Top(const MatchFeedbackViewModel& m) const {
  // Only frequent blitzing is judged: it is praised against a conservative offence and gets the
  // tip against an aggressive one. Any other frequency, or a neutral attitude, gives no text.
  return Conservative(m.opponentOffensiveTactic->attitude) && m.ownDefenseTactic->blitzingOccurrence == Occurrence::Often;
}
std::optional<bool> MatchFeedbackMystifyBlitzingGroupDefinition::Tip(const MatchFeedbackViewModel& m) const {
  return Aggressive(m.opponentOffensiveTactic->attitude) && m.ownDefenseTactic->blitzingOccurrence == Occurrence::Often;
}

// This group replaces the base's seed and picks its text variant by matchId instead of id.
std::int64_t MatchFeedbackMystifyScreensGroupDefinition::Seed(const MatchFeedbackViewModel& m) const { return m.match ? m.match->matchId : 0; }
std::optional<bool> MatchFeedbackMystifyScreensGroupDefinition::Top(const MatchFeedbackViewModel& m) const {
  // The two presets are checked inside the conditions themselves, and none becomes a textless
  // answer in the condition base.
  if (!m.ownOffensiveTactic || !m.opponentDefenseTactic) return std::nullopt;
  const Occurrence screens = m.ownOffensiveTactic->screensOccurrence;
  const DefensiveLineRole role = m.opponentDefenseTactic->defensiveLineRole;
  return (screens == Occurrence::Often && role == DefensiveLineRole::PassRush) || (screens == Occurrence::Rare && role == DefensiveLineRole::Mixed) ||
         (screens == Occurrence::Never && role == DefensiveLineRole::RunSupport);
}
std::optional<bool> MatchFeedbackMystifyScreensGroupDefinition::Tip(const MatchFeedbackViewModel& m) const {
  if (!m.ownOffensiveTactic || !m.opponentDefenseTactic) return std::nullopt;
  const Occurrence screens = m.ownOffensiveTactic->screensOccurrence;
  const DefensiveLineRole role = m.opponentDefenseTactic->defensiveLineRole;
  // Rare screens get the tip against any line role but Mixed, while Often and Never name one role
  // each. Often or Never against a Mixed line therefore matches neither Top nor this.
  return (screens == Occurrence::Often && role == DefensiveLineRole::RunSupport) || (screens == Occurrence::Rare && role != DefensiveLineRole::Mixed) ||
         (screens == Occurrence::Never && role == DefensiveLineRole::PassRush);
}

// ---- The rosters against the result --------------------------------------------------------------

bool MatchFeedbackFocusCompareOpponentGroupDefinition::IsValid(const MatchFeedbackViewModel&) const { return true; }
std::optional<bool> MatchFeedbackFocusCompareOpponentGroupDefinition::Top(const MatchFeedbackViewModel& m) const {
  // Needs a win and a strictly higher total; equal totals give no praise. These are sums, not
  // averages, so the number of players on each side matters too.
  return Won(m) && TotalFocus(m.ownPlayers) > TotalFocus(m.opponentPlayers);
}
std::optional<bool> MatchFeedbackFocusCompareOpponentGroupDefinition::Tip(const MatchFeedbackViewModel& m) const {
  const auto threshold = SettingValue(_focusThreshold);
  if (!threshold) return std::nullopt;
  // The difference in 32 bits, as the totals are compared.
  const auto difference = static_cast<std::int32_t>(TotalFocus(m.opponentPlayers) - TotalFocus(m.ownPlayers));
  // Reaching the threshold is enough: with totals of 900 for the own side and 1000 for the
  // opponent, a threshold of 100 gives the tip after a match that was not won.
  return !Won(m) && static_cast<double>(difference) >= *threshold;
}
void MatchFeedbackFocusCompareOpponentGroupDefinition::Deserialize(const Engine::AssetReader& fields) {
  // The base reads the texts and priorities of both sides; without this call the group would have
  // only its own field filled.
  MatchFeedbackGroupDefinitionBase::Deserialize(fields);
  _focusThreshold = ReadSetting(fields, "_focusThreshold");
}

bool MatchFeedbackOverallRatingGroupDefinition::IsValid(const MatchFeedbackViewModel& m) const {
  // Both rosters must have players, because the conditions below dereference the averages
  // directly.
  return !m.ownPlayers.empty() && !m.opponentPlayers.empty();
}
std::optional<bool> MatchFeedbackOverallRatingGroupDefinition::Top(const MatchFeedbackViewModel& m) const {
  // The comparison is strict here and in Tip, so equal averages give no text on either side.
  return Won(m) && *AverageOverall(m.opponentPlayers) < *AverageOverall(m.ownPlayers);
}
std::optional<bool> MatchFeedbackOverallRatingGroupDefinition::Tip(const MatchFeedbackViewModel& m) const {
  return !Won(m) && *AverageOverall(m.opponentPlayers) > *AverageOverall(m.ownPlayers);
}

bool MatchFeedbackUnluckyGroupDefinition::IsValid(const MatchFeedbackViewModel& m) const {
  return !m.ownPlayers.empty() && !m.opponentPlayers.empty();
}
std::optional<bool> MatchFeedbackUnluckyGroupDefinition::Top(const MatchFeedbackViewModel& m) const {
  // This condition and the one in Tip are equivalent to those of the overall rating group, so both
  // groups can answer for the same match; priority and the match then settle which text is shown.
  return *AverageOverall(m.ownPlayers) > *AverageOverall(m.opponentPlayers) && Won(m);
}
std::optional<bool> MatchFeedbackUnluckyGroupDefinition::Tip(const MatchFeedbackViewModel& m) const {
  return *AverageOverall(m.ownPlayers) < *AverageOverall(m.opponentPlayers) && !Won(m);
}

bool MatchFeedbackOverallUnEvenlyMatchedGroupDefinition::IsValid(const MatchFeedbackViewModel& m) const {
  return !m.ownPlayers.empty() && !m.opponentPlayers.empty();
}
std::optional<bool> MatchFeedbackOverallUnEvenlyMatchedGroupDefinition::Top(const MatchFeedbackViewModel& m) const {
  // Praise for beating a stronger roster: with a difference of 3, own 74 against 78 gives 4 and
  // passes, 76 against 78 gives 2 and does not.
  return Won(m) && *AverageOverall(m.opponentPlayers) - *AverageOverall(m.ownPlayers) >= static_cast<double>(_overallDifference);
}
std::optional<bool> MatchFeedbackOverallUnEvenlyMatchedGroupDefinition::Tip(const MatchFeedbackViewModel& m) const {
  // The subtraction is turned round here: the tip is for not winning although the own average is
  // higher by at least the set difference.
  return !Won(m) && *AverageOverall(m.ownPlayers) - *AverageOverall(m.opponentPlayers) >= static_cast<double>(_overallDifference);
}
void MatchFeedbackOverallUnEvenlyMatchedGroupDefinition::Deserialize(const Engine::AssetReader& fields) {
  MatchFeedbackGroupDefinitionBase::Deserialize(fields);
  _overallDifference = fields.GetInt("_overallDifference", 3);
}

namespace {
std::optional<double> AverageFitness(const PlayerViews& players, const std::shared_ptr<Training::IPlayerFitnessCalculator>& given) {
  // A calculator handed in takes precedence; the container is asked only when there is none, and
  // the one found is used for this call without being stored in the group.
  auto calculator = given;
  if (!calculator) {
    try {
      calculator = Orvex::Core::DependencyContainer::Instance().Resolve<Training::IPlayerFitnessCalculator>();
    } catch (...) {
      return std::nullopt;  // no calculator, nothing to judge
    }
  }
  if (!calculator) return std::nullopt;
  // The fitness is computed for each player from the replenish timestamp and then averaged, with a
  // null player counting as 0 as in the other averages.
  return Average(players, [&](const VNT::Players::UserPlayerViewModel& p) { return calculator->Calculate(p.fitnessReplenishedTimestamp); });
}
}  // namespace

bool MatchFeedbackRosterFitnessGroupDefinition::IsValid(const MatchFeedbackViewModel& m) const { return !m.ownPlayers.empty(); }
std::optional<bool> MatchFeedbackRosterFitnessGroupDefinition::Top(const MatchFeedbackViewModel& m) const {
  const auto threshold = SettingValue(_fitnessThreshold);
  const auto fitness = AverageFitness(m.ownPlayers, _calculator);
  // Either value can be none, so both are checked before the comparison. The match result plays no
  // part in this group.
  if (!threshold || !fitness) return std::nullopt;
  return *fitness >= *threshold;
}
std::optional<bool> MatchFeedbackRosterFitnessGroupDefinition::Tip(const MatchFeedbackViewModel& m) const {
  const auto threshold = SettingValue(_fitnessThreshold);
  const auto fitness = AverageFitness(m.ownPlayers, _calculator);
  if (!threshold || !fitness) return std::nullopt;
  // Strictly below, where Top accepts equality: at a threshold of 80, an average of exactly 80 is
  // praised and 79.5 gets the tip.
  return *fitness < *threshold;
}
void MatchFeedbackRosterFitnessGroupDefinition::Deserialize(const Engine::AssetReader& fields) {
  MatchFeedbackGroupDefinitionBase::Deserialize(fields);
  _fitnessThreshold = ReadSetting(fields, "_fitnessThreshold");
}

bool MatchFeedbackRosterFocusGroupDefinition::IsValid(const MatchFeedbackViewModel& m) const { return !m.ownPlayers.empty(); }
std::optional<bool> MatchFeedbackRosterFocusGroupDefinition::Top(const MatchFeedbackViewModel& m) const {
  const auto threshold = SettingValue(_topFocusThreshold);
  if (!threshold) return std::nullopt;
  // Dereferencing the average relies on IsValid having ruled out an empty roster. Reaching the top
  // threshold counts, but only after a win.
  return Won(m) && *Average(m.ownPlayers, [](const VNT::Players::UserPlayerViewModel& p) { return p.focus; }) >= *threshold;
}
std::optional<bool> MatchFeedbackRosterFocusGroupDefinition::Tip(const MatchFeedbackViewModel& m) const {
  const auto threshold = SettingValue(_tipFocusThreshold);
  if (!threshold) return std::nullopt;
  // Uses its own threshold, apart from the one for praise. With 60 for the top and 40 for the tip,
  // an average of 50 gives no text whatever the result.
  return !Won(m) && *Average(m.ownPlayers, [](const VNT::Players::UserPlayerViewModel& p) { return p.focus; }) <= *threshold;
}
void MatchFeedbackRosterFocusGroupDefinition::Deserialize(const Engine::AssetReader& fields) {
  MatchFeedbackGroupDefinitionBase::Deserialize(fields);
  _topFocusThreshold = ReadSetting(fields, "_topFocusThreshold");
  _tipFocusThreshold = ReadSetting(fields, "_tipFocusThreshold");
}

namespace {
// The distance from the average to the best player: ratings of 80, 70 and 60 average 70, so the
// spread is 10. The weakest player matters only through the average.
std::optional<double> RatingSpread(const PlayerViews& players) {
  const auto average = AverageOverall(players);
  if (!average) return std::nullopt;
  std::int32_t highest = players.front() ? players.front()->primaryRating() : 0;
  // A null player counts as 0, as it does in the average, so both figures treat the list alike.
  for (const auto& player : players) highest = std::max(highest, player ? player->primaryRating() : 0);
  return std::abs(*average - static_cast<double>(highest));
}
}  // namespace

bool MatchFeedbackUnbalancedRosterGroupDefinition::IsValid(const MatchFeedbackViewModel& m) const { return !m.ownPlayers.empty(); }
std::optional<bool> MatchFeedbackUnbalancedRosterGroupDefinition::Top(const MatchFeedbackViewModel& m) const {
  // The roster is not empty once IsValid has passed, so the spread has a value. At a limit of 5, a
  // spread of exactly 5 is still praised and anything above it gets the tip.
  return *RatingSpread(m.ownPlayers) <= static_cast<double>(_maxRatingDiff);
}
std::optional<bool> MatchFeedbackUnbalancedRosterGroupDefinition::Tip(const MatchFeedbackViewModel& m) const {
  return *RatingSpread(m.ownPlayers) > static_cast<double>(_maxRatingDiff);
}
void MatchFeedbackUnbalancedRosterGroupDefinition::Deserialize(const Engine::AssetReader& fields) {
  MatchFeedbackGroupDefinitionBase::Deserialize(fields);
  _maxRatingDiff = fields.GetInt("_maxRatingDiff", 5);
}

// ---- Asset types ---------------------------------------------------------------------------------

void RegisterMatchFeedbackAssetTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  // Registers the collection, the separate designer asset and the concrete groups. A new group
  // class needs its own line here, as defining it does not register it.
  ConfigAssetRegistry::RegisterType<MatchFeedbackDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackDefinition>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackOffensiveAttitudeGroupDefinition>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackDefensiveAttitudeGroupDefinition>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackOffensiveFormationsSelectedGroupDefinition>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackDefensiveFormationsSelectedGroupDefinition>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackOffensiveFormationsMatchTacticsGroupDefinition>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackDefensiveFormationsMatchTacticsGroupDefinition>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackOffensiveFormationsMatchRosterGroupDefinition>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackDefensiveFormationsMatchRosterGroupDefinition>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackOffensiveFormationsUnbalancedGroupDefinition>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackDefensiveFormationsUnbalancedGroupDefinition>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackOffensiveTacticsCounteredOpponentGroupDefinition>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackDefensiveTacticsCounteredOpponentGroupDefinition>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackMistifyOffensiveRolesGroupDefinition>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackMistifyDefensiveRolesGroupDefinition>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackMystifyBlitzingGroupDefinition>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackMystifyScreensGroupDefinition>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackFocusCompareOpponentGroupDefinition>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackOverallRatingGroupDefinition>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackOverallUnEvenlyMatchedGroupDefinition>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackUnluckyGroupDefinition>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackRosterFitnessGroupDefinition>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackRosterFocusGroupDefinition>();
  ConfigAssetRegistry::RegisterType<MatchFeedbackUnbalancedRosterGroupDefinition>();
}

}  // namespace VNT::Match
