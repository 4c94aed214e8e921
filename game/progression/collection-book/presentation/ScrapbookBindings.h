#pragma once
// The collection book's binding assets and binding components: what a group (ScrapbookViewModel)
// and a reward step (ScrapbookRewardViewModel) write into canvas groups, progress bars, texts,
// images and localized titles.
//
// Group:   claimed overlay (alpha 1 only when complete and nothing is claimable), progress bar
//          (0..collectiblePoints at collectedPoints), "{0}%" (single-precision quotient, truncated;
//          only while playing), "{0}/{1}", the definition's header, page and placeholder sprites
//          and its title.
// Reward:  claim button (alpha 1 with a held user reward), progress bar over the step's range
//          (the threshold when claimable or passed, the points while current, else 0), the text
//          ("<sprite name="CP"> {0}/ {1}" while current, empty once passed, else the threshold
//          alone) and the status sprite (locked, else claim, else claimed).
// Bars are set without callback and without animation. Main thread.
#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBinding.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/ProgressBarBinding.h"
#include "framework/presentation/binding/wrappers/ProgressBarBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBinding.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "game/progression/collection-book/presentation/ScrapbookViewModels.h"

namespace VNT::Progression {

namespace ScrapbookBindingTexts {
// "{0}%" of the collected share.
std::string Percentage(const ScrapbookViewModel& model);
// The reward step's text and bar value.
std::string RewardProgress(const ScrapbookRewardViewModel& model);
float RewardBarValue(const ScrapbookRewardViewModel& model);
}  // namespace ScrapbookBindingTexts

using ScrapbookCanvasGroupBindingBase = Orvex::Presentation::CanvasGroupBinding<ScrapbookViewModel>;
using ScrapbookRewardCanvasGroupBindingBase = Orvex::Presentation::CanvasGroupBinding<ScrapbookRewardViewModel>;

class ScrapbookClaimedCanvasGroupBinding : public ScrapbookCanvasGroupBindingBase {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> component, std::shared_ptr<ScrapbookViewModel> model) override;
};

class ScrapbookProgressBarBinding : public Orvex::Presentation::ProgressBarBinding<ScrapbookViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIProgressBar> component, std::shared_ptr<ScrapbookViewModel> model) override;
};

class ScrapbookProgressBarPercentageTextBinding : public Orvex::Presentation::TextBinding<ScrapbookViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> component, std::shared_ptr<ScrapbookViewModel> model) override;
};

class ScrapbookProgressTextBinding : public Orvex::Presentation::TextBinding<ScrapbookViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> component, std::shared_ptr<ScrapbookViewModel> model) override;
};

class ScrapbookSectionGroupHeaderSpriteBinding : public Orvex::Presentation::SpriteBinding<ScrapbookViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> component, std::shared_ptr<ScrapbookViewModel> model) override;
};
class ScrapbookSectionGroupPageLeftSpriteBinding : public Orvex::Presentation::SpriteBinding<ScrapbookViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> component, std::shared_ptr<ScrapbookViewModel> model) override;
};
class ScrapbookSectionGroupPageRightSpriteBinding : public Orvex::Presentation::SpriteBinding<ScrapbookViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> component, std::shared_ptr<ScrapbookViewModel> model) override;
};
class ScrapbookSectionGroupPlaceholderSpriteBinding : public Orvex::Presentation::SpriteBinding<ScrapbookViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> component, std::shared_ptr<ScrapbookViewModel> model) override;
};

class ScrapbookSectionTitleSpriteBinding : public Orvex::Presentation::LocalizedTextBinding<ScrapbookViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> component, std::shared_ptr<ScrapbookViewModel> model) override;
};

class ScrapbookRewardClaimButtonCanvasGroupBinding : public ScrapbookRewardCanvasGroupBindingBase {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> component, std::shared_ptr<ScrapbookRewardViewModel> model) override;
};

class ScrapbookRewardProgressBarBinding : public Orvex::Presentation::ProgressBarBinding<ScrapbookRewardViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIProgressBar> component, std::shared_ptr<ScrapbookRewardViewModel> model) override;
};

class ScrapbookRewardProgressTextBinding : public Orvex::Presentation::TextBinding<ScrapbookRewardViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> component, std::shared_ptr<ScrapbookRewardViewModel> model) override;
};

class ScrapbookRewardStatusSpriteBinding : public Orvex::Presentation::SpriteBinding<ScrapbookRewardViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> component, std::shared_ptr<ScrapbookRewardViewModel> model) override;

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Engine::Sprite> _lockedSprite;
  std::shared_ptr<Engine::Sprite> _claimSprite;
  std::shared_ptr<Engine::Sprite> _claimedSprite;
};

// Binding components (the framework's wrappers for the two view models).
class ScrapbookCanvasGroupBindingWrapper : public Orvex::Presentation::CanvasGroupBindingWrapper<ScrapbookViewModel> {};
class ScrapbookLocalizedTextBindingWrapper : public Orvex::Presentation::LocalizedTextBindingWrapper<ScrapbookViewModel> {};
class ScrapbookProgressBarBindingWrapper : public Orvex::Presentation::ProgressBarBindingWrapper<ScrapbookViewModel> {};
class ScrapbookSpriteBindingWrapper : public Orvex::Presentation::SpriteBindingWrapper<ScrapbookViewModel> {};
class ScrapbookTextBindingWrapper : public Orvex::Presentation::TextBindingWrapper<ScrapbookViewModel> {};
class ScrapbookRewardCanvasGroupBindingWrapper : public Orvex::Presentation::CanvasGroupBindingWrapper<ScrapbookRewardViewModel> {};
class ScrapbookRewardProgressBarBindingWrapper : public Orvex::Presentation::ProgressBarBindingWrapper<ScrapbookRewardViewModel> {};
class ScrapbookRewardSpriteBindingWrapper : public Orvex::Presentation::SpriteBindingWrapper<ScrapbookRewardViewModel> {};
class ScrapbookRewardTextBindingWrapper : public Orvex::Presentation::TextBindingWrapper<ScrapbookRewardViewModel> {};

}  // namespace VNT::Progression
