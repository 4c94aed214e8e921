/*
 * Turns plays and fouls into words: it loads text tables from assets, finds the entry that fits a
 * play's event and called play, or its foul, and picks one of that entry's texts at random.
 * Loading translates enum names in the assets into values through the name arrays, and the public
 * name functions read the same arrays the other way. Explanation and penalty lookups return a
 * localized string for the caller to format, while the commentator lookup also fills in player
 * names and yards. Lookups leave the loaded lists unchanged, so the lists must be deserialized
 * first. Entry order matters, because the first match ends each search.
 */
#include "game/match/presentation/MatchPlayTexts.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedStringDatabase.h"
#include "engine/text/StringTable.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/foundation/IEnumerableExtensions.h"

namespace VNT::Match {

namespace {

// The position in each of these arrays is the enum's numeric value, so the order must follow the
// enum: Touchdown stands at 3 and TouchBack at 16. Moving a name changes both what assets load as
// and what the name functions return.
constexpr std::array<std::string_view, 18> kEventNames = {
    "Unknown",   "IncompletePass", "CompletePass",  "Touchdown",      "SucceededOnePointConversion", "SucceededTwoPointConversion",
    "FailedOnePointConversion", "FailedTwoPointConversion", "FieldGoalScored", "BallDowned", "Interception", "FieldGoalMissed",
    "Tackle",    "Fumble",         "OpponentFumble", "Sack",           "TouchBack",                   "OpponentTouchdown"};
// The empty name at 0 marks a value without a name. It prints as "0" and can't be written in an
// asset.
constexpr std::array<std::string_view, 11> kStrategyNames = {
    "",  "ShortPass", "MediumPass", "LongPass", "Run", "Kickoff", "FieldGoal", "Punt", "OnePointConversion",
    "TwoPointConversionPass", "TwoPointConversionRush"};
constexpr std::array<std::string_view, 12> kRoleNames = {"",       "Receiver", "Interceptor", "Passer", "Kicker", "Runner",
                                                         "Tackler", "Punter",  "Sacker",      "Fumbler", "FumbleRecoverer",
                                                         "Returner"};
constexpr std::array<std::string_view, 20> kFoulNames = {
    "Unknown", "OffensiveHolding", "OffensiveUnnecessaryRoughness", "IllegalBlockAboveTheWaist", "IllegalUseOfHands",
    "ChopBlock", "OffensiveTripping", "OffensivePassInterference", "FalseStart", "IllegalMotion", "IllegalShift",
    "DefensiveUnnecessaryRoughness", "Offside", "FaceMask", "HorseCollarTackle", "DefensiveTripping", "DefensiveHolding",
    "RoughingThePasser", "IllegalContact", "DefensivePassInterference"};

template <std::size_t N>
std::string NameIn(const std::array<std::string_view, N>& names, std::int32_t value) {
  // The sign is tested before the cast, since a negative value would turn into a huge index. A
  // value outside the array or with an empty name falls through to its number, so strategy 0 gives
  // "0" and 25 gives "25".
  if (value >= 0 && static_cast<std::size_t>(value) < N && !names[static_cast<std::size_t>(value)].empty())
    return std::string(names[static_cast<std::size_t>(value)]);
  return std::to_string(value);
}

// Matches the exact spelling, including case. Digits are refused too, so the number NameIn falls
// back to can't be read back in.
template <class TEnum, std::size_t N>
TEnum ParseName(const std::array<std::string_view, N>& names, const std::string& text, const Engine::AssetReader& fields,
                const char* field) {
  for (std::size_t i = 0; i < N; ++i)
    if (!names[i].empty() && names[i] == text) return static_cast<TEnum>(i);
  throw Engine::FormatException("The field '" + std::string(field) + "' of " + fields.Origin() + " names no member: '" + text + "'.");
}

template <class TEnum, std::size_t N>
TEnum ReadEnum(const Engine::AssetReader& fields, const char* field, const std::array<std::string_view, N>& names, TEnum fallback) {
  // Only an absent field gets the fallback. A field that is present with an unknown name throws,
  // so a typing error isn't loaded as Unknown.
  if (!fields.Has(field)) return fallback;
  return ParseName<TEnum>(names, fields.GetString(field), fields, field);
}

// An empty result is meaningful: Matches takes it as every called play.
std::vector<StrategyType> ReadStrategies(const Engine::AssetReader& fields, const char* field) {
  std::vector<StrategyType> strategies;
  for (const auto& name : fields.GetStringList(field)) strategies.push_back(ParseName<StrategyType>(kStrategyNames, name, fields, field));
  return strategies;
}

Engine::LocalizedString ReadReference(const Engine::AssetReader& reference) {
  auto table = reference.GetString("table");
  // An empty table name is let through as a reference that isn't set; a filled one has to pass the
  // name check. The key isn't checked here.
  if (!table.empty() && !Engine::LocalizedStringDatabase::IsTableName(table))
    throw Engine::FormatException("A localized string of " + reference.Origin() + " names no string table.");
  return Engine::LocalizedString(std::move(table), reference.GetString("key"));
}

std::vector<Engine::LocalizedString> ReadReferences(const Engine::AssetReader& fields, const char* field) {
  std::vector<Engine::LocalizedString> list;
  for (const auto& reference : fields.GetObjectList(field)) list.push_back(ReadReference(reference));
  return list;
}

// The event must be equal, and the called play must be in the list unless the list is empty. An
// entry for Touchdown with ShortPass and LongPass fits a LongPass touchdown but not one from a
// Run.
bool Matches(EventType entryEvent, const std::vector<StrategyType>& strategies, EventType eventType, StrategyType strategyType) {
  return entryEvent == eventType &&
         (strategies.empty() || std::find(strategies.begin(), strategies.end(), strategyType) != strategies.end());
}

// The result points into the given list, so it holds only while that list is unchanged. Callers in
// this code copy the text or use it at once.
template <class T>
const T* Pick(const std::vector<T>& list) {
  if (list.empty()) return nullptr;
  // The size is capped before the cast so that it fits the signed range. The indexing relies on
  // Range leaving out its upper bound: with three texts it asks for 0 to 3 and must get 0, 1 or 2.
  const auto index = Orvex::Core::Extensions::SharedRandom::Range(0, static_cast<std::int32_t>(std::min<std::size_t>(list.size(), INT32_MAX)));
  return &list[static_cast<std::size_t>(index)];
}

std::vector<MatchPlayCommentatorTextCollection::TextData> ReadTextData(const Engine::AssetReader& fields, const char* field) {
  std::vector<MatchPlayCommentatorTextCollection::TextData> list;
  for (const auto& entry : fields.GetObjectList(field)) {
    MatchPlayCommentatorTextCollection::TextData data;
    data.name = entry.GetString("name");
    data.eventType = ReadEnum(entry, "eventType", kEventNames, EventType::Unknown);
    data.strategyTypes = ReadStrategies(entry, "strategyTypes");
    data.localizations = ReadReferences(entry, "localizations");
    list.push_back(std::move(data));
  }
  return list;
}

}  // namespace

std::string EventTypeName(EventType type) { return NameIn(kEventNames, static_cast<std::int32_t>(type)); }
std::string StrategyTypeName(StrategyType type) { return NameIn(kStrategyNames, static_cast<std::int32_t>(type)); }
std::string RoleName(Role role) { return NameIn(kRoleNames, static_cast<std::int32_t>(role)); }
std::string FoulTypeName(FoulType type) { return NameIn(kFoulNames, static_cast<std::int32_t>(type)); }

// A missing player or one without content gives an empty name, so a text with an unfilled role
// still formats, with a gap where the name would be.
std::string PlayerName(const Players::UserPlayerViewModelPtr& player) {
  return player && player->content ? player->content->fullName : std::string();
}
std::string PlayerName(const MatchPlayViewModel& play, Role role) { return PlayerName(play.PlayerOf(role)); }

// Reads the table entry's value directly, without passing it through formatting, so placeholders
// in it would stay visible. An empty reference gives an empty text; a missing table or entry gives
// the database's missing-translation text.
std::string UnformattedText(const Engine::LocalizedString& localization) {
  if (localization.IsEmpty()) return {};
  auto& database = Engine::LocalizationSettings::StringDatabase();
  if (const auto table = database.GetTable(localization.TableReference()))
    if (const auto* entry = table->GetEntry(localization.TableEntryReference())) return entry->Value();
  return Engine::LocalizedStringDatabase::MissingTranslationText(localization.TableReference(), localization.TableEntryReference());
}

// ---- explanations ----

std::optional<Engine::LocalizedString> MatchPlayExplanationTextCollection::GetMatchEventExplanationLocalization(
    EventType eventType, StrategyType strategyType) const {
  // The first matching entry decides, even when it has no texts: the search then ends with
  // nothing. An entry with an empty strategy list therefore hides later entries for the same
  // event, so the specific ones belong before it.
  for (const auto& entry : _data) {
    if (!Matches(entry.eventType, entry.strategyTypes, eventType, strategyType)) continue;
    if (const auto* picked = Pick(entry.localizations)) return *picked;
    return std::nullopt;
  }
  return std::nullopt;
}

// Clearing first makes a repeated load replace the entries rather than add to them.
void MatchPlayExplanationTextCollection::Deserialize(const Engine::AssetReader& fields) {
  _data.clear();
  for (const auto& entry : fields.GetObjectList("_data")) {
    Data data;
    data.name = entry.GetString("name");
    data.eventType = ReadEnum(entry, "eventType", kEventNames, EventType::Unknown);
    data.strategyTypes = ReadStrategies(entry, "strategyTypes");
    data.localizations = ReadReferences(entry, "localizations");
    _data.push_back(std::move(data));
  }
}

// ---- penalties ----

const MatchPlayPenaltyTextCollection::Data* MatchPlayPenaltyTextCollection::Find(FoulType foulType) const {
  // With two entries for one foul, the earlier one is used. The pointer is into _data and lasts
  // until the next load.
  for (const auto& entry : _data)
    if (entry.foulType == foulType) return &entry;
  return nullptr;
}

// Each call picks anew, so asking twice for the same foul may give two different wordings.
std::optional<Engine::LocalizedString> MatchPlayPenaltyTextCollection::GetPenaltyExplanationLocalization(FoulType foulType) const {
  const auto* entry = Find(foulType);
  if (!entry) return std::nullopt;
  if (const auto* picked = Pick(entry->localizations)) return *picked;
  return std::nullopt;
}

std::optional<Engine::LocalizedString> MatchPlayPenaltyTextCollection::GetDeclinedPenaltyExplanationLocalization(FoulType foulType) const {
  const auto* entry = Find(foulType);
  // Nothing is returned only when the foul has no entry. An entry's own reference is passed on as
  // it is, even if it is empty.
  return entry ? std::optional(entry->declinedLocalization) : std::nullopt;
}

std::optional<Engine::LocalizedString> MatchPlayPenaltyTextCollection::GetPenaltyTitleLocalization(FoulType foulType) const {
  const auto* entry = Find(foulType);
  return entry ? std::optional(entry->title) : std::nullopt;
}

void MatchPlayPenaltyTextCollection::Deserialize(const Engine::AssetReader& fields) {
  _data.clear();
  for (const auto& entry : fields.GetObjectList("_data")) {
    Data data;
    data.name = entry.GetString("name");
    data.foulType = ReadEnum(entry, "foulType", kFoulNames, FoulType::Unknown);
    data.title = Orvex::Content::ReadLocalizedString(entry, "title");
    data.localizations = ReadReferences(entry, "localizations");
    data.declinedLocalization = Orvex::Content::ReadLocalizedString(entry, "declinedLocalization");
    _data.push_back(std::move(data));
  }
}

// ---- event types ----

void MatchPlayEventTypeDefinition::Deserialize(const Engine::AssetReader& fields) {
  eventType = ReadEnum(fields, "eventType", kEventNames, EventType::Unknown);
  sprite = Orvex::Content::ReadSprite(fields, "sprite");
  localization = Orvex::Content::ReadLocalizedString(fields, "localization");
}

MatchPlayEventTypeDefinitionPtr MatchPlayEventTypeCollection::GetByMatchPlayEventType(EventType eventType) const {
  // Null items are skipped, so a gap in the collection doesn't stop the search.
  for (const auto& item : _items)
    if (item && item->eventType == eventType) return item;
  return nullptr;
}

// ---- commentator ----

std::string MatchPlayCommentatorTextCollection::GetMatchPlayCommentatorLocalization(const MatchPlayViewModel& model,
                                                                                    Phase phase) const {
  const SequencedTextData* entry = nullptr;
  for (const auto& candidate : _sequenceTexts)
    if (Matches(candidate.eventType, candidate.playStrategyTypes, model.eventType, model.playStrategyType)) {
      entry = &candidate;
      break;
    }
  // Post has no line. The check for empty localizations must stay ahead of the pick, whose result
  // is used below without a null test.
  if (!entry || phase == Phase::Post || entry->localizations.empty()) return {};
  const auto* pair = Pick(entry->localizations);
  // Swapped on purpose: the replay asks for Pre as a play starts and shows the during-play line.
  const auto& text = phase == Phase::During ? pair->prePlayText : pair->duringPlayText;
  return FormatLocalization(text, model);
}

// Arguments are passed by position, so their order for each event is a contract with the
// translated texts: an interception gives passer, receiver, interceptor. Changing the order here
// means changing every translation.
std::string MatchPlayCommentatorTextCollection::FormatLocalization(const Engine::LocalizedString& text, const MatchPlayViewModel& model) {
  using Arg = Engine::FormatArg;
  auto name = [&](Role role) { return Arg(PlayerName(model, role)); };
  auto format = [&](std::initializer_list<Arg> args) { return text.GetLocalizedString(args); };
  // TwoPointConversionPass is left out because two-point conversions have their own case below.
  const bool pass = model.playStrategyType == StrategyType::ShortPass || model.playStrategyType == StrategyType::MediumPass ||
                    model.playStrategyType == StrategyType::LongPass;
  switch (model.eventType) {
    case EventType::IncompletePass:
    case EventType::CompletePass: return format({name(Role::Passer), name(Role::Receiver)});
    case EventType::Touchdown:
    case EventType::Fumble:
    case EventType::OpponentFumble:
    case EventType::OpponentTouchdown:
      // After a pass the text gets passer and receiver; after any other called play it gets the
      // runner alone.
      return pass ? format({name(Role::Passer), name(Role::Receiver)}) : format({name(Role::Runner)});
    case EventType::SucceededOnePointConversion:
    case EventType::FailedOnePointConversion:
    case EventType::FieldGoalScored:
    case EventType::FieldGoalMissed: return format({name(Role::Kicker), Arg(model.eventYards)});
    case EventType::SucceededTwoPointConversion:
    case EventType::FailedTwoPointConversion:
      // Only the pass conversion has a name to insert. Other called plays take the text
      // unformatted.
      return model.playStrategyType == StrategyType::TwoPointConversionPass ? format({name(Role::Receiver)}) : UnformattedText(text);
    case EventType::BallDowned: return format({name(Role::Kicker), name(Role::Returner)});
    case EventType::Interception: return format({name(Role::Passer), name(Role::Receiver), name(Role::Interceptor)});
    case EventType::Tackle: return format({name(Role::Runner), name(Role::Tackler)});
    // The empty second argument holds the place a receiver has in the pass texts, keeping the
    // sacker third.
    case EventType::Sack: return format({name(Role::Passer), Arg(std::string()), name(Role::Sacker)});
    case EventType::TouchBack: return format({name(Role::Kicker)});
    default: return UnformattedText(text);
  }
}

std::optional<Engine::LocalizedString> MatchPlayCommentatorTextCollection::GetRandomLocalizedStringFromList(
    const std::vector<TextData>& list, EventType eventType, StrategyType strategyType) {
  for (const auto& entry : list) {
    if (!Matches(entry.eventType, entry.strategyTypes, eventType, strategyType)) continue;
    if (const auto* picked = Pick(entry.localizations)) return *picked;
    return std::nullopt;
  }
  return std::nullopt;
}

// The two halves are drawn independently, so the lines of a pair needn't belong together as those
// in _sequenceTexts do. A half without a match keeps its default reference.
MatchPlayCommentatorTextCollection::SequencedTextData::TextData MatchPlayCommentatorTextCollection::GenerateCustomSequence(
    EventType eventType, StrategyType strategyType) const {
  SequencedTextData::TextData pair;
  if (auto pre = GetRandomLocalizedStringFromList(_prePlayTexts, eventType, strategyType)) pair.prePlayText = *pre;
  if (auto during = GetRandomLocalizedStringFromList(_duringPlayTexts, eventType, strategyType)) pair.duringPlayText = *during;
  return pair;
}

void MatchPlayCommentatorTextCollection::Deserialize(const Engine::AssetReader& fields) {
  _sequenceTexts.clear();
  for (const auto& entry : fields.GetObjectList("_sequenceTexts")) {
    SequencedTextData data;
    data.name = entry.GetString("name");
    // An entry that doesn't give a chance gets 0.5.
    data.chance = entry.GetFloat("chance", 0.5f);
    data.eventType = ReadEnum(entry, "eventType", kEventNames, EventType::Unknown);
    data.playStrategyTypes = ReadStrategies(entry, "playStrategyTypes");
    for (const auto& pair : entry.GetObjectList("localizations")) {
      SequencedTextData::TextData text;
      // Either half of a pair may be absent and then becomes an empty reference, so GetObject is
      // called only for a member that exists.
      text.prePlayText = pair.Has("prePlayText") ? ReadReference(pair.GetObject("prePlayText")) : Engine::LocalizedString();
      text.duringPlayText = pair.Has("duringPlayText") ? ReadReference(pair.GetObject("duringPlayText")) : Engine::LocalizedString();
      data.localizations.push_back(std::move(text));
    }
    _sequenceTexts.push_back(std::move(data));
  }
  _prePlayTexts = ReadTextData(fields, "_prePlayTexts");
  _duringPlayTexts = ReadTextData(fields, "_duringPlayTexts");
}

void RegisterMatchPlayTextAssetTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  ConfigAssetRegistry::RegisterType<MatchPlayExplanationTextCollection>();
  ConfigAssetRegistry::RegisterType<MatchPlayPenaltyTextCollection>();
  ConfigAssetRegistry::RegisterType<MatchPlayEventTypeDefinition>();
  ConfigAssetRegistry::RegisterType<MatchPlayEventTypeCollection>();
  ConfigAssetRegistry::RegisterType<MatchPlayCommentatorTextCollection>();
}

}  // namespace VNT::Match
