#include "game/packs/presentation/RewardScreenTemplates.h"

#include <exception>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/controls/UIDropdownCell.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/progress/UIStackedProgressBar.h"
#include "framework/ui/tabbar/UITabBarButton.h"
#include "game/content/presentation/Tiers.h"
#include "game/leagues/screens/presentation/LeagueResultBindings.h"
#include "game/leagues/screens/presentation/LeagueSeasonEndViews.h"
#include "game/leagues/screens/presentation/SeasonEndTemplates.h"
#include "game/leagues/screens/presentation/TileTemplateParts.h"
#include "game/leagues/screens/presentation/WeekendLeagueTemplates.h"
#include "game/navigation/MainTabBarView.h"
#include "game/navigation/TierDropdown.h"
#include "game/packs/presentation/LeagueRewardClaimViewController.h"
#include "game/packs/presentation/QuickGameSeasonRewardClaimViewController.h"
#include "game/packs/presentation/RewardClaimScreens.h"
#include "game/progression/presentation/UserRewardClaimCollectionView.h"
#include "game/shop/presentation/ShopCellTemplates.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Packs {

using namespace VNT::UI::Templates;

namespace {

constexpr const char* kTable = "Tiers";
constexpr const char* kKey = "RewardOverview";
constexpr const char* kLeagueClaimKey = "LeagueRewardClaim";
constexpr const char* kSeasonClaimKey = "QuickGameSeasonRewardClaim";
// The tier levels there are (level 1 the top tier): the dropdown's rows and the headers' pool.
constexpr int kTiers = 10;
constexpr int kRows = 12;

Engine::LocalizedString Text(const char* key) { return Engine::LocalizedString(kTable, key); }

// The tiers' definitions (their small sprites); without them the emblems stay empty.
std::shared_ptr<Orvex::Content::TierDefinitionCollection> Tiers() {
  try {
    return std::dynamic_pointer_cast<Orvex::Content::TierDefinitionCollection>(
        Orvex::Core::ConfigAssetRegistry::Load("TierDefinitionCollection"));
  } catch (const std::exception&) {
    return nullptr;
  }
}

// A row: its reward by name and its entities by name (a pack's or a currency's in the player's
// language), a slot each.
std::shared_ptr<RewardOverviewCollectionViewCell> RewardRow(Engine::GameObject* templates) {
  auto object = Part("Reward", templates);
  auto cell = object->AddComponent<RewardOverviewCollectionViewCell>();
  auto* reward = Bindable<Orvex::Content::RewardBindableView>("Reward", object.get());
  auto* name = Bound<Orvex::Content::RewardLocalizedTextBindingWrapper, Orvex::Content::RewardNameLocalizedTextBinding,
                     Orvex::UI::LocalizeStringEvent>("Name", reward->GetGameObject(), *reward);
  name->_target = name->GetGameObject()->AddComponent<Orvex::UI::UITextView>().get();
  reward->_entityReferencesBindableView = Shop::Templates::EntityNames(reward->GetGameObject());
  cell->_rewardBindableView = reward;
  return cell;
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeRewardOverviewTemplate() {
  using namespace Leagues::TileParts;
  auto object = MakeScreenObject(kKey);
  Stretch(*Engine::RectTransform::Of(object.get()));
  auto view = object->AddComponent<RewardOverviewView>();
  auto* title = LocalizedText("Title", object.get(), kTable, "RewardOverview_Title");
  auto* close = MakeButton("Close", object.get());
  auto tiers = Tiers();

  // One tab per reward group, in the order of the match modes the screens opening it name: what a
  // match pays (0), the league's ranks (1), the quick game's season (2), the weekend league (3 on,
  // its mode 4 taking the last tab).
  auto barObject = Part("Tabs", object.get());
  auto bar = barObject->AddComponent<Startup::TabBarView>();
  bar->_tabsContainerRectTransform = Engine::RectTransform::Of(barObject.get());
  bar->_setSelectedTabOnAwake = false;
  for (const char* key : {"RewardOverview_Tab_Matches", "RewardOverview_Tab_LeagueRank", "RewardOverview_Tab_QuickGame",
                          "RewardOverview_Tab_WeekendLeague"}) {
    auto tab = Part(key, barObject.get());
    tab->AddComponent<Engine::Graphic>();
    auto button = tab->AddComponent<Orvex::UI::UITabBarButton>();
    Label("Title", tab.get(), Text(key));
    bar->_tabButtons.push_back(button.get());
  }
  view->_tabBarView = bar.get();
  view->_tabIndexRewardGroup = {1, 2, 3, 4};

  auto pickerObject = Part("Tiers", object.get());
  auto picker = pickerObject->AddComponent<Startup::TierDropdown>();
  picker->_tierCollection = tiers;
  auto pickerCell = MakeDropdownParts(*picker, *pickerObject, "Entries", "EntryCell");
  picker->Register<Orvex::CollectionView::UIDropdownCell>(pickerCell, kTiers);
  view->_tierDropdown = picker.get();

  // A section per tier, lowest first: its header the tier's title and emblem, a row per reward.
  auto* templates = CellTemplates(object.get());
  auto headerObject = Part("Header", templates);
  auto header = headerObject->AddComponent<RewardOverviewCollectionViewHeader>();
  header->_titleTextView = With<Orvex::UI::UITextView>("Title", headerObject.get());
  header->_tierIconImageView = With<Orvex::UI::UIImageView>("Emblem", headerObject.get());
  header->_tierCollection = tiers;
  header->_tierTitleFormat = Text("RewardOverview_TierTitle");
  auto row = RewardRow(templates);
  auto list = VerticalList<RewardOverviewCollectionView>("Rewards", object.get());
  list->Register<RewardOverviewCollectionViewHeader>(header, kTiers);
  list->Register<RewardOverviewCollectionViewCell>(row, kRows);
  view->_collectionView = list.get();

  auto controller = object->AddComponent<RewardOverviewViewController>();
  controller->view = view;
  auto definition = std::make_shared<Orvex::Presentation::ModalViewControllerDefinition>();
  definition->respondsToBackButton = true;
  controller->definition = definition;
  std::weak_ptr<RewardOverviewViewController> weak = controller;
  close->onClick.Add([weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto stack = self->navigationController.lock()) stack->Remove(self, true);
  });

  MakeTouchable(*object);
  // MakeTouchable stretched every part: the title and close button share the top band, the tabs
  // and the tier picker the bands below, and the rows run down from the list's top, each on the
  // rect the list gives it.
  Band(*Engine::RectTransform::Of(title->GetGameObject()), 0.92f, 1);
  Band(*Engine::RectTransform::Of(close->GetGameObject()), 0.92f, 1);
  Band(*Engine::RectTransform::Of(barObject.get()), 0.84f, 0.92f);
  Band(*Engine::RectTransform::Of(pickerObject.get()), 0.76f, 0.84f);
  Band(*Engine::RectTransform::Of(list->GetGameObject()), 0, 0.76f);
  if (auto* content = list->scrollView->content.get()) FromTheTop(*content);
  if (auto* entries = picker->scrollView->content.get()) TopDown(*entries);
  TakeTouches(*pickerCell->GetGameObject());
  TakeTouches(*row->GetGameObject());
  return object;
}

namespace {

// A claim screen's shared parts: the waiting rewards side by side (each reward's amount and its
// entities by name) and the claim button, captioned `claimText`.
Progression::UserRewardClaimCollectionView* ClaimList(Engine::GameObject& screen, Progression::BaseUserRewardClaimView& view,
                                                      const Engine::LocalizedString& claimText) {
  using namespace Leagues::TileParts;
  auto cell = Leagues::UserRewardClaimCell(CellTemplates(&screen));
  auto list = HorizontalList<Progression::UserRewardClaimCollectionView>("Rewards", &screen);
  list->Register<Progression::UserRewardClaimCollectionViewCell>(cell, 3);
  view.collectionView = list.get();
  auto* claim = MakeTitledButton("Claim", &screen);
  auto caption = claim->_titleTextView->GetGameObject()->AddComponent<Orvex::UI::LocalizeStringEvent>();
  caption->_target = claim->_titleTextView.get();
  caption->SetStringReference(claimText);
  view.claimButton = claim;
  return list.get();
}

// After MakeTouchable, which stretched every part: the screen in bands (title, what it tells, the
// rewards, the claim), the rewards running right from their content's left edge.
void ClaimBands(Engine::GameObject& title, Engine::GameObject& told, Progression::UserRewardClaimCollectionView& list,
                Progression::BaseUserRewardClaimView& view) {
  Band(*Engine::RectTransform::Of(&title), 0.88f, 1);
  Band(*Engine::RectTransform::Of(&told), 0.6f, 0.88f);
  Band(*Engine::RectTransform::Of(list.GetGameObject()), 0.16f, 0.6f);
  Band(*Engine::RectTransform::Of(view.claimButton->GetGameObject()), 0, 0.16f);
  if (auto* content = list.scrollView->content.get()) Leagues::TileParts::LeftToRight(*content);
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeLeagueRewardClaimTemplate() {
  auto object = MakeScreenObject(kLeagueClaimKey);
  Stretch(*Engine::RectTransform::Of(object.get()));
  auto view = object->AddComponent<Leagues::LeagueRewardClaimView>();
  auto* title = LocalizedText("Title", object.get(), "League", "League_RewardClaim_Title");
  // The season's result, hidden until its appear sequence starts a second after the load.
  auto result = Part("Result", object.get());
  view->_canvasGroup = result->AddComponent<Engine::CanvasGroup>();
  view->_leagueResultBindableView = Leagues::LeagueResultParts("League", result.get())->SharedAs<Leagues::LeagueResultBindableView>();
  view->_appearAllSequenceController = TimedSequence(result.get(), "AppearAll", 0.3f);
  auto* list = ClaimList(*object, *view, Engine::LocalizedString("League", "League_RewardClaim_Claim"));
  object->AddComponent<LeagueRewardClaimViewController>()->view = view;
  MakeTouchable(*object);
  ClaimBands(*title->GetGameObject(), *result, *list, *view);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeQuickGameSeasonRewardClaimTemplate() {
  auto object = MakeScreenObject(kSeasonClaimKey);
  Stretch(*Engine::RectTransform::Of(object.get()));
  auto view = object->AddComponent<QuickGameSeasonRewardClaimView>();
  auto* title = LocalizedText("Title", object.get(), kTable, "QuickGameSeasonRewardClaim_Title");
  // The season's points as far as the first reward asks: the bar and "{0}/{1}" count up together,
  // then the rest of the screen fades in.
  auto progress = Part("Progress", object.get());
  auto* bar = With<Orvex::View::Elements::UIStackedProgressBar>("Bar", progress.get());
  bar->_data.push_back({.fill = With<Orvex::UI::UIImageView>("Fill", bar->GetGameObject())});
  view->_uiStackedProgressBar = bar;
  view->_amountTextView = With<Orvex::UI::UITextView>("Amount", progress.get());
  auto* list = ClaimList(*object, *view, Text("QuickGameSeasonRewardClaim_Claim"));
  // The claim comes in once the count is done.
  auto group = view->claimButton->GetGameObject()->AddComponent<Engine::CanvasGroup>();
  group->SetAlpha(0);
  group->SetInteractableAndBlocksRaycasts(false, false);
  view->_canvasGroup = group.get();
  object->AddComponent<QuickGameSeasonRewardClaimViewController>()->view = view;
  MakeTouchable(*object);
  ClaimBands(*title->GetGameObject(), *progress, *list, *view);
  return object;
}

}  // namespace VNT::Packs
