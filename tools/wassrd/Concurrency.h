#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <QJsonObject>

// How many requests to each path run at once, for tests that check a client
// never sends two of a kind side by side.
class TConcurrency final {
public:
    // Held while the request runs, its reply body included: the request
    // counts as running until the last copy is dropped.
    using TTicket = std::shared_ptr<const void>;

    TTicket Enter(const std::string& path);
    void Clear();
    // The most requests to each path that ran at once: path -> count.
    QJsonObject Most();

private:
    struct TCount {
        int Now = 0;
        int Most = 0;
    };
    void Leave(const std::string& path);

    std::mutex Mutex;
    std::map<std::string, TCount> Counts;
};
