#pragma once
// A handle to a scene object or component that tells when its target is gone: after the end of the
// frame in which it was destroyed, Get() returns null.
#include <memory>

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) ptr = std::static_pointer_cast<T>(target->shared_from_this());
    }
    Handle(T& target) : Handle(&target) {}

    T* Get() const { return ptr.expired() ? nullptr : static_cast<T*>(ptr.lock().get()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !ptr.expired(); }
    void Reset() { ptr.reset(); }
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    std::weak_ptr<T> ptr;
};

}  // namespace engine
