// The triggered-offer popup's template: what its presenter hands over shows (message or fallback,
// discount, the buy button's price), and the buy button sends one purchase however often it is
// pressed while that purchase runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/PointerEventData.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/services/IRemoteTextureDataSource.h"
#include "framework/ui/components/UITextView.h"
#include "game/shop/presentation/TriggeredOffer.h"
#include "game/shop/presentation/TriggeredOfferTemplate.h"
#include "game/shop/presentation/TriggeredOfferViewController.h"

namespace VNT::Shop {
namespace {

using Lines = std::vector<std::string>;

// Both requests return an already completed task holding null, so no test waits for an image and
// the checks rest on texts and buttons alone.
class NoTextures final : public Orvex::Services::IRemoteTextureDataSource {
 public:
  Engine::Task<std::shared_ptr<Orvex::Services::RefSprite>> GetSpriteReferenceAsync(std::string) override {
    return Engine::Task<std::shared_ptr<Orvex::Services::RefSprite>>::FromResult(nullptr);
  }
  Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTexture2DAsync(std::string) override {
    return Engine::Task<std::shared_ptr<Engine::Texture2D>>::FromResult(nullptr);
  }
};

// Hands the view the offer it was asked for, a product of one price of 100; a purchase starts
// (the view is told) and never ends.
class OfferPresenter final : public ITriggeredOfferPresenter {
 public:
  // The presenter shares ownership of the bound view until Unbind; LoadData and BuyOfferAsync test
  // the pointer because they may run with no view bound.
  void Bind(std::shared_ptr<ITriggeredOfferView> bound) override { view = std::move(bound); }
  void Unbind() override { view.reset(); }
  // The model is built and handed over inside this call, with no task in between, so the view has
  // its data as soon as LoadData returns.
  void LoadData(std::int64_t productId, std::int32_t discountPercentage, std::optional<std::string> message) override {
    auto product = std::make_shared<Orvex::Economy::ProductViewModel>();
    // The requested id is carried through to the product, so an id given in the context can be
    // followed to the purchase: 465 goes in and 465 ends up in `bought`.
    product->id = productId;
    product->prices = std::make_shared<std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>>(
        std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>{{.id = 7465, .amount = 100, .currency = nullptr}});
    auto pack = std::make_shared<Orvex::Content::EntityReferenceViewModel>();
    pack->id = 77;
    pack->typeId = 1;
    pack->name = "StarterPack";
    product->entities = std::make_shared<std::vector<Orvex::Content::EntityReferenceViewModelPtr>>(
        std::vector<Orvex::Content::EntityReferenceViewModelPtr>{pack});
    auto model = std::make_shared<TriggeredOfferViewModel>();
    model->product = product;
    model->message = std::move(message);
    model->discountPercentage = discountPercentage;
    if (view) view->DidLoadData(model);
  }
  // Records the purchase first, then tells the view, then returns the pending task. The view
  // therefore hears of the start before it holds the task it would wait on.
  Engine::Task<void> BuyOfferAsync(TriggeredOfferViewModelPtr model) override {
    // A missing model or product is recorded as 0, so the call still counts and a comparison with
    // the expected id fails.
    bought.push_back(model && model->product ? model->product->id : 0);
    if (view) view->DidStartPurchase();
    return running.Task();
  }
  void HandleTriggeredOffer() override {}

  std::shared_ptr<ITriggeredOfferView> view;
  std::vector<std::int64_t> bought;
  // No test completes this source, which is what keeps a purchase running for the rest of the
  // test.
  Engine::TaskCompletionSource<void> running;
};

class TriggeredOfferTemplateTest : public ::testing::Test {
 protected:
  // The container and the localization settings are shared by the whole process, so both are
  // emptied before they are filled. The members below are already constructed here, which lets the
  // container receive the same presenter that the tests inspect.
  TriggeredOfferTemplateTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<ITriggeredOfferPresenter>(presenter);
    container.RegisterSingleton<Orvex::Services::IRemoteTextureDataSource>(std::make_shared<NoTextures>());
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    // The locale is looked up among the loaded ones, so Load has to come first. English is needed
    // because the fallback message is compared with its English wording.
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
  }
  ~TriggeredOfferTemplateTest() override {
    // The screen goes first, while the container, the settings and the engine harness still exist.
    // A test that destroyed it already has reset the pointer, so it is not destroyed twice.
    if (screen) Engine::DestroyImmediate(screen.get());
    Engine::LocalizationSettings::Reset();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // The popup opened as the marketing listener opens it, with `message` (none: left out).
  TriggeredOfferView& Open(std::optional<std::string> message) {
    screen = MakeTriggeredOfferTemplate();
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    // The integer widths matter because the controller reads by exact kind: 64 bits for the
    // product id, 32 for the discount.
    context->Add("productid", Orvex::Core::Value(std::int64_t{465}));
    context->Add("discountpercentage", Orvex::Core::Value(std::int32_t{40}));
    // The key is added in both cases; without a message it holds an empty Value.
    context->Add("message", message ? Orvex::Core::Value(*message) : Orvex::Core::Value());
    auto controller = screen->GetComponent<TriggeredOfferViewController>();
    // The context is set before activation, so that whatever runs when the popup becomes active
    // finds the offer's values. The frames that follow let the popup settle before its texts are
    // read.
    controller->SetContext(context);
    screen->SetActive(true);
    engine.RunFrames(2);
    return *controller->view();
  }
  // Gathers the non-empty texts under the screen. Callers search the list for a whole text, so
  // neither the order nor additional labels matter.
  Lines Shown() const {
    Lines texts;
    for (const auto& text : screen->GetComponentsInChildren<Orvex::UI::UITextView>(true))
      if (!text->text().empty()) texts.push_back(text->text());
    return texts;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<OfferPresenter> presenter = std::make_shared<OfferPresenter>();
  std::shared_ptr<Engine::GameObject> screen;
};

// Beside them the product (a bundle of one pack here) shows its first entity's name, as the shop's cells do.
TEST_F(TriggeredOfferTemplateTest, TheOffersMessageOrItsFallbackShowsWithTheDiscountAndThePrice) {
  struct Case {
    std::optional<std::string> message;
    const char* shown;
  };
  const Case cases[] = {{"Today only", "Today only"}, {std::nullopt, "A special offer, just for you"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    Open(c.message);
    const Lines shown = Shown();
    // The discount of 40 has to appear as "-40%" and the price amount of 100 as "100"; a text that
    // merely contains one of these does not match.
    for (const char* text : {c.shown, "-40%", "100", "StarterPack"})
      EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << text << " is not shown";
    // Each case needs a newly built popup, and the reset keeps the fixture's destructor from
    // destroying this one again.
    Engine::DestroyImmediate(screen.get());
    screen.reset();
  }
}

// The first tap reaches BuyOfferAsync, which records 465 and leaves its task pending. The second
// tap therefore falls inside the running purchase and must not add another entry.
TEST_F(TriggeredOfferTemplateTest, TheBuyButtonSendsOnePurchaseWhileItRuns) {
  auto& view = Open("Today only");
  ASSERT_TRUE(view._buyButton.get());
  Engine::PointerEventData tap;
  view._buyButton->OnPointerClick(tap);
  view._buyButton->OnPointerClick(tap);
  EXPECT_EQ(presenter->bought, std::vector<std::int64_t>{465});
  EXPECT_FALSE(view._closeButton->IsInteractable()) << "the popup can be closed while it buys";
}

TEST_F(TriggeredOfferTemplateTest, TheCloseButtonAnswersNoOnceAndBuysNothing) {
  auto& view = Open("Today only");
  std::vector<bool> answers;
  // The listener writes to the local `answers`, so the screen is destroyed inside the test, while
  // that vector still exists; leaving it to the fixture would let a late answer write to a dead
  // vector.
  view.onClose.Add([&](bool bought) { answers.push_back(bought); });
  Engine::PointerEventData tap;
  view._closeButton->OnPointerClick(tap);
  EXPECT_EQ(answers, std::vector<bool>{false}) << "the close button did not close it";
  Engine::DestroyImmediate(screen.get());
  screen.reset();
  EXPECT_EQ(answers, std::vector<bool>{false}) << "closed, then destroyed: one answer";
  EXPECT_TRUE(presenter->bought.empty());
}

}  // namespace
}  // namespace VNT::Shop
