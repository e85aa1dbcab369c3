#pragma once
// ICountObserveAble: a pool that reports how many idle objects it holds.
#include <cstdint>

namespace Quillon::Pool {

class ICountObserveAble {
  public:
    virtual ~ICountObserveAble() = default;
    virtual std::int32_t CurCount() const = 0;
};

}  // namespace Quillon::Pool
