#pragma once

#include <cassert>
#include <memory>

namespace platform {

/// A weak reference to an object or a component: it reads as empty once its target is destroyed.
///
/// Every reference kept across frames is a handle. `get()` answers nullptr from the moment the
/// target is destroyed (also while its memory is still held until the end of the frame).
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    /// From a live target; `target` must be owned by the engine (an object or a component of one).
    Handle(T* target) {
        if (target) {
            m_life = target->lifeToken();
            m_target = target;
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

    /// The target, or nullptr once it is destroyed.
    T* get() const {
        if (!m_target || m_life.expired() || m_target->isDestroyed()) return nullptr;
        return m_target;
    }
    T* operator->() const {
        T* target = get();
        assert(target && "dereferencing an empty handle");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

    void reset() {
        m_life.reset();
        m_target = nullptr;
    }

    /// Two handles are equal when they name the same live target, or are both empty.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
    }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    std::weak_ptr<const void> m_life;
    T* m_target = nullptr;
};

} // namespace platform
