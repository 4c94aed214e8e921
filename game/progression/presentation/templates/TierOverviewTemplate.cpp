#include "game/progression/presentation/templates/TierOverviewTemplate.h"

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewHorizontalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "framework/economy/presentation/BalanceBindings.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/economy/presentation/EconomyBindingWrappers.h"
#include "framework/economy/presentation/OrvexBalanceView.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/progress/UIProgressBar.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/content/presentation/Tiers.h"
#include "game/progression/presentation/TierOverview.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Progression {

using namespace VNT::UI::Templates;
using Orvex::Content::TierViewModel;

namespace {

constexpr const char* kTable = "Tiers";
// The currency the season's tier points are spent as: the event currency its event shop sells for.
constexpr std::int64_t kTierPointsCurrency = 21;

// A localized text shown through `view`'s binding: the binding sets the string reference, the
// event writes it into the text beside it.
template <class TWrapper, class TBinding, class TView>
void BoundLocalizedText(const char* name, Engine::GameObject* parent, MadeBindable<TView>& view) {
  auto* event = Bound<TWrapper, TBinding, Orvex::UI::LocalizeStringEvent>(name, parent, view);
  event->_target = event->GetGameObject()->template AddComponent<Orvex::UI::UITextView>().get();
}

// The parts every row has: the tier bound (emblem, name, level, bounds, and with `progress` the
// bar's range), the check mark, the tooltip with the tier points, the content that scales.
template <class TCell>
std::shared_ptr<TCell> MakeTierRow(const char* name, Engine::GameObject* templates, bool progress) {
  auto object = Part(name, templates);
  auto cell = object->template AddComponent<TCell>();
  cell->_styleBootstrap = object->template AddComponent<Orvex::UI::StyleBootstrap>().get();
  auto content = Part("Content", object.get());
  Stretch(*Engine::RectTransform::Of(content.get()));
  cell->_contentRectTransform = Engine::RectTransform::Of(content.get());
  auto* tier = Bindable<Orvex::Content::TierBindableView>("Tier", content.get());
  auto* tierObject = tier->GetGameObject();
  Bound<Orvex::Content::TierSpriteBindingWrapper, Orvex::Content::TierSmallSpriteBinding, Orvex::UI::UIImageView>("Emblem", tierObject, *tier);
  BoundLocalizedText<Orvex::Content::TierLocalizedTextBindingWrapper, Orvex::Content::TierLocalizedNameBinding>("Name", tierObject, *tier);
  BoundText<Orvex::Content::TierTextBindingWrapper, Orvex::Content::TierLevelTextBinding>("Level", tierObject, *tier);
  BoundText<Orvex::Content::TierTextBindingWrapper, Orvex::Content::TierMinPointsTextBinding>("MinPoints", tierObject, *tier);
  BoundText<Orvex::Content::TierTextBindingWrapper, Orvex::Content::TierMaxPointsTextBinding>("MaxPoints", tierObject, *tier);
  if (progress)
    cell->_progressBar =
        Bound<Orvex::Content::TierProgressBarBindingWrapper, Orvex::Content::TierProgressBarBinding, Orvex::UI::UIProgressBar>("Progress", tierObject, *tier);
  cell->_bindableView = tier;
  cell->_checkMarkImageView = With<Orvex::UI::UIImageView>("CheckMark", content.get());
  auto tooltip = Part("Tooltip", content.get());
  cell->_tooltipCanvasGroup = tooltip->template AddComponent<Engine::CanvasGroup>().get();
  cell->_tooltipTextView = With<Orvex::UI::UITextView>("Points", tooltip.get());
  return cell;
}

// A reward row: the row's parts, the tier's reward by name and the subtitle that says whether
// it was earned.
template <class TCell>
std::shared_ptr<TCell> MakeRewardTierRow(const char* name, Engine::GameObject* templates, bool progress) {
  auto cell = MakeTierRow<TCell>(name, templates, progress);
  auto* content = cell->_contentRectTransform.get()->GetGameObject();
  auto* reward = Bindable<Orvex::Content::RewardBindableView>("Reward", content);
  BoundLocalizedText<Orvex::Content::RewardLocalizedTextBindingWrapper, Orvex::Content::RewardNameLocalizedTextBinding>(
      "Name", reward->GetGameObject(), *reward);
  cell->_rewardBindableView = reward;
  cell->_rewardSubtitleTextView = With<Orvex::UI::UITextView>("Subtitle", content);
  cell->_claimedLocalizedString = Engine::LocalizedString(kTable, "TierOverview_RewardClaimed");
  cell->_unclaimedLocalizedString = Engine::LocalizedString(kTable, "TierOverview_RewardUnclaimed");
  return cell;
}

std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> LinkTo(const char* key, const char* url) {
  auto link = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
  link->viewControllerTemplate = key;
  link->url = url;
  return link;
}

Orvex::Presentation::BaseDeeplinkButton* DeeplinkButton(const char* name, Engine::GameObject* parent, const char* titleKey,
                                                        std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link) {
  auto* button = MakeTitledButton(name, parent);
  auto title = button->_titleTextView->GetGameObject()->AddComponent<Orvex::UI::LocalizeStringEvent>();
  title->_target = button->_titleTextView.get();
  title->SetStringReference(Engine::LocalizedString(kTable, titleKey));
  auto deeplink = button->GetGameObject()->AddComponent<Orvex::Presentation::BaseDeeplinkButton>();
  // The link opens on its button's clicks: without the button a tap does nothing.
  deeplink->_button = button;
  deeplink->SetDeeplink(std::move(link));
  return deeplink.get();
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeTierOverviewTemplate() {
  auto object = MakeScreenObject("TierOverview");
  Stretch(*Engine::RectTransform::Of(object.get()));
  auto view = object->AddComponent<TierOverviewView>();
  Band(*Engine::RectTransform::Of(LocalizedText("Title", object.get(), kTable, "TierOverview_Title")->GetGameObject()), 0.9f, 1);
  auto templates = Part("CellTemplates", object.get());
  templates->SetActive(false);
  auto lowest = MakeTierRow<TierOverviewNoRewardCollectionViewCell>("LowestTier", templates.get(), true);
  auto between = MakeRewardTierRow<TierOverviewCollectionViewCell>("Tier", templates.get(), true);
  // The top tier has no points above it to progress towards.
  auto top = MakeRewardTierRow<TierOverviewNoProgressCollectionViewCell>("TopTier", templates.get(), false);

  auto listObject = Part("Tiers", object.get());
  Band(*Engine::RectTransform::Of(listObject.get()), 0.15f, 0.9f);
  auto scroll = listObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", listObject.get()));
  // The list reads its scroll offset from the content's left edge (the layout anchors it there).
  content->SetPivot({0, 1});
  scroll->content = content;
  auto list = listObject->AddComponent<TierOverviewCollectionView>();
  list->scrollView = scroll.get();
  // A row is a page of the viewport's size, side by side: the list opens on the next tier, centred,
  // the tiers around it drawn smaller.
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewHorizontalLayout>());
  list->Register<TierOverviewNoRewardCollectionViewCell>(lowest, 2);
  list->Register<TierOverviewCollectionViewCell>(between, 8);
  list->Register<TierOverviewNoProgressCollectionViewCell>(top, 2);
  view->overviewCollectionView = list.get();

  auto buttons = Part("Buttons", object.get());
  Band(*Engine::RectTransform::Of(buttons.get()), 0, 0.15f);
  MakeRow(*buttons, true);
  view->_rewardOverviewDeeplinkButton = DeeplinkButton("RewardOverview", buttons.get(), "TierOverview_RewardOverview",
                                                       LinkTo("RewardOverview", "vnt://rewardoverview"));
  view->_eventShopDeeplinkButton =
      DeeplinkButton("EventShop", buttons.get(), "TierOverview_EventShop", LinkTo("EventShop", "vnt://eventshop"));

  // The balance beside the title; its currency is the one the event shop button opens.
  auto balanceObject = Part("Balance", object.get());
  Band(*Engine::RectTransform::Of(balanceObject.get()), 0.9f, 1);
  auto balance = balanceObject->AddComponent<Orvex::Economy::OrvexBalanceView>();
  balance->_currencyIdentifier.identifier = kTierPointsCurrency;
  auto amount = Part("Amount", balanceObject.get())->AddComponent<MadeBindable<Orvex::Economy::BalanceBindableView>>();
  // Shown beside the title; it takes no touches.
  BoundText<Orvex::Economy::BalanceTextBindingWrapper, Orvex::Economy::BalanceAmountTextBinding>("Amount", amount->GetGameObject(), *amount)
      ->SetRaycastTarget(false);
  balance->_balanceBindableView = amount;
  view->_balanceView = balance.get();

  auto controller = object->AddComponent<TierOverviewViewController>();
  controller->view = view;
  auto definition = std::make_shared<Orvex::Presentation::ModalViewControllerDefinition>();
  definition->respondsToBackButton = true;
  controller->definition = definition;
  // Touch: the list drags and its rows take taps (a row tapped scrolls to the centre), the buttons.
  object->AddComponent<Engine::GraphicRaycaster>();
  TakeTouches(*listObject);
  for (auto* row : {lowest->GetGameObject(), between->GetGameObject(), top->GetGameObject()}) TakeTouches(*row);
  for (auto* button : {view->_rewardOverviewDeeplinkButton->GetGameObject(), view->_eventShopDeeplinkButton->GetGameObject()})
    TakeTouches(*button);
  return object;
}

void RegisterProgressionTemplates() {
  AddMainLink(MakeLink("TierOverview", "vnt://tieroverview", Engine::TypeOf<TierOverviewView>(),
                       Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext));
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("TierOverview", [] {
    auto screen = MakeTierOverviewTemplate();
    screen->SetActive(true);
    return screen;
  });
}

}  // namespace VNT::Progression
