#pragma once
// CustomObjectFactory: a factory that calls a given function for every new object.
#include <functional>
#include <utility>

#include "ui/pool/IObjectFactory.h"

namespace Quillon::Pool {

template <class T>
class CustomObjectFactory : public IObjectFactory<T> {
  public:
    explicit CustomObjectFactory(std::function<T()> factoryMethod)
        : mFactoryMethod(std::move(factoryMethod)) {}
    // A new object; a value-initialised one when no function was given.
    T Create() override { return mFactoryMethod ? mFactoryMethod() : T{}; }

  protected:
    std::function<T()> mFactoryMethod;
};

}  // namespace Quillon::Pool
