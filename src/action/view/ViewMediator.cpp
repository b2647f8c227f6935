/*
 * Connects one screen to the notification hub in both directions. On attachment it takes the
 * screen, gives it the prepared bitmaps and subscribes to the forwarded events. After that,
 * notifications drive the screen through prepare, showView and hideView, while its events leave
 * through onScreenEvent as notifications. Whether the screen is currently a child of the container
 * decides what each of these steps does.
 */
#include "action/view/ViewMediator.hpp"

#include "action/ApplicationFacade.hpp"
#include "action/events/BtnsEvent.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/model/BitmapProxy.hpp"
#include "action/model/SqlProxy.hpp"
#include "action/view/components/abstract/AbstractView.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

namespace {

/// The record before the state service exists (never the case after start-up).
const SqlVO EMPTY_RECORD{};

}  // namespace

ViewMediator::ViewMediator(std::string name, platform::DisplayObjectContainer* container,
                           ScreenNotes notes, std::vector<std::string> forwardedEvents)
    : Mediator(std::move(name)),
      container_(container),
      notes_(std::move(notes)),
      forwardedEvents_(std::move(forwardedEvents)) {}

std::vector<std::string> ViewMediator::interests() const {
    std::vector<std::string> names;
    if (!notes_.prepare.empty())
        names.push_back(notes_.prepare);
    names.push_back(notes_.show);
    names.push_back(notes_.hide);
    for (auto& more : moreInterests())
        names.push_back(std::move(more));
    return names;
}

void ViewMediator::onAttached() {
    view_ = takeView();
    auto& hub = ApplicationFacade::getInstance();
    // The bitmaps are handed over before Prepare is published, because adding the screen to a
    // displayed container builds it and building may need the artwork.
    if (auto* bitmaps = hub.findModel<BitmapProxy>(BitmapProxy::NAME))
        view_->setGraphicsData(bitmaps->bitmapVO().bitmapDataArray);
    for (const auto& name : forwardedEvents_) {
        screenEvents_.push_back(view_->addListener(name, [this](platform::Event& e) {
            e.stopPropagation();
            onScreenEvent(e);
        }));
    }
    if (!notes_.prepare.empty())
        publish(notes_.prepare);
}

void ViewMediator::handle(const Notification& note) {
    if (!notes_.prepare.empty() && note.name == notes_.prepare)
        prepare();
    else if (note.name == notes_.show)
        showView(note);
    else if (note.name == notes_.hide)
        hideView(note);
    else
        handleMore(note);
}

// False before attachment, when there is no screen yet, and again once a finished hide has removed
// the screen from its parent.
bool ViewMediator::inContainer() const {
    return view_ && container_ && view_->parent() == container_;
}

// Builds the screen ahead of its first show by adding it invisibly. A screen already in the
// container is left alone, so a repeated Prepare cannot blank one that is showing.
void ViewMediator::prepare() {
    if (inContainer() || !container_)
        return;
    view_->setVisible(false);
    container_->addChild(view_);
}

void ViewMediator::showView(const Notification& note) {
    if (!container_)
        return;
    // A screen that had no Prepare, or was removed by an earlier hide, is added here. This comes
    // before beforeShow so that a screen entering a displayed container is built before it
    // receives its values.
    if (!inContainer())
        container_->addChild(view_);
    beforeShow();
    view_->show(platform::textField(platform::asRecord(note.body), "transition"));
    afterShow();
}

void ViewMediator::hideView(const Notification& note) {
    if (inContainer())
        view_->hide(platform::textField(platform::asRecord(note.body), "transition"));
}

void ViewMediator::onScreenEvent(platform::Event& e) {
    // These requests carry nothing: their events' values are mere defaults.
    if (e.name() == SoundEvent::STOP_SCREAM || e.name() == BtnsEvent::EXIT_BTN_CLICK)
        publish(e.name());
    else
        publish(e.name(), e.value());
}

// Returns a reference in either case; the fallback has static lifetime, so the reference does not
// dangle.
const SqlVO& ViewMediator::record() const {
    auto* sql = ApplicationFacade::getInstance().findModel<SqlProxy>(SqlProxy::NAME);
    return sql ? sql->sqlVO() : EMPTY_RECORD;
}

// Call it only with a container that is set and on a stage, as both are dereferenced directly.
platform::Runtime& ViewMediator::runtime() const {
    return container_->stage()->runtime();
}

void ViewMediator::publishField(const std::string& name, const std::string& key, double value) {
    publish(name, platform::Record{{key, value}});
}

}  // namespace tantrum
