#pragma once
// A list of callbacks with value semantics: firing walks the list as it stood when firing began.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

template <class... Args>
class Action {
public:
    using Fn = std::function<void(Args...)>;
    using Id = uint64_t;

    // A callback with no owner: always called.
    Id add(Fn fn) { return push(std::move(fn), {}, false); }
    // A callback bound to an owner: skipped once the owner is destroyed.
    Id add(const Object& owner, Fn fn) { return push(std::move(fn), owner.lifeToken(), true); }

    void remove(Id id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    // Removes every entry of one subscriber (and every entry whose owner is gone).
    void removeOwner(const Object& owner) {
        auto tok = owner.lifeToken();
        std::erase_if(entries_, [&](const Entry& e) {
            return e.owned && (e.owner.expired() || (!e.owner.owner_before(tok) && !tok.owner_before(e.owner)));
        });
    }
    void clear() { entries_.clear(); }
    // Live entries (owned entries whose owner is gone do not count).
    size_t size() const {
        size_t n = 0;
        for (auto& e : entries_) n += (!e.owned || !e.owner.expired());
        return n;
    }
    bool empty() const { return size() == 0; }

    void fire(Args... args) const {
        if (entries_.empty()) return;
        std::vector<Entry> snapshot = entries_;
        for (auto& e : snapshot) {
            if (e.owned && e.owner.expired()) continue;
            e.fn(args...);
        }
    }
    void operator()(Args... args) const { fire(args...); }

private:
    struct Entry {
        Fn fn;
        std::weak_ptr<char> owner;
        bool owned = false;
        Id id = 0;
    };
    Id push(Fn fn, std::weak_ptr<char> owner, bool owned) {
        std::erase_if(entries_, [](const Entry& e) { return e.owned && e.owner.expired(); });
        entries_.push_back(Entry{std::move(fn), std::move(owner), owned, ++nextId_});
        return nextId_;
    }
    std::vector<Entry> entries_;
    Id nextId_ = 0;
};

}  // namespace engine
