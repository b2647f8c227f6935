/*
 * Walks a display tree depth first with its own stack and picks objects by the demangled name of
 * their run-time class; `findFirst` takes the head of the full list, so it costs a whole walk.
 */
#include "TreeSearch.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/display/DisplayObjectContainer.hpp"

namespace tantrum::soak {

std::string shortClassName(const platform::DisplayObject& object) {
    int status = 0;
    // The demangler allocates its result with malloc, hence `std::free` as the deleter. If it
    // fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && readable ? readable.get() : typeid(object).name();
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::vector<platform::DisplayObject*> findAll(platform::DisplayObject& root,
                                              const std::string& name) {
    std::vector<platform::DisplayObject*> found;
    std::vector<platform::DisplayObject*> todo{&root};
    while (!todo.empty()) {
        platform::DisplayObject* object = todo.back();
        todo.pop_back();
        if (shortClassName(*object) == name)
            found.push_back(object);
        // Children go on the stack last to first, so the first is popped next: a root with A and B
        // gives root, A, B.
        if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(object))
            for (std::size_t i = c->numChildren(); i-- > 0;)
                todo.push_back(c->childAt(i).get());
    }
    return found;
}

platform::DisplayObject* findFirst(platform::DisplayObject& root, const std::string& name) {
    auto all = findAll(root, name);
    return all.empty() ? nullptr : all.front();
}

}  // namespace tantrum::soak
