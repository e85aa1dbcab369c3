#pragma once
// GameContext: the services game code reaches, in one object: adverts, analytics, sound and vibration,
// the language's texts and the device. Start-up installs the game's own (Manager::LiveContext, over
// the real managers); a test installs fakes for what it watches, for as long as a Scope lives. A
// service no context names is harmless: no advert is ready, nothing is reported or heard, a text is
// its key, the display is the reference screen.
#include <functional>
#include <memory>

#include "context/IAds.h"
#include "context/IAnalytics.h"
#include "context/IAudio.h"
#include "context/IDevice.h"
#include "context/ITexts.h"

namespace Nimbrel {
class INimbrelClient;
}

namespace Tarnwick {

class GameContext {
  public:
    // Each null one is the harmless default. The context does not own them.
    IAds* ads = nullptr;
    IAnalytics* analytics = nullptr;
    IAudio* audio = nullptr;
    ITexts* texts = nullptr;
    IDevice* device = nullptr;
    // Makes the advertising SDK's client when the ad manager is made; empty, or answering null: the
    // real client.
    std::function<std::unique_ptr<Nimbrel::INimbrelClient>()> makeAdClient;

    // The services of the installed context.
    static IAds& Ads();
    static IAnalytics& Analytics();
    static IAudio& Audio();
    static ITexts& Texts();
    static IDevice& Device();
    static const GameContext& Current();

    // For the rest of the run (start-up).
    static void Install(GameContext context);

    // Installs a context while it lives and puts the previous one back after it (tests).
    class Scope;
};

class GameContext::Scope {
  public:
    explicit Scope(GameContext context);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

  private:
    GameContext previous_;
};

}  // namespace Tarnwick
