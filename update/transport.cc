/*
 * Fetches one file over HTTPS and reports the outcome once through `done`. Fetch first builds the
 * request: https only, each redirect held until it is approved, a time-out while no bytes arrive,
 * and extra trusted certificates if any are given. It then connects handlers on the reply that
 * share one state: the first reason a transfer was refused, whether the overall deadline fired,
 * and the body received so far. The finished handler turns that state into a TFetchResult,
 * checking causes in a fixed order. CancelFetch marks the reply so that a player's cancel can be
 * told apart from the other aborts.
 */
#include "update/transport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <memory>

namespace {
// Set on a reply by CancelFetch and read when it finishes; a refusal, the deadline and a cancel
// all end in abort(), so this property is what marks a cancel.
const char* const kCancelledProperty = "boxhallCancelled";
}

namespace boxhall::update {

// A null reply, as Fetch returns for a refused address, is ignored. The property is set before
// abort() so the finished handler already sees it, however soon it runs.
void CancelFetch(QNetworkReply* reply) {
  if (!reply) return;
  reply->setProperty(kCancelledProperty, true);
  reply->abort();
}

QNetworkReply* Fetch(QNetworkAccessManager& network, const QUrl& url, qint64 maxBytes,
                     const TTransport& transport,
                     const std::function<void(qint64, qint64)>& progress,
                     const std::function<void(const TFetchResult&)>& done) {
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("TWebUpdate"));
  // With this policy a redirect is followed only after redirectAllowed() is emitted, which the
  // redirected handler below does only for https: targets.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setMaximumRedirectsAllowed(5);
  // A transfer time-out aborts with OperationCanceledError, which is why that error is read as
  // TimedOut further down.
  request.setTransferTimeout(transport.timeoutMs);
  QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
  // Adding certificates turns off Qt's loading of the system's on demand, so the system's are
  // listed with them; without extra ones the default configuration is left as it is.
  if (!transport.extraCertificates.isEmpty()) {
    ssl.setCaCertificates(QSslConfiguration::systemCaCertificates() + transport.extraCertificates);
  }
  request.setSslConfiguration(ssl);

  struct TState {
    TFetchResult result;
    QString refused;    // why the transfer was cut off
    bool late = false;  // cut off at the deadline
  };
  // Shared by the lambdas, so it lives as long as any of the reply's connections does.
  auto state = std::make_shared<TState>();
  const QString address = url.toString();
  // Refused before any request, but `done` still comes from the event loop through a queued call,
  // so callers see the same order as for a real fetch.
  if (url.scheme() != "https") {
    TFetchResult result;
    result.error = address + ": only https: addresses are used";
    QMetaObject::invokeMethod(
        &network, [done, result] { done(result); }, Qt::QueuedConnection);
    return nullptr;
  }
  QNetworkReply* reply = network.get(request);
  // Only the first reason is kept, so a later refusal, such as a readyRead after metaDataChanged,
  // does not replace it.
  auto refuse = [state, reply](const QString& reason) {
    if (state->refused.isEmpty()) state->refused = reason;
    reply->abort();
  };
  // The timer is a child of the reply and is deleted with it. The remaining time is clamped to int
  // because QTimer takes int milliseconds; a deadline already past gives 0, so the timer fires on
  // the next turn of the event loop.
  if (!transport.deadline.isForever()) {
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [state, reply] {
      state->late = true;
      reply->abort();
    });
    timer->start(static_cast<int>(std::clamp<qint64>(transport.deadline.remainingTime(), 0,
                                                     std::numeric_limits<int>::max())));
  }
  QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, refuse](const QUrl& to) {
    if (to.scheme() == "https") {
      emit reply->redirectAllowed();
    } else {
      refuse("refused a redirect to " + to.toString() + ": only https: addresses are used");
    }
  });
  QObject::connect(
      reply, &QNetworkReply::metaDataChanged, reply, [reply, refuse, maxBytes, address] {
        // Checked as soon as the headers arrive, so a body announced as too large is refused
        // before it is downloaded; without the header only the running count below limits it.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBytes) {
          refuse(address + ": larger than the " + QString::number(maxBytes) + " bytes expected");
        }
      });
  QObject::connect(
      reply, &QNetworkReply::readyRead, reply, [reply, state, refuse, maxBytes, address, progress] {
        // The limit applies to the total received so far: with maxBytes 1000, chunks of 600 and
        // 600 are refused at the second. Progress reports maxBytes as the total.
        state->result.body += reply->readAll();
        if (state->result.body.size() > maxBytes) {
          refuse(address + ": larger than the " + QString::number(maxBytes) + " bytes expected");
        } else if (progress) {
          progress(state->result.body.size(), maxBytes);
        }
      });
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, state, done, address] {
    TFetchResult& result = state->result;
    // After a refusal the rest is not read; an aborted reply is no longer open.
    if (state->refused.isEmpty() && reply->isOpen()) result.body += reply->readAll();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The order matters. A refusal, the deadline and a cancel all abort the reply, so they are
    // checked before the bare OperationCanceledError, which is then left to mean the transfer
    // time-out. HTTP statuses of 400 and above come before other errors, so the server's own code
    // and reason are reported.
    if (!state->refused.isEmpty()) {
      result.error = state->refused;
    } else if (state->late) {
      result.error = address + ": the answer was not complete in the time allowed";
      result.fault = TNetworkFault::TimedOut;
    } else if (reply->property(kCancelledProperty).toBool()) {
      result.cancelled = true;
      result.error = address + ": cancelled";
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
      result.error = address + ": no answer in time";
      result.fault = TNetworkFault::TimedOut;
    } else if (status >= 400) {
      result.error = address + ": the server answered " + QString::number(status) + " " +
                     reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    } else if (reply->error() != QNetworkReply::NoError) {
      result.error = address + ": " + reply->errorString();
      switch (reply->error()) {
        case QNetworkReply::HostNotFoundError:
          result.fault = TNetworkFault::HostNotFound;
          break;
        case QNetworkReply::ConnectionRefusedError:
          result.fault = TNetworkFault::Refused;
          break;
        case QNetworkReply::TimeoutError:
          result.fault = TNetworkFault::TimedOut;
          break;
        case QNetworkReply::SslHandshakeFailedError:
        case QNetworkReply::InsecureRedirectError:
          result.fault = TNetworkFault::Secure;
          break;
        default:
          result.fault = TNetworkFault::Other;
          break;
      }
    } else {
      result.ok = true;
    }
    // A failed result never carries a partial body. Any failure other than a cancel gets a fault,
    // Other if none was set; a cancel keeps None.
    if (!result.ok) result.body.clear();
    if (!result.ok && !result.cancelled && result.fault == TNetworkFault::None) {
      result.fault = TNetworkFault::Other;
    }
    // The reply is deleted only once control returns to the event loop after `done`, so a caller's
    // pointer to it must not be used after `done`.
    reply->deleteLater();
    done(result);
  });
  return reply;
}

}  // namespace boxhall::update
