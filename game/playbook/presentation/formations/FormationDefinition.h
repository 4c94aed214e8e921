#pragma once
// Where each player of a formation stands. The server's formations carry counts only; the
// drawings are designer data: one FormationDefinition per formation, gathered by platoon in a
// FormationCollection (data file "FormationCollection", registered under IFormationCollection).
//
// Data file fields of a definition: "title" {"table","key"}, "id", "platoon" (member name or
// number), "positions" [{"coordinates": {"x","y"} as fractions of the drawing, "position"}],
// "limits" [{"position","limit"}], "rushRating", "passRating"; positions by name ("WR") or
// number. The collection's "_offense" and "_defense" list definitions inline or by asset key.
// A value of the wrong kind, an unknown position or platoon fails the load (FormatException).
//
// GetByPlatoon / Get read `_offense` for Offense and `_defense` for every other platoon (also
// Special and Unknown). Configure(formation, platoon) prepares a definition from a content
// record: 11 spots at (0, 0) of position Unknown for the designer to place, then
// UpdateFormation (limits in the record's order, both ratings). Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "game/playbook/data/Tactics.h"

namespace VNT::Playbook {

using Platoon = Players::Platoon;

class FormationDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  struct PositionData {
    Engine::Vector2 coordinates{};
    Position position = Position::Unknown;
  };
  struct PositionLimit {
    Position position = Position::Unknown;
    std::int32_t limit = 0;
  };

  Engine::LocalizedString title{};
  std::int32_t id = 0;
  Platoon platoon = Platoon::Unknown;
  std::vector<PositionData> positions{};
  std::vector<PositionLimit> limits{};
  std::int32_t rushRating = 0;
  std::int32_t passRating = 0;

  void Configure(const Formation& formation, Platoon formationPlatoon);
  void UpdateFormation(const Formation& formation);

  void Deserialize(const Engine::AssetReader& fields) override;

  static constexpr std::size_t kSpotCount = 11;
};
using FormationDefinitionPtr = std::shared_ptr<FormationDefinition>;

class IFormationCollection {
 public:
  virtual ~IFormationCollection() = default;
  virtual const std::vector<FormationDefinitionPtr>& GetByPlatoon(Platoon platoon) const = 0;
  // The first definition with this id in the platoon's list, or none.
  virtual FormationDefinitionPtr Get(Platoon platoon, std::int32_t id) const = 0;
};

class FormationCollection : public Orvex::Core::BaseConfigAsset, public IFormationCollection {
 public:
  using Interfaces = Orvex::Core::Deps<IFormationCollection>;

  std::vector<FormationDefinitionPtr> _offense;
  std::vector<FormationDefinitionPtr> _defense;

  const std::vector<FormationDefinitionPtr>& GetByPlatoon(Platoon platoon) const override;
  FormationDefinitionPtr Get(Platoon platoon, std::int32_t id) const override;

  void Deserialize(const Engine::AssetReader& fields) override;
};

// Makes the formation drawings readable from data files.
void RegisterPlaybookAssetTypes();

}  // namespace VNT::Playbook
