#pragma once
// Sequence: a timeline of tweens, nested sequences, callbacks and pauses played as one tween. Append
// places after everything so far, Join runs beside the last one placed, Insert puts at a given time.
// A tween put in a sequence stops playing on its own and belongs to it. A long frame never skips a
// child: one it jumps over is still started, run to its end and completed, in timeline order.
#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {

class Sequence : public Tween {
  public:
    Sequence() = default;
    // A new empty sequence; it plays from the next frame like any tween.
    static Sequence Create();
    // The sequence behind a handle, or an empty one when the handle is not a live sequence.
    static Sequence Of(const Tween& tween);

    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);
    Sequence& Insert(float atSeconds, Tween tween);
    // Puts the tween at time 0 and moves everything else later by its length.
    Sequence& Prepend(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& JoinCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    // Chaining forms of the most used settings.
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
        Tween::SetLoops(loops, type);
        return *this;
    }
    Sequence& SetDelay(float seconds) {
        Tween::SetDelay(seconds);
        return *this;
    }
    Sequence& SetRealTime(bool realTime = true) {
        Tween::SetRealTime(realTime);
        return *this;
    }
    Sequence& SetTarget(const void* key) {
        Tween::SetTarget(key);
        return *this;
    }
    Sequence& OnComplete(std::function<void()> callback) {
        Tween::OnComplete(std::move(callback));
        return *this;
    }
    Sequence& OnKill(std::function<void()> callback) {
        Tween::OnKill(std::move(callback));
        return *this;
    }

  private:
    friend class TweenManager;
    Sequence(std::uint32_t slot, std::uint32_t gen) : Tween(slot, gen) {}
};

}  // namespace Engine
