/*
 * Teaches the template loader how to fill the end screen's components: for each type a reader
 * function maps property names to fields. Plain components go to the engine's registry and the two
 * pages through the form helper. Most fields are references, delivered through callbacks that
 * write straight into the component. The gift is the exception, as its reader also makes sure that
 * the object has an animator with an opening animation.
 */
#include "board/end/EndScreenComponentReaders.h"

#include "board/end/ClaimRewardUIForm.h"
#include "board/end/EndScreenUIForm.h"
#include "board/end/GiftCtrl.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateProps.h"
#include "engine/text/Text.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "settings/localization/LocalizedText.h"
#include "ui/effects/FireworkHandler.h"
#include "ui/forms/FormComponentReaders.h"
#include "ui/forms/FormHooks.h"

namespace Tarnwick {

namespace {

using Engine::TemplateProps;

// T comes from the field's own type, so changing a member's type also changes which component is
// looked for. The callback holds a reference to the field, so the component must stay at its
// address until the reference has been delivered.
template <class T>
void Ref(TemplateProps& props, const char* key, T*& field) {
    props.ComponentRef<T>(key, [&field](T* found) { field = found; });
}

// The same for fields that hold a whole object; these take no component type.
void ObjectRef(TemplateProps& props, const char* key, Engine::Object*& field) {
    props.ObjectRef(key, [&field](Engine::Object* found) { field = found; });
}

// The open gift lifts its lid and settles: the "GiftOpen" state of its animator.
void AddGiftOpenState(Engine::Animator& animator) {
    // The resting state returns an empty tween and leaves the object as it is.
    animator.AddState("Closed", [](Engine::Object&) { return Engine::Tween{}; });
    animator.AddState("GiftOpen", [](Engine::Object& object) {
        // A squash, a hop that bursts it open, then the box makes way for what it held (at 1 s).
        Engine::RectTransform& rect = object.Rect();
        // The last step of this animation leaves the gift at scale 0, so playing it again has to
        // start by restoring size and angle.
        rect.SetLocalScale({1.0f, 1.0f, 1.0f});
        rect.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        Engine::Sequence open = Engine::Sequence::Create();
        // Width and height change against each other, which reads as a soft box: 1.18 * 0.84 is
        // about 0.99 and 0.9 * 1.15 about 1.04, so the area hardly changes. The shake is joined to
        // the second step and starts with it at 0.2 s.
        open.Append(Engine::Tweens::Scale(rect, {1.18f, 0.84f, 1.0f}, 0.2f))
            .Append(Engine::Tweens::Scale(rect, {0.9f, 1.15f, 1.0f}, 0.18f))
            .Join(Engine::Tweens::ShakeRotation(rect, 0.35f, {0.0f, 0.0f, 12.0f}, 8))
            .Append(Engine::Tweens::Scale(rect, 1.05f, 0.2f).SetEase(Engine::Ease::OutBack))
            .AppendInterval(0.12f)
            .Append(Engine::Tweens::Scale(rect, 0.0f, 0.3f).SetEase(Engine::Ease::InBack));
        return Engine::Tween(open);
    });
    // The gift rests until something plays "GiftOpen".
    animator.SetDefaultState("Closed");
}

}  // namespace

// The strings are the property names used in the templates, so renaming one here means renaming it
// there too. A few differ from plain expectation: "cgRewards" is read as an object, because its
// field is one.
void EndScreenComponentReaders::Register() {
    using UI::UIForms::ClaimRewardUIForm;
    using UI::UIForms::EndScreenUIForm;

    Engine::ComponentRegistry::Register<EndSreen::GiftCtrl>(
        [](EndSreen::GiftCtrl& gift, TemplateProps& props) { Ref(props, "img", gift.img); });

    Engine::ComponentRegistry::Register<UI::FireworkHandler>(
        [](UI::FireworkHandler& handler, TemplateProps& props) { Ref(props, "Firework", handler.Firework); });

    UI::FormComponentReaders::RegisterForm<EndScreenUIForm>([](EndScreenUIForm& form, TemplateProps& props) {
        Ref(props, "cgCase1", form.cgCase1);
        Ref(props, "cgCase2", form.cgCase2);
        Ref(props, "btnNext1", form.btnNext1);
        Ref(props, "btnCollect2", form.btnCollect2);
        Ref(props, "btnNext2", form.btnNext2);
        Ref(props, "txtPercentage", form.txtPercentage);
        Ref(props, "txtCoins", form.txtCoins);
        ObjectRef(props, "coins", form.coins);
        Ref(props, "giftCtrl", form.giftCtrl);
        ObjectRef(props, "halo", form.halo);
        Ref(props, "cgGiftClose", form.cgGiftClose);
        // Not a plain Ref, because the template names an object and the form wants an animator on
        // it. The form is captured as a pointer of its own, so the callback does not lean on this
        // function's parameter.
        props.ObjectRef("giftOpen", [f = &form](Engine::Object* object) {
            // With no object found, the form's giftOpen keeps the value it had.
            if (object == nullptr) return;
            Engine::Animator* animator = object->GetComponent<Engine::Animator>();
            if (animator == nullptr) animator = object->AddComponent<Engine::Animator>();
            // A state of this name that is already there is kept, so an animator set up elsewhere
            // is not overwritten and a second pass adds nothing.
            if (!animator->HasState("GiftOpen")) AddGiftOpenState(*animator);
            f->giftOpen = animator;
        });
        ObjectRef(props, "cgRewards", form.cgRewards);
        Ref(props, "rewardNewPipeSkin", form.rewardNewPipeSkin);
        Ref(props, "rewardUndoX5", form.rewardUndoX5);
        Ref(props, "rewardAddPipeX2", form.rewardAddPipeX2);
        Ref(props, "imgRwdNewPipeSkin", form.imgRwdNewPipeSkin);
        // Without this property the form keeps the curve it was constructed with.
        if (const auto* curve = props.Raw("collectPopCurve"))
            form.collectPopCurve = Engine::AnimationCurve::FromJson(*curve);
        Ref(props, "coinBarText", form.coinBarText);
        ObjectRef(props, "coinBar", form.coinBar);
        ObjectRef(props, "coinBarCoin", form.coinBarCoin);
        Ref(props, "darkCanvas", form.darkCanvas);
        Ref(props, "txtNext", form.txtNext);
    });

    UI::FormComponentReaders::RegisterForm<ClaimRewardUIForm>(
        [](ClaimRewardUIForm& form, TemplateProps& props) {
            // These are the four fields that the form's copy constructor and RemapReferences also
            // handle. The halo's fade group is not read here, since Awake takes it from the halo
            // object; a missing reward or btnClaim is reported there as well.
            ObjectRef(props, "reward", form.reward);
            Ref(props, "btnClaim", form.btnClaim);
            ObjectRef(props, "halo", form.halo);
            Ref(props, "txtTitle", form.txtTitle);
        });
}

}  // namespace Tarnwick
