#pragma once
// A tappable control. It shows its state through the tint of its target graphic (the Image or Text
// on its own object unless set): pressed while the pointer holds it, dimmed while not interactable.
//
// A tap is a press and a release over the same button; the release fires onClick. A button that
// is not interactable, hidden or disabled ignores taps and click().
//
// Handlers:
//   button->onClick.add([&] { ... });                              // from code, no argument
//   button->addListener([](GameObject& self) { ... });             // given the button's own object
//   button->addListener([](int map) { panel->SelectMap(map); }, 2); // bound with an argument
// Each has a form taking an owner first: the handler is dropped once that owner is destroyed.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Graphic;

class Button : public Component {
public:
    Action<> onClick;

    // Handler given the button's own object.
    Action<>::Id addListener(std::function<void(GameObject&)> fn);
    Action<>::Id addListener(const Object& owner, std::function<void(GameObject&)> fn);
    // Handler given `arg` at every click.
    template <class A, class F>
    requires std::is_invocable_v<F&, A&> Action<>::Id addListener(F fn, A arg) {
        return onClick.add([fn = std::move(fn), arg = std::move(arg)] { fn(arg); });
    }
    template <class A, class F>
    requires std::is_invocable_v<F&, A&> Action<>::Id addListener(const Object& owner, F fn, A arg) {
        return onClick.add(owner, [fn = std::move(fn), arg = std::move(arg)] { fn(arg); });
    }

    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // Shown, enabled and interactable: a tap would click it.
    bool clickable() const;
    // Fires onClick as a tap would; false (and nothing fired) when not clickable.
    bool click();

    // The graphic whose tint shows the state: set, else the first graphic on this object.
    Graphic* targetGraphic();
    void setTargetGraphic(Graphic* g);

    bool isPressed() const { return pressed_; }
    // The tint for the current state.
    Color tint() const;

    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void onDisable() override { pressed_ = false; }

private:
    friend class UISystem;
    void setPressed(bool on) { pressed_ = on; }

    bool interactable_ = true;
    bool pressed_ = false;
    bool targetSet_ = false;
    Ref<Graphic> target_;
};

}  // namespace engine
