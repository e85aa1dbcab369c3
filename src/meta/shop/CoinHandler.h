#pragma once
// CoinHandler: the flying-coins effect (coins burst from a point, fly to a coin icon, the icon pulses)
// on a pool of coin objects, and the coin counter rule every balance label follows: the balance
// changes at once, the label counts to it over a second. One sits on the form manager's object:
// UIManager::I().GetHandler<CoinHandler>(). It changes the balance only through CoinChange.
#include <functional>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "ui/pool/GamePool.h"

namespace Engine {
class Object;
class RectTransform;
class Text;
}  // namespace Engine

namespace Tarnwick::UI {

class CoinHandler : public Engine::Component {
    ENGINE_COMPONENT(CoinHandler)

  public:
    CoinHandler();
    CoinHandler(const CoinHandler& other);

    // Set in the template.
    Engine::Object* coin = nullptr;        // one flying coin picture (kept inactive)
    Engine::Object* coinTarget = nullptr;  // where coins fly without a target of their own
    Engine::AnimationCurve coinCurve;      // the target's pulse; rises and falls back to 0

    static constexpr float duration = 0.5f;
    static constexpr float interval = 0.02f;
    static constexpr float scaleChangeTime = 0.5f;
    static constexpr int initialCoins = 25;

    // count coins from world position fromPos to `to` (coinTarget when null). Changes no balance.
    Engine::Sequence GenerateCoins(int count, glm::vec3 fromPos, Engine::Object* to = nullptr);
    Engine::Sequence GenerateCoins(int count, glm::vec3 fromPos, Engine::RectTransform* to);

    // The coin counter rule: balance += change now (never below 0), afterBalance runs (the shop
    // re-checks its buy button), then label counts from the old balance to the new over 1 s and ends
    // on the balance. Returns the counter so the caller can delay it or put it in a sequence.
    static Engine::Tween CoinChange(int change, Engine::Text* label,
                                    const std::function<void()>& afterBalance = nullptr);

    // Idle coins in the pool (tests).
    int IdleCoins() const;

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;

  private:
    std::unique_ptr<Pool::MonoPool<Engine::Object>> coinPool;
};

}  // namespace Tarnwick::UI
