/*
 * Builds the object trees of three screens in code and registers a factory and a main router link
 * for each. The builders follow one path: a screen object gets its view, the parts are made and
 * stored in the view's fields, then a controller receives the view and a back-closable definition.
 * MakeTouchable and SetActive(true) come after that, so the tree is complete and wired before it
 * is switched on. The links name the same keys as the factories, and the view types are registered
 * ahead of both.
 */
#include "game/leagues/screens/presentation/QuickGameTemplates.h"

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIToggle.h"
#include "game/leagues/screens/presentation/TileTemplateParts.h"
#include "game/modes/quickgame/QuickGamePickOpponent.h"
#include "game/modes/quickgame/QuickGamePresenter.h"
#include "game/modes/quickgame/QuickGameScreen.h"
#include "game/modes/quickgame/QuickGameSmallScreens.h"
#include "game/shop/presentation/ShopButtons.h"
#include "game/ui/kit/KitComponents.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"

namespace VNT::Leagues {

using namespace VNT::UI::Templates;

namespace {

// The quick game's ticket: product 1108, priced in currency 3.
constexpr std::int64_t kTicketProduct = 1108;
constexpr std::int64_t kTicketCurrency = 3;
// The opponents a choice offers.
constexpr int kOpponentSlots = 3;

// Returns the CanvasGroup rather than its object, because the views store the group; callers go
// back through GetGameObject() when they nest further parts under it.
Engine::CanvasGroup* Group(const char* name, Engine::GameObject* parent) { return With<Engine::CanvasGroup>(name, parent); }

}  // namespace

std::shared_ptr<Engine::GameObject> MakeQuickGameTemplate() {
  auto object = MakeScreenObject("QuickGame");
  auto view = object->AddComponent<Modes::QuickGameView>();
  auto* content = Group("Content", object.get());
  view->_contentCanvasGroup = content;
  auto playObject = Part("Play", content->GetGameObject());
  auto play = playObject->AddComponent<Shop::ProductButton>();
  StyleButton(*play, "Play");
  // The button is given identifiers only. No price or label for the ticket is fixed here, so
  // changing the ticket means changing the two constants.
  play->_product.identifier = kTicketProduct;
  play->_currency.identifier = kTicketCurrency;
  // The view takes a raw pointer, and the local shared pointer ends with this function, so the
  // button lives only as long as the object tree that holds it.
  view->playMatchByProductButton = play.get();
  auto* toggleGroup = Group("SkipReplay", content->GetGameObject());
  view->_skipMatchExperiencePlayerPrefToggleCanvasGroup = toggleGroup;
  auto toggleObject = Part("Toggle", toggleGroup->GetGameObject());
  auto toggle = toggleObject->AddComponent<UI::VNTPlayerPrefToggleView>();
  // The preference key comes from the mode's own constants. Code that reads the setting has to use
  // the same constant, or the toggle and the reader would work on different entries.
  toggle->_playerPrefKey = Modes::QuickGameConstants::skipMatchExperiencePreference;
  // The toggle itself sits on the same object as the preference view, which reaches it through
  // _component.
  toggle->_component = toggleObject->AddComponent<Orvex::UI::UIToggle>().get();
  view->skipMatchExperiencePlayerPrefToggleView = toggle.get();
  // Error and Busy hang from the screen object, beside Content and not inside it, so the view can
  // handle the three groups independently of each other.
  view->_errorCanvasGroup = Group("Error", object.get());
  view->_overlayCanvasGroup = Group("Busy", object.get());
  auto* busy = With<UI::ActivityIndicator>("Indicator", view->_overlayCanvasGroup->GetGameObject());
  // The indicator gets a canvas group of its own, separate from the overlay group around it.
  busy->_canvasGroup = busy->GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
  view->_activityIndicator = busy;
  auto controller = object->AddComponent<Modes::QuickGameViewController>();
  controller->view = view;
  controller->definition = TileParts::BackClosable();
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeQuickGamePickOpponentTemplate() {
  auto object = MakeScreenObject("QuickGamePickOpponent");
  auto view = object->AddComponent<Modes::QuickGamePickOpponentView>();
  auto* content = Group("Content", object.get());
  view->_contentCanvasGroup = content;
  // Every entry's object has the same name, "Opponent", so entries are told apart by their
  // position in entryViews: the first pass gives index 0, the last index 2. The order of the
  // children under Content is the same.
  for (int i = 0; i < kOpponentSlots; ++i) {
    auto entryObject = Part("Opponent", content->GetGameObject());
    auto entry = entryObject->AddComponent<Modes::QuickGamePickOpponentEntryView>();
    entry->_franchiseBindableView = TileParts::FranchiseName("Franchise", entryObject.get());
    entry->_userBindableView = TileParts::UserName("Owner", entryObject.get());
    entry->chooseOpponentButton = MakeButton("Choose", entryObject.get());
    entry->compareButton = With<Orvex::UI::UIButton>("Compare", entryObject.get());
    // Pushed once the entry's own fields are filled, so the view's list holds complete entries.
    // These are raw pointers too; the entry objects under Content keep them valid.
    view->entryViews.push_back(entry.get());
  }
  auto* busy = With<UI::ActivityIndicator>("Busy", object.get());
  busy->_canvasGroup = busy->GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
  view->_activityIndicator = busy;
  auto controller = object->AddComponent<Modes::QuickGamePickOpponentViewController>();
  // The controller shares ownership of the view, unlike the raw pointers the view holds to its
  // parts.
  controller->view = view;
  controller->definition = TileParts::BackClosable();
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

namespace {

// A step of the track: the points it needs and its rank, bound to the step.
template <class TCell>
std::shared_ptr<TCell> TrackCell(const char* name, Engine::GameObject* templates) {
  // Both cell types get identical contents; TCell and the object's name are the only differences.
  // A text added here therefore shows up on the ordinary steps and on the last one.
  auto cell = Part(name, templates)->AddComponent<TCell>();
  // The texts are bound to this step view and not to the cell, so one reward given to the step
  // reaches all three of them.
  auto* step = TileParts::Bindable<Modes::SeasonRewardTracksRewardBindableView>("Step", cell->GetGameObject());
  TileParts::BoundText<Modes::SeasonRewardTrackTextBindingWrapper, Modes::SeasonRewardTrackPointsRequiredTextBinding>(
      *step, "Points", step->GetGameObject());
  TileParts::BoundText<Modes::SeasonRewardTrackTextBindingWrapper, Modes::SeasonRewardTrackRankTextBinding>(*step, "Rank",
                                                                                                             step->GetGameObject());
  // The step's rank as a number (the last step is rank 1), which tells the steps apart.
  TileParts::BoundText<Modes::SeasonRewardTrackTextBindingWrapper, Modes::SeasonRewardTrackRankIndexTextBinding>(*step, "RankIndex",
                                                                                                                  step->GetGameObject());
  // The cell reaches its texts only through this pointer, so it has to be set before the cell is
  // handed to the list as a template.
  cell->_bindableView = step;
  return cell;
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeQuickGameRewardTrackTemplate() {
  auto object = MakeScreenObject("QuickGameRewardTrack");
  Stretch(*Engine::RectTransform::Of(object.get()));
  auto view = object->AddComponent<Modes::QuickGameRewardTrackView>();
  // The two cells built under this holder are patterns for the list, not steps of the track
  // themselves.
  auto* templates = TileParts::CellTemplates(object.get());
  auto step = TrackCell<Modes::SeasonRewardTrackCollectionViewCell>("Reward", templates);
  auto last = TrackCell<Modes::SeasonRewardTrackCollectionViewLastCell>("LastReward", templates);
  auto list = TileParts::VerticalList<Modes::SeasonRewardTrackCollectionView>("Steps", object.get());
  // The list distinguishes the patterns by cell type, which is why the last step has a class of
  // its own although it is built like the others.
  list->Register<Modes::SeasonRewardTrackCollectionViewCell>(step, 8);
  list->Register<Modes::SeasonRewardTrackCollectionViewLastCell>(last, 1);
  view->collectionView = list.get();
  view->_closeButton = With<Orvex::UI::UIButton>("Close", object.get());
  view->_showRewardButton = With<Orvex::UI::UIButton>("ShowReward", object.get());
  auto controller = object->AddComponent<Modes::QuickGameRewardTrackViewController>();
  controller->view = view;
  controller->definition = TileParts::BackClosable();
  MakeTouchable(*object);
  // MakeTouchable stretched every part: the steps run down from the list's top again, and each
  // step's cell takes the touch on the rect the list gives it (a claimable one claims on a tap).
  if (auto* content = list->scrollView->content.get()) TopDown(*content);
  // Covers both patterns. A further cell type registered above has to be added to this loop as
  // well, or its cells would keep the rect MakeTouchable left them.
  for (auto* cell : {step->GetGameObject(), last->GetGameObject()}) TakeTouches(*cell);
  object->SetActive(true);
  return object;
}

// Each key appears in the builder's MakeScreenObject call, in RegisterPrefab and in MakeLink. They
// are separate literals here, so a rename has to change all three together.
void RegisterQuickGameTemplates() {
  Modes::RegisterQuickGameViewTypes();
  // The lambda captures nothing and builds a new tree on each call, so two instances of a screen
  // share no parts.
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("QuickGame", [] { return MakeQuickGameTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("QuickGamePickOpponent", [] { return MakeQuickGamePickOpponentTemplate(); });
  AddMainLink(MakeLink("QuickGame", "vnt://quickgame", Engine::TypeOf<Modes::QuickGameView>()));
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("QuickGameRewardTrack", [] { return MakeQuickGameRewardTrackTemplate(); });
  AddMainLink(MakeLink("QuickGameRewardTrack", "vnt://quickgamerewardtrack", Engine::TypeOf<Modes::QuickGameRewardTrackView>()));
  // This link states its presentation mode, because the choice is presented over the current
  // context; the other two links leave the mode to MakeLink.
  AddMainLink(MakeLink("QuickGamePickOpponent", "vnt://quickgamepickopponent", Engine::TypeOf<Modes::QuickGamePickOpponentView>(),
                       Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext));
}

}  // namespace VNT::Leagues
