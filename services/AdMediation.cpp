/*
 * Simulates the ad SDK with one state record per format and one queue of pending events. Calls
 * change the state at once but only queue their events; preFrame delivers these, together with the
 * answers of loads whose time has come. A full-screen ad goes from loading to ready to shown, and
 * its placeholder reports back through grantReward and closeShown. The banner stands apart, as one
 * object switched on and off.
 */
#include "services/AdMediation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/AdPlaceholder.h"

namespace game {

namespace {
// The format text of the ad records, as the mediation platform writes it.
const char* recordFormat(AdFormat f) {
    switch (f) {
    case AdFormat::Banner: return "BANNER";
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Rewarded: return "REWARDED";
    case AdFormat::AppOpen: return "APPOPEN";
    }
    return "UNKNOWN";
}
}  // namespace

AdMediation::AdMediation(engine::World& world) : world_(world) {}
AdMediation::~AdMediation() = default;

AdMediation& AdMediation::current() { return engine::world().system<AdMediation>(); }

void AdMediation::queueLoadResult(AdFormat format, bool fills) { state(format).loadResults.push_back(fills); }
void AdMediation::queueDisplayFailure(AdFormat format) { ++state(format).displayFailures; }

AdInfo AdMediation::infoFor(AdFormat format, const std::string& unit) const {
    // The enum value is the index into revenue, so reordering AdFormat would shift the amounts.
    return {unit, recordFormat(format), settings_.networkName, "", settings_.revenue[static_cast<size_t>(format)]};
}

void AdMediation::initialize() {
    if (!initialized_) engine::log::debug("ads: the mediation stand-in starts");
    initialized_ = true;
    // Posted on each call, so asking again after the start still gets an answer.
    post([this] { OnSdkInitializedEvent.fire(); });
}

// ---------------------------------------------------------------- banner

void AdMediation::createBanner(const std::string& adUnitId) {
    bannerUnit_ = adUnitId;
    // A repeated call keeps the existing object and changes only the unit that showBanner and
    // hideBanner accept.
    if (!banner_) banner_ = AdPlaceholder::buildBanner(adUnitId);
}

void AdMediation::setBannerBackgroundColor(const std::string&, engine::Color) {
    // The placeholder banner always sits on black.
}

void AdMediation::showBanner(const std::string& adUnitId) {
    if (adUnitId != bannerUnit_) return;
    if (engine::GameObject* b = banner_.get()) b->setActive(true);
}

void AdMediation::hideBanner(const std::string& adUnitId) {
    if (adUnitId != bannerUnit_) return;
    if (engine::GameObject* b = banner_.get()) b->setActive(false);
}

bool AdMediation::bannerShown() const {
    engine::GameObject* b = banner_.get();
    return b && b->activeInHierarchy();
}

// ---------------------------------------------------------------- full-screen ads

void AdMediation::load(AdFormat format, const std::string& adUnitId) {
    FormatState& s = state(format);
    ++s.loadRequests;
    // A request made during a load gets no answer of its own; a ready ad of another unit gives way
    // to the new load.
    if (s.loading || (s.ready && s.unit == adUnitId)) return;  // one ad at a time, as the SDK keeps it
    s.unit = adUnitId;
    s.ready = false;
    s.loading = true;
    // With the default 1 s, a request at 10.0 is answered in the first preFrame from 11.0 on.
    s.answerAt = world_.realtime() + settings_.loadSeconds;
}

bool AdMediation::isReady(AdFormat format, const std::string& adUnitId) const {
    const FormatState& s = state(format);
    return s.ready && s.unit == adUnitId;
}

bool AdMediation::isShowing(AdFormat format) const { return static_cast<bool>(state(format).placeholder); }

void AdMediation::show(AdFormat format, const std::string& adUnitId) {
    FormatState& s = state(format);
    AdInfo info = infoFor(format, adUnitId);
    // With no matching ad, or one of this format still on screen, the show fails without using up
    // the loaded ad or a queued display failure.
    if (!isReady(format, adUnitId) || s.placeholder) {
        post([this, format, adUnitId, info] {
            events(format).OnAdDisplayFailedEvent.fire(adUnitId, AdError{AdErrorCode::AdNotReady}, info);
        });
        return;
    }
    // Cleared ahead of the failure check, so a show that fails to display also needs a new load.
    s.ready = false;  // a shown ad is used up
    if (s.displayFailures > 0) {
        --s.displayFailures;
        post([this, format, adUnitId, info] {
            events(format).OnAdDisplayFailedEvent.fire(adUnitId, AdError{AdErrorCode::AdDisplayFailed}, info);
        });
        return;
    }
    ++s.shows;
    s.placeholder = AdPlaceholder::buildFullScreen(format, adUnitId, settings_.rewardedSeconds);
    engine::events::emit(std::string("ad show ") + adFormatName(format));
    // One post for both events keeps the display ahead of its revenue, in the same frame.
    post([this, format, adUnitId, info] {
        events(format).OnAdDisplayedEvent.fire(adUnitId, info);
        events(format).OnAdRevenuePaidEvent.fire(adUnitId, info);
    });
}

void AdMediation::closeShown(AdFormat format) {
    FormatState& s = state(format);
    engine::GameObject* p = s.placeholder.get();
    if (!p) return;
    std::string unit;
    if (auto* ph = p->getComponent<AdPlaceholder>()) unit = ph->adUnitId;
    engine::destroy(p);
    // Cleared right away, so a second close finds nothing and posts no second hidden event.
    s.placeholder.reset();
    AdInfo info = infoFor(format, unit);
    post([this, format, unit, info] {
        engine::events::emit(std::string("ad close ") + adFormatName(format));
        events(format).OnAdHiddenEvent.fire(unit, info);
    });
}

void AdMediation::grantReward(const std::string& adUnitId) {
    AdInfo info = infoFor(AdFormat::Rewarded, adUnitId);
    post([this, adUnitId, info] { events(AdFormat::Rewarded).OnAdReceivedRewardEvent.fire(adUnitId, info); });
}

// ---------------------------------------------------------------- frame

void AdMediation::preFrame() {
    // What was asked before this frame is answered now; what the answers ask waits for the next.
    std::vector<std::function<void()>> due;
    // Handlers may post while due is walked: they append to queued_, by now a separate vector, so
    // the loop stays valid.
    due.swap(queued_);
    for (size_t i = 0; i < formats_.size(); ++i) {
        FormatState& s = formats_[i];
        // The 1e-9 absorbs rounding when the clock lands right on answerAt.
        if (!s.loading || world_.realtime() + 1e-9 < s.answerAt) continue;
        s.loading = false;
        bool fills = policy_ == FillPolicy::Fill;
        // A queued result outranks the policy and is used up by this one load.
        if (!s.loadResults.empty()) {
            fills = s.loadResults.front();
            s.loadResults.pop_front();
        }
        s.ready = fills;
        auto format = static_cast<AdFormat>(i);
        std::string unit = s.unit;
        if (fills) {
            AdInfo info = infoFor(format, unit);
            // Joins the end of this frame's batch, behind older events. The ready flag is already
            // set, so a handler can show the ad at once.
            due.push_back([this, format, unit, info] { events(format).OnAdLoadedEvent.fire(unit, info); });
        } else {
            due.push_back(
                [this, format, unit] { events(format).OnAdLoadFailedEvent.fire(unit, AdError{AdErrorCode::NoFill}); });
        }
    }
    for (auto& event : due) {
        engine::World::CallbackScope scope(world_);
        event();
    }
}

}  // namespace game
