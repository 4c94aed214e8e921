#include "game/friends/screens/presentation/FriendScreenTemplates.h"

#include <string>
#include <vector>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewHorizontalLayout.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/core/config/SerializableSystemType.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/TabDefinition.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "framework/presentation/tabbar/BaseTabBarButton.h"
#include "framework/ui/tabbar/UITabBarButton.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/input/BaseInputView.h"
#include "game/friends/presentation/FriendRequestButton.h"
#include "game/friends/presentation/FriendRequestButtonTemplate.h"
#include "game/friends/screens/presentation/FriendDuelViews.h"
#include "game/friends/screens/presentation/FriendListTile.h"
#include "game/friends/screens/presentation/FriendListViews.h"
#include "game/friends/screens/presentation/FriendRequestList.h"
#include "game/friends/screens/presentation/FriendSuggestedList.h"
#include "game/friends/screens/presentation/FriendTab.h"
#include "game/friends/screens/presentation/IncentivizedFriendInviteViews.h"
#include "game/friends/screens/presentation/ReportUser.h"
#include "game/match/presentation/IMatchReportView.h"
#include "game/match/presentation/MatchBindings.h"
#include "game/modes/duel/DuelMatchStatisticsViewModel.h"
#include "game/shop/presentation/ShopButtons.h"
#include "game/navigation/MainTabBarView.h"
#include "startup/account/bindings/FranchiseBindingWrappers.h"
#include "startup/account/bindings/FranchiseBindings.h"
#include "startup/account/bindings/UserBindingWrappers.h"
#include "game/account/UserBindings.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Friends {

using namespace VNT::UI::Templates;

namespace {

constexpr const char* kTable = "Friends";
// The grid's tiles fade in on its first appearance (the main tab screen starts them transparent).
constexpr float kGridFadeSeconds = 0.2f;
// The friends screen's bands, as fractions of its height from the bottom: the header's controls
// above the tab bar, the bar, then the tab pages.
constexpr float kHeaderBottom = 0.6f, kBarBottom = 0.5f;
// The invite screen's invited-reward panel, between its header and its track.
constexpr float kRegisteredBottom = 0.5f;
// Cells made ahead per cell template: a screenful of rows; one header, as a section shows one (a
// pool grows by a cell when empty).
constexpr std::int32_t kPool = 8;
constexpr std::int32_t kHeaderPool = 1;
// The friends screen makes its three pages at once and shows one: one row made ahead per page, the
// rest as a shown page lays them out.
constexpr std::int32_t kPagePool = 1;
// The friend duel's product and what it is priced in: coins on the play button, the video
// currency on the watch-ad one.
constexpr std::int64_t kDuelProduct = 1170;
constexpr std::int64_t kCoinsCurrency = 1;
constexpr std::int64_t kVideoCurrency = 4;
// A duel row's width: one friend in view at a time on a phone's width, the others a swipe away.
constexpr float kDuelCellWidth = 1080;
// An invite milestone's row: as wide as the list, a sixth of that high.
constexpr float kMilestoneAspectRatio = 1.0f / 6;

Engine::LocalizedString Entry(const char* key) { return Engine::LocalizedString(kTable, key); }

Orvex::UI::UITextView* Text(const char* name, Engine::GameObject* parent) { return With<Orvex::UI::UITextView>(name, parent); }

void Band(Engine::GameObject& object, float bottom, float top) {
  auto& rect = Engine::RectTransform::GetOrAdd(object);
  rect.SetAnchorMin({0, bottom});
  rect.SetAnchorMax({1, top});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
}

// A list screen's collection view of type TList on a scroll view under `screen`, with its layout.
template <class TList>
TList* List(Engine::GameObject& screen) {
  auto object = Part("List", &screen);
  auto scroll = object->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->content = Engine::RectTransform::Of(Part("Content", object.get()).get());
  auto list = object->AddComponent<TList>();
  list->scrollView = scroll.get();
  // The pools fill in the first frame: a list shows at once.
  list->_initialCellsPerFrameInstantiateLimit = 100;
  return list.get();
}

// A cell template of type TCell under the list screen's hidden templates part.
template <class TCell>
TCell* Cell(Engine::GameObject& templates, const char* name) {
  return With<TCell>(name, &templates);
}

// A row's user and franchise names, written by the cell's two bindable views.
template <class TCell>
TCell* Named(TCell* cell) {
  auto* object = cell->GetGameObject();
  auto* user = Bindable<Account::UserBindableView>("User", object);
  BoundText<Account::UserTextBindingWrapper, Account::UserNameTextBinding>("Name", user->GetGameObject(), *user);
  cell->_userBindableView = user;
  auto* franchise = Bindable<Account::FranchiseBindableView>("Franchise", object);
  BoundText<Account::FranchiseTextBindingWrapper, Account::FranchiseNameTextBinding>("Name", franchise->GetGameObject(), *franchise);
  cell->_franchiseBindableView = franchise;
  return cell;
}

// After MakeTouchable: a row's buttons share its lower part, top down, so a tap on the names above
// them selects the row (the list opens the comparison) instead of pressing a button.
void RowButtonsBelowTheNames(const std::vector<Engine::GameObject*>& buttons) {
  constexpr float kButtonsTop = 0.4f;
  const float share = kButtonsTop / static_cast<float>(buttons.size());
  for (std::size_t i = 0; i < buttons.size(); ++i)
    Band(*buttons[i], kButtonsTop - share * static_cast<float>(i + 1), kButtonsTop - share * static_cast<float>(i));
  // The row itself takes the touches its buttons leave, for the list to select it.
  if (!buttons.empty()) TakeTouches(*buttons.front()->Parent());
}

// A list screen: an inactive screen object with its view, the collection view and its controller.
template <class TView, class TController, class TList>
std::shared_ptr<Engine::GameObject> ListScreen(const char* name, const std::function<void(Engine::GameObject&, TList&)>& cells) {
  auto object = MakeScreenObject(name);
  auto view = object->AddComponent<TView>();
  auto* list = List<TList>(*object);
  view->collectionView = list;
  auto templates = Part("Templates", object.get());
  templates->SetActive(false);
  cells(*templates, *list);
  object->AddComponent<TController>()->view = view;
  MakeTouchable(*object);
  // The rows are placed down from the content's top edge.
  list->scrollView->content->SetPivot({0.5f, 1});
  object->SetActive(true);
  // After the wake, so the pools are filled before the reload the layout asks for.
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  return object;
}

std::shared_ptr<Orvex::Presentation::TabDefinition> Tab(const char* key, const char* title) {
  auto tab = std::make_shared<Orvex::Presentation::TabDefinition>();
  tab->viewControllerTemplate = key;
  tab->title = Entry(title);
  return tab;
}


// The friend duel tile of the social grid: the newest duel against the player with its opponent,
// and the suggested opponent (or the no-friends panel); a tap opens the duel screen. Answers the
// tile's canvas group, which the grid fades.
Engine::CanvasGroup* MakeFriendDuelTile(Engine::GameObject& grid) {
  auto tileObject = Part("FriendDuelTile", &grid);
  auto tileGroup = tileObject->AddComponent<Engine::CanvasGroup>();
  auto view = tileObject->AddComponent<FriendDuelTileView>();
  auto recent = Part("RecentDuel", tileObject.get());
  view->_recentMatchObject = recent;
  auto* recentUser = Bindable<Account::UserBindableView>("User", recent.get());
  BoundText<Account::UserTextBindingWrapper, Account::UserNameTextBinding>("Name", recentUser->GetGameObject(), *recentUser);
  view->_recentUserBindableView = recentUser;
  auto* recentFranchise = Bindable<Account::FranchiseBindableView>("Franchise", recent.get());
  BoundText<Account::FranchiseTextBindingWrapper, Account::FranchiseNameTextBinding>("Name", recentFranchise->GetGameObject(),
                                                                                      *recentFranchise);
  view->_recentFranchiseBindableView = recentFranchise;
  auto* match = Bindable<Match::MatchBindableView>("Match", recent.get());
  BoundText<Match::MatchTextBindingWrapper, Match::MatchHomeScoreTextBinding>("HomeScore", match->GetGameObject(), *match);
  BoundText<Match::MatchTextBindingWrapper, Match::MatchAwayScoreTextBinding>("AwayScore", match->GetGameObject(), *match);
  view->_matchBindableView = match;
  auto* opponent = With<Engine::CanvasGroup>("Opponent", tileObject.get());
  view->_opponentCanvasGroup = opponent;
  Label("Title", opponent->GetGameObject(), Entry("DuelTile_Opponent"));
  auto* opponentUser = Bindable<Account::UserBindableView>("User", opponent->GetGameObject());
  BoundText<Account::UserTextBindingWrapper, Account::UserNameTextBinding>("Name", opponentUser->GetGameObject(), *opponentUser);
  view->_opponentUserBindableView = opponentUser;
  auto* opponentFranchise = Bindable<Account::FranchiseBindableView>("Franchise", opponent->GetGameObject());
  BoundText<Account::FranchiseTextBindingWrapper, Account::FranchiseNameTextBinding>("Name", opponentFranchise->GetGameObject(),
                                                                                      *opponentFranchise);
  view->_opponentFranchiseBindableView = opponentFranchise;
  auto* noFriends = With<Engine::CanvasGroup>("NoFriends", tileObject.get());
  view->_noFriendsCanvasGroup = noFriends;
  Label("Text", noFriends->GetGameObject(), Entry("DuelTile_NoFriends"));
  auto tile = tileObject->AddComponent<FriendDuelTileViewController>();
  tile->view = view;
  tile->SupplyRoot(nullptr, tileGroup);
  tile->_button = MakeButton("Open", tileObject.get());
  tile->_deepLinkDefinition = MakeLink(kFriendDuelTemplate, "vnt://friendduel", Engine::TypeOf<FriendDuelView>(),
                                       Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
  return tileGroup.get();
}

// A button showing a fixed text.
template <class TButton>
TButton* TextButton(const char* name, Engine::GameObject* parent, const char* key) {
  auto object = Part(name, parent);
  auto button = object->AddComponent<TButton>();
  StyleButton(*button, name);
  Label("Title", button->_contentCanvasGroup->GetGameObject(), Entry(key));
  return button.get();
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeSocialGridTemplate() {
  auto object = MakeScreenObject(kSocialGridTemplate);
  auto view = object->AddComponent<Orvex::Presentation::GridView>();
  auto grid = object->AddComponent<SocialGridViewController>();
  grid->view = view;
  grid->SupplyRoot(object->GetComponent<Engine::Canvas>(), object->GetComponent<Engine::CanvasGroup>());

  // The friends tile: the status line and the highlighted received request; a tap opens the friends
  // screen on the tab the last load chose.
  auto tileObject = Part("FriendsTile", object.get());
  auto tileGroup = tileObject->AddComponent<Engine::CanvasGroup>();
  auto tileView = tileObject->AddComponent<FriendListTileView>();
  tileView->_statusTextView = Text("Status", tileObject.get());
  auto highlight = Part("HighlightedRequest", tileObject.get());
  tileView->_highlightedReceivedRequestBlock = highlight;
  tileView->_highlightedReceivedRequestCanvasGroup = highlight->AddComponent<Engine::CanvasGroup>().get();
  tileView->_highlightedReceivedRequestsTitleTextField = Text("Title", highlight.get());
  tileView->_receivedRequestLocalizedString = Entry("Tile_ReceivedRequest");
  tileView->_pendingRequestLocalizedString = Entry("Tile_PendingRequests");
  tileView->_gainRewardsLocalizedString = Entry("Tile_GainRewards");
  tileView->_friendCountLocalizedString = Entry("Tile_FriendCount");
  auto tile = tileObject->AddComponent<FriendListTileViewController>();
  tile->view = tileView;
  tile->SupplyRoot(nullptr, tileGroup);
  tile->_button = MakeButton("Open", tileObject.get());
  auto link = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
  link->viewControllerTemplate = kFriendTabTemplate;
  link->url = "vnt://friends";
  link->type = Orvex::Core::SerializableSystemType(Engine::TypeOf<FriendTabView>()->FullName());
  link->presentationMode = Orvex::Presentation::UIViewControllerPresentationMode::FullScreen;
  tile->_deepLinkDefinition = link;

  auto* duelGroup = MakeFriendDuelTile(*object);
  grid->SetAnimations(FadeSequence(object.get(), "Appear", {tileGroup.get(), duelGroup}, 1, kGridFadeSeconds),
                      FadeSequence(object.get(), "Disappear", {tileGroup.get(), duelGroup}, 0, kGridFadeSeconds));
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeFriendTabTemplate() {
  auto object = MakeScreenObject(kFriendTabTemplate);
  auto view = object->AddComponent<FriendTabView>();
  auto header = Part("Header", object.get());
  view->ownUserIdTextView = Text("OwnUserId", header.get());
  view->copyButton = MakeButton("Copy", header.get());
  auto search = Part("Search", header.get());
  auto field = Part("Field", search.get())->AddComponent<Orvex::UI::BaseInputView>();
  // A 64-bit id has at most 19 digits.
  field->_hasCharacterLimit = true;
  field->_characterCountMax = 19;
  view->searchInputView = field.get();
  view->searchButton = MakeButton("Find", search.get());
  view->pasteButton = MakeButton("Paste", search.get());
  auto reward = Part("Reward", header.get());
  view->_rewardContainer = reward;
  view->_friendRewardStyleBootstrap = reward->AddComponent<Orvex::UI::StyleBootstrap>().get();
  view->_rewardBindableView = Part("Reward", reward.get())->AddComponent<Orvex::Content::RewardBindableView>().get();

  auto controller = object->AddComponent<FriendTabViewController>();
  controller->view = view;
  // A full-screen screen the back key closes.
  controller->definition = std::make_shared<Orvex::Presentation::ViewControllerDefinition>();
  auto pages = Part("Pages", object.get());
  auto scroll = pages->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->content = Engine::RectTransform::Of(Part("Content", pages.get()).get());
  controller->scrollView = scroll.get();
  std::weak_ptr<FriendTabViewController> screen = controller;
  SizePages(*scroll, [screen] {
    if (auto shown = screen.lock()) shown->EnableVisibleTabs({});
  });
  auto barObject = Part("Tabs", object.get());
  auto bar = barObject->AddComponent<Startup::TabBarView>();
  auto buttons = Part("Buttons", barObject.get());
  bar->_tabsContainerRectTransform = Engine::RectTransform::Of(buttons.get());
  controller->_hasTabBar = true;
  controller->_tabBar = bar.get();
  auto templates = Part("Templates", object.get());
  templates->SetActive(false);
  auto tabButton = Part("Tab", templates.get())->AddComponent<Orvex::UI::BaseTabBarButton>();
  tabButton->GetGameObject()->AddComponent<Engine::Graphic>();
  auto title = Part("Title", tabButton->GetGameObject());
  auto titleEvent = title->AddComponent<Orvex::UI::LocalizeStringEvent>();
  titleEvent->_target = title->AddComponent<Orvex::UI::UITextView>().get();
  tabButton->_titleLocalizeStringEvent = titleEvent.get();
  controller->_tabBarButton = tabButton.get();
  controller->_tabDefinitions = {Tab(kFriendListTemplate, "Tab_Friends"), Tab(kFriendSuggestedListTemplate, "Tab_Suggested"),
                                 Tab(kFriendRequestListTemplate, "Tab_Requests")};
  MakeTouchable(*object);
  // Above the bar the header's column of controls, below it the pages; the tab buttons share the
  // bar's row.
  Band(*header, kHeaderBottom, 1);
  Band(*barObject, kBarBottom, kHeaderBottom);
  Band(*pages, 0, kBarBottom);
  auto row = buttons->AddComponent<Engine::HorizontalLayoutGroup>();
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  row->SetChildForceExpandWidth(true);
  row->SetChildForceExpandHeight(true);
  object->SetActive(true);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeFriendListTemplate() {
  return ListScreen<FriendListView, FriendListViewController, FriendListCollectionView>(
      kFriendListTemplate, [](Engine::GameObject& templates, FriendListCollectionView& list) {
        auto* header = Cell<FriendListCollectionViewHeader>(templates, "Header");
        header->_countTextView = Text("Count", header->GetGameObject());
        header->_countLocalizedString = Entry("List_FriendCount");
        auto* cell = Named(Cell<FriendListCollectionViewCell>(templates, "Friend"));
        cell->_rankTextView = Text("Rank", cell->GetGameObject());
        list.Register<FriendListCollectionViewHeader>(header->template SharedAs<FriendListCollectionView::Cell>(), kHeaderPool);
        list.Register<FriendListCollectionViewCell>(cell->template SharedAs<FriendListCollectionView::Cell>(), kPagePool);
      });
}

std::shared_ptr<Engine::GameObject> MakeFriendSuggestedListTemplate() {
  Engine::GameObject* request = nullptr;
  auto object = ListScreen<FriendSuggestedListView, FriendSuggestedListViewController, FriendSuggestedListCollectionView>(
      kFriendSuggestedListTemplate, [&request](Engine::GameObject& templates, FriendSuggestedListCollectionView& list) {
        auto* header = Cell<LeaderboardFriendSuggestedListCollectionViewHeader>(templates, "Header");
        auto* cell = Named(Cell<LeaderboardFriendSuggestedListCollectionViewCell>(templates, "Suggestion"));
        cell->createRequestButtonView = MakeFriendRequestButton("Request", cell->GetGameObject());
        request = cell->createRequestButtonView->GetGameObject();
        list.Register<LeaderboardFriendSuggestedListCollectionViewHeader>(header->template SharedAs<FriendSuggestedListCollectionView::Cell>(), kHeaderPool);
        list.Register<LeaderboardFriendSuggestedListCollectionViewCell>(cell->template SharedAs<FriendSuggestedListCollectionView::Cell>(), kPagePool);
      });
  RowButtonsBelowTheNames({request});
  return object;
}

std::shared_ptr<Engine::GameObject> MakeFriendRequestListTemplate() {
  std::vector<Engine::GameObject*> received, sent;
  auto object = ListScreen<FriendRequestListView, FriendRequestListViewController, FriendRequestListCollectionView>(
      kFriendRequestListTemplate, [&](Engine::GameObject& templates, FriendRequestListCollectionView& list) {
        using CellBase = FriendRequestListCollectionView::Cell;
        auto* receivedHeader = Cell<FriendRequestReceivedCollectionViewHeader>(templates, "ReceivedHeader");
        auto* sentHeader = Cell<FriendRequestSentCollectionViewHeader>(templates, "SentHeader");
        sentHeader->_countTextView = Text("Count", sentHeader->GetGameObject());
        sentHeader->_countLocalizedString = Entry("List_SentCount");
        auto* receivedCell = Named(Cell<FriendRequestReceivedCollectionViewCell>(templates, "Received"));
        receivedCell->acceptRequestButtonView = MakeFriendRequestButton("Accept", receivedCell->GetGameObject());
        receivedCell->rejectRequestButtonView = MakeFriendRequestButton("Decline", receivedCell->GetGameObject());
        auto* sentCell = Named(Cell<FriendRequestSentCollectionViewCell>(templates, "Sent"));
        sentCell->cancelRequestButtonView = MakeFriendRequestButton("Cancel", sentCell->GetGameObject());
        received = {receivedCell->acceptRequestButtonView->GetGameObject(), receivedCell->rejectRequestButtonView->GetGameObject()};
        sent = {sentCell->cancelRequestButtonView->GetGameObject()};
        list.Register<FriendRequestReceivedCollectionViewHeader>(receivedHeader->template SharedAs<CellBase>(), kHeaderPool);
        list.Register<FriendRequestSentCollectionViewHeader>(sentHeader->template SharedAs<CellBase>(), kHeaderPool);
        list.Register<FriendRequestReceivedCollectionViewCell>(receivedCell->template SharedAs<CellBase>(), kPagePool);
        list.Register<FriendRequestSentCollectionViewCell>(sentCell->template SharedAs<CellBase>(), kPagePool);
      });
  RowButtonsBelowTheNames(received);
  RowButtonsBelowTheNames(sent);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeFriendDuelMatchListTemplate() {
  auto object = MakeScreenObject(kFriendDuelMatchListTemplate);
  auto view = object->AddComponent<FriendDuelMatchListView>();
  auto* list = List<FriendDuelMatchListCollectionView>(*object);
  list->_statusTextView = Text("Status", object.get());
  list->_noHomeMatchesLocalizedString = Entry("Duels_NoHomeMatches");
  list->_noAwayMatchesLocalizedString = Entry("Duels_NoAwayMatches");
  view->collectionView = list;
  auto templates = Part("Templates", object.get());
  templates->SetActive(false);
  // A row: the opponent's names and the duel's score.
  auto* row = Named(Cell<FriendDuelMatchListCollectionViewCell>(*templates, "Duel"));
  auto* match = Bindable<Match::MatchBindableView>("Match", row->GetGameObject());
  BoundText<Match::MatchTextBindingWrapper, Match::MatchHomeScoreTextBinding>("HomeScore", match->GetGameObject(), *match);
  BoundText<Match::MatchTextBindingWrapper, Match::MatchAwayScoreTextBinding>("AwayScore", match->GetGameObject(), *match);
  row->_matchBindableView = match;
  list->Register<FriendDuelMatchListCollectionViewCell>(row->template SharedAs<FriendDuelMatchListCollectionView::Cell>(), kPool);

  // Tab 0 the duels the player started (home), tab 1 the ones against the player (away).
  auto barObject = Part("Tabs", object.get());
  auto bar = barObject->AddComponent<Startup::TabBarView>();
  bar->_tabsContainerRectTransform = Engine::RectTransform::Of(barObject.get());
  for (const char* key : {"Duels_Tab_Home", "Duels_Tab_Away"}) {
    auto tab = Part(key, barObject.get());
    tab->AddComponent<Engine::Graphic>();
    auto button = tab->AddComponent<Orvex::UI::UITabBarButton>();
    Label("Title", tab.get(), Entry(key));
    bar->_tabButtons.push_back(button.get());
  }
  view->tabBarView = bar.get();

  auto controller = object->AddComponent<FriendDuelMatchListViewController>();
  controller->view = view;
  // A full-screen screen the back key closes; a row's report opens over it.
  controller->definition = std::make_shared<Orvex::Presentation::ViewControllerDefinition>();
  controller->_matchReportDeeplink = MakeLink("MatchReport", "vnt://matchreport", Engine::TypeOf<Match::IMatchReportView>(),
                                              Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
  MakeTouchable(*object);
  Band(*barObject, kBarBottom, 1);
  Band(*list->GetGameObject(), 0, kBarBottom);
  auto tabsRow = barObject->AddComponent<Engine::HorizontalLayoutGroup>();
  tabsRow->SetChildControlWidth(true);
  tabsRow->SetChildControlHeight(true);
  tabsRow->SetChildForceExpandWidth(true);
  tabsRow->SetChildForceExpandHeight(true);
  list->scrollView->content->SetPivot({0.5f, 1});
  object->SetActive(true);
  // After the wake, so the pool is filled before the reload the layout asks for.
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  return object;
}

std::shared_ptr<Engine::GameObject> MakeFriendDuelTemplate() {
  auto object = MakeScreenObject(kFriendDuelTemplate);
  auto view = object->AddComponent<FriendDuelView>();
  view->canvasGroup = object->GetComponent<Engine::CanvasGroup>().get();
  auto header = Part("Header", object.get());
  Label("Title", header.get(), Entry("Duel_Title"));
  view->playedGamesButton = TextButton<UI::BaseButton>("PlayedGames", header.get(), "Duel_PlayedGames");
  auto* list = List<FriendDuelCollectionView>(*object);
  list->_cellWidth = kDuelCellWidth;
  list->_statusTextView = Label("Status", object.get(), Entry("Duel_Empty"));
  view->collectionView = list;
  auto templates = Part("Templates", object.get());
  templates->SetActive(false);

  // A friend: names, the record against them, compare, play for coins, play for a video.
  auto* cell = Named(Cell<FriendDuelCollectionViewCell>(*templates, "Friend"));
  auto* cellObject = cell->GetGameObject();
  auto* record = Bindable<Modes::DuelMatchStatisticsBindableView>("Record", cellObject);
  BoundText<Modes::DuelMatchStatisticsTextBindingWrapper, Modes::DuelMatchStatisticsWinsTextBinding>("Wins", record->GetGameObject(), *record);
  BoundText<Modes::DuelMatchStatisticsTextBindingWrapper, Modes::DuelMatchStatisticsTiesTextBinding>("Ties", record->GetGameObject(), *record);
  BoundText<Modes::DuelMatchStatisticsTextBindingWrapper, Modes::DuelMatchStatisticsLossesTextBinding>("Losses", record->GetGameObject(),
                                                                                                        *record);
  cell->_duelMatchStatisticsBindableView = record;
  auto* compare = TextButton<UI::BaseButton>("Compare", cellObject, "Duel_Compare");
  auto* play = TextButton<Shop::ProductButton>("Play", cellObject, "Duel_Play");
  play->_product.identifier = kDuelProduct;
  play->_currency.identifier = kCoinsCurrency;
  auto* watchAd = TextButton<Shop::BaseVideoButton>("WatchAd", cellObject, "Duel_WatchAd");
  watchAd->_product.identifier = kDuelProduct;
  watchAd->_currency.identifier = kVideoCurrency;
  cell->_compareButton = compare;
  cell->_playButton = play;
  cell->_watchAdButton = watchAd;
  StackTouchable({compare->GetGameObject(), play->GetGameObject(), watchAd->GetGameObject()});
  // The add-friend entry after the friends.
  auto* add = Cell<FriendDuelAddFriendCollectionViewCell>(*templates, "AddFriend");
  auto* addButton = TextButton<UI::BaseButton>("Add", add->GetGameObject(), "Duel_AddFriend");
  add->_addFriendButton = addButton;
  StackTouchable({addButton->GetGameObject()});
  list->Register<FriendDuelCollectionViewCell>(cell->template SharedAs<FriendDuelCollectionView::Cell>(), kPool);
  list->Register<FriendDuelAddFriendCollectionViewCell>(add->template SharedAs<FriendDuelCollectionView::Cell>(), 1);

  auto controller = object->AddComponent<FriendDuelViewController>();
  controller->view = view;
  // A full-screen screen the back key closes.
  controller->definition = std::make_shared<Orvex::Presentation::ViewControllerDefinition>();
  MakeTouchable(*object);
  Band(*header, kHeaderBottom, 1);
  Band(*list->GetGameObject(), 0, kHeaderBottom);
  // A row laid out from the content's left edge, sideways only.
  list->scrollView->vertical = false;
  list->scrollView->content->SetAnchorMin({0, 0});
  list->scrollView->content->SetAnchorMax({0, 1});
  list->scrollView->content->SetPivot({0, 1});
  object->SetActive(true);
  // After the wake, so the pools are filled before the reload the layout asks for.
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewHorizontalLayout>());
  return object;
}

std::shared_ptr<Engine::GameObject> MakeFriendInviteTemplate() {
  auto object = MakeScreenObject(kFriendInviteTemplate);
  auto view = object->AddComponent<IncentivizedFriendInviteRewardView>();
  auto header = Part("Header", object.get());
  Label("Title", header.get(), Entry("Invite_Title"));
  view->shareInviteButton = TextButton<UI::BaseButton>("Share", header.get(), "Invite_Share");
  auto* list = List<IncentivizedFriendInviteRewardCollectionView>(*object);
  view->_collectionView = list;
  auto templates = Part("Templates", object.get());
  templates->SetActive(false);

  // A milestone: its text (claim, claimed or the friends still to invite), the mark of the one
  // being worked towards, the track's lines to its neighbours and its reward.
  auto* cell = Cell<IncentivizedFriendInviteRewardCollectionViewCell>(*templates, "Milestone");
  auto* cellObject = cell->GetGameObject();
  auto* milestone = Bindable<IncentivizedFriendInviteRewardBindableView>("Milestone", cellObject);
  BoundText<IncentivizedFriendInviteTextBindingWrapper, IncentivizedFriendInviteRewardLocalizedTextBinding>("Text", milestone->GetGameObject(),
                                                                                                           *milestone);
  auto text = std::dynamic_pointer_cast<IncentivizedFriendInviteRewardLocalizedTextBinding>(
      std::dynamic_pointer_cast<IncentivizedFriendInviteTextBindingWrapper>(milestone->_bindings.back())->binding);
  text->_claimLocalizedString = Entry("Invite_Claim");
  text->_claimedLocalizedString = Entry("Invite_Claimed");
  text->_defaultLocalizedString = Entry("Invite_Default");
  auto* current = Bound<IncentivizedFriendInviteCanvasBindingWrapper, IncentivizedFriendInviteCurrentCanvasBinding, Engine::CanvasGroup>(
      "Current", milestone->GetGameObject(), *milestone);
  Label("Text", current->GetGameObject(), Entry("Invite_Current"));
  cell->_incentivizedFriendInviteRewardBindableView = milestone;
  cell->_rewardBindableView = Part("Reward", cellObject)->AddComponent<Orvex::Content::RewardBindableView>().get();
  cell->_lineLeft = Part("LineLeft", cellObject);
  cell->_lineRight = Part("LineRight", cellObject);
  list->Register<IncentivizedFriendInviteRewardCollectionViewCell>(
      cell->template SharedAs<IncentivizedFriendInviteRewardCollectionView::Cell>(), kPool);

  // The invited-reward panel between the header and the track: the reward of a player who came
  // through an invite link, clear and untouchable until a load finds one waiting.
  auto registered = Part("Registered", object.get());
  auto* group = registered->AddComponent<Engine::CanvasGroup>().get();
  group->SetAlpha(0);
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
  Label("Text", registered.get(), Entry("Invite_Registered"));
  auto* claim = TextButton<UI::BaseButton>("Claim", registered.get(), "Invite_RegisteredClaim");
  auto panel = registered->AddComponent<FriendInvitedRewardView>();
  panel->_canvasGroup = group;
  panel->_claimButton = claim;

  auto controller = object->AddComponent<IncentivizedFriendInviteRewardViewController>();
  controller->view = view;
  // A full-screen screen the back key closes.
  controller->definition = std::make_shared<Orvex::Presentation::ViewControllerDefinition>();
  MakeTouchable(*object);
  // A tap on a milestone's row claims it.
  TakeTouches(*cellObject);
  Band(*header, kHeaderBottom, 1);
  Band(*registered, kRegisteredBottom, kHeaderBottom);
  Band(*list->GetGameObject(), 0, kRegisteredBottom);
  list->scrollView->content->SetPivot({0.5f, 1});
  object->SetActive(true);
  // After the wake, so the pool is filled before the reload the layout asks for. The layout sizes
  // the rows: one a row across the list's width, a sixth as high.
  auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
  layout->drivenType = Orvex::CollectionView::UICollectionViewDrivenType::ElementCount;
  layout->desiredElementsPerRow = 1;
  layout->desiredAspectRatio = kMilestoneAspectRatio;
  list->SetLayoutEngine(layout);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeReportUserTemplate() {
  auto object = MakeScreenObject(kReportUserTemplate);
  auto view = object->AddComponent<ReportUserView>();
  Label("Title", object.get(), Entry("Report_Title"));
  // Whom the report names: the user's and the franchise's names.
  auto* user = Bindable<Account::UserBindableView>("User", object.get());
  BoundText<Account::UserTextBindingWrapper, Account::UserNameTextBinding>("Name", user->GetGameObject(), *user);
  view->_userBindableView = user;
  auto* franchise = Bindable<Account::FranchiseBindableView>("Franchise", object.get());
  BoundText<Account::FranchiseTextBindingWrapper, Account::FranchiseNameTextBinding>("Name", franchise->GetGameObject(), *franchise);
  view->_franchiseBindableView = franchise;
  Label("DescriptionHint", object.get(), Entry("Report_DescriptionHint"));
  view->descriptionInputView = Part("Description", object.get())->AddComponent<Orvex::UI::BaseInputView>().get();
  view->sendReportButton = TextButton<UI::BaseButton>("Send", object.get(), "Report_Send");
  auto controller = object->AddComponent<ReportUserViewController>();
  controller->view = view;
  // Opened over the comparison; the back key closes it without sending.
  auto definition = std::make_shared<Orvex::Presentation::ModalViewControllerDefinition>();
  definition->respondsToBackButton = true;
  controller->definition = definition;
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

void RegisterFriendScreenTemplates() {
  // The duel tile's link.
  Orvex::Presentation::ViewTypeRegistry::Register<FriendDuelView, IFriendDuelView>();
  AddMainLink(MakeLink(kFriendDuelTemplate, "vnt://friendduel", Engine::TypeOf<FriendDuelView>(),
                       Orvex::Presentation::UIViewControllerPresentationMode::FullScreen));
  // The duel screen's add-friend entry routes to the friends screen by its view type.
  Orvex::Presentation::ViewTypeRegistry::Register<FriendTabView, IFriendTabView>();
  AddMainLink(MakeLink(kFriendTabTemplate, "vnt://friends", Engine::TypeOf<FriendTabView>(),
                       Orvex::Presentation::UIViewControllerPresentationMode::FullScreen));
  // The duel screen's played-games button.
  Orvex::Presentation::ViewTypeRegistry::Register<FriendDuelMatchListView, IFriendDuelMatchListView>();
  AddMainLink(MakeLink(kFriendDuelMatchListTemplate, "vnt://friendduelmatchlist", Engine::TypeOf<FriendDuelMatchListView>(),
                       Orvex::Presentation::UIViewControllerPresentationMode::FullScreen));
  // The invite screen's link.
  Orvex::Presentation::ViewTypeRegistry::Register<IncentivizedFriendInviteRewardView, IIncentivizedFriendInviteView>();
  AddMainLink(MakeLink(kFriendInviteTemplate, "vnt://friendinvite", Engine::TypeOf<IncentivizedFriendInviteRewardView>(),
                       Orvex::Presentation::UIViewControllerPresentationMode::FullScreen));
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kSocialGridTemplate, [] { return MakeSocialGridTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kFriendTabTemplate, [] { return MakeFriendTabTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kFriendListTemplate, [] { return MakeFriendListTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kFriendSuggestedListTemplate, [] { return MakeFriendSuggestedListTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kFriendRequestListTemplate, [] { return MakeFriendRequestListTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kFriendDuelMatchListTemplate, [] { return MakeFriendDuelMatchListTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kFriendDuelTemplate, [] { return MakeFriendDuelTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kFriendInviteTemplate, [] { return MakeFriendInviteTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kReportUserTemplate, [] { return MakeReportUserTemplate(); });
}

}  // namespace VNT::Friends
