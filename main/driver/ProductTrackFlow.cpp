// --product-track: once the main menu is ready, the packs module's daily product track template
// on its own presenter, opened for the built-in track of currency 22; the current
// day is taken by a tap on its claim button, the stand-in records the limited purchase and the
// row reloads with the next day current. Each step prints one line; a step that does not arrive
// within 60 s ends the run.
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/packs/presentation/PackScreenTemplates.h"
#include "game/packs/presentation/ProductTrackScreen.h"
#include "main/driver/Player.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

namespace {

using namespace VNT::Packs;
using Orvex::CollectionView::IndexPath;

constexpr std::int64_t kTrackCurrency = 22;

struct Screen {
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<ProductTrackViewController> controller;
  std::shared_ptr<ProductTrackView> view;
  std::shared_ptr<ProductTrackCollectionView> list;
};

// The packs module's product track template, opened for the built-in track of currency 22.
Screen MakeProductTrackScreen() {
  Screen screen;
  screen.object = MakeProductTrackTemplate();
  auto* root = screen.object.get();
  screen.view = root->GetComponent<ProductTrackView>();
  screen.list = screen.view->_collectionView.get()->SharedAs<ProductTrackCollectionView>();
  screen.controller = root->GetComponent<ProductTrackViewController>();
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  context->Set(ProductTrackViewController::kCurrencyIdentifier, Orvex::Core::Value(kTrackCurrency));
  screen.controller->SetContext(context);
  return screen;
}

class ProductTrackRun {
 public:
  Screen screen;
  int step = 0;
  int reloads = 0;
  Engine::Event<>::Token reloadToken = 0;
  std::int64_t taken = 0;
  Clock::time_point stepSince = Clock::now();
};

const std::vector<ProductTrackDayPtr>* Days(const Screen& screen) {
  try {
    return screen.list->GetValuesInSection(0).get();
  } catch (const Engine::ArgumentOutOfRangeException&) {
    return nullptr;  // not loaded yet
  }
}

std::int32_t CurrentRow(const std::vector<ProductTrackDayPtr>& days) {
  for (std::size_t i = 0; i < days.size(); ++i)
    if (days[i] && days[i]->isCurrent) return static_cast<std::int32_t>(i);
  return -1;
}

std::string Listing(const std::vector<ProductTrackDayPtr>& days) {
  std::string line;
  for (const auto& day : days) {
    const char* state = day->isPurchased ? "taken" : day->isCurrent ? "current" : day->isAvailable ? "open" : "closed";
    line += (line.empty() ? "" : ", ") + std::to_string(day->product ? day->product->id : 0) + " " + state;
  }
  return line;
}

bool Advance(ProductTrackRun& run) {
  Screen& screen = run.screen;
  auto next = [&run](int step) {
    run.step = step;
    run.stepSince = Clock::now();
  };
  switch (run.step) {
    case 0:
      screen = MakeProductTrackScreen();
      run.reloadToken = screen.list->OnDidReloadData.Add([&run] { ++run.reloads; });
      next(10);
      return false;
    case 10:
      screen.object->SetActive(true);  // its start loads, as when the overlay queue shows it
      Print("product track: open for currency " + std::to_string(kTrackCurrency));
      next(1);
      return false;
    case 1: {  // loaded and laid out: the current day's claim button is tapped
      const auto* days = Days(screen);
      if (!days || days->empty() || run.reloads == 0) return false;
      const std::int32_t row = CurrentRow(*days);
      if (row < 0) throw std::runtime_error("no current day to take");
      const auto& day = (*days)[static_cast<std::size_t>(row)];
      if (!day->CanPurchase()) throw std::runtime_error("the current day is not covered by the balance");
      const IndexPath path{.section = 0, .row = row, .index = row, .type = Orvex::CollectionView::UICollectionViewCellType::Cell};
      auto cell = screen.list->Dequeue<ProductTrackCollectionViewCell>(path);
      if (!cell || cell->day() != day) return false;  // its cell not laid out yet
      Print("product track days: " + Listing(*days));
      auto* claim = cell->_claimButton.get();
      if (!claim || !claim->GetGameObject()->ActiveSelf() || !claim->interactable())
        throw std::runtime_error("the current day shows no interactable claim button");
      run.taken = day->product->id;
      Print("product track: day " + std::to_string(run.taken) + " claimed for " +
            std::to_string(day->requiredBalanceAmountForPurchase) + " of currency " + std::to_string(kTrackCurrency));
      run.reloads = 0;
      claim->onClick.Raise();
      next(2);
      return false;
    }
    case 2: {  // the purchase recorded: the row reloaded with the next day current
      const auto* days = Days(screen);
      if (!days || run.reloads == 0) return false;
      const std::int32_t row = CurrentRow(*days);
      if (row < 0 || (*days)[static_cast<std::size_t>(row)]->product->id == run.taken) return false;
      Print("product track days: " + Listing(*days));
      Print("product track: day " + std::to_string(run.taken) + " taken, day " +
            std::to_string((*days)[static_cast<std::size_t>(row)]->product->id) + " current");
      Print("product track: done");
      screen.list->OnDidReloadData.Remove(run.reloadToken);
      next(3);
      return false;
    }
    default:
      return true;
  }
}

}  // namespace

bool RunTheProductTrack(Session& session) {
  if (session.productTrackDone) return true;
  if (!session.productTrackRun) session.productTrackRun = std::make_shared<ProductTrackRun>();
  auto run = std::static_pointer_cast<ProductTrackRun>(session.productTrackRun);
  try {
    if (Advance(*run)) {
      session.productTrackDone = true;
      return true;
    }
    if (Clock::now() - run->stepSince > std::chrono::seconds(60))
      throw std::runtime_error("the product track's step " + std::to_string(run->step) + " did not come within 60 s");
  } catch (const std::exception& error) {
    Fail(session, std::string("product track: ") + error.what());
    session.productTrackDone = true;
    return true;
  }
  return false;
}

}  // namespace VNT::Driver
