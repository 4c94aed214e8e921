// The league replay's screens, built in code where the game has editor templates: the replay with
// its field, footer, list and indicators; the versus overlay; the match report with its header's
// per-quarter columns. The replay's view prints each drive it is handed.
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/core/config/SerializableSystemType.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/ui/components/UITextView.h"
#include "game/leagues/screens/presentation/LeagueOverlayDefinitions.h"
#include "game/leagues/screens/presentation/MatchExperienceOverlays.h"
#include "game/leagues/screens/presentation/MatchReport.h"
#include "game/leagues/presentation/SessionLeagueJoinViewController.h"
#include "game/match/presentation/MatchExperienceViewController.h"
#include "game/packs/presentation/EntityReferenceClaimViewController.h"
#include "game/packs/presentation/PackAssignScreen.h"
#include "game/packs/presentation/PackOpenScreen.h"
#include "game/shop/presentation/ExternalPurchaseRedirect.h"
#include "main/driver/ScreensInCode.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

namespace {

// Minutes are not wrapped into hours: 754 seconds gives "12:34" and 4000 gives "66:40". The 16
// bytes hold the result for the whole int32 range, sign included.
std::string Clock(std::int32_t seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

// The replay's view, printing each drive as the replay hands it over.
class PrintedReplayView final : public VNT::Match::MatchExperienceView {
 public:
  // Each drive is printed before the base view handles it, so the line comes out ahead of anything
  // the base does with the drive.
  void ShowDrive(const VNT::Match::MatchDriveViewModelPtr& drive) override {
    if (drive)
      Print("replay drive " + std::to_string(drive->drive) + ": quarter " + std::to_string(drive->quarterNumber) + ", " +
            Clock(drive->quarterTimeInSeconds) + ", away " + std::to_string(drive->awayScore) + " home " +
            std::to_string(drive->homeScore));
    // The base gets a null drive too; only the printing is skipped for null, because it reads the
    // drive's fields.
    MatchExperienceView::ShowDrive(drive);
  }
};

// The shared pointer from Part is dropped here, so the raw pointer returned is good only as long
// as the parent's tree keeps the new part alive.
template <class T>
T* With(const char* name, Engine::GameObject* parent) {
  return Part(name, parent)->AddComponent<T>().get();
}

// The view type is stored by its full name, not as the TypeId, so whoever opens the link has to
// find the type by that name. The type must not be null, since it is dereferenced here.
std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> Link(const char* key, const char* url, Engine::TypeId type,
                                                              Orvex::Presentation::UIViewControllerPresentationMode mode) {
  auto definition = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
  definition->viewControllerTemplate = key;
  definition->url = url;
  definition->type = Orvex::Core::SerializableSystemType(type->FullName());
  definition->presentationMode = mode;
  return definition;
}

// The list with the layout its template sets.
class PlayList final : public VNT::Match::MatchExperiencePlayListCollectionView {
 public:
  using MatchExperiencePlayListCollectionView::_layout;
};

// The play list: quarter headers and play rows from inactive templates, stacked vertically.
VNT::Match::MatchExperiencePlayListCollectionView* MakePlayList(Engine::GameObject* parent) {
  using namespace VNT::Match;
  // Switched off before the row and header are added beneath it, so the templates are never active
  // in the screen themselves.
  auto templates = Part("ListTemplates", parent);
  templates->SetActive(false);
  auto row = With<MatchExperiencePlayListCollectionViewCell>("Row", templates.get());
  auto header = With<MatchExperiencePlayListCollectionViewHeader>("Header", templates.get());
  auto object = Part("List", parent);
  // The list stays inactive until its scroll view, layout, cell height and templates are all set;
  // activating it earlier would let its components start half wired.
  object->SetActive(false);
  // PlayList is added instead of its base because its using-declaration is what lets this function
  // assign _layout.
  auto list = object->AddComponent<PlayList>();
  auto scroll = object->AddComponent<Orvex::CollectionView::UIScrollView>();
  // Both anchors sit on the parent's top edge, from x 0 to x 1, so the content is as wide as the
  // parent. With the pivot at the top left, added height extends it downwards and the first row
  // stays at the top.
  auto& content = Engine::RectTransform::GetOrAdd(*Part("Content", object.get()));
  content.SetAnchorMin({0, 1});
  content.SetAnchorMax({1, 1});
  content.SetPivot({0, 1});
  scroll->content = &content;
  list->scrollView = scroll.get();
  list->_layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
  list->_cellHeight = 80;
  // SharedAs turns the raw pointers that With returned into shared ones for the registration.
  // Cells and headers are registered under separate types, so each needs its own template.
  list->Register<MatchExperiencePlayListCollectionViewCell>(row->SharedAs<MatchExperiencePlayListCollectionViewCell>(), 8);
  list->Register<MatchExperiencePlayListCollectionViewHeader>(header->SharedAs<MatchExperiencePlayListCollectionViewHeader>(), 2);
  object->SetActive(true);
  return list.get();
}

}  // namespace

// Builds the tree from the parts up and activates it last, once the view and its controller are
// linked. The view's fields are plain pointers into this tree, so the returned object has to
// outlive their use.
std::shared_ptr<Engine::GameObject> MakeReplayScreen() {
  using namespace VNT::Match;
  auto object = MakeScreenObject("MatchExperience");
  auto view = object->AddComponent<PrintedReplayView>();
  auto fieldObject = Part("Field", object.get());
  auto* field = fieldObject->AddComponent<MatchExperienceFieldView>().get();
  field->_fieldContainer = &Engine::RectTransform::GetOrAdd(*Part("Area", fieldObject.get()));
  field->_lineOfScrimmageContainer = &Engine::RectTransform::GetOrAdd(*Part("Line", fieldObject.get()));
  field->_yardLineContainer = &Engine::RectTransform::GetOrAdd(*Part("FirstDown", fieldObject.get()));
  // The carrier supplies both the container's transform and its canvas group, and the ball is its
  // child, so moving or fading the carrier takes the ball along.
  auto carrier = Part("Carrier", fieldObject.get());
  field->_dukeContainer = Engine::RectTransform::Of(carrier.get());
  field->_dukeContainerCanvasGroup = carrier->AddComponent<Engine::CanvasGroup>().get();
  field->_duke = Engine::RectTransform::Of(Part("Ball", carrier.get()).get());
  view->_fieldView = field;
  // Kept in a local because the indicator manager below must point at this same footer, not at one
  // of its own.
  auto* footer = view->_footerView = With<MatchExperienceFooterView>("Footer", object.get());
  view->_collectionView = MakePlayList(object.get());
  view->_timerTextView = With<Orvex::UI::UITextView>("Clock", object.get());
  view->_awayScoreText = With<Orvex::UI::UITextView>("Away", object.get());
  view->_homeScoreText = With<Orvex::UI::UITextView>("Home", object.get());
  auto indicators = Part("Indicators", object.get());
  auto* manager = indicators->AddComponent<MatchExperiencePlayIndicatorManager>().get();
  manager->_footerView = footer;
  auto* players = With<MatchExperiencePlayerIndicatorContainerView>("Players", indicators.get());
  // Left and Right are siblings of Players in the tree, and the manager's list leaves them out:
  // they are reached only through the container's two fields.
  players->_leftPlayerIndicatorView = With<MatchExperiencePlayerIndicatorView>("Left", indicators.get());
  players->_rightPlayerIndicatorView = With<MatchExperiencePlayerIndicatorView>("Right", indicators.get());
  manager->_playIndicators = {players, With<MatchExperiencePlayOverlayView>("Overlay", indicators.get()),
                              With<MatchExperienceCommentatorView>("Commentator", indicators.get())};
  view->_playIndicatorManager = manager;
  auto controller = object->AddComponent<MatchExperienceViewController>();
  controller->view = view;
  object->SetActive(true);
  return object;
}

// GetComponent only looks a component up, so MakeScreenObject must already have put a CanvasGroup
// on the object. The replay flow taps through by calling the view's HandleOnSkip directly, without
// going through the Skip button.
std::shared_ptr<Engine::GameObject> MakeVersusScreen() {
  auto object = MakeScreenObject("MatchExperienceVersus");
  auto view = object->AddComponent<VNT::Leagues::MatchExperienceVersusView>();
  view->_skipButton = With<Orvex::UI::UIButton>("Skip", object.get());
  view->_canvasGroup = object->GetComponent<Engine::CanvasGroup>().get();
  object->AddComponent<VNT::Leagues::MatchExperienceVersusViewController>()->view = view;
  object->SetActive(true);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeReportScreen() {
  using namespace VNT::Leagues;
  auto object = MakeScreenObject("MatchReport");
  auto view = object->AddComponent<MatchReportView>();
  auto resultObject = Part("Result", object.get());
  auto* result = resultObject->AddComponent<MatchResultView>().get();
  // Four quarters and overtime.
  for (int i = 0; i < 5; ++i) {
    // The columns share one name, so only their position in the vector tells the quarters apart.
    // The replay flow reads them in that order and leaves out empty texts: 7, 3, 0, 10 and an
    // empty fifth column print as "7 3 0 10" and add up to 20.
    auto column = Part("Quarter", resultObject.get());
    auto* quarter = column->AddComponent<MatchResultScorePerQuarterView>().get();
    quarter->_AwayScoreTextView = With<Orvex::UI::UITextView>("Away", column.get());
    quarter->_HomeScoreTextView = With<Orvex::UI::UITextView>("Home", column.get());
    result->_matchResultScorePerQuarterViews.push_back(quarter);
  }
  // The replay flow reads the columns through this field; while it is null, the report is not
  // printed.
  view->_resultView = result;
  auto controller = object->AddComponent<MatchReportTabViewController>();
  controller->view = view;
  controller->_watchReplayButton = MakeButton("WatchReplay", object.get());
  object->SetActive(true);
  return object;
}

// The pack and claim view types are registered before any link is built, as the links carry their
// types only by name. The registration runs again on each call, and each call returns a new
// collection.
std::shared_ptr<Orvex::Presentation::DeeplinkCollection> MainLinks() {
  using Mode = Orvex::Presentation::UIViewControllerPresentationMode;
  VNT::Packs::RegisterPackOpenViewTypes();
  VNT::Packs::RegisterPackAssignViewTypes();
  VNT::Packs::RegisterEntityReferenceClaimViewTypes();
  auto links = std::make_shared<Orvex::Presentation::DeeplinkCollection>();
  // Assigning through GetAll replaces the collection's whole content. The replay itself has no
  // entry here: its link travels inside the definition that LeagueReplayOverlay returns.
  links->GetAll() = {
      Link("MatchExperienceVersus", "vnt://matchexperienceversus", Engine::TypeOf<VNT::Leagues::MatchExperienceVersusView>(),
           Mode::OverCurrentContext),
      Link("MatchReport", "vnt://matchreport", Engine::TypeOf<VNT::Leagues::MatchReportView>(), Mode::OverCurrentContext),
      Link("LeagueJoin", "vnt://leaguejoin", Engine::TypeOf<VNT::Leagues::LeagueJoinView>(), Mode::FullScreen),
      // The outside web shop returns through this link with "invoice_id".
      Link("ExternalPurchaseRedirect", "vnt://externalpurchaseredirect", Engine::TypeOf<VNT::Shop::ExternalPurchaseRedirectView>(),
           Mode::OverCurrentContext),
      // The reward router's plain pack screen, the assign screen it hands over to and the items'
      // claim screen (PackScreens.cpp).
      Link("PackOpen", "vnt://packopen", Engine::TypeOf<VNT::Packs::PackOpenView>(), Mode::OverCurrentContext),
      Link("PackAssign", "vnt://packassign", Engine::TypeOf<VNT::Packs::PackAssignView>(), Mode::OverCurrentContext),
      Link("EntityReferenceClaim", "vnt://entityreferenceclaim", Engine::TypeOf<VNT::Shop::EntityReferenceClaimView>(),
           Mode::OverCurrentContext)};
  return links;
}

// The link names the base MatchExperienceView, although MakeReplayScreen puts a PrintedReplayView
// on the object; that subclass is private to this file, and the rest of the program knows only the
// base.
std::shared_ptr<Orvex::Presentation::OverlayDefinition> LeagueReplayOverlay() {
  auto definition = std::make_shared<VNT::Leagues::LeagueMatchExperienceOverlayDefinition>();
  definition->_deeplink = Link("MatchExperience", "vnt://matchexperience", Engine::TypeOf<VNT::Match::MatchExperienceView>(),
                               Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
  return definition;
}

}  // namespace VNT::Driver
