/*
 * Builds timelines by editing the sequence's record in TweenManager. Each chained call looks its
 * record up again, so a stale handle does nothing, and children go in through AddChild or
 * AddCallbackChild. Building has to finish before the sequence starts, because its timeline is
 * fixed from then on.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

namespace Engine {

namespace {
TweenManager& M() {
    return TweenManager::Instance();
}
}  // namespace

Sequence Sequence::Create() {
    return M().CreateSequence();
}

Sequence Sequence::Of(const Tween& tween) {
    const TweenRecord* r = M().Lookup(tween);
    if (r == nullptr || r->kind != TweenRecord::Kind::Sequence) return Sequence();
    Sequence s;
    // Sequence adds no fields, so copying the base part copies the whole handle.
    static_cast<Tween&>(s) = tween;
    return s;
}

Sequence& Sequence::Append(Tween tween) {
    if (TweenRecord* r = M().Lookup(*this)) M().AddChild(*r, tween, r->duration);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    // lastInsertStart already includes the last child's delay, and a pause added by AppendInterval
    // leaves it alone.
    if (TweenRecord* r = M().Lookup(*this)) M().AddChild(*r, tween, r->lastInsertStart);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (TweenRecord* r = M().Lookup(*this)) M().AddChild(*r, tween, atSeconds);
    return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
    TweenRecord* r = M().Lookup(*this);
    const TweenRecord* c = M().Lookup(tween);
    if (r == nullptr || c == nullptr || r->started) {
        if (r != nullptr && r->started) TweenManager::Log("a sequence cannot change once it plays");
        return *this;
    }
    // The delay counts towards the room to clear: a 1.5 s tween with a 0.5 s delay moves the
    // others 2 s later and itself starts at 0.5.
    const double length = c->delay + M().FullDuration(*c);
    const double lastStart = r->lastInsertStart;
    M().ShiftChildren(*r, length);
    if (M().AddChild(*r, tween, 0.0)) {
        // A Join that follows starts at 0, without the prepended tween's delay.
        r->lastInsertStart = 0.0;
    } else {
        // AddChild refuses, for one, a tween that already has a parent; the shift is then undone.
        M().ShiftChildren(*r, -length);
        r->lastInsertStart = lastStart;
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenRecord* r = M().Lookup(*this)) {
        if (!r->started && seconds > 0.0f) r->duration += seconds;
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenRecord* r = M().Lookup(*this)) {
        if (!r->started && seconds > 0.0f) M().ShiftChildren(*r, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenRecord* r = M().Lookup(*this)) M().AddCallbackChild(*r, std::move(callback), r->duration);
    return *this;
}

Sequence& Sequence::JoinCallback(std::function<void()> callback) {
    if (TweenRecord* r = M().Lookup(*this)) M().AddCallbackChild(*r, std::move(callback), r->lastInsertStart);
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    // A time past the end lengthens the sequence, as the callback is a child of zero length.
    if (TweenRecord* r = M().Lookup(*this)) M().AddCallbackChild(*r, std::move(callback), atSeconds);
    return *this;
}

}  // namespace Engine
