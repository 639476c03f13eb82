/*
 * Starts the wassrd test server as a child process for each test and checks its HTTP service with
 * httplib clients and one raw socket exchange. The tests cover the timeline's shape and order,
 * credentials, posting, favourites and deletion, queued faults, short URLs, icons, rate limits,
 * the admin logs and the refusal of bad command lines. TWassrd starts the process and reads the
 * port from its first output line. When destroyed, it stops the process and fails the test unless
 * the process ended normally with status 0. The helpers turn a missing httplib result into status
 * -1, name an image type by its first bytes, and read the rate-limit XML into a map.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QXmlStreamReader>

#include <httplib.h>

#include "TestPaths.h"

namespace {

// A running build/wassrd on a port of its own choosing.
class TWassrd final {
public:
    explicit TWassrd(const QStringList& args = {}) {
        Process.setProcessChannelMode(QProcess::ForwardedErrorChannel); // its complaints show
        // "--rate 0" always comes first, so a test that passes its own --rate puts it after.
        Process.start(BuildPath("wassrd"), QStringList{"--rate", "0"} + args);
        // Each wait allows 10 s for a whole line; if none arrives, readLine yields nothing and
        // Port stays 0.
        while (!Process.canReadLine() && Process.waitForReadyRead(10000)) {
        }
        Port = Process.readLine().trimmed().toInt();
    }
    // It ends cleanly on SIGTERM; any other end (a sanitizer finding inside
    // it gives a non-zero status) fails the test instead of going unseen.
    ~TWassrd() {
        // If a test has already stopped and waited for the process, only the status checks below
        // run.
        if (Process.state() != QProcess::NotRunning) {
            Stop();
            if (!Process.waitForFinished(5000)) {
                // After 5 s without an end the process is killed and the test is marked failed.
                Process.kill();
                Process.waitForFinished(5000);
                ADD_FAILURE() << "wassrd did not end on SIGTERM";
            }
        }
        EXPECT_EQ(Process.exitStatus(), QProcess::NormalExit) << "wassrd crashed";
        EXPECT_EQ(Process.exitCode(), 0) << "wassrd ended with a failure status";
    }

    // SIGTERM; on Windows, which has none for it, the end of its input.
    void Stop() {
        // Closing its input is the stop signal on Windows; terminate sends SIGTERM elsewhere.
        Process.closeWriteChannel();
        Process.terminate();
    }

    // A null user sends no credentials, which the admin, icon and short-URL requests use. The 20 s
    // read timeout bounds every call made through the client.
    httplib::Client Client(const char* user = "demo", const char* password = "demo") const {
        httplib::Client client("127.0.0.1", Port);
        if (user)
            client.set_basic_auth(user, password);
        client.set_read_timeout(20, 0);
        return client;
    }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(Port); }

    // A missing result, a non-200 status or a body that is not a JSON array gives an empty array.
    QJsonArray Timeline(const char* path = "/statuses/friends_timeline.json?20240101120000000") {
        const auto result = Client().Get(path);
        EXPECT_TRUE(result && result->status == 200);
        return result ? QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).array()
                      : QJsonArray();
    }
    // Admin calls go without credentials. ASSERT here returns only from Admin, not from the
    // calling test.
    void Admin(const std::string& pathAndQuery) {
        const auto result = Client(nullptr).Post(pathAndQuery.c_str());
        ASSERT_TRUE(result);
        ASSERT_EQ(200, result->status) << result->body;
    }

    QProcess Process;
    int Port = 0;
};

// One exchange on a raw socket, for what httplib's client cannot send (HTTP/1.0).
std::string RawExchange(int port, const std::string& request) {
    // Each wait allows up to 10 s; a failed connect returns an empty string, which the caller's
    // status-line check then rejects.
    constexpr int Msecs = 10000;
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    if (!socket.waitForConnected(Msecs))
        return {};
    socket.write(request.data(), qint64(request.size()));
    socket.waitForBytesWritten(Msecs);
    // The reply ends with the connection.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(Msecs)) {
    }
    // Reading stops when the server closes the connection or when no data arrives for 10 s.
    return socket.readAll().toStdString();
}

// A missing result (no connection, a time-out) reads as status -1 and an empty body.
int StatusOf(const httplib::Result& result) {
    // Tests can compare the status directly even when httplib returned no result.
    return result ? result->status : -1;
}
std::string BodyOf(const httplib::Result& result) {
    return result ? result->body : std::string();
}

bool IsPrivateUseOrEmoji(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        // True for a Private Use Area code unit or a high surrogate, that is, any character beyond
        // the Basic Multilingual Plane.
        return (c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF) || c.isHighSurrogate();
    });
}

// The image type by its first bytes, as a client must decide it.
QString Sniff(const QByteArray& data) {
    // Byte 14 starts the little-endian 32-bit header size: 40 or 12 with the next three bytes
    // zero. At least 18 bytes are needed to read them.
    if (data.size() >= 18 && data.startsWith("BM") &&
        (quint8(data[14]) == 40 || quint8(data[14]) == 12) && data.mid(15, 3) == QByteArray(3, 0))
        return "BMP";
    if (data.startsWith("\xFF\xD8"))
        return "JPEG";
    if (data.startsWith("GIF89a") || data.startsWith("GIF87a"))
        return "GIF";
    if (data.startsWith("\x89PNG"))
        return "PNG";
    // Anything else gives an empty name, which then fails the comparison with the four expected
    // types.
    return {};
}

// Maps each child of the root element to its integer text and adds "root is hash" as 1 or 0. A
// failed request gives an empty map, so a later at() throws and fails the test.
std::map<QString, int> RateLimit(TWassrd& server) {
    const auto result = server.Client().Get("/account/rate_limit_status.xml");
    std::map<QString, int> values;
    if (!result || result->status != 200)
        return values;
    QXmlStreamReader xml(QByteArray::fromStdString(result->body));
    xml.readNextStartElement();
    // Stored as 1 or 0 because the map holds ints.
    values["root is hash"] = xml.name() == QLatin1String("hash");
    while (xml.readNextStartElement())
        values[xml.name().toString()] = xml.readElementText().toInt();
    return values;
}

} // namespace

TEST(WassrdTest, TimelineIsAPageOfWellFormedStatusesNewestFirst) {
    TWassrd server;
    ASSERT_GT(server.Port, 0);
    const QJsonArray page = server.Timeline();
    ASSERT_EQ(20, page.size());

    const QString shortPrefix = server.Base() + "/s/";
    std::set<QString> kinds;
    // Starting at the maxima lets the first status pass the order checks. Ids must fall strictly,
    // while epochs may repeat.
    qint64 previousId = std::numeric_limits<qint64>::max();
    double previousEpoch = std::numeric_limits<double>::max();
    for (const QJsonValue& value : page) {
        const QJsonObject status = value.toObject();
        for (const char* key : {"html", "text", "link", "id", "rid", "user_login_id"})
            EXPECT_TRUE(status[key].isString()) << key;
        EXPECT_TRUE(status["epoch"].isDouble());
        const QJsonValue reply = status["reply_user_login_id"];
        EXPECT_TRUE(reply.isNull() || reply.isString());
        EXPECT_TRUE(status.contains("favorites") && status.contains("slurl"));

        bool idOk = false;
        // toInt fails outside the int range, so idOk checks that the id fits 32 signed bits even
        // though it is kept in a qint64.
        const qint64 id = status["id"].toString().toInt(&idOk); // must fit 32 bits
        EXPECT_TRUE(idOk);
        EXPECT_LT(id, previousId);
        EXPECT_LE(status["epoch"].toDouble(), previousEpoch);
        previousId = id;
        previousEpoch = status["epoch"].toDouble();
        // Exactly ten ASCII letters or digits, anchored at both ends.
        EXPECT_TRUE(
            QRegularExpression("^[A-Za-z0-9]{10}$").match(status["rid"].toString()).hasMatch());

        if (status.contains("user")) {
            const QJsonObject user = status["user"].toObject();
            EXPECT_TRUE(user["screen_name"].isString() && user["profile_image_url"].isString() &&
                        user["protected"].isBool());
        } else {
            kinds.insert("no user");
        }
        const QString text = status["text"].toString();
        // Each kind is recorded at most once. The expected set below requires every kind to appear
        // somewhere on the first page.
        if (text.startsWith("@demo ")) {
            // A text addressed to @demo is sorted by whether its reply field is null, empty or
            // set.
            kinds.insert(reply.isNull()               ? "@demo, reply null"
                         : reply.toString().isEmpty() ? "@demo, reply empty"
                                                      : "@demo, reply set");
        } else if (reply.toString() == "demo") {
            kinds.insert("reply set, no @demo");
        }
        if (text.contains("<3"))
            kinds.insert("heart");
        if (text.contains('\n'))
            kinds.insert("line feed");
        if (text.contains(shortPrefix))
            kinds.insert("short URL");
        if (IsPrivateUseOrEmoji(text))
            kinds.insert("emoji");
    }
    const std::set<QString> expected{
        "no user",          "@demo, reply null",   "@demo, reply empty",
        "@demo, reply set", "reply set, no @demo", "heart",
        "line feed",        "short URL",           "emoji"};
    EXPECT_EQ(expected, kinds);

    // The client may fetch with a bodiless POST instead; the page is the same.
    const auto posted = server.Client().Post("/statuses/friends_timeline.json?1", "",
                                             "application/x-www-form-urlencoded");
    // A bodiless POST of the same timeline must return an identical array.
    ASSERT_TRUE(posted);
    EXPECT_EQ(page, QJsonDocument::fromJson(QByteArray::fromStdString(posted->body)).array());
}

TEST(WassrdTest, RepliesHoldOnlyRepliesToTheAccount) {
    TWassrd server;
    const QJsonArray replies = server.Timeline("/statuses/replies.json?1");
    ASSERT_FALSE(replies.isEmpty());
    for (const QJsonValue& value : replies) {
        // Each reply either names demo in its reply field or starts its text with "@demo ".
        const QJsonObject status = value.toObject();
        EXPECT_TRUE(status["reply_user_login_id"].toString() == "demo" ||
                    status["text"].toString().startsWith("@demo "))
            << status["text"].toString().toStdString();
    }
}

TEST(WassrdTest, EveryApiRequestNeedsTheAccountsCredentials) {
    TWassrd server({"--user", "alice", "--password", "s3cret:x"});
    struct TCase {
        const char* User;
        const char* Password;
        int Status;
    };
    // Only the exact pair given on the command line gets 200; no credentials, a wrong password and
    // the default demo pair all get 401.
    for (const TCase& c : {TCase{nullptr, nullptr, 401}, TCase{"alice", "wrong", 401},
                           TCase{"demo", "demo", 401}, TCase{"alice", "s3cret:x", 200}}) {
        auto client = server.Client(c.User, c.Password);
        for (const char* path : {"/statuses/friends_timeline.json?1", "/statuses/replies.json?1",
                                 "/account/rate_limit_status.xml"}) {
            const auto result = client.Get(path);
            ASSERT_TRUE(result);
            EXPECT_EQ(c.Status, result->status) << path << " as " << (c.User ? c.User : "-");
        }
        // Posting an update is guarded the same way as the reads.
        const auto update = client.Post("/statuses/update.json", "status=x&source=Quorbel&",
                                        "application/x-www-form-urlencoded");
        ASSERT_TRUE(update);
        EXPECT_EQ(c.Status, update->status);
    }
}

TEST(WassrdTest, PostedStatusJoinsTheTimelineAndCanBeFavouritedAndDeleted) {
    TWassrd server;
    // Takes the third status of the page as the one to reply to and favourite.
    const QJsonObject target = server.Timeline()[2].toObject();
    // The body is already encoded: '+' stands for a space and %25 and %2B for '%' and '+', as the
    // expected text below shows. It ends with '&' and an empty field.
    const std::string body = "status=%E3%81%93%E3%82%93+abc+*Qb*%25%2B&source=Quorbel&"
                             "reply_status_rid=" +
                             target["rid"].toString().toStdString() + "&";
    // The client posts as HTTP/1.0, with the body already encoded.
    const std::string reply =
        RawExchange(server.Port, "POST /statuses/update.json HTTP/1.0\r\nHost: 127.0.0.1\r\n"
                                 "Authorization: Basic ZGVtbzpkZW1v\r\n"
                                 "Content-Type: application/x-www-form-urlencoded\r\n"
                                 "Content-Length: " +
                                     std::to_string(body.size()) + "\r\n\r\n" + body);
    // The server answers with an HTTP/1.1 status line even to an HTTP/1.0 request.
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << reply;

    // The new status is the newest, so it leads the page.
    const QJsonObject own = server.Timeline()[0].toObject();
    EXPECT_EQ("こん abc *Qb*%+", own["text"].toString());
    EXPECT_EQ("demo", own["user_login_id"].toString());
    // The reply's author field is taken from the author of the status it replies to.
    EXPECT_EQ(target["user_login_id"], own["reply_user_login_id"]);
    EXPECT_TRUE(own["reply_status_url"].toString().endsWith(target["rid"].toString()));

    auto client = server.Client();
    struct TCase {
        std::string Path;
        int Status;
    };
    const std::string ownId = own["id"].toString().toStdString();
    // Order matters: a known rid favourites, an unknown one is missing, another user's status may
    // not be deleted, and the own status deletes once, then is missing.
    for (const TCase& c : {
             TCase{"/favorites/create/" + target["rid"].toString().toStdString() + ".json", 200},
             TCase{"/favorites/create/NoSuchRid0.json", 404},
             TCase{"/statuses/destroy/" + target["id"].toString().toStdString() + ".xml", 403},
             TCase{"/statuses/destroy/" + ownId + ".xml", 200},
             TCase{"/statuses/destroy/" + ownId + ".xml", 404},
         }) {
        const auto result = client.Post(c.Path.c_str(), "", "application/x-www-form-urlencoded");
        ASSERT_TRUE(result);
        EXPECT_EQ(c.Status, result->status) << c.Path;
    }
    // After the deletion, the newest status is no longer the one posted here.
    EXPECT_NE(own["id"], server.Timeline()[0].toObject()["id"]);
}

TEST(WassrdTest, QueuedFaultsAreServedOnceEachThenTheServiceRecovers) {
    TWassrd server;
    // Five faults are queued in order, and the requests below consume them one at a time.
    server.Admin("/admin/fault?kind=400");
    server.Admin("/admin/fault?kind=500");
    server.Admin("/admin/fault?kind=badjson");
    server.Admin("/admin/fault?kind=huge");
    server.Admin("/admin/fault?kind=slow&seconds=1");
    auto client = server.Client();
    const char* path = "/statuses/friends_timeline.json?1";
    struct TCase {
        int Status;
        bool Page; // a complete page of statuses
        bool Oversized;
    };
    // Rows: 400, 500, badjson (200 with no usable page), huge (200 over 8 MiB), slow (a full page
    // after a second), then a normal page.
    for (const TCase& c :
         {TCase{400, false, false}, TCase{500, false, false}, TCase{200, false, false},
          TCase{200, false, true}, TCase{200, true, false}, TCase{200, true, false}}) {
        const auto result = client.Get(path);
        ASSERT_TRUE(result);
        EXPECT_EQ(c.Status, result->status);
        QJsonParseError error;
        const auto document =
            QJsonDocument::fromJson(QByteArray::fromStdString(result->body), &error);
        // A page counts only if the body parses and its array has exactly 20 statuses.
        const bool page = error.error == QJsonParseError::NoError && document.array().size() == 20;
        EXPECT_EQ(c.Page, page) << result->body.substr(0, 80);
        // 8 × 1024 × 1024 is 8388608 bytes.
        EXPECT_EQ(c.Oversized, result->body.size() > 8 * 1024 * 1024);
    }

    // Faults reach every main request, not only the timeline.
    server.Admin("/admin/fault?kind=500&count=2");
    // The two faults queued by count=2 go to the next two requests, whatever their paths.
    EXPECT_EQ(500, StatusOf(client.Get("/account/rate_limit_status.xml")));
    EXPECT_EQ(500, StatusOf(client.Post("/favorites/create/x.json", "", "text/plain")));

    // A hung reply ends when its client gives up: more of them than the server has
    // threads, and the service still answers afterwards.
    server.Admin("/admin/fault?kind=hang&count=40");
    std::vector<std::thread> impatient;
    for (int i = 0; i < 40; ++i) {
        // The threads capture server by reference and are all joined before it goes out of scope.
        impatient.emplace_back([&server, path] {
            auto client = server.Client();
            client.set_read_timeout(1, 0);
            EXPECT_FALSE(client.Get(path));
        });
    }
    for (std::thread& thread : impatient)
        thread.join();
    // A request that gave up while still queued leaves its hang to the next
    // ones, which give up in turn; then the service answers again.
    auto patient = server.Client();
    // Up to 41 tries at 1 s each, stopping at the first 200.
    patient.set_read_timeout(1, 0);
    int status = 0;
    for (int attempt = 0; attempt <= 40 && status != 200; ++attempt)
        status = StatusOf(patient.Get(path));
    EXPECT_EQ(200, status);
}

TEST(WassrdTest, ShortUrlsRedirectPermanentlyAndUnknownCodesAreMissing) {
    TWassrd server;
    auto client = server.Client(nullptr);
    // /admin/short returns an object that maps each code to the URL it redirects to.
    const QJsonObject codes =
        QJsonDocument::fromJson(QByteArray::fromStdString(BodyOf(client.Get("/admin/short"))))
            .object();
    // Escaping the base makes its dots and colon literal; the code is the run of word characters
    // after /s/.
    const QRegularExpression shortUrl(QRegularExpression::escape(server.Base()) + "/s/(\\w+)");
    QString code;
    for (const QJsonValue& value : server.Timeline()) {
        const auto match = shortUrl.match(value.toObject()["text"].toString());
        // The first code in a status text that the server also lists is the one tested.
        if (match.hasMatch() && codes.contains(match.captured(1))) {
            code = match.captured(1);
            break;
        }
    }
    ASSERT_FALSE(code.isEmpty());

    const auto head = client.Head(("/s/" + code).toStdString().c_str());
    ASSERT_TRUE(head);
    // A HEAD request must get 301 with Location equal to the mapped URL.
    EXPECT_EQ(301, head->status);
    EXPECT_EQ(codes[code].toString().toStdString(), head->get_header_value("Location"));
    EXPECT_EQ(404, StatusOf(client.Head("/s/nosuchcode")));
}

TEST(WassrdTest, IconsComeInAllFourImageTypesWhateverTheUrlSays) {
    TWassrd server;
    std::set<QString> urls;
    for (const QJsonValue& value : server.Timeline())
        urls.insert(value.toObject()["user"].toObject()["profile_image_url"].toString());
    // Statuses without a user give an empty URL, which is dropped here.
    urls.erase(QString());
    std::set<QString> types;
    auto client = server.Client(nullptr);
    for (const QString& url : urls) {
        EXPECT_TRUE(url.contains("/profile_img.png.64.")) << url.toStdString();
        // Removing the base leaves the path for the client, which is bound to the same address.
        const auto result = client.Get(url.mid(server.Base().size()).toStdString().c_str());
        ASSERT_TRUE(result && result->status == 200) << url.toStdString();
        const QByteArray data = QByteArray::fromStdString(result->body);
        const QString type = Sniff(data);
        types.insert(type);
        // Our own GIF writer included, every icon must decode as what its bytes say.
        QImage image;
        // The decoder is chosen by the sniffed bytes, not by the .png in the URL.
        EXPECT_TRUE(image.loadFromData(data, type.toLatin1().constData())) << type.toStdString();
        EXPECT_EQ(QSize(48, 48), image.size());
    }
    EXPECT_EQ((std::set<QString>{"BMP", "JPEG", "GIF", "PNG"}), types);
    EXPECT_EQ(404, StatusOf(client.Get("/user/nobody/profile_img.png.64.1")));
}

TEST(WassrdTest, RateLimitCountsTheReadsOfTheHour) {
    // The limit comes from the command line, so the report must show 100.
    TWassrd server({"--hourly-limit", "100"});
    const auto before = RateLimit(server);
    EXPECT_EQ(1, before.at("root is hash"));
    EXPECT_EQ(100, before.at("hourly-limit"));
    // The reset time is an absolute moment in seconds since the epoch, and it lies in the future.
    EXPECT_GT(before.at("reset-time-in-seconds"), QDateTime::currentSecsSinceEpoch());
    server.Timeline();
    server.Timeline("/statuses/replies.json?1");
    // The two timeline reads between the reports lower remaining-hits by exactly 2.
    EXPECT_EQ(before.at("remaining-hits") - 2, RateLimit(server).at("remaining-hits"));
}

TEST(WassrdTest, AdminPostsAppearAndServedAndRequestLogsRecordWhatHappened) {
    TWassrd server;
    // reply_user_login_id=demo makes the admin post show up among the replies to the account.
    server.Admin(
        "/admin/"
        "post?user=newcomer&text=%40demo%20%E3%81%AF%E3%81%98%E3%82%81%E3%81%BE%E3%81%97%E3%81%A6"
        "&reply_user_login_id=demo");
    const QJsonArray replies = server.Timeline("/statuses/replies.json?20240101120000123");
    ASSERT_FALSE(replies.isEmpty());
    const QJsonObject first = replies[0].toObject();
    EXPECT_EQ("newcomer", first["user_login_id"].toString());
    EXPECT_EQ("@demo はじめまして", first["text"].toString());

    const auto served = server.Client(nullptr).Get("/admin/served");
    const QJsonArray servedIds =
        QJsonDocument::fromJson(QByteArray::fromStdString(BodyOf(served))).array();
    // Putting the ids in a set means a repeated id would make the count smaller than the page.
    std::set<int> ids;
    for (const QJsonValue& id : servedIds)
        ids.insert(id.toInt());
    EXPECT_EQ(std::size_t(replies.size()), ids.size());
    EXPECT_TRUE(ids.count(first["id"].toString().toInt()));

    const auto log = server.Client(nullptr).Get("/admin/requests");
    const QJsonArray entries =
        QJsonDocument::fromJson(QByteArray::fromStdString(BodyOf(log))).array();
    // Only the replies GET is logged; the admin post before it and the admin GETs are not.
    ASSERT_EQ(1, entries.size()); // admin calls are not logged
    const QJsonObject entry = entries[0].toObject();
    EXPECT_EQ("GET", entry["method"].toString());
    EXPECT_EQ("/statuses/replies.json?20240101120000123", entry["target"].toString());
    EXPECT_EQ("HTTP/1.1", entry["version"].toString());
    EXPECT_EQ("Basic ZGVtbzpkZW1v", entry["headers"].toObject()["Authorization"].toString());
    // httplib's server adds REMOTE_PORT to a request's headers, and the log must leave it out.
    EXPECT_FALSE(entry["headers"].toObject().contains("REMOTE_PORT"));

    server.Admin("/admin/reset");
    const auto cleared = server.Client(nullptr).Get("/admin/requests");
    // After the reset the log body must be exactly "[]".
    EXPECT_EQ("[]", BodyOf(cleared));
}

TEST(WassrdTest, NewStatusesAppearAsTimePasses) {
    // New statuses appear over time while only 3 exist at the start.
    TWassrd server({"--rate", "0.2", "--initial", "3"});
    const int first = server.Timeline()[0].toObject()["id"].toString().toInt();
    int newest = first;
    // Polls every 100 ms for at most 100 tries, about 10 s, until the newest id changes.
    for (int tries = 0; tries < 100 && newest == first; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        newest = server.Timeline()[0].toObject()["id"].toString().toInt();
    }
    EXPECT_GT(newest, first);
}

TEST(WassrdTest, VersionFileAndAStopSignalDuringAHungReply) {
    // The C++ literal passes a backslash, 'r', a backslash and 'n', which the server turns into CR
    // LF.
    TWassrd server({"--version-text", "0.53\\r\\n"});
    const auto version = server.Client(nullptr).Get("/quorbel/ver.dat");
    ASSERT_TRUE(version);
    EXPECT_EQ("0.53\r\n", version->body);

    server.Admin("/admin/fault?kind=hang");
    // The waiting client allows 60 s, so the server's end must come well before its time-out.
    std::thread waiting([&server] {
        auto client = server.Client();
        client.set_read_timeout(60, 0);
        EXPECT_FALSE(client.Get("/statuses/friends_timeline.json?1"));
    });
    // Let the request arrive before the signal, then expect a clean end without waiting it out.
    for (int tries = 0; tries < 100; ++tries) {
        // Polls up to 100 times, 20 ms apart, until the log is no longer "[]", which means the
        // hung request has arrived.
        const auto log = server.Client(nullptr).Get("/admin/requests");
        if (log && log->body != "[]")
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    server.Stop();
    // The server must end normally with status 0 within 10 s, despite the reply that is still
    // hanging.
    EXPECT_TRUE(server.Process.waitForFinished(10000));
    EXPECT_EQ(QProcess::NormalExit, server.Process.exitStatus());
    EXPECT_EQ(0, server.Process.exitCode());
    // Joined after the end, since the client gets no reply; the destructor then finds the process
    // gone and only checks its status.
    waiting.join();
}

TEST(WassrdTest, BadCommandLinesAreRefused) {
    // A port above 65535, a negative rate, an unknown option and an option with no value must each
    // end the process with status 2.
    for (const QStringList& args : {QStringList{"--port", "70000"}, QStringList{"--rate", "-1"},
                                    QStringList{"--bogus", "1"}, QStringList{"--seed"}}) {
        QProcess process;
        process.start(BuildPath("wassrd"), args);
        EXPECT_TRUE(process.waitForFinished(5000));
        EXPECT_EQ(2, process.exitCode()) << args.join(' ').toStdString();
    }
}
