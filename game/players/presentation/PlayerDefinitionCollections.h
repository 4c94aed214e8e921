#pragma once
// The designers' localized player names: position names (title and abbreviation), the titles of
// a sub-rating slot per position, and the rating descriptions per position. Each collection is a
// configuration asset whose list is indexed by the Player::Position number (entry 0 belongs to
// Unknown, 1 to QB ... 14 to P); the data files hold one entry per position:
//
//   PlayerLocalizedPositionCollection      "playerPositionDefinitions": [{"title", "abbreviation"}]
//   PlayerLocalizedRatingTitleCollection   "localizedRatingDefinition": [{"title", "abbreviation"}]
//   PlayerLocalizedRatingDescriptionCollection  "ratingDescriptionDefinitions": [{"description"}]
//
// (each localization {"table", "key"}). A position without its entry answers an empty reference,
// and the collection logs it the first time for that position, so a short list shows blank names
// instead of failing every card it draws. Read on the main thread.
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/players/data/Player.h"

namespace VNT::Players {

enum class PlayerLocalizationType : std::int32_t { Title = 0, Abbreviation = 1 };

class IPlayerPositionCollection {
 public:
  virtual ~IPlayerPositionCollection() = default;
  virtual Engine::LocalizedString GetPositionLocalization(Player::Position position, PlayerLocalizationType type) = 0;
};

struct PlayerLocalizedPositionDefinition {
  Engine::LocalizedString title;
  Engine::LocalizedString abbreviation;
};

class PlayerLocalizedPositionCollection : public Orvex::Core::BaseConfigAsset, public IPlayerPositionCollection {
 public:
  using Interfaces = Orvex::Core::Deps<IPlayerPositionCollection>;

  std::vector<PlayerLocalizedPositionDefinition> playerPositionDefinitions;

  // The entry's abbreviation for Abbreviation, else its title.
  Engine::LocalizedString GetPositionLocalization(Player::Position position, PlayerLocalizationType type) override;
  void Deserialize(const Engine::AssetReader& fields) override;

 private:
  std::set<std::int32_t> _reportedMissing;
};

struct PlayerLocalizedRatingTitleDefinition {
  Engine::LocalizedString title;
  Engine::LocalizedString abbreviation;
};

// One sub-rating slot: per position the title of that position's first (second, third) sub-rating.
class PlayerLocalizedRatingTitleCollection : public Orvex::Core::BaseConfigAsset {
 public:
  std::vector<PlayerLocalizedRatingTitleDefinition> localizedRatingDefinition;

  // The entry's title for Title, its abbreviation otherwise.
  Engine::LocalizedString GetLocalization(Player::Position position, PlayerLocalizationType type);
  void Deserialize(const Engine::AssetReader& fields) override;

 private:
  std::set<std::int32_t> _reportedMissing;
};

struct PlayerLocalizedRatingDescriptionDefinition {
  Engine::LocalizedString description;
};

class PlayerLocalizedRatingDescriptionCollection : public Orvex::Core::BaseConfigAsset {
 public:
  std::vector<PlayerLocalizedRatingDescriptionDefinition> ratingDescriptionDefinitions;

  Engine::LocalizedString GetLocalization(Player::Position position);
  void Deserialize(const Engine::AssetReader& fields) override;

 private:
  std::set<std::int32_t> _reportedMissing;
};

// Makes the three collections readable from data files.
void RegisterPlayerDefinitionAssetTypes();

}  // namespace VNT::Players
