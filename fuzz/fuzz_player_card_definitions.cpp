// The player cards' designer data on any text: the card rarity definitions (inline or by key), the
// rating badge's levels, the position names and a sub-rating slot's titles. The input is stored as
// "Fuzz.json" (read by whatever type it names) and also read as the fields of each of the four
// collections, and as a typed price (any text parses or fails with FormatException or
// OverflowException).
//
// Reading fails only with FormatException or ArgumentException. A rarity collection read answers
// every lookup with one of its own definitions or none, the exact lookups only with a definition
// that matches; a level lookup answers the style of an entry whose limit the value reaches; the
// name collections answer every position number (an empty reference past their list).
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/foundation/EnumNames.h"
#include "fuzz/FuzzContentFolder.h"
#include "fuzz/FuzzSupport.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/ui/UIKitAssetTypes.h"
#include "game/ui/kit/KitUtilities.h"
#include "game/ui/rarity/CardVisuals.h"
#include "game/ui/rarity/PlayerRarityDefinitionCollection.h"
#include "game/ui/rating/RatingSpriteCollection.h"

namespace {

using Orvex::Content::Quality;
using Orvex::Content::Rarity;
using Orvex::Core::BaseConfigAsset;
using Orvex::Core::ConfigAssetRegistry;

std::filesystem::path g_folder;

bool Holds(VNT::UI::PlayerRarityDefinitionCollection& collection, const VNT::UI::BasePlayerCardRarityDefinitionPtr& found) {
  if (!found) return true;
  for (const auto& item : collection.GetAll())
    if (item == found) return true;
  return false;
}

void Check(const std::shared_ptr<BaseConfigAsset>& asset) {
  if (auto rarities = std::dynamic_pointer_cast<VNT::UI::PlayerRarityDefinitionCollection>(asset)) {
    for (int r = -1; r <= 54; ++r) {
      const auto rarity = static_cast<Rarity>(r);
      const auto byRarity = rarities->GetByRarity(rarity);
      FUZZ_CHECK(Holds(*rarities, byRarity) && (!byRarity || byRarity->rarity == rarity));
      const auto byTag = rarities->GetByRarityTag(Orvex::Core::EnumName(rarity));
      FUZZ_CHECK(Holds(*rarities, byTag));
      for (int q = -1; q <= 5; ++q) {
        const auto quality = static_cast<Quality>(q);
        const auto byQuality = rarities->GetByQuality(quality);
        FUZZ_CHECK(Holds(*rarities, byQuality) && (!byQuality || byQuality->quality == quality));
        FUZZ_CHECK(Holds(*rarities, rarities->GetByQualityAndRarity(quality, rarity)));
      }
    }
    for (const auto& item : rarities->GetAll()) {
      FUZZ_CHECK(item != nullptr);
      const auto exact = rarities->GetByRating(item->rarity, item->minRating, item->maxRating);
      FUZZ_CHECK(exact && exact->rarity == item->rarity && exact->minRating == item->minRating);
    }
  }
  if (auto levels = std::dynamic_pointer_cast<VNT::UI::RatingSpriteCollection>(asset)) {
    for (const double value : {-1e9, -1.0, 0.0, 0.5, 64.99, 75.0, 99.0, 1e9, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity()}) {
      const auto style = levels->GetStyle(value, VNT::UI::RatingSpriteDefinition::Size::Small);
      if (!style) continue;
      bool reached = false;
      for (const auto& entry : levels->_sprites) reached = reached || (entry.smallDefinition == style && value >= entry.limit);
      FUZZ_CHECK(reached);
    }
  }
  using VNT::Players::PlayerLocalizationType;
  using Position = VNT::Players::Player::Position;
  if (auto positions = std::dynamic_pointer_cast<VNT::Players::PlayerLocalizedPositionCollection>(asset))
    for (int p = -1; p <= 16; ++p) (void)positions->GetPositionLocalization(static_cast<Position>(p), PlayerLocalizationType::Abbreviation);
  if (auto age = std::dynamic_pointer_cast<VNT::UI::BasePlayerAgeDefinition>(asset)) FUZZ_CHECK(!age->GetFormattedRange().empty());
  if (auto titles = std::dynamic_pointer_cast<VNT::Players::PlayerLocalizedRatingTitleCollection>(asset))
    for (int p = -1; p <= 16; ++p) (void)titles->GetLocalization(static_cast<Position>(p), PlayerLocalizationType::Title);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_folder = Fuzz::ContentFolder();
  VNT::UI::RegisterUIKitAssetTypes();
  VNT::Players::RegisterPlayerDefinitionAssetTypes();
  // A definition the collections may name by key.
  std::ofstream(g_folder / "Gold.json") << R"({"type":"BasePlayerCardRarityDefinition","fields":{"rarity":"Normal","quality":"Gold"}})";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  {
    std::ofstream out(g_folder / "Fuzz.json", std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  std::shared_ptr<BaseConfigAsset> loaded;
  Fuzz::Run<Engine::FormatException, Engine::ArgumentException>("ConfigAssetRegistry::Load", [&] { loaded = ConfigAssetRegistry::Load("Fuzz"); });
  Check(loaded);
  for (const char* type : {"PlayerRarityDefinitionCollection", "RatingSpriteCollection", "PlayerLocalizedPositionCollection",
                           "PlayerLocalizedRatingTitleCollection", "BasePlayerAgeDefinition",
                           "TierMinimumAllowedContentRestrictionDefinition"}) {
    std::shared_ptr<BaseConfigAsset> created;
    Fuzz::Run<Engine::FormatException, Engine::ArgumentException>(
        "ConfigAssetRegistry::Create", [&] { created = ConfigAssetRegistry::Create(type, Engine::AssetReader::Parse(text, "Fuzz"), "Fuzz"); });
    Check(created);
  }
  Fuzz::Run<Engine::FormatException, Engine::OverflowException>("ParsePrice", [&] { (void)VNT::UI::BaseInputViewExtensions::ParsePrice(text); });
  return 0;
}
