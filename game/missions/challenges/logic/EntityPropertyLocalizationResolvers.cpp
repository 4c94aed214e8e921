/*
 * Turns property ids and raw property values into localized text. One resolver looks up a
 * property's name in a list read from its asset; the other chooses by property id how to read the
 * value, parses it and asks the matching collection or one of its own strings for the text. Its
 * Initialize has to run before Resolve, and Deserialize supplies the platoon strings. An id
 * without a match mostly gives an empty string, while malformed numbers throw.
 */
#include "game/missions/challenges/logic/EntityPropertyLocalizationResolvers.h"

#include <limits>
#include <optional>

#include <charconv>

#include "engine/base/Exceptions.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "game/players/presentation/PlayerViewModel.h"

namespace VNT::Missions {

namespace {

// The whole text as a decimal integer of T's range, as the server writes numbers.
template <class T>
T ParseNumber(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars reads past all digits even when the number is too large, so stop == end tells a
  // pure number out of range from one with trailing text. For a 32-bit T, "3000000000" overflows
  // here, while "3000000000x" is a format error below.
  if (error == std::errc::result_out_of_range && stop == end) throw Engine::OverflowException("Value was either too large or too small.");
  // Leading spaces and a plus sign are refused too, since from_chars accepts neither; a minus sign
  // is fine for signed T.
  if (text.empty() || error != std::errc() || stop != end) throw Engine::FormatException();
  return value;
}

// Rarity and quality names sit in the same definition type, so the member pointer picks which one
// is read. A null definition gives an empty string.
std::string Text(const UI::BasePlayerCardRarityDefinitionPtr& definition,
                 Engine::LocalizedString UI::BasePlayerCardRarityDefinition::*name) {
  return definition ? ((*definition).*name).GetLocalizedString() : std::string();
}

// A rarity or quality number; one outside the 32-bit range names no member (and no definition).
template <class E>
std::optional<E> Member(const std::string& text) {
  // Parsed as 64 bits so that the range can be tested before narrowing; a direct cast would turn
  // 4294967297 into 1 and name the wrong member. Text beyond 64 bits still throws.
  const auto number = ParseNumber<std::int64_t>(text);
  if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<E>(static_cast<std::int32_t>(number));
}

}  // namespace

std::string EntityPropertyLocalizationResolver::Resolve(std::int64_t propertyId) {
  // The first entry in list order wins if an id is repeated.
  for (const auto& entry : _propertyLocalizations)
    if (entry.identifier.identifier == propertyId) return entry.localization.GetLocalizedString();
  return {};
}

void EntityPropertyLocalizationResolver::Deserialize(const Engine::AssetReader& fields) {
  // Cleared first, so reading again replaces the entries instead of appending to them.
  _propertyLocalizations.clear();
  for (const auto& entry : fields.GetObjectList("_propertyLocalizations"))
    _propertyLocalizations.push_back(
        {Orvex::Content::PropertyIdentifier(entry.GetLong("identifier")), Orvex::Content::ReadLocalizedString(entry, "localization")});
}

// Stores the collections used by the rarity, quality, franchise and position cases of Resolve.
void EntityPropertyValueLocalizationResolver::Initialize() {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  _positions = container.Resolve<Players::IPlayerPositionCollection>();
  _rarities = container.Resolve<UI::IPlayerRarityDefinitionCollection>();
  _franchises = container.Resolve<Account::IFranchiseDefinitionCollection>();
}

std::string EntityPropertyValueLocalizationResolver::Resolve(std::int64_t propertyId, const std::string& propertyValue) {
  switch (propertyId) {
    case 1:
    case 9: {
      const auto id = ParseNumber<std::int64_t>(propertyValue);
      // Looked up in the container on each call, so this case does not use anything stored by
      // Initialize.
      auto card = Orvex::Core::DependencyContainer::Instance().Resolve<Players::IPlayerViewModelCollection>()->GetByIdentifier(id);
      return card ? card->fullName : std::string();
    }
    case 3: {
      const auto rarity = Member<Orvex::Content::Rarity>(propertyValue);
      return rarity ? Text(_rarities->GetByRarity(*rarity), &UI::BasePlayerCardRarityDefinition::rarityLocalization) : std::string();
    }
    case 5: {
      const auto quality = Member<Orvex::Content::Quality>(propertyValue);
      return quality ? Text(_rarities->GetByQuality(*quality), &UI::BasePlayerCardRarityDefinition::qualityLocalization) : std::string();
    }
    case 6:
      switch (ParseNumber<std::int64_t>(propertyValue)) {
        case 1: return _offensePlatoonLocalizedString.GetLocalizedString();
        case 2: return _defensePlatoonLocalizedString.GetLocalizedString();
        case 3: return _specialPlatoonLocalizedString.GetLocalizedString();
        // Unlike an unknown card or franchise, a platoon number other than 1, 2 or 3 is an error,
        // not an empty string.
        default: throw Engine::ArgumentOutOfRangeException("No platoon " + propertyValue + ".", "propertyValue");
      }
    case 7: {
      // Parsed directly as 32 bits, so a larger number throws OverflowException, where a rarity or
      // quality would give an empty string.
      auto franchise = _franchises->GetById(ParseNumber<std::int32_t>(propertyValue));
      return franchise ? franchise->localizedName.GetLocalizedString() : std::string();
    }
    case 8: {
      const auto position = static_cast<Players::Player::Position>(ParseNumber<std::int64_t>(propertyValue));
      return _positions->GetPositionLocalization(position, Players::PlayerLocalizationType::Title).GetLocalizedString();
    }
    // Other properties show their raw value; it is not parsed, so it need not be a number.
    default: return propertyValue;
  }
}

void EntityPropertyValueLocalizationResolver::Deserialize(const Engine::AssetReader& fields) {
  _offensePlatoonLocalizedString = Orvex::Content::ReadLocalizedString(fields, "_offensePlatoonLocalizedString");
  _defensePlatoonLocalizedString = Orvex::Content::ReadLocalizedString(fields, "_defensePlatoonLocalizedString");
  _specialPlatoonLocalizedString = Orvex::Content::ReadLocalizedString(fields, "_specialPlatoonLocalizedString");
}

void RegisterEntityPropertyResolverAssetTypes() {
  // The check makes repeated calls harmless to a type that is already registered under this name.
  if (!Orvex::Core::ConfigAssetRegistry::IsRegistered("EntityPropertyLocalizationResolver"))
    Orvex::Core::ConfigAssetRegistry::RegisterType<EntityPropertyLocalizationResolver>();
  if (!Orvex::Core::ConfigAssetRegistry::IsRegistered("EntityPropertyValueLocalizationResolver"))
    Orvex::Core::ConfigAssetRegistry::RegisterType<EntityPropertyValueLocalizationResolver>();
}

}  // namespace VNT::Missions
