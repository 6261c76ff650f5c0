#pragma once
// What the ad-mediation stand-in hands to its listeners: the ad's information and error records.
#include <string>

namespace game {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
inline constexpr int kAdFormatCount = 4;

// The format's name in event lines and ad records: banner, interstitial, rewarded, appopen.
const char* adFormatName(AdFormat format);

struct AdInfo {
    std::string adUnitId;
    std::string adFormat;
    std::string networkName;
    std::string placement;
    double revenue = 0;
};

enum class AdErrorCode {
    NoFill,           // the network had no ad to give
    AdLoadFailed,     // the load itself failed
    AdNotReady,       // a show was asked for with no loaded ad
    AdDisplayFailed,  // a loaded ad could not be shown
};

struct AdError {
    AdErrorCode code = AdErrorCode::NoFill;
};

// The code's name, as error lines write it.
const char* adErrorName(AdErrorCode code);

}  // namespace game
