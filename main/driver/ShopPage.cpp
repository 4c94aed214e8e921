// The main tab's shop page: editor data vnt lacks, built in code. Every section is a view the
// section tab bar makes, and the container of its cells (the three kinds of promotion cells all
// in the Promotions view); each pool has one cell template with the buttons its cell reads.
// At the end of each of the page's loads its sections and cells are printed in display order.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/core/foundation/EnumNames.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/presentation/tabbar/BaseTabBarButton.h"
#include "framework/services/memory/presentation/RemoteImageView.h"
#include "game/shop/presentation/ProductDefinitionVisualDataMetadata.h"
#include "game/shop/presentation/ShopView.h"
#include "game/ui/tabbar/BaseSectionTabBarView.h"
#include "game/ui/templates/TemplateParts.h"
#include "main/driver/Printers.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

using namespace VNT::UI::Templates;

namespace {

using VNT::Shop::ShopLocation;
using VNT::Shop::ShopView;

// The video currency the free and multistep cells watch for.
constexpr std::int64_t kVideoCurrencyId = 4;

class ShopSectionView final : public VNT::UI::BaseSectionTabBarView {
 public:
  void PrepareForReuse() override {}
};

class ShopPageController final : public VNT::Shop::ShopViewController {
 public:
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }
};

template <class T>
T* Add(const char* name, Engine::GameObject* parent) {
  return Part(name, parent)->AddComponent<T>().get();
}

// A cell under `parent` with its bindable view, layout element and the purchase buttons.
template <class TCell>
TCell* PurchasableCell(const char* name, Engine::GameObject* parent) {
  auto object = Part(name, parent);
  auto cell = object->AddComponent<TCell>();
  cell->_bindableView = Add<Orvex::Economy::ProductBindableView>("Product", object.get());
  cell->_layoutElement = object->AddComponent<Engine::LayoutElement>().get();
  for (const char* button : {"Price0", "Price1"}) cell->_currencyButtons.emplace_back(MakeButton(button, object.get()));
  cell->_iapButton = MakeButton("Store", object.get());
  cell->_externalPurchaseButton = MakeButton("Outside", object.get());
  return cell.get();
}

// A video button with a look for every colour, as its template has: a spent video balance greys it.
VNT::Shop::BaseVideoButton* VideoButton(const char* name, Engine::GameObject* parent) {
  auto* button = Add<VNT::Shop::BaseVideoButton>(name, parent);
  StyleButton(*button, name);
  return button;
}

std::string CellKind(VNT::Shop::BaseShopProductView* cell) {
  using namespace VNT::Shop;
  if (dynamic_cast<BaseShopProductTrackView*>(cell)) return "product track";
  if (dynamic_cast<BaseShopBundleProductView*>(cell)) return "bundle";
  if (dynamic_cast<BaseShopPurchasableProductView*>(cell)) return "purchasable";
  if (dynamic_cast<FreeShopProductView*>(cell)) return "free video";
  if (dynamic_cast<MultistepShopProductView*>(cell)) return "multistep";
  if (dynamic_cast<RewardsShopProductView*>(cell)) return "reward";
  if (dynamic_cast<ExternalShopProductView*>(cell)) return "outside shop";
  return "cell";
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeShopPage(Session& session) {
  auto object = Engine::GameObject::Create("MainTabStore");
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  auto canvas = object->AddComponent<Engine::Canvas>();
  auto group = object->AddComponent<Engine::CanvasGroup>();
  auto view = object->AddComponent<ShopView>();

  auto page = Part("Page", object.get());
  auto scroll = page->AddComponent<Orvex::CollectionView::UIScrollView>();
  auto content = Part("Content", page.get());
  Engine::RectTransform::Of(content.get())->SetSizeDelta({4000, 900});
  scroll->content = Engine::RectTransform::Of(content.get());
  auto layout = content->AddComponent<Engine::HorizontalLayoutGroup>();
  view->_scrollView = scroll.get();
  view->_contentHorizontalLayoutGroup = layout.get();
  view->_contentCanvasGroup = content->AddComponent<Engine::CanvasGroup>().get();
  view->_noStoreConnectionNotice = Engine::RectTransform::Of(Part("NoStoreConnection", object.get()).get());

  auto templates = Part("Templates", object.get());
  templates->SetActive(false);
  auto tabs = Part("Tabs", object.get());
  auto bar = Add<VNT::UI::SectionTabBarView>("SectionTabBar", object.get());
  bar->_newSectionButton = Add<Orvex::UI::BaseTabBarButton>("Tab", templates.get());
  bar->_scrollView = scroll.get();
  bar->_horizontalLayout = layout.get();
  bar->_tabsContainerRectTransform = Engine::RectTransform::Of(tabs.get());
  auto* sectionTemplate = Add<ShopSectionView>("Section", templates.get());
  std::map<ShopLocation, Engine::GameObject*> sections;
  for (ShopLocation location : ShopView::kSectionOrder)
    sections[location] = bar->GetOrCreateSection(static_cast<int>(location), *sectionTemplate, {})->GetGameObject();
  view->sectionTabBarView = bar;
  const auto rect = [&sections](ShopLocation location) { return Engine::RectTransform::Of(sections[location]); };

  auto* pack = PurchasableCell<VNT::Shop::BaseShopPackProductView>("PackCell", templates.get());
  view->_packsTemplate = view->premiumPacksShopTemplate = view->_goldBarsTemplate = pack;
  view->_energyTemplate = view->_fitnessTemplate = view->_promotionPackProductView = pack;
  view->_bundleProductView = PurchasableCell<VNT::Shop::BaseShopBundleProductView>("BundleCell", templates.get());
  view->_productTrackProductView = PurchasableCell<VNT::Shop::BaseShopProductTrackView>("TrackCell", templates.get());
  auto reward = Part("RewardCell", templates.get());
  auto* rewardCell = reward->AddComponent<VNT::Shop::RewardsShopProductView>().get();
  rewardCell->_bindableView = Add<Orvex::Economy::ProductBindableView>("Product", reward.get());
  rewardCell->_claimButton = MakeButton("Claim", reward.get());
  view->_rewardsTemplate = rewardCell;
  view->_rewardsSectionRectTransform = rect(ShopLocation::Rewards);
  view->_packsSectionRectTransform = rect(ShopLocation::Packs);
  view->_premiumPacksSectionRectTransform = rect(ShopLocation::PremiumPacks);
  view->_goldBarsPacksSectionRectTransform = rect(ShopLocation::GoldBars);
  view->_energySectionRectTransform = rect(ShopLocation::Energy);
  view->_fitnessSectionRectTransform = rect(ShopLocation::Consumables);
  view->_promotionSectionRectTransform = rect(ShopLocation::Promotions);
  view->_bundleSectionRectTransform = rect(ShopLocation::Promotions);
  view->_productTrackSectionRectTransform = rect(ShopLocation::Promotions);

  // The fixed cells, each in its own section.
  auto freeObject = Part("FreeCell", sections[ShopLocation::Free]);
  auto free = freeObject->AddComponent<VNT::Shop::FreeShopProductView>();
  free->_bindableView = Add<Orvex::Economy::ProductBindableView>("Product", freeObject.get());
  free->_watchButton = VideoButton("Watch", freeObject.get());
  free->currencyIdentifier.identifier = kVideoCurrencyId;
  view->_freeProductView = free.get();
  auto multistepObject = Part("MultistepCell", sections[ShopLocation::Multistep]);
  auto multistep = multistepObject->AddComponent<VNT::Shop::MultistepShopProductView>();
  multistep->_bindableView = Add<Orvex::Economy::ProductBindableView>("Product", multistepObject.get());
  multistep->_currency.identifier = kVideoCurrencyId;
  for (int i = 0; i < 4; ++i) {
    auto stepObject = Part("Step", multistepObject.get());
    auto step = stepObject->AddComponent<VNT::Shop::MultistepStepProductView>();
    step->_bindableView = Add<Orvex::Economy::ProductBindableView>("Product", stepObject.get());
    step->_videoButton = VideoButton("Video", stepObject.get());
    multistep->_stepViews.emplace_back(step.get());
  }
  view->_multiStepProductView = multistep.get();
  auto externalObject = Part("OutsideShopCell", sections[ShopLocation::ExternalShop]);
  auto external = externalObject->AddComponent<VNT::Shop::ExternalShopProductView>();
  external->_bindableView = Add<Orvex::Economy::ProductBindableView>("Product", externalObject.get());
  external->_backgroundImageView = Add<Orvex::Services::RemoteImageView>("Background", externalObject.get());
  external->_externalShopButton = MakeButton("OpenOutsideShop", externalObject.get());
  view->_externalShopProductView = external.get();

  auto controller = object->AddComponent<ShopPageController>();
  controller->Supply(canvas, group);
  controller->view = view;
  object->SetActive(true);
  session.shopPage = view;
  session.shopPageReported = false;
  return object;
}

void PrintShopPage(Session& session) {
  auto view = session.shopPage.lock();
  if (!view) return;
  // Printed once a load has ended, and again whenever what it shows changes (a reload after the
  // remote values changed, a cell shown once its remote picture arrived).
  if (view->isReloading() || !view->didLoadData()) return;
  // A cell waiting for its remote picture shows at the tick after it arrived: the run waits for that
  // too (a picture that fails to arrive is an error line).
  session.shopPageWaitsForPictures = false;
  for (ShopLocation location : ShopView::kSectionOrder)
    for (auto* cell : view->cells(location)) {
      const auto& product = cell->product();
      if (!product || !product->definition) continue;
      const auto visual = product->definition->metadata.GetMetadata<VNT::Shop::ProductDefinitionVisualDataMetadata>();
      const bool shown = cell->GetGameObject() && cell->GetGameObject()->ActiveSelf();
      if (visual && !visual->remoteTextureUrl.empty() && (!visual->cachedRemoteSprite || !shown))
        session.shopPageWaitsForPictures = true;
    }
  auto* bar = view->sectionTabBarView.get();
  std::vector<std::pair<std::size_t, std::string>> lines;
  for (ShopLocation location : ShopView::kSectionOrder) {
    const auto& cells = view->cells(location);
    const UI::SectionTabBarView::UITabSection* section = nullptr;
    if (bar)
      for (const auto& candidate : bar->_sections)
        if (candidate.index == static_cast<int>(location)) section = &candidate;
    auto* sectionObject = section && section->rectTransform.get() ? section->rectTransform->GetGameObject() : nullptr;
    if (!sectionObject || !sectionObject->ActiveSelf()) continue;
    std::string line = "shop page: " + std::string(Orvex::Core::EnumName(location)) + ":";
    bool multistepPrinted = false;
    for (auto* cell : cells) {
      if (!cell->GetGameObject() || !cell->GetGameObject()->ActiveSelf()) continue;
      // The multistep cell stands once in its section for each of its steps: it is printed once, with
      // the steps' products.
      if (auto* multistep = dynamic_cast<VNT::Shop::MultistepShopProductView*>(cell)) {
        if (std::exchange(multistepPrinted, true)) continue;
        std::string steps;
        for (const auto& step : multistep->_stepViews)
          if (step.get() && step->product()) steps += (steps.empty() ? "" : " ") + std::to_string(step->product()->id);
        line += " " + steps + " (multistep)";
        continue;
      }
      line += " " + (cell->product() ? std::to_string(cell->product()->id) : std::string("-")) + " (" + CellKind(cell) + ")";
    }
    lines.emplace_back(sectionObject->GetSiblingIndex(), line);
  }
  std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> page{"shop page: " + std::to_string(lines.size()) + " sections shown"};
  for (auto& [position, line] : lines) page.push_back(std::move(line));
  if (session.shopPageReported && page == session.shopPageLines) return;
  session.shopPageReported = true;
  session.shopPageLines = page;
  for (const auto& line : page) Print(line);
}

}  // namespace VNT::Driver
