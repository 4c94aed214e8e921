/*
 * Builds the weekend league's screens and tiles in code: object trees whose views get their texts,
 * bindings, lists and buttons, and whose controllers get the view and a definition.
 * RegisterWeekendLeagueProgressTemplates ties each of the four screen factories to a key and a
 * main link, so a screen's tree is built when its prefab function is called. The tile functions
 * instead build straight under the parent they are given. In every factory the order matters:
 * parts first, then MakeTouchable, then the rects it would overwrite, and activation last. Keys
 * and urls in the tiles' and overlays' links must match the registered ones.
 */
#include "game/leagues/screens/presentation/WeekendLeagueProgressTemplates.h"

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/presentation/navigation/OverlayCollection.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UISlider.h"
#include "framework/ui/components/UITextView.h"
#include "game/leagues/screens/presentation/FranchiseCompare.h"
#include "game/leagues/screens/presentation/TileTemplateParts.h"
#include "game/leagues/screens/presentation/WeekendLeagueTemplates.h"
#include "game/modes/presentation/SeasonBindings.h"
#include "game/modes/presentation/SeasonDefinitions.h"
#include "game/modes/presentation/SeasonRewardTrackViews.h"
#include "game/modes/weekendleague/WeekendLeagueExplanations.h"
#include "game/modes/weekendleague/WeekendLeagueNextOpponentTile.h"
#include "game/modes/weekendleague/WeekendLeagueProgressionOverlay.h"
#include "game/modes/weekendleague/WeekendLeagueQualificationDialog.h"
#include "game/modes/weekendleague/WeekendLeagueRankProgressSlider.h"
#include "game/modes/weekendleague/WeekendLeagueRegistration.h"
#include "game/modes/weekendleague/WeekendLeagueRewards.h"
#include "game/players/presentation/stats/PlayerStrengthViews.h"
#include "game/progression/presentation/RewardCollectionView.h"
#include "game/shop/presentation/ShopButtons.h"
#include "game/ui/kit/KitComponents.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Leagues {

using namespace VNT::UI::Templates;
using namespace TileParts;

namespace {

// The table in which the titles, texts and the points-earned string of these templates look up
// their keys.
constexpr const char* kTable = "League";
// Used as an identifier, not as an amount: the qualification dialog's register button takes it as
// its `_currency.identifier`.
constexpr std::int64_t kQualificationPoints = 18;
// The rank icons of the progression's slider, in display order.
constexpr const char* kRankIcons[] = {"Rank1", "Rank2", "Rank3", "Rank4", "Rank5"};

// Adds a child object that carries a canvas group, so a view can show, hide or fade everything
// placed under it as one. The pointer returned does not own the group.
Engine::CanvasGroup* Group(const char* name, Engine::GameObject* parent) { return With<Engine::CanvasGroup>(name, parent); }

// Relies on `_contentCanvasGroup`, which MakeTile sets, and does not check it for null. Call it
// with a view that came out of MakeTile, and put the tile's parts under the object it returns.
Engine::GameObject* ContentOf(const Orvex::Presentation::TileViewControllerView& view) { return view._contentCanvasGroup->GetGameObject(); }

// The season's record (wins, losses, points) under `parent`.
Modes::SeasonBindableView* SeasonRecord(Engine::GameObject* parent) {
  // The three texts are bound through this one view, each on its own child object, so a caller
  // stores a single pointer and never handles the texts.
  auto* season = Bindable<Modes::SeasonBindableView>("Season", parent);
  auto* object = season->GetGameObject();
  BoundText<Modes::SeasonTextBindingWrapper, Modes::SeasonWinsTextBinding>(*season, "Wins", object);
  BoundText<Modes::SeasonTextBindingWrapper, Modes::SeasonLossesTextBinding>(*season, "Losses", object);
  BoundText<Modes::SeasonTextBindingWrapper, Modes::SeasonPointsTextBinding>(*season, "Points", object);
  return season;
}

// A reward-track step `name` under `parent`: the points it needs and its rank as a number.
Modes::SeasonRewardTracksRewardBindableView* Step(const char* name, Engine::GameObject* parent) {
  // The slider's icons, the reward track's cells and the tiles share this pair of texts, so a
  // change here shows in all of them. Nothing is loaded here: the step's data has to be given to
  // the returned view by its owner.
  auto* step = Bindable<Modes::SeasonRewardTracksRewardBindableView>(name, parent);
  BoundText<Modes::SeasonRewardTrackTextBindingWrapper, Modes::SeasonRewardTrackPointsRequiredTextBinding>(*step, "Points",
                                                                                                            step->GetGameObject());
  BoundText<Modes::SeasonRewardTrackTextBindingWrapper, Modes::SeasonRewardTrackRankIndexTextBinding>(*step, "Rank",
                                                                                                       step->GetGameObject());
  return step;
}

// A reward `name` under `parent`, shown by its name.
Orvex::Content::RewardBindableView* Prize(const char* name, Engine::GameObject* parent) {
  // Differs from BoundText in what the wrapper drives: its component is the localize event, not
  // the text view. The reward's name passes from the binding to the event, and the event writes
  // into the text view set as its `_target`. All of these sit on the same "Name" object.
  auto* reward = Bindable<Orvex::Content::RewardBindableView>(name, parent);
  auto object = Part("Name", reward->GetGameObject());
  auto localize = object->AddComponent<Orvex::UI::LocalizeStringEvent>();
  localize->_target = object->AddComponent<Orvex::UI::UITextView>().get();
  auto wrapper = object->AddComponent<Orvex::Content::RewardLocalizedTextBindingWrapper>();
  wrapper->component = localize;
  wrapper->binding = std::make_shared<Orvex::Content::RewardNameLocalizedTextBinding>();
  reward->AddBinding(wrapper);
  return reward;
}

// A reward cell kind `name` of the progression's list: the reward's amount and its name.
template <class TCell>
std::shared_ptr<TCell> RewardCell(const char* name, Engine::GameObject* templates) {
  // `TCell` needs a `_valueTextView` member, which the amount's text is stored in. `templates` is
  // meant to be the inactive holder from CellTemplates, so the template itself stays out of sight
  // while the list's Register gets the returned cell.
  auto object = Part(name, templates);
  auto cell = object->AddComponent<TCell>();
  cell->_valueTextView = With<Orvex::UI::UITextView>("Amount", object.get());
  return cell;
}

// A popup `name` with a title: the back key closes it.
std::shared_ptr<Engine::GameObject> PopupObject(const char* name, const char* titleKey) {
  // Makes just the object and its title. Closing by the back key comes from the definition that
  // the caller gives its controller afterwards: ModalBackClosable for the qualification dialog,
  // BackClosable for the earn explanation.
  auto object = MakeScreenObject(name);
  LocalizedText("Title", object.get(), kTable, titleKey);
  return object;
}

// An overlay's definition: the back key closes it, as its own close button would.
std::shared_ptr<Orvex::Presentation::ModalViewControllerDefinition> ModalBackClosable() {
  auto definition = std::make_shared<Orvex::Presentation::ModalViewControllerDefinition>();
  definition->respondsToBackButton = true;
  return definition;
}

// A button `name` under `parent` with its title `key`.
UI::BaseButton* TitledButton(const char* name, Engine::GameObject* parent, const char* key) {
  // The title goes under the button's content group instead of the button's root, so it follows
  // whatever is done to that group. MakeButton must have set the group, as it is used without a
  // check.
  auto* button = MakeButton(name, parent);
  LocalizedText("Title", button->_contentCanvasGroup->GetGameObject(), kTable, key);
  return button;
}

// A step of the reward track's list: the points it needs and its rank, bound to the step.
template <class TCell>
std::shared_ptr<TCell> TrackCell(const char* name, Engine::GameObject* templates) {
  // Both track cell kinds get the same Step content and differ just in their type, which is what
  // the list registers them by.
  auto cell = Part(name, templates)->AddComponent<TCell>();
  cell->_bindableView = Step("Step", cell->GetGameObject());
  return cell;
}

}  // namespace

// The slider over the rank icons under `parent`, each icon showing its step; the icons are placed
// along it by PlaceRankIcons once the screen is touchable.
Modes::WeekendLeagueRankProgressSliderView* RankSlider(Engine::GameObject* parent) {
  // Returns with the icons made but not yet spread out. The caller must run MakeTouchable first
  // and PlaceRankIcons after it, since the former stretches every part and would undo the icons'
  // anchors.
  auto rankObject = Part("Rank", parent);
  auto slider = rankObject->AddComponent<Modes::WeekendLeagueRankProgressSliderView>();
  slider->_slider = With<Orvex::UI::UISlider>("Slider", rankObject.get());
  // The order of `kRankIcons` becomes the order of `_rankIconViews`, and PlaceRankIcons turns that
  // index into a position. Reordering the names therefore changes which object stands where along
  // the slider, and adding a name adds an icon and narrows the spacing.
  for (const char* name : kRankIcons) {
    auto iconObject = Part(name, rankObject.get());
    auto icon = iconObject->AddComponent<Modes::WeekendLeagueRankProgressIconView>();
    icon->tracksRewardBindableView = Step("Step", iconObject.get());
    icon->highlightAnimationController = TimedSequence(iconObject.get(), "Highlight", 0.2f);
    slider->_rankIconViews.emplace_back(icon.get());
  }
  return slider.get();
}

// Each icon at its point along the slider: its slider value is its anchor's x.
void PlaceRankIcons(Modes::WeekendLeagueRankProgressSliderView& slider) {
  // The count is taken from the slider's own list, not from `kRankIcons`, so the spacing follows
  // the icons really present. With an empty list the loop does not run and nothing is divided by
  // zero.
  const auto& icons = slider._rankIconViews;
  for (std::size_t i = 0; i < icons.size(); ++i) {
    auto* rect = Engine::RectTransform::Of(icons[i]->GetGameObject());
    // Splits the width into equal slots and takes the middle of each. With five icons the first
    // lands at 0.5 / 5 = 0.1, then 0.3, 0.5, 0.7 and 0.9, so none sits on the slider's very edge.
    const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(icons.size());
    // Equal minimum and maximum anchors pin the icon to one point at half height, instead of
    // letting it stretch with the slider.
    rect->SetAnchorMin({x, 0.5f});
    rect->SetAnchorMax({x, 0.5f});
  }
}

// Builds the overlay in three passes: the view with its parts, the controller, then the layout.
// The busy indicator and the cell templates hang from the root, while the title, texts, slider,
// rewards and button hang from "Content", so the appear fades those together and leaves the
// indicator out.
std::shared_ptr<Engine::GameObject> MakeWeekendLeagueProgressionOverlayTemplate() {
  auto object = MakeScreenObject("WeekendLeagueProgression");
  Stretch(*Engine::RectTransform::Of(object.get()));
  auto view = object->AddComponent<Modes::WeekendLeagueProgressionOverlayView>();
  auto* busy = With<UI::ActivityIndicator>("Busy", object.get());
  // The indicator gets a canvas group on its own object, separate from the content's, so the two
  // can be shown and hidden independently.
  busy->_canvasGroup = busy->GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
  view->activityIndicator = busy;
  auto* content = Group("Content", object.get());
  view->contentCanvasGroup = content;
  auto* title = LocalizedText("Title", content->GetGameObject(), kTable, "League_WeekendLeague_Progression_Title");
  view->_pointsEarnedTextView = With<Orvex::UI::UITextView>("PointsEarned", content->GetGameObject());
  // The view receives the localized string and the text view separately: the string is not
  // resolved here, and the text stays without words until the view fills it.
  view->_pointsEarnedLocalizedString = Engine::LocalizedString(kTable, "League_WeekendLeague_Progression_PointsEarned");
  auto* slider = RankSlider(content->GetGameObject());
  view->_progressSliderView = slider;
  view->_progressionTextView = With<Orvex::UI::UITextView>("Progression", content->GetGameObject());
  // The new rank's rewards, side by side, a cell kind per reward's first entity.
  auto* templates = CellTemplates(object.get());
  // HorizontalList already runs the content right from its left edge, but MakeTouchable stretches
  // it again, which is why LeftToRight is called once more near the end.
  auto list = HorizontalList<Progression::RewardCollectionView>("Rewards", content->GetGameObject());
  // Each reward kind is registered by its cell type together with a template of that same type. A
  // further kind needs its own template and Register call here, and its width in the loop below.
  list->Register<Progression::RewardCollectionViewItemCell>(RewardCell<Progression::RewardCollectionViewItemCell>("Item", templates), 3);
  list->Register<Progression::RewardCollectionViewCurrencyStackCell>(
      RewardCell<Progression::RewardCollectionViewCurrencyStackCell>("CurrencyStack", templates), 3);
  list->Register<Progression::RewardCollectionViewPackCell>(RewardCell<Progression::RewardCollectionViewPackCell>("Pack", templates), 3);
  list->Register<Progression::RewardCollectionViewTierPointStackCell>(
      RewardCell<Progression::RewardCollectionViewTierPointStackCell>("TierPointStack", templates), 3);
  // The braces hold the addresses of the list's four width members, so `*width = 160` writes to
  // the list itself and not to copies.
  for (auto* width : {&list->_itemCellWidth, &list->_currencyStackCellWidth, &list->_packCellWidth, &list->_tierPointStackCellWidth})
    *width = 160;
  view->_collectionView = list.get();
  view->continueButton = TitledButton("Continue", content->GetGameObject(), "League_WeekendLeague_Progression_Continue");
  // Short sequences of our own where the editor's animations play.
  // The appear brings in the content the view hides on waking (on the success and failure paths).
  view->_appearAnimationController = FadeInSequence(object.get(), "Appear", {content}, 0.2f);
  view->_progressIntroAnimationController = TimedSequence(object.get(), "ProgressIntro", 0.2f);
  view->_appearProgressDelay = 0.2f;
  view->_rewardAnimationController = TimedSequence(object.get(), "RewardAppear", 0.2f);
  view->_appearRewardDelay = 0.2f;
  view->_actionsAnimationController = TimedSequence(object.get(), "Actions", 0.2f);
  auto controller = object->AddComponent<Modes::WeekendLeagueProgressionOverlayViewController>();
  controller->view = view;
  controller->definition = ModalBackClosable();
  MakeTouchable(*object);
  // After MakeTouchable, which stretched every part: the bands of the overlay, the rewards running
  // right from their content's left edge, the icons along the slider.
  Band(*Engine::RectTransform::Of(title->GetGameObject()), 0.88f, 1);
  // The bands share their edges and together fill the whole height: 0 to 0.16 for the button, then
  // up to 0.5 for the rewards, 0.6 for the progression text, 0.78 for the slider, 0.88 for the
  // points and 1 for the title. Moving one edge means moving the neighbour's as well, or the two
  // overlap or leave a gap.
  Band(*Engine::RectTransform::Of(view->_pointsEarnedTextView->GetGameObject()), 0.78f, 0.88f);
  Band(*Engine::RectTransform::Of(slider->GetGameObject()), 0.6f, 0.78f);
  Band(*Engine::RectTransform::Of(view->_progressionTextView->GetGameObject()), 0.5f, 0.6f);
  Band(*Engine::RectTransform::Of(list->GetGameObject()), 0.16f, 0.5f);
  Band(*Engine::RectTransform::Of(view->continueButton->GetGameObject()), 0, 0.16f);
  // Band placed the list itself; this places the content inside it. Left stretched, the content
  // would keep to the list's own width instead of growing right from the left edge.
  if (auto* listContent = list->scrollView->content.get()) LeftToRight(*listContent);
  PlaceRankIcons(*slider);
  // Activation stays the last step, so that whatever runs on it finds the view, the controller and
  // the layout already set. Put new parts above this line.
  object->SetActive(true);
  return object;
}

// Offers the registration as a product button beside a plain button to decline. The definition is
// the modal one, in keeping with the over-current-context mode this screen is registered with.
std::shared_ptr<Engine::GameObject> MakeWeekendLeagueQualificationDialogTemplate() {
  auto object = PopupObject("WeekendLeagueQualification", "League_WeekendLeague_Qualification_Title");
  auto view = object->AddComponent<Modes::WeekendLeagueQualificationThresholdReachedView>();
  LocalizedText("Text", object.get(), kTable, "League_WeekendLeague_Qualification_Text");
  auto registerObject = Part("Register", object.get());
  // The register button is put together by hand because it must be a ProductButton, while
  // MakeButton returns a BaseButton. StyleButton then gives it its look under the name "Register".
  auto button = registerObject->AddComponent<Shop::ProductButton>();
  StyleButton(*button, "Register");
  // The same product constant is used by the earn explanation, so both screens speak of one
  // registration. Change the constant rather than either use.
  button->_product.identifier = kWeekendLeagueRegistrationProduct;
  button->_currency.identifier = kQualificationPoints;
  view->registerButton = button.get();
  view->declineButton = TitledButton("Decline", object.get(), "League_WeekendLeague_Qualification_Decline");
  auto controller = object->AddComponent<Modes::WeekendLeagueQualificationThresholdReachedViewController>();
  controller->view = view;
  controller->definition = ModalBackClosable();
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

// Shows the season's record along with the registration product. Its definition comes from
// BackClosable and not from the modal helper, although its link also presents it over the current
// context.
std::shared_ptr<Engine::GameObject> MakeWeekendLeagueEarnExplanationTemplate() {
  auto object = PopupObject("WeekendLeagueEarnExplanation", "League_WeekendLeague_EarnExplanation_Title");
  auto view = object->AddComponent<Modes::WeekendLeagueEarnExplanationView>();
  LocalizedText("Text", object.get(), kTable, "League_WeekendLeague_EarnExplanation_Text");
  view->_seasonBindableView = SeasonRecord(object.get());
  // The registration the qualification points buy.
  view->_productBindableView = Bindable<Orvex::Economy::ProductBindableView>("Product", object.get());
  // The view gets the product as an identifier beside the bindable view for it; no product is
  // looked up while the template is built.
  view->_productIdentifier.identifier = kWeekendLeagueRegistrationProduct;
  auto controller = object->AddComponent<Modes::WeekendLeagueEarnExplanationViewController>();
  controller->view = view;
  controller->definition = BackClosable();
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

// A vertical list of reward steps with a close button. Unlike the other three screens it is
// registered without a presentation mode.
std::shared_ptr<Engine::GameObject> MakeWeekendLeagueRewardTrackTemplate() {
  auto object = MakeScreenObject("WeekendLeagueRewardTrack");
  Stretch(*Engine::RectTransform::Of(object.get()));
  auto view = object->AddComponent<Modes::WeekendLeagueRewardTrackView>();
  auto* templates = CellTemplates(object.get());
  // Two templates are needed because the list has a separate cell type for its last step. Both are
  // kept in variables, as they are used again after MakeTouchable to give them their touches.
  auto step = TrackCell<Modes::SeasonRewardTrackCollectionViewCell>("Reward", templates);
  auto last = TrackCell<Modes::SeasonRewardTrackCollectionViewLastCell>("LastReward", templates);
  auto list = VerticalList<Modes::SeasonRewardTrackCollectionView>("Steps", object.get());
  list->Register<Modes::SeasonRewardTrackCollectionViewCell>(step, 8);
  list->Register<Modes::SeasonRewardTrackCollectionViewLastCell>(last, 1);
  view->collectionView = list.get();
  view->_closeButton = With<Orvex::UI::UIButton>("Close", object.get());
  auto controller = object->AddComponent<Modes::WeekendLeagueRewardTrackViewController>();
  controller->view = view;
  controller->definition = BackClosable();
  // Has to come before TopDown and TakeTouches: it stretches the list's content, so a placement
  // made earlier would be lost.
  MakeTouchable(*object);
  // The steps run down from the list's top again; each step's cell takes the touch on its rect (a
  // claimable one claims on a tap).
  if (auto* content = list->scrollView->content.get()) TopDown(*content);
  for (auto* cell : {step->GetGameObject(), last->GetGameObject()}) TakeTouches(*cell);
  object->SetActive(true);
  return object;
}

void AddWeekendLeagueScreenTiles(Engine::GameObject* parent) {
  // The next match as a versus card: each side's franchise, owner and strength, the season's
  // points; a tap opens the head-to-head comparison with the opponent.
  std::shared_ptr<Modes::WeekendLeagueNextOpponentTileView> versus;
  // `versus` is null before this call and is filled through MakeTile's reference parameter. The
  // returned controller can be dropped, since MakeTile has already given it its view, button and
  // link.
  MakeTile<Modes::WeekendLeagueNextOpponentTileViewController>(
      "NextOpponent", parent,
      MakeLink("FranchiseLeagueCompare", "vnt://franchiseleaguecompare", Engine::TypeOf<FranchiseLeagueCompareView>(),
               Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext),
      versus);
  auto* content = ContentOf(*versus);
  versus->_activityIndicator = With<UI::ActivityIndicator>("Busy", content);
  // "Versus" and "Ended" are sibling groups, each with its own text, so the view can switch
  // between a coming match and the finished state by group. Which one shows is not decided here.
  versus->_versusContainerCanvasGroup = Group("Versus", content);
  LocalizedText("Text", versus->_versusContainerCanvasGroup->GetGameObject(), kTable, "League_Tile_Fixture_Versus");
  versus->_endedContainerCanvasGroup = Group("Ended", content);
  LocalizedText("Text", versus->_endedContainerCanvasGroup->GetGameObject(), kTable, "League_WeekendLeague_NextOpponent_Ended");
  auto* season = Bindable<Modes::SeasonBindableView>("Season", content);
  BoundText<Modes::SeasonTextBindingWrapper, Modes::SeasonPointsTextBinding>(*season, "Points", season->GetGameObject());
  versus->_seasonBindableView = season;
  // The two sides are built alike, with equal child names under different parents. Keep them in
  // step: a part added to the own side has its counterpart in the opponent's fields below.
  auto* own = Group("Own", content);
  versus->_ownContainerCanvasGroup = own;
  versus->_ownFranchiseBindableView = FranchiseName("Franchise", own->GetGameObject());
  versus->_ownUserBindableView = UserName("Owner", own->GetGameObject());
  versus->_ownPlayerStrengthViewController = Strength(own->GetGameObject());
  auto* opponent = Group("Opponent", content);
  versus->_opponentContainerCanvasGroup = opponent;
  versus->_opponentFranchiseBindableView = FranchiseName("Franchise", opponent->GetGameObject());
  versus->_opponentUserBindableView = UserName("Owner", opponent->GetGameObject());
  // Each side has its own strength controller, so the tile has to hand each the franchise it
  // stands for; without one, neither loads a strength.
  versus->_opponentPlayerStrengthViewController = Strength(opponent->GetGameObject());

  // The progress from the current rank to the next, with the next rank's prize; a tap opens the
  // league's reward track.
  std::shared_ptr<Modes::WeekendLeagueRewardProgressTileView> progress;
  // LinkTo is enough here, as the reward track needs no presentation mode. The key and url repeat
  // the reward track's row in RegisterWeekendLeagueProgressTemplates and must change together with
  // it.
  MakeTile<Modes::WeekendLeagueRewardProgressTileViewController>(
      "RewardProgress", parent, LinkTo("WeekendLeagueRewardTrack", "vnt://weekendleaguerewardtrack"), progress);
  auto* progressContent = ContentOf(*progress);
  LocalizedText("Title", progressContent, kTable, "League_WeekendLeague_RewardProgress_Title");
  progress->_rewardProgressBindableView = Step("Step", progressContent);
  progress->_productBindableView = Prize("NextPrize", progressContent);
  progress->_seasonBindableView = SeasonRecord(progressContent);
}

// Builds a display-only variant of the reward progress tile. Its object is also named
// "RewardProgress", as in AddWeekendLeagueScreenTiles, so a lookup by name under one shared parent
// could not tell the two apart.
void AddWeekendLeagueRegisterRewardTile(Engine::GameObject* parent) {
  // The rank rewards with the top one in front: the top rank's prize and points, the current step's
  // progress towards the next.
  std::shared_ptr<Modes::WeekendLeagueRegisterRewardProgressTileView> tile;
  // The null link means that a tap on this tile opens nothing, though MakeTile still gives it its
  // "Open" button.
  MakeTile<Modes::WeekendLeagueRegisterRewardProgressTileViewController>("RewardProgress", parent, nullptr, tile);
  auto* content = ContentOf(*tile);
  LocalizedText("Title", content, kTable, "League_WeekendLeague_RewardProgress_TopPrize");
  tile->_productBindableView = Prize("TopPrize", content);
  // "TopStep" and "Step" have the same texts but feed different fields: the first is for the top
  // rank, the second for the current step. Swapping them would put the wrong points beside the top
  // prize.
  tile->rewardTracksRewardBindableView = Step("TopStep", content);
  tile->tracksRewardRewardTracksRewardBindableView = Step("Step", content);
  tile->seasonRewardTracksRewardBindableView = Bindable<Modes::SeasonRewardTracksRewardBindableView>("SeasonStep", content);
  auto* season = Bindable<Modes::SeasonBindableView>("Season", content);
  BoundText<Modes::SeasonTextBindingWrapper, Modes::SeasonPointsTextBinding>(*season, "Points", season->GetGameObject());
  tile->_seasonBindableView = season;
}

// Changes the overlay definitions in place, so whoever shares them sees the link. Run it before an
// overlay is to be opened through its link, and again for definitions queued later.
void GiveWeekendLeagueOverlaysTheirLinks(const std::vector<std::shared_ptr<Orvex::Presentation::OverlayCollection>>& queues) {
  for (const auto& queue : queues) {
    // A null queue is passed over, so callers may hand in a list with gaps.
    if (!queue) continue;
    for (const auto& overlay : queue->GetAll()) {
      auto* progression = dynamic_cast<Modes::SeasonProgressionOverlayDefinition*>(overlay.get());
      // Skips overlays of other types, for which the cast gives null, those of other match modes,
      // and those that already have a link. Because of the last test, a second run changes nothing
      // and a link set elsewhere is kept. The null test must stay first, as the others read
      // through the pointer.
      if (!progression || progression->_deeplink || progression->_matchMode != Modes::MatchMode::WeekendLeague) continue;
      // Key, url, view type and mode are the same as in the progression's row of the screens
      // table, so the link leads to the template registered there.
      progression->_deeplink = MakeLink("WeekendLeagueProgression", "vnt://weekendleagueprogression",
                                        Engine::TypeOf<Modes::WeekendLeagueProgressionOverlayView>(),
                                        Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
    }
  }
}

// Makes the screens reachable by registering views, prefabs and links. It builds no screen itself:
// the factories run later, when their prefab functions are called.
void RegisterWeekendLeagueProgressTemplates() {
  namespace ViewTypeRegistry = Orvex::Presentation::ViewTypeRegistry;
  ViewTypeRegistry::Register<Modes::WeekendLeagueProgressionOverlayView, Modes::IWeekendLeagueProgressionOverlayView>();
  ViewTypeRegistry::Register<Modes::WeekendLeagueQualificationThresholdReachedView, Modes::IWeekendLeagueQualificationThresholdReachedView>();
  ViewTypeRegistry::Register<Modes::WeekendLeagueEarnExplanationView, Modes::IWeekendLeagueEarnExplanationView>();
  // This view is registered for two interfaces, its own and the general season reward track's,
  // where the three above have one each.
  ViewTypeRegistry::Register<Modes::WeekendLeagueRewardTrackView, Modes::IWeekendLeagueRewardTrackView, Modes::ISeasonRewardTrackView>();
  using Mode = Orvex::Presentation::UIViewControllerPresentationMode;
  // One row per screen, so that prefab and link cannot drift apart: both take their key from the
  // same row. A new screen needs a row here and a view registration above.
  const struct {
    const char* key;
    const char* url;
    Engine::TypeId type;
    std::shared_ptr<Engine::GameObject> (*make)();
    // Optional because the reward track names no mode: its row holds `std::nullopt`, which is
    // passed on to MakeLink as it is.
    std::optional<Mode> mode;
  } screens[] = {
      {"WeekendLeagueProgression", "vnt://weekendleagueprogression", Engine::TypeOf<Modes::WeekendLeagueProgressionOverlayView>(),
       &MakeWeekendLeagueProgressionOverlayTemplate, Mode::OverCurrentContext},
      {"WeekendLeagueQualification", "vnt://weekendleaguequalification",
       Engine::TypeOf<Modes::WeekendLeagueQualificationThresholdReachedView>(), &MakeWeekendLeagueQualificationDialogTemplate,
       Mode::OverCurrentContext},
      {"WeekendLeagueEarnExplanation", "vnt://weekendleagueearnexplanation", Engine::TypeOf<Modes::WeekendLeagueEarnExplanationView>(),
       &MakeWeekendLeagueEarnExplanationTemplate, Mode::OverCurrentContext},
      {"WeekendLeagueRewardTrack", "vnt://weekendleaguerewardtrack", Engine::TypeOf<Modes::WeekendLeagueRewardTrackView>(),
       &MakeWeekendLeagueRewardTrackTemplate, std::nullopt},
  };
  for (const auto& screen : screens) {
    // The lambda copies the function pointer instead of capturing `screen`, because the table is
    // local and gone once this function returns, while the lambda may be called much later. Each
    // call runs the factory again and gives a new object.
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(screen.key, [make = screen.make] { return make(); });
    AddMainLink(MakeLink(screen.key, screen.url, screen.type, screen.mode));
  }
}

}  // namespace VNT::Leagues
