// The hub's delivery rules: order, depth first, receivers fixed at publish time,
// subscription before attachment, a fresh command per notification, resets.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "action/ApplicationFacade.hpp"
#include "platform/LogRecorder.hpp"
#include "platform/app/DebugLog.hpp"
#include "platform/display/Sprite.hpp"

namespace tantrum {
namespace {

/// Every delivery of the test, as "receiver:name".
using Trace = std::vector<std::string>;

// A controller that writes down what it receives. The two hooks let a test publish or register
// something in the middle of a delivery or an attachment, which is where the order rules show.
class TraceMediator : public Mediator {
  public:
    TraceMediator(std::string name, std::vector<std::string> interests, Trace& trace)
        : Mediator(std::move(name)), interests_(std::move(interests)), trace_(trace) {}
    std::vector<std::string> interests() const override { return interests_; }
    void handle(const Notification& note) override {
        // Recorded before the hook runs, so whatever the hook sets off appears after this entry in
        // the trace.
        trace_.push_back(name() + ":" + note.name);
        if (onHandle)
            onHandle(note);
    }
    void onAttached() override {
        trace_.push_back(name() + ":attached");
        if (onAttach)
            onAttach(*this);
    }
    void send(const std::string& name) { publish(name); }

    std::function<void(const Notification&)> onHandle;
    std::function<void(TraceMediator&)> onAttach;

  private:
    std::vector<std::string> interests_;
    Trace& trace_;
};

// Each object takes the next number from the shared counter when it is built. The trace therefore
// tells a new command ("command2") from one that was used again ("command1" twice).
class TraceCommand : public Command {
  public:
    TraceCommand(Trace& trace, int& instances) : trace_(trace), serial_(++instances) {}
    void run(const Notification& note) override {
        trace_.push_back("command" + std::to_string(serial_) + ":" + note.name);
    }

  private:
    Trace& trace_;
    int serial_;
};

// Counts its registrations in the test's own variable and makes publish callable from outside, so
// a test can send from the model side.
class NamedProxy : public Proxy {
  public:
    explicit NamedProxy(std::string name, int& registrations)
        : Proxy(std::move(name)), registrations_(registrations) {}
    void onRegister() override { ++registrations_; }
    void send(const std::string& name) { publish(name); }

  private:
    int& registrations_;
};

class ApplicationFacadeTest : public ::testing::Test {
  protected:
    void SetUp() override { hub().setDebugLog(&log); }
    // The hub is one shared instance. Dropping it here, while the log and the trace still exist,
    // keeps one test's controllers, which refer to that trace, out of the next test.
    void TearDown() override { ApplicationFacade::resetInstances(); }
    static ApplicationFacade& hub() { return ApplicationFacade::getInstance(); }
    std::shared_ptr<TraceMediator> controller(const std::string& name,
                                              std::vector<std::string> interests) {
        return std::make_shared<TraceMediator>(name, std::move(interests), trace);
    }

    platform::DebugLog log;
    // Built on log, so it has to be declared after it: members are initialized in the order of
    // their declaration.
    platform::test::LogRecorder recorder{log};
    Trace trace;
};

TEST_F(ApplicationFacadeTest, CommandRunsFirstThenControllersInRegistrationOrder) {
    int instances = 0;
    // The factory is kept by the hub and called for each Ping, and it refers to the local counter,
    // so nothing may publish Ping once this test has returned.
    hub().bindCommand("Ping", [&] { return std::make_unique<TraceCommand>(trace, instances); });
    hub().registerController(controller("B", {"Ping"}));
    hub().registerController(controller("A", {"Ping", "Other"}));
    hub().registerController(controller("C", {"Other"}));
    // Registration has already left an "attached" entry for each controller; clearing leaves only
    // the deliveries. B is registered before A so that registration order and alphabetical order
    // give different traces.
    trace.clear();

    hub().publish("Ping");
    hub().publish("Ping");

    EXPECT_EQ(trace,
              (Trace{"command1:Ping", "B:Ping", "A:Ping", "command2:Ping", "B:Ping", "A:Ping"}));
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"Sent Ping", "Sent Ping"}));
}

TEST_F(ApplicationFacadeTest, NestedPublishIsDeliveredInFullBeforeTheOuterGoesOn) {
    auto first = controller("First", {"Outer"});
    // First sends Inner from inside its Outer handler. Second is still waiting for Outer then, so
    // it hears Inner first. The debug log shows the opposite order because a notification is
    // logged before it is delivered.
    first->onHandle = [&](const Notification&) { first->send("Inner"); };
    hub().registerController(first);
    hub().registerController(controller("Second", {"Outer", "Inner"}));
    trace.clear();

    hub().publish("Outer");

    EXPECT_EQ(trace, (Trace{"First:Outer", "Second:Inner", "Second:Outer"}));
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"Sent Outer", "Sent Inner"}));
}

TEST_F(ApplicationFacadeTest, ControllerRegisteredDuringDeliveryMissesThatNotification) {
    auto late = controller("Late", {"Go"});
    auto early = controller("Early", {"Go"});
    early->onHandle = [&](const Notification&) { hub().registerController(late); };
    hub().registerController(early);
    trace.clear();

    hub().publish("Go");
    // Late is attached at once, inside Early's handler, but the receivers of this Go were settled
    // before that, so there is no "Late:Go" yet.
    EXPECT_EQ(trace, (Trace{"Early:Go", "Late:attached"}));

    trace.clear();
    // Early's handler registers Late a second time here. The name is already taken, so no second
    // "Late:attached" appears and Late hears Go just once.
    hub().publish("Go");
    EXPECT_EQ(trace, (Trace{"Early:Go", "Late:Go"}));
}

TEST_F(ApplicationFacadeTest, NotificationFromOnAttachedReachesTheSameController) {
    auto self = controller("Self", {"SelfPrepare"});
    // Works only because the hub subscribes a controller before it calls onAttached; the other way
    // round, SelfPrepare would find no receiver.
    self->onAttach = [](TraceMediator& m) { m.send("SelfPrepare"); };

    hub().registerController(self);

    EXPECT_EQ(trace, (Trace{"Self:attached", "Self:SelfPrepare"}));
}

TEST_F(ApplicationFacadeTest, RegistriesFindByNameAndIgnoreASecondControllerOfOneName) {
    int registrations = 0;
    auto proxy = std::make_shared<NamedProxy>("SomeProxy", registrations);
    hub().registerModel(proxy);
    EXPECT_EQ(registrations, 1);
    EXPECT_EQ(hub().findModel("SomeProxy"), proxy.get());
    EXPECT_EQ(hub().findModel<NamedProxy>("SomeProxy"), proxy.get());
    EXPECT_EQ(hub().findModel("Missing"), nullptr);

    auto original = controller("Twin", {"Hello"});
    hub().registerController(original);
    // A different object under a taken name. It is not stored and not subscribed either, which is
    // why the Hello below leaves one entry and not two.
    hub().registerController(controller("Twin", {"Hello"}));
    EXPECT_TRUE(hub().hasController("Twin"));
    EXPECT_EQ(hub().findController("Twin"), original.get());
    EXPECT_FALSE(hub().hasController("Nobody"));

    trace.clear();
    proxy->send("Hello");
    EXPECT_EQ(trace, (Trace{"Twin:Hello"}));
}

TEST_F(ApplicationFacadeTest, ResetDropsTheHubAndRunsEveryResetOnce) {
    int resets = 0;
    ApplicationFacade::onReset([&] { ++resets; });
    hub().registerController(controller("Kept", {"X"}));

    ApplicationFacade::resetInstances();
    EXPECT_EQ(resets, 1);
    // Asking for the hub again after a reset gives a new one, so the earlier registration is gone.
    EXPECT_FALSE(hub().hasController("Kept"));

    // The callback was used up by the first reset. It also refers to a local variable, so it must
    // not still be waiting when TearDown resets once more.
    ApplicationFacade::resetInstances();
    EXPECT_EQ(resets, 1);
}

TEST_F(ApplicationFacadeTest, StartupPublishesTheEntryObjectAsBody) {
    platform::DisplayObject* received = nullptr;
    class Capture : public Command {
      public:
        // The hub creates and owns the command, so the test cannot ask it for the result
        // afterwards; the command writes into the test's variable through a reference.
        explicit Capture(platform::DisplayObject*& out) : out_(out) {}
        void run(const Notification& note) override { out_ = platform::asObject(note.body); }

      private:
        platform::DisplayObject*& out_;
    };
    hub().bindCommand(ApplicationFacade::STARTUP,
                      [&] { return std::make_unique<Capture>(received); });
    auto entry = std::make_shared<platform::Sprite>();

    hub().startup(entry.get());

    // The body carries the entry as a DisplayObject pointer, so the sprite is converted to that
    // base before the addresses are compared.
    EXPECT_EQ(received, static_cast<platform::DisplayObject*>(entry.get()));
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"Sent ApplicationFacadeStartUp"}));
}

TEST_F(ApplicationFacadeTest, WithBodiesEachLineCarriesItsBodyAsCompactJson) {
    const auto entry = std::make_shared<platform::Sprite>();
    // The pairs fix the text form. Record keys come out sorted, whatever order they were given in.
    // Whole doubles lose their decimals and never use an exponent, so -1.0 is -1 and
    // 1700000012345.0 keeps all its digits. NaN becomes null, control characters are escaped, and
    // a byte that is not valid UTF-8 turns into the replacement character. An empty value and a
    // display object add nothing, while an empty record still prints {}.
    const std::vector<std::pair<platform::Value, std::string>> cases = {
        {{}, "Sent Note"},
        {std::string("BtnWoodenSound"), "Sent Note \"BtnWoodenSound\""},
        {platform::Record{{"view", std::string("ViewMenu")}}, "Sent Note {\"view\":\"ViewMenu\"}"},
        {platform::Record{{"health", 40.5}, {"clothes", 0.0}, {"prisoner", -1.0}},
         "Sent Note {\"clothes\":0,\"health\":40.5,\"prisoner\":-1}"},
        {platform::Record{}, "Sent Note {}"},
        {1.0, "Sent Note 1"},
        {50.33, "Sent Note 50.33"},
        {1700000012345.0, "Sent Note 1700000012345"},
        {std::nan(""), "Sent Note null"},
        {std::string("say \"hi\"\n\x01"), "Sent Note \"say \\\"hi\\\"\\n\\u0001\""},
        {std::string("\xff"), "Sent Note \"\xef\xbf\xbd\""},
        {static_cast<platform::DisplayObject*>(entry.get()), "Sent Note"},
    };
    log.setBodies(true);
    for (const auto& [body, line] : cases) {
        // Without this the lines of earlier cases would still be there, and the comparison expects
        // exactly one.
        recorder.clear();
        hub().publish("Note", body);
        EXPECT_EQ(recorder.lines(), std::vector<std::string>{line});
    }
    // The same values are published again: with bodies off, even a value that has a text form
    // leaves only the name.
    log.setBodies(false);
    for (const auto& [body, line] : cases) {
        recorder.clear();
        hub().publish("Note", body);
        EXPECT_EQ(recorder.lines(), std::vector<std::string>{"Sent Note"});
    }
}

}  // namespace
}  // namespace tantrum
