/*
 * Swaps a button's two pictures for new cuts from the panel sheet, keeping pointers to their pixel
 * data so that the next swap can release it.
 */
#include "action/view/components/navigation/LowerBarPictureBtn.hpp"

#include "action/view/components/navigation/LowerBar.hpp"
#include "platform/display/Bitmap.hpp"

namespace tantrum {

void LowerBarPictureBtn::showPictures(const std::string& outName, const std::string& overName) {
    // Must come first, because it works on the old faces and data that the lines below overwrite.
    releaseFaces();
    auto out = bar_.spriteSheetDataByName(outName);
    auto over = bar_.spriteSheetDataByName(overName);
    outData_ = out ? out->data() : nullptr;
    overData_ = over ? over->data() : nullptr;
    setFaces(out ? out : std::make_shared<platform::Bitmap>(),
             over ? over : std::make_shared<platform::Bitmap>());
    showState();
}

void LowerBarPictureBtn::releaseFaces() {
    if (outFace())
        outFace()->removeFromParent();
    if (overFace())
        overFace()->removeFromParent();
    // The pixels go last, once the faces that draw them have left the display.
    for (auto* data : {&outData_, &overData_}) {
        if (*data)
            (*data)->release();
        data->reset();
    }
}

}  // namespace tantrum
