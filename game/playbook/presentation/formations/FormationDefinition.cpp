/*
 * Loads formation drawings from data files, builds them from content records and finds them by
 * platoon and id. A collection's Deserialize goes through ReadDefinitions, which hands inline
 * elements to FormationDefinition::Deserialize and takes keyed ones from the config asset
 * registry, so both kinds end up as the same shared pointers. The readers put the asset's origin
 * into their error texts, so a failed load tells which data to correct. Configure is the other way
 * in: it resets the spots, whereas UpdateFormation leaves them alone.
 */
#include "game/playbook/presentation/formations/FormationDefinition.h"

#include <string>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/foundation/EnumNames.h"
#include "framework/services/localization/TimeSpanFormatterSettings.h"

namespace VNT::Playbook {

namespace {

// A position by name or number; an absent field is Unknown, any other text fails the load.
Position ReadPosition(const Engine::AssetReader& fields, const std::string& field) {
  if (!fields.Has(field)) return Position::Unknown;
  std::string text;
  try {
    text = fields.GetString(field);
  } catch (const Engine::FormatException&) {
    // A number takes the same path as text: 0 becomes "0" and is caught by the next test, other
    // numbers go to ParsePositionKey as digits.
    text = std::to_string(fields.GetInt(field));
  }
  if (text == "0" || text == "Unknown") return Position::Unknown;
  const auto position = ParsePositionKey(text);
  if (!position) throw Engine::FormatException("Asset " + fields.Origin() + ": '" + text + "' names no position.");
  return *position;
}

Platoon ReadPlatoon(const Engine::AssetReader& fields, const std::string& field) {
  if (!fields.Has(field)) return Platoon::Unknown;
  std::optional<Platoon> platoon;
  std::string text;
  try {
    text = fields.GetString(field);
    platoon = Orvex::Core::TryParseName<Platoon>(text, false);
  } catch (const Engine::FormatException&) {
    const std::int32_t number = fields.GetInt(field);
    text = std::to_string(number);
    // Only a number that the enum defines is cast, so a stray one leaves `platoon` empty and fails
    // below like a misspelt name.
    if (Orvex::Core::IsDefined<Platoon>(number)) platoon = static_cast<Platoon>(number);
  }
  if (!platoon) throw Engine::FormatException("Asset " + fields.Origin() + ": '" + text + "' names no platoon.");
  return *platoon;
}

std::vector<FormationDefinitionPtr> ReadDefinitions(const Engine::AssetReader& fields, const std::string& field) {
  std::vector<FormationDefinitionPtr> out;
  for (const auto& element : fields.GetElements(field)) {
    FormationDefinitionPtr definition;
    if (element.key) {
      definition = std::dynamic_pointer_cast<FormationDefinition>(Orvex::Core::ConfigAssetRegistry::Load(*element.key));
      // The cast gives null for an asset of another type as well as for a null asset, so both fail
      // here.
      if (!definition)
        throw Engine::FormatException("Asset " + fields.Origin() + ": '" + *element.key + "' is no FormationDefinition.");
    } else {
      definition = std::make_shared<FormationDefinition>();
      definition->Deserialize(*element.object);
    }
    out.push_back(std::move(definition));
  }
  return out;
}

}  // namespace

void FormationDefinition::Configure(const Formation& formation, Platoon formationPlatoon) {
  id = formation.id;
  platoon = formationPlatoon;
  // Drops all spots placed before; to refresh a definition whose layout must survive, call
  // UpdateFormation alone.
  positions.assign(kSpotCount, PositionData{});
  UpdateFormation(formation);
}

void FormationDefinition::UpdateFormation(const Formation& formation) {
  // Cleared first because the loop appends; a second update would otherwise double the limits.
  limits.clear();
  for (const auto& [position, count] : formation.positions) limits.push_back({position, count});
  rushRating = formation.rushRating;
  passRating = formation.passRating;
}

void FormationDefinition::Deserialize(const Engine::AssetReader& fields) {
  title = Orvex::Localization::ReadLocalizedStringReference(fields, "title");
  id = fields.GetInt("id");
  platoon = ReadPlatoon(fields, "platoon");
  positions.clear();
  for (const auto& spot : fields.GetObjectList("positions")) {
    PositionData data;
    const auto coordinates = spot.GetObject("coordinates");
    data.coordinates = {coordinates.GetFloat("x"), coordinates.GetFloat("y")};
    data.position = ReadPosition(spot, "position");
    positions.push_back(data);
  }
  limits.clear();
  for (const auto& entry : fields.GetObjectList("limits"))
    limits.push_back({ReadPosition(entry, "position"), entry.GetInt("limit")});
  rushRating = fields.GetInt("rushRating");
  passRating = fields.GetInt("passRating");
}

const std::vector<FormationDefinitionPtr>& FormationCollection::GetByPlatoon(Platoon platoon) const {
  return platoon == Platoon::Offense ? _offense : _defense;
}

// Null entries are skipped, and an id is matched only within the platoon's own list, so the same
// id may stand in both lists.
FormationDefinitionPtr FormationCollection::Get(Platoon platoon, std::int32_t id) const {
  for (const auto& definition : GetByPlatoon(platoon))
    if (definition && definition->id == id) return definition;
  return nullptr;
}

void FormationCollection::Deserialize(const Engine::AssetReader& fields) {
  _offense = ReadDefinitions(fields, "_offense");
  _defense = ReadDefinitions(fields, "_defense");
}

void RegisterPlaybookAssetTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  ConfigAssetRegistry::RegisterType<FormationDefinition>();
  ConfigAssetRegistry::RegisterType<FormationCollection>();
}

}  // namespace VNT::Playbook
