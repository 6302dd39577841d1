#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace fd {

/// Objects looked up by type: the environment's long-lived pieces (wall clock, ad back end) and a
/// process's own (screen, input, physics world). Each type is there at most once.
class ServiceMap {
public:
    ServiceMap() = default;
    ServiceMap(const ServiceMap&) = delete;
    ServiceMap& operator=(const ServiceMap&) = delete;
    ~ServiceMap() {
        // Destroyed newest first, so later services may use earlier ones while they go.
        while (!order_.empty()) {
            items_.erase(order_.back());
            order_.pop_back();
        }
    }

    /// Adds `value`, replacing any earlier one of the same type.
    template <class S>
    S& Provide(std::unique_ptr<S> value) {
        S& ref = *value;
        auto key = std::type_index(typeid(S));
        if (items_.find(key) == items_.end()) {
            order_.push_back(key);
        }
        items_[key] =
            std::shared_ptr<void>(value.release(), [](void* p) { delete static_cast<S*>(p); });
        return ref;
    }
    /// The S, created with its default constructor on first use.
    template <class S>
    S& GetOrCreate() {
        if (S* s = Find<S>()) {
            return *s;
        }
        return Provide(std::make_unique<S>());
    }
    template <class S>
    S* Find() const {
        auto it = items_.find(std::type_index(typeid(S)));
        return it == items_.end() ? nullptr : static_cast<S*>(it->second.get());
    }
    /// The S that must have been provided.
    template <class S>
    S& Get() const {
        S* s = Find<S>();
        if (s == nullptr) {
            throw std::logic_error(std::string("service not provided: ") + typeid(S).name());
        }
        return *s;
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> items_;
    std::vector<std::type_index> order_;
};

}  // namespace fd
