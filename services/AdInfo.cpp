/*
 * Maps ad formats and error codes to fixed words for event and error text.
 */
#include "services/AdInfo.h"

namespace game {

const char* adFormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::AppOpen: return "appopen";
    }
    // Reached only by a value outside the enum; leaving out a default case lets compilers warn
    // about a format without a name.
    return "unknown";
}

const char* adErrorName(AdErrorCode code) {
    switch (code) {
    case AdErrorCode::NoFill: return "NoFill";
    case AdErrorCode::AdLoadFailed: return "AdLoadFailed";
    case AdErrorCode::AdNotReady: return "AdNotReady";
    case AdErrorCode::AdDisplayFailed: return "AdDisplayFailed";
    }
    return "Unknown";
}

}  // namespace game
