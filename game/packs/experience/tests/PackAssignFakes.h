/*
 * Answers server actions from data held in memory and records each processed call as one line of
 * text. A LoggedAction or LoggedRead builds the line and the answer, then passes both to
 * CallLog::Call, which returns a task that is settled now or through Answer. AssignServer wires
 * such actions to one shared log and to fields the test fills, while the mappers and small
 * builders supply matching models. An answer is built when the call is made, so its data has to be
 * set up before that, even if the call is held open.
 */
#pragma once
// The assign tests' stand-ins for the server side: every action call the assign step makes lands in
// one call log, in the order made, and is answered at once or when the test says (so a test sees
// which calls were in flight together). The players' mapper gives each owned player the rating,
// rarity, location and substitute the test sets.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "framework/content/packs/PackActions.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/economy/ads/ProductVideoPurchaseAction.h"
#include "game/content/GameContentActions.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/logic/UserPlayerActions.h"
#include "game/players/logic/UserPlayerOwnershipActions.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"

namespace VNT::Packs::Testing {

// Holds the record of calls and the calls still waiting. A line is both the recorded text and the
// key for `failing` and Answer, so the three must match exactly.
class CallLog {
 public:
  std::vector<std::string> lines;
  // Read at each call: switching it to true later does not settle calls already open, which still
  // need Answer.
  bool answerAtOnce = true;
  // A failing call is still recorded in `lines`. The whole line must match, so "read players" does
  // not make "read players with cards" fail.
  std::vector<std::string> failing;  // calls answered with a failure

  template <class T>
  Engine::Task<T> Call(std::string line, T answer) {
    // Recorded before the task can settle, so a continuation that makes another call adds its line
    // after this one.
    lines.push_back(line);
    Engine::TaskCompletionSource<T> source;
    // Success or failure is fixed here, at the time of the call; changing `failing` afterwards has
    // no effect on an open call.
    const bool fails = std::find(failing.begin(), failing.end(), line) != failing.end();
    // Wrapping the outcome in a function without T lets calls with different result types wait in
    // one list. It holds a copy of the source and completes the same task that is returned below.
    std::function<void()> settle;
    if (fails) {
      settle = [source] { source.TrySetException(std::make_exception_ptr(std::runtime_error("offline"))); };
    } else {
      settle = [source, answer] { source.TrySetResult(answer); };
    }
    if (answerAtOnce) {
      settle();
    } else {
      _open.push_back({std::move(line), std::move(settle)});
    }
    return source.Task();
  }
  // Answers the oldest open call of `line`; false when none is open.
  bool Answer(const std::string& line) {
    // The search runs from the front, so of two open calls with the same line the earlier one is
    // answered first.
    for (auto it = _open.begin(); it != _open.end(); ++it) {
      if (it->first != line) continue;
      // The entry is taken out before it settles. Settling may resume code that makes a new call
      // and grows `_open`, which would invalidate the iterator.
      auto settle = std::move(it->second);
      _open.erase(it);
      settle();
      return true;
    }
    return false;
  }
  // Lists the waiting calls, oldest first, so two lines here at once show that the second call did
  // not wait for the first.
  std::vector<std::string> Open() const {
    std::vector<std::string> open;
    for (const auto& call : _open) open.push_back(call.first);
    return open;
  }

 private:
  std::vector<std::pair<std::string, std::function<void()>>> _open;
};

// An action with input. `line` turns the input into the logged text and `answer` into the result,
// so one template serves interfaces that differ only in their types.
template <class TInterface, class TInput, class TOutput>
class LoggedAction : public TInterface {
 public:
  LoggedAction(std::shared_ptr<CallLog> log, std::function<std::string(const TInput&)> line, std::function<TOutput(const TInput&)> answer)
      : _log(std::move(log)), _line(std::move(line)), _answer(std::move(answer)) {}
  // Validation accepts any input and is not logged, so a line in the log means that ProcessAsync
  // was called.
  Engine::Task<bool> ValidateAsync(TInput) override { return Engine::CompletedTask(true); }
  // The answer is computed even for a call that will fail or be held; a failing call then drops
  // it.
  Engine::Task<TOutput> ProcessAsync(TInput input) override { return _log->Call<TOutput>(_line(input), _answer(input)); }

 private:
  std::shared_ptr<CallLog> _log;
  std::function<std::string(const TInput&)> _line;
  std::function<TOutput(const TInput&)> _answer;
};

// The counterpart without input: the line is fixed, so repeated reads look alike in the log and
// are told apart by their order.
template <class TInterface, class TOutput>
class LoggedRead : public TInterface {
 public:
  LoggedRead(std::shared_ptr<CallLog> log, std::string line, std::function<TOutput()> answer)
      : _log(std::move(log)), _line(std::move(line)), _answer(std::move(answer)) {}
  // The answer function runs on every read, so a later read sees data changed since the one
  // before.
  Engine::Task<TOutput> ProcessAsync() override { return _log->Call<TOutput>(_line, _answer()); }

 private:
  std::shared_ptr<CallLog> _log;
  std::string _line;
  std::function<TOutput()> _answer;
};

// What the players' mapper makes of one owned player.
struct DrawnCard {
  std::int32_t rating = 70;
  Orvex::Content::Rarity rarity = Orvex::Content::Rarity::Normal;
  Players::UserPlayer::Location location = Players::UserPlayer::Location::Unassigned;
  std::int64_t substituteId = 0;  // 0: none
};

// Builds a player's view model from `cards` instead of from the player's own data; only the id is
// taken from the player.
class DrawnCardMapper final : public Players::IUserPlayerViewModelMapper {
 public:
  std::map<std::int64_t, DrawnCard> cards;  // by owned id; others map to a card rated 60
  // The number of entries in the position map at the last single mapping of a present player; -1
  // means that no map was passed or nothing was mapped yet. A null player leaves it unchanged.
  int positionsSeen = -1;

  Players::UserPlayerViewModelPtr MapSingle(const Players::UserPlayerPtr& player, const Players::UserPlayersByPosition* all) override {
    if (!player) return nullptr;
    positionsSeen = all ? static_cast<int>(all->size()) : -1;
    const auto found = cards.find(player->id);
    // DrawnCard{60} sets only the rating; rarity, location and substitute keep their defaults of
    // Normal, Unassigned and none.
    const DrawnCard card = found != cards.end() ? found->second : DrawnCard{60};
    auto model = std::make_shared<Players::UserPlayerViewModel>();
    model->id = player->id;
    model->location = card.location;
    model->content = std::make_shared<Players::PlayerViewModel>();
    // All four ratings get the same number, so a card rated 70 reads as 70 whichever rating is
    // used for sorting or pricing.
    model->content->ratings = {card.rating, card.rating, card.rating, card.rating};
    model->content->rarity = card.rarity;
    if (card.substituteId != 0) {
      // The substitute carries its id alone and has no content card, so code that reads its
      // ratings through `content` finds null.
      model->substituteUserPlayer = std::make_shared<Players::UserPlayerViewModel>();
      model->substituteUserPlayer->id = card.substituteId;
    }
    return model;
  }
  // The list overloads return nothing; a model comes only from MapSingle with an owned player.
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::UserPlayerList&, const Players::UserPlayersByPosition*) override {
    return {};
  }
  Players::UserPlayerViewModelPtr MapSingle(const Players::PlayerPtr&, const Players::UserPlayersByPosition*) override { return nullptr; }
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::PlayerList&, const Players::UserPlayersByPosition*) override {
    return {};
  }
};

// A granted reference to a view model keeping its id and entity.
class KeepingReferenceMapper final : public Orvex::Content::IUserEntityReferenceViewModelMapper {
 public:
  Orvex::Content::UserEntityReferenceViewModelPtr MapSingle(const Orvex::Content::UserEntityReferencePtr& reference) override {
    // A reference without an entity maps to null, like a null reference, because the copy below
    // reads the entity's id and type.
    if (!reference || !reference->entity) return nullptr;
    auto model = std::make_shared<Orvex::Content::UserEntityReferenceViewModel>();
    model->id = reference->id;
    model->entity = std::make_shared<Orvex::Content::EntityReferenceViewModel>();
    model->entity->id = reference->entity->id;
    model->entity->typeId = reference->entity->typeId;
    return model;
  }
  Orvex::Content::UserEntityReferenceViewModelList MapMany(const Orvex::Content::UserEntityReferenceList&) override { return nullptr; }
};

// Builds the view model form of a granted reference, for code that receives mapped references.
// `id` is the reference's own id and `entityId` the id of what it refers to.
inline Orvex::Content::UserEntityReferenceViewModelPtr Granted(std::int64_t id, Orvex::Content::VNTEntityType type,
                                                                std::int64_t entityId = 0) {
  auto model = std::make_shared<Orvex::Content::UserEntityReferenceViewModel>();
  model->id = id;
  model->entity = std::make_shared<Orvex::Content::EntityReferenceViewModel>();
  model->entity->id = entityId;
  model->entity->typeId = static_cast<std::int32_t>(type);
  return model;
}

// Builds the unmapped form, as `packGrants` and `videoGrants` hold it; KeepingReferenceMapper
// turns it into the same shape that Granted builds.
inline Orvex::Content::UserEntityReferencePtr Reference(std::int64_t id, Orvex::Content::VNTEntityType type, std::int64_t entityId) {
  auto reference = std::make_shared<Orvex::Content::UserEntityReference>();
  reference->id = id;
  reference->entity = std::make_shared<Orvex::Content::EntityReference>();
  reference->entity->id = entityId;
  reference->entity->typeId = static_cast<std::int32_t>(type);
  return reference;
}

// Ids 5 and 7, both with location value 1, give "[5:1, 7:1]". A text longer than its opening
// bracket means that a comma is due. The order is the caller's, so the same players in another
// order give another line.
inline std::string JoinIds(const std::vector<std::pair<std::int64_t, Players::UserPlayer::Location>>& players) {
  std::string text = "[";
  for (const auto& [id, location] : players)
    text += (text.size() > 1 ? ", " : "") + std::to_string(id) + ":" + std::to_string(static_cast<int>(location));
  return text + "]";
}

// The assign step's server side as one set of logged actions over a shared log.
struct AssignServer {
  // The actions below copy this pointer while the struct is built, so it must stay declared above
  // them. Assigning another log later would not redirect them.
  std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
  // Reads return a copy of this list, so a held read keeps the players owned at the time of the
  // call.
  Players::UserPlayerList owned;
  // Held through a pointer that the answer shares, so a row added while a price read is open still
  // shows up in its answer.
  Orvex::Content::BaseQuickSellPriceList prices = std::make_shared<std::vector<std::shared_ptr<Orvex::Content::BaseQuickSellPrice>>>();
  Orvex::Content::UserEntityReferenceList videoGrants;  // none: the video was not watched
  // Starts as an empty list, unlike `videoGrants`, which starts null: an opened pack that granted
  // nothing differs from a video that was not watched.
  Orvex::Content::UserEntityReferenceList packGrants = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>();
  std::int64_t creditedCurrency = 1;

  // The function captures `this`, as several below do, so an AssignServer has to stay where it was
  // built: the actions in a copy would still read the first object's fields.
  std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> withContent = std::make_shared<
      LoggedRead<Players::IUserPlayerGetAllWithContentAction, Players::UserPlayerWithContentList>>(log, "read players with cards", [this] {
    Players::UserPlayerWithContentList pairs;
    for (const auto& player : owned) {
      auto card = std::make_shared<Players::Player>();
      // The card gets only its id, the player's `baseId`; ratings and rarity reach the view model
      // through DrawnCardMapper instead.
      card->id = player->baseId;
      pairs.emplace_back(player, card);
    }
    return pairs;
  });
  // Returns the same players as the read above but logs another line, so a test can tell which of
  // the two was used.
  std::shared_ptr<Players::IUserPlayerGetAllAction> players =
      std::make_shared<LoggedRead<Players::IUserPlayerGetAllAction, Players::UserPlayerList>>(log, "read players", [this] { return owned; });
  std::shared_ptr<Orvex::Content::IBaseQuickSellPriceGetAllAction> priceRows =
      std::make_shared<LoggedRead<Orvex::Content::IBaseQuickSellPriceGetAllAction, Orvex::Content::BaseQuickSellPriceList>>(
          log, "read prices", [this] { return prices; });
  std::shared_ptr<Players::IUserPlayerSetLocationAction> setLocation = std::make_shared<
      LoggedAction<Players::IUserPlayerSetLocationAction, Players::UserPlayerSetLocationInput, Players::UserPlayerSetLocationOutput>>(
      log,
      [](const Players::UserPlayerSetLocationInput& input) {
        // Franchise 3 moving players 5 and 7 to location value 1 is logged as "PUT location 3
        // [5:1, 7:1]". One line holds the whole batch, so separate requests show as separate
        // lines.
        return "PUT location " + std::to_string(input.franchiseId) + " " + JoinIds(input.players);
      },
      [](const Players::UserPlayerSetLocationInput& input) {
        // Confirms each requested move with a new player that carries only the id, paired with the
        // requested location. The players in `owned` are not changed, so a later read does not
        // show the move.
        auto moved = std::make_shared<Players::UserPlayerLocationList>();
        for (const auto& [id, location] : input.players) {
          auto player = std::make_shared<Players::UserPlayer>();
          player->id = id;
          moved->emplace_back(player, location);
        }
        return moved;
      });
  std::shared_ptr<Players::IUserPlayerSubstituteAction> substitute = std::make_shared<
      LoggedAction<Players::IUserPlayerSubstituteAction, Players::UserPlayerSubstituteInput, Players::UserPlayerSubstituteOutput>>(
      log,
      [](const Players::UserPlayerSubstituteInput& input) {
        // The two ids keep their A/B order, so swapping them gives a different line.
        return "substitute " + std::to_string(input.franchiseId) + " " + std::to_string(input.playerAId) + "/" +
               std::to_string(input.playerBId);
      },
      [](const Players::UserPlayerSubstituteInput&) { return Players::UserPlayerSubstituteOutput{}; });
  std::shared_ptr<Players::IQuickSellPlayerAction> quickSell =
      std::make_shared<LoggedAction<Players::IQuickSellPlayerAction, Players::QuickSellPlayerInput, Players::QuickSellPlayerResult>>(
          log, [](const Players::QuickSellPlayerInput& input) { return "sell " + std::to_string(input.userPlayerId); },
          [this](const Players::QuickSellPlayerInput& input) {
            // The result names the sold player by id and credits the entity id in
            // `creditedCurrency`, read at the time of the call. The sold player stays in `owned`,
            // so later reads still return it.
            Players::QuickSellPlayerResult result;
            result.userPlayer = std::make_shared<Players::UserPlayer>();
            result.userPlayer->id = input.userPlayerId;
            result.entity = std::make_shared<Orvex::Content::EntityReference>();
            result.entity->id = creditedCurrency;
            result.entity->typeId = 8;
            return result;
          });
  std::shared_ptr<Orvex::Economy::IProductVideoPurchaseAction> video = std::make_shared<
      LoggedAction<Orvex::Economy::IProductVideoPurchaseAction, Orvex::Economy::ProductVideoPurchaseInput, Orvex::Content::UserEntityReferenceList>>(
      log,
      [](const Orvex::Economy::ProductVideoPurchaseInput& input) {
        // All four inputs go into the line, so a wrong product, price or placement shows up as a
        // different call.
        return "video " + std::to_string(input.ownerId) + " product " + std::to_string(input.productId) + " price " +
               std::to_string(input.priceId) + " at " + input.placement;
      },
      [this](const Orvex::Economy::ProductVideoPurchaseInput&) { return videoGrants; });
  std::shared_ptr<Orvex::Content::IUserPackOpenAction> open = std::make_shared<
      LoggedAction<Orvex::Content::IUserPackOpenAction, Orvex::Content::UserPackOpenInput, Orvex::Content::UserEntityReferenceList>>(
      log,
      [](const Orvex::Content::UserPackOpenInput& input) {
        // Owner first, then pack: owner 4 opening pack 9 is logged as "PUT open 4 9".
        return "PUT open " + std::to_string(input.ownerId) + " " + std::to_string(input.packId);
      },
      [this](const Orvex::Content::UserPackOpenInput&) { return packGrants; });

  void Own(std::int64_t id) {
    auto player = std::make_shared<Players::UserPlayer>();
    player->id = id;
    // The offset keeps the two kinds of id apart: owned player 5 refers to card 100005, so code
    // that mixes them up finds no match for small ids. Calling Own twice with one id adds two
    // entries.
    player->baseId = id + 100000;
    owned.push_back(player);
  }
  void Price(std::int32_t rating, Orvex::Content::Rarity rarity, std::int64_t amount) {
    auto row = std::make_shared<Orvex::Content::BaseQuickSellPrice>();
    // Rows are numbered from 1 in the order added, taken from the list's size before this row
    // joins it. Nothing merges rows with the same rating and rarity, so both stay in the list.
    row->id = static_cast<std::int64_t>(prices->size()) + 1;
    row->entityType = Orvex::Content::VNTEntityType::Player;
    row->rating = rating;
    row->rarity = rarity;
    row->amount = amount;
    prices->push_back(row);
  }
};

}  // namespace VNT::Packs::Testing
