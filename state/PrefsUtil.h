#pragma once
// Keys and typed access to the preference store. A key joins a setting's name, a suffix and the
// application identifier (long form), or the name and the identifier (short form), so that keys of
// different settings or applications never meet. Every write saves the store at once.
#include <optional>
#include <string>

namespace engine {
class Text;
struct Color;
}  // namespace engine

namespace game {

// A local calendar time, to the second.
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool operator==(const DateTime&) const = default;
};

class PrefsUtil {
public:
    PrefsUtil() = default;

    static constexpr int KEY_POPUP_STORY = 1;
    static constexpr int KEY_POPUP_VERSUS = 2;
    static constexpr int KEY_POPUP_TOURNAMENT = 3;
    static constexpr int KEY_POPUP_TRAINING = 4;
    static constexpr int KEY_POPUP_TRANINING = -1000;
    static constexpr const char* KEY_NOTIFILECATION = "notification";
    static constexpr const char* KEY_NEWVERSION = "new_version";
    static constexpr float MAX_SLIDER = 600;
    static constexpr const char* KEY_SOUND = "sound";
    static constexpr const char* KEY_VIRATE = "vibrate";
    static constexpr const char* KEY_MUSIC = "music";
    static constexpr const char* KEY_LANGUAGE = "language";

    // Separators of the two key forms.
    static constexpr const char* kLongFirstSeparator = ".";
    static constexpr const char* kLongSecondSeparator = "@";
    static constexpr const char* kShortSeparator = "#";

    static std::string LongKey(const std::string& name, const std::string& suffix);
    static std::string ShortKey(const std::string& name);

    // --- long form ---
    static int GetSavedInt(const std::string& name, int defaultValue, const std::string& suffix);
    static void SetSavedInt(const std::string& name, int value, const std::string& suffix);
    static bool GetSavedBool(const std::string& name, bool defaultValue, const std::string& suffix);
    static void SetSavedBool(const std::string& name, bool value, const std::string& suffix);
    // The suffix comes second here, the default third.
    static std::string GetSavedString(const std::string& name, const std::string& suffix,
                                      const std::string& defaultValue);
    static void SetSavedString(const std::string& name, const std::string& value, const std::string& suffix);
    static float GetSavedFloat(const std::string& name, float defaultValue, const std::string& suffix);
    static void SetSavedFloat(const std::string& name, float value, const std::string& suffix);
    static double GetSavedDouble(const std::string& name, double defaultValue, const std::string& suffix);
    static bool HasSavedKey(const std::string& name, const std::string& suffix);
    static void DeleteSavedKey(const std::string& name, const std::string& suffix);

    // --- short form ---
    static bool GetSavedFlag(const std::string& name, bool defaultValue);
    static void SetFlag(const std::string& name, bool value);
    static int GetInt(const std::string& name, int defaultValue);
    static void SetInt(const std::string& name, int value);
    static float GetFloat(const std::string& name, float defaultValue);
    static void SetFloat(const std::string& name, float value);
    static double GetDouble(const std::string& name, double defaultValue);
    static void SetDouble(const std::string& name, double value);
    static std::string GetString(const std::string& name, const std::string& defaultValue);
    static void SetString(const std::string& name, const std::string& value);
    static bool HasKey(const std::string& name);
    static void DeleteKey(const std::string& name);

    // --- reachability ---
    static bool IsInternetAvailable();
    // Logs a line when the internet cannot be reached.
    bool IsInternetReachable() const;

    // --- helpers ---
    // Gives the label the colour of an HTML colour text ("#RGB", "#RRGGBB", "#RRGGBBAA" or a
    // colour name); false, and the label unchanged, when the text is no colour.
    static bool SetTextColor(engine::Text& label, const std::string& colour);
    static std::optional<engine::Color> ParseHtmlColor(const std::string& colour);

    // The date of the text lies before today's date (whole dates compared). False for a text that
    // is no date.
    static bool IsEarlierDay(const std::string& date);
    static bool IsEarlierDay(const std::string& date, const DateTime& now);
    // Seconds from now until today's hh:mm:ss, plus 2; 0 when that time has passed.
    static int SecondsUntil(int hour, int minute, int second);
    static int SecondsUntil(int hour, int minute, int second, const DateTime& now);
    // The time plus whole minutes (cut toward zero), carried into hours and days; seconds are 0.
    static DateTime AddMinutes(const DateTime& time, float minutes);

    // "YYYY-MM-DD", "YYYY-MM-DD HH:MM[:SS]" (or with a 'T'), "MM/DD/YYYY[ HH:MM[:SS]]".
    static std::optional<DateTime> ParseDateTime(const std::string& text);
    static DateTime LocalNow();
};

}  // namespace game
