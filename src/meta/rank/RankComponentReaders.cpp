/*
 * Binds template properties to the fields of the ladder's rows, its climb animation and its four
 * screens. Register hands over one reader function per type. While a reader runs it takes plain
 * values straight away, but for references it only leaves callbacks, which fill the pointers after
 * the whole tree has been built. ReadRow, ReadRefs and ReadRect hold the patterns the readers
 * share. The quoted strings are the keys a template has to use, so a key renamed here must be
 * renamed in the templates too.
 */
#include "meta/rank/RankComponentReaders.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "meta/rank/ui/PlayerRankItem.h"
#include "meta/rank/ui/RankHelpUIForm.h"
#include "meta/rank/ui/RankItem.h"
#include "meta/rank/ui/RankRewardUIForm.h"
#include "meta/rank/ui/RankUIForm.h"
#include "meta/rank/ui/RankUpAnim.h"
#include "meta/rank/ui/RankUpAnimUIForm.h"
#include "meta/rank/ui/RankUpItem.h"
#include "meta/rank/ui/Top3RankItem.h"
#include "ui/forms/FormComponentReaders.h"

namespace Tarnwick {

namespace {

using Engine::ComponentRegistry;
using Engine::TemplateProps;
using namespace Tarnwick::UI::UIForms;

// The row fields every row view shares.
void ReadRow(RankItem& row, TemplateProps& p) {
    // Each callback keeps the row's address and runs after ReadRow has returned, so the row must
    // still exist at that address when references are resolved.
    p.ComponentRef<Engine::Text>("txtRank", [r = &row](Engine::Text* t) { r->txtRank = t; });
    p.ComponentRef<Engine::Text>("txtName", [r = &row](Engine::Text* t) { r->txtName = t; });
    p.ComponentRef<Engine::Text>("txtScore", [r = &row](Engine::Text* t) { r->txtScore = t; });
    p.ComponentRef<Engine::Image>("imgIcon", [r = &row](Engine::Image* i) { r->imgIcon = i; });
    // A plain value is read during the call, with the row's present country handed in as the
    // fallback.
    row.country = p.String("country", row.country);
}

// A list of exactly N components of type T, in order; a short or faulty list leaves the rest empty.
template <class T, std::size_t N>
void ReadRefs(TemplateProps& p, std::string_view key, std::array<T*, N>& out) {
    // References are resolved once the whole tree exists, after p itself is gone.
    p.ObjectRefList(key, [&out, name = std::string(key)](std::vector<Engine::Object*> objects) {
        // A wrong length is logged and nothing more. With N = 3 and two objects listed, slots 0
        // and 1 are filled and slot 2 keeps its old value; with four listed, the fourth is
        // ignored.
        if (objects.size() != N)
            Engine::Log::Warning("[template] rank screen: '{}' lists {} objects, expected {}", name,
                                 objects.size(), N);
        // A null object still uses up its position, so the entries after it keep their places in
        // the array.
        for (std::size_t i = 0; i < N && i < objects.size(); ++i)
            out[i] = objects[i] != nullptr ? objects[i]->GetComponent<T>() : nullptr;
    });
}

// Stores the address of the object's own rectangle, not a copy, so the pointer is good only while
// that object lives. The field itself is captured by reference and must outlive the reader call; a
// null object sets it to null.
void ReadRect(TemplateProps& p, std::string_view key, Engine::RectTransform*& out) {
    p.ObjectRef(key, [&out](Engine::Object* object) { out = object != nullptr ? &object->Rect() : nullptr; });
}

}  // namespace

void RankComponentReaders::Register() {
    using UI::FormComponentReaders;
    ComponentRegistry::Register<RankItem>([](RankItem& row, TemplateProps& p) { ReadRow(row, p); });
    // The podium row adds no property of its own, so ReadRow is its whole reader.
    ComponentRegistry::Register<Top3RankItem>([](Top3RankItem& row, TemplateProps& p) { ReadRow(row, p); });
    ComponentRegistry::Register<PlayerRankItem>([](PlayerRankItem& row, TemplateProps& p) {
        ReadRow(row, p);
        p.ComponentRef<Engine::InputField>("inputField",
                                           [r = &row](Engine::InputField* f) { r->inputField = f; });
    });
    ComponentRegistry::Register<RankUpItem>([](RankUpItem& row, TemplateProps& p) {
        ReadRow(row, p);
        p.ObjectRef("objRwd", [r = &row](Engine::Object* o) { r->objRwd = o; });
        p.ComponentRef<Engine::Text>("txtRwd", [r = &row](Engine::Text* t) { r->txtRwd = t; });
        // This flag is set while the reader runs, before objRwd and txtRwd are filled, so nothing
        // here can apply it to those objects yet.
        row.showRwd = p.Bool("showRwd", row.showRwd);
    });
    ComponentRegistry::Register<RankUpAnim>([](RankUpAnim& anim, TemplateProps& p) {
        ReadRect(p, "placeHolder", anim.placeHolder);
        ReadRect(p, "content", anim.content);
        ReadRect(p, "view", anim.view);
        ReadRect(p, "overlay", anim.overlay);
        p.ObjectRef("npcItemTemplate", [a = &anim](Engine::Object* o) { a->npcItemTemplate = o; });
        p.ObjectRef("playerItemTemplate", [a = &anim](Engine::Object* o) { a->playerItemTemplate = o; });
        // The array's declared size becomes N, so resizing it in the component also changes how
        // many objects the template must list.
        ReadRefs(p, "top3", anim.top3);
        anim.itemHeight = p.Float("itemHeight", anim.itemHeight);
    });

    FormComponentReaders::RegisterForm<RankUIForm>([](RankUIForm& form, TemplateProps& p) {
        p.ComponentRef<Engine::Button>("btnBack", [f = &form](Engine::Button* b) { f->btnBack = b; });
        p.ComponentRef<Engine::Button>("btnHelp", [f = &form](Engine::Button* b) { f->btnHelp = b; });
        ReadRefs(p, "top3", form.top3);
        // List order decides which row lands at which index, so reordering the template's list
        // reorders the rows the form sees.
        ReadRefs(p, "npcRankItems", form.npcRankItems);
        p.ComponentRef<PlayerRankItem>("playerRankItem",
                                       [f = &form](PlayerRankItem* r) { f->playerRankItem = r; });
        p.ComponentRef<Engine::Text>("txtTime", [f = &form](Engine::Text* t) { f->txtTime = t; });
    });
    FormComponentReaders::RegisterForm<RankUpAnimUIForm>([](RankUpAnimUIForm& form, TemplateProps& p) {
        p.ComponentRef<Engine::Button>("btnNext", [f = &form](Engine::Button* b) { f->btnNext = b; });
        // The form holds only the animation component; that component's own rectangles and item
        // templates come from the RankUpAnim reader above.
        p.ComponentRef<RankUpAnim>("rankUpAnim", [f = &form](RankUpAnim* a) { f->rankUpAnim = a; });
        p.ComponentRef<Engine::Text>("txtAutoSkip", [f = &form](Engine::Text* t) { f->txtAutoSkip = t; });
    });
    FormComponentReaders::RegisterForm<RankRewardUIForm>([](RankRewardUIForm& form, TemplateProps& p) {
        p.ComponentRef<Engine::Button>("btnDouble", [f = &form](Engine::Button* b) { f->btnDouble = b; });
        p.ComponentRef<Engine::Button>("btnNext", [f = &form](Engine::Button* b) { f->btnNext = b; });
        p.ComponentRef<Engine::Text>("txtRank", [f = &form](Engine::Text* t) { f->txtRank = t; });
        p.ComponentRef<Engine::Text>("txtRwd", [f = &form](Engine::Text* t) { f->txtRwd = t; });
    });
    FormComponentReaders::RegisterForm<RankHelpUIForm>([](RankHelpUIForm& form, TemplateProps& p) {
        p.ComponentRef<Engine::Button>("btnBack", [f = &form](Engine::Button* b) { f->btnBack = b; });
    });
}

}  // namespace Tarnwick
