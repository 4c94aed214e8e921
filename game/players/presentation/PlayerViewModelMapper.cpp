/*
 * Turns content cards into view models; MapMany runs MapSingle for each card in turn. Most fields
 * are copies, but the ratings point into the source card, so a view model keeps its card alive and
 * reads the same array.
 */
#include "game/players/presentation/PlayerViewModelMapper.h"

#include "framework/core/text/IntExtensions.h"

namespace VNT::Players {

PlayerViewModelPtr PlayerViewModelMapper::MapSingle(const PlayerPtr& player) {
  if (!player) return nullptr;
  auto model = std::make_shared<PlayerViewModel>();
  model->id = player->id;
  model->mainId = player->mainId;
  model->franchiseId = player->franchiseId;
  model->firstName = player->firstName;
  model->lastName = player->lastName;
  model->fullName = player->fullName;
  model->birthTimestamp = player->birthTimestamp;
  model->height = player->height;
  model->weight = player->weight;
  model->sellMinValue = player->sellMinValue;
  model->sellMaxValue = player->sellMaxValue;
  model->sellCurrencyId = player->sellCurrencyId;
  model->quality = player->quality;
  model->rarity = player->rarity;
  model->position = player->position;
  // Shares the card's own array (kept alive by the card).
  model->ratings = SharedRatings(std::shared_ptr<const std::vector<std::int32_t>>(player, &player->ratings));
  model->imageUrl = player->imageUrl;
  model->wave = player->wave;
  model->isActive = player->isActive;
  // Worked out once, at mapping time: a view model kept past a birthday shows the old age until
  // the card is mapped again.
  model->age = Orvex::Core::Extensions::IntExtensions::ToAge(player->birthTimestamp);
  return model;
}

std::vector<PlayerViewModelPtr> PlayerViewModelMapper::MapMany(const PlayerList& players) {
  std::vector<PlayerViewModelPtr> models;
  models.reserve(players.size());
  // A null card still takes a slot, so the result has the same length and entry i belongs to
  // players[i].
  for (const auto& player : players) models.push_back(MapSingle(player));
  return models;
}

}  // namespace VNT::Players
