#include "platform/display/EventDispatcher.hpp"

#include <algorithm>
#include <cstdint>

namespace platform {

/// The listeners of one dispatcher; shared so that handles outlive it safely.
struct EventDispatcher::Table {
    /// A listener and whether it is still registered; a dispatch in progress holds it
    /// alive, so a listener that removes itself is not destroyed while it runs.
    struct Slot {
        Listener fn;
        bool removed = false;
    };
    struct Entry {
        std::uint64_t id;
        std::string name;
        std::shared_ptr<Slot> slot;
    };
    std::vector<Entry> entries;
    std::uint64_t nextId = 1;

    bool contains(std::uint64_t id) const {
        return std::any_of(entries.begin(), entries.end(),
                           [id](const Entry& e) { return e.id == id; });
    }

    void remove(std::uint64_t id) {
        auto it = std::find_if(entries.begin(), entries.end(),
                               [id](const Entry& e) { return e.id == id; });
        if (it != entries.end()) {
            it->slot->removed = true;  // a dispatch in progress skips it
            entries.erase(it);
        }
    }
};

EventDispatcher::EventDispatcher() : table_(std::make_shared<Table>()) {}

EventDispatcher::~EventDispatcher() = default;

Handle EventDispatcher::addListener(const std::string& name, Listener fn) {
    std::uint64_t id = table_->nextId++;
    table_->entries.push_back(
        {id, name, std::make_shared<Table::Slot>(Table::Slot{std::move(fn)})});
    std::weak_ptr<Table> weak = table_;
    return Handle::issuedBy(weak, id);
}

bool EventDispatcher::hasListener(const std::string& name) const {
    return std::any_of(table_->entries.begin(), table_->entries.end(),
                       [&](const Table::Entry& e) { return e.name == name; });
}

void EventDispatcher::dispatch(Event& e) {
    e.setTargets(nullptr, nullptr);
    invokeListeners(e);
}

void EventDispatcher::dispatch(const std::string& name, Value value) {
    Event e(name, std::move(value));
    dispatch(e);
}

void EventDispatcher::invokeListeners(Event& e) {
    std::vector<std::shared_ptr<Table::Slot>> snapshot;
    for (const auto& entry : table_->entries)
        if (entry.name == e.name())
            snapshot.push_back(entry.slot);
    for (const auto& slot : snapshot)
        if (!slot->removed && slot->fn)
            slot->fn(e);
}

}  // namespace platform
