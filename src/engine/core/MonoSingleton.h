#pragma once
// MonoSingleton: the base of the component managers. I() finds or makes the one instance: with none
// alive, a new object named after the class gets a T. A second T (say, one more placed in a scene)
// destroys its own object as it wakes and never runs its set-up; the first one's GetAwake runs once.
//
// Start-up makes the managers in its order, inside a ManagerCreation::Scope. A debug build reports a
// manager that I() makes anywhere else (by its first use, deep in some screen or button), so one made
// by accident shows in the test logs; the behaviour is the same either way.
#include <string>

// The report is on in debug builds; a test asks for it in any build by defining this as 1 before the
// first include (only for managers of its own, so no other code sees a second form of Init).
#ifndef DROVAK_REPORT_MANAGER_CREATION
#ifdef NDEBUG
#define DROVAK_REPORT_MANAGER_CREATION 0
#else
#define DROVAK_REPORT_MANAGER_CREATION 1
#endif
#endif

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Quillon::Common {

class ManagerCreation {
  public:
    // Managers made while one is open are expected (start-up, a test rig setting its scene up).
    class Scope {
      public:
        Scope() { ++Depth(); }
        ~Scope() { --Depth(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };
    static bool Expected() { return Depth() > 0; }

  private:
    static int& Depth() {
        static int depth = 0;
        return depth;
    }
};

template <class T>
class MonoSingleton : public Engine::Component {
  public:
    // The instance, made on first use.
    static T& I() {
        Init();
        return *instance.Get();
    }
    // Makes the instance if none exists.
    static void Init() {
        if (!IsNull()) return;
#if DROVAK_REPORT_MANAGER_CREATION
        if (!ManagerCreation::Expected())
            Engine::Log::Info("[singleton] {} made by its first use, not by start-up", T::kTypeName);
#endif
        Engine::Object* object = Engine::Object::Create(std::string(T::kTypeName));
        T* made = object->AddComponent<T>();
        // An instance made here is the instance even before its object has woken.
        if (IsNull()) instance = Engine::Ref<T>(made);
    }
    // True while no instance exists.
    static bool IsNull() {
        return instance.Get() == nullptr;
    }

  protected:
    // The subclass's set-up, run once on the instance.
    virtual void GetAwake() = 0;

    void Awake() final {
        T* self = static_cast<T*>(this);
        if (!IsNull() && instance.Get() != self) {
            GetObject().Destroy();
            return;
        }
        instance = Engine::Ref<T>(self);
        GetAwake();
    }

    static inline Engine::Ref<T> instance;
};

}  // namespace Quillon::Common
