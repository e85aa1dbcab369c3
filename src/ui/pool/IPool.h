#pragma once
// IPool: what every object pool offers: hand out an object and take one back.
namespace Quillon::Pool {

template <class T>
class IPool {
  public:
    virtual ~IPool() = default;
    // An idle object, or a new one when none is idle.
    virtual T Allocate() = 0;
    // Takes an object back; false when it was refused.
    virtual bool Recycle(T obj) = 0;
};

}  // namespace Quillon::Pool
