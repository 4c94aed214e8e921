#include "game/shop/presentation/ShopScreenTemplates.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/economy/presentation/BalanceBindings.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/economy/presentation/EconomyBindingWrappers.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/tabbar/BaseTabBarButton.h"
#include "framework/services/memory/presentation/RemoteImageView.h"
#include "framework/content/presentation/entities/EntityBindingElements.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIView.h"
#include "game/shop/presentation/ExternalPurchaseRedirect.h"
#include "game/shop/presentation/NotEnoughCurrencyView.h"
#include "game/shop/presentation/ProductTileBindings.h"
#include "game/shop/presentation/ProductPackView.h"
#include "game/shop/presentation/ShopCellTemplates.h"
#include "game/shop/presentation/ShopCells.h"
#include "game/shop/presentation/ShopView.h"
#include "game/shop/presentation/StoreOverlayLink.h"
#include "game/ui/tabbar/BaseSectionTabBarView.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Shop {

using VNT::UI::Templates::Band;
using VNT::UI::Templates::Bindable;
using VNT::UI::Templates::BoundText;
using VNT::UI::Templates::MakeButton;
using VNT::UI::Templates::MakeRow;
using VNT::UI::Templates::MakeScreenObject;
using VNT::UI::Templates::Part;
using VNT::UI::Templates::StackTouchable;
using VNT::UI::Templates::Stretch;
using VNT::UI::Templates::TakeTouches;
using VNT::UI::Templates::TouchableAtBottom;
using VNT::UI::Templates::With;

namespace {

// The video currency the free and multistep cells watch for.
constexpr std::int64_t kVideoCurrencyId = 4;
// The share of the screen's height below the section tabs.
constexpr float kPageHeight = 0.92f;
// The sections' height; the pooled cells' widths are a share of it, the fixed cells' this.
constexpr float kContentHeight = 1500;
constexpr float kFixedCellWidth = 900;

class ShopSectionView final : public VNT::UI::BaseSectionTabBarView {
 public:
  void PrepareForReuse() override {}
};

// The editor gives the controller its screen's canvas and canvas group.
class ShopTemplateController final : public ShopViewController {
 public:
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }
};

using Templates::PurchasableCell;

// The section's tab title (table "Shop").
Engine::LocalizedString SectionTitle(ShopLocation location) {
  static constexpr const char* kKeys[] = {"Section_Free",    "Section_Rewards",    "Section_Packs",     "Section_PremiumPacks",
                                          "Section_GoldBars", "Section_Energy",     "Section_Promotions", "Section_Multistep",
                                          "Section_Consumables", "Section_ExternalShop"};
  return Engine::LocalizedString("Shop", kKeys[static_cast<int>(location)]);
}

// A fixed cell, one cell wide in its section, its parts top down.
void FixedCell(Engine::GameObject& cell, std::initializer_list<Engine::GameObject*> parts) {
  cell.AddComponent<Engine::LayoutElement>()->SetPreferredWidth(kFixedCellWidth);
  StackTouchable(parts);
}

// The product track's cell: a purchasable cell whose "Track" button opens the track of the
// cell's currency (the cell sets "CurrencyIdentifier" when configured) over the shop.
BaseShopProductTrackView* TrackCell(Engine::GameObject* templates) {
  auto* cell = PurchasableCell<BaseShopProductTrackView>("TrackCell", templates);
  auto* open = Templates::MakeShopButton("Track", cell->GetGameObject());
  auto link = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
  link->viewControllerTemplate = "ProductTrack";
  link->url = "vnt://producttrack";
  auto deeplink = open->GetGameObject()->AddComponent<Orvex::Presentation::BaseDeeplinkButton>();
  deeplink->_button = open;
  deeplink->SetDeeplink(std::move(link));
  cell->_baseDeeplinkButton = deeplink.get();
  cell->_productPromotionView = With<ProductPromotionView>("Promotion", cell->GetGameObject());
  StackTouchable({cell->_currencyButtons[0]->GetGameObject(), cell->_currencyButtons[1]->GetGameObject(),
                  cell->_iapButton->GetGameObject(), cell->_externalPurchaseButton->GetGameObject(), open->GetGameObject()});
  return cell;
}

// A video button with a look for every colour, as its template has: a spent video balance greys it.
BaseVideoButton* VideoButton(const char* name, Engine::GameObject* parent) {
  return Templates::MakeShopButton<BaseVideoButton>(name, parent);
}

// The video tickets left, which the free and multistep cells bind: how many videos may still be
// watched. It takes no touches.
Orvex::Economy::BalanceBindableView* VideoBalance(Engine::GameObject* cell) {
  auto* balance = Bindable<Orvex::Economy::BalanceBindableView>("Balance", cell);
  BoundText<Orvex::Economy::BalanceTextBindingWrapper, Orvex::Economy::BalanceAmountTextBinding>("Amount", balance->GetGameObject(), *balance)
      ->SetRaycastTarget(false);
  return balance;
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeShopTemplate(const char* name) {
  auto object = MakeScreenObject(name);
  Stretch(*Engine::RectTransform::Of(object.get()));
  object->AddComponent<Engine::GraphicRaycaster>();
  auto view = object->AddComponent<ShopView>();

  // The section tabs along the top, the sections side by side below, as wide as their cells.
  auto page = Part("Page", object.get());
  Band(*Engine::RectTransform::Of(page.get()), 0, kPageHeight);
  auto scroll = page->AddComponent<Orvex::CollectionView::UIScrollView>();
  // A drag moves the page by its own length and no further, so a player (or a journey) brings the
  // cells of a wide section into view by dragging across them.
  scroll->inertia = false;
  scroll->vertical = false;
  auto content = Part("Content", page.get());
  auto* contentRect = Engine::RectTransform::Of(content.get());
  // A fixed height: the cells' widths follow it from the first load on, whenever the page is
  // first laid out.
  contentRect->SetAnchorMin({0, 0.5f});
  contentRect->SetAnchorMax({0, 0.5f});
  contentRect->SetPivot({0, 0.5f});
  contentRect->SetSizeDelta({4000, kContentHeight});
  scroll->content = contentRect;
  MakeRow(*content, false);
  content->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
  auto layout = content->GetComponent<Engine::HorizontalLayoutGroup>();
  view->_scrollView = scroll.get();
  view->_contentHorizontalLayoutGroup = layout.get();
  view->_contentCanvasGroup = content->AddComponent<Engine::CanvasGroup>().get();
  view->_noStoreConnectionNotice = Engine::RectTransform::Of(Part("NoStoreConnection", object.get()).get());

  auto templates = Part("Templates", object.get());
  templates->SetActive(false);
  auto tabs = Part("Tabs", object.get());
  Band(*Engine::RectTransform::Of(tabs.get()), kPageHeight, 1);
  MakeRow(*tabs, true);
  auto bar = With<VNT::UI::SectionTabBarView>("SectionTabBar", object.get());
  auto* tab = With<Orvex::UI::BaseTabBarButton>("Tab", templates.get());
  bar->_newSectionButton = tab;
  TakeTouches(*tab->GetGameObject());
  // Its section's title.
  auto title = Part("Title", tab->GetGameObject());
  auto titleEvent = title->AddComponent<Orvex::UI::LocalizeStringEvent>();
  titleEvent->_target = title->AddComponent<Orvex::UI::UITextView>().get();
  tab->_titleLocalizeStringEvent = titleEvent.get();
  tab->_hasTitle = true;
  bar->_scrollView = scroll.get();
  bar->_horizontalLayout = layout.get();
  bar->_tabsContainerRectTransform = Engine::RectTransform::Of(tabs.get());
  auto* sectionTemplate = With<ShopSectionView>("Section", templates.get());
  // A tab scrolls its section's left edge to the page's.
  Engine::RectTransform::Of(sectionTemplate->GetGameObject())->SetPivot({0, 0.5f});
  std::map<ShopLocation, Engine::GameObject*> sections;
  for (ShopLocation location : ShopView::kSectionOrder)
    sections[location] = bar->GetOrCreateSection(static_cast<int>(location), *sectionTemplate, SectionTitle(location))->GetGameObject();
  view->sectionTabBarView = bar;
  const auto rect = [&sections](ShopLocation location) { return Engine::RectTransform::Of(sections[location]); };
  // The gold bars, energy and consumables are one-row grids the view sizes; the other sections
  // rows of their cells, each cell as wide as the view makes it.
  const auto grid = [&sections](ShopLocation location) {
    auto made = sections[location]->AddComponent<Engine::GridLayoutGroup>();
    made->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedRowCount);
    made->SetConstraintCount(1);
    return made.get();
  };
  const auto row = [&sections](ShopLocation location) {
    MakeRow(*sections[location], false);
    return sections[location]->GetComponent<Engine::HorizontalLayoutGroup>().get();
  };
  view->_goldBarsSectionLayoutGroup = grid(ShopLocation::GoldBars);
  view->_consumablesSectionLayoutGroup = {grid(ShopLocation::Energy), grid(ShopLocation::Consumables)};
  view->_packsSectionLayoutGroup = row(ShopLocation::Packs);
  view->_premiumPacksSectionLayoutGroup = row(ShopLocation::PremiumPacks);
  view->_promotionSectionLayoutGroup = row(ShopLocation::Promotions);
  view->_rewardsSectionLayoutGroup = row(ShopLocation::Rewards);
  view->_freeSectionLayoutGroup = row(ShopLocation::Free);
  view->_multiStepSectionLayoutGroup = row(ShopLocation::Multistep);
  view->_externalShopSectionLayoutGroup = row(ShopLocation::ExternalShop);

  auto* pack = PurchasableCell<BaseShopPackProductView>("PackCell", templates.get());
  view->_packsTemplate = view->premiumPacksShopTemplate = view->_goldBarsTemplate = pack;
  view->_energyTemplate = view->_fitnessTemplate = view->_promotionPackProductView = pack;
  view->_bundleProductView = PurchasableCell<BaseShopBundleProductView>("BundleCell", templates.get());
  view->_productTrackProductView = TrackCell(templates.get());
  view->_rewardsTemplate = Templates::RewardCell(templates.get());
  view->_rewardsSectionRectTransform = rect(ShopLocation::Rewards);
  view->_packsSectionRectTransform = rect(ShopLocation::Packs);
  view->_premiumPacksSectionRectTransform = rect(ShopLocation::PremiumPacks);
  view->_goldBarsPacksSectionRectTransform = rect(ShopLocation::GoldBars);
  view->_energySectionRectTransform = rect(ShopLocation::Energy);
  view->_fitnessSectionRectTransform = rect(ShopLocation::Consumables);
  // The bundle and product-track containers are the Promotions section's view: the visibility
  // rule finds them there.
  view->_promotionSectionRectTransform = rect(ShopLocation::Promotions);
  view->_bundleSectionRectTransform = rect(ShopLocation::Promotions);
  view->_productTrackSectionRectTransform = rect(ShopLocation::Promotions);

  // The fixed cells, each in its own section.
  auto freeObject = Part("FreeCell", sections[ShopLocation::Free]);
  auto free = freeObject->AddComponent<FreeShopProductView>();
  free->_bindableView = With<Orvex::Economy::ProductBindableView>("Product", freeObject.get());
  free->_watchButton = VideoButton("Watch", freeObject.get());
  FixedCell(*freeObject, {free->_watchButton->GetGameObject()});
  free->currencyIdentifier.identifier = kVideoCurrencyId;
  free->_balanceBindableView = VideoBalance(freeObject.get());
  view->_freeProductView = free.get();
  auto multistepObject = Part("MultistepCell", sections[ShopLocation::Multistep]);
  auto multistep = multistepObject->AddComponent<MultistepShopProductView>();
  multistep->_bindableView = With<Orvex::Economy::ProductBindableView>("Product", multistepObject.get());
  multistep->_currency.identifier = kVideoCurrencyId;
  multistep->_balanceBindableView = VideoBalance(multistepObject.get());
  for (int i = 0; i < 4; ++i) {
    auto stepObject = Part("Step", multistepObject.get());
    auto step = stepObject->AddComponent<MultistepStepProductView>();
    // Each step names what its video gives.
    auto* product = Bindable<Orvex::Economy::ProductBindableView>("Product", stepObject.get());
    Templates::ProductName(*product);
    step->_bindableView = product;
    step->_videoButton = VideoButton("Video", stepObject.get());
    StackTouchable({step->_videoButton->GetGameObject()});
    multistep->_stepViews.emplace_back(step.get());
  }
  FixedCell(*multistepObject, {multistep->_stepViews[0]->GetGameObject(), multistep->_stepViews[1]->GetGameObject(),
                               multistep->_stepViews[2]->GetGameObject(), multistep->_stepViews[3]->GetGameObject()});
  view->_multiStepProductView = multistep.get();
  auto externalObject = Part("OutsideShopCell", sections[ShopLocation::ExternalShop]);
  auto external = externalObject->AddComponent<ExternalShopProductView>();
  external->_bindableView = With<Orvex::Economy::ProductBindableView>("Product", externalObject.get());
  external->_backgroundImageView = With<Orvex::Services::RemoteImageView>("Background", externalObject.get());
  external->_externalShopButton = Templates::MakeShopButton("OpenOutsideShop", externalObject.get());
  FixedCell(*externalObject, {external->_externalShopButton->GetGameObject()});
  view->_externalShopProductView = external.get();

  auto controller = object->AddComponent<ShopTemplateController>();
  controller->Supply(object->GetComponent<Engine::Canvas>(), object->GetComponent<Engine::CanvasGroup>());
  controller->view = view;
  return object;
}

std::shared_ptr<Engine::GameObject> MakeNotEnoughCurrencyTemplate() {
  auto screen = MakeScreenObject(kNotEnoughCurrencyTemplate);
  auto* root = screen.get();
  auto view = root->AddComponent<NotEnoughCurrencyView>();
  view->_contenWithOutBalanceReplenishmenttLocalizedString = Engine::LocalizedString("Shop", "NotEnoughCurrency_Content");
  view->_contenWithBalanceReplenishmenttLocalizedString = Engine::LocalizedString("Shop", "NotEnoughCurrency_ContentRefill");
  view->_currencyIcon = With<Orvex::UI::UIImageView>("CurrencyIcon", root);
  view->_contentText = With<Orvex::UI::UITextView>("Content", root);
  view->_goToStoreButton = With<Orvex::UI::UIButton>("GoToStore", root);
  TouchableAtBottom(*root, *view->_goToStoreButton->GetGameObject());
  root->AddComponent<NotEnoughCurrencyViewController>()->view = view;
  return screen;
}

namespace {

// The return screen's spinner: headless, shown and hidden at once.
class ReturnSpinner final : public Orvex::UI::UIActivityIndicator {
 protected:
  void Show(bool) override {}
  void Hide(bool) override {}
};

// A return slot's kind view for every entity type: the entity's name in the slot's text (the kind
// views' art is editor data), so what the invoice bought reads as the player sees it.
class EntityNameView final : public Orvex::UI::UIView, public Orvex::Content::IEntityBindableView {
 public:
  std::shared_ptr<Orvex::UI::UITextView> _name;

  void Bind(std::shared_ptr<Orvex::Content::EntityReferenceViewModel> reference) override {
    if (!Engine::IsNullOrDestroyed(_name)) _name->SetText(reference ? reference->name : std::string());
  }
};

}  // namespace

std::shared_ptr<Engine::GameObject> MakeExternalPurchaseRedirectTemplate() {
  auto screen = MakeScreenObject(kExternalPurchaseRedirectTemplate);
  auto* root = screen.get();
  auto view = root->AddComponent<ExternalPurchaseRedirectView>();
  view->_activityIndicator = Part("Spinner", root)->AddComponent<ReturnSpinner>();
  auto contents = Part("Contents", root);
  view->_entityReferencesCanvasGroup = contents->AddComponent<Engine::CanvasGroup>();
  auto empty = Part("Empty", root);
  view->_emptyEntityReferencesCanvasGroup = empty->AddComponent<Engine::CanvasGroup>();
  UI::Templates::LocalizedText("Text", empty.get(), "Shop", "ExternalPurchaseRedirect_Empty");
  // What the invoice bought, grouped by entity, three slots inside the contents' group (hidden with it).
  auto entries = Part("Entries", contents.get());
  auto bindable = entries->AddComponent<Orvex::Content::EntityReferencesBindableView>();
  bindable->_shouldGroupEntities = true;
  for (const char* name : {"Entry0", "Entry1", "Entry2"}) {
    auto slot = Part(name, entries.get());
    auto nameView = slot->AddComponent<EntityNameView>();
    nameView->_name = Part("Name", slot.get())->AddComponent<Orvex::UI::UITextView>();
    auto slotView = slot->AddComponent<Orvex::Content::EntityReferenceBindableView>();
    slotView->_bindableViews.push_back(nameView);
    bindable->_bindableViews.push_back(slotView);
  }
  view->_entityReferencesBindableView = bindable;
  view->_reloadButton = MakeButton("Reload", root);
  TouchableAtBottom(*root, *view->_reloadButton->GetGameObject());
  root->AddComponent<ExternalPurchaseRedirectViewController>()->view = view;
  return screen;
}

std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> MakeStoreOverlayLink() {
  return UI::Templates::MakeLink(kStoreOverlayTemplate, "vnt://storeoverlay", Engine::TypeOf<ShopView>(),
                                 Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
}

void RegisterShopScreenTemplates() {
  for (const char* key : {kStoreTabTemplate, kStoreOverlayTemplate})
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(key, [key] {
      auto screen = MakeShopTemplate(key);
      screen->SetActive(true);
      return screen;
    });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kNotEnoughCurrencyTemplate, [] {
    auto screen = MakeNotEnoughCurrencyTemplate();
    screen->SetActive(true);
    return screen;
  });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kExternalPurchaseRedirectTemplate, [] {
    auto screen = MakeExternalPurchaseRedirectTemplate();
    screen->SetActive(true);
    return screen;
  });
  // The outside web shop returns through this link with "invoice_id".
  RegisterExternalPurchaseRedirectViewTypes();
  UI::Templates::AddMainLink(UI::Templates::MakeLink(kExternalPurchaseRedirectTemplate, "vnt://externalpurchaseredirect",
                                                     Engine::TypeOf<ExternalPurchaseRedirectView>(),
                                                     Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext));
  // A currency button's route when its balance is short.
  UI::Templates::AddMainLink(UI::Templates::MakeLink(kNotEnoughCurrencyTemplate, "vnt://notenoughcurrency",
                                                     Engine::TypeOf<NotEnoughCurrencyView>(),
                                                     Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext));
}

}  // namespace VNT::Shop
