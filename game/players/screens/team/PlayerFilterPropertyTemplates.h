#pragma once
// The player collection filter's other property tiles and their screens, beside the position's
// (PlayerFilterTemplates.h): the player's name, rarity, rating, skills (the three sub-ratings), age,
// height, weight and city. The price is the market's alone (owned cards carry none). Each screen is opened by its tile's own link with the grid's filter, not
// routed by view type: the market's grid shares those types through its links.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Players {

class PlayerFilterTileViewController;

inline constexpr const char* kPlayerFilterNameTemplate = "PlayerFilterName";
inline constexpr const char* kPlayerFilterRarityTemplate = "PlayerFilterRarity";
inline constexpr const char* kPlayerFilterRatingTemplate = "PlayerFilterRating";
inline constexpr const char* kPlayerFilterSubRatingTemplate = "PlayerFilterSubRating";
inline constexpr const char* kPlayerFilterAgeTemplate = "PlayerFilterAge";
inline constexpr const char* kPlayerFilterHeightTemplate = "PlayerFilterHeight";
inline constexpr const char* kPlayerFilterWeightTemplate = "PlayerFilterWeight";
inline constexpr const char* kPlayerFilterCityTemplate = "PlayerFilterCity";

// Under the grid `grid`: a tile per property above, in that order, each showing what the filter
// holds of it and opening its screen; all but the name's show a locked overlay while the filter
// locks their property. Answers the city tile, which the grid shows only while the remote variable
// allows it.
PlayerFilterTileViewController* MakePropertyTiles(Engine::GameObject* grid);

// Registers each property screen's template under its key.
void RegisterPlayerFilterPropertyTemplates();

}  // namespace VNT::Players
