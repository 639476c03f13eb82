/*
 * Tracks, per path, how many requests run now and the peak. Enter raises both under the mutex and
 * returns a ticket whose deleter calls Leave; Clear lowers each peak to the current count; Most
 * reports the peaks as JSON.
 */
#include "Concurrency.h"

#include <algorithm>

TConcurrency::TTicket TConcurrency::Enter(const std::string& path) {
    {
        std::lock_guard lock(Mutex);
        TCount& count = Counts[path];
        ++count.Now;
        count.Most = std::max(count.Most, count.Now);
    }
    // shared_ptr runs the deleter even for a null pointer, so Leave runs once, when the last copy
    // drops; the lambda keeps this, so the object must outlive every ticket.
    return TTicket(nullptr, [this, path](const void*) { Leave(path); });
}

void TConcurrency::Leave(const std::string& path) {
    std::lock_guard lock(Mutex);
    --Counts[path].Now;
}

void TConcurrency::Clear() {
    std::lock_guard lock(Mutex);
    // Requests still running keep counting toward the next peak.
    for (auto& [path, count] : Counts)
        count.Most = count.Now;
}

QJsonObject TConcurrency::Most() {
    std::lock_guard lock(Mutex);
    QJsonObject most;
    for (const auto& [path, count] : Counts)
        most[QString::fromStdString(path)] = count.Most;
    return most;
}
