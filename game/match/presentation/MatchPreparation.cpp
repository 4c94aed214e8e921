/*
 * Scores how ready a franchise is for its next match and shows the total on a bar and each step on
 * a row. The collection asset initialises its steps, runs their calculations together, adds up the
 * points and raises the sum, which the bar matches to a colour and title band. A calculation also
 * leaves the step's points and text arguments in the step, where a row reads them when it wakes.
 * Init has to come before any calculation, since the steps use their injected sources unchecked.
 * Shared fields are written on the main thread; worker stretches see only copies.
 */
#include "game/match/presentation/MatchPreparation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/async/MainThread.h"
#include "engine/async/WhenAll.h"
#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/leagues/presentation/IFranchiseCompareView.h"
#include "game/modes/data/MatchConstants.h"
#include "game/modes/data/MatchMode.h"
#include "game/training/logic/PlayerTrainingFocusConversionCalculator.h"

namespace VNT::Match {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;

namespace {

// Loads the asset named by the field and requires it to be a T. An empty key is allowed and gives
// null, so callers must expect a missing asset; a key that yields nothing or another type throws,
// naming the asset that holds it.
template <class T>
std::shared_ptr<T> ReadAssetKey(const Engine::AssetReader& fields, const std::string& field) {
  const std::string key = fields.GetString(field);
  if (key.empty()) return nullptr;
  auto asset = std::dynamic_pointer_cast<T>(Orvex::Core::ConfigAssetRegistry::Load(key));
  if (!asset)
    throw Engine::FormatException("Asset " + fields.Origin() + ": '" + key + "' is no " + Engine::ShortTypeName<T>() + ".");
  return asset;
}

// Stores the identifier only. The setting itself is looked up by SettingValue during a
// calculation, so an unknown name shows up there and not while the asset is read.
Orvex::Content::SettingIdentifier ReadSetting(const Engine::AssetReader& fields, const std::string& field) {
  Orvex::Content::SettingIdentifier identifier;
  identifier.identifier = fields.GetString(field);
  return identifier;
}

// The setting's value; a setting the collection does not hold fails the step.
std::int64_t SettingValue(const Orvex::Content::SettingIdentifier& identifier) {
  auto setting = identifier.GetData();
  if (!setting) throw Engine::InvalidOperationException("No setting '" + identifier.identifier + "'.");
  return setting->value;
}

// The first rating stands for the whole card. A null card or one without ratings counts as 0, so
// it can never beat another card rated 0 or more.
std::int32_t OverallRating(const Players::PlayerPtr& card) { return card && !card->ratings.empty() ? card->ratings.front() : 0; }

}  // namespace

// ---- Step base --------------------------------------------------------------------------------

std::shared_ptr<Dictionary> MatchPreparationDefinition::GetDeeplinkData() { return _deeplinkParameters; }

// The arguments for the step's description text. They stay unset until a calculation fills them,
// and a step that never sets them is shown with its plain text.
const std::optional<MatchPreparationDefinition::DescriptionData>& MatchPreparationDefinition::GetDescriptionData() const {
  return _localizationParameters;
}

// Asks the handler for a fresh run of the whole preparation, not just this step, because the total
// needs the points of all steps. The handler is held weakly; once it is gone the call does
// nothing.
void MatchPreparationDefinition::Recalculate() {
  if (auto handler = _changeHandler.lock()) handler->OnPreparationChanged();
}

void MatchPreparationDefinition::Constructor(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                             std::shared_ptr<IMatchPreparationChangedHandler> changedHandler,
                                             std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Leagues::ILeague> league,
                                             std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper) {
  _changeHandler = changedHandler;
  _franchise = std::move(franchise);
  _league = std::move(league);
  _playerPrefWrapper = std::move(playerPrefWrapper);
  // The bus keeps one subscription per subscriber, so a second Init subscribes nothing new.
  if (messageBus) messageBus->Subscribe(SharedAs<MatchPreparationDefinition>());
}

// Each derived step calls its parent's version before adding its own method. Without that call the
// franchise, league, preference wrapper and bus subscription set up by the base would be missing.
void MatchPreparationDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  BaseConfigAsset::CollectInjectionMethods(methods);
  methods.Add(&MatchPreparationDefinition::Constructor);
}

// Reads what all steps share. A derived step with fields of its own must call this too, or its
// value, texts and deep link stay at their defaults.
void MatchPreparationDefinition::Deserialize(const Engine::AssetReader& fields) {
  deeplink = ReadAssetKey<Orvex::Presentation::UIDeepLinkDefinition>(fields, "deeplink");
  value = fields.GetInt("value");
  descriptionLocalization = Orvex::Content::ReadLocalizedString(fields, "descriptionLocalization");
  completedLocalization = Orvex::Content::ReadLocalizedString(fields, "completedLocalization");
  ctaLocalization = Orvex::Content::ReadLocalizedString(fields, "ctaLocalization");
}

// Throws when there is no franchise source or no current franchise. Steps call it before they
// change any field, so a failure here leaves their last result in place.
std::int64_t MatchPreparationDefinition::FranchiseId() const {
  const auto franchise = _franchise ? _franchise->current() : nullptr;
  if (!franchise) throw Engine::InvalidOperationException("No current franchise.");
  return franchise->id;
}

std::int32_t MatchPreparationDefinition::ClampToValue(std::int64_t points) const {
  // Mended: clamping to 0..value with a negative value has its minimum above its maximum.
  if (value < 0) throw Engine::ArgumentException("The step's value " + std::to_string(value) + " is negative.", "value");
  // Takes 64-bit points so that a large figure is limited before it is narrowed; the result fits
  // because the upper bound is itself 32-bit. With a value of 20, 24 points become 20 and -5
  // become 0.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(points, 0, value));
}

// ---- Formations -------------------------------------------------------------------------------

std::int32_t MatchPreparationFormationsDefinitionBase::Score(std::size_t formationCount) {
  // Both numbers are set whatever the score, so the row can show the count next to the target even
  // when the step is incomplete.
  _localizationParameters = DescriptionData{Engine::FormatArg(static_cast<std::int32_t>(formationCount)), Engine::FormatArg(kFormationCount)};
  // All or nothing, and the count must match exactly: one formation too few scores 0, and so does
  // one too many.
  currentValue = formationCount == static_cast<std::size_t>(kFormationCount) ? value : 0;
  return currentValue;
}

namespace {
// The formation count of the first preset with the active id; a preset that is gone counts none.
template <class TList>
std::size_t ActiveFormationCount(const TList& presets, std::int64_t activeId) {
  // A missing preset list is treated like a list without the active preset: no formations are
  // counted.
  if (!presets) return 0;
  for (const auto& preset : *presets)
    if (preset && preset->id == activeId) return preset->FormationCount();
  return 0;
}
}  // namespace

// Finds the franchise's active defence preset among all its presets and scores its formation
// count. The ids and the presets come from two separate reads, and the score needs both.
Engine::Task<std::int32_t> MatchPreparationDefensiveFormationsDefinition::CalculateAsync() {
  // Keeps the step alive while the coroutine is suspended; the frame otherwise holds only a raw
  // this pointer. The other calculations do the same.
  auto self = SharedAs<MatchPreparationDefensiveFormationsDefinition>();
  const std::int64_t franchiseId = FranchiseId();
  auto activeRead = _activeTacticsIdsGetAction->ProcessAsync(franchiseId);
  auto presetsRead = _defenseTacticsGetAllByFranchiseAction->ProcessAsync(franchiseId);
  auto reads = Engine::WhenAll(std::move(activeRead), std::move(presetsRead));
  auto [active, presets] = co_await reads;
  // Without active ids there is no preset to look for, so the step scores a count of 0 and does
  // not fail.
  co_return Score(active ? ActiveFormationCount(presets, active->defenseTacticsId) : 0);
}

void MatchPreparationDefensiveFormationsDefinition::Constructor(
    std::shared_ptr<Playbook::IActiveTacticsIdsGetAction> activeTacticsIdsGetAction,
    std::shared_ptr<Playbook::IDefenseTacticsGetAllByFranchiseAction> defenseTacticsGetAllByFranchiseAction) {
  _activeTacticsIdsGetAction = std::move(activeTacticsIdsGetAction);
  _defenseTacticsGetAllByFranchiseAction = std::move(defenseTacticsGetAllByFranchiseAction);
}

void MatchPreparationDefensiveFormationsDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  MatchPreparationDefinition::CollectInjectionMethods(methods);
  methods.Add(&MatchPreparationDefensiveFormationsDefinition::Constructor);
}

// Mirrors the defensive step, with the offence presets and offenseTacticsId. The two bodies are
// separate, so a change to how formations are read usually belongs in both; the scoring itself is
// shared through Score.
Engine::Task<std::int32_t> MatchPreparationOffensiveFormationsDefinition::CalculateAsync() {
  auto self = SharedAs<MatchPreparationOffensiveFormationsDefinition>();
  const std::int64_t franchiseId = FranchiseId();
  auto activeRead = _activeTacticsIdsGetAction->ProcessAsync(franchiseId);
  auto presetsRead = _offenseTacticsGetAllByFranchiseAction->ProcessAsync(franchiseId);
  auto reads = Engine::WhenAll(std::move(activeRead), std::move(presetsRead));
  auto [active, presets] = co_await reads;
  co_return Score(active ? ActiveFormationCount(presets, active->offenseTacticsId) : 0);
}

void MatchPreparationOffensiveFormationsDefinition::Constructor(
    std::shared_ptr<Playbook::IActiveTacticsIdsGetAction> activeTacticsIdsGetAction,
    std::shared_ptr<Playbook::IOffenseTacticsGetAllByFranchiseAction> offenseTacticsGetAllByFranchiseAction) {
  _activeTacticsIdsGetAction = std::move(activeTacticsIdsGetAction);
  _offenseTacticsGetAllByFranchiseAction = std::move(offenseTacticsGetAllByFranchiseAction);
}

void MatchPreparationOffensiveFormationsDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  MatchPreparationDefinition::CollectInjectionMethods(methods);
  methods.Add(&MatchPreparationOffensiveFormationsDefinition::Constructor);
}

// ---- Fitness ----------------------------------------------------------------------------------

Engine::Task<std::int32_t> MatchPreparationFitnessDefinition::CalculateAsync() {
  // Takes one point off the step's value for each roster player whose fitness is below the
  // threshold.
  auto self = SharedAs<MatchPreparationFitnessDefinition>();
  // Main thread: the calculator reads the clock and its settings, the source may send a request.
  auto calculator = _calculator;
  // A calculator already set on the step takes precedence. The one from the container goes into
  // the local only, so it is resolved again on the next run.
  if (!calculator) calculator = Orvex::Core::DependencyContainer::Instance().Resolve<Training::IPlayerFitnessCalculator>();
  // A null list is accepted and leaves nobody to count, which gives the full value.
  auto players = co_await _userPlayerDataSource->GetAllAsync();
  const std::int64_t threshold = SettingValue(_fitnessThreshold);
  std::vector<std::int32_t> fitness;
  if (players)
    for (const auto& player : *players)
      if (player && player->location == Players::UserPlayer::Location::Roster)
        fitness.push_back(calculator->Calculate(player->fitnessReplenishedTimestamp));

  // From here to the switch back only the local figures and the threshold are used. Reading the
  // players or the step's fields in this stretch would share them between threads.
  co_await Engine::SwitchToWorker();
  // The comparison is strict: a player exactly at the threshold is fit.
  const auto unfit = std::count_if(fitness.begin(), fitness.end(), [threshold](std::int32_t figure) { return figure < threshold; });
  co_await Engine::SwitchToMain();

  // With a value of 20, 3 unfit players leave 17 points; 25 unfit players would give -5, which is
  // clamped to 0.
  const std::int32_t points = ClampToValue(static_cast<std::int64_t>(value) - unfit);
  // The text gets the real number of unfit players, not the points lost, so it can exceed the
  // step's value.
  _localizationParameters = DescriptionData{Engine::FormatArg(static_cast<std::int32_t>(unfit))};
  currentValue = points;
  co_return points;
}

void MatchPreparationFitnessDefinition::Constructor(std::shared_ptr<Players::IUserPlayerDataSource> userPlayerDataSource) {
  _userPlayerDataSource = std::move(userPlayerDataSource);
}

void MatchPreparationFitnessDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  MatchPreparationDefinition::CollectInjectionMethods(methods);
  methods.Add(&MatchPreparationFitnessDefinition::Constructor);
}

// The base call reads the shared fields; only the threshold's identifier is added here.
void MatchPreparationFitnessDefinition::Deserialize(const Engine::AssetReader& fields) {
  MatchPreparationDefinition::Deserialize(fields);
  _fitnessThreshold = ReadSetting(fields, "_fitnessThreshold");
}

// ---- Focus ------------------------------------------------------------------------------------

std::string MatchPreparationFocusDefinition::CutToTwoDecimalsText(float figure) {
  // Cuts toward zero and does not round, so the text never shows more than was reached: 12.349
  // becomes 12.34, not 12.35.
  const float cut = std::trunc(figure * 100.0f) / 100.0f;
  char buffer[32];
  // Writes the shortest form that reads back as the same float, independent of the locale and
  // without padding zeros: 12.5 gives "12.5" and 7 gives "7". No terminator is written, hence the
  // string is built from the two pointers.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, cut);
  return std::string(buffer, written.ptr);
}

// The share of the threshold reached, times the step's value. The result is not limited here:
// focus 60 against threshold 50 with a value of 20 gives 24, and the caller clamps it.
std::int64_t MatchPreparationFocusDefinition::Points(float scaledFocus, float scaledThreshold, std::int32_t value) {
  // Avoids a division by zero. A zero threshold scores nothing, rather than counting as reached.
  if (scaledThreshold == 0.0f) return 0;
  // std::round rounds halves away from zero.
  const double rounded = std::round(static_cast<double>(scaledFocus) * 100.0) / 100.0;
  // Focus is rounded to two decimals before the division, and the points are then rounded down.
  // For example, 33.333 becomes 33.33, and 33.33 / 50 * 20 = 13.332 gives 13 points.
  return static_cast<std::int64_t>(std::floor(rounded / static_cast<double>(scaledThreshold) * value));
}

Engine::Task<std::int32_t> MatchPreparationFocusDefinition::CalculateAsync() {
  // Scores focus in proportion to a threshold, with both figures put through the same scaling so
  // that the ratio and the two texts use one unit.
  auto self = SharedAs<MatchPreparationFocusDefinition>();
  // Main thread: the session variable and the settings collection.
  const auto strength = _userStrength ? _userStrength->current() : nullptr;
  // Without a strength record focus counts as 0; the step still runs and shows its threshold.
  const float focus = strength ? strength->focus : 0.0f;
  const auto threshold = static_cast<float>(SettingValue(_focusThreshold));
  // Copied before the thread switch so that the worker does not read the member.
  const std::int32_t full = value;

  co_await Engine::SwitchToWorker();
  const float scaledFocus = Training::PlayerTrainingFocusConversionCalculator::GetScaledFocus(focus);
  const float scaledThreshold = Training::PlayerTrainingFocusConversionCalculator::GetScaledFocus(threshold);
  std::string focusText = CutToTwoDecimalsText(scaledFocus);
  std::string thresholdText = CutToTwoDecimalsText(scaledThreshold);
  const std::int64_t points = Points(scaledFocus, scaledThreshold, full);
  co_await Engine::SwitchToMain();

  const std::int32_t clamped = ClampToValue(points);
  // The texts are moved into the step only after the return to the main thread, where rows read
  // them. The order is fixed for the localized string: reached focus first, threshold second.
  _localizationParameters = DescriptionData{Engine::FormatArg(std::move(focusText)), Engine::FormatArg(std::move(thresholdText))};
  currentValue = clamped;
  co_return clamped;
}

void MatchPreparationFocusDefinition::Constructor(std::shared_ptr<Account::IUserStrength> userStrength) {
  _userStrength = std::move(userStrength);
}

void MatchPreparationFocusDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  MatchPreparationDefinition::CollectInjectionMethods(methods);
  methods.Add(&MatchPreparationFocusDefinition::Constructor);
}

void MatchPreparationFocusDefinition::Deserialize(const Engine::AssetReader& fields) {
  MatchPreparationDefinition::Deserialize(fields);
  _focusThreshold = ReadSetting(fields, "_focusThreshold");
}

// ---- Opponent checked -------------------------------------------------------------------------

Engine::Task<std::int32_t> MatchPreparationOpponentCheckedDefinition::CalculateAsync() {
  // Gives the full value once the stored match id equals that of the upcoming league match, and
  // prepares the parameters for the deep link. A new upcoming match has another id, so the step
  // becomes incomplete again by itself.
  auto self = SharedAs<MatchPreparationOpponentCheckedDefinition>();
  const auto league = _league ? _league->current() : nullptr;
  // Checked before FranchiseId, so a player without a league gets 0 points and no exception.
  if (!league) {
    currentValue = 0;
    co_return 0;
  }
  const std::int64_t franchiseId = FranchiseId();
  auto upcomingRead = _matchInteractor->GetUpcomingMatchAsync(league->id, franchiseId, league->week);
  const auto upcoming = co_await upcomingRead;
  // Having no upcoming match is a normal result worth 0 points, not a failure.
  if (!upcoming.match) {
    currentValue = 0;
    co_return 0;
  }
  const auto& match = *upcoming.match;
  const std::string stored = _playerPrefWrapper ? _playerPrefWrapper->GetString(Modes::VNTMatchConstants::prepMatchId, "") : std::string();
  // Both sides are decimal text from std::to_string, as written by GetDeeplinkData; changing the
  // format in one place would stop the ids from matching.
  const std::int32_t points = stored == std::to_string(match.id) ? value : 0;
  // The same dictionary is refilled, not replaced, so anyone who still holds the pointer from
  // GetDeeplinkData sees the new entries.
  _deeplinkParameters->Clear();
  _deeplinkParameters->Set("matchId", Value(match.id));
  _deeplinkParameters->Set("franchiseId", Value(match.awayFranchiseId));
  _deeplinkParameters->Set("otherFranchiseId", Value(match.homeFranchiseId));
  _deeplinkParameters->Set("matchType", Value(Modes::MatchMode::League));
  currentValue = points;
  co_return points;
}

// Not a plain getter: it also stores the match id as the one looked at, which earns this step its
// points in the next calculation. Call it only when the link is really being opened, not to
// inspect the parameters.
std::shared_ptr<Dictionary> MatchPreparationOpponentCheckedDefinition::GetDeeplinkData() {
  Value matchId;
  if (_playerPrefWrapper && _deeplinkParameters->TryGetValue("matchId", matchId))
    _playerPrefWrapper->SetString(Modes::VNTMatchConstants::prepMatchId, std::to_string(matchId.As<std::int64_t>()));
  return _deeplinkParameters;
}

// The matchId entry appears when a calculation has found an upcoming match; before that the button
// does nothing.
bool MatchPreparationOpponentCheckedDefinition::CanOpenDeeplink() { return _deeplinkParameters->ContainsKey("matchId"); }

// Reacts when a screen with the league comparison view has loaded. By then a click on this step
// has stored the match id, so the new calculation can count it. Other screens are ignored, which
// spares a full recalculation on each screen change.
void MatchPreparationOpponentCheckedDefinition::OnMessage(const Orvex::Presentation::UIViewControllerLoadedMessage& message) {
  if (!message.viewController) return;
  if (std::dynamic_pointer_cast<Leagues::IFranchiseLeagueCompareView>(message.viewController->baseView())) Recalculate();
}

void MatchPreparationOpponentCheckedDefinition::Constructor(std::shared_ptr<Leagues::IMatchInteractor> matchInteractor) {
  _matchInteractor = std::move(matchInteractor);
}

void MatchPreparationOpponentCheckedDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  MatchPreparationDefinition::CollectInjectionMethods(methods);
  methods.Add(&MatchPreparationOpponentCheckedDefinition::Constructor);
}

// ---- Starters ---------------------------------------------------------------------------------

bool MatchPreparationStartersAreBestPlayersDefinition::HasBetterCandidate(const Players::UserPlayerWithContentList& players) {
  using Location = Players::UserPlayer::Location;
  // Both lists point into the caller's list, so they are valid only as long as it is unchanged.
  std::vector<const Players::UserPlayerWithContent*> roster, candidates;
  for (const auto& pair : players)
    if (std::get<0>(pair) && std::get<1>(pair) && std::get<0>(pair)->location == Location::Roster) roster.push_back(&pair);
  for (const auto& pair : players) {
    const auto& owned = std::get<0>(pair);
    const auto& card = std::get<1>(pair);
    if (!owned || !card || owned->location != Location::Collection) continue;
    // A card whose mainId is already on the roster is no candidate, even if the copy in the
    // collection has a higher rating.
    const bool onRoster = std::any_of(roster.begin(), roster.end(), [&card](const auto* r) { return std::get<1>(*r)->mainId == card->mainId; });
    if (!onRoster) candidates.push_back(&pair);
  }
  // Compares every roster player, whether or not a lineup uses them. One player with a better
  // candidate in the same position is enough: roster 80 against candidate 81 gives true, 80
  // against 80 does not. An empty roster gives false.
  for (const auto* r : roster) {
    const auto& rosterCard = std::get<1>(*r);
    for (const auto* c : candidates) {
      const auto& candidateCard = std::get<1>(*c);
      if (candidateCard->position == rosterCard->position && OverallRating(candidateCard) > OverallRating(rosterCard)) return true;
    }
  }
  return false;
}

Engine::Task<std::int32_t> MatchPreparationStartersAreBestPlayersDefinition::CalculateAsync() {
  auto self = SharedAs<MatchPreparationStartersAreBestPlayersDefinition>();
  // Main thread: the action reads through cached sources.
  auto playersRead = _userPlayerGetAllWithContentAction->ProcessAsync();
  const auto players = co_await playersRead;
  const std::int32_t full = value;

  // The check compares roster and candidates pair by pair, so its cost grows with the product of
  // the two; the worker keeps that off the main thread.
  co_await Engine::SwitchToWorker();
  const bool fails = HasBetterCandidate(players);
  co_await Engine::SwitchToMain();

  // There is no partial score, however many roster players could be replaced. No description
  // arguments are set either.
  const std::int32_t points = fails ? 0 : full;
  currentValue = points;
  co_return points;
}

void MatchPreparationStartersAreBestPlayersDefinition::Constructor(
    std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllWithContentAction) {
  _userPlayerGetAllWithContentAction = std::move(userPlayerGetAllWithContentAction);
}

void MatchPreparationStartersAreBestPlayersDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  MatchPreparationDefinition::CollectInjectionMethods(methods);
  methods.Add(&MatchPreparationStartersAreBestPlayersDefinition::Constructor);
}

// ---- Collection -------------------------------------------------------------------------------

void MatchPreparationDefinitionCollection::Init() {
  // Gives each step its dependencies and its place on the message bus. Empty slots are skipped
  // here and in CalculateAsync.
  for (const auto& definition : definitions)
    if (definition) definition->Init();
}

// Runs all steps and raises one event with their sum. If a step throws, the await rethrows it and
// no event is raised, though steps that finished may already hold new points.
Engine::Task<void> MatchPreparationDefinitionCollection::CalculateAsync() {
  auto self = SharedAs<MatchPreparationDefinitionCollection>();
  std::vector<Engine::Task<std::int32_t>> steps;
  steps.reserve(definitions.size());
  for (const auto& definition : definitions)
    if (definition) steps.push_back(definition->CalculateAsync());
  auto all = Engine::WhenAll(std::move(steps));
  const auto points = co_await all;
  std::int32_t percentage = 0;
  // A plain sum with no scaling or upper limit: steps giving 20, 15, 0 and 25 make 60. It reads as
  // a percentage only if the values in the assets add up to 100.
  for (const std::int32_t step : points) percentage += step;
  onPreparationPercentageChanged.Raise(percentage);
}

// Nobody waits for this run; listeners learn of its result through the event.
void MatchPreparationDefinitionCollection::OnPreparationChanged() { CalculateAsync().Forget(); }

const MatchPreparationDefinitionCollection::Threshold* MatchPreparationDefinitionCollection::GetThresholdByPercentage(
    std::int32_t percentage) const {
  // Both ends belong to the band and the first match wins: with bands 0-50 and 50-100, a total of
  // 50 gets the first. Totals in a gap give null. The pointer refers into the list, so it must not
  // be kept across a new Deserialize.
  for (const auto& threshold : thresholds)
    if (threshold.min <= percentage && percentage <= threshold.max) return &threshold;
  return nullptr;
}

void MatchPreparationDefinitionCollection::Deserialize(const Engine::AssetReader& fields) {
  // Cleared first, as is the list of bands below, so reading the asset again replaces the entries
  // and does not append to them.
  definitions.clear();
  for (const auto& key : fields.GetStringList("definitions")) {
    auto definition = std::dynamic_pointer_cast<MatchPreparationDefinition>(Orvex::Core::ConfigAssetRegistry::Load(key));
    if (!definition) throw Engine::FormatException("Asset " + fields.Origin() + ": '" + key + "' is no MatchPreparationDefinition.");
    definitions.push_back(std::move(definition));
  }
  thresholds.clear();
  for (const auto& band : fields.GetObjectList("thresholds")) {
    Threshold threshold;
    threshold.min = band.GetInt("min");
    threshold.max = band.GetInt("max");
    threshold.color = Orvex::Content::ReadColor(band, "color");
    threshold.title = Orvex::Content::ReadLocalizedString(band, "title");
    thresholds.push_back(std::move(threshold));
  }
}

// ---- Progress bar -----------------------------------------------------------------------------

void MatchPreparationProgressBarView::Awake() {
  UIView::Awake();
  auto collection = _preparationDefinitionCollection;
  if (!collection) return;
  // Must precede the calculation below, which needs the injected sources.
  collection->Init();
  std::weak_ptr<MatchPreparationProgressBarView> weak = SharedAs<MatchPreparationProgressBarView>();
  // Subscribed before the calculation starts, so its result cannot be missed. The weak pointer
  // keeps the event from extending the view's life, and the check covers a view that is destroyed
  // but still referenced.
  _handlerToken = collection->onPreparationPercentageChanged.Add([weak](std::int32_t percentage) {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleOnPreparationPercentageChanged(percentage);
  });
  _wakeCalculation = collection->CalculateAsync();
  // A failed calculation leaves the bar as it was; the failure goes to the log.
  _wakeCalculation.Forget();
}

void MatchPreparationProgressBarView::OnDestroy() {
  // The collection is a shared asset that can outlive this view, so the handler has to be taken
  // off it.
  if (_handlerToken && _preparationDefinitionCollection) _preparationDefinitionCollection->onPreparationPercentageChanged.Remove(*_handlerToken);
  _handlerToken.reset();
  UIView::OnDestroy();
}

void MatchPreparationProgressBarView::HandleOnPreparationPercentageChanged(std::int32_t percentage) {
  if (!_preparationDefinitionCollection) return;
  const auto* band = _preparationDefinitionCollection->GetThresholdByPercentage(percentage);
  // A total outside all bands changes nothing, not even the percentage text, so the parts of the
  // bar always belong to the same total.
  if (!band) return;
  if (auto* fill = _fillGraphic.get()) fill->SetColor(band->color);
  if (auto* bar = _progressBar.get()) bar->SetValue(static_cast<float>(percentage), false, false);
  if (auto* text = _prepOverallTextView.get()) {
    // The band's title is localized first and then inserted as the single argument of the overall
    // text. It needs a named variable because the span only refers to it.
    const Engine::FormatArg title(band->title.GetLocalizedString());
    text->SetText(_prepOverallLocalizedString.GetLocalizedString(std::span(&title, 1)));
  }
  if (auto* text = _prepPercentageTextView.get()) text->SetText(std::to_string(percentage) + "%");
}

// ---- Step row ---------------------------------------------------------------------------------

void MatchPreparationStepView::Constructor(std::shared_ptr<Orvex::Presentation::UINavigationController> navigationController) {
  _navigationController = std::move(navigationController);
}

void MatchPreparationStepView::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  IInjectable::CollectInjectionMethods(methods);
  methods.Add(&MatchPreparationStepView::Constructor);
}

void MatchPreparationStepView::Awake() {
  UIView::Awake();
  // The navigation controller arrives here; a click handled without it would find no stack to open
  // the screen on.
  Orvex::Core::InjectionUtils::HandleConstructorInjection(*this);
  if (auto* button = _deeplinkButton.get()) {
    std::weak_ptr<MatchPreparationStepView> weak = SharedAs<MatchPreparationStepView>();
    _clickToken = button->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleOnDeeplinkButtonClicked();
    });
  }
  // A row without a step keeps its button subscription, but the click handler returns early for
  // it.
  if (!_definition) return;
  // The row shows the last finished calculation and does not follow later ones.
  const bool complete = _definition->currentValue >= _definition->value;
  // Taken by reference because the span below views the step's own arguments and does not copy
  // them.
  const auto& arguments = _definition->GetDescriptionData();
  const std::span<const Engine::FormatArg> parameters =
      arguments ? std::span<const Engine::FormatArg>(*arguments) : std::span<const Engine::FormatArg>();
  if (auto* text = _descriptionTextView.get())
    text->SetText((complete ? _definition->completedLocalization : _definition->descriptionLocalization).GetLocalizedString(parameters));
  auto* buttonGroup = _deeplinkButton.get() ? _deeplinkButton->rootCanvasGroup() : nullptr;
  auto* completedGroup = _completedCanvasGroup.get();
  using Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup;
  using Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup;
  // Exactly one of the two is enabled: the button while something is left to do, the completed
  // mark afterwards. A partial score such as 17 of 20 still counts as incomplete.
  if (complete) {
    if (buttonGroup) DisableCanvasGroup(*buttonGroup, false);
    if (completedGroup) EnableCanvasGroup(*completedGroup, false);
  } else {
    if (buttonGroup) EnableCanvasGroup(*buttonGroup, false);
    if (completedGroup) DisableCanvasGroup(*completedGroup, false);
  }
  if (auto* text = _ctaTextView.get()) text->SetText(_definition->ctaLocalization.GetLocalizedString());
}

void MatchPreparationStepView::OnDestroy() {
  // The button may already be gone when the row is destroyed; then there is nothing to unsubscribe
  // from.
  if (_clickToken)
    if (auto* button = _deeplinkButton.get()) button->onClick.Remove(*_clickToken);
  _clickToken.reset();
  UIView::OnDestroy();
}

// Opens the screen for the step. Fetching the parameters can have effects of its own, as in the
// opponent step, so this belongs to a real click.
void MatchPreparationStepView::HandleOnDeeplinkButtonClicked() {
  if (!_definition || !_definition->deeplink) return;
  auto data = _definition->GetDeeplinkData();
  if (!_definition->CanOpenDeeplink()) return;
  // The screen arrives through a callback, possibly after this row is gone. The callback therefore
  // captures no row: it holds the step strongly and the navigation weakly, and drops the screen if
  // the navigation has ended.
  std::weak_ptr<Orvex::Presentation::UINavigationController> navigation = _navigationController;
  auto definition = _definition;
  _definition->deeplink->CreateViewController(
      [navigation, definition](std::shared_ptr<Orvex::Presentation::UIViewController> screen) {
        auto stack = navigation.lock();
        if (!screen || !stack) return;
        screen->SetContext(definition->GetDeeplinkData());
        Orvex::Presentation::UINavigationController::ViewControllerList next;
        // Keeps only the bottom screen and puts the new one on top: root, A, B becomes root,
        // screen. Going back thus leads to the root. An empty stack gets the new screen alone.
        if (!stack->allViewControllers().empty()) next.push_back(stack->allViewControllers().front());
        next.push_back(std::move(screen));
        stack->Set(std::move(next), true);
      },
      data);
}

// Has to run before a preparation collection is loaded, because its Deserialize loads each step by
// key through this registry. A new kind of step needs its own line here.
void RegisterMatchPreparationAssetTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  // The steps name the screens their buttons open as deep-link assets.
  Orvex::Presentation::RegisterDeeplinkAssetType();
  ConfigAssetRegistry::RegisterType<MatchPreparationDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<MatchPreparationDefensiveFormationsDefinition>();
  ConfigAssetRegistry::RegisterType<MatchPreparationOffensiveFormationsDefinition>();
  ConfigAssetRegistry::RegisterType<MatchPreparationFitnessDefinition>();
  ConfigAssetRegistry::RegisterType<MatchPreparationFocusDefinition>();
  ConfigAssetRegistry::RegisterType<MatchPreparationOpponentCheckedDefinition>();
  ConfigAssetRegistry::RegisterType<MatchPreparationStartersAreBestPlayersDefinition>();
}

}  // namespace VNT::Match
