#include "game/ui/buttons/BaseButton.h"

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/EnumNames.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/ui/contracts/DisplayToastMessage.h"

namespace VNT::UI {

namespace {
void SetObjectActive(Engine::Component* element, bool active) {
  if (element && element->GetGameObject()) element->GetGameObject()->SetActive(active);
}
}  // namespace

void BaseButton::Awake() {
  UIButton::Awake();
  Orvex::Core::InjectionUtils::HandleConstructorInjection(*this);
}

void BaseButton::Constructor(std::shared_ptr<Orvex::Core::IMessageBus> messageBus) {
  _messageBus = std::move(messageBus);
  if (_messageBus) _messageBus->Subscribe(SharedAs<BaseButton>());
}

void BaseButton::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  methods.Add(&BaseButton::Constructor);
}

void BaseButton::SetBalances(std::shared_ptr<Orvex::Economy::IUserBalances> balances) { _balances = std::move(balances); }

bool BaseButton::PassesClickValidation() const {
  if (clickValidation != OnClickValidation::Currency) return true;
  std::shared_ptr<Orvex::Economy::IUserBalances> balances = _balances;
  auto& container = Orvex::Core::DependencyContainer::Instance();
  if (!balances && container.IsRegistered(Engine::TypeOf<Orvex::Economy::IUserBalances>()))
    balances = container.Resolve<Orvex::Economy::IUserBalances>();
  const auto balance = balances ? balances->GetBalanceByCurrency(currencyId) : nullptr;
  return balance && balance->amount >= amount;
}

const BaseButton::StyleData& BaseButton::GetStyleData(ButtonColor color) const {
  for (const auto& style : _styles)
    if (style.color == color) return style;
  const Engine::GameObject* object = GetGameObject();
  throw Engine::InvalidOperationException("The button '" + (object ? object->Name() : std::string("?")) +
                                          "' has no style entry for the colour " + Orvex::Core::EnumName(color) + ".");
}

void BaseButton::ApplyBackground(ButtonColor color) {
  const StyleData& style = GetStyleData(color);
  if (style.definition) style.definition->ApplyStyle(_backgroundImageView.get());
}

void BaseButton::SetInteractable(bool value) {
  SetButtonInteractable(value);
  UIButton::SetInteractable(value);
}

void BaseButton::SetButtonInteractable(bool isInteractable) {
  ApplyBackground(isInteractable ? _defaultColor : ButtonColor::Gray);
}

void BaseButton::SetIcon(std::shared_ptr<Engine::Sprite> icon) {
  if (!_hasIcon) return;
  if (auto* view = _iconImageView.get()) view->SetSprite(std::move(icon));
}

void BaseButton::SetColor(ButtonColor color) { ApplyBackground(color); }

void BaseButton::SetStyle(ButtonColor color) {
  ApplyBackground(color);
  _defaultColor = color;
}

void BaseButton::SetTitle(const std::string& title) {
  if (!_hasTitle) return;
  if (auto* text = _titleTextView.get()) text->SetText(title);
}

void BaseButton::SetTitleWithFormat(const std::string& title) {
  if (!_hasTitleFormat) {
    SetTitle(title);
    return;
  }
  if (auto* text = _titleTextView.get()) text->SetText(_titleFormatLocalizedString.GetLocalizedString({Engine::FormatArg(title)}));
}

void BaseButton::SetSubtitle(const std::string& subtitle) {
  if (!_hasSubTitle) return;
  if (auto* text = _subTitleTextView.get()) text->SetText(subtitle);
}

void BaseButton::ToggleIndicator(bool isEnabled) {
  if (isEnabled)
    ShowIndicator();
  else
    HideIndicator();
}

void BaseButton::ShowIndicator() {
  const Engine::GameObject* object = GetGameObject();
  if (!object || !object->ActiveSelf()) return;
  if (auto* root = _rootCanvasGroup.get()) root->SetInteractable(false);
  if (auto* content = _contentCanvasGroup.get()) content->SetAlpha(0);
  if (auto* indicator = _indicator.get()) indicator->SetEnabled(true);
}

void BaseButton::HideIndicator() {
  const Engine::GameObject* object = GetGameObject();
  if (!object || !object->ActiveSelf()) return;
  if (auto* root = _rootCanvasGroup.get()) root->SetInteractable(true);
  if (auto* content = _contentCanvasGroup.get()) content->SetAlpha(1);
  if (auto* indicator = _indicator.get()) indicator->SetDisabled(false);
}

void BaseButton::SetTitleEnabled(bool isEnabled) {
  _hasTitle = isEnabled;
  SetObjectActive(_titleTextView.get(), isEnabled);
}

void BaseButton::SetSubtitleEnabled(bool isEnabled) {
  _hasSubTitle = isEnabled;
  SetObjectActive(_subTitleTextView.get(), isEnabled);
}

void BaseButton::SetIconEnabled(bool isEnabled) {
  _hasIcon = isEnabled;
  SetObjectActive(_iconImageView.get(), isEnabled);
}

void BaseButton::SetIndicatorEnabled(bool isEnabled) {
  _hasIndicator = isEnabled;
  SetObjectActive(_indicator.get(), isEnabled);
}

void BaseButton::SetNonInteractableToastLocalization(Engine::LocalizedString localization, ArgumentsFunc argumentsFunc) {
  _nonInteractableLocalizedString = std::move(localization);
  _nonInteractableArguments = std::move(argumentsFunc);
  _hasNonInteractableToast = true;
}

void BaseButton::OnPointerClick(Engine::PointerEventData& eventData) {
  UIButton::OnPointerClick(eventData);
  if (interactable()) {
    const bool primary = eventData.button == Engine::PointerEventData::InputButton::Left;
    if (primary && _clickAction && PassesClickValidation()) _clickAction();
    return;
  }
  if (!_hasNonInteractableToast || !_messageBus) return;
  Orvex::Presentation::DisplayToastMessage message;
  message.id = kNonInteractableToastId;
  message.priority = Orvex::Presentation::OverlayPriority::High;
  message.builder = [text = _nonInteractableLocalizedString, arguments = _nonInteractableArguments](
                        Orvex::Presentation::IToastView& toast) {
    toast.SetText(text, arguments ? arguments() : std::vector<Engine::FormatArg>{});
  };
  _messageBus->Publish(message);
}

}  // namespace VNT::UI
