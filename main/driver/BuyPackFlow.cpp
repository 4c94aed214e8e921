// --buy-pack PRODUCT: once the main menu and its shop page are ready, the product is bought on the
// shop page at its first price; the stand-in grants it, and the reward router presents the grant:
//   a pack      on the plain pack screen (through the main router's "PackOpen" link): its best card
//               walks out and the screen hands over to the assign screen ("PackAssign"), whose
//               continue assigns what the pack gave;
//   items       on the claim screen ("EntityReferenceClaim"), its items printed, then closed.
// One line a step; a step that does not come within 60 s ends the run. The run ends once the last
// screen closed and the router's request stopped.
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/EnumNames.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "game/packs/presentation/EntityReferenceClaimViewController.h"
#include "game/packs/presentation/PackAssignScreen.h"
#include "game/packs/presentation/PackOpenScreen.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/progression/rewards/RewardMessages.h"
#include "game/shop/presentation/ShopCells.h"
#include "game/shop/presentation/ShopNavigation.h"
#include "game/shop/presentation/ShopView.h"
#include "main/driver/Player.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

namespace {

using namespace VNT::Packs;

// What the flow remembers between frames. Advance reads and moves the step, while the two message
// handlers only count, so step 4 can tell whether the router still has a request open.
struct BuyPackRun final : Orvex::Core::ISubscriber<Progression::RewardHandlingStartedMessage>,
                          Orvex::Core::ISubscriber<Progression::RewardHandlingStoppedMessage> {
  int step = 0;
  // Start of the current step, against which BuyAPack measures the 60 s. The first step counts
  // from the creation of the run, so loading the shop page is part of its time.
  Clock::time_point stepSince = Clock::now();
  int started = 0;
  int stopped = 0;
  // Set once the link to the store has been published, so that waiting for the tab does not
  // publish it again each frame.
  bool toStore = false;
  bool assigned = false;
  // The screens are held weakly: the run must not keep them alive, because step 4 takes an expired
  // pointer as the sign that a screen is really gone.
  std::weak_ptr<PackOpenViewController> packScreen;
  std::weak_ptr<PackAssignViewController> assignScreen;
  std::weak_ptr<EntityReferenceClaimViewController> claimScreen;

  void OnMessage(const Progression::RewardHandlingStartedMessage&) override {
    ++started;
    Print("buy pack: reward handling started");
  }
  void OnMessage(const Progression::RewardHandlingStoppedMessage&) override {
    ++stopped;
    Print("buy pack: reward handling stopped");
  }
  // Moves on by one step and restarts its clock; a step changed without this must reset stepSince
  // too, or it inherits the time already spent.
  void Next() {
    ++step;
    stepSince = Clock::now();
  }
};

// Finds the first screen of the given type, or one derived from it, in the main navigation's
// stack. Null means either that no such screen is there or that the navigation itself is gone;
// callers treat both as "not yet" or "closed".
template <class TScreen>
std::shared_ptr<TScreen> OnTheStack(const Session& session) {
  auto stack = session.mainNavigation.lock();
  if (!stack) return nullptr;
  for (const auto& screen : stack->allViewControllers())
    if (auto found = std::dynamic_pointer_cast<TScreen>(screen)) return found;
  return nullptr;
}

void Tap(VNT::UI::BaseButton& button) {
  Engine::PointerEventData tap;
  button.OnPointerClick(tap);
}

// Card 41 with a primary rating of 87 gives "card 41 (87)"; a missing player or content gives
// "none".
std::string PlayerLine(const Players::UserPlayerViewModelPtr& player) {
  if (!player || !player->content) return "none";
  return "card " + std::to_string(player->content->id) + " (" + std::to_string(player->primaryRating()) + ")";
}

const char* DestinationName(PackAssignDestination destination) {
  switch (destination) {
    case PackAssignDestination::Collection: return "collection";
    case PackAssignDestination::Roster: return "roster";
    case PackAssignDestination::QuickSell: return "quick sell";
  }
  // Reached only by a value outside the three named destinations.
  return "?";
}

// One step a frame; true once the road is done.
bool Advance(Session& session, BuyPackRun& run) {
  // The option is read unchecked, so the flow may run only when a product was given.
  const std::int64_t productId = *session.options->buyPack;
  switch (run.step) {
    case 0: {
      auto shop = session.shopPage.lock();
      // A page that is absent or still loading is waited for. Once it has loaded, a product
      // without a usable cell is an error at once, not something to wait for.
      if (!shop || shop->isReloading() || !shop->didLoadData()) return false;
      for (VNT::Shop::ShopLocation location : VNT::Shop::ShopView::kSectionOrder)
        for (auto* cell : shop->cells(location)) {
          auto* purchasable = dynamic_cast<VNT::Shop::BaseShopPurchasableProductView*>(cell);
          if (!purchasable || !cell->product() || cell->product()->id != productId) continue;
          if (!cell->GetGameObject() || !cell->GetGameObject()->ActiveSelf()) continue;  // pooled from an earlier load
          if (purchasable->_currencyButtons.empty() || !purchasable->_currencyButtons.front().get())
            throw std::runtime_error("the product's cell has no price button");
          // The store is a tab of its own: the player goes there first.
          if (!cell->GetGameObject()->ActiveInHierarchy()) {
            if (!run.toStore) {
              run.toStore = true;
              Print("buy pack: to the store's " + std::string(Orvex::Core::EnumName(location)));
              VNT::Shop::DeepLinkToStoreMessage message;
              message.location = location;
              Orvex::Core::DependencyContainer::Instance().Resolve<Orvex::Core::IMessageBus>()->Publish(message);
            }
            return false;
          }
          const auto& prices = cell->product()->prices;
          if (!prices || prices->empty()) throw std::runtime_error("the product has no price");
          // The page's purchase event, as the cell's first price button raises it.
          Print("buy pack: buying product " + std::to_string(productId) + " at its first price on the shop page");
          // Raised directly with the first price's id, not through a tap on the button; the button
          // check above only makes sure the cell offers one.
          shop->onVirtualPurchase.Raise(cell->product(), prices->front().id, &cell->rectTransform());
          run.Next();
          return false;
        }
      throw std::runtime_error("the shop page shows no cell of product " + std::to_string(productId));
    }
    case 1: {
      // The grant decides the road: a claim screen is looked for first, and without one the pack
      // screen is. Until either is on the stack the step waits.
      if (auto claim = OnTheStack<EntityReferenceClaimViewController>(session)) {
        auto* items = claim->view ? claim->view->_entityReferencesBindableView.get() : nullptr;
        // The screen can be on the stack before its items are bound; the next frame looks again.
        if (!items || !items->model) return false;
        std::string ids;
        for (const auto& item : *items->model)
          if (item) ids += (ids.empty() ? "" : ", ") + std::to_string(item->id);
        Print("buy pack: the router opened the claim screen with " + std::to_string(items->model->size()) + " items: " + ids);
        run.claimScreen = claim;
        if (auto* close = claim->view->closeButton()) close->onClick.Raise();
        Print("buy pack: close");
        // Jumps over steps 2 and 3, which belong to packs, straight to the wait for closing.
        // Next() would lead to step 2, so the clock is reset by hand.
        run.step = 4;
        run.stepSince = Clock::now();
        return false;
      }
      auto screen = OnTheStack<PackOpenViewController>(session);
      if (!screen) return false;
      run.packScreen = screen;
      const auto context = screen->context();
      Print("buy pack: the router opened the pack screen for content " +
            std::to_string(Orvex::Core::ValueOr<std::int64_t>(context, "itemId", 0)) + ", owned pack " +
            std::to_string(Orvex::Core::ValueOr<std::int64_t>(context, "productId", 0)));
      run.Next();
      return false;
    }
    case 2: {
      // If the pack screen has already gone, there is no card left to print and the step is passed
      // without a line. If it is alive, the step waits until its card has a model.
      if (auto screen = run.packScreen.lock()) {
        auto card = screen->GetGameObject()->GetComponentInChildren<Players::UserPlayerBindableView>(true);
        if (!card || !card->model) return false;
        Print("buy pack: walk-out " + PlayerLine(card->model));
      }
      run.Next();
      return false;
    }
    case 3: {
      auto screen = OnTheStack<PackAssignViewController>(session);
      if (!screen || !screen->view || !screen->view->collectionView()) return false;
      const auto list = screen->view->collectionView()->GetDataSource();
      // An empty list counts as not filled yet, so continue is not tapped before there is
      // something to assign.
      if (list.empty()) return false;
      if (OnTheStack<PackOpenViewController>(session)) return false;  // handed over: the pack screen leaves
      run.assignScreen = screen;
      std::string items;
      for (const auto& item : list) {
        if (!item) continue;
        // An item without a view model or entity prints as content 0. Two items might read "12 to
        // the roster, 15 to the collection".
        const auto content = item->ViewModel && item->ViewModel->entity ? item->ViewModel->entity->id : 0;
        items += (items.empty() ? "" : ", ") + std::to_string(content) + " to the " + DestinationName(item->destination);
      }
      Print("buy pack: assign screen with " + std::to_string(list.size()) + " items: " + items);
      Tap(*screen->view->continueButton());
      Print("buy pack: continue");
      run.assigned = true;
      run.Next();
      return false;
    }
    case 4:
      // Both tests must agree: the screen object is destroyed and none of its type is on the
      // stack. A pointer that was never set also counts as expired, so the road not taken does not
      // hold up the end.
      if (!run.assignScreen.expired() || OnTheStack<PackAssignViewController>(session)) return false;
      if (!run.claimScreen.expired() || OnTheStack<EntityReferenceClaimViewController>(session)) return false;
      // Every request that started must have stopped: with 2 started and 1 stopped the step waits.
      // The zero test keeps 0 against 0 from passing as finished.
      if (run.stopped < run.started || run.started == 0) return false;
      Print(run.assigned ? "buy pack: assigned, the assign screen closed and the router's request ended"
                         : "buy pack: claimed, the claim screen closed and the router's request ended");
      return true;
    default:
      return true;
  }
}

}  // namespace

// Called repeatedly, it moves the flow by at most one step a call and returns true once it is
// over, whether it succeeded or failed. Later calls then return true without doing anything.
bool BuyAPack(Session& session) {
  if (session.buyPackDone) return true;
  if (!session.buyPackRun) {
    auto run = std::make_shared<BuyPackRun>();
    auto bus = Orvex::Core::DependencyContainer::Instance().Resolve<Orvex::Core::IMessageBus>();
    // The run has two subscriber bases, and each cast picks one, so it is registered once for each
    // message. This happens before the purchase, so the first start message is counted.
    bus->Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<Progression::RewardHandlingStartedMessage>>(run));
    bus->Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<Progression::RewardHandlingStoppedMessage>>(run));
    session.buyPackRun = run;
  }
  // The cast is unchecked: nothing but a BuyPackRun may be stored in this session field.
  auto run = std::static_pointer_cast<BuyPackRun>(session.buyPackRun);
  try {
    if (Advance(session, *run)) {
      session.buyPackDone = true;
      return true;
    }
    // Tested after Advance, so a step that has just moved on is measured from its fresh start
    // time.
    if (Clock::now() - run->stepSince > std::chrono::seconds(60))
      throw std::runtime_error("step " + std::to_string(run->step) + " did not come within 60 s");
  } catch (const std::exception& error) {
    // Errors thrown in Advance and the timeout both end here. Marking the flow done keeps the
    // failed step from being tried again.
    Fail(session, std::string("buy pack: ") + error.what());
    session.buyPackDone = true;
    return true;
  }
  return false;
}

}  // namespace VNT::Driver
