/*
 * Animates properties of display objects, or a value of the caller's own, along easing curves, one
 * step per clock frame. to() and value() fill a Tween record and add it to a map in the shared
 * Impl; the handle they return refers to the record by id. On each frame step() walks a copy of
 * that map, and advance() waits out the delay, takes the start values, applies the eased value and
 * runs the callbacks. Removing a tween through Impl::kill also marks its record dead, so a step
 * already under way passes it over.
 */
#include "platform/tween/Tweens.hpp"

#include <tweeny/easing.h>
#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/display/DisplayObject.hpp"

namespace platform {

namespace {

// tweeny takes the position as a float, but the bounds are doubles so that the result keeps its
// fraction; integer bounds would lose it.
template <typename Curve>
double runCurve(double p) {
    return Curve::run(static_cast<float>(p), 0.0, 1.0);
}

double curveAt(Ease curve, double p) {
    using E = tweeny::easing;
    // Without a default label, a compiler can warn when a new Ease has no case here.
    switch (curve) {
        case Ease::Linear:
            return runCurve<E::linearEasing>(p);
        case Ease::QuadIn:
            return runCurve<E::quadraticInEasing>(p);
        case Ease::QuadOut:
            return runCurve<E::quadraticOutEasing>(p);
        case Ease::QuadInOut:
            return runCurve<E::quadraticInOutEasing>(p);
        case Ease::CubicIn:
            return runCurve<E::cubicInEasing>(p);
        case Ease::CubicOut:
            return runCurve<E::cubicOutEasing>(p);
        case Ease::CubicInOut:
            return runCurve<E::cubicInOutEasing>(p);
        case Ease::SineIn:
            return runCurve<E::sinusoidalInEasing>(p);
        case Ease::SineOut:
            return runCurve<E::sinusoidalOutEasing>(p);
        case Ease::SineInOut:
            return runCurve<E::sinusoidalInOutEasing>(p);
        case Ease::ExpoIn:
            return runCurve<E::exponentialInEasing>(p);
        case Ease::ExpoOut:
            return runCurve<E::exponentialOutEasing>(p);
        case Ease::ExpoInOut:
            return runCurve<E::exponentialInOutEasing>(p);
    }
    // Reached only by a value that is no named Ease; progress is then linear.
    return p;
}

double getProp(const DisplayObject& o, Prop prop) {
    switch (prop) {
        case Prop::X:
            return o.x();
        case Prop::Y:
            return o.y();
        case Prop::Alpha:
            return o.alpha();
        case Prop::Rotation:
            return o.rotation();
        case Prop::ScaleX:
            return o.scaleX();
        case Prop::ScaleY:
            return o.scaleY();
    }
    return 0;
}

// Must cover the same properties as getProp: one handled only here would start its animation from
// 0.
void setProp(DisplayObject& o, Prop prop, double v) {
    switch (prop) {
        case Prop::X:
            return o.setX(v);
        case Prop::Y:
            return o.setY(v);
        case Prop::Alpha:
            return o.setAlpha(v);
        case Prop::Rotation:
            return o.setRotation(v);
        case Prop::ScaleX:
            return o.setScaleX(v);
        case Prop::ScaleY:
            return o.setScaleY(v);
    }
}

using TweenId = std::uint64_t;

/// One tween: what it animates, its timing, and where it stands.
struct Tween {
    TweenId id;
    std::weak_ptr<DisplayObject> target;
    // Only compared, never dereferenced, because the object may already be gone.
    const DisplayObject* key;  // for killTweensOf; nullptr for an owner-less value tween
    std::vector<PropTarget> props;
    // Filled by advance() when the delay has passed, in the order of `props`; apply() pairs the
    // two by index.
    std::vector<double> starts;
    // Value tweens: from, to and the setter.
    double from = 0, to = 0;
    std::function<void(double)> set;
    TweenSpec timing;
    double createdMs;
    bool started = false;
    bool dead = false;

    // An owner-less tween has an empty `target`, which also counts as expired, so `key` tells it
    // apart from one whose object has died.
    bool targetGone() const { return key && target.expired(); }

    /// Sets the values for eased progress `e` (exact end values when `end`).
    void apply(DisplayObject* obj, double e, bool end) {
        // From 10 to 30 with e = 0.5 the setter gets 20. The last step passes `to` itself, as the
        // sum could miss it by a rounding error.
        if (set) {
            set(end ? to : from + (to - from) * e);
            return;
        }
        // `obj` is not null here: a tween without a setter comes from to(), which refuses a null
        // target, and advance() stops before this once the target is gone.
        for (std::size_t i = 0; i < props.size(); ++i)
            setProp(*obj, props[i].prop,
                    end ? props[i].to : starts[i] + (props[i].to - starts[i]) * e);
    }
};

}  // namespace

double ease(Ease curve, double p) {
    // Written as a negation so that NaN, for which every comparison is false, also gives 0.
    if (!(p > 0))
        return 0;
    if (p >= 1)
        return 1;
    return curveAt(curve, p);
}

// Held by a shared_ptr so that handles can refer to it weakly and outlive the manager.
struct Tweens::Impl {
    Clock& clock;
    // Ids count up and are not reused, so an old handle cannot remove a later tween.
    TweenId nextId = 1;
    std::map<TweenId, std::shared_ptr<Tween>> tweens;  // by id: creation order
    Handle frames;

    explicit Impl(Clock& c) : clock(c) {}

    // Static because the handle needs a weak pointer to the Impl, which a plain `this` cannot
    // give. The delay counts from the moment of this call.
    static Handle add(const std::shared_ptr<Impl>& self, std::shared_ptr<Tween> t) {
        TweenId id = self->nextId++;
        t->id = id;
        t->createdMs = self->clock.now();
        self->tweens.emplace(id, std::move(t));
        std::weak_ptr<Impl> weak = self;
        return Handle::issuedBy(weak, id);
    }

    bool contains(TweenId id) const { return tweens.count(id) != 0; }
    void remove(TweenId id) { kill(id); }

    // An id that is no longer in the map is ignored, so a tween that has already finished can be
    // killed again without effect.
    void kill(TweenId id) {
        auto it = tweens.find(id);
        if (it != tweens.end())
            kill(it);
    }

    void kill(std::map<TweenId, std::shared_ptr<Tween>>::iterator it) {
        // Set before the erase, which may free the record; a snapshot in step() that still holds
        // the record sees the flag.
        it->second->dead = true;
        tweens.erase(it);
    }

    void step() {
        // Callbacks may add or kill tweens, which would upset a walk over the map itself. The
        // shared pointers keep killed records alive until the step ends, and tweens added
        // meanwhile wait for the next frame.
        std::vector<std::shared_ptr<Tween>> snapshot;
        snapshot.reserve(tweens.size());
        for (const auto& [id, t] : tweens)
            snapshot.push_back(t);
        double now = clock.now();
        for (const auto& t : snapshot)
            if (!t->dead)
                advance(*t, now);
    }

    /// Moves one tween to `now`; every callback is followed by a check that it still lives.
    void advance(Tween& t, double now) {
        // The lock also keeps the object alive while this step's callbacks run. It is null for an
        // owner-less tween.
        std::shared_ptr<DisplayObject> obj = t.target.lock();
        if (t.targetGone()) {
            finish(t);
            return;
        }
        // Created at 1000 with a delay of 200 and a duration of 400, a tween has -100 at 1100 and
        // waits; at 1300 it has 100, so p is 0.25.
        double elapsed = now - t.createdMs - t.timing.delayMs;
        if (elapsed < 0)
            return;
        if (!t.started) {
            t.started = true;
            if (!t.set) {
                t.starts.clear();
                for (const auto& p : t.props)
                    t.starts.push_back(getProp(*obj, p.prop));
            }
            if (t.timing.onStart && !call(t, t.timing.onStart))
                return;
        }
        // A duration of zero or less ends the tween on its first step after the delay, without a
        // division by zero.
        double p = t.timing.durationMs > 0 ? elapsed / t.timing.durationMs : 1.0;
        bool end = p >= 1;
        t.apply(obj.get(), ease(t.timing.ease, p), end);
        if (t.timing.onUpdate && !call(t, t.timing.onUpdate))
            return;
        if (!end)
            return;
        // The tween leaves the map before onComplete runs, so the callback no longer finds it in
        // count() and can start the next one on the same object.
        auto onComplete = t.timing.onComplete;
        finish(t);
        if (onComplete)
            onComplete();
    }

    /// Runs a callback of `t`; false when the tween was killed meanwhile.
    bool call(Tween& t, const std::function<void()>& fn) {
        std::function<void()> copy = fn;  // the callback may kill its own tween
        copy();
        return !t.dead;
    }

    void finish(Tween& t) {
        auto it = tweens.find(t.id);
        if (it != tweens.end())
            kill(it);
    }
};

Tweens::Tweens(Clock& clock) : impl_(std::make_shared<Impl>(clock)) {
    // The callback takes a plain pointer: a shared one would make Impl own itself through `frames`
    // and never be freed.
    impl_->frames = clock.onFrame([impl = impl_.get()] { impl->step(); });
}

Tweens::~Tweens() = default;

Handle Tweens::to(const std::shared_ptr<DisplayObject>& target, std::vector<PropTarget> props,
                  TweenSpec timing) {
    if (!target)
        throw std::invalid_argument("a tween needs a target");
    auto t = std::make_shared<Tween>();
    t->target = target;
    t->key = target.get();
    t->props = std::move(props);
    t->timing = std::move(timing);
    return Impl::add(impl_, std::move(t));
}

Handle Tweens::value(const std::shared_ptr<DisplayObject>& owner, double from, double to,
                     std::function<void(double)> set, TweenSpec timing) {
    if (!set)
        throw std::invalid_argument("a value tween needs a setter");
    auto t = std::make_shared<Tween>();
    t->target = owner;
    // An empty owner is allowed and leaves `key` null; such a tween lives until it ends or its
    // handle lets go.
    t->key = owner.get();
    t->from = from;
    t->to = to;
    t->set = std::move(set);
    t->timing = std::move(timing);
    return Impl::add(impl_, std::move(t));
}

void Tweens::killTweensOf(const DisplayObject* target) {
    // A null target would otherwise match the null key of each owner-less value tween.
    if (!target)
        return;
    for (auto it = impl_->tweens.begin(); it != impl_->tweens.end();) {
        // Taken first, because kill() erases the element and invalidates `it`.
        auto next = std::next(it);
        if (it->second->key == target)
            impl_->kill(it);
        it = next;
    }
}

bool Tweens::isTweening(const DisplayObject* target) const {
    if (!target)
        return false;
    return std::any_of(impl_->tweens.begin(), impl_->tweens.end(), [target](const auto& entry) {
        // A tween whose object has died stays in the map until the next step, and a new object may
        // get the same address, so a matching key alone is not enough.
        return entry.second->key == target && !entry.second->targetGone();
    });
}

std::size_t Tweens::count() const {
    return impl_->tweens.size();
}

}  // namespace platform
