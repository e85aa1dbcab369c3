/*
 * Connects the keys written in templates to the fields of the rating form, the star group and the
 * star row. The helpers at the top wrap the template's reference calls, each passing a setter that
 * writes the resolved component into its field. Register hands one reader per type to the
 * registries, so it has to run before templates using these types are read.
 */
#include "meta/review/ReviewComponentReaders.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/text/Text.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "meta/review/RateStartCtrl.h"
#include "meta/review/ReviewStarGroup.h"
#include "meta/review/ReviewUIForm.h"
#include "ui/effects/EmotionAnime.h"
#include "ui/forms/FormComponentReaders.h"
#include "ui/forms/FormHooks.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick {

namespace {
using Engine::ComponentRegistry;
using Engine::TemplateProps;

// The setter holds a reference to the field itself, so the component must still exist when the
// template calls it.
template <class T>
void Ref(TemplateProps& p, std::string_view key, T*& out) {
    p.ComponentRef<T>(key, [&out](T* c) { out = c; });
}

// Components of type T on the listed objects, in order; a missing one stays null.
template <class T>
void RefList(TemplateProps& p, std::string_view key, std::function<void(std::vector<T*>)> set) {
    p.ObjectRefList(key, [set = std::move(set)](std::vector<Engine::Object*> objects) {
        std::vector<T*> out;
        // Nulls are kept rather than skipped, so each position in the list still matches its
        // star's index.
        for (Engine::Object* o : objects) out.push_back(o != nullptr ? o->GetComponent<T>() : nullptr);
        set(std::move(out));
    });
}

template <class T>
void RefArray(TemplateProps& p, std::string_view key, std::array<T*, 5>& out) {
    // The key is copied into a string because the view's text may be gone by the time the warning
    // is written.
    RefList<T>(p, key, [&out, name = std::string(key)](std::vector<T*> list) {
        if (list.size() != out.size())
            Engine::Log::Warning("[template] rating prompt: '{}' lists {} objects, expected 5", name,
                                 list.size());
        // All five slots are written whatever the list's length: 3 objects leave slots 3 and 4
        // null, and of 7 only the first five are used.
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = i < list.size() ? list[i] : nullptr;
    });
}
}  // namespace

void ReviewComponentReaders::Register() {
    using namespace Tarnwick::UI::UIForms;
    using namespace Tarnwick::UI::UIComponents;
    // The key strings are what templates refer to, so a field can be renamed freely but its key
    // cannot without changing the templates.
    UI::FormComponentReaders::RegisterForm<ReviewUIForm>([](ReviewUIForm& f, TemplateProps& p) {
        RefArray<Engine::Image>(p, "starImgs", f.starImgs);
        RefArray<Engine::Button>(p, "starBtns", f.starBtns);
        // This field is a plain object, not a component, so it is set directly without the Ref
        // helper.
        p.ObjectRef("divideImage", [c = &f](Engine::Object* o) { c->divideImage = o; });
        Ref(p, "cancelBtn", f.cancelBtn);
        Ref(p, "feedBackBtn", f.feedBackBtn);
        Ref(p, "txttitle", f.txttitle);
        Ref(p, "txtcontent", f.txtcontent);
        Ref(p, "txtcancel", f.txtcancel);
        Ref(p, "txtfeedback", f.txtfeedback);
        Ref(p, "starsCanvasGroup", f.starsCanvasGroup);
        Ref(p, "emotionAnime", f.emotionAnime);
    });
    ComponentRegistry::Register<ReviewStarGroup>([](ReviewStarGroup& g, TemplateProps& p) {
        // Stars and animators go into vectors of whatever length the template lists, with no check
        // for five; the two lists should be in the same order, as each star has its own animator.
        RefList<Engine::Button>(p, "stars",
                                [c = &g](std::vector<Engine::Button*> l) { c->stars = std::move(l); });
        RefList<Engine::Animator>(
            p, "animators", [c = &g](std::vector<Engine::Animator*> l) { c->animators = std::move(l); });
    });
    ComponentRegistry::Register<RateStartCtrl>([](RateStartCtrl& r, TemplateProps& p) {
        Ref(p, "Star_1", r.Star_1);
        Ref(p, "Star_2", r.Star_2);
        Ref(p, "Star_3", r.Star_3);
        Ref(p, "Star_4", r.Star_4);
        Ref(p, "Star_5", r.Star_5);
    });
}

}  // namespace Tarnwick
