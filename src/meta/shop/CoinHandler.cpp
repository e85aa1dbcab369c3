/*
 * Plays the flying coin effect and changes the coin balance, two jobs that callers combine as they
 * need. GenerateCoins takes coins from a pool built in Awake, throws them out around a start
 * point, sends them to a target and recycles each on landing. CoinChange stores the new balance at
 * once and only then lets a label count towards it. The returned sequence and tween let the caller
 * follow either animation.
 */
#include "meta/shop/CoinHandler.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "data/DataManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "settings/audio/AudioManager.h"

namespace Tarnwick::UI {

namespace {

// The target's pulse: up to full size and back, so each of the five repeats ends where it began.
Engine::AnimationCurve PulseCurve() {
    return Engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, 0.0f}});
}

}  // namespace

CoinHandler::CoinHandler() : coinCurve(PulseCurve()) {}

// The pool is left out: its factory captures the handler that built it, so a copy must make its
// own in Awake.
CoinHandler::CoinHandler(const CoinHandler& other)
    : Engine::Component(other), coin(other.coin), coinTarget(other.coinTarget), coinCurve(other.coinCurve) {}

void CoinHandler::Awake() {
    Engine::Object* self = &GetObject();
    coinPool = std::make_unique<Pool::MonoPool<Engine::Object>>(
        [this, self]() -> Engine::Object* {
            Engine::Object* made = nullptr;
            if (coin != nullptr) {
                made = Engine::Object::Instantiate(*coin, self);
            } else {
                // Without a template the effect still runs (and tests still count), just unseen.
                made = Engine::Object::Create("Coin", self);
            }
            made->SetActive(true);
            // Zero scale is what hides a waiting coin; the object itself is left active.
            made->Rect().SetLocalScale({0.0f, 0.0f, 0.0f});
            return made;
        },
        [](Engine::Object& returned) {
            returned.Rect().SetLocalScale({0.0f, 0.0f, 0.0f});
        },
        initialCoins);
    if (coin == nullptr) Engine::Log::Warning("[shop] CoinHandler has no coin template; coins fly unseen");
}

Engine::Sequence CoinHandler::GenerateCoins(int count, glm::vec3 fromPos, Engine::Object* to) {
    return GenerateCoins(count, fromPos, to != nullptr ? &to->Rect() : nullptr);
}

Engine::Sequence CoinHandler::GenerateCoins(int count, glm::vec3 fromPos, Engine::RectTransform* to) {
    // Without a given target the template's coinTarget is used. With neither, the coins scatter
    // and fly back to fromPos, and no pulse plays.
    if (to == nullptr && coinTarget != nullptr) to = &coinTarget->Rect();
    Engine::Sequence sequence = Engine::Sequence::Create();
    if (!coinPool) return sequence;  // not awake yet: nothing to fly
    // Where the target is now; a target that moves later (a scrolling page) does not drag coins along.
    const glm::vec3 targetPos = to != nullptr ? to->Position() : fromPos;
    // Each coin starts one interval after the last and runs three overlapping steps: it scatters
    // while growing for scaleChangeTime, moves to the target for duration, and shrinks over the
    // end of that move. A count of zero or less flies no coin, though the pulse and sound are
    // still queued.
    for (int i = 0; i < count; ++i) {
        Engine::Ref<Engine::Object> coinRef = coinPool->Allocate();
        Engine::Object* flying = coinRef.Get();
        if (flying == nullptr) continue;
        flying->SetAsLastSibling();
        Engine::RectTransform& rect = flying->Rect();
        rect.SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(Engine::Random::Range(-90, 90))});
        // Scale and position are set at once, because a later coin waits for its start time and
        // must stay unseen until then.
        rect.SetLocalScale({0.0f, 0.0f, 0.0f});
        rect.SetPosition(fromPos);
        const float ox = Engine::Random::Range(-300.0f, 300.0f);
        const float oy = Engine::Random::Range(-300.0f, 300.0f);
        const float start = interval * static_cast<float>(i);
        // The offset is relative, so coins spread up to 300 units on each axis around fromPos.
        sequence.Insert(start,
                        Engine::Tweens::LocalMove(rect, {ox, oy, 0.0f}, scaleChangeTime).SetRelative());
        sequence.Insert(start,
                        Engine::Tweens::Scale(rect, 1.0f, scaleChangeTime).SetEase(Engine::Ease::OutBack));
        sequence.Insert(start + scaleChangeTime, Engine::Tweens::Move(rect, targetPos, duration));
        Pool::MonoPool<Engine::Object>* pool = coinPool.get();
        // The pool pointer is raw and belongs to this handler. The callback therefore checks the
        // handler first, and skips recycling if it is gone.
        Engine::Ref<CoinHandler> owner(this);
        // The move ends at start + scaleChangeTime + duration, and so does this shrink, which
        // begins scaleChangeTime earlier. The coin reaches zero size just as it arrives and can
        // then be reused.
        sequence.Insert(duration + start, Engine::Tweens::Scale(rect, 0.0f, scaleChangeTime)
                                              .SetEase(Engine::Ease::InBack)
                                              .OnComplete([owner, pool, coinRef] {
                                                  if (owner) pool->Recycle(coinRef);
                                              }));
    }
    if (to != nullptr) {
        // Begins when the first coin lands. Five loops of 0.1 s pulse the target for 0.5 s,
        // whatever the number of coins.
        sequence.Insert(
            scaleChangeTime + duration,
            Engine::Tweens::Scale(*to, 1.1f, 0.1f).SetEase(coinCurve).SetLoops(5, Engine::LoopType::Restart));
    }
    sequence.InsertCallback(
        0.1f, [] { Manager::AudioManager::I().PlaySe(Utility::AudioClipEnum::sfx_collect_coins_1); });
    return sequence;
}

// Adds change, which may be negative, to the balance and returns the one-second count of the
// label. With 50 coins, a change of -80 stores 0 and the label runs from 50 to 0. The sum is made
// in 64 bits so that it cannot overflow before the clamp.
Engine::Tween CoinHandler::CoinChange(int change, Engine::Text* label,
                                      const std::function<void()>& afterBalance) {
    int& coins = Manager::DataManager::I().UserData.coins;
    const int previous = coins;
    // No spend takes the balance below zero, and no reward wraps it past the top of an int.
    const std::int64_t wanted = static_cast<std::int64_t>(previous) + change;
    coins = static_cast<int>(std::clamp<std::int64_t>(wanted, 0, std::numeric_limits<int>::max()));
    // Runs once the balance is stored and before the count starts, so it can read the new value.
    if (afterBalance) afterBalance();
    // A checked reference, since the label may be destroyed while the count is running; the
    // balance does not depend on it.
    Engine::Ref<Engine::Text> text(label);
    return Engine::Tweens::Int(previous, coins, 1.0f,
                               [text](int value) {
                                   if (Engine::Text* t = text.Get()) t->SetText(std::to_string(value));
                               })
        .OnComplete([text] {
            // Reads the balance again instead of using the end value, so if another change came
            // during the count, the label still ends on the true amount.
            if (Engine::Text* t = text.Get())
                t->SetText(std::to_string(Manager::DataManager::I().UserData.coins));
        });
}

int CoinHandler::IdleCoins() const {
    return coinPool ? coinPool->CurCount() : 0;
}

void CoinHandler::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(coin);
    map.Remap(coinTarget);
}

}  // namespace Tarnwick::UI
