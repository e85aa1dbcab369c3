#pragma once
// AdEvent<Args>: an advert event with a sender and arguments. The SDK raises it on its callback
// thread while the game subscribes on the main thread, so the handler list is locked; handlers run
// outside the lock, in the order they were added. An event without subscribers is skipped.
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Nimbrel {

template <class Args>
class AdEvent {
  public:
    using Handler = std::function<void(const void* sender, const Args& args)>;

    // Returns an id for Unsubscribe.
    int Subscribe(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(++nextId_, std::move(handler));
        return nextId_;
    }
    void Unsubscribe(int id) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    int SubscriberCount() const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(handlers_.size());
    }
    void Raise(const void* sender, const Args& args) const {
        std::vector<std::pair<int, Handler>> snapshot;
        {
            std::lock_guard lock(mutex_);
            if (handlers_.empty()) return;
            snapshot = handlers_;
        }
        for (const auto& [id, handler] : snapshot) handler(sender, args);
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 0;
};

}  // namespace Nimbrel
