#pragma once
// ScreenReaders: the template readers every game screen under test needs before its own (engine parts,
// text, effects, forms and the settings' components), registered in the order start-up uses.
#include "engine/template/EngineComponentReaders.h"
#include "engine/text/TextComponentReader.h"
#include "meta/review/ReviewComponentReaders.h"
#include "settings/SettingsComponentReaders.h"
#include "ui/effects/EffectComponentReaders.h"
#include "ui/forms/FormComponentReaders.h"

namespace GameTests {

class ScreenReaders {
  public:
    static void RegisterCommon() {
        Engine::RegisterEngineComponents();
        Engine::TextComponentReader::Register();
        Tarnwick::EffectComponentReaders::Register();
        Tarnwick::UI::FormComponentReaders::Register();
        Tarnwick::SettingsComponentReaders::Register();
        Tarnwick::ReviewComponentReaders::Register();
    }
};

}  // namespace GameTests
