/*
 * Covers the base that the player's managers are built on: the command registry, command specs
 * that can be combined, live context values and the managers' host. The host tests use small probe
 * managers that write each call into a shared journal, so the order of creation, registration,
 * initialisation and event handling can be compared as a list. The last test checks a real Player
 * for passing on arguments and changing the log level.
 */
#include "player/commands.h"
#include "player/context.h"
#include "player/manager_base.h"
#include "player/managers/log_manager.h"
#include "player/managers_manager.h"
#include "player/player.h"

#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The second set collides only on "b", but "c" must not be registered either, and "b" must keep
// its first handler, which returns 2.
TEST(Commands, RegistersAllOrNothingAndNamesTheCollisions) {
  Commands commands;
  commands.register_commands(
      "first", {{"a", [](const QVariantList&) { return 1; }}, {"b", [](const QVariantList&) { return 2; }}});
  try {
    commands.register_commands(
        "second", {{"b", [](const QVariantList&) { return 3; }}, {"c", [](const QVariantList&) { return 4; }}});
    FAIL() << "collision not detected";
  } catch (const CommandError& error) { EXPECT_STREQ(error.what(), "second has conflicting commands: b"); }
  EXPECT_FALSE(commands.contains("c"));
  EXPECT_EQ(commands.call("b").toInt(), 2);
  EXPECT_THROW(commands.call("missing"), CommandError);
}

TEST(CommandSpec, CallsWithFixedArgumentsAndShortCircuits) {
  Commands commands;
  QStringList calls;
  // Makes a command that notes its name when called and returns a fixed value, so the list of
  // calls shows which operands were evaluated.
  const auto flag = [&calls](const char* name, bool value) {
    return std::make_pair(QString(name), Command([&calls, name, value](const QVariantList&) {
                            calls.append(name);
                            return QVariant(value);
                          }));
  };
  CommandMap map;
  for (const auto& [name, command] : {flag("t1", true), flag("t2", true), flag("f1", false), flag("f2", false)})
    map.insert(name, command);
  // QVariantList::value gives an invalid QVariant for a missing index, so echo also works with
  // fewer than two arguments.
  map.insert("echo", [](const QVariantList& args) { return args.value(0).toString() + args.value(1).toString(); });
  commands.register_commands("test", map);

  EXPECT_EQ(CommandSpec("echo", {"set_aspect", "fit"})(commands).toString(), "set_aspectfit");
  // The false f1 settles the result, so t2 is never called. The OR below stops at t1 in the same
  // way and skips f2.
  EXPECT_FALSE(AND({"t1", "f1", "t2"})(commands).toBool());
  EXPECT_EQ(calls, QStringList({"t1", "f1"}));
  calls.clear();
  EXPECT_TRUE(OR({"f1", "t1", "f2"})(commands).toBool());
  EXPECT_EQ(calls, QStringList({"f1", "t1"}));
  calls.clear();
  // Traced: f1 is false, so its NOT is true. In the OR, f2 is false, so the inner AND runs t1
  // (true) and f2 (false), and its NOT makes the OR true. That gives the calls f1, f2, t1, f2.
  EXPECT_TRUE(AND({NOT("f1"), OR({"f2", NOT(AND({"t1", "f2"}))})})(commands).toBool());
  EXPECT_EQ(calls, QStringList({"f1", "f2", "t1", "f2"}));
}

TEST(Context, LiveValuesAreComputedAtEachReadAndOneNobodyProvidedFails) {
  Live<int> counter;
  EXPECT_THROW(counter(), ContextError);
  int reads = 0;
  // The provider counts its own runs, so reading 1 and then 2 proves that no value is cached.
  // Providing again replaces the function.
  counter.provide([&reads] { return ++reads; });
  EXPECT_EQ(counter(), 1);
  EXPECT_EQ(counter(), 2);
  counter.provide([] { return 10; });
  EXPECT_EQ(counter(), 10);
}

// Records what the host does to it, in order.
class ProbeManager : public ManagerBase {
 public:
  // The journal is held by reference and shared by all probes, so it has to outlive the host that
  // owns them.
  ProbeManager(Context& ctx, QObject* parent, QStringList& journal, QString name, std::optional<bool> answer)
      : ManagerBase(ctx, parent), journal_(journal), name_(std::move(name)), answer_(answer) {
    journal_.append("create " + name_);
  }
  // The manager's name is part of the command name, because two probes with equal command names
  // would collide on registration.
  CommandMap commands() override {
    journal_.append("commands " + name_);
    return {{"cmd_" + name_, [](const QVariantList&) { return QVariant(); }}};
  }
  // Handles QEvent::User and no other type. An unset answer is returned as false, which lets the
  // event pass on.
  EventMap event_map() override {
    return {{QEvent::User, [this](QEvent*) {
               journal_.append("event " + name_);
               return answer_.value_or(false);
             }}};
  }
  void init() override { journal_.append("init " + name_); }

 private:
  QStringList& journal_;
  QString name_;
  std::optional<bool> answer_;
};

class ProbeHost : public QWidget, public ManagersManager {
 public:
  // QWidget is the first base and so is already constructed when this is handed to
  // ManagersManager. The second probe answers true in every host, and only the first one's answer
  // varies.
  ProbeHost(QStringList& journal, std::optional<bool> first_answer) : ManagersManager(this) {
    auto* one = add_manager<ProbeManager>("one", journal, "one", first_answer);
    auto* two = add_manager<ProbeManager>("two", journal, "two", true);
    set_event_filters({one, two});
    // Probe two is in the filter chain and is also a global filter, so the tests can reach it by
    // both routes.
    append_global_event_filter(two);
    journal.append("connect");
    init_managers();
  }
};

TEST(ManagersManager, CreatesRegistersWiresFiltersAndInitsInOrder) {
  QStringList journal;
  ProbeHost host(journal, std::nullopt);
  // Each manager's commands are registered before the next manager is created, and init runs only
  // after the filters are set up. An init can therefore rely on all managers and commands being
  // there.
  EXPECT_EQ(journal, QStringList({"create one", "commands one", "create two", "commands two", "connect", "init one",
                                  "init two"}));
  EXPECT_TRUE(host.context().commands().contains("cmd_two"));
}

TEST(ManagersManager, FilterChainStopsOnlyAtAHandlerThatReturnsTrue) {
  QStringList journal;
  ProbeHost passing(journal, std::nullopt);
  // Drops the entries from construction, so only the event handling is compared.
  journal.clear();
  QEvent event(QEvent::User);
  // Probe one passes the event on, and the true result comes from probe two at the end of the
  // chain.
  EXPECT_TRUE(passing.filter_event(&event));
  EXPECT_EQ(journal, QStringList({"event one", "event two"}));

  ProbeHost consuming(journal, true);
  journal.clear();
  EXPECT_TRUE(consuming.filter_event(&event));
  EXPECT_EQ(journal, QStringList({"event one"}));

  // Installed on the widget, Qt runs the filter installed last first.
  journal.clear();
  QCoreApplication::sendEvent(&passing, &event);
  EXPECT_EQ(journal, QStringList({"event two"}));

  journal.clear();
  // Neither probe has a handler for this type, so the chain reports it as unhandled and the
  // journal stays empty.
  QEvent other(QEvent::FocusAboutToChange);
  EXPECT_FALSE(passing.filter_event(&other));
  EXPECT_TRUE(journal.isEmpty());
}

TEST(Player, ProcessArgumentsEmitsTheSameListAndLogLevelChangesApply) {
  Player player;
  QSignalSpy spy(&player, &Player::arguments_received);
  // Valid ones: a refused argument would open a message box.
  player.process_arguments({"rtsp://x/b", "https://x/a", "https://x/y"});
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).toStringList(), QStringList({"rtsp://x/b", "https://x/a", "https://x/y"}));

  // The slot is called by name with an int argument, and the effect is read from the root logger's
  // level.
  QMetaObject::invokeMethod(player.manager<LogManager>(), "set_log_level", Q_ARG(int, 10));
  EXPECT_EQ(root_level(), 10);
  // The root level is shared by the whole process, so it is put to 30 and later tests do not run
  // at 10.
  set_root_level(30);
}

}  // namespace
