/*
 * Runs the same document requests against the file store and a CouchDB server, then tests what is
 * particular to each. Requests go out with a callback, and Await runs frames until it is called,
 * so every test also depends on the frame loop delivering answers. The later tests cover logins,
 * steered failures, quitting and servers that answer badly.
 */
#include "platform/documents/document_store.h"

#include <set>

#include "engine/core/time.h"
#include "support/loopback_servers.h"
#include "support/platform_fixture.h"

namespace pellor {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

const DocumentPath kTerm{"PersonRank", "00000107"};
const DocumentPath kGroup{"PersonRank/00000107/Gold", "Group00000001"};

// A missing document or tier counts as 0, so the first to join gets 1.
Json Join(const Document& term) { return {{"Gold", (term ? term->value("Gold", 0) : 0) + 1}}; }

class StoreTest : public PlatformTest {
 protected:
  template <class Condition>
  void RunUntil(Condition done) {
    // The limit is in real time, as the game's clock may be virtual. It is longer than the 120
    // seconds the tests give a busy store, so the store's own timeout is reported first.
    const auto deadline = std::chrono::steady_clock::now() + 150s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("No answer came.");
      RunFrames();
      std::this_thread::sleep_for(1ms);
    }
  }

  /// Starts a request with a callback, and gives what that is called with.
  template <class Answer = Outcome, class Start>
  Answer Await(Start start) {
    std::optional<Answer> answer;
    start([&](const Answer& given) { answer = given; });
    // Callers may rely on the callback coming later, never from within the request itself.
    EXPECT_FALSE(answer) << "answered inside the call";
    RunUntil([&] { return answer.has_value(); });
    return *answer;
  }
  Result<Document> Get(const DocumentPath& path) {
    return Await<Result<Document>>([&](auto done) { DocumentStore::Instance().Get(scope, path, done); });
  }
  Outcome Merge(const DocumentPath& path, const char* fields) {
    return Await([&](auto done) { DocumentStore::Instance().Merge(scope, path, Json::parse(fields), done); });
  }
  // A missing document gives the JSON string, so comparisons need the quotes: "absent" in quotes,
  // not the bare word.
  std::string Text(const DocumentPath& path) { return Get(path).value.value_or("absent").dump(); }
};

class EitherStoreTest : public StoreTest, public testing::WithParamInterface<std::string> {
 protected:
  EitherStoreTest() {
    if (GetParam() == "Couch") Settings::Instance().Set("store.url", server.emplace().Url());
    // The machine that runs the tests may be busy.
    Settings::Instance().Set("store.timeout", 120);
  }

  // Empty in the Sqlite runs, which set no address and so use the file.
  std::optional<CouchServer> server;
};

INSTANTIATE_TEST_SUITE_P(, EitherStoreTest, testing::Values("Sqlite", "Couch"), [](auto info) { return info.param; });

TEST_P(EitherStoreTest, MergesKeepOtherFieldsAndFailuresWriteNothing) {
  const auto absent = Get(kGroup);
  EXPECT_TRUE(absent.Done()) << absent.error;
  EXPECT_FALSE(absent.value);

  // CouchDB keeps its revision under the name _rev, so a field of that name must not collide with
  // it. The value is 2^53 - 1, which would show if numbers lost digits on the way.
  EXPECT_TRUE(Merge(kGroup, R"({"1": {"Name": "Zoë", "Score": 1}, "_rev": 9007199254740991})").Done());
  // The merge goes into nested objects: slot 1 gets a new score and keeps its name.
  EXPECT_TRUE(Merge(kGroup, R"({"1": {"Score": 2}})").Done());
  EXPECT_TRUE(Merge(kGroup, "[1]").Faulted());
  EXPECT_TRUE(Merge({"", ""}, "{}").Faulted());
  // An exception from the transaction's function comes back as the outcome's error text, and
  // nothing is written.
  const auto refuse = [](const Document&) -> Json { throw std::runtime_error("bad counter"); };
  EXPECT_EQ(Await([&](auto done) { DocumentStore::Instance().RunTransaction(scope, kGroup, refuse, done); }).error,
            "bad counter");
  EXPECT_EQ(Text(kGroup), R"({"1":{"Name":"Zoë","Score":2},"_rev":9007199254740991})");

  // Unlike a merge, a commit replaces: the group's fields are gone afterwards. The ? and # in the
  // last name would end a URL's path if they were not escaped.
  const WriteBatch batch{{kTerm, {{"Gold", 1}}}, {kGroup, Json::object()}, {{"Other", "a?b#c"}, {{"x", 1}}}};
  EXPECT_TRUE(Await([&](auto done) { DocumentStore::Instance().Commit(scope, batch, done); }).Done());
  EXPECT_EQ(Text(kGroup), "{}");
  EXPECT_EQ(Text({"Other", "a?b#c"}), R"({"x":1})");
  const auto terms =
      Await<Result<Json>>([&](auto done) { DocumentStore::Instance().GetAll(scope, "PersonRank", done); });
  // The group lives in a collection below the term, so it is not listed with the terms.
  EXPECT_EQ(terms.value.dump(), R"({"00000107":{"Gold":1}})");
}

TEST_P(EitherStoreTest, TwoHundredJoiningAtOnceGetTwoHundredSlots) {
  // Each player has a store of their own, so nothing but the stored document can keep their counts
  // apart.
  std::vector<DocumentStore> players(200);
  std::multiset<int> slots;
  for (DocumentStore& player : players) {
    player.RunTransaction(scope, kTerm, Join, [&](const Result<Json>& joined) {
      EXPECT_TRUE(joined.Done()) << joined.error;
      // A failed join is entered as 0. The wait below still ends, and the missing slot shows in
      // the count.
      slots.insert(joined.Done() ? joined.value["Gold"].get<int>() : 0);
    });
  }
  RunUntil([&] { return slots.size() == players.size(); });
  for (int slot = 1; slot <= 200; ++slot) EXPECT_EQ(slots.count(slot), 1) << slot;
}

TEST_P(EitherStoreTest, FiftyWritingOneGroupLoseNoRow) {
  std::vector<DocumentStore> players(50);
  int answered = 0;
  for (int slot = 1; slot <= 50; ++slot) {
    // All fifty change one document, each a different field. A write based on an old copy would
    // drop its neighbours' rows.
    players[slot - 1].Merge(scope, kGroup, {{std::to_string(slot), {{"Score", slot}}}}, [&](const Outcome& outcome) {
      EXPECT_TRUE(outcome.Done()) << outcome.error;
      ++answered;
    });
  }
  RunUntil([&] { return answered == 50; });
  EXPECT_EQ(Get(kGroup).value.value().size(), 50);
}

TEST_F(StoreTest, TheServersLoginIsSentAndNeverShown) {
  const CouchServer server(CouchServer::Login{"pellor", "correct horse"});
  Settings& settings = Settings::Instance();
  settings.Set("store", {{"url", server.Url()}, {"user", "pellor"}, {"password", "correct horse"}, {"timeout", 120}});
  ASSERT_TRUE(Merge(kTerm, R"({"Gold": 1})").Done());

  settings.Set("store.password", "wrong horse");
  const Outcome refused = Merge(kTerm, R"({"Gold": 2})");
  EXPECT_TRUE(refused.Faulted());
  // Both the right and the wrong password contain this word, so one search covers them.
  EXPECT_THAT(refused.error, Not(HasSubstr("horse")));
  EXPECT_TRUE(Get(kTerm).Faulted());
  settings.Set("store.password", "correct horse");
  // Still 1, so the refused merge changed nothing.
  EXPECT_EQ(Text(kTerm), R"({"Gold":1})");
  for (const std::string& line : log.lines) EXPECT_THAT(line, Not(HasSubstr("horse")));
}

TEST_F(StoreTest, TheFileAnswersInTheNextVirtualFrame) {
  // Repeating it shows that the frame of the answer does not vary with the speed of the disk.
  for (int request = 0; request < 20; ++request) {
    RunFrames();
    const int64_t asked = Time::FrameCount();
    Merge(kTerm, R"({"Gold": 1})");
    // Asked between frames, it leaves at the end of the first.
    EXPECT_EQ(Time::FrameCount() - asked, 2);
  }
}

TEST_F(StoreTest, OfflineAndSteeredRequestsFailAndAreNotQueued) {
  Settings::Instance().Set("store.requests", "cancel");
  EXPECT_TRUE(Merge(kTerm, "{}").Canceled());
  Settings::Instance().Set("store", {{"requests", "stall"}, {"timeout", 1}});
  EXPECT_TRUE(Merge(kTerm, "{}").Faulted());
  Settings::Instance().Set("store", nullptr);
  Settings::Instance().Set("network", false);
  EXPECT_TRUE(Merge(kTerm, "{}").Faulted());
  Settings::Instance().Set("network", true);
  // Had any of the failed merges been kept for later, there would be an empty document here by
  // now.
  EXPECT_EQ(Text(kTerm), R"("absent")");
}

TEST_F(StoreTest, AWriteMadeWhileQuittingStillArrives) {
  // No frame runs between the request and the relaunch, so the write has to be finished on the way
  // out.
  DocumentStore::Instance().Merge(scope, kTerm, {{"Gold", 3}}, {});
  Relaunch();
  EXPECT_EQ(Text(kTerm), R"({"Gold":3})");
}

std::string Http(int status, const std::string& body) {
  // The length is that of the full body, so a test can cut the text afterwards to imitate a broken
  // connection.
  return fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

TEST_F(StoreTest, ABadServerFailsInTimeWithoutHoldingUpFramesOrLeakingThePassword) {
  // With the virtual clock off, the timeout of 0.3 seconds passes in real time.
  options.virtualStart.reset();
  Relaunch();
  Settings::Instance().Set("store", {{"timeout", 0.3}, {"user", "ann"}, {"password", "hunter2"}});
  const auto expectFailure = [&](const std::string& url) {
    Settings::Instance().Set("store.url", url);
    const auto start = std::chrono::steady_clock::now();
    // Both requests are made and awaited, one after the other, before the first outcome is looked
    // at.
    for (const Outcome& outcome : {Outcome(Get(kGroup)), Merge(kGroup, "{}")}) {
      EXPECT_TRUE(outcome.Faulted());
      EXPECT_THAT(outcome.error, Not(HasSubstr("hunter2")));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  };

  const std::string sound = Http(200, R"({"_rev": "1", "fields": {}})");
  // Among these are an answer cut five bytes short, brackets nested deep enough to exhaust a
  // recursive parser, and a 404 that is not in CouchDB's form and so must not pass for a missing
  // document. The last reports a conflict every time, so retrying has to end.
  for (const std::string& answer :
       {std::string(), std::string("rubbish\n"), sound.substr(0, sound.size() - 5), Http(200, "<html>"),
        Http(200, "{}"), Http(200, R"({"_rev": 1, "fields": 7})"), Http(200, std::string(500'000, '[')),
        Http(404, "Not Found"), Http(200, std::string(2'000'000, ' ')), Http(401, "{}"), Http(500, ""),
        Http(409, "{}")}) {
    SCOPED_TRACE(answer.substr(0, 90));
    expectFailure(CannedServer(answer, true).Url());
  }
  // The server is gone at the end of this statement, which leaves an address where nobody listens.
  const std::string down = CannedServer("", true).Url();
  expectFailure(down);
  expectFailure("file:///etc/passwd");

  const CannedServer silent("", false);
  const int64_t firstFrame = Time::FrameCount();
  expectFailure(silent.Url());
  // Two timeouts of 0.3 seconds leave time for many frames. A request that blocked its frame would
  // leave just a few.
  EXPECT_GT(Time::FrameCount() - firstFrame, 20);

  Settings::Instance().Set("store", nullptr);
  EXPECT_TRUE(Merge(kGroup, "{}").Done());
}

}  // namespace
}  // namespace pellor
