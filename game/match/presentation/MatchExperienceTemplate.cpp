/*
 * Builds the replay screen's object tree in code and hands the view its parts.
 * MakeMatchExperienceTemplate creates the field, footer, texts and indicators, leaves the play
 * list and the buttons to MakePlayList and MakeControls, and then has MakeControlsTouchable settle
 * which graphics catch touches. That pass walks the tree as it stands, so it has to come after the
 * last graphic is made. The controller gets its view and the screen is switched on at the very
 * end. Parts not set here, such as the intro and outro animations, are skipped by the view.
 */
#include "game/match/presentation/MatchExperienceTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/match/presentation/MatchExperienceViewController.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Match {

using VNT::UI::Templates::Band;
using VNT::UI::Templates::MakeButton;
using VNT::UI::Templates::MakeScreenObject;
using VNT::UI::Templates::Part;
using VNT::UI::Templates::Stretch;
using VNT::UI::Templates::TakeTouches;
using VNT::UI::Templates::With;

namespace {

// The list with the layout its template sets.
class PlayList final : public MatchExperiencePlayListCollectionView {
 public:
  using MatchExperiencePlayListCollectionView::_layout;
};

// The returned pointer does not own the list: the local handles end with this function, and the
// object lives on as part of the parent's tree.
MatchExperiencePlayListCollectionView* MakePlayList(Engine::GameObject* parent) {
  auto templates = Part("ListTemplates", parent);
  // The row and header are patterns for the two Register calls below, so their holder stays
  // inactive and they do not appear as entries themselves.
  templates->SetActive(false);
  auto row = With<MatchExperiencePlayListCollectionViewCell>("Row", templates.get());
  auto header = With<MatchExperiencePlayListCollectionViewHeader>("Header", templates.get());
  auto object = Part("List", parent);
  // Inactive while it is wired, and switched on again only when the scroll view, the layout and
  // both templates are in place.
  object->SetActive(false);
  auto list = object->AddComponent<PlayList>();
  auto scroll = object->AddComponent<Orvex::CollectionView::UIScrollView>();
  auto& content = Engine::RectTransform::GetOrAdd(*Part("Content", object.get()));
  // Anchored across the full width at the top edge with a top-left pivot, so extra height grows
  // downwards and the first entry stays at the top.
  content.SetAnchorMin({0, 1});
  content.SetAnchorMax({1, 1});
  content.SetPivot({0, 1});
  scroll->content = &content;
  list->scrollView = scroll.get();
  // Reached through the using line of PlayList, which is why the component is added as a PlayList
  // while callers see the base class.
  list->_layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
  list->_cellHeight = 80;
  list->Register<MatchExperiencePlayListCollectionViewCell>(row->SharedAs<MatchExperiencePlayListCollectionViewCell>(), 8);
  list->Register<MatchExperiencePlayListCollectionViewHeader>(header->SharedAs<MatchExperiencePlayListCollectionViewHeader>(), 2);
  object->SetActive(true);
  return list.get();
}

// The replay's own controls along the top of the screen, drawn after (in front of) everything
// else: pause / resume on the left, skip on the right, each taking the touch on its half.
void MakeControls(MatchExperienceView& view, Engine::GameObject& screen) {
  auto controls = Part("Controls", &screen);
  Band(Engine::RectTransform::GetOrAdd(*controls), 0.9f, 1.0f);
  auto* pause = MakeButton("Pause", controls.get());
  pause->_hasIcon = true;
  pause->_iconImageView = With<Orvex::UI::UIImageView>("Icon", pause->_contentCanvasGroup->GetGameObject());
  // The view swaps these two: the pause icon while the replay runs, the resume icon while it is
  // held. The button starts with the pause icon to match a running replay.
  view._pauseIcon = Engine::Sprite::Create({.name = "Replay pause"});
  view._resumeIcon = Engine::Sprite::Create({.name = "Replay resume"});
  pause->SetIcon(view._pauseIcon);
  view._pauseResumeButton = pause;
  view._skipButton = MakeButton("Skip", controls.get());
  const auto place = [](UI::BaseButton& button, float left, float right) {
    // Stretches the button's parts to fill it. The button's own anchors follow afterwards, so the
    // stretching cannot overwrite them.
    button.GetGameObject()->VisitDepthFirst(true, [](Engine::GameObject& part) {
      Stretch(Engine::RectTransform::GetOrAdd(part));
      return false;
    });
    auto& rect = Engine::RectTransform::GetOrAdd(*button.GetGameObject());
    rect.SetAnchorMin({left, 0.1f});
    rect.SetAnchorMax({right, 0.9f});
    TakeTouches(*button.GetGameObject());
  };
  // Fractions of the controls band: pause spans 5% to 45% of the width and skip 55% to 95%,
  // leaving a tenth free between them. The band is the top tenth of the screen, so 0.1 to 0.9 of
  // it comes to 0.91 to 0.99 of the screen's height.
  place(*pause, 0.05f, 0.45f);
  place(*view._skipButton, 0.55f, 0.95f);
}

// An editor screen's touch set-up: a raycaster on the screen's canvas, the screen filling its
// parent, and only the controls catching touches (the field's, scoreboard's and list's graphics,
// the cell templates' included, let them through).
void MakeControlsTouchable(Engine::GameObject& screen, Engine::GameObject& controls) {
  if (!screen.GetComponent<Engine::GraphicRaycaster>()) screen.AddComponent<Engine::GraphicRaycaster>();
  Stretch(Engine::RectTransform::GetOrAdd(screen));
  screen.VisitDepthFirst(true, [&](Engine::GameObject& object) {
    // The controls object counts as well as its descendants. Any other graphic is switched off
    // explicitly, so one lying over a button cannot swallow its touch. A graphic added after this
    // walk keeps its own setting.
    const bool control = &object == &controls || object.IsChildOf(&controls);
    for (const auto& graphic : object.GetComponents<Engine::Graphic>()) graphic->SetRaycastTarget(control);
    return false;
  });
}

}  // namespace

// Returns the finished, active screen. The view's Awake hooks up just those buttons that are set
// by then and passes over null ones, so the buttons and the field have to be assigned before Awake
// runs.
std::shared_ptr<Engine::GameObject> MakeMatchExperienceTemplate() {
  auto object = MakeScreenObject("MatchExperience");
  auto view = object->AddComponent<MatchExperienceView>();
  auto fieldObject = Part("Field", object.get());
  auto* field = fieldObject->AddComponent<MatchExperienceFieldView>().get();
  field->_fieldContainer = &Engine::RectTransform::GetOrAdd(*Part("Area", fieldObject.get()));
  field->_lineOfScrimmageContainer = &Engine::RectTransform::GetOrAdd(*Part("Line", fieldObject.get()));
  field->_yardLineContainer = &Engine::RectTransform::GetOrAdd(*Part("FirstDown", fieldObject.get()));
  auto carrier = Part("Carrier", fieldObject.get());
  field->_dukeContainer = Engine::RectTransform::Of(carrier.get());
  field->_dukeContainerCanvasGroup = carrier->AddComponent<Engine::CanvasGroup>().get();
  field->_duke = Engine::RectTransform::Of(Part("Ball", carrier.get()).get());
  view->_fieldView = field;
  // The same footer goes to the view and, further down, to the indicator manager, so both follow
  // one display and match mode.
  auto* footer = view->_footerView = With<MatchExperienceFooterView>("Footer", object.get());
  view->_collectionView = MakePlayList(object.get());
  view->_timerTextView = With<Orvex::UI::UITextView>("Clock", object.get());
  view->_awayScoreText = With<Orvex::UI::UITextView>("Away", object.get());
  view->_homeScoreText = With<Orvex::UI::UITextView>("Home", object.get());
  // The quarter under way ("Q1" to "Q4"), overtime by its own text.
  view->_quarterTextView = With<Orvex::UI::UITextView>("Quarter", object.get());
  view->_quarterLocalizedString = Engine::LocalizedString("Match", "Replay_Quarter");
  view->_overTimeLocalizedString = Engine::LocalizedString("Match", "Replay_Overtime");
  auto indicators = Part("Indicators", object.get());
  auto* manager = indicators->AddComponent<MatchExperiencePlayIndicatorManager>().get();
  manager->_footerView = footer;
  auto* players = With<MatchExperiencePlayerIndicatorContainerView>("Players", indicators.get());
  players->_leftPlayerIndicatorView = With<MatchExperiencePlayerIndicatorView>("Left", indicators.get());
  players->_rightPlayerIndicatorView = With<MatchExperiencePlayerIndicatorView>("Right", indicators.get());
  manager->_playIndicators = {players, With<MatchExperiencePlayOverlayView>("Overlay", indicators.get()),
                              With<MatchExperienceCommentatorView>("Commentator", indicators.get())};
  view->_playIndicatorManager = manager;
  MakeControls(*view, *object);
  // The controls object is found again as the parent of the skip button, so the skip button must
  // stay a direct child of it.
  MakeControlsTouchable(*object, *view->_skipButton->GetGameObject()->Parent());
  auto controller = object->AddComponent<MatchExperienceViewController>();
  controller->view = view;
  object->SetActive(true);
  return object;
}

}  // namespace VNT::Match
