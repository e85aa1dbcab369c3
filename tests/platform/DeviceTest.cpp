// The phone's services on the desktop: locale, mail, share, web page, store review, toast.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "platform/device/Locale.h"
#include "platform/device/Log.h"
#include "platform/device/MailComposer.h"
#include "platform/device/OutsideApps.h"
#include "platform/device/ProcessLauncher.h"
#include "platform/device/ShareSheet.h"
#include "platform/device/StoreReview.h"
#include "platform/device/Toast.h"
#include "platform/device/WebPage.h"

using namespace Platform;

// The encoding after a dot and the modifier after @ are dropped, and the country comes out in
// capitals: "de-at" gives de and AT. A script such as Hant is skipped and isn't taken for a
// country, while the numeric region 419 is one. C, POSIX and malformed text name no language.
TEST(Device, LocaleTextsParse) {
    struct Case {
        const char* text;
        const char* language;
        const char* country;
    };
    for (const Case c :
         {Case{"pt_BR.UTF-8", "pt", "BR"}, Case{"id_ID", "id", "ID"}, Case{"de-at", "de", "AT"},
          Case{"sr_RS@latin", "sr", "RS"}, Case{"fr", "fr", ""}, Case{"C.UTF-8", "", ""},
          Case{"POSIX", "", ""}, Case{"../../x_y", "", ""}, Case{"zh-Hant-TW", "zh", "TW"},
          Case{"zh_Hans", "zh", ""}, Case{"es-419", "es", "419"}}) {
        // Fresh strings for each case, so a value left from the one before can't pass for a
        // result.
        std::string l, k;
        Locale::Parse(c.text, l, k);
        EXPECT_EQ(l, c.language) << c.text;
        EXPECT_EQ(k, c.country) << c.text;
    }
}

TEST(Device, LocaleOverridesWinOverTheEnvironment) {
    ::setenv("LANGUAGE", "de", 1);
    ::setenv("LC_ALL", "", 1);
    ::setenv("LC_MESSAGES", "", 1);
    ::setenv("LANG", "de_AT.UTF-8", 1);
    // Overrides are shared by the whole process, so each locale test first clears what another may
    // have set.
    Locale::SetOverrides("", "");
    EXPECT_EQ(Locale::Language(), "de");
    EXPECT_EQ(Locale::Country(), "AT") << "LANGUAGE had no country: the next variable gives it";
    // Both values are given in the wrong case and come out normalised, as id and ID.
    Locale::SetOverrides("ID", "id");
    EXPECT_EQ(Locale::Language(), "id");
    EXPECT_EQ(Locale::Country(), "ID");
    Locale::SetOverrides("zh-Hant", "");
    // An override replaces the whole list of preferences: the de from the environment no longer
    // appears. The script is kept here, in the middle field of the tag.
    EXPECT_EQ(Locale::Preferred(), (std::vector<Locale::Tag>{{"zh", "Hant", ""}}));
    EXPECT_EQ(Locale::Country(), "AT") << "a --lang without a country keeps the environment's";
    Locale::SetOverrides("", "");
    ::unsetenv("LANGUAGE");
    ::unsetenv("LANG");
}

// LC_ALL, each entry of LANGUAGE, LC_MESSAGES, LANG: the first that names a language leads.
TEST(Device, LocaleReadsTheEnvironmentInTheUsualOrder) {
    Locale::SetOverrides("", "");
    ::setenv("LC_ALL", "", 1);
    ::setenv("LANGUAGE", "de:en_GB", 1);
    ::setenv("LC_MESSAGES", "C", 1);
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    // The empty LC_ALL and the C in LC_MESSAGES add no entry, and LANGUAGE gives one for each of
    // its parts.
    EXPECT_EQ(Locale::Preferred(),
              (std::vector<Locale::Tag>{{"de", "", ""}, {"en", "", "GB"}, {"fr", "", "FR"}}));
    EXPECT_EQ(Locale::Language(), "de");
    // Language and country are looked up separately: de comes first but has no country, so the GB
    // of the second entry is used.
    EXPECT_EQ(Locale::Country(), "GB");
    ::setenv("LC_ALL", "it_IT.UTF-8", 1);
    // Once LC_ALL names a language it goes ahead of LANGUAGE, without any reset in between: the
    // environment is read again.
    EXPECT_EQ(Locale::Language(), "it");
    EXPECT_EQ(Locale::Country(), "IT");
    for (const char* name : {"LC_ALL", "LANGUAGE", "LC_MESSAGES", "LANG"}) ::unsetenv(name);
    // With none of the four variables set, the language falls back to English.
    EXPECT_EQ(Locale::Language(), "en");
}

TEST(Device, MailGoesToXdgOpenAsOneEncodedArgument) {
    Log::SetConsoleEnabled(false);
    // Launches are only noted down, not carried out. The switch and the list are shared by the
    // process, hence the clearing first and the reset at the end.
    ProcessLauncher::SetRecordOnly(true);
    ProcessLauncher::ClearLaunched();
    ASSERT_TRUE(
        MailComposer::Compose("help@drovak.example", "Feedback - Drovak", "a b&cc=x@y; $(rm -rf ~)\n"));
    const auto launched = ProcessLauncher::Launched();
    ASSERT_EQ(launched.size(), 1u);
    // The whole address is a single argument, and the & and = of the body are escaped; left plain,
    // "&cc=x@y" would become a field of its own and add a recipient.
    EXPECT_EQ(launched[0],
              (std::vector<std::string>{"xdg-open",
                                        "mailto:help@drovak.example?subject=Feedback%20-%20Drovak&body="
                                        "a%20b%26cc%3Dx%40y%3B%20%24%28rm%20-rf%20~%29%0A"}));
    for (const char* bad : {"", "nobody", "a@b@c", "x@y?cc=z@w", "x@y\nBcc: z", "a b@c"})
        EXPECT_FALSE(MailComposer::Compose(bad, "s", "b")) << bad;
    // Still the one launch from above: a refused address is turned down before anything is
    // started.
    EXPECT_EQ(ProcessLauncher::Launched().size(), 1u);
    ProcessLauncher::SetRecordOnly(false);
}

// What the game hears when the desktop has no program for an action, on the main thread.
struct Notices {
    std::vector<std::string> heard;
    // The notice captures this, so the object must stay where it is and take the notice out again
    // in its destructor.
    Notices() {
        ProcessLauncher::DeliverOutcomes();  // what earlier tests' helpers left, unheard
        OutsideApps::SetNotice([this](OutsideApps::Action action, const std::string& copied) {
            heard.push_back(std::string(OutsideApps::ActionName(action)) +
                            (copied.empty() ? "" : " " + copied));
        });
    }
    ~Notices() {
        OutsideApps::SetNotice({});
        OutsideApps::SetOpener("xdg-open");
    }
    // Delivers what the opener left for the main thread until n notices came (a minute at most: a
    // loaded machine may be slow to start and reap the helper).
    bool Await(size_t n) {
        // n counts everything heard so far, not just new notices: after one "mail", Await(3) waits
        // for two more. It has to run on the main thread, as it delivers the outcomes itself.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (heard.size() < n && std::chrono::steady_clock::now() < deadline) {
            ProcessLauncher::DeliverOutcomes();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return heard.size() >= n;
    }
};

TEST(Device, ShareKeepsTheTextAndSaysThereIsNoChooser) {
    Log::SetConsoleEnabled(false);
    Notices notices;
    // No video in this test, so no clipboard either: the notice says nothing was copied.
    EXPECT_FALSE(ShareSheet::Share("Pour with me! https://store.example/app?id=org.drovak.game"));
    EXPECT_EQ(ShareSheet::LastShared(), "Pour with me! https://store.example/app?id=org.drovak.game");
    // There is no Await here, so the notice must have been given by the time Share returns.
    EXPECT_EQ(notices.heard, (std::vector<std::string>{"share"}));
}

TEST(Device, AnOpenerThatFindsNoProgramIsHeardOnTheMainThreadOnce) {
    Log::SetConsoleEnabled(false);
    ProcessLauncher::SetRecordOnly(false);
    WebPage::SetRecordOnly(false);
    Notices notices;
    OutsideApps::SetOpener("true");  // a handler was found
    EXPECT_TRUE(MailComposer::Compose("help@drovak.example", "s", ""));
    // Compose still returns true, since the helper did start; its failing exit status is only
    // known later and arrives as a notice.
    OutsideApps::SetOpener("false");  // xdg-open's status when nothing can open the address
    EXPECT_TRUE(MailComposer::Compose("help@drovak.example", "s", ""));
    ASSERT_TRUE(notices.Await(1));
    EXPECT_EQ(notices.heard, (std::vector<std::string>{"mail"})) << "nothing came from the started one";

    // No opener at all; and the store page tried twice for one tap is told once.
    OutsideApps::SetOpener("/nonexistent/xdg-open");
    EXPECT_FALSE(WebPage::Open("https://drovak.example/privacy"));
    EXPECT_FALSE(WebPage::Open("https://store.example/details", OutsideApps::Action::StorePage));
    EXPECT_FALSE(WebPage::Open("https://store.example/details", OutsideApps::Action::StorePage));
    ASSERT_TRUE(notices.Await(3));
    // One more delivery after the third notice, so that a second "store page" would show up in the
    // list and fail the comparison.
    ProcessLauncher::DeliverOutcomes();
    EXPECT_EQ(notices.heard, (std::vector<std::string>{"mail", "web page", "store page"}));
}

TEST(Device, WebPagesOpenOnlyWebAddresses) {
    Log::SetConsoleEnabled(false);
    WebPage::SetRecordOnly(true);
    EXPECT_TRUE(WebPage::Open("https://drovak.example/privacy"));
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://x y", "", "--help"})
        EXPECT_FALSE(WebPage::Open(bad)) << bad;
    // The refused addresses must not replace the last one that was opened.
    EXPECT_EQ(WebPage::LastOpened(), "https://drovak.example/privacy");
    WebPage::SetRecordOnly(false);
}

TEST(Device, ReviewFlowRequestThenLaunchOpensTheStorePageOnce) {
    Log::SetConsoleEnabled(false);
    WebPage::SetRecordOnly(true);
    StoreReview::SetStorePage("https://store.example/details?id=org.drovak.game");
    auto request = StoreReview::RequestReviewFlow();
    request->Wait();
    // Both are asserted because the result is dereferenced for the launch.
    ASSERT_EQ(request->Error(), ReviewErrorCode::NoError);
    ASSERT_TRUE(request->Result());
    auto launch = StoreReview::LaunchReviewFlow(*request->Result());
    launch->Wait();
    EXPECT_EQ(launch->Error(), ReviewErrorCode::NoError);
    EXPECT_EQ(WebPage::LastOpened(), "https://store.example/details?id=org.drovak.game");
    // The same result is passed a second time, and a new operation reports the refusal.
    auto again = StoreReview::LaunchReviewFlow(*request->Result());
    again->Wait();
    EXPECT_EQ(again->Error(), ReviewErrorCode::InvalidRequest) << "review info is good for one launch";

    StoreReview::SetAvailable(false);
    auto refused = StoreReview::RequestReviewFlow();
    refused->Wait();
    EXPECT_EQ(refused->Error(), ReviewErrorCode::ServiceUnavailable);
    EXPECT_FALSE(refused->Result());
    // Availability is shared by the process; left off, it would make later review requests fail.
    StoreReview::SetAvailable(true);
    WebPage::SetRecordOnly(false);
}

// A player who gives five stars and quits at once: the launches still under way finish before the
// program's globals go (they once met freed ones and ended the exit in a heap abort).
TEST(Device, ReviewLaunchesUnderWayAtExitFinishFirst) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            WebPage::SetRecordOnly(true);
            StoreReview::SetStorePage("https://store.example/review");
            std::vector<std::shared_ptr<StoreReview::RequestOperation>> requests;
            for (int i = 0; i < 40; ++i) requests.push_back(StoreReview::RequestReviewFlow());
            for (auto& request : requests) {
                request->Wait();
                // Only the request is waited for. The launch is dropped at once, so many may still
                // be running when std::exit begins; the pattern wants the output of all 40.
                StoreReview::LaunchReviewFlow(*request->Result());
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0), "(web page: https://store.example/review\n){40}");
}

TEST(Device, ToastsShowOneAtATimeForTheirDuration) {
    Toast& t = Toast::Instance();
    t.Clear();
    t.Show("one", 2.0);
    t.Show("two", 1.0);
    EXPECT_EQ(t.Current()->text, "one");
    t.Advance(1.0);
    EXPECT_DOUBLE_EQ(t.Current()->alpha, 1.0);
    // The first toast ends at 2.0 of the 2.5 now passed, and the 0.5 left over counts for the
    // second. With the 0.6 below that makes 1.1, past its duration of 1.0; without the carry-over
    // it would still be showing.
    t.Advance(1.5);
    EXPECT_EQ(t.Current()->text, "two");
    t.Advance(0.6);
    EXPECT_FALSE(t.Current());
}
