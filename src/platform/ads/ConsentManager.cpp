/*
 * Decides at start whether the consent notice must be shown, and keeps the player's answer in
 * memory and in consent.json. onCreate uses a known answer first, then the debug geography, then
 * Required; only if all three leave the question open does it show the notice, whose callback
 * stores the choice. The cached answer and the debug switches are shared between threads and are
 * touched under the SDK's lock.
 */
#include "platform/ads/ConsentManager.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/ads/AdSdk.h"
#include "platform/device/Locale.h"
#include "platform/device/Log.h"

namespace Platform::Ads {

ConsentManager::ConsentManager(AdSdk& sdk) : sdk_(sdk) {}

const char* ConsentManager::AnswerName(Answer answer) {
    switch (answer) {
        case Answer::Accepted:
            return "accepted";
        case Answer::Declined:
            return "declined";
        case Answer::NotRequired:
            return "not_required";
        default:
            return "unknown";
    }
}

// An empty path means there is no storage folder; the answer then lives in memory only, and
// callers must check for it before touching the disk.
std::filesystem::path ConsentManager::StorePath() const {
    return sdk_.StorageFolder().empty() ? std::filesystem::path() : sdk_.StorageFolder() / "consent.json";
}

ConsentManager::Answer ConsentManager::LoadStored() const {
    const auto path = StorePath();
    if (path.empty()) return Answer::Unknown;
    std::ifstream in(path);
    if (!in) return Answer::Unknown;
    // Parsing with exceptions off gives a discarded value for malformed text. That is not an
    // object, so it ends in the warning below and counts as unanswered.
    const auto j = nlohmann::json::parse(in, nullptr, false);
    const std::string value = j.is_object() ? j.value("answer", std::string()) : std::string();
    if (value == "accepted") return Answer::Accepted;
    if (value == "declined") return Answer::Declined;
    if (value == "not_required") return Answer::NotRequired;
    Log::Warning("consent: " + path.string() + " is damaged, asking again");
    return Answer::Unknown;
}

void ConsentManager::Store(Answer answer) {
    // The cache is set before the file is written, so the choice holds for this run even when the
    // disk write fails.
    sdk_.Locked([&] { answer_ = answer; });
    const auto path = StorePath();
    if (path.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // The text goes to a temporary file that is then renamed over the real one, so a crash midway
    // leaves the previous answer intact instead of half a file.
    const auto temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << nlohmann::json{{"answer", AnswerName(answer)}}.dump() << '\n';
        if (!out) {
            Log::Error("consent: cannot write " + temp);
            return;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) Log::Error("consent: cannot store the answer: " + ec.message());
}

ConsentManager::Answer ConsentManager::CurrentAnswer() const {
    return sdk_.Locked([&] { return CurrentAnswerLocked(); });
}

ConsentManager::Answer ConsentManager::CurrentAnswerLocked() const {
    // Reads the file on first use only. Unknown is cached too, so a missing file is not looked for
    // again. The lock must already be held, as this writes the mutable cache.
    if (!answer_) answer_ = LoadStored();
    return *answer_;
}

void ConsentManager::onCreate() {
    const Answer stored = CurrentAnswer();
    // A stored answer wins over the debug geography, so a developer has to call reset before
    // testing another one.
    if (stored != Answer::Unknown) {
        Log::Info(std::string("consent: ") + AnswerName(stored) +
                  (stored == Answer::Accepted ? " (personalised adverts)" : " (non-personalised adverts)"));
        return;
    }
    const bool outside = sdk_.Locked([&] { return debug_ && geography_ == GeographyOutsideRegion; });
    if (outside) {
        Store(Answer::NotRequired);
        Log::Info("consent: not required here (non-personalised adverts)");
        return;
    }
    if (!Required()) {
        // Not stored: a later start in a region that requires the notice asks then.
        Log::Info("consent: not required here (non-personalised adverts)");
        return;
    }
    Log::Info("consent: asking");
    sdk_.SetConsentNotice(true, [this](bool accepted) {
        Store(accepted ? Answer::Accepted : Answer::Declined);
        Log::Info(accepted ? "consent: accepted (personalised adverts)"
                           : "consent: declined (non-personalised adverts)");
    });
}

bool ConsentManager::Required() const {
    // The debug geography counts only while debug is on, and it overrides both the settings and
    // the phone's country.
    if (sdk_.Locked([&] { return debug_ && geography_ == GeographyInRegion; })) return true;
    const AdSdkSettings& settings = sdk_.Settings();
    if (settings.consentEverywhere) return true;
    const std::string country = Locale::Country();
    // An unknown country counts as not requiring the notice, unless consentEverywhere has already
    // said yes.
    return !country.empty() && std::find(settings.consentRegions.begin(), settings.consentRegions.end(),
                                         country) != settings.consentRegions.end();
}

void ConsentManager::setDebug(bool debug) {
    sdk_.Locked([&] { debug_ = debug; });
}

void ConsentManager::addTestDeviceId(const std::string& id) {
    sdk_.Locked([&] { testDevices_.push_back(id); });
}

void ConsentManager::setDebugGeography(int geography) {
    sdk_.Locked([&] { geography_ = geography; });
}

void ConsentManager::reset() {
    // Set to Unknown rather than emptied: an empty cache would make the next read go back to the
    // file, which is removed only afterwards.
    sdk_.Locked([&] { answer_ = Answer::Unknown; });
    std::error_code ec;
    if (const auto path = StorePath(); !path.empty()) std::filesystem::remove(path, ec);
}

}  // namespace Platform::Ads
