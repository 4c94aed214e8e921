/*
 * Builds the weekend league's screens and popups in code, as trees of parts with a view and a
 * controller, and registers how to open them. RegisterWeekendLeagueTemplates hands out one factory
 * and one router link per screen key. A factory makes the screen object, adds the view, creates
 * the parts and stores them in the view's fields, and then gives that view to the controller.
 * Layout by MakeTouchable comes near the end and stretches the parts, so hand-placed rects are set
 * after it, and activation is the last step. The helpers at the top hold the shapes that several
 * screens repeat.
 */
#include "game/leagues/screens/presentation/WeekendLeagueTemplates.h"

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UISlider.h"
#include "framework/ui/components/UIToggle.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "game/leagues/screens/presentation/TileTemplateParts.h"
#include "game/leagues/screens/presentation/WeekendLeagueProgressTemplates.h"
#include "game/modes/data/ModesConstants.h"
#include "game/modes/presentation/SeasonBindings.h"
#include "game/modes/presentation/SeasonRewardTrackViews.h"
#include "game/match/presentation/MatchBindings.h"
#include "game/modes/weekendleague/WeekendLeagueCalendar.h"
#include "game/modes/weekendleague/WeekendLeagueExplanations.h"
#include "game/modes/weekendleague/WeekendLeagueRankProgressSlider.h"
#include "game/modes/weekendleague/WeekendLeagueRegistration.h"
#include "game/modes/weekendleague/WeekendLeagueRewards.h"
#include "game/modes/weekendleague/WeekendLeagueScreen.h"
#include "game/progression/presentation/UserRewardClaimCollectionView.h"
#include "game/shop/presentation/ShopButtons.h"
#include "game/shop/presentation/ShopCellTemplates.h"
#include "game/ui/kit/KitComponents.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Leagues {

using namespace VNT::UI::Templates;
using namespace TileParts;

namespace {

constexpr const char* kTable = "League";
// The qualification points pay the registration; a league token buys one match ticket.
constexpr std::int64_t kQualificationPoints = 18;
// The play button pays with this currency, and the controllers of the league's screen and of the
// calendar are given it too. The three uses have to name the same currency, or the balance they
// work with would not be the one the button spends.
constexpr std::int64_t kLeagueTokens = 17;
constexpr std::int64_t kTicketProduct = 1109;

// The group lets a view show or hide everything under one part together, so callers parent the
// texts and buttons of one state to the returned group's object.
Engine::CanvasGroup* Group(const char* name, Engine::GameObject* parent) { return With<Engine::CanvasGroup>(name, parent); }

// The season's record (wins, losses, points) under `parent`.
Modes::SeasonBindableView* SeasonRecord(Engine::GameObject* parent) {
  // The three texts are bound to the season view and sit under its own object, so a screen keeps
  // just the returned view in its field and needs no reference to the single texts.
  auto* season = Bindable<Modes::SeasonBindableView>("Season", parent);
  auto* object = season->GetGameObject();
  BoundText<Modes::SeasonTextBindingWrapper, Modes::SeasonWinsTextBinding>(*season, "Wins", object);
  BoundText<Modes::SeasonTextBindingWrapper, Modes::SeasonLossesTextBinding>(*season, "Losses", object);
  BoundText<Modes::SeasonTextBindingWrapper, Modes::SeasonPointsTextBinding>(*season, "Points", object);
  return season;
}

// A product button `name` under `parent` buying `product` with `currency`.
Shop::ProductButton* ProductButton(const char* name, Engine::GameObject* parent, std::int64_t product, std::int64_t currency) {
  // Product and currency are bare identifiers, so the caller has to pass a pair that belongs
  // together: 1160 with 18 for the registration, 1109 with 17 for a match ticket. The returned
  // pointer is raw and good only while the part keeps its component.
  auto button = Part(name, parent)->AddComponent<Shop::ProductButton>();
  StyleButton(*button, name);
  button->_product.identifier = product;
  button->_currency.identifier = currency;
  return button.get();
}

// A popup `name` with a title: the back key closes it.
std::shared_ptr<Engine::GameObject> PopupObject(const char* name, const char* titleKey) {
  // Only the object and its title are made here. The closing by the back key comes from the
  // definition that Finish sets, so a popup started here has to end with Finish, which also
  // activates it.
  auto object = MakeScreenObject(name);
  LocalizedText("Title", object.get(), kTable, titleKey);
  return object;
}

// The closing steps shared by the simpler screens. Call it when the parts are all in place, since
// MakeTouchable works on what is under the object at that time; activation comes last, when the
// controller already has its view and definition. Screens that need a step in between, such as
// linking child controllers or placing bands, write this sequence out themselves.
template <class TController, class TView>
void Finish(Engine::GameObject& object, const std::shared_ptr<TView>& view) {
  auto controller = object.AddComponent<TController>();
  controller->view = view;
  controller->definition = BackClosable();
  MakeTouchable(object);
  object.SetActive(true);
}

// A slot of the calendar: the match (its scores), the other side and its owner.
template <class TCell>
std::shared_ptr<TCell> SlotCell(const char* name, Engine::GameObject* templates) {
  // Works for any cell class that has the three bindable fields set below. The scores are parented
  // to the match's part because they are bound to the match, while the opponent and the owner sit
  // beside it, directly under the cell.
  auto cell = Part(name, templates)->AddComponent<TCell>();
  auto* object = cell->GetGameObject();
  auto* match = Bindable<Match::MatchBindableView>("Match", object);
  BoundText<Match::MatchTextBindingWrapper, Match::MatchAwayScoreTextBinding>(*match, "AwayScore", match->GetGameObject());
  BoundText<Match::MatchTextBindingWrapper, Match::MatchHomeScoreTextBinding>(*match, "HomeScore", match->GetGameObject());
  cell->_matchBindableView = match;
  cell->_franchiseBindableView = FranchiseName("Opponent", object);
  cell->_userBindableView = UserName("Owner", object);
  return cell;
}

// A slot the tokens pay for: "Unlocked" once they are held, else "Locked" with the time until the
// token it needs arrives.
template <class TCell>
std::shared_ptr<TCell> PlayableCell(const char* name, Engine::GameObject* templates) {
  auto cell = SlotCell<TCell>(name, templates);
  auto* object = cell->GetGameObject();
  cell->_unlockCanvasGroup = Group("Unlocked", object);
  auto* locked = Group("Locked", object);
  // The refill balance is parented to the locked group, so hiding that group hides the waiting
  // time with it. The "Playable" text goes under the cell itself and therefore depends on neither
  // group.
  cell->_balanceReplenishmentCanvasGroup = locked;
  cell->_balanceBindableView = Bindable<Orvex::Economy::BalanceBindableView>("Refill", locked->GetGameObject());
  cell->_playableTextView = With<Orvex::UI::UITextView>("Playable", object);
  return cell;
}

}  // namespace

// Wires a chain in which each view holds the next: the cell holds the user reward, that holds the
// reward, and the reward holds the entity names. The amount text stands outside the chain as a
// field of the cell. Two parts are named "Reward", the cell's own and the inner one under
// "UserReward", so a search by name alone does not tell them apart.
std::shared_ptr<Progression::UserRewardClaimCollectionViewCell> UserRewardClaimCell(Engine::GameObject* templates) {
  auto object = Part("Reward", templates);
  auto cell = object->AddComponent<Progression::UserRewardClaimCollectionViewCell>();
  cell->_valueTextView = With<Orvex::UI::UITextView>("Amount", object.get());
  auto* userReward = Bindable<Orvex::Content::UserRewardBindableView>("UserReward", object.get());
  auto reward = Part("Reward", userReward->GetGameObject())->AddComponent<Orvex::Content::RewardBindableView>();
  // A step's reward holds a few entities: a slot each, its name on its own part.
  reward->_entityReferencesBindableView = Shop::Templates::EntityNames(reward->GetGameObject());
  userReward->_rewardBindableView = reward;
  cell->_userRewardBindableView = userReward;
  return cell;
}

// The screen has two states, each under its own canvas group: "Register" with the purchase and
// "Registered" with the confirmation. The title, the reward tile and the how-to-earn button are
// parented to the screen object instead, so they do not depend on which group is shown.
std::shared_ptr<Engine::GameObject> MakeWeekendLeagueRegisterTemplate() {
  auto object = MakeScreenObject("WeekendLeagueRegister");
  auto view = object->AddComponent<Modes::WeekendLeagueRegisterView>();
  LocalizedText("Title", object.get(), kTable, "League_WeekendLeague_Register_Title");
  auto* open = Group("Register", object.get());
  view->_registerCanvasGroup = open;
  LocalizedText("Text", open->GetGameObject(), kTable, "League_WeekendLeague_Register_Text");
  view->registerButton = ProductButton("Register", open->GetGameObject(), kWeekendLeagueRegistrationProduct, kQualificationPoints);
  auto* registered = Group("Registered", object.get());
  view->_isRegisteredCanvasGroup = registered;
  LocalizedText("Text", registered->GetGameObject(), kTable, "League_WeekendLeague_Registered_Text");
  // The record belongs to the registered group, so it appears and disappears together with the
  // confirmation text.
  view->_seasonBindableView = SeasonRecord(registered->GetGameObject());
  AddWeekendLeagueRegisterRewardTile(object.get());
  // How the points the registration costs are earned: the earn explanation over the screen.
  auto* earn = MakeButton("HowToEarn", object.get());
  LocalizedText("Title", earn->_contentCanvasGroup->GetGameObject(), kTable, "League_WeekendLeague_Register_HowToEarn");
  // The link button is a second component on the button's own object, and it has to be told which
  // button it serves. Its link is made with MakeLink rather than LinkTo because it also carries
  // the view type and a presentation mode.
  auto earnLink = earn->GetGameObject()->AddComponent<Orvex::Presentation::BaseDeeplinkButton>();
  earnLink->_button = earn;
  earnLink->SetDeeplink(MakeLink("WeekendLeagueEarnExplanation", "vnt://weekendleagueearnexplanation",
                                 Engine::TypeOf<Modes::WeekendLeagueEarnExplanationView>(),
                                 Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext));
  Finish<Modes::WeekendLeagueRegisterViewController>(*object, view);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeWeekendLeagueScreenTemplate() {
  auto object = MakeScreenObject("WeekendLeagueScreen");
  auto view = object->AddComponent<Modes::WeekendLeagueView>();
  LocalizedText("Title", object.get(), kTable, "League_WeekendLeague_Title");
  auto content = Part("Content", object.get());
  view->_seasonBindableView = SeasonRecord(content.get());
  // Playing is a purchase: this is a product button for the ticket, not a plain button, although
  // the view's field is named after simulating a fixture.
  view->simulateFixtureButton = ProductButton("Play", content.get(), kTicketProduct, kLeagueTokens);
  auto* gamesLeft = Group("GamesLeft", content.get());
  LocalizedText("Text", gamesLeft->GetGameObject(), kTable, "League_WeekendLeague_GamesLeft");
  // This text and the season-ending one below are both built up front. The view gets their groups,
  // not the texts, so it can show or hide each without touching its wording.
  view->_playOpponentAmountTextViewCanvasGroup = gamesLeft;
  auto* ending = Group("SeasonEnding", content.get());
  LocalizedText("Text", ending->GetGameObject(), kTable, "League_WeekendLeague_SeasonEnding");
  view->_playSeasonIsEndingTextViewCanvasGroup = ending;
  auto toggleObject = Part("SkipReplay", content.get());
  auto toggle = toggleObject->AddComponent<UI::VNTPlayerPrefToggleView>();
  // The key ties the toggle to a stored player preference, so the choice is shared with whatever
  // reads the same constant. Keep using the constant here; a different literal would split the
  // setting in two.
  toggle->_playerPrefKey = Modes::VNTMatchModeConstants::playerPrefKeys::skipMatchExperience;
  toggle->_component = toggleObject->AddComponent<Orvex::UI::UIToggle>().get();
  view->skipMatchExperiencePlayerPrefToggleView = toggle.get();
  // The calendar's tile: a plain tile whose tap opens the calendar.
  std::shared_ptr<Modes::WeekendLeagueCalendarTileView> calendarView;
  // MakeTile fills calendarView, and the variable's declared type decides which view class the
  // tile gets. It is null before this call, so the text under the tile's content group can only be
  // added afterwards.
  MakeTile<Modes::WeekendLeagueCalendarTileViewController>("Calendar", content.get(),
                                                           LinkTo("WeekendLeagueCalendar", "vnt://weekendleaguecalendar"), calendarView);
  LocalizedText("Text", calendarView->_contentCanvasGroup->GetGameObject(), kTable, "League_WeekendLeague_Calendar_Open");
  AddWeekendLeagueScreenTiles(content.get());
  // Finish does not fit here, because the controller also needs its currency and its child
  // controllers before the screen is activated. The tiles have to be under the object by now,
  // since linking can only find children that exist.
  auto controller = object->AddComponent<Modes::WeekendLeagueViewController>();
  controller->view = view;
  controller->definition = BackClosable();
  controller->_currencyIdentifier.identifier = kLeagueTokens;
  // The tile is the screen's child screen, as the editor links it: the stack that shows the screen
  // reaches the tile through it, and the tile opens its link on that stack.
  controller->LinkChildViewControllers();
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

// The five cells are prototypes kept under one templates part. The list takes them by class, so
// each kind of slot needs its own class, its own prototype and its own Register call.
std::shared_ptr<Engine::GameObject> MakeWeekendLeagueCalendarTemplate() {
  auto object = MakeScreenObject("WeekendLeagueCalendar");
  Stretch(*Engine::RectTransform::Of(object.get()));
  auto view = object->AddComponent<Modes::WeekendLeagueCalendarView>();
  auto* templates = CellTemplates(object.get());
  auto past = SlotCell<Modes::MatchCalendarPastCell>("Past", templates);
  auto current = PlayableCell<Modes::WeekendLeagueCalendarCollectionViewCurrentCell>("Current", templates);
  auto replenishing = PlayableCell<Modes::WeekendLeagueCalendarCollectionViewReplenishingCell>("Replenishing", templates);
  // The replenishing cell is built like the current one but also gets a localized string for its
  // "Playable" text, held as table and key. The current cell is given none.
  replenishing->_playableLocalizedString = Engine::LocalizedString(kTable, "League_WeekendLeague_Calendar_Replenishing");
  auto eligible = SlotCell<Modes::WeekendLeagueCalendarCollectionViewEligibleCell>("Eligible", templates);
  auto ineligible = SlotCell<Modes::WeekendLeagueCalendarCollectionViewIneligibleCell>("Ineligible", templates);
  auto list = VerticalList<Modes::WeekendLeagueCalendarCollectionView>("List", object.get());
  // A season's fixtures, whichever kind each slot takes.
  list->Register<Modes::MatchCalendarPastCell>(past, 12);
  list->Register<Modes::WeekendLeagueCalendarCollectionViewCurrentCell>(current, 2);
  list->Register<Modes::WeekendLeagueCalendarCollectionViewReplenishingCell>(replenishing, 12);
  list->Register<Modes::WeekendLeagueCalendarCollectionViewEligibleCell>(eligible, 12);
  list->Register<Modes::WeekendLeagueCalendarCollectionViewIneligibleCell>(ineligible, 12);
  view->collectionView = list.get();
  auto controller = object->AddComponent<Modes::WeekendLeagueCalendarViewController>();
  controller->view = view;
  controller->definition = BackClosable();
  controller->_currencyIdentifier.identifier = kLeagueTokens;
  // MakeTouchable stretches the list's content as well, which undoes its top-down layout. That is
  // why TopDown has to follow this call and would be lost if moved above it.
  MakeTouchable(*object);
  // The slots run down from the list's top again, each cell taking its touch on the rect it gets.
  if (auto* content = list->scrollView->content.get()) TopDown(*content);
  // The touch setup is applied to the prototypes, so that the cells made from them have it too. A
  // new kind of cell has to be added to this loop as well as registered with the list.
  for (auto* cell : {past->GetGameObject(), current->GetGameObject(), replenishing->GetGameObject(), eligible->GetGameObject(),
                     ineligible->GetGameObject()})
    TakeTouches(*cell);
  object->SetActive(true);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeWeekendLeagueRewardClaimTemplate() {
  auto object = MakeScreenObject("WeekendLeagueRewardClaim");
  Stretch(*Engine::RectTransform::Of(object.get()));
  auto view = object->AddComponent<Modes::WeekendLeagueRewardClaimView>();
  auto* title = LocalizedText("Title", object.get(), kTable, "League_WeekendLeague_Claim_Title");
  // The rank slider: the season's points between the icons of the ranks around the reached one.
  auto* slider = RankSlider(object.get());
  // Kept because the slider's object is needed again below, when its band is set after
  // MakeTouchable.
  auto* rankObject = slider->GetGameObject();
  view->_sliderView = slider;
  // The reached rank's rewards, side by side: each reward's amount and its entities by name.
  auto* templates = CellTemplates(object.get());
  auto cell = UserRewardClaimCell(templates);
  auto list = HorizontalList<Progression::UserRewardClaimCollectionView>("Rewards", object.get());
  list->Register<Progression::UserRewardClaimCollectionViewCell>(cell, 3);
  view->_collectionView = list.get();
  view->claimButton = MakeButton("Claim", object.get());
  auto controller = object->AddComponent<Modes::WeekendLeagueRewardClaimViewController>();
  controller->view = view;
  controller->definition = BackClosable();
  MakeTouchable(*object);
  // After MakeTouchable, which stretched every part: the bands of the screen, the list running
  // right from its content's left edge, and each icon at its point along the slider.
  Band(*Engine::RectTransform::Of(title->GetGameObject()), 0.88f, 1);
  // Each pair is the lower and upper edge of a band as a fraction of the height, counted from the
  // bottom. Neighbours share the edges 0.16, 0.66 and 0.88, so there is no gap or overlap: at a
  // height of 1000 the title gets 120, the slider 220, the rewards 500 and the button 160. Moving
  // an edge means changing two calls.
  Band(*Engine::RectTransform::Of(rankObject), 0.66f, 0.88f);
  Band(*Engine::RectTransform::Of(list->GetGameObject()), 0.16f, 0.66f);
  Band(*Engine::RectTransform::Of(view->claimButton->GetGameObject()), 0, 0.16f);
  if (auto* content = list->scrollView->content.get()) LeftToRight(*content);
  PlaceRankIcons(*slider);
  object->SetActive(true);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeWeekendLeaguePlayExplanationTemplate() {
  auto object = PopupObject("WeekendLeaguePlayExplanation", "League_WeekendLeague_PlayExplanation_Title");
  auto view = object->AddComponent<Modes::WeekendLeaguePlayExplanationView>();
  view->_seasonBindableView = SeasonRecord(object.get());
  Finish<Modes::WeekendLeaguePlayExplanationViewController>(*object, view);
  return object;
}

// This popup shows fixed text, so its view has no field to fill here. The view is still needed, as
// the type by which the link and the view registry know the screen.
std::shared_ptr<Engine::GameObject> MakeWeekendLeagueLockedExplanationTemplate() {
  auto object = PopupObject("WeekendLeagueLockedExplanation", "League_WeekendLeague_LockedExplanation_Title");
  auto view = object->AddComponent<Modes::WeekendLeagueLockedExplanationView>();
  LocalizedText("Text", object.get(), kTable, "League_WeekendLeague_LockedExplanation_Text");
  Finish<Modes::WeekendLeagueLockedExplanationViewController>(*object, view);
  return object;
}

// Has to run before anything routes to these screens. It builds none of them itself: it passes on
// the factories, the links and the view types.
void RegisterWeekendLeagueTemplates() {
  RegisterWeekendLeagueProgressTemplates();
  // The routes name the contracts; the registry leads each to the view its template holds.
  namespace ViewTypeRegistry = Orvex::Presentation::ViewTypeRegistry;
  // Each line pairs a concrete view with its interface. The links below carry the concrete type,
  // so a route that names the interface depends on this pairing. A new screen needs a line here
  // besides its row in the table.
  ViewTypeRegistry::Register<Modes::WeekendLeagueRegisterView, Modes::IWeekendLeagueRegisterView>();
  ViewTypeRegistry::Register<Modes::WeekendLeagueView, Modes::IWeekendLeagueView>();
  ViewTypeRegistry::Register<Modes::WeekendLeagueRewardClaimView, Modes::IWeekendLeagueRewardClaimView>();
  ViewTypeRegistry::Register<Modes::WeekendLeagueCalendarView, Modes::IWeekendLeagueCalendarView>();
  ViewTypeRegistry::Register<Modes::WeekendLeaguePlayExplanationView, Modes::IWeekendLeaguePlayExplanationView>();
  ViewTypeRegistry::Register<Modes::WeekendLeagueLockedExplanationView, Modes::IWeekendLeagueLockedExplanationView>();
  using Mode = Orvex::Presentation::UIViewControllerPresentationMode;
  const struct {
    const char* key;
    const char* url;
    Engine::TypeId type;
    std::shared_ptr<Engine::GameObject> (*make)();
    // Empty leaves the presentation mode unset for the full screens. The two popups set it, so
    // that they open over the screen that is showing.
    std::optional<Mode> mode;
  } screens[] = {
      {"WeekendLeagueRegister", "vnt://weekendleagueregister", Engine::TypeOf<Modes::WeekendLeagueRegisterView>(),
       &MakeWeekendLeagueRegisterTemplate, std::nullopt},
      {"WeekendLeagueScreen", "vnt://weekendleague", Engine::TypeOf<Modes::WeekendLeagueView>(), &MakeWeekendLeagueScreenTemplate,
       std::nullopt},
      {"WeekendLeagueCalendar", "vnt://weekendleaguecalendar", Engine::TypeOf<Modes::WeekendLeagueCalendarView>(),
       &MakeWeekendLeagueCalendarTemplate, std::nullopt},
      {"WeekendLeagueRewardClaim", "vnt://weekendleaguerewardclaim", Engine::TypeOf<Modes::WeekendLeagueRewardClaimView>(),
       &MakeWeekendLeagueRewardClaimTemplate, std::nullopt},
      {"WeekendLeaguePlayExplanation", "vnt://weekendleagueplayexplanation", Engine::TypeOf<Modes::WeekendLeaguePlayExplanationView>(),
       &MakeWeekendLeaguePlayExplanationTemplate, Mode::OverCurrentContext},
      {"WeekendLeagueLockedExplanation", "vnt://weekendleaguelockedexplanation",
       Engine::TypeOf<Modes::WeekendLeagueLockedExplanationView>(), &MakeWeekendLeagueLockedExplanationTemplate, Mode::OverCurrentContext},
  };
  for (const auto& screen : screens) {
    // The lambda copies the function pointer. The table is a local array that ends with this
    // function, so a captured reference to the row would dangle by the time the prefab is
    // requested.
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(screen.key, [make = screen.make] { return make(); });
    AddMainLink(MakeLink(screen.key, screen.url, screen.type, screen.mode));
  }
}

}  // namespace VNT::Leagues
