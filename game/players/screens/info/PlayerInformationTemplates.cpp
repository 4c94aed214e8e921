/*
 * Builds, in code, the object trees for the player information screen, its roster reveal variant
 * and the details, fitness and statistics tabs, and registers the prefabs and the deeplink. Each
 * maker creates a root, adds the view and its parts, links the controller to the view and
 * activates the root last. An information screen does not contain its pages: its tab definitions
 * name them by template key, and those keys must be registered separately. The helpers at the top
 * make the cards, texts, tabs and statistics lines that the makers share.
 */
#include "game/players/screens/info/PlayerInformationTemplates.h"

#include <utility>
#include <vector>

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/TabDefinition.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"
#include "framework/presentation/tabbar/BaseTabBarButton.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UITextView.h"
#include "game/leagues/presentation/PlayerStatisticsLines.h"
#include "game/navigation/MainTabBarView.h"
#include "game/players/presentation/bindings/PlayerCardBindingWrappers.h"
#include "game/players/presentation/bindings/PlayerCardBindings.h"
#include "game/players/screens/info/PlayerInformationScreens.h"
#include "game/players/screens/consumable/PlayerConsumableApplyScreen.h"
#include "game/players/screens/info/PlayerStatisticsScreen.h"
#include "game/players/screens/reveal/RosterRevealScreens.h"
#include "game/players/screens/team/PlayerFilterParts.h"
#include "game/shop/presentation/ConsumableButtons.h"
#include "game/shop/presentation/ShopButtons.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/kit/KitComponents.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Players {

using namespace VNT::UI::Templates;
using Mode = Orvex::Presentation::UIViewControllerPresentationMode;
using Leagues::PlayerStatisticsType;

namespace {

// The string table behind Text; the title keys in this code are looked up in it.
constexpr const char* kTable = "Players";
// The information screen's bands, as fractions of its height from the bottom: back, the header
// card, the tab bar, then the tab pages.
constexpr float kHeaderBottom = 0.8f, kBarBottom = 0.72f;
// Used both for the header card's fades and for the gain display of the fitness tab.
constexpr float kCardFadeSeconds = 0.2f;
// The fitness refill consumable the fitness tab applies.
constexpr std::int64_t kFitnessRefill = 61;

Engine::LocalizedString Text(const char* key) { return Engine::LocalizedString(kTable, key); }

// The binding a bound text's wrapper holds.
template <class TBinding>
TBinding& BindingOf(Orvex::UI::UITextView& text) {
  // Neither the component nor the cast is checked. The text must carry a PlayerTextBindingWrapper,
  // and TBinding must be the very type it was created with through BoundText; a different one
  // would compile and then read the wrong object.
  return static_cast<TBinding&>(*text.GetGameObject()->GetComponent<PlayerTextBindingWrapper>()->binding);
}

// An owned card with the content card's name, overall rating, age, height and weight.
UserPlayerBindableView* DetailedCard(const char* name, Engine::GameObject* parent, bool full) {
  // There are two nested parts: the outer card takes the owned player, and the inner "Player" view
  // feeds the texts. The texts are therefore bound to content, not to card.
  auto* card = With<UserPlayerBindableView>(name, parent);
  auto* content = Bindable<PlayerBindableView>("Player", card->GetGameObject());
  auto* object = content->GetGameObject();
  BoundText<PlayerTextBindingWrapper, PlayerFullNameTextBinding>("Name", object, *content);
  BoundText<PlayerTextBindingWrapper, PlayerPrimaryRatingTextBinding>("Rating", object, *content);
  // Only the details tab asks for the full form. The header, fitness and statistics cards stop at
  // name and rating.
  if (full) {
    BoundText<PlayerTextBindingWrapper, PlayerAgeTextBinding>("Age", object, *content);
    auto* height = BoundText<PlayerTextBindingWrapper, PlayerHeightTextBinding>("Height", object, *content);
    // The localized string can be set only after BoundText has made the wrapper and its binding,
    // because BindingOf reaches the binding through the text's object. The weight line follows the
    // same order.
    BindingOf<PlayerHeightTextBinding>(*height)._heightLocalizedString = Text("Information_Height");
    auto* weight = BoundText<PlayerTextBindingWrapper, PlayerWeightTextBinding>("Weight", object, *content);
    BindingOf<PlayerWeightTextBinding>(*weight)._weightLocalizedString = Text("Information_Weight");
    BoundText<PlayerTextBindingWrapper, PlayerRatingOneValueTextBinding>("RatingOne", object, *content);
    BoundText<PlayerTextBindingWrapper, PlayerRatingTwoValueTextBinding>("RatingTwo", object, *content);
    BoundText<PlayerTextBindingWrapper, PlayerRatingThreeValueTextBinding>("RatingThree", object, *content);
  }
  // This link has a second use: MakePlayerDetailsTemplate follows it back to the inner view to
  // bind the city line.
  card->_playerBindableView = content;
  return card;
}

std::shared_ptr<Orvex::Presentation::TabDefinition> Tab(const char* key, const char* titleKey) {
  auto tab = std::make_shared<Orvex::Presentation::TabDefinition>();
  // The page is held as a template key, not as an object, so the key has to be registered as a
  // prefab before the tab can be opened.
  tab->viewControllerTemplate = key;
  tab->title = Text(titleKey);
  return tab;
}

// Makes one statistics line: which section type it belongs to, its title, and the binding that
// produces its figure. The template argument chooses the binding, so two lines may share a title
// key or type and still own separate binding objects.
template <class TBinding>
Leagues::PlayerStatisticsDefinitionPtr Line(PlayerStatisticsType type, const char* titleKey) {
  auto line = std::make_shared<Leagues::PlayerStatisticsDefinition>();
  line->type = type;
  line->titleLocalization = Text(titleKey);
  line->binding = std::make_shared<TBinding>();
  return line;
}

// A kit button of type `TButton` with a title.
template <class TButton>
TButton* KitButton(const char* name, Engine::GameObject* parent, const char* titleKey) {
  // The title goes inside the button's content group rather than on the button itself, so
  // _contentCanvasGroup must be set by the time StyleButton returns.
  auto* button = With<TButton>(name, parent);
  StyleButton(*button, name);
  Label("Title", button->_contentCanvasGroup->GetGameObject(), Text(titleKey));
  return button;
}

// A column whose children stack top down at their own heights.
void Column(Engine::GameObject& object) {
  // The group sets the children's widths but not their heights, so a child put in such a column
  // must bring a height of its own.
  auto column = object.AddComponent<Engine::VerticalLayoutGroup>();
  column->SetChildControlWidth(true);
  column->SetChildControlHeight(false);
  column->SetChildForceExpandWidth(true);
  column->SetChildForceExpandHeight(false);
}

}  // namespace

// Builds the lines in themed groups, then the section titles, then one definition per position by
// joining groups. For example QB gets matches (1), passing (8) and rushing (4), 13 lines in that
// order. A line added to a group reaches each position that joins the group: one more rushing line
// changes QB, RB and WR.
std::shared_ptr<Leagues::PlayerStatisticsCollection> MakePlayerStatisticsCatalogue() {
  using namespace Leagues;
  using T = PlayerStatisticsType;
  const std::vector<PlayerStatisticsDefinitionPtr> matches = {
      Line<PlayerStatisticsMatchesPlayedValueTextBinding>(T::Matches, "Statistics_MatchesPlayed")};
  const std::vector<PlayerStatisticsDefinitionPtr> passing = {
      Line<PlayerStatisticsPassesValueTextBinding>(T::Passing, "Statistics_Passes"),
      Line<PlayerStatisticsCompletePassesValueTextBinding>(T::Passing, "Statistics_CompletePasses"),
      Line<PlayerStatisticsCompletePassesPercentageValueTextBinding>(T::Passing, "Statistics_CompletePassesPercentage"),
      Line<PlayerStatisticsPassingYardsValueTextBinding>(T::Passing, "Statistics_PassingYards"),
      Line<PlayerStatisticsPassingYardsAverageValueTextBinding>(T::Passing, "Statistics_PassingYardsAverage"),
      Line<PlayerStatisticsTouchDownsValueTextBinding>(T::Passing, "Statistics_TouchDowns"),
      Line<PlayerStatisticsPassingInterceptionsValueTextBinding>(T::Passing, "Statistics_PassingInterceptions"),
      Line<PlayerStatisticsPassingSacksValueTextBinding>(T::Passing, "Statistics_PassingSacks")};
  const std::vector<PlayerStatisticsDefinitionPtr> rushing = {
      Line<PlayerStatisticsRunsValueTextBinding>(T::Rushing, "Statistics_Runs"),
      Line<PlayerStatisticsRunningYardsValueTextBinding>(T::Rushing, "Statistics_RunningYards"),
      Line<PlayerStatisticsRunningYardsAverageValueTextBinding>(T::Rushing, "Statistics_RunningYardsAverage"),
      Line<PlayerStatisticsFumblesValueTextBinding>(T::Rushing, "Statistics_Fumbles")};
  // The touchdown line here uses the same title and binding as the one in passing. No position
  // joins both groups, so it does not appear twice for one player.
  const std::vector<PlayerStatisticsDefinitionPtr> receiving = {
      Line<PlayerStatisticsYardsReceivedValueTextBinding>(T::Receiving, "Statistics_YardsReceived"),
      Line<PlayerStatisticsYardsAfterCatchValueTextBinding>(T::Receiving, "Statistics_YardsAfterCatch"),
      Line<PlayerStatisticsTouchDownsValueTextBinding>(T::Receiving, "Statistics_TouchDowns")};
  // Blocking has no type of its own: its lines carry T::Other and so match the title
  // "Statistics_Section_Other".
  const std::vector<PlayerStatisticsDefinitionPtr> blocking = {
      Line<PlayerStatisticsBlocksValueTextBinding>(T::Other, "Statistics_Blocks"),
      Line<PlayerStatisticsSacksAllowedValueTextBinding>(T::Other, "Statistics_SacksAllowed")};
  const std::vector<PlayerStatisticsDefinitionPtr> defense = {
      Line<PlayerStatisticsTacklesValueTextBinding>(T::Defense, "Statistics_Tackles"),
      Line<PlayerStatisticsSacksValueTextBinding>(T::Defense, "Statistics_Sacks"),
      Line<PlayerStatisticsInterceptionsValueTextBinding>(T::Defense, "Statistics_Interceptions")};
  const std::vector<PlayerStatisticsDefinitionPtr> kicking = {
      Line<PlayerStatisticsFieldGoalScoredValueTextBinding>(T::Kicking, "Statistics_FieldGoalScored"),
      Line<PlayerStatisticsFieldGoalsValueTextBinding>(T::Kicking, "Statistics_FieldGoals"),
      Line<PlayerStatisticsFieldGoalsScoredPercentageValueTextBinding>(T::Kicking, "Statistics_FieldGoalScoredPercentage"),
      Line<PlayerStatisticsFieldGoalYardAverageValueTextBinding>(T::Kicking, "Statistics_FieldGoalYardAverage")};
  const std::vector<PlayerStatisticsDefinitionPtr> punting = {
      Line<PlayerStatisticsPuntsValueTextBinding>(T::Punting, "Statistics_Punts"),
      Line<PlayerStatisticsPuntingYardsValueTextBinding>(T::Punting, "Statistics_PuntingYards"),
      Line<PlayerStatisticsPuntingYardsAverageValueTextBinding>(T::Punting, "Statistics_PuntingYardsAverage"),
      Line<PlayerStatisticsTwentyYardsZonePuntsValueTextBinding>(T::Punting, "Statistics_TwentyYardsZonePunts")};

  auto catalogue = std::make_shared<PlayerStatisticsCollection>();
  // Each type used by the lines above has a title here; a line with a new type needs an entry too.
  // The key serves both as the entry's name and as its localization key. The std::pair deduction
  // turns the literals into const char*, which lets keys of different lengths share one list.
  for (const auto& [type, key] : {std::pair{T::Matches, "Statistics_Section_Matches"}, std::pair{T::Passing, "Statistics_Section_Passing"},
                                  std::pair{T::Rushing, "Statistics_Section_Rushing"}, std::pair{T::Receiving, "Statistics_Section_Receiving"},
                                  std::pair{T::Defense, "Statistics_Section_Defense"}, std::pair{T::Kicking, "Statistics_Section_Kicking"},
                                  std::pair{T::Punting, "Statistics_Section_Punting"}, std::pair{T::Other, "Statistics_Section_Other"}})
    catalogue->_localizedTitles.push_back({key, type, Text(key)});
  using P = Player::Position;
  // Joins groups in argument order. The shared pointers are copied, not the lines, so QB, RB and
  // WR refer to the same rushing line objects and a change to one line shows in all three.
  const auto join = [](std::initializer_list<const std::vector<PlayerStatisticsDefinitionPtr>*> parts) {
    std::vector<PlayerStatisticsDefinitionPtr> lines;
    for (const auto* part : parts) lines.insert(lines.end(), part->begin(), part->end());
    return lines;
  };
  // The order of groups differs on purpose where positions share them: RB lists rushing before
  // receiving, WR receiving before rushing, with 8 lines each. Matches comes first for each
  // position.
  const std::pair<P, std::vector<PlayerStatisticsDefinitionPtr>> positions[] = {
      {P::QB, join({&matches, &passing, &rushing})},  {P::RB, join({&matches, &rushing, &receiving})},
      {P::WR, join({&matches, &receiving, &rushing})}, {P::TE, join({&matches, &receiving, &blocking})},
      {P::C, join({&matches, &blocking})},             {P::OT, join({&matches, &blocking})},
      {P::OG, join({&matches, &blocking})},            {P::DT, join({&matches, &defense})},
      {P::DE, join({&matches, &defense})},             {P::LB, join({&matches, &defense})},
      {P::CB, join({&matches, &defense})},             {P::S, join({&matches, &defense})},
      {P::K, join({&matches, &kicking})},              {P::P, join({&matches, &punting})}};
  // The definition's name is derived from the position through ToString, so the two cannot drift
  // apart.
  for (const auto& [position, lines] : positions) catalogue->_definitions.push_back({std::string(ToString(position)), position, lines});
  return catalogue;
}

namespace {

// The information screen with the view `TView`, its controller `TController` and the tabs `tabs`.
template <class TView, class TController>
std::shared_ptr<Engine::GameObject> MakeInformationScreen(const char* key, std::vector<std::shared_ptr<Orvex::Presentation::TabDefinition>> tabs) {
  // The header, pages and bar are made first and wired to the controller; their bands are set near
  // the end, when the parts exist. TView must offer userPlayerBindableView, and TController the
  // tab and card animation fields used below.
  auto object = MakeScreenObject(key);
  auto* root = object.get();
  auto view = root->AddComponent<TView>();
  auto* back = MakeButton("Back", root);
  Label("Title", back->_contentCanvasGroup->GetGameObject(), Text("Information_Back"));
  auto header = Part("Header", root);
  view->userPlayerBindableView = DetailedCard("Card", header.get(), false);

  auto controller = root->AddComponent<TController>();
  controller->view = view;
  auto pages = Part("Pages", root);
  auto scroll = pages->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->content = &Engine::RectTransform::GetOrAdd(*Part("Content", pages.get()));
  controller->scrollView = scroll.get();
  // The callback is handed to the scroll view's sizing, and the scroll view belongs to the same
  // object as the controller. A strong pointer here could keep the screen alive through its own
  // child; with a weak one a late call finds nothing and does nothing.
  std::weak_ptr<TController> screen = controller;
  SizePages(*scroll, [screen] {
    if (auto shown = screen.lock()) shown->EnableVisibleTabs({});
  });
  auto barObject = Part("Tabs", root);
  auto bar = barObject->AddComponent<Startup::TabBarView>();
  auto buttons = Part("Buttons", barObject.get());
  bar->_tabsContainerRectTransform = Engine::RectTransform::Of(buttons.get());
  controller->_hasTabBar = true;
  controller->_tabBar = bar.get();
  // The tab button is a pattern for the controller's bar, not a button of its own. Its parent is
  // inactive, so the pattern stays out of sight.
  auto templates = Part("Templates", root);
  templates->SetActive(false);
  auto* tabButton = TitledTabButton("Tab", templates.get());
  tabButton->GetGameObject()->AddComponent<Engine::Graphic>();
  controller->_tabBarButton = tabButton;
  // The order of the definitions is the tab index order that an initial tab index refers to.
  controller->_tabDefinitions = std::move(tabs);
  controller->respondsToBackButton = true;
  // The card moves in with the screen and out with it: short fades of the header.
  auto* headerGroup = header->AddComponent<Engine::CanvasGroup>().get();
  // Both sequences drive the same canvas group on the header, so the card and its texts fade as
  // one. The second one ends at 0, and each lasts 0.2 seconds.
  controller->_appearPlayerCard = FadeInSequence(header.get(), "CardAppear", {headerGroup}, kCardFadeSeconds);
  controller->_disappearPlayerCard = FadeSequence(header.get(), "CardDisappear", {headerGroup}, 0, kCardFadeSeconds);
  MakeTouchable(*root);
  // Bands run from a lower to an upper fraction. On a screen 1000 units high the pages take 0 to
  // 720, the tab bar 720 to 800, the header 800 to 930 and the back button 940 to 1000, which
  // leaves a gap of 10 under the button. The bar and pages share kBarBottom, and the header and
  // bar share kHeaderBottom, so moving one edge keeps its neighbours touching.
  Band(*Engine::RectTransform::Of(back->GetGameObject()), 0.94f, 1);
  Band(*Engine::RectTransform::Of(header.get()), kHeaderBottom, 0.93f);
  Band(*Engine::RectTransform::Of(barObject.get()), kBarBottom, kHeaderBottom);
  Band(*Engine::RectTransform::Of(pages.get()), 0, kBarBottom);
  // The tabs share the bar's width and fill its height, whether the screen has two or three of
  // them.
  auto row = buttons->AddComponent<Engine::HorizontalLayoutGroup>();
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  row->SetChildForceExpandWidth(true);
  row->SetChildForceExpandHeight(true);
  TakeTouches(*tabButton->GetGameObject());
  std::weak_ptr<TController> weak = controller;
  // The handler is stored on a button inside this screen, hence the weak pointer again. If the
  // controller is gone, or is not on a navigation stack, a tap does nothing; otherwise the screen
  // removes itself from the stack.
  back->onClick.Add([weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto stack = self->navigationController.lock()) stack->Remove(self, true);
  });
  // Activation follows the wiring, so the components become active with their view, tabs and
  // animations already set.
  root->SetActive(true);
  return object;
}

}  // namespace

// Inserting a tab before the fitness one, or reordering them, would send callers that open index 1
// to a different page.
std::shared_ptr<Engine::GameObject> MakePlayerInformationTemplate() {
  // The fitness screen opens the second tab, the fitness refill.
  return MakeInformationScreen<PlayerInformationView, PlayerInformationTabViewController>(
      kPlayerInformationTemplate, {Tab(kPlayerDetailsTemplate, "Information_Tab_Details"), Tab(kPlayerConsumableApplyTemplate, "Information_Tab_Fitness"),
                                   Tab(kPlayerStatisticsTemplate, "Information_Tab_Statistics")});
}

// With the fitness tab left out, index 1 here is Statistics, while on the ordinary screen it is
// the refill. A tab index is therefore not interchangeable between the two screens.
std::shared_ptr<Engine::GameObject> MakeRosterRevealPlayerInformationTemplate() {
  // The reveal shows the player, with no action on him: the fitness refill stays out.
  return MakeInformationScreen<RosterRevealPlayerInformationView, RosterRevealPlayerInformationTabViewController>(
      kRosterRevealPlayerInformationTemplate,
      {Tab(kPlayerDetailsTemplate, "Information_Tab_Details"), Tab(kPlayerStatisticsTemplate, "Information_Tab_Statistics")});
}

// Makes the details page: the full card, then a city line that PlayerDetailsViewController shows
// or hides as a whole.
std::shared_ptr<Engine::GameObject> MakePlayerDetailsTemplate() {
  auto object = MakeScreenObject(kPlayerDetailsTemplate);
  auto* root = object.get();
  auto view = root->AddComponent<PlayerDetailsView>();
  auto* card = DetailedCard("Card", root, true);
  view->_bindableView = card;
  // The city line reads the card's franchise; the container shows it only where it is offered.
  auto city = Part("City", root);
  // The controller switches this object on or off, so the title and the city name must both stay
  // beneath it.
  view->playerCityContainer = &Engine::RectTransform::GetOrAdd(*city);
  // The city binding needs the concrete type that Bindable produced inside DetailedCard. The
  // result is used without a check, so a change in how the card makes its content must keep this
  // type.
  auto* content = dynamic_cast<MadeBindable<PlayerBindableView>*>(card->_playerBindableView.get());
  Label("Title", city.get(), Text("Information_City"));
  // The city name is a localized text, unlike the plain values on the card: the binding drives a
  // LocalizeStringEvent, which writes to its _target. The text view is added to the same object
  // and must be assigned, since the event is created without one here.
  auto* event = Bound<PlayerLocalizedTextBindingWrapper, PlayerCityTextBinding, Orvex::UI::LocalizeStringEvent>("Name", city.get(), *content);
  event->_target = event->GetGameObject()->AddComponent<Orvex::UI::UITextView>().get();
  auto controller = root->AddComponent<PlayerDetailsViewController>();
  controller->view = view;
  Column(*root);
  root->SetActive(true);
  return object;
}

// Makes the fitness page: a short card, the gain display with its fades, and the refill and watch
// buttons.
std::shared_ptr<Engine::GameObject> MakePlayerConsumableApplyTemplate() {
  auto object = MakeScreenObject(kPlayerConsumableApplyTemplate);
  auto* root = object.get();
  auto view = root->AddComponent<PlayerConsumableApplyView>();
  view->userPlayerBindableView = DetailedCard("Card", root, false);
  auto gain = Part("Gain", root);
  // One group covers the gain's title and value, so the appear and disappear sequences move both
  // together.
  auto* gainGroup = gain->AddComponent<Engine::CanvasGroup>().get();
  Label("Title", gain.get(), Text("Fitness_Gain"));
  view->_gainTextView = With<Orvex::UI::UITextView>("Value", gain.get());
  view->_appearFitnessAnimation = FadeInSequence(gain.get(), "Appear", {gainGroup}, kCardFadeSeconds);
  view->_disappearFitnessAnimation = FadeSequence(gain.get(), "Disappear", {gainGroup}, 0, kCardFadeSeconds);
  view->_playerAtFullFitnessLocalizedString = Text("Fitness_Full");
  auto* refill = KitButton<Shop::BaseConsumableApplyButton>("Refill", root, "Fitness_Refill");
  // The button is told what to apply by identifier alone; the view then keeps the button as its
  // replenish button.
  refill->consumableIdentifier.identifier = kFitnessRefill;
  view->replenishFitnessConsumableButton = refill;
  // The video's product is the ads set-up's, which this client does not reach: the button stays
  // without one (a tap refills nothing).
  view->watchButton = KitButton<Shop::BaseVideoButton>("Watch", root, "Fitness_Watch");
  auto controller = root->AddComponent<PlayerConsumableApplyViewController>();
  controller->view = view;
  MakeTouchable(*root);
  root->SetActive(true);
  return object;
}

// Makes the statistics page: a short card, a busy indicator, an empty notice, the area for the
// figures and the patterns for sections and rows.
std::shared_ptr<Engine::GameObject> MakePlayerStatisticsTemplate() {
  auto object = MakeScreenObject(kPlayerStatisticsTemplate);
  auto* root = object.get();
  // The root is held inactive while the parts are added and is switched on at the end, after the
  // controller has its view.
  root->SetActive(false);
  auto view = root->AddComponent<PlayerStatisticsView>();
  // The catalogue is built anew for each template made, so templates do not share line or binding
  // objects.
  view->_collection = MakePlayerStatisticsCatalogue();
  view->userPlayerBindableView = DetailedCard("Card", root, false);
  auto* busy = With<VNT::UI::ActivityIndicator>("Busy", root);
  // The indicator needs a canvas group of its own, added here by hand because _canvasGroup would
  // otherwise stay unset.
  busy->_canvasGroup = busy->GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
  view->_activityIndicator = busy;
  auto status = Part("Empty", root);
  // The empty notice and the figures have separate groups because they occupy the same area; one
  // can be hidden without touching the other.
  view->_statusCanvasGroup = status->AddComponent<Engine::CanvasGroup>().get();
  Label("Text", status.get(), Text("Statistics_Empty"));
  auto viewPort = Part("Figures", root);
  view->_viewPortCanvasGroup = viewPort->AddComponent<Engine::CanvasGroup>().get();
  auto content = Part("Content", viewPort.get());
  // This is the column the view gets as its content; sections placed in it stack from the top.
  view->_contentRectTransform = &Engine::RectTransform::GetOrAdd(*content);
  Column(*content);
  // A section: its title over its rows, each row a title beside its figure.
  auto templates = Part("Templates", root);
  templates->SetActive(false);
  auto sectionObject = Part("Section", templates.get());
  auto section = sectionObject->AddComponent<PlayerStatisticsSectionView>();
  // The section keeps the localize event rather than the text, so its title can be changed by key.
  // The matches title is just the starting text of the pattern.
  section->_titleLocalizeStringEvent = Label("Title", sectionObject.get(), Text("Statistics_Section_Matches"))
                                           ->GetGameObject()
                                           ->GetComponent<Orvex::UI::LocalizeStringEvent>()
                                           .get();
  auto rowObject = Part("Line", sectionObject.get());
  // The row is inactive in its own right, in addition to the inactive Templates parent. A section
  // taken out of Templates would otherwise show this sample row among its real ones.
  rowObject->SetActive(false);
  auto row = rowObject->AddComponent<PlayerStatisticsValueView>();
  row->_title = Label("Title", rowObject.get(), Text("Statistics_MatchesPlayed"))->GetGameObject()->GetComponent<Orvex::UI::LocalizeStringEvent>().get();
  row->_value = With<Orvex::UI::UITextView>("Value", rowObject.get());
  MakeRow(*rowObject, true);
  // The section holds its row pattern and the view holds the section pattern, so the view reaches
  // both through _sectionView.
  section->_valueView = row.get();
  Column(*sectionObject);
  view->_sectionView = section.get();
  auto controller = root->AddComponent<PlayerStatisticsViewController>();
  controller->view = view;
  // The card takes the top tenth. The figures and the notice get the identical band from 0 to
  // 0.88, leaving 0.02 of the height free below the card.
  Band(*Engine::RectTransform::Of(view->userPlayerBindableView->GetGameObject()), 0.9f, 1);
  Band(*Engine::RectTransform::Of(viewPort.get()), 0, 0.88f);
  Band(*Engine::RectTransform::Of(status.get()), 0, 0.88f);
  root->SetActive(true);
  return object;
}

std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> PlayerInformationLink() {
  // A function-local static: the link is made on the first call, and later calls return the same
  // object.
  static const auto link = MakeLink(kPlayerInformationTemplate, "vnt://playerinformation", Engine::TypeOf<PlayerInformationView>(), Mode::FullScreen);
  return link;
}

// Registers the view type, four prefabs and the main link. The three tab pages are included
// because the information screen's definitions refer to them by key. The roster reveal variant is
// not registered here.
void RegisterPlayerInformationScreens() {
  Orvex::Presentation::ViewTypeRegistry::Register<PlayerInformationView>();
  // The makers must share one signature, since the list needs a single pair type. The init-capture
  // copies the function pointer into the lambda, which outlives the loop; the template is built
  // when the registered function is called, not during registration.
  for (const auto& [key, maker] : {std::pair{kPlayerInformationTemplate, &MakePlayerInformationTemplate},
                                   std::pair{kPlayerDetailsTemplate, &MakePlayerDetailsTemplate},
                                   std::pair{kPlayerConsumableApplyTemplate, &MakePlayerConsumableApplyTemplate},
                                   std::pair{kPlayerStatisticsTemplate, &MakePlayerStatisticsTemplate}})
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(key, [make = maker] { return make(); });
  // The link names the information template's key, which the loop has already registered.
  AddMainLink(PlayerInformationLink());
}

}  // namespace VNT::Players
