#include "action/view/components/creditsview/CreditsView.hpp"

#include "action/view/components/abstract/SingleInstance.hpp"

namespace tantrum {

std::shared_ptr<CreditsView> CreditsView::getInstance() {
    return singleInstance<CreditsView>();
}

}  // namespace tantrum
