/// The in-process transport: two links on one thread that hand messages to each other through the event queue.
#pragma once

#include "net/protocol/Link.h"

#include <QPointer>

#include <memory>
#include <utility>

namespace net {

class LocalLink : public Link {
public:
    static std::pair<std::unique_ptr<Link>, std::unique_ptr<Link>> CreatePair();
    /// A link that reports `reason` and never comes up.
    static std::unique_ptr<Link> CreateClosed(const QString& reason);

    ~LocalLink() override;

    void Send(const QByteArray& message) override;

private:
    void close() final;
    void reportClosed(const QString& reason);

    QPointer<LocalLink> other;
};

} // namespace net
