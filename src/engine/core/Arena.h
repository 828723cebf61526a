#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace vexmoor
{

/// Owns objects that live equally long (all that is made in one scene) and frees them together, newest first.
class Arena
{
public:
    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena() { Clear(); }

    template <class T, class... Args> T& Make(Args&&... args)
    {
        auto* object = new T(std::forward<Args>(args)...);
        Keep(object, [](void* kept) { delete static_cast<T*>(kept); });
        return *object;
    }

    template <class T> T& Adopt(std::unique_ptr<T> object)
    {
        T& adopted = *object;
        Keep(object.release(), [](void* kept) { delete static_cast<T*>(kept); });
        return adopted;
    }

    void Clear();

private:
    using Deleter = void (*)(void*);

    void Keep(void* object, Deleter deleter);

    std::vector<std::pair<void*, Deleter>> _objects;
};

} // namespace vexmoor
