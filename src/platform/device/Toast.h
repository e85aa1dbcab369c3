#pragma once
// Toast: short messages over the game, one at a time, each for its duration (a queue behind it). Any
// thread may show one; the engine advances and draws the current one above everything else.
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace Platform {

class Toast {
  public:
    static constexpr double Short = 2.0;
    static constexpr double Long = 3.5;

    struct Shown {
        std::string text;
        double alpha = 1;  // fades in and out over the first and last 0.25 s
    };

    static Toast& Instance();

    void Show(const std::string& text, double seconds = Long);
    void Advance(double seconds);
    std::optional<Shown> Current() const;
    size_t Pending() const;
    void Clear();

  private:
    struct Entry {
        std::string text;
        double duration;
        double elapsed = 0;
    };
    mutable std::mutex mutex_;
    std::deque<Entry> queue_;
};

}  // namespace Platform
