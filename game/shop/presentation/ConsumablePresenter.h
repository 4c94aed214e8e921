#pragma once
// Counts the owned fitness-timer consumables (type 2) whose base ids a view tracks, for the
// consumable apply button and the consumable count view. A created or deleted unit of a tracked
// base reloads; others are ignored. A failed load ends in the task policy's error toast.
//
//   presenter->Bind(view);
//   presenter->LoadDataAsync({61, 62}).Forget();   // view->DidLoadItems(n)
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/content/consumables/Consumable.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"

namespace VNT::Shop {

class IConsumableView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadItems(std::int32_t count) = 0;
};

class IConsumablePresenter : public virtual Orvex::Presentation::IPresenter<IConsumableView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::vector<std::int64_t> baseIds) = 0;
};

class ConsumablePresenter final : public Orvex::Presentation::Presenter<IConsumableView>,
                                  public IConsumablePresenter,
                                  public Orvex::Core::ISubscriber<Orvex::Content::UserConsumableCreatedMessage>,
                                  public Orvex::Core::ISubscriber<Orvex::Content::UserConsumableDeletedMessage> {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Content::IUserConsumableGetAllAction>;
  ConsumablePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                      std::shared_ptr<Orvex::Content::IUserConsumableGetAllAction> userConsumableGetAllAction)
      : Presenter(std::move(messageBus)), _userConsumableGetAllAction(std::move(userConsumableGetAllAction)) {}

  Engine::Task<void> LoadDataAsync(std::vector<std::int64_t> baseIds) override;
  void OnMessage(const Orvex::Content::UserConsumableCreatedMessage& message) override;
  void OnMessage(const Orvex::Content::UserConsumableDeletedMessage& message) override;

  // The fitness-timer units of the list whose base is in `baseIds` (each unit once).
  static std::int32_t CountTracked(const Orvex::Content::UserConsumableList& owned, const std::vector<std::int64_t>& baseIds);

 private:
  bool IsTracked(const Orvex::Content::UserConsumablePtr& consumable) const;

  std::shared_ptr<Orvex::Content::IUserConsumableGetAllAction> _userConsumableGetAllAction;
  std::vector<std::int64_t> _trackedBaseIds;
};

}  // namespace VNT::Shop
