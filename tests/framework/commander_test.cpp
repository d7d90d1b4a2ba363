#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "framework/EventLoop.h"
#include "framework/Periodical.h"
#include "platform/MacRoman.h"

namespace {

std::vector<std::string> gLog;

// Handles one command and one key; enables and checks its command, and renames it.
class Handler : public Commander {
 public:
  Handler(Commander* super, std::string name, CommandT command, UInt8 key)
      : Commander(super), name_(std::move(name)), command_(command), key_(key) {}
  Boolean ObeyCommand(CommandT command, void* param) override {
    if (command != command_) return Commander::ObeyCommand(command, param);
    gLog.push_back(name_ + " obeys " + std::to_string(command));
    return true;
  }
  void FindCommandStatus(CommandT command, Boolean& enabled, Boolean& usesMark, UInt16& mark,
                         Str255 name) override {
    if (command != command_)
      return Commander::FindCommandStatus(command, enabled, usesMark, mark, name);
    enabled = true;
    usesMark = true;
    mark = checkMark;
    StdToP(name_, name);
  }
  Boolean HandleKeyPress(const EventRecord& e) override {
    if ((e.message & charCodeMask) != key_) return Commander::HandleKeyPress(e);
    gLog.push_back(name_ + " takes key");
    return true;
  }

 protected:
  void BeTarget() override { gLog.push_back(name_ + " is target"); }
  void DontBeTarget() override { gLog.push_back(name_ + " is not target"); }

 private:
  std::string name_;
  CommandT command_;
  UInt8 key_;
};

class Commands : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    gLog.clear();
  }
};

EventRecord Key(UInt8 ch) { return EventRecord{keyDown, ch, 0, {}, 0}; }

TEST_F(Commands, TravelFromTheTargetUpTheChain) {
  auto* doc = new Handler(app.get(), "doc", 100, 'd');
  auto* view = new Handler(doc, "view", 200, 'v');
  Commander::SwitchTarget(view);
  gLog.clear();

  Commander* target = Commander::GetTarget();
  EXPECT_TRUE(target->ProcessCommand(200));
  EXPECT_TRUE(target->ProcessCommand(100));
  EXPECT_TRUE(target->ProcessCommand(cmd_Quit));  // the application's
  EXPECT_EQ(app->GetState(), Application::State::Quitting);
  EXPECT_FALSE(target->ProcessCommand(555));
  EXPECT_TRUE(target->ProcessKeyPress(Key('d')));
  EXPECT_FALSE(target->ProcessKeyPress(Key('x')));
  EXPECT_EQ(gLog, (std::vector<std::string>{"view obeys 200", "doc obeys 100", "doc takes key"}));

  struct {
    CommandT command;
    bool enabled;
    UInt16 mark;
    std::string name;
  } cases[] = {{100, true, checkMark, "doc"},
               {200, true, checkMark, "view"},
               {cmd_Quit, true, noMark, ""},
               {555, false, noMark, ""}};
  for (const auto& c : cases) {
    Boolean enabled = false, usesMark = false;
    UInt16 mark = noMark;
    Str255 name = {0};
    target->ProcessCommandStatus(c.command, enabled, usesMark, mark, name);
    EXPECT_EQ(enabled, c.enabled) << c.command;
    EXPECT_EQ(mark, c.mark) << c.command;
    EXPECT_EQ(PToStd(name), c.name) << c.command;
  }
}

TEST_F(Commands, TargetSwitchesTellBothSidesAndRestoreTheLatentSub) {
  auto* doc = new Handler(app.get(), "doc", 100, 'd');
  auto* left = new Handler(doc, "left", 1, 'l');
  auto* right = new Handler(doc, "right", 2, 'r');
  Commander::SwitchTarget(left);
  EXPECT_TRUE(doc->IsOnDuty());
  EXPECT_FALSE(right->IsOnDuty());
  Commander::SwitchTarget(right);
  EXPECT_EQ(doc->GetLatentSub(), right);
  Commander::SwitchTarget(app.get());
  doc->RestoreTarget();
  EXPECT_EQ(Commander::GetTarget(), right);
  EXPECT_EQ(gLog,
            (std::vector<std::string>{"left is target", "left is not target", "right is target",
                                      "right is not target", "right is target"}));
  // Deleting the target hands the target to its super commander.
  delete right;
  EXPECT_EQ(Commander::GetTarget(), doc);
}

TEST_F(Commands, PostedActionsGoToWhoeverKeepsThemOrAreDeleted) {
  static int deleted = 0;
  struct Step : Action {
    ~Step() override { ++deleted; }
  };
  struct Undoer : Attachment {
    Undoer() : Attachment(msg_PostAction, false) {}
    void ExecuteSelf(MessageT, void* param) override { kept.reset(static_cast<Action*>(param)); }
    std::unique_ptr<Action> kept;
  };
  auto* doc = new Handler(app.get(), "doc", 100, 'd');
  auto* view = new Handler(doc, "view", 200, 'v');
  view->PostAction(new Step);
  EXPECT_EQ(deleted, 1);
  auto* undoer = new Undoer;
  doc->AddAttachment(undoer);
  view->PostAction(new Step);
  EXPECT_EQ(deleted, 1);
  EXPECT_TRUE(undoer->kept);
  delete doc;  // with its attachment and the kept action
  EXPECT_EQ(deleted, 2);
}

class Hearer : public Listener {
 public:
  void ListenToMessage(MessageT message, void* param) override {
    heard.push_back({message, param ? *static_cast<SInt32*>(param) : -1});
    if (onHear) onHear();
  }
  std::vector<std::pair<MessageT, SInt32>> heard;
  std::function<void()> onHear;
};

TEST(Broadcasters, SendNumberedAndCodedMessagesToListeners) {
  Broadcaster b;
  Hearer first, second;
  b.AddListener(&first);
  b.AddListener(&second);
  b.AddListener(&first);  // once only
  SInt32 value = 42;
  b.BroadcastMessage(203, &value);
  b.BroadcastMessage(FourCC("Edch"));
  second.StopListening();
  b.BroadcastMessage(901);
  using Heard = std::vector<std::pair<MessageT, SInt32>>;
  EXPECT_EQ(first.heard, (Heard{{203, 42}, {MessageT(FourCC("Edch")), -1}, {901, -1}}));
  EXPECT_EQ(second.heard, (Heard{{203, 42}, {MessageT(FourCC("Edch")), -1}}));

  // A listener may leave while it hears; either side may go first.
  second.StartListening();
  first.onHear = [&] { b.RemoveListener(&second); };
  b.BroadcastMessage(1);
  EXPECT_EQ(second.heard.size(), 2u);
  {
    Hearer shortLived;
    b.AddListener(&shortLived);
  }
  b.BroadcastMessage(2);
  auto* gone = new Broadcaster;
  gone->AddListener(&first);
  delete gone;
  b.BroadcastMessage(3);
  EXPECT_EQ(first.heard.size(), 6u);
}

class Ticker : public Periodical {
 public:
  void SpendTime(const EventRecord& event) override {
    ticks.push_back(TickCount());
    if (stopAfter && ticks.size() == stopAfter) StopRepeating();
  }
  std::vector<UInt32> ticks;
  size_t stopAfter = 0;
};

using Periodicals = FrameworkTest;

TEST_F(Periodicals, IdlersWaitForQuietTurnsRepeatersGetEveryTurn) {
  Ticker idler, repeater;
  idler.StartIdling();
  repeater.StartRepeating();
  repeater.stopAfter = 3;
  Headless().PostKeyDown('a', 0);  // one turn with an event
  for (int i = 0; i < 4; ++i) ProcessOneEvent(6);
  // The first turn has the key; the idle turn after it comes at once, so that what the idlers
  // draw shows with the key's own drawing; each later turn sleeps 6 ticks on the virtual clock.
  EXPECT_EQ(idler.ticks, (std::vector<UInt32>{1000, 1006, 1012}));
  EXPECT_EQ(repeater.ticks, (std::vector<UInt32>{1000, 1000, 1006}));
  EXPECT_FALSE(repeater.IsRepeating());
  EXPECT_TRUE(idler.IsIdling());
}

TEST_F(Periodicals, TimedInputWaitsForTheClock) {
  Ticker idler;
  idler.StartIdling();
  Headless().PostKeyDown('a', 0, 0, 1010);
  ProcessOneEvent(30);  // sleeps until the key is due
  EXPECT_EQ(TickCount(), 1010u);
  EXPECT_TRUE(idler.ticks.empty());
}

using Attachments = FrameworkTest;

TEST_F(Attachments, SeeEventsAndDrawingFirstAndMayTakeThemOver) {
  struct Swallow : Attachment {
    explicit Swallow(MessageT m) : Attachment(m, false) {}
    void ExecuteSelf(MessageT message, void*) override { seen.push_back(message); }
    std::vector<MessageT> seen;
  };
  auto* view = new Handler(app.get(), "view", 200, 'v');
  Commander::SwitchTarget(view);
  gLog.clear();
  auto* events = new Swallow(msg_Event);
  app->AddAttachment(events);
  Headless().PostKeyDown('v', 0);
  ProcessOneEvent(0);
  EXPECT_TRUE(gLog.empty());
  EXPECT_EQ(events->seen, (std::vector<MessageT>{msg_Event}));
  app->RemoveAttachment(events);
  delete events;
  Headless().PostKeyDown('v', 0);
  ProcessOneEvent(0);
  EXPECT_EQ(gLog, (std::vector<std::string>{"view takes key"}));

  struct Counted : Pane {
    using Pane::Pane;
    void DrawSelf() override { ++draws; }
    int draws = 0;
  };
  Window* w = Open(100);
  ASSERT_TRUE(w);
  PaneInfo info;
  info.width = info.height = 10;
  info.superView = w;
  auto* pane = new Counted(info);
  pane->Refresh();
  w->UpdatePort();
  EXPECT_EQ(pane->draws, 1);
  pane->AddAttachment(new Swallow(msg_DrawOrPrint));
  pane->Refresh();
  w->UpdatePort();
  EXPECT_EQ(pane->draws, 1);
}

}  // namespace
