#pragma once
// GamePool: the game's own copy of the pool types, namespace Tarnwick::Pool, which the game's code uses.
// It behaves exactly as the framework's, so it names the same templates rather than repeating them.
#include "ui/pool/CustomObjectFactory.h"
#include "ui/pool/ICountObserveAble.h"
#include "ui/pool/IObjectFactory.h"
#include "ui/pool/IPool.h"
#include "ui/pool/MonoPool.h"
#include "ui/pool/Pool.h"

namespace Tarnwick::Pool {

template <class T>
using IPool = Quillon::Pool::IPool<T>;
using ICountObserveAble = Quillon::Pool::ICountObserveAble;
template <class T>
using IObjectFactory = Quillon::Pool::IObjectFactory<T>;
template <class T>
using CustomObjectFactory = Quillon::Pool::CustomObjectFactory<T>;
template <class T>
using Pool = Quillon::Pool::Pool<T>;
template <class T>
using MonoPool = Quillon::Pool::MonoPool<T>;

}  // namespace Tarnwick::Pool
