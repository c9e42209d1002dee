// A weak reference to a node, for anything that may outlive it. It reads as empty once the node has been removed.
#pragma once

#include <cstddef>
#include <memory>

namespace engine {

/// Shared between a node and its handles. A removed node is destroyed when the frame ends.
enum class Life { Alive, Removed, Destroyed };

[[noreturn]] void failEmptyHandle();

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& node) : node_(&node), life_(node.life()) {}
    Handle(T* node) : node_(node), life_(node ? node->life() : nullptr) {}

    [[nodiscard]] T* get() const { return life_ && *life_ == Life::Alive ? node_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    /// For a node that is known to be there, or to have been removed within this frame at the earliest.
    T& operator*() const {
        if (!life_ || *life_ == Life::Destroyed)
            failEmptyHandle();
        return *node_;
    }
    T* operator->() const { return &**this; }

private:
    T* node_ = nullptr;
    std::shared_ptr<const Life> life_;
};

} // namespace engine
