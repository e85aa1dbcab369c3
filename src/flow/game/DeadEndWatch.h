#pragma once
// DeadEndWatch: after every pour, undo or added bottle has come to rest, asks on a worker thread whether
// the board on screen can still be sorted by pours alone (in the daily challenge, also within the moves
// left), and puts up the game screen's dead-end banner only when the answer is a proof. A search cut off
// by its limit, or a board that changed meanwhile, says nothing. The player's "Dead-end warning"
// switch turns it off.
#include <future>
#include <vector>

#include "engine/core/MonoSingleton.h"
#include "puzzle/proof/DeadEndCheck.h"

namespace Tarnwick::Flow {

class DeadEndWatch : public Quillon::Common::MonoSingleton<DeadEndWatch> {
    ENGINE_COMPONENT(DeadEndWatch)

  public:
    DeadEndWatch() = default;
    // A copy watches afresh (its own worker).
    DeadEndWatch(const DeadEndWatch& other) : MonoSingleton(other) {}
    DeadEndWatch& operator=(const DeadEndWatch&) = delete;
    ~DeadEndWatch() override;

    // What the last finished check said of the board now at rest (Unknown while none has).
    Proof::DeadEndVerdict Verdict() const { return verdict; }
    // The banner is up.
    bool Warning() const { return warned; }
    // The board at rest has had its answer (or there is nothing to ask about now); scripts wait for it,
    // since their clock does not wait for the worker.
    bool Answered() const;

  protected:
    void GetAwake() override {}
    void Update() override;

  private:
    // The board as asked: its colour ids and the moves left (-1: no limit).
    struct Asked {
        std::vector<int> ids;
        int movesLeft = -1;
        bool operator==(const Asked&) const = default;
    };
    // The board at rest and in play, or nothing (a pour in flight, a won or lost level, the replay).
    bool AtRest(Asked& now) const;
    void ShowWarning(Proof::DeadEndVerdict found);
    void HideWarning();

    std::future<Proof::DeadEndVerdict> job;
    Asked running;  // what the job is checking
    bool hasRunning = false;
    Asked answered;  // what the last finished job checked
    bool hasAnswer = false;
    Proof::DeadEndVerdict verdict = Proof::DeadEndVerdict::Unknown;
    bool warned = false;
    bool noWorker = false;
};

}  // namespace Tarnwick::Flow
