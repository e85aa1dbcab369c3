#include "meta/shop/CoinHandler.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"

namespace Tarnwick::UI {

CoinHandler::CoinHandler(const CoinHandler& other)
    : Engine::Component(other), coin(other.coin), coinTarget(other.coinTarget), coinCurve(other.coinCurve) {}

void CoinHandler::Awake() {}

Engine::Sequence CoinHandler::GenerateCoins(int, glm::vec3, Engine::Object*) { return {}; }
Engine::Sequence CoinHandler::GenerateCoins(int, glm::vec3, Engine::RectTransform*) { return {}; }

Engine::Tween CoinHandler::CoinChange(int, Engine::Text*, const std::function<void()>&) { return {}; }

int CoinHandler::IdleCoins() const { return coinPool ? coinPool->CurCount() : 0; }

void CoinHandler::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(coin);
    map.Remap(coinTarget);
}

}  // namespace Tarnwick::UI
