#pragma once
// Something that holds the prepared-bitmap list and looks artwork up in it: the screens,
// and the widgets that hand artwork on to their own parts.

#include <memory>
#include <string>

#include "action/model/vo/PreparedBitmap.hpp"
#include "action/view/components/tools/AtlasSheet.hpp"

namespace platform {
class Bitmap;
class DisplayObject;
}  // namespace platform

namespace tantrum {

/// Keeps the shared prepared-bitmap list (the very list the artwork preparation fills, not
/// a copy) and finds entries by identity.
class GraphicsHolder {
  public:
    virtual ~GraphicsHolder() = default;

    /// Hands over the prepared-bitmap list (shared, never copied).
    void setGraphicsData(std::shared_ptr<PreparedBitmapList> list) {
        graphicsData_ = std::move(list);
    }
    /// The list handed over, or nullptr.
    const std::shared_ptr<PreparedBitmapList>& graphicsData() const { return graphicsData_; }
    /// The prepared bitmap of the first entry with this identity, or nullptr (also while
    /// preparation has not reached it). The same object on every call.
    std::shared_ptr<platform::Bitmap> graphicsDataByName(const std::string& identity) const;
    /// A new bitmap sharing the pixels and drawing flags of the prepared one, for artwork
    /// shown in several places; nullptr when the identity is not prepared.
    std::shared_ptr<platform::Bitmap> copyByName(const std::string& identity) const;
    /// The atlas read at start for the sheet `identity`, or nullptr (no atlas file, or the
    /// sheet is not prepared yet).
    std::shared_ptr<const Atlas> atlasByName(const std::string& identity) const;
    /// The prepared sheet `identity` with its atlas, cutting frames at `scale` (the ratio
    /// the sheet was prepared at, for most users); every frame is missing when the sheet or
    /// its atlas is.
    AtlasSheet sheetByName(const std::string& identity, double scale) const;

    /// A new bitmap sharing the pixels and drawing flags of `bitmap`.
    static std::shared_ptr<platform::Bitmap> sharedCopy(const platform::Bitmap& bitmap);
    /// The nearest of `from` and its holders that offers artwork, or nullptr.
    static const GraphicsHolder* nearest(const platform::DisplayObject* from);

  private:
    std::shared_ptr<PreparedBitmapList> graphicsData_;
};

}  // namespace tantrum
