#pragma once
// FormComponentReaders: lets templates name the form manager's components (UIManager, BackHandler,
// PopMsgHandler, UIAdaptScreenSafeArea) and set their fields. Screens register their forms with
// RegisterForm, which also reads the fade time of a FadeUIForm ("fadeTime") before the screen's own
// properties. The game calls Register once at start-up, with its other component registrations.
#include <functional>
#include <type_traits>

#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateProps.h"
#include "ui/forms/FadeUIForm.h"

namespace Tarnwick::UI {

class FormComponentReaders {
  public:
    static void Register();

    template <class T>
    static void RegisterForm(std::function<void(T&, Engine::TemplateProps&)> reader = {}) {
        Engine::ComponentRegistry::Register<T>(
            [reader = std::move(reader)](T& form, Engine::TemplateProps& props) {
                if constexpr (std::is_base_of_v<FadeUIForm, T>)
                    form.fadeTime = props.Float("fadeTime", form.fadeTime);
                if (reader) reader(form, props);
            });
    }
};

}  // namespace Tarnwick::UI
