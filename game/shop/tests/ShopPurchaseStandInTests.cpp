// The shop presenter's currency purchase against the stand-in server: the real purchase action
// (request, debit, grant assignment), then the reward request before the view hears of the buy; an
// empty grant from the server is a failure with no request.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/content/tests/InventoryTestSupport.h"
#include "framework/economy/tests/EconomyTestSupport.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"
#include "game/shop/presentation/ShopPresenter.h"

namespace VNT::Shop {
namespace {

using Orvex::Economy::ProductViewModelPtr;

// Logs the two outcomes of a purchase and ignores the other calls. It writes to the log of the
// test fixture, which the reward request listener also uses, so one list shows the order of view
// calls and messages.
class RecordingView final : public IShopView {
 public:
  explicit RecordingView(std::vector<std::string>* log) : log(log) {}
  std::vector<std::string>* log;
  void ScrollToLocation(ShopLocation) override {}
  void SetInitialTab(ShopLocation) override {}
  void SetIsStoreConnected(bool) override {}
  void DidLoadData() override {}
  void DidLoadProducts(ShopLocation, std::vector<ProductViewModelPtr>, std::int32_t) override {}
  void DidLoadRewards(std::vector<ShopReward>) override {}
  void DidBuyProduct(ProductViewModelPtr product) override { log->push_back("bought " + std::to_string(product->id)); }
  void DidFailToBuyProduct(ProductViewModelPtr product) override { log->push_back("not bought " + std::to_string(product->id)); }
  void DidOpenPack(ShopRewardPack) override {}
  void DidRemoveUnopenedPack(ShopRewardPack) override {}
  void PrepareForReuse() override {}
  void DidOpenExternalPurchase(ProductViewModelPtr) override {}
  void DidFailToOpenExternalPurchase() override {}
  void DidFailToLoadData() override {}
};

class ShopPurchaseStandInTest : public Orvex::Economy::Testing::EconomyServerTest {
 protected:
  void SetUp() override {
    EconomyServerTest::SetUp();
    RecordSteps({15});
    // Logged as the name, a colon and the returned count, so a request with two entity references
    // reads reward request:2. A message without a list counts as 0.
    Listen<Progression::RoutingRewardRequestMessage>("reward request", [](const Progression::RoutingRewardRequestMessage& m) {
      return std::to_string(m.entityReferences ? m.entityReferences->size() : 0);
    });
    // Balances and products are loaded before the presenter exists, and ClearRecord at the end of
    // the set-up wipes these requests from the server's record.
    Await(Get<Orvex::Economy::IBalanceGetAllAction>()->ProcessAsync());
    Await(Get<Orvex::Economy::IProductGetAllAction>()->ProcessAsync());
    auto franchise = std::make_shared<Account::FranchiseSessionVariable>();
    franchise->SetCurrent(std::make_shared<Account::FranchiseViewModel>());
    franchise->current()->id = 4242;
    // The null arguments are collaborators that these tests leave out; they call the currency
    // purchase and no other operation of the presenter.
    presenter = std::make_shared<ShopPresenter>(Orvex::Core::MessageBus::Default(), Get<Orvex::Economy::IProductVirtualPurchaseAction>(),
                                                nullptr, Get<Orvex::Economy::IStorePaymentAllowedByCountryAction>(), nullptr,
                                                std::make_shared<Orvex::Economy::ProductViewModelCollection>(),
                                                std::make_shared<Orvex::Economy::CurrencyViewModelCollection>(), remoteConfig,
                                                nullptr, std::make_shared<Account::UserSessionVariable>(), franchise);
    presenter->Bind(view);
    product->id = 1101;
    server.ClearRecord();
  }
  void TearDown() override {
    // The presenter is unbound from the view before the base class takes down what the presenter
    // was built on.
    presenter->Unbind();
    EconomyServerTest::TearDown();
  }

  // The log belongs to the base class, which is constructed before this member, so its address can
  // be taken here.
  std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>(&log);
  std::shared_ptr<ShopPresenter> presenter;
  ProductViewModelPtr product = std::make_shared<Orvex::Economy::ProductViewModel>();
};

TEST_F(ShopPurchaseStandInTest, GrantsReachTheRewardRouterBeforeTheViewAndAnEmptyGrantFails) {
  Await(presenter->BuyProductVirtualAsync(product, 702, nullptr));
  ASSERT_EQ(server.RequestsTo("api/v2/user/payment/buy").size(), 1u);
  // Guards the index below: size is unsigned, so with fewer than two entries size minus 2 would
  // wrap around.
  ASSERT_GE(log.size(), 2u);
  // Only the last two entries are compared, because the purchase may log other steps before them.
  EXPECT_EQ(log[log.size() - 2], "reward request:2");
  EXPECT_EQ(log.back(), "bought 1101");

  // The scripted empty list replaces one answer. The log is cleared afterwards, so comparing it as
  // a whole also proves that no reward request was sent.
  server.Script("POST", "api/v2/user/payment/buy", {.body = "[]", .times = 1});
  log.clear();
  Await(presenter->BuyProductVirtualAsync(product, 701, nullptr));
  EXPECT_EQ(log, (std::vector<std::string>{"not bought 1101"}));
}

}  // namespace
}  // namespace VNT::Shop
