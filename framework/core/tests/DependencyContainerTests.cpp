/*
 * Checks how the dependency container registers, builds, caches and releases services, using small
 * interfaces and classes made for the purpose. A test registers an interface with a scope, an
 * instance or a factory, then resolves it and compares the pointers or the exact error text.
 * Constructor parameters are found through each class's Dependencies list, so resolving one
 * interface can set off further resolves. Scene-bound scopes depend on the engine harness and on
 * scenes that a test registers and loads, and loading a scene again is how the tests trigger an
 * unload.
 */
#include <gtest/gtest.h>

#include "engine/base/Console.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/bus/MessageBus.h"

using namespace Orvex::Core;
using Engine::ArgumentException;
using Engine::Testing::EngineHarness;

namespace Orvex::Core::Fixtures {

class IClock {
 public:
  virtual ~IClock() = default;
};
class IOther {
 public:
  virtual ~IOther() = default;
};
// Has two interfaces so that one concrete type can be registered twice, under IClock and under
// IOther.
class Clock : public IClock, public IOther {};

class ICache {
 public:
  virtual ~ICache() = default;
};
// Counts its disposals through a pointer owned by the test. The pointer stays null when the
// container builds the object itself, and Dispose then counts nothing.
class Cache : public ICache, public IDisposable {
 public:
  int* disposed = nullptr;
  void Dispose() override {
    if (disposed) ++*disposed;
  }
};

class IWallet {
 public:
  virtual ~IWallet() = default;
  virtual std::shared_ptr<IClock> GetClock() const = 0;
};
// The order in Dependencies matches the order of the constructor's parameters. A change to one
// needs the same change to the other.
class Wallet : public IWallet {
 public:
  using Dependencies = Deps<IClock, ICache>;
  Wallet(std::shared_ptr<IClock> clock, std::shared_ptr<ICache> cache) : clock_(std::move(clock)), cache_(std::move(cache)) {}
  // Exposes the injected clock so that a test can compare it with the one the container hands out.
  std::shared_ptr<IClock> GetClock() const override { return clock_; }

 private:
  std::shared_ptr<IClock> clock_;
  std::shared_ptr<ICache> cache_;
};

class NoPublicConstructor : public ICache {
 private:
  NoPublicConstructor() = default;
};

// A cycle: IA needs IB, IB needs IA.
class IA {
 public:
  virtual ~IA() = default;
};
class IB {
 public:
  virtual ~IB() = default;
};
// The parameter is ignored, as its type alone closes the cycle. The object is never built, because
// resolving its IB leads back to IA first.
class A : public IA {
 public:
  using Dependencies = Deps<IB>;
  explicit A(std::shared_ptr<IB>) {}
};
class B : public IB {
 public:
  using Dependencies = Deps<IA>;
  explicit B(std::shared_ptr<IA>) {}
};

class IScreenService {
 public:
  virtual ~IScreenService() = default;
};
// A service that is also an engine component, so it lives on a game object. The flag records
// whether Awake has run by the time Resolve returns.
class ScreenService : public Engine::Component, public IScreenService {
 public:
  bool woke = false;

 protected:
  void Awake() override { woke = true; }
};

}  // namespace Orvex::Core::Fixtures

using namespace Orvex::Core::Fixtures;

namespace {
// The engine is declared before the container, so the container is destroyed while the engine
// still exists.
class ContainerTest : public ::testing::Test {
 protected:
  EngineHarness engine;
  DependencyContainer container;
};

// Returns the message of an engine exception, or a fixed marker when nothing was thrown, so a
// missing failure shows up as a readable text mismatch. Other exception types pass through to the
// test framework.
template <class F>
std::string ErrorText(F&& f) {
  try {
    f();
  } catch (const Engine::Exception& e) {
    return e.Message();
  }
  return "<no error>";
}
}  // namespace

TEST_F(ContainerTest, TheThreeErrorTextsNameTheTypesExactly) {
  container.Register<IMessageBus, MessageBus>(DependencyScope::Singleton);
  // Both registration forms give the same text with the full type name. The factory form below has
  // a shorter text without the type, and a failed Resolve uses the bare name ICache.
  EXPECT_EQ(ErrorText([&] { container.Register<IMessageBus, MessageBus>(); }),
            "Dependency Orvex.Core.IMessageBus already registered.");
  EXPECT_EQ(ErrorText([&] { container.RegisterSingleton<IMessageBus>(std::make_shared<MessageBus>()); }),
            "Dependency Orvex.Core.IMessageBus already registered.");
  EXPECT_NE(container.Resolve<IMessageBus>(), nullptr);  // the first registration stays
  container.RegisterFactory<IClock>([] { return std::make_shared<Clock>(); });
  EXPECT_EQ(ErrorText([&] { container.RegisterFactory<IClock>([] { return nullptr; }); }), "Dependency already registered");
  EXPECT_EQ(ErrorText([&] { container.Resolve<ICache>(); }), "Dependency of type: ICache not registered.");
  container.Register<IScreenService, ScreenService>(DependencyScope::FromSceneHierarchy);
  // No scene has been loaded in this test, so the search runs in the scene named "Untitled" and
  // finds no component there.
  EXPECT_EQ(ErrorText([&] { container.Resolve<IScreenService>(); }),
            "Dependency of Orvex.Core.Fixtures.IScreenService not found in Untitled");
}

TEST_F(ContainerTest, ScopesDecideWhetherAResolveBuildsAnew) {
  Engine::SceneManager::RegisterScene("Main", [](Engine::Scene&) {});
  Engine::SceneManager::LoadScene("Main");
  container.Register<IClock, Clock>();  // PerResolve by default
  // Both pointers are alive during the comparison, so a reused address cannot make two separate
  // objects look equal.
  EXPECT_NE(container.Resolve<IClock>(), container.Resolve<IClock>());

  container.Register<ICache, Cache>(DependencyScope::Singleton);
  container.Register<IOther, Clock>(DependencyScope::PerScene);
  auto cache = container.Resolve<ICache>();
  auto perScene = container.Resolve<IOther>();
  EXPECT_EQ(container.Resolve<ICache>(), cache);
  // Within one scene load, PerScene behaves like Singleton; the two differ after the reload below.
  EXPECT_EQ(container.Resolve<IOther>(), perScene);

  Engine::SceneManager::LoadScene("Main");  // unloads the first "Main"
  // The old pointers are still held by the test, so the second comparison proves a new object and
  // not a recycled address.
  EXPECT_EQ(container.Resolve<ICache>(), cache);
  EXPECT_NE(container.Resolve<IOther>(), perScene);
}

TEST_F(ContainerTest, CachesAreKeyedByInterfaceNotConcreteType) {
  container.Register<IClock, Clock>(DependencyScope::Singleton);
  container.Register<IOther, Clock>(DependencyScope::Singleton);
  // The two interfaces sit at different offsets inside a Clock, so their raw pointers would differ
  // even for one object. Casting back to Clock first makes the comparison about the object itself.
  EXPECT_NE(static_cast<void*>(dynamic_cast<Clock*>(container.Resolve<IClock>().get())),
            static_cast<void*>(dynamic_cast<Clock*>(container.Resolve<IOther>().get())));
}

TEST_F(ContainerTest, ConstructorParametersResolveRecursivelyWithTheirOwnScopes) {
  container.Register<IClock, Clock>(DependencyScope::Singleton);
  container.Register<ICache, Cache>();
  container.Register<IWallet, Wallet>();
  auto first = container.Resolve<IWallet>();
  auto second = container.Resolve<IWallet>();
  // The wallet itself is PerResolve and is built twice, yet it receives the Singleton clock: each
  // dependency keeps its own scope, whatever the scope of the object asking for it.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->GetClock(), container.Resolve<IClock>());
}

TEST_F(ContainerTest, MissingParameterFailsTheOuterResolveAndCachesNothing) {
  container.Register<ICache, Cache>();
  container.Register<IWallet, Wallet>(DependencyScope::Singleton);
  // The error names the missing parameter and not IWallet, the type that was asked for.
  EXPECT_EQ(ErrorText([&] { container.Resolve<IWallet>(); }), "Dependency of type: IClock not registered.");
  container.Register<IClock, Clock>();
  // The same container succeeds once the clock is registered. The failed attempt must therefore
  // leave no half-made singleton behind.
  EXPECT_NE(container.Resolve<IWallet>(), nullptr);
}

TEST_F(ContainerTest, DependencyCycleFailsWithTheTypesNamed) {
  container.Register<IA, A>();
  container.Register<IB, B>(DependencyScope::Singleton);
  // The chain starts at the type asked for and ends with the one met again. IB is a Singleton, but
  // it is not cached until it is built, so its scope does not break the cycle.
  EXPECT_EQ(ErrorText([&] { container.Resolve<IA>(); }),
            "Dependency cycle: Orvex.Core.Fixtures.IA -> Orvex.Core.Fixtures.IB -> Orvex.Core.Fixtures.IA");
  // Starting from the other side fails too, which also shows that the first failure stored no IB.
  EXPECT_THROW(container.Resolve<IB>(), Engine::InvalidOperationException);
}

TEST_F(ContainerTest, NoPublicConstructorIsLoggedAndFails) {
  // Capturing begins before the Resolve so that the error it logs is caught. Registering the type
  // succeeds, and the problem surfaces when it is resolved.
  Engine::ConsoleCapture capture;
  container.Register<ICache, NoPublicConstructor>();
  EXPECT_THROW(container.Resolve<ICache>(), Engine::InvalidOperationException);
  EXPECT_EQ(capture.Texts(Engine::LogType::Error),
            std::vector<std::string>{"ICache : NoPublicConstructor has no public constructor"});
}

TEST_F(ContainerTest, FactoryRunsOncePerSingletonAndOnEveryPerResolve) {
  int singletonCalls = 0, perResolveCalls = 0;
  // The comma operator counts the call first and then returns the new clock.
  container.RegisterFactory<IClock>([&] { return ++singletonCalls, std::make_shared<Clock>(); }, DependencyScope::Singleton);
  container.RegisterFactory<IOther>([&] { return ++perResolveCalls, std::make_shared<Clock>(); });
  // Three rounds resolve both interfaces: the Singleton factory stays at 1 call while the
  // PerResolve factory reaches 3.
  for (int i = 0; i < 3; ++i) container.Resolve<IClock>(), container.Resolve<IOther>();
  EXPECT_EQ(singletonCalls, 1);
  EXPECT_EQ(perResolveCalls, 3);
}

TEST_F(ContainerTest, RegisteredInstanceSurvivesSceneUnloadAndWrongTypeIsACastError) {
  auto clock = std::make_shared<Clock>();
  container.RegisterSingleton<IClock>(clock);
  Engine::SceneManager::RegisterScene("Main", [](Engine::Scene&) {});
  Engine::SceneManager::LoadScene("Main");
  // The second load unloads the first "Main". A registered instance is not tied to a scene, so the
  // same clock must come back afterwards.
  Engine::SceneManager::LoadScene("Main");
  EXPECT_EQ(container.Resolve<IClock>(), clock);
  // The type-value form does not check what it is given; Resolve does.
  container.RegisterSingleton(Engine::TypeOf<ICache>(), ServiceInstance::Of<IClock>(clock));
  // The registration above accepted a value holding an IClock under the key ICache, so the
  // mismatch appears on the first Resolve. A null instance, in contrast, is refused at
  // registration.
  EXPECT_THROW(container.Resolve<ICache>(), Engine::InvalidCastException);
  EXPECT_THROW(container.RegisterSingleton<IOther>(nullptr), Engine::ArgumentNullException);
}

TEST_F(ContainerTest, PerResolveComponentGetsANewObjectNamedAfterItsTypeAlreadyAwake) {
  // Nothing is registered with a scene here. The container makes the game object, names it after
  // the concrete type and returns the component after Awake.
  container.Register<IScreenService, ScreenService>();
  auto service = std::dynamic_pointer_cast<ScreenService>(container.Resolve<IScreenService>());
  ASSERT_NE(service, nullptr);
  EXPECT_TRUE(service->woke);
  EXPECT_EQ(service->GetGameObject()->Name(), "ScreenService");
  // The first service is still held, so a different pointer means that a second object was made.
  EXPECT_NE(container.Resolve<IScreenService>(), std::static_pointer_cast<IScreenService>(service));
}

TEST_F(ContainerTest, SceneHierarchySearchTakesTheFirstRootAndSearchesAgainAfterDestroy) {
  // The first root holds a candidate on an inactive child, which the search passes over. The
  // second root has one on a child named "deep", and the third carries one directly. The expected
  // result is "deep", so root order counts for more than depth.
  Engine::SceneManager::RegisterScene("Main", [](Engine::Scene& scene) {
    auto first = Engine::GameObject::CreateInScene("first", scene);
    auto inactive = Engine::GameObject::Create("inactive", first.get());
    inactive->SetActive(false);
    inactive->AddComponent<ScreenService>();
    auto second = Engine::GameObject::CreateInScene("second", scene);
    Engine::GameObject::Create("deep", second.get())->AddComponent<ScreenService>();
    Engine::GameObject::CreateInScene("third", scene)->AddComponent<ScreenService>();
  });
  Engine::SceneManager::LoadScene("Main");
  container.Register<IScreenService, ScreenService>(DependencyScope::FromSceneHierarchy);
  auto found = std::dynamic_pointer_cast<ScreenService>(container.Resolve<IScreenService>());
  EXPECT_EQ(found->GetGameObject()->Name(), "deep");
  // A second resolve returns the component already found, as long as it is alive.
  EXPECT_EQ(container.Resolve<IScreenService>(), std::static_pointer_cast<IScreenService>(found));
  // Destroying the component leaves a dead entry in the cache. The container has to notice that
  // and search again, and this time "third" is the one left.
  Engine::DestroyImmediate(found.get());
  auto next = std::dynamic_pointer_cast<ScreenService>(container.Resolve<IScreenService>());
  EXPECT_EQ(next->GetGameObject()->Name(), "third");
}

TEST_F(ContainerTest, SceneUnloadEmptiesTheSceneCaches) {
  Engine::SceneManager::RegisterScene("Main", [](Engine::Scene& scene) {
    Engine::GameObject::CreateInScene("s", scene)->AddComponent<ScreenService>();
  });
  Engine::SceneManager::LoadScene("Main");
  container.Register<IScreenService, ScreenService>(DependencyScope::FromSceneHierarchy);
  auto before = container.Resolve<IScreenService>();
  // Reloading runs the scene's setup again and creates another component. Without emptying the
  // cache, Resolve would return the one that belonged to the unloaded scene.
  Engine::SceneManager::LoadScene("Main");
  auto after = container.Resolve<IScreenService>();
  EXPECT_NE(before, after);
  EXPECT_FALSE(Engine::IsNullOrDestroyed(std::dynamic_pointer_cast<ScreenService>(after)));
}

TEST_F(ContainerTest, ClearAllDisposesEachSingletonOnceAndForgetsEveryRegistration) {
  int disposed = 0;
  auto shared = std::make_shared<Cache>();
  shared->disposed = &disposed;
  container.RegisterSingleton<ICache>(shared);
  // The same object is now registered under two keys, ICache and IDisposable. The count of 1 below
  // shows that disposal goes by object and not by registration.
  container.RegisterSingleton(Engine::TypeOf<IDisposable>(), ServiceInstance::Of<IDisposable>(shared));
  container.Register<IClock, Clock>(DependencyScope::Singleton);
  auto clock = container.Resolve<IClock>();
  container.ClearScope(DependencyScope::Singleton);  // changes nothing
  container.ClearScope(DependencyScope::PerResolve);
  // Clearing the Singleton or the PerResolve scope on its own keeps the cached clock; ClearAll is
  // what drops it.
  EXPECT_EQ(container.Resolve<IClock>(), clock);
  container.ClearAll();
  EXPECT_EQ(disposed, 1);
  // The registrations are gone along with the instances, so the container reports both types as
  // not registered, whether they came from an instance or from a class.
  EXPECT_EQ(ErrorText([&] { container.Resolve<ICache>(); }), "Dependency of type: ICache not registered.");
  EXPECT_EQ(ErrorText([&] { container.Resolve<IClock>(); }), "Dependency of type: IClock not registered.");
}
