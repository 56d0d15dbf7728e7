// Event semantics: order, removal of the most recent equal registration, changes during a raise.
// These cases drop the connections Subscribe returns on purpose: Unsubscribe and the events'
// own lifetimes are what they check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

std::vector<std::string> seen;

struct Listener {
    std::string id;
    Event<int>* event = nullptr;
    Listener* other = nullptr;
    void OnValue(int v) { seen.push_back(id + ":" + std::to_string(v)); }
    void UnsubscribeOther(int) {
        seen.push_back(id + " removes " + other->id);
        event->Unsubscribe(other, &Listener::OnValue);
    }
    void SubscribeOther(int) {
        seen.push_back(id + " adds " + other->id);
        (void)event->Subscribe(other, &Listener::OnValue);
    }
};

// A component that listens only while it is enabled.
struct Subscriber : Component {
    static inline Event<int> Changed{"Subscriber.Changed"};
    int received = 0;
    void OnEnable() override { (void)Changed.Subscribe(this, &Subscriber::OnChanged); }
    void OnDisable() override { Changed.Unsubscribe(this, &Subscriber::OnChanged); }
    void OnChanged(int) { ++received; }
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { seen.clear(); }
};

}  // namespace

TEST_F(EventTest, RaisesInSubscriptionOrderAndRemovesTheMostRecentEqualRegistration) {
    Event<int> e;
    Listener a{"a"}, b{"b"};
    (void)e.Subscribe(&a, &Listener::OnValue);
    (void)e.Subscribe(&b, &Listener::OnValue);
    (void)e.Subscribe(&a, &Listener::OnValue);
    e.Raise(1);
    e.Unsubscribe(&a, &Listener::OnValue);  // the second "a" goes, the first stays in front of b
    e.Raise(2);
    e.Unsubscribe(&b, &Listener::OnValue);
    e.Unsubscribe(&b, &Listener::OnValue);  // nothing left to remove: no effect
    e.Raise(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"a:1", "b:1", "a:1", "a:2", "b:2", "a:3"}));
}

TEST_F(EventTest, ChangesDuringARaise) {
    Event<int> e;
    Listener remover{"r"}, victim{"v"}, adder{"add"}, late{"late"};
    remover.event = adder.event = &e;
    remover.other = &victim;
    adder.other = &late;
    (void)e.Subscribe(&remover, &Listener::UnsubscribeOther);
    (void)e.Subscribe(&adder, &Listener::SubscribeOther);
    (void)e.Subscribe(&victim, &Listener::OnValue);
    e.Raise(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"r removes v", "add adds late"})) << "removed one skipped, added one waits";
    seen.clear();
    e.Unsubscribe(&remover, &Listener::UnsubscribeOther);
    e.Unsubscribe(&adder, &Listener::SubscribeOther);
    e.Raise(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"late:2"}));
}

TEST_F(EventTest, AComponentEnabledDisabledAndEnabledAgainIsCalledOncePerRaise) {
    {
        Scene scene;
        auto& o = scene.CreateObject("Listener");
        auto& s = o.AddComponent<Subscriber>();
        scene.Begin();
        o.SetActive(false);
        o.SetActive(true);
        s.SetEnabled(false);
        s.SetEnabled(true);
        Subscriber::Changed.Raise(1);
        EXPECT_EQ(s.received, 1);
        o.SetActive(false);
        Subscriber::Changed.Raise(2);
        EXPECT_EQ(s.received, 1);
        o.SetActive(true);
    }
    EXPECT_TRUE(EventBase::NonEmptyEvents().empty()) << "a torn-down scene leaves no registration behind";
}

TEST_F(EventTest, AHandlerThatSubscribesWhileRunningKeepsRunningOnItsOwnState) {
    // A small handler is stored inside its registration; it must survive the registrations it
    // adds while it runs (the storage grows under it). Each raise calls the handlers that were
    // there when it began.
    Event<> e;
    int owner = 0;
    int count = 0;
    (void)e.Subscribe(&owner, [&e, c = &count] {
        for (int i = 0; i < 20; ++i) (void)e.Subscribe(c, [] {});
        ++*c;
    });
    e.Raise();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(e.SubscriberCount(), 21u);
    e.Raise();
    EXPECT_EQ(count, 2);
    e.Clear();
}

TEST_F(EventTest, ScopedConnectionsDisconnectWithTheirOwner) {
    Event<int> e;
    Listener a{"a"}, b{"b"};
    {
        ScopedConnection keep = e.Subscribe(&a, &Listener::OnValue);
        ConnectionList list;
        list += e.Subscribe(&b, &Listener::OnValue);
        list += e.Subscribe(&b, [](int v) { seen.push_back("fn:" + std::to_string(v)); });
        e.Raise(1);
        EXPECT_EQ(e.SubscriberCount(), 3u);
        ScopedConnection moved = std::move(keep);  // moving hands the registration on, once
        EXPECT_TRUE(moved.connected());
        EXPECT_FALSE(keep.connected());
    }
    EXPECT_EQ(e.SubscriberCount(), 0u);
    e.Raise(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a:1", "b:1", "fn:1"}));

    // Disconnecting while the event raises skips the handler, like unsubscribing.
    ScopedConnection later;
    ScopedConnection first = e.Subscribe(&a, [&later](int) { later.Disconnect(); });
    later = e.Subscribe(&b, &Listener::OnValue);
    seen.clear();
    e.Raise(3);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(later.connected());
}

TEST_F(EventTest, AConnectionAComponentHoldsGoesWithTheComponent) {
    // What a builder binds to a component's operation (a button elsewhere calling it) is held by
    // the component: once its object is destroyed the event can no longer reach it.
    Scene scene;
    Event<int> clicked;
    auto& o = scene.CreateObject("Panel");
    auto& sub = o.AddComponent<Subscriber>();
    sub.Hold(clicked.Subscribe(&sub, &Subscriber::OnChanged));
    scene.Begin();
    clicked.Raise(1);
    EXPECT_EQ(sub.received, 1);
    scene.DestroyImmediate(o);
    EXPECT_EQ(clicked.SubscriberCount(), 0u);
    clicked.Raise(2);  // under the sanitizers, a call into the destroyed component would fail here
}

TEST_F(EventTest, AConnectionMayOutliveItsEvent) {
    ScopedConnection c;
    {
        Event<int> e;
        Listener a{"a"};
        c = e.Subscribe(&a, &Listener::OnValue);
        EXPECT_TRUE(c.connected());
    }
    EXPECT_FALSE(c.connected());
    c.Disconnect();  // the event is gone: nothing to do, nothing to touch
}
