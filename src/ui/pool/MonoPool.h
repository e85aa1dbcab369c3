#pragma once
// MonoPool: a pool of engine objects or components (the flying coins). It holds weak references, so an
// idle object that the scene destroyed is skipped on Allocate and a destroyed one is refused by
// Recycle; a reset step runs on every object that comes back.
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "ui/pool/CustomObjectFactory.h"
#include "ui/pool/Pool.h"

namespace Quillon::Pool {

template <class T>
class MonoPool : public Pool<Engine::Ref<T>> {
  public:
    using Factory = std::function<T*()>;
    using Reset = std::function<void(T&)>;

    // Makes initCount objects up front, straight into the cache (the reset step does not run on them).
    explicit MonoPool(Factory factoryMethod, Reset resetMethod = nullptr, int initCount = 0)
        : mResetMethod(std::move(resetMethod)) {
        this->mFactory = std::make_unique<CustomObjectFactory<Engine::Ref<T>>>(
            [make = std::move(factoryMethod)]() { return make ? Engine::Ref<T>(make()) : Engine::Ref<T>(); });
        for (int i = 0; i < initCount; ++i) this->mCacheStack.push_back(this->mFactory->Create());
    }

    // An idle object that still exists, else a new one.
    Engine::Ref<T> Allocate() override {
        while (!this->mCacheStack.empty()) {
            Engine::Ref<T> obj = this->mCacheStack.back();
            this->mCacheStack.pop_back();
            if (obj) return obj;
        }
        return this->mFactory->Create();
    }

    // Refuses (false) an object that no longer exists, or one already idle here (a second recycle
    // would hand the same object out twice); otherwise resets it and keeps it.
    bool Recycle(Engine::Ref<T> obj) override {
        T* target = obj.Get();
        if (target == nullptr) return false;
        for (const Engine::Ref<T>& idle : this->mCacheStack) {
            if (idle.Get() == target) return false;
        }
        if (mResetMethod) mResetMethod(*target);
        this->mCacheStack.push_back(obj);
        return true;
    }

  protected:
    Reset mResetMethod;
};

}  // namespace Quillon::Pool
