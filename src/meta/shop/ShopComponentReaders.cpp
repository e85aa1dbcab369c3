/*
 * Connects the keys in the shop's templates to the fields of its components. Register hands over
 * one reader per concrete type, and each reader copies plain values at once and passes a setter
 * for every reference to another object or component. Fields of shared base classes are read by
 * the small helpers, which the readers call in the same order as the classes derive.
 */
#include "meta/shop/ShopComponentReaders.h"

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateProps.h"
#include "engine/text/Text.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "meta/shop/BackgroundItem.h"
#include "meta/shop/BackgroundsSvCtrl.h"
#include "meta/shop/CoinHandler.h"
#include "meta/shop/PipeItem.h"
#include "meta/shop/PipeSkinsSvCtrl.h"
#include "meta/shop/ShopLinks.h"
#include "meta/shop/ShopUIForm.h"
#include "meta/shop/ShopUtils.h"
#include "meta/shop/SkinGuideUIForm.h"
#include "ui/forms/FormComponentReaders.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick {

namespace {

using Engine::TemplateProps;
using namespace UI::UIForms;

// The setters hold the item's address rather than this function's parameter, so they stay usable
// after the reader returns, as long as the item itself stays in place.
void ReadItemBase(ItemBase& item, TemplateProps& p) {
    // The current id doubles as the default, so a template without the key leaves it unchanged.
    item.id = p.Int("id", item.id);
    p.ComponentRef<Engine::Image>("img", [i = &item](Engine::Image* c) { i->img = c; });
    p.ObjectRef("selected", [i = &item](Engine::Object* o) { i->selected = o; });
    p.ComponentRef<Engine::Button>("btn", [i = &item](Engine::Button* c) { i->btn = c; });
}

// ShopItem is abstract and has no registration of its own. A field added to it is read here once
// and so reaches both the bottle-skin and the background tiles.
void ReadShopItem(ShopItem& item, TemplateProps& p) {
    ReadItemBase(item, p);
    p.ObjectRef("locked", [i = &item](Engine::Object* o) { i->locked = o; });
}

// Both grids get their template fields from here, as neither adds one of its own.
void ReadGrid(SvCtrlBase& grid, TemplateProps& p) {
    p.ObjectRef("itemTemplate", [g = &grid](Engine::Object* o) { g->itemTemplate = o; });
    p.ObjectRef("content", [g = &grid](Engine::Object* o) { g->content = o; });
}

}  // namespace

void ShopComponentReaders::Register() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<PipeItem>([](PipeItem& item, TemplateProps& p) {
        ReadShopItem(item, p);
        p.ObjectRef("bg", [i = &item](Engine::Object* o) { i->bg = o; });
    });
    ComponentRegistry::Register<BackgroundItem>(
        [](BackgroundItem& item, TemplateProps& p) { ReadShopItem(item, p); });
    ComponentRegistry::Register<PipeSkinsSvCtrl>(
        [](PipeSkinsSvCtrl& grid, TemplateProps& p) { ReadGrid(grid, p); });
    ComponentRegistry::Register<BackgroundsSvCtrl>(
        [](BackgroundsSvCtrl& grid, TemplateProps& p) { ReadGrid(grid, p); });
    ComponentRegistry::Register<UI::CoinHandler>([](UI::CoinHandler& h, TemplateProps& p) {
        p.ObjectRef("coin", [c = &h](Engine::Object* o) { c->coin = o; });
        p.ObjectRef("coinTarget", [c = &h](Engine::Object* o) { c->coinTarget = o; });
        // The curve is a value inside the template, not a reference, so it is parsed at once.
        // Without the key the handler keeps the curve it was constructed with.
        if (const TemplateProps::Json* curve = p.Raw("coinCurve"))
            h.coinCurve = Engine::AnimationCurve::FromJson(*curve);
    });

    UI::FormComponentReaders::RegisterForm<ShopUIForm>([](ShopUIForm& f, TemplateProps& p) {
        p.ComponentRef<Engine::Button>("btnBack", [s = &f](Engine::Button* c) { s->btnBack = c; });
        p.ComponentRef<Engine::Button>("btnPipeSkins", [s = &f](Engine::Button* c) { s->btnPipeSkins = c; });
        // This key has no "n", unlike its neighbours; templates must spell it the same way or the
        // button stays unset.
        p.ComponentRef<Engine::Button>("btBackgrounds",
                                       [s = &f](Engine::Button* c) { s->btBackgrounds = c; });
        p.ComponentRef<Engine::Button>("btnRandomBuy", [s = &f](Engine::Button* c) { s->btnRandomBuy = c; });
        p.ComponentRef<Engine::Button>("btnWatchAD", [s = &f](Engine::Button* c) { s->btnWatchAD = c; });
        p.ComponentRef<Engine::Text>("txtCoinAmount", [s = &f](Engine::Text* c) { s->txtCoinAmount = c; });
        p.ComponentRef<PipeSkinsSvCtrl>("pipeSkinsCtrl",
                                        [s = &f](PipeSkinsSvCtrl* c) { s->pipeSkinsCtrl = c; });
        p.ComponentRef<BackgroundsSvCtrl>("backgroundsCtrl",
                                          [s = &f](BackgroundsSvCtrl* c) { s->backgroundsCtrl = c; });
        p.ObjectRef("selector", [s = &f](Engine::Object* o) { s->selector = o; });
        p.ObjectRef("coins", [s = &f](Engine::Object* o) { s->coins = o; });
        p.ObjectRef("lockedTip", [s = &f](Engine::Object* o) { s->lockedTip = o; });
    });
    // Keys belong to the form being read, so btnBack here does not clash with the shop screen's
    // btnBack.
    UI::FormComponentReaders::RegisterForm<SkinGuideUIForm>([](SkinGuideUIForm& f, TemplateProps& p) {
        p.ObjectRef("halo", [s = &f](Engine::Object* o) { s->halo = o; });
        p.ComponentRef<Engine::Button>("btnGo", [s = &f](Engine::Button* c) { s->btnGo = c; });
        p.ComponentRef<Engine::Button>("btnBack", [s = &f](Engine::Button* c) { s->btnBack = c; });
    });
}

}  // namespace Tarnwick
