/*
 * Implements the scene tree node: building, looking up, reordering, waking, copying and freeing
 * objects. Each object owns its components and children, while the scene holds the roots, so every
 * change of parent goes through either the parent's child list or the scene's root list. Activity
 * is a cached product of an object's own flag and its parent's state, and UpdateActiveInHierarchy
 * pushes changes down the tree, waking or disabling components through the scene. Copying first
 * builds a sleeping tree, then redirects references, and only then wakes it. Static version
 * counters are raised along the way so that caches elsewhere can notice changes.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Engine {

Object::Object(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), token_(Lifetime::Acquire()), rect_(*this) {
    // Paired with the decrement in the destructor. Construction alone links the object to no
    // parent and no root list; Create and Instantiate do that.
    ++scene_->objectCount_;
    ++structureVersion_;
}

Object::~Object() {
    // Deletes the whole subtree depth first, children before this object's own components. It does
    // not remove this object from its parent's list or the scene's roots, so the code that deletes
    // it must have unlinked it.
    for (Object* child : children_) {
        child->parent_ = nullptr;
        delete child;
    }
    children_.clear();
    components_.clear();
    Lifetime::Release(token_);
    --scene_->objectCount_;
    ++structureVersion_;
}

Object* Object::Create(std::string name, Object* parent) {
    // The parent decides the scene; the current scene only matters for top-level objects.
    Scene* scene = parent ? &parent->GetScene() : Scene::Current();
    if (!scene) {
        Log::Error("Object::Create(\"{}\") without a scene", name);
        static Scene* fallback = new Scene();  // never freed: only reached by a programming error
        scene = fallback;
    }
    auto* object = new Object(*scene, std::move(name));
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(object);
        // A plain copy of the parent's state is enough here, because a new object has no
        // components to wake yet.
        object->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->NotifyChildrenChanged();
    } else {
        scene->AddRoot(object);
    }
    return object;
}

Object* Object::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children_[static_cast<std::size_t>(index)] : nullptr;
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* p = parent_; p; p = p->parent_) {
        if (p == &ancestor) return true;
    }
    return false;
}

std::string Object::Path() const {
    std::string path = name_;
    for (const Object* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

// Walks one path step per turn: "Content/Row" looks up "Content" and leaves "Row", then looks up
// "Row" and leaves nothing. An empty path returns this object, and empty steps are skipped, so
// "a//b" equals "a/b". Among siblings of the same name only the first is followed, with no going
// back if a later step fails.
Object* Object::Find(std::string_view path) const {
    const Object* node = this;
    while (!path.empty() && node) {
        const auto slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (step.empty()) continue;
        const Object* next = nullptr;
        for (const Object* child : node->children_) {
            if (child->name_ == step && !child->destroying_) {
                next = child;
                break;
            }
        }
        node = next;
    }
    return const_cast<Object*>(node);
}

// --- Activity ---

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    ++structureVersion_;
    // A root counts as having an active parent. Under an inactive parent this call finds no change
    // and wakes nothing, but the parent is still notified below because the object's own flag
    // changed.
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
    if (parent_) parent_->NotifyChildrenChanged();
}

void Object::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // Descendants depend on this object only through activeInHierarchy_, so if it stays the same
    // the whole subtree can be skipped.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        // Parents wake before children, each component in order.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            // Callbacks may add components and reallocate the vector. The index loop and this
            // reference to the component itself, not to its slot, both survive that.
            Component& c = *components_[i];
            if (c.destroying_) continue;
            if (!c.awoken_) scene_->Awaken(c);
            // Awake may have switched this object off again, so the flag is read anew; the loop
            // over the children passes on the current value for the same reason.
            if (activeInHierarchy_ && c.enabled_ && !c.onEnableCalled_) scene_->EnableComponent(c);
        }
        for (std::size_t i = 0; i < children_.size(); ++i)
            children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
    } else {
        // Children go first, so a parent's OnDisable sees its children already off.
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(false);
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (c.onEnableCalled_) scene_->DisableComponent(c);
            // Outside the test above, so routines stop even for a component that was never
            // enabled.
            scene_->routines_.StopAllOf(&c);
        }
    }
}

// --- Hierarchy ---

void Object::DetachFromParent() {
    if (parent_) {
        auto& siblings = parent_->children_;
        // Relies on this object being in the list: erasing the end iterator is undefined.
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        parent_->NotifyChildrenChanged();
        parent_ = nullptr;
    } else {
        scene_->RemoveRoot(this);
    }
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Refusing a cycle matters because Path, IsChildOf and the other upward walks only stop at a
    // null parent.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("SetParent: \"{}\" cannot go under its own descendant \"{}\"", Path(), parent->Path());
        return;
    }
    if (parent && &parent->GetScene() != scene_) {
        Log::Error("SetParent: \"{}\" and \"{}\" are in different scenes", Path(), parent->Path());
        return;
    }
    glm::vec3 worldPos{0.0f};
    glm::quat worldRot{1, 0, 0, 0};
    glm::vec3 worldScale{1.0f};
    // Must be read before detaching, since world values are worked out through the old parent.
    if (worldPositionStays) {
        worldPos = rect_.Position();
        worldRot = rect_.Rotation();
        worldScale = rect_.LossyScale();
    }
    ++hierarchyVersion_;
    ++structureVersion_;
    DetachFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
        parent->NotifyChildrenChanged();
    } else {
        scene_->AddRoot(this);
    }
    // The setters below do nothing when a local value comes out equal, so the cached matrix from
    // the old parent has to be dropped here.
    rect_.MarkWorldDirty();
    if (worldPositionStays) {
        const glm::vec3 parentScale = parent ? parent->Rect().LossyScale() : glm::vec3(1.0f);
        rect_.SetRotation(worldRot);
        // A world scale of 2 under a parent scale of 4 gives a local scale of 0.5. The lower bound
        // prevents division by zero under a flattened parent.
        rect_.SetLocalScale(worldScale / glm::max(parentScale, glm::vec3(1e-6f)));
        rect_.SetPosition(worldPos);
    }
    for (auto& c : components_) {
        if (!c->destroying_) c->OnTransformParentChanged();
    }
    // Comes last, so components that wake or go to sleep here already see the new parent and
    // placement.
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

int Object::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const int count = static_cast<int>(siblings.size());
    // Out-of-range values go to the nearest end: -5 means first, 99 means last.
    index = std::clamp(index, 0, count - 1);
    const int current = SiblingIndex();
    if (current < 0 || current == index) return;
    siblings.erase(siblings.begin() + current);
    // The index is the final position, counted after removal: moving A to 2 in A B C D gives B C
    // D, then B C A D.
    siblings.insert(siblings.begin() + index, this);
    if (parent_) parent_->NotifyChildrenChanged();
}

void Object::SetAsLastSibling() {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    SetSiblingIndex(static_cast<int>(siblings.size()) - 1);
}

// --- Components ---

Component* Object::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->object_ = this;
    c->token_ = Lifetime::Acquire();
    components_.push_back(std::move(component));
    kindBits_ |= c->KindBits();
    ++structureVersion_;
    // On an inactive object nothing runs yet; UpdateActiveInHierarchy later wakes any component
    // whose awoken_ is still false.
    if (activeInHierarchy_) {
        scene_->Awaken(*c);
        // Awake may have deactivated the object or disabled the component.
        if (activeInHierarchy_ && c->enabled_ && !c->destroying_ && !c->onEnableCalled_)
            scene_->EnableComponent(*c);
    }
    return c;
}

void Object::NotifyRectChanged() {
    // Only this object and its direct parent can be told; a listener higher up hears nothing from
    // this call.
    if (layoutListener_) scene_->NotifyLayout(*this);
    if (parent_ && parent_->layoutListener_) scene_->NotifyLayout(*parent_);
}

void Object::NotifyChildrenChanged() {
    if (layoutListener_) scene_->NotifyLayout(*this);
}

void Object::RecomputeKindBits() {
    ++structureVersion_;
    // Rebuilt from zero because one component's bits cannot simply be cleared: another component
    // may share them.
    kindBits_ = 0;
    for (const auto& c : components_) kindBits_ |= c->KindBits();
}

// --- Destruction ---

void Object::Destroy() {
    if (destroying_) return;
    scene_->QueueDestroy(this);
}

void Object::DestroyImmediate() {
    scene_->DestroyTreeNow(this);
}

void Object::DontDestroyOnLoad() {
    if (parent_) {
        Log::Warning("DontDestroyOnLoad only works for top-level objects (\"{}\")", Path());
        return;
    }
    persistent_ = true;
}

// --- Copies ---

Object* Object::CopyTree(const Object& original, Object* parent, CloneMap& map,
                         std::vector<Component*>& made) {
    // Only the name, own active flag, rectangle, components and children are carried over. Other
    // flags, such as persistent_, start at their defaults.
    auto* copy = new Object(*original.scene_, original.name_);
    copy->activeSelf_ = original.activeSelf_;
    // Not active until the whole tree is built and remapped, so no Awake sees half a copy.
    copy->activeInHierarchy_ = false;
    copy->parent_ = parent;
    // The top copy is passed a null parent and stays unlinked until Instantiate places it; deeper
    // copies join their parent's list here.
    if (parent) parent->children_.push_back(copy);
    map.Add(&original, copy);
    for (const auto& component : original.components_) {
        if (component->destroying_) continue;
        std::unique_ptr<Component> clone = component->CloneComponent();
        Component* c = clone.get();
        // The same wiring as in Attach, but without waking the component.
        c->object_ = copy;
        c->token_ = Lifetime::Acquire();
        copy->components_.push_back(std::move(clone));
        copy->kindBits_ |= c->KindBits();
        map.Add(component.get(), c);
        made.push_back(c);
    }
    for (const Object* child : original.children_) {
        if (!child->destroying_) CopyTree(*child, copy, map, made);
    }
    copy->rect_.CopyValuesFrom(original.rect_);
    return copy;
}

Object* Object::Instantiate(const Object& original, Object* parent) {
    Scene& scene = parent ? parent->GetScene() : (Scene::Current() ? *Scene::Current() : *original.scene_);
    // CopyTree builds every copy in the original's scene, so the target scene has to be the same
    // one.
    if (&scene != original.scene_) {
        Log::Error("Instantiate: \"{}\" belongs to another scene", original.Path());
        return nullptr;
    }
    CloneMap map;
    std::vector<Component*> made;
    Object* copy = CopyTree(original, nullptr, map, made);
    // Linking after the copy is finished lets parent be the original or one of its descendants:
    // the walk over the original's children never meets the new copy.
    if (parent) {
        copy->parent_ = parent;
        parent->children_.push_back(copy);
    } else {
        scene.AddRoot(copy);
    }
    // Needs the complete map, since a component may refer to an object copied later than itself,
    // and must precede waking so Awake sees the copies.
    for (Component* c : made) c->RemapReferences(map);
    copy->rect_.MarkWorldDirty();
    if (parent) parent->NotifyChildrenChanged();
    copy->UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
    // Objects that stay inactive keep activeInHierarchy false, which CopyTree already set.
    return copy;
}

Object* Object::Instantiate(const Object& original, Object* parent, glm::vec3 worldPosition) {
    Object* copy = Instantiate(original, parent);
    // Awake and OnEnable of an active copy have already run by now, so they see the position
    // before this move.
    if (copy) copy->Rect().SetPosition(worldPosition);
    return copy;
}

}  // namespace Engine
