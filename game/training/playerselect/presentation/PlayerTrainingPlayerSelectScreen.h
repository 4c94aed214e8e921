#pragma once
// The player select screen: the roster's cards by position on the training card grid. On load it
// disables the context's "excludedPlayers" (a tap on one shows "Toast_PlayerAlreadyInTraining" of
// table "Training" and opens nothing; no key disables none) and loads the roster players. A chosen
// player opens the training select screen with "player", and "excludedPlayers" and "completion"
// as received. Main thread.
#include <memory>

#include "framework/presentation/screens/ModalViewController.h"
#include "game/players/presentation/collection/PlayerListBaseView.h"
#include "game/players/presentation/collection/PlayerTrainingSelectViews.h"
#include "game/training/playerselect/presentation/PlayerTrainingPlayerSelect.h"

namespace VNT::Training {

class PlayerTrainingPlayerSelectView
    : public UI::PlayerListBaseView<UI::PlayerCardTrainingSelectCollectionView, UI::PlayerCardLineupCollectionViewCell,
                                    UI::PlayerCardCollectionViewHeader, PlayerTrainingPlayerRow, IPlayerTrainingPlayerSelectListView> {};

class PlayerTrainingPlayerSelectViewController
    : public Orvex::Presentation::ModalViewController<PlayerTrainingPlayerSelectView, IPlayerTrainingPlayerSelectListView,
                                                      IPlayerTrainingPlayerSelectPresenter> {
 public:
  inline static constexpr const char* kReasonTable = "Training";
  inline static constexpr const char* kReasonKey = "Toast_PlayerAlreadyInTraining";

  void ViewDidLoad() override;
  void HandleOnPlayerSelected(const PlayerTrainingPlayerRow& row);

 protected:
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  Engine::Event<PlayerTrainingPlayerRow>::Token _selectToken = 0;
  UI::PlayerCardTrainingSelectCollectionView* _subscribed = nullptr;
};

}  // namespace VNT::Training
