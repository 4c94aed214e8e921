/*
 * Turns stored offense and defense presets into the objects the playbook screens show. On either
 * side MapMany runs through MapAll, which picks each preset's limits and calls the full MapSingle;
 * that leads to MapFull, which builds the line-up first and the formations second, because a
 * formation's rating is averaged from the line-up. The templates hold the flow both sides share,
 * and the CopySide overloads supply the settings that differ. Failures are thrown, so a caller
 * never receives a partly filled list.
 */
#include "game/playbook/presentation/TacticsViewModelMappers.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/base/Exceptions.h"
#include "game/playbook/presentation/formations/FormationDefinition.h"

namespace VNT::Playbook {

namespace {

// First comparison level of CultureLess: "I-Form" and "iform" both become "iform". Bytes from 0x80
// up are kept, so the non-ASCII letters of a multi-byte name still count in the order.
std::string PrimaryKey(std::string_view text) {
  std::string key;
  // The unsigned type is needed: the cctype functions are undefined for negative values other than
  // EOF, which a signed char above 0x7F would give, and the 0x80 test could not match.
  for (const unsigned char c : text)
    if (std::isalnum(c) || c >= 0x80) key.push_back(static_cast<char>(std::tolower(c)));
  return key;
}

// Lower case sorts before upper case at the same letter.
std::string CaseKey(std::string_view text) {
  // One mark per letter, so "I-Form" gives "11000" and "iform" gives "00000". CultureLess compares
  // these keys only once the primary keys are equal.
  std::string key;
  for (const unsigned char c : text)
    if (std::isalpha(c)) key.push_back(std::isupper(c) ? '1' : '0');
  return key;
}

// Leaves `formations` and `lineup` alone; those need content and players, which only the full
// mapping has.
void CopyBase(const BaseTactics& from, BaseTacticsViewModel& to) {
  to.id = from.id;
  to.franchiseId = from.franchiseId;
  to.name = from.name;
  to.attitude = from.attitude;
  to.focus = from.focus;
}

// Overloaded on the preset type so that MapFull can serve both sides with one body. A setting
// added to the offense needs a line here and in OffenseTacticsViewModel::ToModel, or it is lost on
// the way.
void CopySide(const OffenseTactics& from, OffenseTacticsViewModel& to) {
  CopyBase(from, to);
  to.passingPreference = from.passingPreference;
  to.runningFocus = from.runningFocus;
  to.rbRole = from.rbRole;
  to.teRole = from.teRole;
  to.qbStyle = from.qbStyle;
  to.screensOccurrence = from.screensOccurrence;
  to.fourthAndShort = from.fourthAndShort;
}

void CopySide(const DefenseTactics& from, DefenseTacticsViewModel& to) {
  CopyBase(from, to);
  to.primaryCoverage = from.primaryCoverage;
  to.defensiveLineRole = from.defensiveLineRole;
  to.lbRole = from.lbRole;
  to.blitzingOccurrence = from.blitzingOccurrence;
}

// The reference points into the caller's map, so it holds only as long as that map is unchanged.
const StartingLimits& LimitsOf(const StartingLimitsByPreset& limits, std::int64_t presetId) {
  const auto it = limits.find(presetId);
  if (it == limits.end()) throw Engine::KeyNotFoundException("Preset " + std::to_string(presetId) + " has no starting limits.");
  return it->second;
}

// Shared body of both full MapSingle methods. `base` supplies MapLineup, while the formation
// mapper and platoon decide how the side's formations are built.
template <class TViewModel, class TTactics>
std::shared_ptr<TViewModel> MapFull(BaseTacticsViewModelMapper& base, IFormationViewModelMapper& formationMapper, Players::Platoon platoon,
                                    const TTactics& tactics, const FormationList& formations,
                                    const Players::UserPlayerWithContentList& players, const Lineup* lineup, const StartingLimits& limits) {
  auto model = std::make_shared<TViewModel>();
  // Must come before the formations: MapMany below reads this line-up to rate each one, and an
  // empty line-up would make it throw.
  model->lineup = base.MapLineup(players, lineup, limits);
  CopySide(tactics, *model);
  // A preset without a formation list counts as having chosen none, so every formation still
  // appears, each with slot -1.
  const std::vector<std::int32_t> chosen = tactics.formations.value_or(std::vector<std::int32_t>{});
  model->formations = formationMapper.MapMany(chosen, formations, platoon, model->lineup);
  return model;
}

// Builds one full model per preset, in the given order. Null presets are skipped, so positions in
// the result may not match positions in the input.
template <class TViewModel, class TTactics, class TMapper>
std::vector<std::shared_ptr<TViewModel>> MapAll(TMapper& mapper, const TacticsList<TTactics>& tactics, const FormationList& formations,
                                                const Players::UserPlayerWithContentList& players, const Lineup* lineup,
                                                const StartingLimitsByPreset& limits) {
  std::vector<std::shared_ptr<TViewModel>> models;
  if (!tactics) return models;
  for (const auto& preset : *tactics) {
    if (!preset) continue;
    // The five arguments select the full MapSingle overload. Each preset is mapped separately, so
    // its line-up and starter flags follow its own limits.
    models.push_back(mapper.MapSingle(*preset, formations, players, lineup, LimitsOf(limits, preset->id)));
  }
  return models;
}

}  // namespace

// Compares in three levels, each used only when the one before ties. "iform" sorts before "I-Form"
// on the case key, and "I Form" before "I-Form" on the raw bytes, since a space is lower than a
// hyphen.
bool CultureLess(std::string_view a, std::string_view b) {
  const std::string pa = PrimaryKey(a), pb = PrimaryKey(b);
  if (pa != pb) return pa < pb;
  const std::string ca = CaseKey(a), cb = CaseKey(b);
  if (ca != cb) return ca < cb;
  // Only identical names compare as equal in both directions, which keeps this a valid ordering
  // for sorting.
  return a < b;
}

std::tuple<std::int32_t, std::int32_t, std::int32_t> FormationViewModelExtensions::GetBoundaries(
    const std::vector<FormationViewModelPtr>& formations) {
  std::int32_t pass = 0, rush = 0, n = 0;
  for (const auto& formation : formations) {
    if (!formation) continue;
    pass += formation->passRating;
    rush += formation->rushRating;
    ++n;
  }
  // Guards the divisions below when the list is empty or holds only null entries.
  if (n == 0) return {0, 0, 0};
  // Each average is truncated before the subtraction. Pass ratings 80 and 75 against rush 77 and
  // 77 give 77 - 77 = 0, so lean 1, although the exact pass average is 77.5. A difference of 15 is
  // clamped to 1 and gives lean 2.
  const std::int32_t d = pass / n - rush / n;
  return {pass, rush, std::clamp(d, -1, 1) + 1};
}

// Includes formations the preset has not chosen, so a picker can offer them. A null content list
// gives an empty result, and null entries are dropped before the sort reads their names.
std::vector<FormationViewModelPtr> FormationViewModelMapper::MapMany(const std::vector<std::int32_t>& tactics, const FormationList& formations,
                                                                     Players::Platoon platoon, const TacticsLineup& lineup) {
  std::vector<FormationViewModelPtr> models;
  if (formations)
    for (const auto& formation : *formations)
      if (formation) models.push_back(MapSingle(tactics, *formation, platoon, lineup));
  std::stable_sort(models.begin(), models.end(), [](const FormationViewModelPtr& a, const FormationViewModelPtr& b) {
    return CultureLess(a->name, b->name);
  });
  return models;
}

FormationViewModelPtr FormationViewModelMapper::MapSingle(const std::vector<std::int32_t>& selectedFormations, const Formation& formation,
                                                          Players::Platoon platoon, const TacticsLineup& lineup) {
  auto model = std::make_shared<FormationViewModel>();
  model->id = formation.id;
  model->name = formation.name;
  model->positions = formation.positions;
  model->passRating = formation.passRating;
  model->rushRating = formation.rushRating;
  const auto slot = std::find(selectedFormations.begin(), selectedFormations.end(), formation.id);
  // The slot is the position within the chosen ids: with 12, 5, 9 chosen, formation 9 gets slot 2.
  model->slotIndex = slot == selectedFormations.end() ? -1 : static_cast<std::int32_t>(slot - selectedFormations.begin());
  model->definition = _collection ? _collection->Get(platoon, formation.id) : nullptr;

  double sum = 0;
  std::size_t taken = 0;
  for (const auto& [position, count] : formation.positions) {
    const auto it = lineup.find(position);
    // Checked before the count is looked at, so even a position listed with a count of zero needs
    // a line-up entry.
    if (it == lineup.end())
      throw Engine::KeyNotFoundException("Formation " + std::to_string(formation.id) + " fields position " +
                                         std::string(Players::ToString(position)) + ", which has no line-up.");
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    // A short line-up lowers the number taken: a count of 3 with two entries averages over those
    // two.
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), it->second.size());
    for (std::size_t i = 0; i < n; ++i) {
      const auto& player = it->second[i].player;
      // An entry without a player adds 0 but is still counted, so it pulls the average down.
      sum += player ? player->primaryRating() : 0;
      ++taken;
    }
  }
  if (taken == 0) throw Engine::InvalidOperationException("Formation " + std::to_string(formation.id) + " has no starter to average.");
  model->overall = sum / static_cast<double>(taken);
  return model;
}

// Filters the owned players, maps them in one call, then gives each a depth index and starter
// flag. `kept` and `positions` grow together, so index i means the same player in both and in the
// mapped result.
TacticsLineup BaseTacticsViewModelMapper::MapLineup(const Players::UserPlayerWithContentList& players, const Lineup* lineup,
                                                    const StartingLimits& starterLimits) {
  Players::UserPlayerList kept;
  std::vector<Position> positions;
  for (const auto& [owned, card] : players) {
    // Dropping positions without a limit here is what lets the later `at(position)` lookup
    // succeed.
    if (!owned || !card || !starterLimits.contains(card->position)) continue;
    kept.push_back(owned);
    positions.push_back(card->position);
  }
  const auto models = _userPlayerMapper->MapMany(kept, nullptr);
  // A different size would pair players with the wrong positions or read past the end of
  // `positions`.
  if (models.size() != kept.size()) throw Engine::InvalidOperationException("The owned players did not map one for one.");

  TacticsLineup result;
  for (std::size_t i = 0; i < models.size(); ++i) {
    const Position position = positions[i];
    const LineupPosition* chart = nullptr;
    if (lineup)
      for (const auto& candidate : lineup->positions)
        if (candidate.position == position) {
          chart = &candidate;
          break;
        }
    // Stays 0 without a chart, so under any positive limit everybody at the position is a starter
    // and the given order is kept.
    std::int32_t depth = 0;
    if (chart) {
      const auto it = std::find(chart->playerIds.begin(), chart->playerIds.end(), models[i]->id);
      depth = it == chart->playerIds.end() ? -1 : static_cast<std::int32_t>(it - chart->playerIds.begin());
    }
    // With chart ids 7, 9 and limit 1, player 7 gets depth 0 and starts, while player 9 gets depth
    // 1 and does not. A player missing from the chart gets -1, which also passes the test and
    // sorts ahead of both.
    result[position].push_back({models[i], depth, depth < starterLimits.at(position)});
  }
  for (auto& [position, entries] : result)
    std::stable_sort(entries.begin(), entries.end(), [](const TacticsLineupEntry& a, const TacticsLineupEntry& b) { return a.depthIndex < b.depthIndex; });
  return result;
}

std::vector<OffenseTacticsViewModelPtr> OffenseTacticsViewModelMapper::MapMany(const TacticsList<OffenseTactics>& tactics,
                                                                               const FormationList& formations,
                                                                               const Players::UserPlayerWithContentList& players,
                                                                               const Lineup* lineup, const StartingLimitsByPreset& starterLimits) {
  return MapAll<OffenseTacticsViewModel>(*this, tactics, formations, players, lineup, starterLimits);
}

OffenseTacticsViewModelPtr OffenseTacticsViewModelMapper::MapSingle(const OffenseTactics& tactics, const FormationList& formations,
                                                                    const Players::UserPlayerWithContentList& players, const Lineup* lineup,
                                                                    const StartingLimits& starterLimits) {
  return MapFull<OffenseTacticsViewModel>(*this, *_formationMapper, Players::Platoon::Offense, tactics, formations, players, lineup,
                                          starterLimits);
}

// Leaves `formations` and `lineup` empty, so calling ToModel on this result gives an empty
// formation list, whatever the preset had chosen.
OffenseTacticsViewModelPtr OffenseTacticsViewModelMapper::MapSingle(const OffenseTactics& tactics) {
  auto model = std::make_shared<OffenseTacticsViewModel>();
  CopySide(tactics, *model);
  return model;
}

std::vector<DefenseTacticsViewModelPtr> DefenseTacticsViewModelMapper::MapMany(const TacticsList<DefenseTactics>& tactics,
                                                                               const FormationList& formations,
                                                                               const Players::UserPlayerWithContentList& players,
                                                                               const Lineup* lineup, const StartingLimitsByPreset& starterLimits) {
  return MapAll<DefenseTacticsViewModel>(*this, tactics, formations, players, lineup, starterLimits);
}

// Same flow as the offense; the defense platoon is handed on for looking up the formation
// drawings.
DefenseTacticsViewModelPtr DefenseTacticsViewModelMapper::MapSingle(const DefenseTactics& tactics, const FormationList& formations,
                                                                    const Players::UserPlayerWithContentList& players, const Lineup* lineup,
                                                                    const StartingLimits& starterLimits) {
  return MapFull<DefenseTacticsViewModel>(*this, *_formationMapper, Players::Platoon::Defense, tactics, formations, players, lineup,
                                          starterLimits);
}

// As with the short offense form, formations and line-up stay empty.
DefenseTacticsViewModelPtr DefenseTacticsViewModelMapper::MapSingle(const DefenseTactics& tactics) {
  auto model = std::make_shared<DefenseTacticsViewModel>();
  CopySide(tactics, *model);
  return model;
}

}  // namespace VNT::Playbook
