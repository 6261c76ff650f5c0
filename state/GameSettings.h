#pragma once
// The game's saved settings, one static property per key. Nothing is cached: every read asks the
// store, so a value written anywhere is seen everywhere at once, and every write is saved.
#include <array>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Math.h"

namespace game {

class GameSettings {
public:
    // Name and suffix of one setting's key.
    struct Key {
        const char* name;
        const char* suffix;
    };
    static constexpr Key kMusic{"music", "settings"};
    static constexpr Key kSound{"sound", "settings"};
    static constexpr Key kTutorialDone{"tutorial_done", "progress"};
    static constexpr Key kSavedValueA{"value_a", "progress"};
    static constexpr Key kSelectedMap{"selected_map", "battle"};
    static constexpr Key kSavedFlagA{"flag_a", "progress"};
    static constexpr Key kSavedValueB{"value_b", "progress"};
    static constexpr Key kSavedValueC{"value_c", "progress"};
    static constexpr Key kSavedValueD{"value_d", "progress"};
    static constexpr Key kSavedValueE{"value_e", "progress"};
    static constexpr Key kSavedFlagB{"flag_b", "progress"};
    static constexpr Key kSavedText{"text", "progress"};
    static constexpr Key kSavedFlagC{"flag_c", "progress"};
    static constexpr Key kSavedValueF{"value_f", "progress"};

    // Default of the saved text setting.
    static constexpr const char* kDefaultSavedText = "none";

    static inline engine::Action<> OnMusicChanged;
    static inline const std::array<std::string, 2> RegionName{"VN", "EN"};
    static inline engine::Vec2 screenSize{0, 0};

    static bool IsMusicOn();
    // Stores the value, then tells every OnMusicChanged subscriber.
    static void SetMusic(bool on);
    static bool IsSoundOn();
    static void SetSound(bool on);
    // Non-zero once the tutorial is done.
    static int GetTutorialDone();
    static void SetTutorialDone(int value);
    static int GetSavedValueA();
    static void SetSavedValueA(int value);
    // 0 is the first map, 1 the second, any other value the third.
    static int GetSelectedMap();
    static void SetSelectedMap(int index);
    static bool IsSavedFlagA();
    static void SetSavedFlagA(bool on);
    static int GetSavedValueB();
    static void SetSavedValueB(int value);
    static int GetSavedValueC();
    static void SetSavedValueC(int value);
    static int GetSavedValueD();
    static void SetSavedValueD(int value);
    static int GetSavedValueE();
    static void SetSavedValueE(int value);
    static bool IsSavedFlagB();
    static void SetSavedFlagB(bool on);
    static std::string GetSavedText();
    static void SetSavedText(const std::string& text);
    static bool IsSavedFlagC();
    static void SetSavedFlagC(bool on);
    static int GetSavedValueF();
    static void SetSavedValueF(int value);

    // Half the world extent the main camera shows, across and up; (0, 0) without a camera.
    static engine::Vec2 ComputeScreenSize();
};

}  // namespace game
