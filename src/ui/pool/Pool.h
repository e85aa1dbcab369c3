#pragma once
// Pool: the shared body of the object pools: a stack of idle objects without an upper bound, filled by
// Recycle and emptied by Allocate, and a factory for when it runs dry. Subclasses decide what may come
// back (Recycle).
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/pool/ICountObserveAble.h"
#include "ui/pool/IObjectFactory.h"
#include "ui/pool/IPool.h"

namespace Quillon::Pool {

template <class T>
class Pool : public IPool<T>, public ICountObserveAble {
  public:
    // Idle objects waiting in the cache.
    std::int32_t CurCount() const override { return static_cast<std::int32_t>(mCacheStack.size()); }
    // The most recently recycled idle object, else a new one from the factory.
    T Allocate() override {
        if (!mCacheStack.empty()) {
            T obj = std::move(mCacheStack.back());
            mCacheStack.pop_back();
            return obj;
        }
        return mFactory ? mFactory->Create() : T{};
    }
    bool Recycle(T obj) override = 0;

  protected:
    std::vector<T> mCacheStack;
    std::unique_ptr<IObjectFactory<T>> mFactory;
};

}  // namespace Quillon::Pool
