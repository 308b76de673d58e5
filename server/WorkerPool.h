/// Runs requests against the database away from the relay's thread, in the order each client sent them.
#pragma once

#include "server/storage/Storage.h"

#include <QObject>

#include <memory>
#include <vector>

namespace server {

class Peer;

class WorkerPool : public QObject {
public:
    explicit WorkerPool(const Settings& settings);
    /// Waits for what was submitted.
    ~WorkerPool() override;

    /// Answers the peer, if it is still there, once the request is committed.
    void Submit(Peer& peer, Job job);

private:
    class Worker;

    UserRates rates;
    std::vector<std::unique_ptr<Worker>> workers;
};

} // namespace server
