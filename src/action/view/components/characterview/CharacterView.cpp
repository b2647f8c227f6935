#include "action/view/components/characterview/CharacterView.hpp"

#include "action/view/components/abstract/SingleInstance.hpp"

namespace tantrum {

std::shared_ptr<CharacterView> CharacterView::getInstance() {
    return singleInstance<CharacterView>();
}

}  // namespace tantrum
