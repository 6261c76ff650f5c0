#include "app/ScriptPlayer.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"

namespace app {

namespace {
// How long a tap holds the pointer down. Script time is real time: game time stops under an
// interstitial, and a script must still be able to close it.
constexpr double kTapHold = 0.1;
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

using Kind = ScriptCommand::Kind;

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, std::string scriptName)
    : commands_(std::move(commands)), scriptName_(std::move(scriptName)) {}

ScriptPlayer* ScriptPlayer::create(engine::World& world, std::vector<ScriptCommand> commands, std::string scriptName) {
    engine::GameObject* go = world.createObject("ScriptPlayer");
    world.dontDestroyOnLoad(go);
    return go->addComponent<ScriptPlayer>(std::move(commands), std::move(scriptName));
}

void ScriptPlayer::awake() { input_ = &world().system<engine::InputSystem>(); }

bool ScriptPlayer::finished() const {
    return failed() || (next_ >= commands_.size() && !waitUntil_ && !input_->hasPendingInput());
}

void ScriptPlayer::fail(const ScriptCommand& c, const std::string& message, int status) {
    // Worded as the check's errors are: the script's fault, not the game's.
    std::fprintf(stderr, "%s\n", errorLine(scriptName_, c.line, message).c_str());
    exitStatus_ = status;
    next_ = commands_.size();
    waitUntil_.reset();
    shot_.reset();
    world().requestQuit();
}

void ScriptPlayer::update() {
    while (!failed() && next_ < commands_.size()) {
        const ScriptCommand& c = commands_[next_];
        if (shot_) {
            if (!shot_->has_value()) return;  // saved at the end of the frame
            bool saved = **shot_;
            shot_.reset();
            if (!saved) {
                fail(c, "cannot save the screenshot '" + echo(c.text) + "'", 1);
                return;
            }
            ++next_;
            continue;
        }
        if (waitUntil_) {
            if (world().realtime() + kTimeEpsilon < *waitUntil_) return;
            waitUntil_.reset();
            if (releasePending_) {
                releasePending_ = false;
                if (c.kind == Kind::Tap) input_->script().releaseAt(c.point);
                else screenButton(c.point, false);
            }
            ++next_;
            continue;
        }
        if (!run(c)) return;
        if (!waitUntil_ && !shot_) ++next_;
    }
}

void ScriptPlayer::screenButton(engine::Vec2 px, bool down) {
    // In a window the tap goes through the window's event queue, as the mouse's would.
    auto* render = world().findSystem<engine::RenderSystem>();
    SDL_Window* window = render ? render->window() : nullptr;
    if (input_->usesSdl() && engine::SdlInputSource::pushMouseButton(window, px, down)) return;
    if (down) input_->script().pressScreen(px);
    else input_->script().releaseScreen(px);
}

bool ScriptPlayer::run(const ScriptCommand& c) {
    auto& in = input_->script();
    switch (c.kind) {
    case Kind::Wait: waitUntil_ = world().realtime() + c.seconds; return true;
    case Kind::Tap:
    case Kind::TapScreen:
        if (c.kind == Kind::Tap) in.pressAt(c.point);
        else screenButton(c.point, true);
        waitUntil_ = world().realtime() + kTapHold;
        releasePending_ = true;
        return true;
    case Kind::Press: in.pressAt(c.point); return true;
    case Kind::Release: in.releaseAt(c.point); return true;
    case Kind::Scroll: {
        // One step a frame: the wheel turns the view once per frame whatever its amount.
        // The next line's first step waits for a frame of its own too.
        if (scrollFrame_ == world().frameCount()) return false;
        if (scrollLeft_ == 0) scrollLeft_ = c.steps < 0 ? -c.steps : c.steps;
        in.scroll({0, c.steps < 0 ? -1.f : 1.f});
        scrollFrame_ = world().frameCount();
        return --scrollLeft_ == 0;
    }
    case Kind::DragScreen: {
        if (!dragStart_) {
            in.pressScreen(c.point);
            dragStart_ = world().time();
            return false;
        }
        if (dragReleaseNext_) {
            // A frame after the last move, so that the move is read while the button is still held.
            in.releaseScreen(c.endPoint);
            dragStart_.reset();
            dragReleaseNext_ = false;
            return true;
        }
        double t = world().time() - *dragStart_ + kTimeEpsilon;
        float f = c.seconds > 0 ? static_cast<float>(std::min(1.0, t / c.seconds)) : 1.f;
        in.moveScreen(engine::Vec2::lerp(c.point, c.endPoint, f));
        dragReleaseNext_ = f >= 1;
        return false;
    }
    case Kind::Key:
        // After the input of earlier lines, so that keys keep the order of their lines.
        if (input_->hasPendingInput()) return false;
        // The release is held back to the next frame by the input state.
        in.keyDown(c.key);
        in.keyUp(c.key);
        return true;
    case Kind::Click:
    case Kind::Screenshot:
        // Input queued by earlier lines lands first, so that the lines keep their order.
        if (input_->hasPendingInput()) return false;
        if (c.kind == Kind::Click) {
            if (!engine::UISystem::clickByName(c.text)) fail(c, "no button named '" + echo(c.text) + "' is shown", 2);
        } else {
            // The picture is taken once this frame is drawn, so it shows what the lines before did.
            auto result = std::make_shared<std::optional<bool>>();
            shot_ = result;
            world().system<engine::RenderSystem>().saveScreenshotAtFrameEnd(c.text,
                                                                            [result](bool saved) { *result = saved; });
        }
        return true;
    }
    return true;
}

}  // namespace app
