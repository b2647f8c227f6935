/*
 * Walks a display tree depth first with an explicit stack, matching short class names exactly. The
 * pointers returned own nothing, so they last only as long as their objects.
 */
#include "TreeSearch.hpp"

#include "platform/display/DisplayObjectContainer.hpp"

namespace tantrum::soak {

std::vector<platform::DisplayObject*> findAll(platform::DisplayObject& root,
                                              const std::string& name) {
    std::vector<platform::DisplayObject*> found;
    std::vector<platform::DisplayObject*> todo{&root};
    while (!todo.empty()) {
        platform::DisplayObject* object = todo.back();
        todo.pop_back();
        if (shortClassName(*object) == name)
            found.push_back(object);
        // Children are pushed last to first so that child 0 is popped next, which keeps parents
        // before children and siblings in order.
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
