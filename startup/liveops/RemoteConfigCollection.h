#pragma once
// The remote configuration variables, in the designer's order: a configuration asset whose data
// file names each variable asset by key, registered at start-up as the one IRemoteConfigCollection.
// Reads take the first variable of a name and answer only its exact type (IRemoteConfigCollection.h).
//
//   Define()              every variable's Define, in list order (the marketing bridge calls it once
//                         the user is loaded).
//   OnVariablesChanged()  every variable's OnVariableChanged, in list order. A variable whose new
//                         value cannot be taken (a key that is no text, a sparse list, text that is not
//                         UTF-8) keeps its old value and stored text and is logged; the variables after
//                         it still take theirs, and the call returns normally, so the bridge goes on to
//                         announce the change.
//
// Main thread only.
#include <string>

#include "startup/liveops/RemoteConfigVariableBase.h"
#include "framework/core/config/CollectionConfigAssetBase.h"
#include "framework/core/config/IRemoteConfigCollection.h"

namespace VNT::LiveOps {

class RemoteConfigCollection : public Orvex::Core::CollectionConfigAssetBase<RemoteConfigVariableBase>,
                               public Orvex::Core::IRemoteConfigCollection {
 public:
  using Interfaces = Orvex::Core::Deps<Orvex::Core::IRemoteConfigCollection>;

  void Define() override;
  void OnVariablesChanged() override;

 protected:
  const void* FindValue(const std::string& variableName, Engine::TypeId type) override;
};

}  // namespace VNT::LiveOps
