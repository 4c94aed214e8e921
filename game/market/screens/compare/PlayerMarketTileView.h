#pragma once
// A small listing tile: a price input and an add-to-market button under a transfer-fee text.
//
//   when it wakes  the description is `_transferDescriptionLocalizedString` with the transfer-fee
//                  setting's value (0 without it); the input's changes are followed and the button's
//                  look is set once at once.
//   input handler  the add button is LightBlue while the input holds any text, else Gray.
//   DidAddPlayerToMarket / DidFailToAddPlayerToMarket  hide the add button's busy indicator.
// No presenter drives it yet. Main thread.
#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "framework/content/settings/SettingIdentifier.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/input/BaseInputView.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Market {

class IPlayerMarketTileView {
 public:
  virtual ~IPlayerMarketTileView() = default;
  virtual void DidAddPlayerToMarket() = 0;
  virtual void DidFailToAddPlayerToMarket() = 0;
};

class PlayerMarketTileView : public Orvex::Presentation::BaseViewControllerView, public IPlayerMarketTileView {
 public:
  void DidAddPlayerToMarket() override;
  void DidFailToAddPlayerToMarket() override;
  void HandleValueChanged(const std::string& text);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<UI::BaseButton> _addToMarketButton;
  Engine::ComponentRef<Orvex::UI::BaseInputView> _priceInputView;
  Engine::ComponentRef<Orvex::UI::UITextView> _transferDescriptionTextView;
  Engine::LocalizedString _transferDescriptionLocalizedString;
  Orvex::Content::SettingIdentifier _transferFee;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Event<const std::string&>::Token _valueChangedToken = 0;
};

}  // namespace VNT::Market
