#pragma once
// The formation picker's screen: the list of offered formations, the selected one's texts and
// strength, and a large zoomable field of its player cards filled from the preset's line-up.
//
//   DidLoadData     the list gets the slot, the selection and the offered formations (it
//                   reloads), centres the selection; the preview shows it
//   Bind(f)         before the first layout only remembered; then the preview's texts and the
//                   card field of f's drawing over the preset's line-up
//   first layout    once, just before the canvases render: the card area takes the size
//                   reference's place less the margins (x right, y top, width left, height
//                   bottom, the list's height below), at most four cards high; the zoom pivot is
//                   the area's centre; the minimum zoom is the smaller of the scale reference's
//                   width and height over the area's, and the zoom starts there
//   selection       the preview moves home (`_moveToOriginAnimationDuration`, 0.25 s); zoomed
//                   in, it also zooms back out on the way
//   zoom button     to the minimum when zoomed, else to `_maxZoomValue`; the icon follows
//   drag            kills the running move
// The close button (the controller's) commits the selection; there is no cancel. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Sequence.h"
#include "engine/base/Event.h"
#include "engine/base/Rect.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/ScrollRectZoomHandler.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/components/UIButton.h"
#include "game/playbook/presentation/bindings/TacticsBindings.h"
#include "game/playbook/presentation/formations/FormationViews.h"
#include "game/playbook/presentation/select/TacticsFormationSelectCollectionView.h"
#include "game/playbook/presentation/select/TacticsFormationSelectPresenter.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Playbook {

class TacticsFormationSelectView : public Orvex::Presentation::BaseViewControllerView, public ITacticsFormationSelectView {
 public:
  void DidLoadData(BaseTacticsViewModelPtr tactics, std::vector<FormationViewModelPtr> unusedFormations,
                   FormationViewModelPtr selectedFormation, std::int32_t selectedSlotIndex) override;
  void Bind(const FormationViewModelPtr& formation);

  // The smaller of the two ratios of the scale reference's size to the card area's.
  static float MinimumZoom(Engine::Vector2 scaleReference, Engine::Vector2 cardArea);

  // Places the card area and sets the zoom range; runs once, before the canvases first render.
  void PerformFirstLayout();
  void OnFormationSelected(const FormationViewModelPtr& formation);
  Engine::Sequence MoveToOrigin();
  void SetZoomed(bool flag);
  void ZoomButtonPressed();

  bool isZoomed() const noexcept { return _isZoomed; }
  float minZoomValue() const noexcept { return _minZoomValue; }
  const Engine::Sequence& moveSequence() const noexcept { return _sequence; }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<FormationBindableView> _formationPreviewInformationBindableView;
  Engine::ComponentRef<TacticsFormationSelectCollectionView> collectionView;
  Engine::ComponentRef<Orvex::UI::UIButton> closeButton;
  Engine::ComponentRef<Orvex::CollectionView::UIScrollView> _previewScrollView;
  Engine::ComponentRef<FormationPlayerCardView> _formationPlayerCardView;
  Engine::ComponentRef<Engine::RectTransform> _sizeReference;
  Engine::ComponentRef<Engine::RectTransform> _scaleReference;
  Engine::ComponentRef<Engine::RectTransform> _playerCardSizeReference;
  Engine::Rect _margin{};
  Engine::ComponentRef<Orvex::CollectionView::ScrollRectZoomHandler> _zoomHandler;
  float _maxZoomValue = 1;
  Engine::ComponentRef<UI::BaseButton> _zoomButton;
  std::shared_ptr<Engine::Sprite> _zoomInSprite;
  std::shared_ptr<Engine::Sprite> _zoomOutSprite;
  float _moveToOriginAnimationDuration = 0.25f;
  Engine::Ease _moveToOriginAnimationEase = Engine::Ease::OutQuad;
  bool _isZoomed = false;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::RectTransform* PreviewContent() const;

  BaseTacticsViewModelPtr _trackedViewModel;
  FormationViewModelPtr _markedFormationForRebind;
  bool _didLayout = false;
  float _minZoomValue = 1;
  Engine::Sequence _sequence;
  std::optional<Engine::Event<>::Token> _renderToken;
  std::optional<Engine::Event<>::Token> _dragToken;
  std::optional<Engine::Event<FormationViewModelPtr>::Token> _selectionToken;
  std::optional<Engine::Event<>::Token> _zoomToken;
};

}  // namespace VNT::Playbook
