#pragma once
// Event<Args...>: a list of listeners called in the order they were added (a button's click, a field's
// submit). Listeners may add or remove listeners, or destroy the event's owner, while it is invoked.
// Copying an object does not copy its listeners: code wires them up on the copy, as it did on the
// original.
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        Ensure();
        state_->entries.push_back({++state_->nextId, std::make_shared<Listener>(std::move(listener))});
        return state_->nextId;
    }
    void RemoveListener(int id) {
        if (!state_) return;
        std::erase_if(state_->entries, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() {
        if (state_) state_->entries.clear();
    }
    int ListenerCount() const { return state_ ? static_cast<int>(state_->entries.size()) : 0; }

    void Invoke(Args... args) const {
        if (!state_ || state_->entries.empty()) return;
        // A snapshot, and a hold on the state, so listeners may change the list or free the owner.
        auto state = state_;
        auto snapshot = state->entries;
        for (auto& entry : snapshot) (*entry.fn)(args...);
    }

  private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> fn;
    };
    struct State {
        std::vector<Entry> entries;
        int nextId = 0;
    };
    void Ensure() {
        if (!state_) state_ = std::make_shared<State>();
    }
    std::shared_ptr<State> state_;
};

}  // namespace Engine
