/*
 * Checks, worker by worker, the exact HTTP request each one sends and how its reply turns into an
 * outcome. WireCases lists a Runner for every worker that builds a fresh worker, fills its fields
 * and runs it through RunWorker. Each entry also gives the method, target pattern, HTTP version,
 * headers and body that the recording server must see. The tests then vary one thing at a time
 * against that table: the reply status, an unreachable host, an unreadable body, a proxy switched
 * on or off, and rids that may not be sent.
 */
#include <functional>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "QuorbelVersion.h"
#include "RecordingServer.h"
#include "TwitterDestroy.h"
#include "TwitterFavorite.h"
#include "TwitterFriends.h"
#include "TwitterRateLimit.h"
#include "TwitterReplies.h"
#include "TwitterUpdate.h"
#include "WorkerRun.h"

namespace {
// What one worker must put on the wire.
struct TWireCase {
    // Serves both as the SCOPED_TRACE label and as the key into the expected-outcome map of the
    // parse test.
    const char* Name;
    // Yields the handed-back outcome, or none if the worker handed nothing back.
    std::function<std::optional<TOutcome>(const TRequestSettings&)> Run;
    std::string Method;
    // Regular expression that must match the whole request target, query included.
    std::string TargetPattern;
    std::string Version;
    // Whether the request must carry the account and client headers; when false, none of the four
    // may appear.
    bool Identified;
    // Whether User-Agent must be the program's own value; otherwise the recorded header must be
    // empty.
    bool OwnUserAgent;
    // Exact form body; empty for every GET and for posts whose data sits in the target.
    std::string Body;
};

template <class W>
std::function<std::optional<TOutcome>(const TRequestSettings&)>
Runner(std::function<void(W&)> fill = {}) {
    // Each call makes a new worker, so one Runner can serve many runs; fill is copied into the
    // closure.
    return [fill](const TRequestSettings& settings) {
        auto* worker = new W(settings);
        if (fill)
            fill(*worker);
        return RunWorker(worker);
    };
}

// GETs are expected as HTTP/1.1 and posts as HTTP/1.0. The timelines end in a query of exactly
// seventeen digits. Destroy and rate limit use .xml targets, the version check a .dat file, and
// the rest .json.
std::vector<TWireCase> WireCases() {
    return {
        {"friends", Runner<TTwitterFriends>(), "GET", R"(/statuses/friends_timeline\.json\?\d{17})",
         "HTTP/1.1", true, true, ""},
        {"replies", Runner<TTwitterReplies>(), "GET", R"(/statuses/replies\.json\?\d{17})",
         "HTTP/1.1", true, true, ""},
        {"update", Runner<TTwitterUpdate>([](TTwitterUpdate& w) { w.Status = "abc+*Qb*"; }), "POST",
         "/statuses/update.json", "HTTP/1.0", true, true, "status=abc+*Qb*&source=Quorbel&"},
        {"update reply", Runner<TTwitterUpdate>([](TTwitterUpdate& w) {
             // Status is given already percent-encoded and goes into the body as it stands,
             // followed by source and, for a reply, reply_status_rid, each pair ending in '&'.
             w.Status = "%40taro+%E3%81%82%25";
             w.RawText = QStringLiteral("@taro あ%");
             w.ReplyStatusRid = "Ab12Cd34Ef";
         }),
         "POST", "/statuses/update.json", "HTTP/1.0", true, true,
         "status=%40taro+%E3%81%82%25&source=Quorbel&reply_status_rid=Ab12Cd34Ef&"},
        {"favorite",
         Runner<TTwitterFavorite>([](TTwitterFavorite& w) { w.StatusRid = "Xy98Zw76Vu"; }), "POST",
         R"(/favorites/create/Xy98Zw76Vu\.json)", "HTTP/1.0", true, true, ""},
        {"destroy", Runner<TTwitterDestroy>([](TTwitterDestroy& w) { w.StatusID = 12345; }), "POST",
         R"(/statuses/destroy/12345\.xml)", "HTTP/1.0", true, false, ""},
        {"rate limit", Runner<TTwitterRateLimit>(), "GET", R"(/account/rate_limit_status\.xml)",
         "HTTP/1.1", true, false, ""},
        {"version", Runner<TQuorbelVersion>(), "GET", R"(/quorbel/ver\.dat)", "HTTP/1.1", false,
         false, ""},
    };
}

// Answers every path with a body its worker takes as a success.
void AnswerWell(const httplib::Request& request, httplib::Response& response) {
    // The extension picks the body: the .xml targets get a small hash, the .json ones an empty
    // array, and anything else, here the version file, a line of text.
    if (request.path.ends_with(".xml"))
        response.set_content("<hash><hourly-limit>60</hourly-limit></hash>", "application/xml");
    else if (request.path.ends_with(".json"))
        response.set_content("[]", "application/json");
    else
        response.set_content("0.53\r\n", "text/plain");
}

TEST(WorkerRequest, EachWorkerSendsItsExactRequest) {
    for (const TWireCase& c : WireCases()) {
        SCOPED_TRACE(c.Name);
        // A fresh server per case keeps the recorded requests to that case alone.
        TRecordingServer server(AnswerWell);
        EXPECT_EQ(c.Run(ServerSettings(server)), TOutcome::Done);
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        const TRecordedRequest& r = requests[0];
        EXPECT_EQ(r.Method, c.Method);
        EXPECT_TRUE(std::regex_match(r.Target, std::regex(c.TargetPattern))) << r.Target;
        EXPECT_EQ(r.Version, c.Version);
        EXPECT_EQ(r.Body, c.Body);
        if (c.Identified) {
            // The credential must equal this Basic value exactly; the client headers name the
            // program, and the URL is the server's own followed by /quorbel.xml.
            EXPECT_EQ(r.Header("Authorization"), "Basic dGFybzpwYXNz");
            EXPECT_EQ(r.Header("X-Twitter-Client"), "Quorbel");
            EXPECT_EQ(r.Header("X-Twitter-Client-Version"), "Ver0.52");
            EXPECT_EQ(r.Header("X-Twitter-Client-URL"),
                      server.Url().toStdString() + "/quorbel.xml");
        } else {
            for (const char* name : {"Authorization", "X-Twitter-Client",
                                     "X-Twitter-Client-Version", "X-Twitter-Client-URL"})
                EXPECT_FALSE(r.HasHeader(name)) << name;
        }
        // Compared with the empty string when the worker has no User-Agent of its own.
        EXPECT_EQ(r.Header("User-Agent"), c.OwnUserAgent ? "Quorbel/0.52" : "");
        // Every post must be sent as a URL-encoded form, whether or not it has a body.
        if (c.Method == "POST") {
            EXPECT_EQ(r.Header("Content-Type"), "application/x-www-form-urlencoded");
        }
    }
}

// A rid is server text. Percent-encoding would not keep it in its place: many
// servers decode "%2F" before routing. Anything but letters, digits, "-" and
// "_" fails the command without a request; a real rid goes out unchanged.
TEST(WorkerRequest, ARidThatIsNotPlainIsNeverSent) {
    // Covers path climbing, extra form fields, an encoded slash, a space, non-ASCII bytes, a
    // trailing newline and the empty rid.
    const char* hostile[] = {"../../statuses/destroy/77",
                             "r1&status=HIJACK&x=",
                             "a%2Fb",
                             "a b",
                             "\xe3\x81\x82",
                             "ok\n",
                             ""};
    for (const char* rid : hostile) {
        // Each rid is tried both as the reply target of an update and as the rid of a favourite.
        for (const bool reply : {true, false}) {
            SCOPED_TRACE(std::string(reply ? "reply to " : "favourite of ") + "\"" + rid + "\"");
            if (reply && !*rid)
                continue; // no rid: a plain post
            TRecordingServer server(AnswerWell);
            const std::optional<TOutcome> outcome =
                reply ? Runner<TTwitterUpdate>([rid](TTwitterUpdate& w) {
                    w.Status = "hi";
                    w.ReplyStatusRid = rid;
                })(ServerSettings(server))
                      : Runner<TTwitterFavorite>([rid](TTwitterFavorite& w) { w.StatusRid = rid; })(
                            ServerSettings(server));
            // The worker must hand back Error and the server must have seen nothing.
            EXPECT_EQ(outcome, TOutcome::Error);
            EXPECT_TRUE(server.Requests().empty());
        }
    }
    // One server serves both valid runs, so the favourite's request comes first and the update's
    // second.
    TRecordingServer server(AnswerWell);
    EXPECT_EQ(Runner<TTwitterFavorite>([](TTwitterFavorite& w) { w.StatusRid = "a-Z_09"; })(
                  ServerSettings(server)),
              TOutcome::Done);
    EXPECT_EQ(Runner<TTwitterUpdate>([](TTwitterUpdate& w) {
                  w.Status = "hi";
                  w.ReplyStatusRid = "a-Z_09";
              })(ServerSettings(server)),
              TOutcome::Done);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // A plain rid appears unchanged in the favourite's path and in the update's body.
    EXPECT_EQ(requests[0].Target, "/favorites/create/a-Z_09.json");
    EXPECT_EQ(requests[1].Body, "status=hi&source=Quorbel&reply_status_rid=a-Z_09&");
}

TEST(WorkerRequest, StatusCodesBecomeOutcomes) {
    struct TStatusCase {
        int Status;
        TOutcome Outcome;
        TOutcome VersionOutcome; // the version check knows no request limit
    };
    // 400 is the only status read as a request limit; 2xx is Done and every other listed code is
    // Error.
    const TStatusCase statuses[] = {
        {200, TOutcome::Done, TOutcome::Done},      {201, TOutcome::Done, TOutcome::Done},
        {400, TOutcome::ApiLimit, TOutcome::Error}, {401, TOutcome::Error, TOutcome::Error},
        {403, TOutcome::Error, TOutcome::Error},    {404, TOutcome::Error, TOutcome::Error},
        {500, TOutcome::Error, TOutcome::Error},    {301, TOutcome::Error, TOutcome::Error},
        {302, TOutcome::Error, TOutcome::Error},
    };
    for (const TWireCase& c : WireCases()) {
        for (const TStatusCase& s : statuses) {
            SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(s.Status));
            TRecordingServer server(
                [&s](const httplib::Request& request, httplib::Response& response) {
                    AnswerWell(request, response);
                    response.status = s.Status;
                    // For 301 and 302 a Location is added that points away from this server; the
                    // outcome must still be Error.
                    if (s.Status / 100 == 3)
                        response.set_header("Location", "http://127.0.0.1:1/elsewhere");
                });
            // The version case is told apart by its name and checked against VersionOutcome.
            const bool isVersion = std::string(c.Name) == "version";
            EXPECT_EQ(c.Run(ServerSettings(server)), isVersion ? s.VersionOutcome : s.Outcome);
            EXPECT_EQ(server.Requests().size(), 1u) << "a redirect is not followed";
        }
    }
}

TEST(WorkerRequest, UnreachableServerGivesError) {
    // The placeholder server only supplies the base settings; all three base URLs are then pointed
    // at an unused loopback port.
    TRecordingServer placeholder;
    TRequestSettings settings = ServerSettings(placeholder);
    const QString nowhere = QStringLiteral("http://127.0.0.1:%1").arg(UnusedPort());
    settings.ApiURL = settings.TwitterApiURL = settings.MakerURL = nowhere;
    for (const TWireCase& c : WireCases()) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Run(settings), TOutcome::Error);
    }
}

TEST(WorkerRequest, UnexpectedBodyIsAParseErrorOnlyWhereTheReplyIsRead) {
    TRecordingServer server([](const httplib::Request&, httplib::Response& response) {
        // Answers every request with an HTML page that none of the workers can read as data.
        response.set_content("<html><body>メンテナンス中</body>", "text/html");
    });
    // Only friends, replies and rate limit end in ParseError; the other workers are Done on the
    // same body.
    const std::map<std::string, TOutcome> expected = {
        {"friends", TOutcome::ParseError},    {"replies", TOutcome::ParseError},
        {"update", TOutcome::Done},           {"update reply", TOutcome::Done},
        {"favorite", TOutcome::Done},         {"destroy", TOutcome::Done},
        {"rate limit", TOutcome::ParseError}, {"version", TOutcome::Done},
    };
    for (const TWireCase& c : WireCases()) {
        SCOPED_TRACE(c.Name);
        // at() throws for a name not in the map, so a new wire case needs an entry here.
        EXPECT_EQ(c.Run(ServerSettings(server)), expected.at(c.Name));
    }
}

TEST(WorkerRequest, ProxyOnGoesThroughTheProxyWithItsCredentials) {
    TRecordingServer proxy(AnswerWell);
    TRecordingServer server(AnswerWell);
    TRequestSettings settings = ServerSettings(server);
    // With the proxy on, every request must reach the proxy and none the server.
    settings.UseProxy = true;
    settings.ProxyServer = QStringLiteral("127.0.0.1");
    settings.ProxyPort = proxy.Port();
    settings.ProxyUser = QStringLiteral("puser");
    settings.ProxyPass = QStringLiteral("ppass");
    for (const TWireCase& c : WireCases())
        EXPECT_EQ(c.Run(settings), TOutcome::Done) << c.Name;

    EXPECT_TRUE(server.Requests().empty());
    const auto requests = proxy.Requests();
    // One proxied request per wire case.
    ASSERT_EQ(requests.size(), WireCases().size());
    for (const TRecordedRequest& r : requests) {
        // Through the proxy the target is the absolute URL of the server, and every request
        // carries the proxy's Basic credential.
        EXPECT_TRUE(r.Target.starts_with(server.Url().toStdString() + "/")) << r.Target;
        EXPECT_EQ(r.Header("Proxy-Authorization"), "Basic cHVzZXI6cHBhc3M=");
    }
}

TEST(WorkerRequest, ProxyOffIgnoresFilledInProxyFields) {
    TRecordingServer proxy(AnswerWell);
    TRecordingServer server(AnswerWell);
    TRequestSettings settings = ServerSettings(server);
    // The proxy fields are filled but UseProxy is off, so every request must go straight to the
    // server.
    settings.UseProxy = false;
    settings.ProxyServer = QStringLiteral("127.0.0.1");
    settings.ProxyPort = proxy.Port();
    settings.ProxyUser = QStringLiteral("puser");
    settings.ProxyPass = QStringLiteral("ppass");
    for (const TWireCase& c : WireCases())
        EXPECT_EQ(c.Run(settings), TOutcome::Done) << c.Name;
    EXPECT_TRUE(proxy.Requests().empty());
    EXPECT_EQ(server.Requests().size(), WireCases().size());
}

TEST(WorkerRequest, PostMethodSendsAnEmptyPostToTheSameUrl) {
    TRecordingServer server(AnswerWell);
    TRequestSettings settings = ServerSettings(server);
    // UsePOSTMethod turns the replies GET into a POST with the same target, query included, and an
    // empty body.
    settings.UsePOSTMethod = true;
    EXPECT_EQ(RunWorker(new TTwitterReplies(settings)), TOutcome::Done);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Method, "POST");
    EXPECT_TRUE(
        std::regex_match(requests[0].Target, std::regex(R"(/statuses/replies\.json\?\d{17})")));
    EXPECT_EQ(requests[0].Body, "");
}
} // namespace
