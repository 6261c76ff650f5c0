#pragma once
// The running game: every object, the frame loop, time, scenes, templates and the systems; its
// Scheduler holds the routines and delayed calls. One world is current at a time; the game
// reaches it through World::current().
#include <functional>
#include <map>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"
#include "engine/core/System.h"

namespace engine {

// How the engine was started; systems read it when they are created.
struct EngineConfig {
    bool headless = true;
    int windowWidth = 1280;
    int windowHeight = 720;
    std::string dataDir;  // preference store folder; empty = the user's data folder
    bool debugKeys = false;
    uint64_t seed = 1;
    bool seedGiven = false;  // the seed was chosen (--seed), not the default
    std::string title;       // the game's name, as its windows carry it
};

using SceneBuilder = std::function<void()>;
using TemplateBuilder = std::function<GameObject*()>;

// A named template, resolved when instantiated. An empty name is "no template".
struct Template {
    std::string name;
    Template() = default;
    Template(std::string n) : name(std::move(n)) {}
    Template(const char* n) : name(n) {}
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Template&) const = default;
};

class World {
public:
    // Game seconds between fixed steps (physics and fixedUpdate).
    static constexpr float kFixedStep = 0.02f;

    explicit World(EngineConfig config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* current();
    const EngineConfig& config() const { return config_; }

    // --- frame ---
    // Runs one frame of realDt seconds (game time advances by realDt x time scale).
    void runFrame(float realDt);
    // Runs frames of a fixed length until `seconds` of game time have passed (while the time
    // scale is 0, a frame's real time counts instead).
    void advance(double seconds, float frameDt = 1.0f / 60.0f);
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // --- time ---
    double time() const { return time_; }
    double realtime() const { return realtime_; }
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    float fixedDeltaTime() const { return fixedDelta_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    long frameCount() const { return frame_; }

    // --- objects ---
    GameObject* createObject(std::string name, Transform* parent = nullptr);
    // Destroys after the current callback; a second request is harmless.
    void destroy(GameObject* go);
    void destroy(GameObject* go, float delaySeconds);
    void destroy(Component* c);
    void dontDestroyOnLoad(GameObject* go);
    // Runs the pending destructions now, unless a callback is still running.
    void afterCallback() {
        if (callbackDepth_ == 0 && !flushing_ && hasPendingDestroys()) flushDestroys();
    }
    bool isTearingDown() const { return tearingDown_; }
    // Whether any component of this world has handled a stay message: until one does, physics
    // gathers none.
    bool staysHeard() const { return staysHeard_; }

    // First live, active component of type T in creation order (or null).
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_)
            if (o && !o->destroyRequested_ && (includeInactive || o->activeInHierarchy_))
                if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (o && !o->destroyRequested_ && (includeInactive || o->activeInHierarchy_))
                for (auto* t : o->getComponents<T>()) out.push_back(t);
        return out;
    }
    // Active objects with the tag, in creation order.
    std::vector<GameObject*> findObjectsWithTag(std::string_view tag) const;
    GameObject* findWithTag(std::string_view tag) const;
    // First active object with that name.
    GameObject* find(std::string_view name) const;
    size_t objectCount() const;
    template <class F>
    void forEachObject(F&& f) const {
        for (auto& o : objects_)
            if (o) f(*o);
    }

    // --- templates and scenes ---
    void registerTemplate(const std::string& name, TemplateBuilder builder);
    bool hasTemplate(const std::string& name) const;
    // Every registered name, sorted.
    std::vector<std::string> templateNames() const;
    // Builds the template's object, hands it to `look` and destroys it before it wakes: none of
    // its components runs (no awake, no messages). For checks of what a template carries; false
    // when there is no such template or it builds nothing.
    bool inspectTemplate(const std::string& name, const std::function<void(GameObject&)>& look);
    GameObject* instantiate(const Template& t, Vec2 position, float rotationZ = 0, Transform* parent = nullptr);
    GameObject* instantiate(const Template& t, Vec2 position, Vec3 euler, Transform* parent = nullptr);
    void registerScene(const std::string& name, SceneBuilder builder);
    bool hasScene(const std::string& name) const;
    // Applied after the current frame; a second request in one frame loads once.
    void loadScene(const std::string& name);
    // Loads at once (start-up and tests).
    void loadSceneNow(const std::string& name);
    const std::string& activeScene() const { return activeScene_; }

    // Deferred creation steps: objects built inside a scope are woken when it closes.
    struct BuildScope {
        explicit BuildScope(World& w) : w_(w) { ++w_.buildDepth_; }
        ~BuildScope() { w_.endBuild(); }
        World& w_;
    };

    // Marks a callback run from outside the frame's own loops (a system dispatching an event):
    // destroy requests made inside it take effect when it closes.
    struct CallbackScope {
        explicit CallbackScope(World& w) : w_(w) { ++w_.callbackDepth_; }
        ~CallbackScope() {
            --w_.callbackDepth_;
            w_.afterCallback();
        }
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;
        World& w_;
    };

    // --- systems ---
    template <class T>
    T& system() {
        auto key = std::type_index(typeid(T));
        auto it = systemIndex_.find(key);
        if (it != systemIndex_.end()) return *static_cast<T*>(it->second);
        auto s = std::make_unique<T>(*this);
        T* raw = s.get();
        addSystem(key, std::move(s));
        return *raw;
    }
    template <class T>
    T* findSystem() const {
        auto it = systemIndex_.find(std::type_index(typeid(T)));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }
    // Systems that implement interface I, in frame order.
    template <class I>
    std::vector<I*> systemsWith() const {
        std::vector<I*> out;
        for (auto& s : systems_)
            if (auto* i = dynamic_cast<I*>(s.get())) out.push_back(i);
        return out;
    }
    void notifyLayerChanged(GameObject& go);
    // Application pause / focus messages to every component.
    void sendApplicationPause(bool paused);
    void sendApplicationFocus(bool focused);

    // --- routines and delayed calls (used through Component) ---
    Scheduler& scheduler() { return scheduler_; }
    size_t routineCount() const { return scheduler_.routineCount(); }

private:
    friend class GameObject;
    friend class Component;

    struct TimedDestroy {
        Ref<GameObject> target;
        double at;
        uint64_t order;  // when it was asked for: those due together go in that order
    };
    // Started, enabled and on an active object: what the update passes ask of every component,
    // read here rather than through isActiveAndEnabled's call.
    static bool updatable(const Component& c) {
        return c.started_ && c.enabled_ && c.owner_ && c.owner_->activeInHierarchy_;
    }
    // The heap's order: whether a is due after b.
    static bool laterDestroy(const TimedDestroy& a, const TimedDestroy& b) {
        return a.at != b.at ? a.at > b.at : a.order > b.order;
    }

    void addSystem(std::type_index key, std::unique_ptr<System> s);
    std::vector<System*> systemSnapshot() const;
    // Runs `hook` on every system, each call inside its own callback scope.
    template <class Hook>
    void eachSystemHook(Hook&& hook);
    void registerComponent(Component* c);
    void wakeComponent(Component& c);
    void onActivated(GameObject& go);
    void onDeactivated(GameObject& go);
    void endBuild();
    bool hasPendingDestroys() const { return !destroyQueue_.empty() || !componentDestroyQueue_.empty(); }
    void flushDestroys();
    void destroyNow(GameObject& go);
    void destroyComponentNow(Component& c);
    void collectSubtree(GameObject& go, std::vector<GameObject*>& out);
    void destroyRoots(bool keepPersistent);
    void startPass();
    template <class F>
    void forEachLive(FrameList list, F&& f);
    void unlistComponent(Component& c);
    void runTimedDestroys();
    void switchScene();
    void compact();
    void teardownAll();

    static World* current_;
    EngineConfig config_;
    bool quit_ = false;

    double time_ = 0, realtime_ = 0, fixedAccumulator_ = 0;
    float deltaTime_ = 0, unscaledDelta_ = 0, fixedDelta_ = kFixedStep, timeScale_ = 1;
    long frame_ = 0;

    std::vector<std::unique_ptr<GameObject>> objects_;
    // Per-frame lists in creation order: every component with frame callbacks (start, messages),
    // and for each update pass those that override it.
    std::vector<Component*> frameLists_[kFrameListCount];
    static constexpr size_t kNoSlot = Component::kNoSlot;
    bool needsCompact_ = false;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> pendingWake_;
    int buildDepth_ = 0;
    int callbackDepth_ = 0;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    // A heap, earliest first: a battle keeps hundreds of effects waiting for their time, and a
    // frame looks only at those due.
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<TimedDestroy> dueDestroys_;  // kept for its room
    uint64_t timedDestroyOrder_ = 0;
    bool tearingDown_ = false;
    bool staysHeard_ = false;
    bool flushing_ = false;

    Scheduler scheduler_{*this};

    std::unordered_map<std::string, TemplateBuilder> templates_;
    std::unordered_map<std::string, SceneBuilder> scenes_;
    std::string activeScene_;
    std::string pendingScene_;

    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, System*> systemIndex_;
};

// Short forms for game code.
inline World& world() { return *World::current(); }
inline void destroy(GameObject* go, float delay = 0) {
    if (delay > 0) world().destroy(go, delay);
    else world().destroy(go);
}
inline void destroy(Component* c) { world().destroy(c); }
inline GameObject* instantiate(const Template& t, Vec2 position, float rotationZ = 0, Transform* parent = nullptr) {
    return world().instantiate(t, position, rotationZ, parent);
}

// Game time, as components read it.
struct Time {
    // The frame the per-frame tuning values were set at: moves made "once a frame" use it, so
    // they go as fast at any refresh rate.
    static constexpr float kNominalFrame = 1.0f / 60.0f;
    // The clock sums float frame steps, so a hold of exactly a limit may read a hair over it.
    static constexpr double kClockSlack = 1e-4;

    static double time() { return World::current()->time(); }
    static float deltaTime() { return World::current()->deltaTime(); }
    static float unscaledDeltaTime() { return World::current()->unscaledDeltaTime(); }
    static double realtime() { return World::current()->realtime(); }
    static float fixedDeltaTime() { return World::current()->fixedDeltaTime(); }
    static float timeScale() { return World::current()->timeScale(); }
    static void setTimeScale(float s) { World::current()->setTimeScale(s); }
    static long frameCount() { return World::current()->frameCount(); }
};

}  // namespace engine
