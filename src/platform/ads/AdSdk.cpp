/*
 * Runs advert placements from a catalogue of house creatives, on a clock that moves only through
 * Advance. Loads, retries, banner changes and late rewards are timers on that clock, run on the UI
 * thread. A slot goes from Empty to Loading, Ready and Showing and back to Empty, and once asked
 * for it loads again after a failure or a show. The methods named Locked need the mutex held;
 * events for a slot's listener are queued under it and posted to the callback thread after it is
 * released.
 */
#include "platform/ads/AdSdk.h"

#include <algorithm>

#include "platform/ads/AdManager.h"
#include "platform/ads/ConfigCenter.h"
#include "platform/ads/ConsentManager.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Log.h"

namespace Platform::Ads {
namespace {

std::mutex g_instanceMutex;
std::unique_ptr<AdSdk> g_instance;

// The standard heap functions keep the largest element in front, so the comparison is turned
// round: the earliest timer comes first, and of two due at the same time, the one scheduled first.
bool Later(const auto& a, const auto& b) {
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}

}  // namespace

AdSdk::AdSdk(AdSdkSettings settings, std::optional<HouseAdCatalog> catalog,
             std::filesystem::path storageFolder)
    : settings_(settings),
      catalog_(catalog ? std::move(*catalog) : HouseAdCatalog::BuiltIn()),
      catalogFromAssets_(!catalog),
      storage_(std::move(storageFolder)),
      rng_(settings.seed) {
    callbacks_ = std::make_unique<TaskThread>("ad-callbacks");
    ui_ = std::make_unique<TaskThread>("ad-ui");
    configCenter_ = std::make_unique<ConfigCenter>(*this);
    adManager_ = std::make_unique<AdManager>(*this);
    consent_ = std::make_unique<ConsentManager>(*this);
}

// Settle runs queued work while the members it uses still exist. ui_ goes before callbacks_
// because UI tasks post events to callbacks_ through FlushLocked.
AdSdk::~AdSdk() {
    Settle();
    ui_.reset();
    callbacks_.reset();
}

AdSdk& AdSdk::getInstance() {
    std::lock_guard lock(g_instanceMutex);
    if (!g_instance)
        g_instance = std::make_unique<AdSdk>(AdSdkSettings::FromBuildConfig(), std::nullopt,
                                             DataFolder::Get() / "ads");
    return *g_instance;
}

void AdSdk::SetInstance(std::unique_ptr<AdSdk> sdk) {
    // Declared outside the lock so the replaced SDK is destroyed after the mutex is released: its
    // destructor drains both threads, and a task there that called getInstance would otherwise
    // deadlock. References to the old SDK end here.
    std::unique_ptr<AdSdk> old;
    {
        std::lock_guard lock(g_instanceMutex);
        old = std::move(g_instance);
        g_instance = std::move(sdk);
    }
}

// ---- entry object ----

void AdSdk::initialize(const std::string& domain, const std::string& localConfig) {
    // Parsing and the asset look-up are done before the lock is taken; a second call repeats them
    // but changes nothing. After a rejected configuration config_ is empty, and CurrentConfig
    // returns it so.
    std::string error;
    auto parsed = RemoteConfig::Parse(localConfig, &error);
    // The package is open by the time the game starts the SDK: prefer its creatives to the built-in ones.
    auto fromAssets = catalogFromAssets_ ? HouseAdCatalog::FromAssets() : std::nullopt;
    if (!parsed) Log::Error("ad sdk: local configuration rejected (" + error + "), using defaults");
    Locked([&] {
        if (initialized_) return;
        initialized_ = true;
        config_ = std::move(parsed);
        if (fromAssets) catalog_ = std::move(*fromAssets);
        Log::Info("ad sdk: initialised for " + domain);
        if (settings_.configUpdateExpected && settings_.configUpdateDelay >= 0) {
            ScheduleLocked(settings_.configUpdateDelay, [this] { configCenter_->ApplyUpdateLocked(); });
        }
    });
}

ConfigCenter& AdSdk::getConfigCenter() {
    return *configCenter_;
}
bool AdSdk::checkConfigUD() const {
    return settings_.configUpdateExpected;
}
AdManager& AdSdk::GetAdManager() {
    return *adManager_;
}
ConsentManager& AdSdk::Consent() {
    return *consent_;
}

bool AdSdk::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

std::optional<RemoteConfig> AdSdk::CurrentConfig() const {
    std::lock_guard lock(mutex_);
    return config_;
}

// ---- threads ----

bool AdSdk::runOnUiThread(std::function<void()> runnable) {
    return ui_->Post(std::move(runnable));
}

void AdSdk::Settle() {
    // A UI task may queue callbacks and a callback may post UI work: go round until both are quiet.
    for (int i = 0; i < 3; ++i) {
        if (ui_) ui_->Drain();
        if (callbacks_) callbacks_->Drain();
    }
}

// ---- time and screen ----

void AdSdk::Advance(double seconds) {
    if (seconds <= 0) return;
    ui_->Post([this, seconds] { Locked([&] { AdvanceLocked(seconds); }); });
}

double AdSdk::Now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

void AdSdk::AdvanceLocked(double seconds) {
    const double target = now_ + seconds;
    // Timers may schedule more timers; run everything due up to the target, in order.
    while (!timers_.empty() && timers_.front().due <= target) {
        std::pop_heap(timers_.begin(), timers_.end(), [](auto& a, auto& b) { return Later(a, b); });
        // Taken out of the heap before it runs, because its function may schedule another timer
        // and so move the vector's storage.
        Timer timer = std::move(timers_.back());
        timers_.pop_back();
        // The clock stands at the timer's due time while it runs, so follow-up delays count from
        // there. In a step from 10 to 15, a timer due at 11 that schedules 2 seconds more makes
        // one due at 13, which still runs in this step.
        now_ = std::max(now_, timer.due);
        timer.fn();
    }
    now_ = target;
    if (!fullScreen_) return;
    FullScreenView& view = *fullScreen_;
    view.elapsed = std::min(view.elapsed + seconds, view.length + 3600.0);
    // The reward is earned once, by playing to the end. A negative rewardAfterDismiss reports it
    // now; otherwise CloseFullScreenLocked schedules it.
    if (view.kind == AdKind::Rewarded && !view.rewardEarned && view.elapsed >= view.length) {
        view.rewardEarned = true;
        if (settings_.rewardAfterDismiss < 0) EmitLocked(showing_, SlotEvent::Reward);
    }
    const bool wasClosable = view.closable;
    view.closable = view.elapsed >= view.closeAfter || (view.kind == AdKind::Rewarded && view.rewardEarned);
    if (view.closable != wasClosable) ++revision_;
    // Closing resets fullScreen_, which view refers to, so view must not be read after this.
    if (settings_.autoClose && view.elapsed >= view.length + 0.5) CloseFullScreenLocked();
    ++revision_;
}

AdScreenState AdSdk::Snapshot() const {
    std::lock_guard lock(mutex_);
    AdScreenState state;
    state.fullScreen = fullScreen_;
    state.consentNotice = consentNotice_;
    // banner_ can be a slot that is still loading, or a destroyed one, since DestroySlot leaves it
    // set. The Ready check keeps both off the screen; HitTest and HandleTap make it too.
    if (banner_ && bannerVisible_ && banner_->status == AdSlot::Status::Ready && banner_->creative) {
        state.banner = BannerView{*banner_->creative, bannerPosition_, settings_.bannerHeight};
    }
    for (const auto& [id, entry] : natives_) {
        if (entry.second.visible) state.natives.push_back(entry.second);
    }
    state.revision = revision_;
    return state;
}

bool AdSdk::IsPresenting() const {
    std::lock_guard lock(mutex_);
    return fullScreen_.has_value() || consentNotice_;
}

// Must agree with HandleTap on what takes a point: AdOverlay asks here on the press and, if the
// answer is true, sends the release there.
bool AdSdk::HitTest(float x, float y) const {
    std::lock_guard lock(mutex_);
    if (fullScreen_ || consentNotice_) return true;
    if (banner_ && bannerVisible_ && banner_->status == AdSlot::Status::Ready) {
        const ScreenRect strip = bannerPosition_ == 1 ? AdLayout::BannerTop(settings_.bannerHeight)
                                                      : AdLayout::Banner(settings_.bannerHeight);
        if (strip.Contains(x, y)) return true;
    }
    for (const auto& [id, entry] : natives_)
        if (entry.second.visible && entry.second.root.Contains(x, y)) return true;
    return false;
}

bool AdSdk::HandleTap(float x, float y) {
    std::function<void(bool)> answer;
    bool accepted = false;
    const bool taken = Locked([&] {
        // The order is notice, advert, banner, native views, and the first that covers the point
        // takes the tap. The notice swallows taps outside its two buttons.
        if (consentNotice_) {
            const bool yes = AdLayout::OnScreen(AdLayout::ConsentAccept).Contains(x, y);
            const bool no = AdLayout::OnScreen(AdLayout::ConsentDecline).Contains(x, y);
            if (yes || no) {
                consentNotice_ = false;
                answer = std::move(consentAnswer_);
                consentAnswer_ = nullptr;
                accepted = yes;
                ++revision_;
            }
            return true;
        }
        if (fullScreen_) {
            if (fullScreen_->closable && AdLayout::OnScreen(AdLayout::CloseButton).Contains(x, y)) {
                CloseFullScreenLocked();
            } else if (AdLayout::OnScreen(AdLayout::CallToAction).Contains(x, y)) {
                EmitLocked(showing_, SlotEvent::Click);
            }
            return true;
        }
        if (banner_ && bannerVisible_ && banner_->status == AdSlot::Status::Ready) {
            const ScreenRect strip = bannerPosition_ == 1 ? AdLayout::BannerTop(settings_.bannerHeight)
                                                          : AdLayout::Banner(settings_.bannerHeight);
            if (strip.Contains(x, y)) {
                EmitLocked(banner_, SlotEvent::Click);
                return true;
            }
        }
        for (auto& [id, entry] : natives_) {
            if (!entry.second.visible || !entry.second.root.Contains(x, y)) continue;
            // The whole native view takes the tap, but only its call to action counts as a click.
            // If the slot is gone the tap is still taken.
            if (auto slot = entry.first.lock(); slot && entry.second.cta.Contains(x, y))
                EmitLocked(slot, SlotEvent::Click);
            return true;
        }
        return false;
    });
    // Called after the locked block, so the handler can itself use SDK methods that take the lock.
    if (answer) answer(accepted);
    return taken;
}

// An advert that cannot be closed yet uses up the key and stays. So does the notice, which goes on
// waiting for Accept or Decline.
bool AdSdk::HandleBack() {
    return Locked([&] {
        if (consentNotice_) return true;
        if (!fullScreen_) return false;
        if (fullScreen_->closable) CloseFullScreenLocked();
        return true;
    });
}

// ---- placements ----

std::shared_ptr<AdSlot> AdSdk::CreateSlot(AdKind kind, const std::string& placement) {
    auto slot = std::make_shared<AdSlot>();
    slot->ref = AdRef{kind, placement};
    std::lock_guard lock(mutex_);
    slots_.push_back(slot);
    return slot;
}

void AdSdk::Load(const std::shared_ptr<AdSlot>& slot, SlotSink sink) {
    Locked([&] {
        if (slot->status == AdSlot::Status::Destroyed) return;
        slot->sink = std::move(sink);
        slot->wanted = true;
        // Already loaded (or loading): the new listener hears about it like the old one would have.
        if (slot->status == AdSlot::Status::Ready) EmitLocked(slot, SlotEvent::Success);
        RequestLoadLocked(slot);
    });
}

bool AdSdk::IsLoaded(const std::shared_ptr<AdSlot>& slot) const {
    std::lock_guard lock(mutex_);
    return slot && slot->status == AdSlot::Status::Ready;
}

bool AdSdk::Show(const std::shared_ptr<AdSlot>& slot) {
    return Locked([&] {
        // Only one thing can cover the screen, so an advert already up or the notice refuses the
        // show, and the slot keeps its creative for a later try.
        if (!slot || slot->status != AdSlot::Status::Ready || !slot->creative || fullScreen_ ||
            consentNotice_)
            return false;
        FullScreenView view;
        view.kind = slot->ref.kind;
        view.creative = *slot->creative;
        view.personalised = consent_ && consent_->CurrentAnswerLocked() == ConsentManager::Answer::Accepted;
        switch (view.kind) {
            case AdKind::Rewarded:
                view.length = settings_.rewardedLength;
                view.closeAfter = settings_.rewardedSkipAfter;
                break;
            case AdKind::AppOpen:
                view.length = settings_.appOpenLength;
                view.closeAfter = settings_.appOpenCloseAfter;
                break;
            default:
                view.length = settings_.interstitialLength;
                view.closeAfter = settings_.interstitialCloseAfter;
                break;
        }
        view.closable = view.closeAfter <= 0;
        slot->status = AdSlot::Status::Showing;
        fullScreen_ = view;
        showing_ = slot;
        ++revision_;
        EmitLocked(slot, SlotEvent::Show, "house", view.creative.id);
        return true;
    });
}

// The sink is cleared, so an advert taken down here reports no Dismiss. Events already queued hold
// their own copy of the sink and can still arrive. Destroyed is final: Load and RequestLoadLocked
// both turn such a slot away.
void AdSdk::DestroySlot(const std::shared_ptr<AdSlot>& slot) {
    if (!slot) return;
    Locked([&] {
        if (showing_ == slot) {
            fullScreen_.reset();
            showing_.reset();
        }
        slot->status = AdSlot::Status::Destroyed;
        slot->sink = nullptr;
        slot->creative.reset();
        slots_.erase(std::remove(slots_.begin(), slots_.end(), slot), slots_.end());
        ++revision_;
    });
}

std::optional<HouseCreative> AdSdk::TakeCreative(const std::shared_ptr<AdSlot>& slot) {
    return Locked([&]() -> std::optional<HouseCreative> {
        if (!slot || slot->status != AdSlot::Status::Ready || !slot->creative) return std::nullopt;
        auto creative = std::move(slot->creative);
        slot->creative.reset();
        // Must be set before RequestLoadLocked, which ignores a slot that is not Empty. The next
        // creative then loads while the caller still displays this one.
        slot->status = AdSlot::Status::Empty;
        EmitLocked(slot, SlotEvent::MediaDownloaded);
        RequestLoadLocked(slot);
        return creative;
    });
}

void AdSdk::Emit(const std::shared_ptr<AdSlot>& slot, SlotEvent event, const std::string& detail) {
    Locked([&] { EmitLocked(slot, event, "", detail); });
}

void AdSdk::SetBanner(const std::shared_ptr<AdSlot>& slot) {
    Locked([&] {
        banner_ = slot;
        ++revision_;
    });
}

void AdSdk::SetBannerPosition(int position) {
    Locked([&] {
        bannerPosition_ = position == 1 ? 1 : 2;
        ++revision_;
    });
}

void AdSdk::SetBannerVisible(bool visible) {
    Locked([&] {
        bannerVisible_ = visible;
        ++revision_;
    });
}

bool AdSdk::BannerVisible() const {
    std::lock_guard lock(mutex_);
    return bannerVisible_;
}

uint64_t AdSdk::AddNativeView(const std::shared_ptr<AdSlot>& slot, const NativeView& view) {
    return Locked([&] {
        const uint64_t id = nextNativeId_++;
        NativeView copy = view;
        copy.id = id;
        natives_[id] = {slot, copy};
        ++revision_;
        return id;
    });
}

void AdSdk::SetNativeViewVisible(uint64_t id, bool visible) {
    Locked([&] {
        if (auto it = natives_.find(id); it != natives_.end()) it->second.second.visible = visible;
        ++revision_;
    });
}

void AdSdk::RemoveNativeView(uint64_t id) {
    Locked([&] {
        natives_.erase(id);
        ++revision_;
    });
}

void AdSdk::SetConsentNotice(bool showing, std::function<void(bool)> onAnswer) {
    Locked([&] {
        consentNotice_ = showing;
        consentAnswer_ = showing ? std::move(onAnswer) : nullptr;
        ++revision_;
    });
}

// ---- internals (lock held) ----

void AdSdk::QueueEventLocked(std::function<void()> event) {
    pending_.push_back(std::move(event));
}

// Returns with the lock released if there were events and still held if there were none, so the
// caller must not touch guarded state afterwards.
void AdSdk::FlushLocked(std::unique_lock<std::mutex>& lock) {
    if (pending_.empty()) return;
    auto events = std::move(pending_);
    pending_.clear();
    lock.unlock();
    for (auto& e : events) callbacks_->Post(std::move(e));
}

void AdSdk::ScheduleLocked(double delay, std::function<void()> fn) {
    // Delays count from the SDK's clock; a negative one is due at once, and timerSeq_ settles the
    // order of equal times.
    timers_.push_back(Timer{now_ + std::max(0.0, delay), timerSeq_++, std::move(fn)});
    std::push_heap(timers_.begin(), timers_.end(), [](auto& a, auto& b) { return Later(a, b); });
}

// The result is in [0, 1), so a failureRate of 0 never fails a load and a fillRate of 1 always
// fills it. With the same seed, the same order of calls gives the same results.
double AdSdk::Roll() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng_);
}

void AdSdk::RequestLoadLocked(const std::shared_ptr<AdSlot>& slot) {
    // Only an Empty slot starts a load, so a retry timer and a call to Load cannot start two at
    // once. The raised serial below marks timers of earlier loads as out of date.
    if (slot->status != AdSlot::Status::Empty) return;
    slot->status = AdSlot::Status::Loading;
    const uint64_t serial = ++slot->serial;
    ScheduleLocked(settings_.loadLatency, [this, slot, serial] { FinishLoadLocked(slot, serial); });
}

void AdSdk::FinishLoadLocked(const std::shared_ptr<AdSlot>& slot, uint64_t serial) {
    if (slot->serial != serial || slot->status != AdSlot::Status::Loading) return;
    // With a failureRate of 0.1 and a fillRate of 0.7, a roll of 0.05 is a load error; a roll of
    // 0.5 passes, and a second roll of 0.8 is then no fill.
    const bool failed = Roll() < settings_.failureRate;
    const bool noFill = !failed && Roll() >= settings_.fillRate;
    if (failed || noFill) {
        slot->status = AdSlot::Status::Empty;
        EmitLocked(slot, SlotEvent::Failure, "", failed ? "load error" : "no fill");
        // Keep trying: the game asks once and relies on the SDK to keep one loaded.
        ScheduleLocked(settings_.retryDelay, [this, slot] {
            if (slot->wanted) RequestLoadLocked(slot);
        });
        return;
    }
    slot->status = AdSlot::Status::Ready;
    slot->creative = catalog_.Next();
    ++revision_;
    EmitLocked(slot, SlotEvent::Success);
    if (slot->ref.kind == AdKind::Banner) ScheduleBannerRefreshLocked(slot, serial);
}

void AdSdk::ScheduleBannerRefreshLocked(const std::shared_ptr<AdSlot>& slot, uint64_t serial) {
    // A zero interval has to stop here: the timer would be due again at the same moment, and the
    // loop in AdvanceLocked would never end.
    if (settings_.bannerRefresh <= 0) return;
    ScheduleLocked(settings_.bannerRefresh, [this, slot, serial] {
        // The chain ends once the slot has left Ready or begun another load. A later successful
        // load starts its own, so two chains never refresh one slot.
        if (slot->serial != serial || slot->status != AdSlot::Status::Ready) return;
        if (bannerVisible_) {
            slot->creative = catalog_.Next();
            ++revision_;
        }
        ScheduleBannerRefreshLocked(slot, serial);
    });
}

void AdSdk::EmitLocked(const std::shared_ptr<AdSlot>& slot, SlotEvent event, const std::string& source,
                       const std::string& id) {
    if (!slot || !slot->sink) return;
    // The sink is copied now, so a listener replaced later does not receive, or lose, an event
    // already queued. For failures id carries the reason.
    QueueEventLocked(
        [sink = slot->sink, event, ref = slot->ref, source, id] { sink(event, ref, source, id); });
}

void AdSdk::CloseFullScreenLocked() {
    if (!fullScreen_) return;
    auto slot = showing_;
    const bool lateReward = fullScreen_->kind == AdKind::Rewarded && fullScreen_->rewardEarned &&
                            settings_.rewardAfterDismiss >= 0;
    fullScreen_.reset();
    showing_.reset();
    ++revision_;
    if (!slot) return;
    EmitLocked(slot, SlotEvent::Dismiss);
    // Dismiss is already queued and the reward waits for a timer, so the reward comes second even
    // with a delay of 0. An advert closed before its end has earned none.
    if (lateReward)
        ScheduleLocked(settings_.rewardAfterDismiss, [this, slot] { EmitLocked(slot, SlotEvent::Reward); });
    slot->creative.reset();
    if (slot->status == AdSlot::Status::Showing) slot->status = AdSlot::Status::Empty;
    // After a show the next one loads, so the placement stays loaded.
    if (slot->wanted) RequestLoadLocked(slot);
}

}  // namespace Platform::Ads
