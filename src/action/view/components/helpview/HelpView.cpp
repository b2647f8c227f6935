#include "action/view/components/helpview/HelpView.hpp"

#include "action/view/components/abstract/SingleInstance.hpp"

namespace tantrum {

std::shared_ptr<HelpView> HelpView::getInstance() {
    return singleInstance<HelpView>();
}

}  // namespace tantrum
