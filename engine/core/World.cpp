/*
 * Owns the objects, systems, templates and scenes and drives them through each frame. Components
 * made during a build wait in pendingWake_ until the outermost build ends, so a builder can finish
 * its wiring before any awake runs; their start follows in startPass, ahead of the updates.
 * Destruction goes in stages: destroy marks and queues, flushDestroys runs the closing callbacks
 * and frees, and compact later closes the null slots left behind. Callbacks may create and destroy
 * at any point, so loops go by index and lists are not shortened under them.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {

World* World::current_ = nullptr;

// The newest world becomes the current one, and runFrame makes its own world current again.
World::World(EngineConfig config) : config_(std::move(config)) { current_ = this; }

World::~World() {
    World* previous = current_;
    // Closing callbacks that ask for the current world must get the one being torn down. The
    // systems are cleared only after them, because those callbacks can still reach them.
    current_ = this;
    teardownAll();
    systems_.clear();
    systemIndex_.clear();
    current_ = (previous == this) ? nullptr : previous;
}

World* World::current() { return current_; }

void World::teardownAll() {
    tearingDown_ = true;
    destroyRoots(false);
    // Cleared after the roots are destroyed, so that calls scheduled by their closing callbacks go
    // too. Clearing objects_ then frees whatever was left after the last round.
    scheduler_.clear();
    objects_.clear();
    tearingDown_ = false;
}

// ---------------------------------------------------------------- systems

void World::addSystem(std::type_index key, std::unique_ptr<System> s) {
    // The plain pointer stays good through the sort below, which moves the owning pointers and not
    // the systems. The sort is stable, so systems of equal order run in the order they were added.
    systemIndex_[key] = s.get();
    systems_.push_back(std::move(s));
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

std::vector<System*> World::systemSnapshot() const {
    // A hook may create a system: loops walk a copy, and the new one joins the next phase.
    std::vector<System*> out;
    out.reserve(systems_.size());
    for (auto& s : systems_) out.push_back(s.get());
    return out;
}

// System hooks count as callbacks: what their handlers destroy goes when the hook returns.
template <class Hook>
void World::eachSystemHook(Hook&& hook) {
    for (System* s : systemSnapshot()) {
        CallbackScope scope(*this);
        hook(*s);
    }
}

void World::notifyLayerChanged(GameObject& go) {
    for (System* s : systemSnapshot()) s->onLayerChanged(go);
}

void World::sendApplicationPause(bool paused) {
    // Reaches disabled components as well, since forEachLive does not test for that. Components
    // without callbacks are not on the list.
    forEachLive(kCallbackList, [&](Component& c) { c.onApplicationPause(paused); });
}
void World::sendApplicationFocus(bool focused) {
    forEachLive(kCallbackList, [&](Component& c) { c.onApplicationFocus(focused); });
}

// ---------------------------------------------------------------- objects

GameObject* World::createObject(std::string name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* raw = go.get();
    // The object remembers its index so that destroyNow can free it without a search; compact must
    // keep the two in step.
    raw->slot_ = objects_.size();
    objects_.push_back(std::move(go));
    {
        // Holds back waking until the parent is set. The local values are kept rather than the
        // world placement, so the new object starts at its parent's origin.
        BuildScope scope(*this);
        raw->addComponent<Transform>();
        if (parent) { raw->transform_->setParent(parent, false); }
    }
    return raw;
}

void World::registerComponent(Component* c) {
    if (c->hearsStays()) staysHeard_ = true;
    // Only components with frame callbacks join the per-frame lists, and an update pass's list
    // only those that override it.
    if (c->callbacks_) {
        for (int l = 0; l < kFrameListCount; ++l) {
            if (!c->onList(FrameList(l))) continue;
            // Lets unlistComponent clear the entry directly instead of searching the list.
            c->slots_[l] = frameLists_[l].size();
            frameLists_[l].push_back(c);
        }
    }
    // Held by handle, because the component may be destroyed before the build ends.
    if (buildDepth_ > 0) pendingWake_.push_back(Ref<Component>(c));
    else wakeComponent(*c);
}

void World::wakeComponent(Component& c) {
    // A component on an inactive object is passed over here and woken later by onActivated.
    if (c.awoken_ || c.destroyRequested_ || !c.owner_->activeInHierarchy()) return;
    // Set before the callback, so that an awake which switches its object off and on cannot be
    // woken twice.
    c.awoken_ = true;
    CallbackScope scope(*this);
    c.awake();
    // Tested afresh, because awake may have disabled, deactivated or destroyed the component.
    // enableCalled_ pairs each onEnable with one onDisable.
    if (c.enabled_ && !c.enableCalled_ && c.owner_->activeInHierarchy() && !c.destroyRequested_) {
        c.enableCalled_ = true;
        c.onEnable();
    }
    if (c.callbacks_) pendingStart_.push_back(Ref<Component>(&c));
}

void World::endBuild() {
    // Nested builds only count down; the outermost one does the waking.
    if (--buildDepth_ > 0) return;
    // Wake in creation order; waking may build more, which joins this pass.
    for (size_t i = 0; i < pendingWake_.size(); ++i) {
        // The size is read on each turn because awake can lengthen the list, or empty it through a
        // build of its own. wakeComponent passes over those already awake.
        if (Component* c = pendingWake_[i].get()) wakeComponent(*c);
    }
    pendingWake_.clear();
}

void World::onActivated(GameObject& go) {
    // By index, since a callback may add components to this object.
    for (size_t i = 0; i < go.components_.size(); ++i) {
        Component& c = *go.components_[i];
        if (c.destroyRequested_) continue;
        if (!c.awoken_) {
            if (buildDepth_ > 0) pendingWake_.push_back(Ref<Component>(&c));  // woken when the build ends
            else wakeComponent(c);
        } else if (c.enabled_ && !c.enableCalled_) {
            c.enableCalled_ = true;
            CallbackScope scope(*this);
            c.onEnable();
        }
    }
    for (System* s : systemSnapshot()) s->onActiveChanged(go);
    afterCallback();
}

void World::onDeactivated(GameObject& go) {
    for (size_t i = 0; i < go.components_.size(); ++i) {
        Component& c = *go.components_[i];
        // Only routines end with deactivation; delayed calls stay scheduled.
        scheduler_.stopRoutinesOf(c);
        if (c.enableCalled_) {
            c.enableCalled_ = false;
            CallbackScope scope(*this);
            c.onDisable();
        }
    }
    for (System* s : systemSnapshot()) s->onActiveChanged(go);
    afterCallback();
}

void World::destroy(GameObject* go) {
    if (!go || go->destroyRequested_) return;
    // Marked at once, so a second request does nothing and the find functions skip the object even
    // while it waits in the queue.
    go->destroyRequested_ = true;
    GameObject::touchHierarchy();
    destroyQueue_.push_back(Ref<GameObject>(go));
    afterCallback();
}

void World::destroy(GameObject* go, float delay) {
    if (!go) return;
    if (delay <= 0) return destroy(go);
    // Due in game time, so the time scale stretches the delay. The handle reads none if the object
    // goes earlier by another way, and the order number records who asked first.
    timedDestroys_.push_back({Ref<GameObject>(go), time_ + delay, timedDestroyOrder_++});
    std::push_heap(timedDestroys_.begin(), timedDestroys_.end(), laterDestroy);
}

void World::destroy(Component* c) {
    if (!c || c->destroyRequested_) return;
    // Hierarchy walks follow each object's transform without a test, so it may go only with its
    // object.
    if (!ENGINE_ASSERT(!dynamic_cast<Transform*>(c), "a transform cannot be destroyed on its own")) return;
    c->destroyRequested_ = true;
    GameObject::touchHierarchy();
    componentDestroyQueue_.push_back(Ref<Component>(c));
    afterCallback();
}

void World::dontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    // Marks the root, because destroyRoots looks at the flag on roots alone and takes their
    // children with them.
    go->transform().root()->gameObject().persistent_ = true;
}

void World::destroyRoots(bool keepPersistent) {
    // Destruction steps may create objects; those go too, within a few rounds.
    constexpr int kRounds = 8;
    for (int round = 0;; ++round) {
        std::vector<Ref<GameObject>> roots;
        for (auto& o : objects_)
            if (o && !o->destroyRequested_ && !o->transform().parent() && !(keepPersistent && o->persistent_))
                roots.emplace_back(o.get());
        // Rounds 0 to 7 destroy what they find, so an object made by an onDestroy in round 0 goes
        // in round 1. Round 8 only reports what remains, which stops callbacks that keep creating
        // from holding the loop forever.
        if (roots.empty() || round == kRounds) {
            if (!roots.empty()) log::error(str(roots.size(), " objects made while tearing down were left alive"));
            flushDestroys();
            return;
        }
        {
            // Keeps the flush back until all the roots of this round are queued and marked.
            CallbackScope scope(*this);
            for (auto& r : roots) destroy(r.get());
        }
        flushDestroys();
    }
}

void World::collectSubtree(GameObject& go, std::vector<GameObject*>& out) {
    // Parents come before their children; destroyNow walks the result backwards to free children
    // first.
    out.push_back(&go);
    for (auto* child : go.transform_->children_) collectSubtree(child->gameObject(), out);
}

void World::flushDestroys() {
    // A flush asked for by a closing callback returns here, and the loop already running picks up
    // what was queued.
    if (flushing_) return;
    flushing_ = true;
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        if (!componentDestroyQueue_.empty()) {
            // The queue is moved out because callbacks may add to it during the walk. Handles read
            // none for entries freed in the meantime, such as a component that went with its
            // object.
            auto q = std::move(componentDestroyQueue_);
            componentDestroyQueue_.clear();
            for (auto& r : q)
                if (Component* c = r.get()) destroyComponentNow(*c);
        }
        if (!destroyQueue_.empty()) {
            auto q = std::move(destroyQueue_);
            destroyQueue_.clear();
            for (auto& r : q)
                if (GameObject* go = r.get()) destroyNow(*go);
        }
    }
    flushing_ = false;
}

void World::unlistComponent(Component& c) {
    for (int l = 0; l < kFrameListCount; ++l) {
        // The entry is set to null and not erased, because a pass may be walking the list and
        // other components' slots must stay right.
        size_t& slot = c.slots_[l];
        if (slot == kNoSlot) continue;
        if (ENGINE_ASSERT(slot < frameLists_[l].size() && frameLists_[l][slot] == &c, "frame list slot out of step"))
            frameLists_[l][slot] = nullptr;
        slot = kNoSlot;
    }
}

void World::destroyComponentNow(Component& c) {
    {
        CallbackScope scope(*this);  // inside the flush: what these steps destroy joins it
        // onDisable runs only if onEnable did, and onDestroy only if awake did.
        if (c.enableCalled_) {
            c.enableCalled_ = false;
            c.onDisable();
        }
        if (c.awoken_) c.onDestroy();
    }
    // Must come before the component is freed, since routine entries hold a plain pointer to it.
    scheduler_.stopRoutinesOf(c);
    unlistComponent(c);
    needsCompact_ = true;
    GameObject::touchHierarchy();
    auto& v = c.owner_->components_;
    auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == &c; });
    if (it != v.end()) v.erase(it);  // frees the component
}

void World::destroyNow(GameObject& root) {
    // Nothing is freed while the destruction steps run, so plain pointers stay valid here.
    std::vector<GameObject*> all;
    collectSubtree(root, all);
    std::unordered_set<GameObject*> dying(all.begin(), all.end());
    for (auto* go : all) go->destroyRequested_ = true;
    GameObject::touchHierarchy();
    {
        CallbackScope scope(*this);  // inside the flush: what these steps destroy joins it
        for (size_t done = 0; done < all.size();) {
            // Works in batches: the whole batch is disabled before any of it hears onDestroy. If
            // three objects are dying and an onDestroy puts a new one under the second, the list
            // grows to four and the next turn handles only the fourth.
            size_t end = all.size();
            for (size_t k = done; k < end; ++k)
                for (size_t i = 0; i < all[k]->components_.size(); ++i) {
                    Component& c = *all[k]->components_[i];
                    if (c.enableCalled_) {
                        c.enableCalled_ = false;
                        c.onDisable();
                    }
                }
            for (size_t k = done; k < end; ++k)
                for (size_t i = 0; i < all[k]->components_.size(); ++i) {
                    Component& c = *all[k]->components_[i];
                    c.destroyRequested_ = true;
                    if (c.awoken_) c.onDestroy();
                }
            done = end;
            // What those steps put under a dying object goes with it.
            for (size_t k = 0; k < all.size(); ++k)
                for (auto* child : all[k]->transform_->children_) {
                    GameObject* c = &child->gameObject();
                    if (dying.insert(c).second) {
                        c->destroyRequested_ = true;
                        all.push_back(c);
                    }
                }
        }
    }
    // Let go of live parents (the root's, and those of pieces the steps moved elsewhere).
    for (auto* go : all) {
        Transform* p = go->transform_->parent_;
        // Without this the live parent would keep a pointer to a freed child. It also leaves each
        // separate piece without a parent, which is how the loop below finds the tops.
        if (p && !dying.count(&p->gameObject())) go->transform_->detachFromParent();
    }
    // Children first, so that nothing points at a freed parent.
    std::vector<GameObject*> order;
    order.reserve(all.size());
    for (auto* go : all)
        if (!go->transform_->parent_) collectSubtree(*go, order);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* go = *it;
        for (auto& c : go->components_) {
            // Routines and frame list entries refer to the component by plain pointer, so both go
            // before the object is freed.
            scheduler_.stopRoutinesOf(*c);
            unlistComponent(*c);
        }
        go->transform_->children_.clear();
        size_t slot = go->slot_;
        // Frees the object but leaves its slot null, so the indices of the others hold until
        // compact.
        if (ENGINE_ASSERT(slot < objects_.size() && objects_[slot].get() == go, "object slot out of step"))
            objects_[slot].reset();
    }
    needsCompact_ = true;
}

std::vector<GameObject*> World::findObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o && !o->destroyRequested_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

GameObject* World::findWithTag(std::string_view tag) const {
    // Returns the earliest created match, as objects_ stays in creation order even through
    // compact. Inactive objects are not found.
    for (auto& o : objects_)
        if (o && !o->destroyRequested_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    return nullptr;
}

GameObject* World::find(std::string_view name) const {
    for (auto& o : objects_)
        if (o && !o->destroyRequested_ && o->activeInHierarchy_ && o->name_ == name) return o.get();
    return nullptr;
}

size_t World::objectCount() const {
    size_t n = 0;
    // Counts objects still waiting for destruction, but not emptied slots.
    for (auto& o : objects_) n += (o != nullptr);
    return n;
}

void World::compact() {
    // Moving entries during a callback would upset the loops walking these lists; needsCompact_
    // stays set for a later try.
    if (!needsCompact_ || callbackDepth_ > 0) return;
    needsCompact_ = false;
    size_t w = 0;
    for (size_t r = 0; r < objects_.size(); ++r) {
        // Closes gaps without changing the order, so updates keep their sequence: A, null, C
        // becomes A, C, and C's slot goes from 2 to 1.
        if (!objects_[r]) continue;
        if (w != r) objects_[w] = std::move(objects_[r]);
        objects_[w]->slot_ = w;
        ++w;
    }
    objects_.resize(w);
    for (int l = 0; l < kFrameListCount; ++l) {
        auto& list = frameLists_[l];
        w = 0;
        for (size_t r = 0; r < list.size(); ++r) {
            if (!list[r]) continue;
            list[w] = list[r];
            list[w]->slots_[l] = w;
            ++w;
        }
        list.resize(w);
    }
}

// ---------------------------------------------------------------- templates and scenes

void World::registerTemplate(const std::string& name, TemplateBuilder builder) {
    templates_[name] = std::move(builder);
}
bool World::hasTemplate(const std::string& name) const { return templates_.count(name) != 0; }

std::vector<std::string> World::templateNames() const {
    std::vector<std::string> out;
    out.reserve(templates_.size());
    for (const auto& [name, builder] : templates_) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

bool World::inspectTemplate(const std::string& name, const std::function<void(GameObject&)>& look) {
    auto it = templates_.find(name);
    if (it == templates_.end()) return false;
    // Stays open until the return, so by the time the build ends the handles queued for waking
    // already read none.
    BuildScope scope(*this);
    Ref<GameObject> made(it->second());
    if (!made) return false;
    look(*made);
    if (GameObject* go = made.get()) destroyNow(*go);  // never woken: nothing of it hears the end
    return true;
}

GameObject* World::instantiate(const Template& t, Vec2 position, float rotationZ, Transform* parent) {
    return instantiate(t, position, Vec3{0, 0, rotationZ}, parent);
}

GameObject* World::instantiate(const Template& t, Vec2 position, Vec3 euler, Transform* parent) {
    auto it = templates_.find(t.name);
    if (it == templates_.end()) {
        log::error(str("no template named '", t.name, "'"));
        return nullptr;
    }
    Ref<GameObject> made;
    {
        BuildScope scope(*this);
        GameObject* go = it->second();
        if (!go) return nullptr;
        // The parent comes first, because the position and angles that follow are world values
        // converted through it.
        if (parent) go->transform().setParent(parent, false);
        go->transform().setPosition(position);
        go->transform().setEulerAngles(euler);
        made = go;
    }
    // Waking may have destroyed it (outside any callback that happens at once).
    return made.get();
}

void World::registerScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

bool World::hasScene(const std::string& name) const { return scenes_.count(name) > 0; }

void World::loadScene(const std::string& name) {
    if (!scenes_.count(name)) {
        log::error(str("no scene named '", name, "'"));
        return;
    }
    // The first request wins until the switch, which runFrame makes near its end.
    if (pendingScene_.empty()) pendingScene_ = name;
}

void World::loadSceneNow(const std::string& name) {
    // Replaces any request still waiting and switches without waiting for the frame's end.
    pendingScene_ = name;
    switchScene();
}

void World::switchScene() {
    if (pendingScene_.empty()) return;
    // Emptied before anything is destroyed or built, so a request made during the switch is kept
    // for the next one.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        log::error(str("no scene named '", name, "'"));
        return;
    }
    tearingDown_ = true;
    destroyRoots(true);
    tearingDown_ = false;
    // Pending calls of destroyed owners are dropped by their life tokens.
    for (System* s : systemSnapshot()) s->onSceneUnloaded();
    compact();
    activeScene_ = name;
    events::emit("scene " + name);
    // Nothing in the scene wakes until its builder is done, so each awake can find the other
    // objects.
    BuildScope scope(*this);
    it->second();
}

// ---------------------------------------------------------------- frame

template <class F>
void World::forEachLive(FrameList list, F&& f) {
    auto& v = frameLists_[list];
    // Components added during the walk are left for the next one. Entries may turn null on the
    // way, hence the test on each.
    size_t n = v.size();
    for (size_t i = 0; i < n && i < v.size(); ++i) {
        Component* c = v[i];
        if (!c || c->destroyRequested_ || !c->callbacks_) continue;
        CallbackScope scope(*this);
        f(*c);
    }
}

void World::startPass() {
    // Components that became active and enabled get their first-frame step before any update.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].get();
        if (!c || c->started_ || c->destroyRequested_) continue;
        // An inactive or disabled component stays in the list and gets its start in a later pass.
        if (!c->isActiveAndEnabled()) continue;
        c->started_ = true;
        CallbackScope scope(*this);
        c->start();
    }
    std::erase_if(pendingStart_, [](const Ref<Component>& r) {
        Component* c = r.get();
        return !c || c->started_ || c->destroyRequested_;
    });
}

void World::runFrame(float realDt) {
    current_ = this;
    ++frame_;
    unscaledDelta_ = realDt;
    realtime_ += realDt;
    deltaTime_ = realDt * timeScale_;
    time_ += deltaTime_;
    // Done before the frame's callbacks begin, so no list is being walked.
    compact();
    MainThreadQueue::drain();

    eachSystemHook([](System& s) { s.preFrame(); });
    startPass();

    fixedAccumulator_ += deltaTime_;
    // Whole fixed steps are taken and the rest is carried over. With a step of 0.02, a frame of
    // 0.05 runs two steps and keeps 0.01, and the next such frame runs three. The small margin
    // keeps rounding from putting off a step that is due.
    while (fixedAccumulator_ >= fixedDelta_ - 1e-6) {
        fixedAccumulator_ -= fixedDelta_;
        forEachLive(kFixedUpdateList, [](Component& c) {
            if (updatable(c)) c.fixedUpdate();
        });
        eachSystemHook([&](System& s) { s.fixedStep(fixedDelta_); });
    }

    // A second pass, so that components made during the fixed steps start before their first
    // update.
    startPass();
    forEachLive(kUpdateList, [](Component& c) {
        if (updatable(c)) c.update();
    });
    runTimedDestroys();
    scheduler_.runRoutines();
    scheduler_.runInvokes();
    forEachLive(kLateUpdateList, [](Component& c) {
        if (updatable(c)) c.lateUpdate();
    });
    eachSystemHook([](System& s) { s.postUpdate(); });
    flushDestroys();
    // After the flush and before rendering, so the frame that switches already draws the new
    // scene.
    switchScene();
    eachSystemHook([](System& s) { s.render(); });
}

void World::advance(double seconds, float frameDt) {
    double end = time_ + seconds - 1e-9;
    // Paused frames count their real time, so that a time scale of 0 cannot hold this forever.
    double paused = 0;
    // At time scale 0, advancing 1 second in frames of 0.25 ends after four frames; at scale 0.5
    // it takes eight.
    while (time_ + paused < end && !quit_) {
        double before = time_;
        runFrame(frameDt);
        if (time_ <= before) paused += frameDt;
    }
}

void World::runTimedDestroys() {
    const double now = time_ + 1e-9;
    dueDestroys_.clear();
    // The heap keeps the earliest time in front, so the loop stops at the first entry not yet due.
    // Due entries are moved out before any destroy, since its callbacks may schedule more.
    while (!timedDestroys_.empty() && timedDestroys_.front().at <= now) {
        std::pop_heap(timedDestroys_.begin(), timedDestroys_.end(), laterDestroy);
        dueDestroys_.push_back(std::move(timedDestroys_.back()));
        timedDestroys_.pop_back();
    }
    if (dueDestroys_.empty()) return;
    // In the order they were asked for, whatever their times.
    std::sort(dueDestroys_.begin(), dueDestroys_.end(),
              [](const TimedDestroy& a, const TimedDestroy& b) { return a.order < b.order; });
    for (auto& d : dueDestroys_)
        if (GameObject* go = d.target.get()) destroy(go);
    dueDestroys_.clear();
}

}  // namespace engine
