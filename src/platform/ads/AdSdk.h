#pragma once
// AdSdk: our in-process advertising and remote-configuration SDK, the entry object of everything the ad
// bridge calls. It owns a "user-interface thread" that runs posted runnables in order and a callback
// thread on which listener events are raised, serves house adverts with the configured fill rate,
// latency and failure rate, keeps adverts loaded once asked, and holds what is on screen (full-screen
// advert, consent notice, banner, native views) for the engine to draw and to route taps to.
//
// Time inside the SDK moves only through Advance(), which the engine calls once per frame with the
// frame's real duration, so headless runs on a virtual clock stay exact. All state sits behind one
// lock; events are collected under it and raised on the callback thread after it is released.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/AdScreenState.h"
#include "platform/ads/AdSdkSettings.h"
#include "platform/ads/AdSlot.h"
#include "platform/ads/HouseAdCatalog.h"
#include "platform/ads/RemoteConfig.h"
#include "platform/ads/TaskThread.h"

namespace Platform::Ads {

class AdManager;
class ConfigCenter;
class ConsentManager;

class AdSdk {
  public:
    // Without a catalog the SDK serves the asset package's creatives (the built-in ones until it starts).
    explicit AdSdk(AdSdkSettings settings = AdSdkSettings::FromBuildConfig(),
                   std::optional<HouseAdCatalog> catalog = std::nullopt,
                   std::filesystem::path storageFolder = {});
    ~AdSdk();
    AdSdk(const AdSdk&) = delete;
    AdSdk& operator=(const AdSdk&) = delete;

    // The process's SDK, made on first use from the build configuration.
    static AdSdk& getInstance();
    // Replace the process's SDK (the program applies command-line overrides; tests use their own).
    static void SetInstance(std::unique_ptr<AdSdk> sdk);

    // ---- the entry object ----
    // Starts the SDK with the maker's domain and the local configuration text (logged when it does
    // not parse; the SDK then serves with its defaults).
    void initialize(const std::string& domain, const std::string& localConfig);
    ConfigCenter& getConfigCenter();
    // Whether a remote configuration update is on its way.
    bool checkConfigUD() const;
    AdManager& GetAdManager();
    ConsentManager& Consent();
    bool IsInitialized() const;
    std::optional<RemoteConfig> CurrentConfig() const;

    // ---- threads ----
    // False when the SDK is shutting down and the runnable will never run.
    bool runOnUiThread(std::function<void()> runnable);
    TaskThread& UiThread() { return *ui_; }
    TaskThread& CallbackThread() { return *callbacks_; }
    // Waits until both threads have nothing left from before the call (tests, shutdown).
    void Settle();

    // ---- time and screen (engine side) ----
    void Advance(double seconds);  // posted to the user-interface thread
    double Now() const;
    AdScreenState Snapshot() const;
    // A full-screen advert or the consent notice is up: the game underneath takes no taps.
    bool IsPresenting() const;
    // Whether a press at reference pixels lands on something of the SDK (everything while presenting).
    bool HitTest(float x, float y) const;
    // A tap at reference pixels (1080 x 1920, origin top left); true when an SDK view took it.
    bool HandleTap(float x, float y);
    // The back key while presenting: closes a closable advert; always swallowed while presenting.
    bool HandleBack();
    const AdSdkSettings& Settings() const { return settings_; }

    // ---- placements (used by the SDK's placement objects) ----
    std::shared_ptr<AdSlot> CreateSlot(AdKind kind, const std::string& placement);
    // Keeps the slot loaded from now on; its events go to sink (replacing an earlier one).
    void Load(const std::shared_ptr<AdSlot>& slot, SlotSink sink);
    bool IsLoaded(const std::shared_ptr<AdSlot>& slot) const;
    // Puts a ready full-screen advert on screen; false when none is ready or something is showing.
    bool Show(const std::shared_ptr<AdSlot>& slot);
    void DestroySlot(const std::shared_ptr<AdSlot>& slot);
    // Takes the slot's ready advert for a native view; the slot loads the next one.
    std::optional<HouseCreative> TakeCreative(const std::shared_ptr<AdSlot>& slot);
    // Raises an event of the slot (native views report shows and clicks through this).
    void Emit(const std::shared_ptr<AdSlot>& slot, SlotEvent event, const std::string& detail = "");

    // Banner layout and visibility.
    void SetBanner(const std::shared_ptr<AdSlot>& slot);
    void SetBannerPosition(int position);
    void SetBannerVisible(bool visible);
    bool BannerVisible() const;

    // Native views laid over the game (ids stay valid until removed).
    uint64_t AddNativeView(const std::shared_ptr<AdSlot>& slot, const NativeView& view);
    void SetNativeViewVisible(uint64_t id, bool visible);
    void RemoveNativeView(uint64_t id);

    // Consent notice on screen (the consent object raises and lowers it).
    void SetConsentNotice(bool showing, std::function<void(bool accepted)> onAnswer = {});
    const std::filesystem::path& StorageFolder() const { return storage_; }

    // Runs fn after delay seconds of SDK time, on the user-interface thread, under the lock. Only
    // under the lock (inside Locked or a timer).
    void ScheduleLocked(double delay, std::function<void()> fn);
    // For the SDK's own objects: runs fn under the lock, then raises what it queued.
    template <class F>
    auto Locked(F&& fn) {
        std::unique_lock lock(mutex_);
        if constexpr (std::is_void_v<decltype(fn())>) {
            fn();
            FlushLocked(lock);
        } else {
            auto result = fn();
            FlushLocked(lock);
            return result;
        }
    }
    // Queue a callback for the callback thread; only under the lock (inside Locked or a timer).
    void QueueEventLocked(std::function<void()> event);

  private:
    struct Timer {
        double due;
        uint64_t seq;
        std::function<void()> fn;
    };

    void FlushLocked(std::unique_lock<std::mutex>& lock);
    void RequestLoadLocked(const std::shared_ptr<AdSlot>& slot);
    void FinishLoadLocked(const std::shared_ptr<AdSlot>& slot, uint64_t serial);
    void EmitLocked(const std::shared_ptr<AdSlot>& slot, SlotEvent event, const std::string& source = "",
                    const std::string& id = "");
    void AdvanceLocked(double seconds);
    void CloseFullScreenLocked();
    void ScheduleBannerRefreshLocked(const std::shared_ptr<AdSlot>& slot, uint64_t serial);
    double Roll();

    AdSdkSettings settings_;
    HouseAdCatalog catalog_;
    bool catalogFromAssets_ = false;
    std::filesystem::path storage_;

    mutable std::mutex mutex_;
    std::mt19937 rng_;
    double now_ = 0;
    uint64_t timerSeq_ = 0;
    std::vector<Timer> timers_;  // a min-heap on (due, seq)
    std::vector<std::function<void()>> pending_;
    uint64_t revision_ = 0;

    bool initialized_ = false;
    std::optional<RemoteConfig> config_;

    std::vector<std::shared_ptr<AdSlot>> slots_;
    std::optional<FullScreenView> fullScreen_;
    std::shared_ptr<AdSlot> showing_;
    std::shared_ptr<AdSlot> banner_;
    int bannerPosition_ = 2;
    bool bannerVisible_ = true;
    std::map<uint64_t, std::pair<std::weak_ptr<AdSlot>, NativeView>> natives_;
    uint64_t nextNativeId_ = 1;
    bool consentNotice_ = false;
    std::function<void(bool)> consentAnswer_;

    std::unique_ptr<ConfigCenter> configCenter_;
    std::unique_ptr<AdManager> adManager_;
    std::unique_ptr<ConsentManager> consent_;

    // Declared last: destroyed first, so no task runs on a half-destroyed SDK.
    std::unique_ptr<TaskThread> callbacks_;
    std::unique_ptr<TaskThread> ui_;
};

}  // namespace Platform::Ads
