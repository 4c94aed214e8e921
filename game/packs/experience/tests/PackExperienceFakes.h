#pragma once
// The pack experience tests' stand-ins for the players' side: the owned players with their cards as
// a test sets them, a mapper of content cards to view models of the card's id and ratings, and a
// reference mapper that can be told to fail one id.
#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"

namespace VNT::Packs::Testing {

// The franchise's owned players as a test sets them.
class OwnedPlayers final : public Players::IUserPlayerGetAllWithContentAction {
 public:
  Players::UserPlayerWithContentList answer;
  bool fail = false;
  int asked = 0;
  Engine::Task<Players::UserPlayerWithContentList> ProcessAsync() override {
    ++asked;
    if (fail) return Engine::Task<Players::UserPlayerWithContentList>::FromException(std::make_exception_ptr(std::runtime_error("offline")));
    return Engine::Task<Players::UserPlayerWithContentList>::FromResult(answer);
  }
};

// Content cards to view models of the card's id and ratings (as the players' mapper gives them).
class CardMapper final : public Players::IUserPlayerViewModelMapper {
 public:
  std::size_t positions = 0;
  Players::UserPlayerViewModelPtr MapSingle(const Players::UserPlayerPtr&, const Players::UserPlayersByPosition*) override {
    return nullptr;
  }
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::UserPlayerList&, const Players::UserPlayersByPosition*) override {
    return {};
  }
  Players::UserPlayerViewModelPtr MapSingle(const Players::PlayerPtr& card, const Players::UserPlayersByPosition*) override {
    auto model = std::make_shared<Players::UserPlayerViewModel>();
    model->id = card->id;
    model->content = std::make_shared<Players::PlayerViewModel>();
    model->content->id = card->id;
    model->content->ratings = card->ratings;
    return model;
  }
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::PlayerList& cards, const Players::UserPlayersByPosition* all) override {
    positions = all ? all->size() : 0;
    std::vector<Players::UserPlayerViewModelPtr> models;
    for (const auto& card : cards)
      if (card) models.push_back(MapSingle(card, all));
    return models;
  }
};

// A reference to a view model of its id; none for the id in `unmappable`.
class ReferenceMapper final : public Orvex::Content::IUserEntityReferenceViewModelMapper {
 public:
  std::int64_t unmappable = -1;
  Orvex::Content::UserEntityReferenceViewModelPtr MapSingle(const Orvex::Content::UserEntityReferencePtr& reference) override {
    if (!reference || reference->id == unmappable) return nullptr;
    auto model = std::make_shared<Orvex::Content::UserEntityReferenceViewModel>();
    model->id = reference->id;
    return model;
  }
  Orvex::Content::UserEntityReferenceViewModelList MapMany(const Orvex::Content::UserEntityReferenceList&) override { return nullptr; }
};

// An owned card `ownedId` of content card `cardId`, a quarterback of `rating`.
inline Players::UserPlayerWithContent Owned(std::int64_t ownedId, std::int64_t cardId, std::int32_t rating) {
  auto owned = std::make_shared<Players::UserPlayer>();
  owned->id = ownedId;
  owned->baseId = cardId;
  auto card = std::make_shared<Players::Player>();
  card->id = cardId;
  card->position = Players::Player::Position::QB;
  card->ratings = {rating, rating, rating, rating};
  return {owned, card};
}

}  // namespace VNT::Packs::Testing
