#include <utility>

#include "CoreFixture.h"

using namespace engine;

namespace {

struct IHurt {
    virtual ~IHurt() = default;
    int hurt = 0;
};
struct IPush {
    virtual ~IPush() = default;
};
struct Plain : Component {};
struct HurtOnly : Component, IHurt {};
struct Both : Component, IPush, IHurt {};  // IHurt lies at an offset of its own
struct LaterBoth : Both {};
template <int N>
struct Many : Component {};

template <int... N>
void addMany(GameObject* go, std::integer_sequence<int, N...>) {
    (go->addComponent<Many<N>>(), ...);
}

}  // namespace

// Lookups by class and by interface, asked again and again: what is kept about a class must give
// the same answers as a fresh cast, with the interface's own address, across objects of different
// mixes, past the classes it keeps, and passing over a component on its way out.
TEST_F(CoreTest, ComponentLookupsByInterfaceAnswerAsACastDoes) {
    World::CallbackScope scope(world);  // destroyed components stay on their objects until it ends
    GameObject* crowd = GameObject::create("Crowd");
    addMany(crowd, std::make_integer_sequence<int, 60>{});  // more classes than it keeps
    auto* late = crowd->addComponent<LaterBoth>();

    GameObject* mixed = GameObject::create("Mixed");
    mixed->addComponent<Plain>();
    auto* going = mixed->addComponent<Both>();
    auto* hurtOnly = mixed->addComponent<HurtOnly>();
    auto* both = mixed->addComponent<Both>();
    world.destroy(going);

    GameObject* plain = GameObject::create("Plain");
    plain->addComponent<Plain>();

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(crowd->getComponent<IHurt>(), static_cast<IHurt*>(late));
        EXPECT_EQ(crowd->getComponent<IPush>(), static_cast<IPush*>(late));
        EXPECT_EQ(crowd->getComponent<Both>(), late);
        EXPECT_EQ(crowd->getComponent<Many<59>>(), crowd->getComponents<Many<59>>().at(0));
        EXPECT_EQ(crowd->getComponent<HurtOnly>(), nullptr);
        EXPECT_EQ(crowd->getComponents<Component>().size(), 62u) << "its transform too";

        EXPECT_EQ(mixed->getComponent<IHurt>(), static_cast<IHurt*>(hurtOnly)) << "the one going is passed over";
        EXPECT_EQ(mixed->getComponent<IPush>(), static_cast<IPush*>(both));
        EXPECT_EQ(mixed->getComponents<IHurt>(), (std::vector<IHurt*>{hurtOnly, both}));
        EXPECT_EQ(mixed->getComponent<LaterBoth>(), nullptr);

        EXPECT_EQ(plain->getComponent<IHurt>(), nullptr);
        EXPECT_NE(plain->getComponent<Plain>(), nullptr);
    }
}
