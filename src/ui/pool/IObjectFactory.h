#pragma once
// IObjectFactory: makes the new objects a pool hands out when it has no idle one.
namespace Quillon::Pool {

template <class T>
class IObjectFactory {
  public:
    virtual ~IObjectFactory() = default;
    virtual T Create() = 0;
};

}  // namespace Quillon::Pool
