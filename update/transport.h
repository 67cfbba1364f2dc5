// Fetching one file over HTTPS for the updater: https: addresses only (a redirect elsewhere is
// refused), the game's user agent, a time-out while nothing arrives, a deadline for the whole
// fetch (however slowly the bytes come), and a size limit that cuts a body off as soon as it is
// exceeded.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace boxhall::update {

struct TTransport {
  QList<QSslCertificate> extraCertificates;  // trusted besides the system's
  int timeoutMs = 30000;                     // the longest wait for the next bytes
  // When the whole answer must be in: a fetch still running then ends as TimedOut.
  QDeadlineTimer deadline{QDeadlineTimer::Forever};
};

// What kept a fetch from the server, where a player can do something about it; Other for the
// rest (a refused redirect, a file larger than expected, a server error).
enum class TNetworkFault { None, HostNotFound, Refused, TimedOut, Secure, Other };

struct TFetchResult {
  bool ok = false;
  bool cancelled = false;
  QByteArray body;
  QString error;  // what went wrong, naming the address
  TNetworkFault fault = TNetworkFault::None;
};

// Starts fetching `url`; `done` is called once, from the event loop. `progress` (may be empty)
// gets the bytes received and the expected total. The returned reply (nullptr for an address that
// is refused at once) deletes itself after `done`.
QNetworkReply* Fetch(QNetworkAccessManager& network, const QUrl& url, qint64 maxBytes,
                     const TTransport& transport,
                     const std::function<void(qint64, qint64)>& progress,
                     const std::function<void(const TFetchResult&)>& done);

// Stops a fetch started by Fetch; its result is then `cancelled`.
void CancelFetch(QNetworkReply* reply);
}  // namespace boxhall::update
