#pragma once
// ConsentManager: the SDK's consent object. At the first start where the SDK's settings require
// consent (the phone's country among "consentRegions", or "consentEverywhere") it shows a one-time
// consent notice (accept or decline personalised adverts) and stores the answer beside the player's
// data; later starts read it. Declining makes every request non-personalised (our house adverts never are
// personal, but the choice is kept and reported all the same). Debug switches let a developer test
// the notice: a debug geography outside the consent region skips it; reset forgets the answer.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Ads {

class AdSdk;

class ConsentManager {
  public:
    enum class Answer { Unknown, Accepted, Declined, NotRequired };
    // setDebugGeography values.
    static constexpr int GeographyDisabled = 0;
    static constexpr int GeographyInRegion = 1;
    static constexpr int GeographyOutsideRegion = 2;

    explicit ConsentManager(AdSdk& sdk);

    // Shows the notice when no answer is stored (and one is needed); otherwise only reports the answer.
    void onCreate();
    void setDebug(bool debug);
    void addTestDeviceId(const std::string& id);
    void setDebugGeography(int geography);
    // Forgets the stored answer; the next onCreate asks again.
    void reset();

    Answer CurrentAnswer() const;
    // The same, for the SDK while it holds its lock.
    Answer CurrentAnswerLocked() const;
    bool Personalised() const { return CurrentAnswer() == Answer::Accepted; }
    std::filesystem::path StorePath() const;
    static const char* AnswerName(Answer answer);

    // The notice is needed where the player is (the settings, or a developer's debug geography).
    bool Required() const;

  private:
    void Store(Answer answer);
    Answer LoadStored() const;

    AdSdk& sdk_;
    bool debug_ = false;
    int geography_ = GeographyDisabled;
    std::vector<std::string> testDevices_;
    mutable std::optional<Answer> answer_;
};

}  // namespace Platform::Ads
