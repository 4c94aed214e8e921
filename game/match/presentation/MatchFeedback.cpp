/*
 * Picks one positive and one negative feedback text for a match and fades them in. The view passes
 * the match to the presenter, which requests the match's data, splits it into an own and an
 * opponent side and hands back one model. The view then asks the definition collection once per
 * text; each group answers with a priority and perhaps a text, and the lowest priority number
 * wins. The presenter must be injected, which Awake does, before the view can load a match. The
 * embedded screen takes its match from the context and asks for it once.
 */
#include "game/match/presentation/MatchFeedback.h"

#include <algorithm>
#include <tuple>

#include "engine/content/AssetReader.h"
#include "framework/core/foundation/IEnumerableExtensions.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/players/data/PlayerCollection.h"

namespace VNT::Match {

using Players::UserPlayerList;
using Players::UserPlayerPtr;

namespace {

// Keeps the order of the asset's list. That order matters, because GetLocalizationBySeed picks by
// position: reordering the entries changes which text a given seed yields.
std::vector<Engine::LocalizedString> ReadTexts(const Engine::AssetReader& fields, const std::string& field) {
  std::vector<Engine::LocalizedString> texts;
  for (const auto& entry : fields.GetObjectList(field)) texts.emplace_back(entry.GetString("table"), entry.GetString("key"));
  return texts;
}

Engine::LocalizedString ReadText(const Engine::AssetReader& fields, const std::string& field) {
  const auto entry = fields.GetObject(field);
  return {entry.GetString("table"), entry.GetString("key")};
}

MatchFeedbackGroupDefinitionBase::MatchFeedbackDefinition ReadFeedback(const Engine::AssetReader& fields, const std::string& field) {
  const auto entry = fields.GetObject(field);
  MatchFeedbackGroupDefinitionBase::MatchFeedbackDefinition definition;
  definition.localizations = ReadTexts(entry, "localizations");
  definition.priority = entry.GetInt("priority");
  return definition;
}

// The first entry of `list` whose franchise is (or, with `own` false, is not) `franchiseId`.
template <class T>
std::shared_ptr<T> FirstOf(const std::shared_ptr<std::vector<std::shared_ptr<T>>>& list, std::int64_t franchiseId, bool own) {
  // A missing list counts as an empty one. With `own` false the first entry of any other franchise
  // matches: for id 7, an entry of franchise 9 gives (9 == 7) == false, which is true, so it is
  // returned.
  if (!list) return nullptr;
  for (const auto& entry : *list)
    if (entry && (entry->franchiseId == franchiseId) == own) return entry;
  return nullptr;
}

}  // namespace

// ---- View model ----------------------------------------------------------------------------------

MatchFeedbackViewModel::Formations MatchFeedbackViewModel::Used(const Playbook::BaseTacticsViewModelPtr& tactic, bool used) {
  // A missing tactic gives an empty result, the same as a tactic without matching formations. Null
  // formations are dropped and the others keep their order.
  Formations kept;
  if (!tactic) return kept;
  for (const auto& formation : tactic->formations)
    if (formation && formation->isUsed() == used) kept.push_back(formation);
  return kept;
}

// ---- Groups' base --------------------------------------------------------------------------------

std::optional<Engine::LocalizedString> MatchFeedbackGroupDefinitionBase::MatchFeedbackDefinition::GetLocalizationBySeed(
    std::int64_t seed) const {
  // No text at all makes the collection pass over this group, whatever its priority.
  if (localizations.empty()) return std::nullopt;
  // The count is made signed so that the remainder of a negative seed stays negative and can be
  // shifted up. With 3 texts and seed -4: -4 % 3 is -1, plus 3 is 2, and 2 % 3 picks the third
  // text.
  const auto count = static_cast<std::int64_t>(localizations.size());
  // A negative seed still lands in the list.
  return localizations[static_cast<std::size_t>(((seed % count) + count) % count)];
}

// An unmet condition answers without a text. The priority 0 beside it never competes, because the
// collection drops answers without text before it compares priorities.
MatchFeedbackAnswer MatchFeedbackGroupDefinitionBase::GetTopLocalization(bool condition, std::int64_t seed) const {
  if (!condition) return {0, std::nullopt};
  return {_positiveFeedback.priority, _positiveFeedback.GetLocalizationBySeed(seed)};
}

// Works as GetTopLocalization does, but draws both priority and text from the negative feedback.
MatchFeedbackAnswer MatchFeedbackGroupDefinitionBase::GetTipLocalization(bool condition, std::int64_t seed) const {
  if (!condition) return {0, std::nullopt};
  return {_negativeFeedback.priority, _negativeFeedback.GetLocalizationBySeed(seed)};
}

// Bands are 20 wide: 0 to 19 gives 0, 20 to 39 gives 1, and 80 and above gives 4. The clamp
// matters at the top, where 100 / 20 would be 5, and for negative input, which ends in band 0.
std::int32_t MatchFeedbackGroupDefinitionBase::FocusBand(std::int32_t focus) { return std::clamp(focus / 20, 0, 4); }

std::int32_t MatchFeedbackGroupDefinitionBase::MatchingLean(std::int32_t focus) {
  // One entry per band, so a focus below 40 gives 0, 40 to 59 gives 1 and 60 or more gives 2.
  // FocusBand's clamp keeps the index inside these five entries; a change to the bands needs a
  // matching change here.
  static constexpr std::int32_t kLeanOfBand[] = {0, 0, 1, 2, 2};
  return kLeanOfBand[FocusBand(focus)];
}

void MatchFeedbackGroupDefinitionBase::Deserialize(const Engine::AssetReader& fields) {
  _positiveFeedback = ReadFeedback(fields, "_positiveFeedback");
  _negativeFeedback = ReadFeedback(fields, "_negativeFeedback");
}

// ---- Collection ----------------------------------------------------------------------------------

std::string MatchFeedbackDefinitionCollection::GetLocalizedString(bool isPositive, const MatchFeedbackViewModel& model) {
  const auto& groups = GetAll();
  // Signed, so that the key arithmetic below can handle a negative sum. With no groups the loop
  // body never runs, so the remainder by zero is never computed.
  const auto n = static_cast<std::int64_t>(groups.size());
  const std::int64_t matchKey = model.match ? model.match->id : 0;
  struct Candidate {
    std::int32_t priority;
    std::int64_t key;
    Engine::LocalizedString text;
  };
  std::vector<Candidate> candidates;
  for (std::int64_t index = 0; index < n; ++index) {
    const auto& group = groups[static_cast<std::size_t>(index)];
    // An empty slot is skipped but still counts in `n` and in the positions, so the keys of the
    // other groups do not shift to close the gap.
    if (!group) continue;
    auto [priority, text] = isPositive ? group->GetLocalizedDataForTop(model) : group->GetLocalizedDataForTip(model);
    if (!text) continue;
    // Equal priorities rotate with the match: (match id + position) mod groups, never negative.
    const std::int64_t key = (((matchKey + index) % n) + n) % n;
    // With match id 10 and 4 groups, positions 0 to 3 get the keys 2, 3, 0 and 1, so among equal
    // priorities the group at position 2 wins. Match id 11 would favour position 1.
    candidates.push_back({priority, key, std::move(*text)});
  }
  // The smaller priority number wins and the key decides only between equals. Keys are distinct
  // within one call, since positions run from 0 to n - 1, so the same match and the same answers
  // give the same choice each time.
  const auto best = std::min_element(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    return a.priority != b.priority ? a.priority < b.priority : a.key < b.key;
  });
  // A chosen text that resolves to nothing (no entry, an empty one) leaves the side to its fallback.
  if (best == candidates.end() || !best->text.EntryExists()) return GetFallBackLocalizedString(isPositive);
  // An entry can exist and still resolve to an empty string, so the resolved text is checked again
  // before it is returned.
  std::string text = best->text.GetLocalizedString();
  return text.empty() ? GetFallBackLocalizedString(isPositive) : text;
}

std::string MatchFeedbackDefinitionCollection::GetFallBackLocalizedString(bool isPositive) const {
  return (isPositive ? _positiveFallbackLocalization : _negativeFallbackLocalization).GetLocalizedString();
}

void MatchFeedbackDefinitionCollection::Deserialize(const Engine::AssetReader& fields) {
  CollectionConfigAssetBase::Deserialize(fields);
  _positiveFallbackLocalization = ReadText(fields, "_positiveFallbackLocalization");
  _negativeFallbackLocalization = ReadText(fields, "_negativeFallbackLocalization");
}

std::string MatchFeedbackDefinition::GetRandomLocalizedString() const {
  if (localizations.empty()) return {};
  // The index is used without a further check, so this relies on Range leaving out its upper
  // bound. Unlike the seeded choice above, the result can differ from call to call.
  const auto index = Orvex::Core::Extensions::SharedRandom::Range(0, static_cast<std::int32_t>(localizations.size()));
  return localizations[static_cast<std::size_t>(index)].GetLocalizedString();
}

void MatchFeedbackDefinition::Deserialize(const Engine::AssetReader& fields) {
  localizations = ReadTexts(fields, "localizations");
  priority = fields.GetInt("priority");
  value = fields.GetInt("value");
}

// ---- Presenter -----------------------------------------------------------------------------------

MatchFeedbackPresenter::MatchFeedbackPresenter(
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Players::IPlayerGetAllAction> playerGetAllAction,
    std::shared_ptr<Playbook::IFormationsGetAction> formationsGetAction, std::shared_ptr<Playbook::IOffenseTacticsViewModelMapper> offenseMapper,
    std::shared_ptr<Playbook::IDefenseTacticsViewModelMapper> defenseMapper, std::shared_ptr<IMatchDriveViewModelMapper> driveMapper,
    std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerMapper, std::shared_ptr<Account::IFranchise> franchise,
    std::shared_ptr<Modes::IMatchPlayGetAllAction> matchPlayGetAllAction,
    std::shared_ptr<Players::IUserPlayerGetAllInMatchAction> userPlayerGetAllInMatchAction,
    std::shared_ptr<Playbook::ILineupGetAllInMatchAction> lineupGetAllInMatchAction,
    std::shared_ptr<Playbook::IOffenseTacticsGetAllByMatchAction> offenseTacticsGetAllByMatchAction,
    std::shared_ptr<Playbook::IDefenseTacticsGetAllByMatchAction> defenseTacticsGetAllByMatchAction,
    std::shared_ptr<Playbook::IStartingLimitsGetByActiveFormationsAction> startingLimitsAction)
    : Presenter(std::move(messageBus)),
      _playerGetAllAction(std::move(playerGetAllAction)),
      _formationsGetAction(std::move(formationsGetAction)),
      _offenseMapper(std::move(offenseMapper)),
      _defenseMapper(std::move(defenseMapper)),
      _driveMapper(std::move(driveMapper)),
      _userPlayerMapper(std::move(userPlayerMapper)),
      _franchise(std::move(franchise)),
      _matchPlayGetAllAction(std::move(matchPlayGetAllAction)),
      _userPlayerGetAllInMatchAction(std::move(userPlayerGetAllInMatchAction)),
      _lineupGetAllInMatchAction(std::move(lineupGetAllInMatchAction)),
      _offenseTacticsGetAllByMatchAction(std::move(offenseTacticsGetAllByMatchAction)),
      _defenseTacticsGetAllByMatchAction(std::move(defenseTacticsGetAllByMatchAction)),
      _startingLimitsAction(std::move(startingLimitsAction)) {}

std::int64_t MatchFeedbackPresenter::FranchiseId() const {
  // Without a current franchise the id is 0, which LoadDataAsync compares with the two sides of
  // the match like any other id.
  const auto& current = _franchise ? _franchise->current() : nullptr;
  return current ? current->id : 0;
}

Engine::Task<void> MatchFeedbackPresenter::LoadDataAsync(MatchViewModelPtr match) {
  // Stays in the coroutine's frame across the wait below. Both callbacks capture a bare `this`, so
  // the presenter must outlive them.
  auto keepAlive = Self();
  // Read once before the wait, so the check, the limits request and the split into sides all use
  // the same franchise even if the current one changes meanwhile.
  const std::int64_t own = FranchiseId();
  // Feedback is given only from the view of a side that played. For a missing match or one between
  // other franchises, no request is made and the view is told there is no data.
  if (!match || (own != match->homeFranchiseId && own != match->awayFranchiseId)) {
    if (auto view = _view()) view->DidLoadNoData();
    co_return;
  }
  // All eight requests are created before the single wait. Their order in ExecuteAsync must match
  // the parameters of `onLoaded`, so a new request has to be added in both places.
  auto playsTask = _matchPlayGetAllAction->ProcessAsync(match->matchId);
  auto playersTask = _userPlayerGetAllInMatchAction->ProcessAsync(match->matchId);
  auto offenseTask = _offenseTacticsGetAllByMatchAction->ProcessAsync(match->matchId);
  auto defenseTask = _defenseTacticsGetAllByMatchAction->ProcessAsync(match->matchId);
  auto lineupsTask = _lineupGetAllInMatchAction->ProcessAsync(match->matchId);
  auto formationsTask = _formationsGetAction->ProcessAsync();
  auto limitsTask = _startingLimitsAction->ProcessAsync(own);
  auto contentTask = _playerGetAllAction->ProcessAsync();
  // `match` and `own` are captured by value because the callback runs after the requests have
  // finished.
  auto onLoaded = [this, match, own](const Modes::MatchPlayList& plays, const UserPlayerList& players,
                                     const Playbook::TacticsList<Playbook::OffenseTactics>& offense,
                                     const Playbook::TacticsList<Playbook::DefenseTactics>& defense, const Playbook::LineupList& lineups,
                                     const Playbook::FormationsPtr& formations, const Playbook::StartingLimits& limits,
                                     const Players::PlayerList& content) {
    UserPlayerList ownPlayers, opponentPlayers;
    // Whoever is not in the own franchise counts as an opponent; null entries go to neither side.
    // The drive mapper further down still gets the whole, unsplit list.
    for (const auto& player : players)
      if (player) (player->franchiseId == own ? ownPlayers : opponentPlayers).push_back(player);
    // When the pairing with the content yields no value, an empty list stands in, so the tactics
    // mappers still get a list.
    const auto ownPairs = Players::PlayerCollection::ToUserContentPlayer(&ownPlayers, content).value_or(Players::UserPlayerWithContentList{});
    const auto opponentPairs =
        Players::PlayerCollection::ToUserContentPlayer(&opponentPlayers, content).value_or(Players::UserPlayerWithContentList{});
    const auto ownLineup = FirstOf(lineups, own, true);
    const auto opponentLineup = FirstOf(lineups, own, false);
    const auto offensive = formations ? formations->offensiveFormations : nullptr;
    const auto defensive = formations ? formations->defensiveFormations : nullptr;

    auto model = std::make_shared<MatchFeedbackViewModel>();
    model->match = match;
    // A missing play list is mapped as an empty one, so the model is still built.
    model->drives = _driveMapper->MapMany(*match, plays ? *plays : std::vector<Modes::MatchPlayPtr>{}, players);
    model->ownPlayers = _userPlayerMapper->MapMany(ownPlayers, nullptr);
    model->opponentPlayers = _userPlayerMapper->MapMany(opponentPlayers, nullptr);
    // A side without its preset or its line-up in the match keeps that tactic empty; the groups
    // that read it give no answer. The player's own starter limits serve all four.
    auto mapOffense = [&](bool ownSide) -> Playbook::OffenseTacticsViewModelPtr {
      // `ownSide` chooses the preset, the line-up and the player pairs together. They must stay on
      // the same side, or one team's preset would be mapped with the other team's players.
      const auto preset = FirstOf(offense, own, ownSide);
      const auto& lineup = ownSide ? ownLineup : opponentLineup;
      if (!preset || !lineup || !offensive) return nullptr;
      return _offenseMapper->MapSingle(*preset, offensive, ownSide ? ownPairs : opponentPairs, lineup.get(), limits);
    };
    // Follows the same rule as mapOffense, with the defensive presets and formations.
    auto mapDefense = [&](bool ownSide) -> Playbook::DefenseTacticsViewModelPtr {
      const auto preset = FirstOf(defense, own, ownSide);
      const auto& lineup = ownSide ? ownLineup : opponentLineup;
      if (!preset || !lineup || !defensive) return nullptr;
      return _defenseMapper->MapSingle(*preset, defensive, ownSide ? ownPairs : opponentPairs, lineup.get(), limits);
    };
    model->ownOffensiveTactic = mapOffense(true);
    model->ownDefenseTactic = mapDefense(true);
    model->opponentOffensiveTactic = mapOffense(false);
    model->opponentDefenseTactic = mapDefense(false);
    model->franchiseId = own;
    // The view is looked up only now, after the wait, since it may have been unbound in the
    // meantime; the model is then dropped.
    if (auto view = _view()) view->DidLoadData(std::move(model));
  };
  // The exception itself is not passed on; the view learns only that loading failed.
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(playsTask, playersTask, offenseTask, defenseTask, lineupsTask, formationsTask, limitsTask, contentTask, onLoaded,
                        onFailed);
}

// ---- View ----------------------------------------------------------------------------------------

void MatchFeedbackView::Constructor(std::shared_ptr<IMatchFeedbackPresenter> presenter) {
  // A screen that holds the panel injects it too: the later presenter replaces the earlier one.
  if (_presenter && _presenter != presenter) _presenter->Unbind();
  // When the same presenter is injected again it is not unbound first, only bound once more below.
  _presenter = std::move(presenter);
  if (_presenter) _presenter->Bind(SharedAs<MatchFeedbackView>());
}

void MatchFeedbackView::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  IInjectable::CollectInjectionMethods(methods);
  methods.Add(&MatchFeedbackView::Constructor);
}

void MatchFeedbackView::Awake() {
  BaseViewControllerView::Awake();
  // Runs the registered Constructor, which sets and binds the presenter. Until then `_presenter`
  // is empty and SetMatch requests nothing.
  Orvex::Core::InjectionUtils::HandleConstructorInjection(*this);
  // Nothing shows before the data arrives.
  if (auto* group = _topFeedbackTextViewCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
  if (auto* group = _bottomFeedbackTextViewCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
}

void MatchFeedbackView::OnDestroy() {
  // Unbinds before the base teardown, so the presenter lets go of the view while it is still
  // whole.
  if (_presenter) _presenter->Unbind();
  BaseViewControllerView::OnDestroy();
}

void MatchFeedbackView::SetMatch(MatchViewModelPtr match) {
  // The object is hidden for a missing match or one that is not the player's own. This has to come
  // before the load call, which moves `match` away. The presenter is called in either case and
  // makes its own check by franchise id.
  if (auto* object = GetGameObject()) object->SetActive(match && match->isOwnMatch);
  if (_presenter) _presenter->LoadDataAsync(std::move(match)).Forget();
}

void MatchFeedbackView::DidLoadData(MatchFeedbackViewModelPtr model) {
  // Without a model or a definition collection, both texts stay hidden as Awake left them.
  if (!model || !_matchFeedbackDefinitionCollection) return;
  using Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup;
  constexpr float kDuration = 0.2f, kDelay = 0.1f;
  // The text is chosen and set before its group is enabled, so the fade brings in the final
  // wording. The bottom text follows the same steps with the same timing.
  _topText = _matchFeedbackDefinitionCollection->GetLocalizedString(true, *model);
  if (auto* text = _topFeedbackTextView.get()) text->SetText(_topText);
  if (auto* group = _topFeedbackTextViewCanvasGroup.get()) EnableCanvasGroup(*group, true, kDuration, Engine::Ease::InOutSine, kDelay);
  _bottomText = _matchFeedbackDefinitionCollection->GetLocalizedString(false, *model);
  if (auto* text = _bottomFeedbackTextView.get()) text->SetText(_bottomText);
  if (auto* group = _bottomFeedbackTextViewCanvasGroup.get()) EnableCanvasGroup(*group, true, kDuration, Engine::Ease::InOutSine, kDelay);
}

// ---- Embedded screen -----------------------------------------------------------------------------

void MatchFeedbackEmbeddedViewController::ViewWillAppear(bool animated) {
  Base::ViewWillAppear(animated);
  if (_loaded) return;
  // Set before the request starts, so a screen that appears again, even while loading, does not
  // ask a second time.
  _loaded = true;
  // A context without a match gives null, which the presenter answers with DidLoadNoData.
  auto match = Orvex::Core::ValueOr<MatchViewModelPtr>(context(), "match", nullptr);
  if (_presenter) _presenter->LoadDataAsync(std::move(match)).Forget();
}

}  // namespace VNT::Match
