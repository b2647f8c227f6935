#pragma once
// What every screen controller does: hand its screen the artwork, build it invisible on
// its Prepare notification, show and hide it, and turn its screen events into
// notifications.

#include <memory>
#include <string>
#include <vector>

#include "action/view/Mediator.hpp"
#include "platform/Handle.hpp"

namespace platform {
class DisplayObjectContainer;
class Event;
struct Runtime;
}  // namespace platform

namespace tantrum {

class AbstractView;
struct SqlVO;

/// The notification names of one screen; `prepare` is empty for a screen without one.
struct ScreenNotes {
    std::string prepare;
    std::string show;
    std::string hide;
};

/// Base of the `...ViewMediator` classes. When attached it takes its screen, hands it the
/// prepared-bitmap list of the artwork service (the same list object), listens on it for
/// the screen events it forwards and publishes the Prepare notification. Screen events it
/// hears are stopped at the screen and, unless a subclass says otherwise, published under
/// the same name with the event's value as the body.
class ViewMediator : public Mediator {
  public:
    std::vector<std::string> interests() const override;
    void handle(const Notification& note) override;
    void onAttached() override;

    /// The screen (nullptr before attachment).
    const std::shared_ptr<AbstractView>& view() const { return view_; }

  protected:
    /// `container` is the entry object the screens live in.
    ViewMediator(std::string name, platform::DisplayObjectContainer* container, ScreenNotes notes,
                 std::vector<std::string> forwardedEvents);

    /// The screen's single instance.
    virtual std::shared_ptr<AbstractView> takeView() = 0;
    /// Hands the screen the model values it shows, just before `show`.
    virtual void beforeShow() {}
    /// Runs right after `show`.
    virtual void afterShow() {}
    /// A screen event this controller forwards; it was already stopped at the screen.
    virtual void onScreenEvent(platform::Event& e);
    /// Interests beyond Prepare, Show and Hide.
    virtual std::vector<std::string> moreInterests() const { return {}; }
    /// Notifications of moreInterests.
    virtual void handleMore(const Notification& note) { (void)note; }

    /// The stored record of the state service.
    const SqlVO& record() const;
    /// The services of the run (through the container's stage).
    platform::Runtime& runtime() const;
    /// Publishes {key: value} under `name`.
    void publishField(const std::string& name, const std::string& key, double value);

  private:
    bool inContainer() const;
    void prepare();
    void showView(const Notification& note);
    void hideView(const Notification& note);

    platform::DisplayObjectContainer* container_;
    ScreenNotes notes_;
    std::vector<std::string> forwardedEvents_;
    std::shared_ptr<AbstractView> view_;
    std::vector<platform::Handle> screenEvents_;
};

/// A controller of the screen class V: it takes V's single instance and handles V's Prepare
/// (when V has one), Show and Hide notifications.
template <class V>
class ScreenMediator : public ViewMediator {
  protected:
    ScreenMediator(std::string name, platform::DisplayObjectContainer* container,
                   std::vector<std::string> forwardedEvents)
        : ViewMediator(std::move(name), container, notes(), std::move(forwardedEvents)) {}

    std::shared_ptr<AbstractView> takeView() override { return V::getInstance(); }
    /// The screen (once attached).
    V& screen() const { return static_cast<V&>(*view()); }

  private:
    static ScreenNotes notes() {
        if constexpr (requires { V::PREPARE; })
            return {V::PREPARE, V::SHOW, V::HIDE};
        else
            return {{}, V::SHOW, V::HIDE};
    }
};

}  // namespace tantrum
