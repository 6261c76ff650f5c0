/*
 * Maps each setting to a named key in PrefsUtil, through four small helpers that fix the defaults:
 * 0 for numbers, on for flags. Only the music setter also notifies listeners. ComputeScreenSize
 * stands apart from the store: it measures the main camera's view and keeps the result in the
 * shared screenSize.
 */
#include "state/GameSettings.h"

#include "engine/render/Camera.h"
#include "state/PrefsUtil.h"

namespace game {

namespace {
using Key = GameSettings::Key;

// A number never saved reads as 0, so the tutorial counts as not done and the first map is
// selected.
int readInt(const Key& k) { return PrefsUtil::GetSavedInt(k.name, 0, k.suffix); }
// The value goes before the suffix here, as the default does when reading.
void writeInt(const Key& k, int v) { PrefsUtil::SetSavedInt(k.name, v, k.suffix); }
// On unless the store holds something other than 1.
bool readFlag(const Key& k) { return PrefsUtil::GetSavedInt(k.name, 1, k.suffix) == 1; }
// Writes exactly 1 for on, since readFlag takes any other stored number as off.
void writeFlag(const Key& k, bool on) { PrefsUtil::SetSavedInt(k.name, on ? 1 : 0, k.suffix); }
}  // namespace

bool GameSettings::IsMusicOn() { return readFlag(kMusic); }
void GameSettings::SetMusic(bool on) {
    writeFlag(kMusic, on);
    // Fired after the write, so a listener that calls IsMusicOn gets the new value. It fires even
    // when the value did not change.
    OnMusicChanged.fire();
}
bool GameSettings::IsSoundOn() { return readFlag(kSound); }
void GameSettings::SetSound(bool on) { writeFlag(kSound, on); }
int GameSettings::GetTutorialDone() { return readInt(kTutorialDone); }
void GameSettings::SetTutorialDone(int value) { writeInt(kTutorialDone, value); }
int GameSettings::GetSavedValueA() { return readInt(kSavedValueA); }
void GameSettings::SetSavedValueA(int value) { writeInt(kSavedValueA, value); }
int GameSettings::GetSelectedMap() { return readInt(kSelectedMap); }
void GameSettings::SetSelectedMap(int index) { writeInt(kSelectedMap, index); }
bool GameSettings::IsSavedFlagA() { return readFlag(kSavedFlagA); }
void GameSettings::SetSavedFlagA(bool on) { writeFlag(kSavedFlagA, on); }
int GameSettings::GetSavedValueB() { return readInt(kSavedValueB); }
void GameSettings::SetSavedValueB(int value) { writeInt(kSavedValueB, value); }
int GameSettings::GetSavedValueC() { return readInt(kSavedValueC); }
void GameSettings::SetSavedValueC(int value) { writeInt(kSavedValueC, value); }
int GameSettings::GetSavedValueD() { return readInt(kSavedValueD); }
void GameSettings::SetSavedValueD(int value) { writeInt(kSavedValueD, value); }
int GameSettings::GetSavedValueE() { return readInt(kSavedValueE); }
void GameSettings::SetSavedValueE(int value) { writeInt(kSavedValueE, value); }
bool GameSettings::IsSavedFlagB() { return readFlag(kSavedFlagB); }
void GameSettings::SetSavedFlagB(bool on) { writeFlag(kSavedFlagB, on); }
std::string GameSettings::GetSavedText() {
    // Here the suffix comes before the default, unlike in the integer calls. Both are strings, so
    // swapping them would still compile.
    return PrefsUtil::GetSavedString(kSavedText.name, kSavedText.suffix, kDefaultSavedText);
}
void GameSettings::SetSavedText(const std::string& text) {
    PrefsUtil::SetSavedString(kSavedText.name, text, kSavedText.suffix);
}
bool GameSettings::IsSavedFlagC() { return readFlag(kSavedFlagC); }
void GameSettings::SetSavedFlagC(bool on) { writeFlag(kSavedFlagC, on); }
int GameSettings::GetSavedValueF() { return readInt(kSavedValueF); }
void GameSettings::SetSavedValueF(int value) { writeInt(kSavedValueF, value); }

engine::Vec2 GameSettings::ComputeScreenSize() {
    // Reset first, so that a call without a camera does not leave an older size behind.
    screenSize = {0, 0};
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return screenSize;
    float w = static_cast<float>(engine::Screen::width());
    float h = static_cast<float>(engine::Screen::height());
    // Measures from one screen corner to its two neighbours, so the camera's position drops out.
    // If 1920 by 1080 pixels show 19.2 by 10.8 world units, the result is (9.6, 5.4).
    engine::Vec2 origin = cam->screenToWorld({0, 0});
    screenSize.x = engine::Vec2::distance(origin, cam->screenToWorld({w, 0})) * 0.5f;
    screenSize.y = engine::Vec2::distance(origin, cam->screenToWorld({0, h})) * 0.5f;
    return screenSize;
}

}  // namespace game
