#pragma once
// An engine service that takes part in the frame (physics, rendering, input, audio, UI).
namespace engine {

class GameObject;
class World;

class System {
public:
    virtual ~System() = default;
    // Start of the frame: input is read here.
    virtual void preFrame() {}
    // One fixed step, after the components' fixed-step callbacks.
    virtual void fixedStep(float /*dt*/) {}
    // After the after-frame callbacks, before destruction and scene switch.
    virtual void postUpdate() {}
    // End of the frame.
    virtual void render() {}
    // The old scene's objects are gone; the new one is about to be built.
    virtual void onSceneUnloaded() {}
    virtual void onLayerChanged(GameObject&) {}
    virtual void onActiveChanged(GameObject&) {}
    // Ordering of the frame calls: lower first.
    virtual int order() const { return 0; }
};

}  // namespace engine
