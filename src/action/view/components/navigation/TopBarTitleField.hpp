#pragma once
// The title image of a top bar, chosen by the screen's title key.

#include <memory>
#include <string>

#include "action/view/components/abstract/BuiltOnStage.hpp"
#include "platform/display/Sprite.hpp"

namespace platform {
class Bitmap;
}

namespace tantrum {

/// Shows the prepared title image of its key (never the key as text). Built on its first
/// addition to the display tree through its holder's artwork lookup; a key without a
/// title image shows nothing.
class TopBarTitleField : public BuiltOnStage {
  public:
    explicit TopBarTitleField(std::string content);

    /// The title key.
    const std::string& content() const { return content_; }
    /// The identity of the title image of a key ("Help" gives "NaviTitleHelpEN"); empty for
    /// a key without one.
    static std::string titleImageOf(const std::string& key);
    /// The image shown, or nullptr.
    const std::shared_ptr<platform::Bitmap>& image() const { return image_; }

  private:
    void build() final;

    std::string content_;
    std::shared_ptr<platform::Bitmap> image_;
};

}  // namespace tantrum
