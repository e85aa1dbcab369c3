/*
 * Tells the template system how to fill the daily challenge's components and forms. Register hands
 * over one reader per type; a reader later gets an instance with its template properties and ties
 * each key to a field. Links to components and objects are delivered through setters that write
 * into the field, while pictures and colours are read on the spot. Keys are plain strings that
 * must match the template exactly: the compiler checks the field but not the key, so renaming one
 * means changing the templates too.
 */
#include "meta/daily/DailyComponentReaders.h"

#include <vector>

#include "data/DataManager.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateProps.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "meta/daily/ui/CalendarCtrl.h"
#include "meta/daily/ui/CalendarDay.h"
#include "meta/daily/ui/DailyChallengeCalendarUIForm.h"
#include "meta/daily/ui/DailyChallengeEndScreenUIForm.h"
#include "meta/daily/ui/DailyChallengeLoseUIForm.h"
#include "meta/daily/ui/DailyChallengeReviveUIForm.h"
#include "meta/daily/ui/DailyChallengeTrophyInfoUIForm.h"
#include "meta/daily/ui/ProgressBarCtrl.h"
#include "meta/daily/ui/TrophiesCtrl.h"
#include "settings/localization/LocalizedText.h"
#include "ui/effects/Text2DOutline.h"
#include "ui/forms/FormComponentReaders.h"
#include "ui/forms/FormHooks.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick {

namespace {

using Engine::TemplateProps;
using namespace UI::UIForms;

// T comes from the field's own type, so changing a field's type also changes which component is
// looked for. The setter holds a reference to the field, not a copy, so pass only members of the
// component being filled: a local of the reader could be gone by the time the setter is called.
template <class T>
void Ref(TemplateProps& props, const char* key, T*& field) {
    props.ComponentRef<T>(key, [&field](T* found) { field = found; });
}

// The same for a link to a whole object; the reference to the field carries the same lifetime
// rule.
void ObjectRef(TemplateProps& props, const char* key, Engine::Object*& field) {
    props.ObjectRef(key, [&field](Engine::Object* found) { field = found; });
}

// Writes only when a picture was found, so a missing one leaves the field's earlier value in
// place. The two helpers above store whatever pointer they are handed.
void SpriteRef(TemplateProps& props, const char* key, std::shared_ptr<Engine::Sprite>& field) {
    if (auto sprite = props.SpriteRef(key)) field = std::move(sprite);
}

}  // namespace

// The order of the registrations carries no meaning, since each names a different type. A new
// daily component or form needs its own entry here for its fields to be filled.
void DailyComponentReaders::Register() {
    Engine::ComponentRegistry::Register<CalendarDay>([](CalendarDay& day, TemplateProps& props) {
        Ref(props, "imgBox", day.imgBox);
        Ref(props, "imgSelect", day.imgSelect);
        Ref(props, "imgCrown", day.imgCrown);
        Ref(props, "text", day.text);
        SpriteRef(props, "unlocked", day.unlocked);
        SpriteRef(props, "locked", day.locked);
        Ref(props, "cg", day.cg);
        Ref(props, "cgSelect", day.cgSelect);
        Ref(props, "cgCrown", day.cgCrown);
        Ref(props, "outline", day.outline);
        Ref(props, "Btn", day.Btn);
        // The present colour is passed in as the fallback, so a template without this key keeps
        // the default set in the class.
        day.numberColor = props.ColorValue("numberColor", day.numberColor);
    });
    // Both fields are whole objects and not components, hence ObjectRef: the grid gets at their
    // components itself.
    Engine::ComponentRegistry::Register<CalendarCtrl>([](CalendarCtrl& grid, TemplateProps& props) {
        ObjectRef(props, "dayTemplate", grid.dayTemplate);
        ObjectRef(props, "weekdayRow", grid.weekdayRow);
    });
    // Three parallel sets, B, S and G, each with a text, a canvas group, an image and a button,
    // plus the shared bar. A key paired with another set's field of the same type would still
    // compile, so check the last letter on both sides.
    Engine::ComponentRegistry::Register<ProgressBarCtrl>([](ProgressBarCtrl& bar, TemplateProps& props) {
        ObjectRef(props, "bar", bar.bar);
        Ref(props, "txtB", bar.txtB);
        Ref(props, "txtS", bar.txtS);
        Ref(props, "txtG", bar.txtG);
        Ref(props, "cgB", bar.cgB);
        Ref(props, "cgS", bar.cgS);
        Ref(props, "cgG", bar.cgG);
        Ref(props, "imgB", bar.imgB);
        Ref(props, "imgS", bar.imgS);
        Ref(props, "imgG", bar.imgG);
        Ref(props, "btnB", bar.btnB);
        Ref(props, "btnS", bar.btnS);
        Ref(props, "btnG", bar.btnG);
    });
    // These keys also occur in the progress bar's reader. They do not clash, because each reader
    // is given its own properties.
    Engine::ComponentRegistry::Register<TrophiesCtrl>([](TrophiesCtrl& trophies, TemplateProps& props) {
        Ref(props, "txtB", trophies.txtB);
        Ref(props, "txtS", trophies.txtS);
        Ref(props, "txtG", trophies.txtG);
    });

    // Forms go through RegisterForm instead of the registry directly; the readers themselves work
    // the same way.
    UI::FormComponentReaders::RegisterForm<DailyChallengeCalendarUIForm>(
        [](DailyChallengeCalendarUIForm& form, TemplateProps& props) {
            Ref(props, "btnBack", form.btnBack);
            Ref(props, "btnStart", form.btnStart);
            Ref(props, "btnUnlock", form.btnUnlock);
            Ref(props, "btnChallenges", form.btnChallenges);
            Ref(props, "btnTrophies", form.btnTrophies);
            ObjectRef(props, "selector", form.selector);
            ObjectRef(props, "pgChllenges", form.pgChllenges);
            ObjectRef(props, "pgTrophies", form.pgTrophies);
            Ref(props, "txtChallenges", form.txtChallenges);
            Ref(props, "txtTrophies", form.txtTrophies);
            Ref(props, "txtDate", form.txtDate);
            Ref(props, "txtWins", form.txtWins);
            Ref(props, "txtCrown", form.txtCrown);
            // The form only links to its three controls here. Their inner fields are filled by the
            // readers registered for those types above, so a new field of a control belongs there
            // and not in this list.
            Ref(props, "calendarCtrl", form.calendarCtrl);
            Ref(props, "progressBarCtrl", form.progressBarCtrl);
            Ref(props, "trophiesCtrl", form.trophiesCtrl);
        });

    UI::FormComponentReaders::RegisterForm<DailyChallengeTrophyInfoUIForm>(
        [](DailyChallengeTrophyInfoUIForm& form, TemplateProps& props) {
            Ref(props, "btnBack", form.btnBack);
            Ref(props, "img", form.img);
            Ref(props, "txtAmount", form.txtAmount);
            Ref(props, "txtDesc", form.txtDesc);
            // Cleared first so that reading into the same form again replaces the list instead of
            // adding to it. It also means a template without "sprites" leaves the list empty.
            form.sprites.clear();
            // A list of pictures has no helper of its own, so the raw value is read here; a
            // missing key or a value that is not an array is passed over without a warning.
            if (const auto* list = props.Raw("sprites"); list != nullptr && list->is_array()) {
                for (const auto& name : *list) {
                    // An entry that is not a string is not looked up at all; it becomes null and
                    // takes the same path as a name that cannot be loaded.
                    auto sprite = name.is_string()
                                      ? Engine::AssetUtils::LoadAsset<Engine::Sprite>(name.get<std::string>())
                                      : nullptr;
                    if (sprite == nullptr)
                        Engine::Log::Warning("DailyChallengeTrophyInfoUIForm: unknown reward picture {}",
                                             name.dump());
                    // A failed entry is still added, as null, to keep the later ones at their
                    // places: for a good name, the number 5 and another good name, the list holds
                    // picture, null, picture, and the last stays at index 2. Code using the list
                    // has to expect null.
                    form.sprites.push_back(std::move(sprite));
                }
            }
        });

    // The widest of the readers: it links the trophy part, the reward part and the coin bar of one
    // form. The fields do not depend on each other, so the lines may be reordered freely.
    UI::FormComponentReaders::RegisterForm<DailyChallengeEndScreenUIForm>(
        [](DailyChallengeEndScreenUIForm& form, TemplateProps& props) {
            Ref(props, "trophyCg", form.trophyCg);
            Ref(props, "rewardsCg", form.rewardsCg);
            Ref(props, "btnNext", form.btnNext);
            Ref(props, "btnCollect", form.btnCollect);
            Ref(props, "percentage", form.percentage);
            Ref(props, "coinsText", form.coinsText);
            Ref(props, "coinBarText", form.coinBarText);
            ObjectRef(props, "coins", form.coins);
            ObjectRef(props, "coinBar", form.coinBar);
            ObjectRef(props, "coinBarCoin", form.coinBarCoin);
            ObjectRef(props, "halo", form.halo);
            // One entry for each kind of reward. The 500 and 1000 coin rewards have no fields of
            // their own and share rewardCoins; the item pictures and the amount text are linked
            // separately.
            Ref(props, "rewardNewPipeSkin", form.rewardNewPipeSkin);
            Ref(props, "rewardCoins", form.rewardCoins);
            Ref(props, "rewardAddPipeX2", form.rewardAddPipeX2);
            Ref(props, "rewardNewBackgournd", form.rewardNewBackgournd);
            Ref(props, "imgRwdSkin", form.imgRwdSkin);
            Ref(props, "imgRwdBackground", form.imgRwdBackground);
            Ref(props, "darkCanvas", form.darkCanvas);
            Ref(props, "trophy", form.trophy);
            Ref(props, "trophyGhost", form.trophyGhost);
            Ref(props, "txtProgress", form.txtProgress);
            // These three are loaded while the template is read, not linked by a setter, and a
            // picture that is not found leaves its field as it was.
            SpriteRef(props, "sBronze", form.sBronze);
            SpriteRef(props, "sSilver", form.sSilver);
            SpriteRef(props, "sGolden", form.sGolden);
            Ref(props, "txtNext", form.txtNext);
            Ref(props, "txtRwdCoins", form.txtRwdCoins);
        });

    // This form and the lose form below link just two buttons and two texts each. Both use the key
    // "title", and each reader fills only its own form's field.
    UI::FormComponentReaders::RegisterForm<DailyChallengeReviveUIForm>(
        [](DailyChallengeReviveUIForm& form, TemplateProps& props) {
            Ref(props, "btnNo", form.btnNo);
            Ref(props, "btnYes", form.btnYes);
            Ref(props, "title", form.title);
            Ref(props, "subtitle", form.subtitle);
        });

    UI::FormComponentReaders::RegisterForm<DailyChallengeLoseUIForm>(
        [](DailyChallengeLoseUIForm& form, TemplateProps& props) {
            Ref(props, "btnRestart", form.btnRestart);
            Ref(props, "btnBack", form.btnBack);
            Ref(props, "title", form.title);
            Ref(props, "txtReason", form.txtReason);
        });
}

}  // namespace Tarnwick
