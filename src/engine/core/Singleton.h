#pragma once
// Singleton: the base of the plain (non-component) managers: one instance per process, made with T's
// default constructor on first use and kept until the process ends.
namespace Quillon::Common {

template <class T>
class Singleton {
  public:
    // The instance, made on first use.
    static T& I() {
        Init();
        return *instance;
    }
    // Makes the instance if there is none yet.
    static void Init() {
        // Never deleted: managers outlive every scene, and none depends on destruction order at exit.
        if (instance == nullptr) instance = new T();
    }
    // True until the instance is made.
    static bool IsNull() { return instance == nullptr; }

  protected:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static inline T* instance = nullptr;
};

}  // namespace Quillon::Common
