#include "game/match/presentation/MatchExperienceTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/ui/components/UITextView.h"
#include "game/match/presentation/MatchExperienceViewController.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Match {

using VNT::UI::Templates::MakeScreenObject;
using VNT::UI::Templates::Part;
using VNT::UI::Templates::With;

namespace {

// The list with the layout its template sets.
class PlayList final : public MatchExperiencePlayListCollectionView {
 public:
  using MatchExperiencePlayListCollectionView::_layout;
};

MatchExperiencePlayListCollectionView* MakePlayList(Engine::GameObject* parent) {
  auto templates = Part("ListTemplates", parent);
  templates->SetActive(false);
  auto row = With<MatchExperiencePlayListCollectionViewCell>("Row", templates.get());
  auto header = With<MatchExperiencePlayListCollectionViewHeader>("Header", templates.get());
  auto object = Part("List", parent);
  object->SetActive(false);
  auto list = object->AddComponent<PlayList>();
  auto scroll = object->AddComponent<Orvex::CollectionView::UIScrollView>();
  auto& content = Engine::RectTransform::GetOrAdd(*Part("Content", object.get()));
  content.SetAnchorMin({0, 1});
  content.SetAnchorMax({1, 1});
  content.SetPivot({0, 1});
  scroll->content = &content;
  list->scrollView = scroll.get();
  list->_layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
  list->_cellHeight = 80;
  list->Register<MatchExperiencePlayListCollectionViewCell>(row->SharedAs<MatchExperiencePlayListCollectionViewCell>(), 8);
  list->Register<MatchExperiencePlayListCollectionViewHeader>(header->SharedAs<MatchExperiencePlayListCollectionViewHeader>(), 2);
  object->SetActive(true);
  return list.get();
}

}  // namespace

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
  auto controller = object->AddComponent<MatchExperienceViewController>();
  controller->view = view;
  object->SetActive(true);
  return object;
}

}  // namespace VNT::Match
