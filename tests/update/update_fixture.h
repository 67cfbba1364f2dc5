// What the update tests share: signing keys made by the real minisign tool, .tar.gz packages
// built entry by entry (so that hostile entries can be made), release folders signed like the
// publishing script signs them, and an HTTPS server on 127.0.0.1 with a certificate from a test
// CA (tests/data/update: ca.pem, server.pem, server.key, made once with openssl for these tests
// only).
#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/version.h"
#include "test_util.h"

namespace boxhall::test {

inline const std::string kUpdateData = "data/update";  // tests run in the tests folder

// Every file below `folder`, by relative path, with its content.
inline std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files[std::filesystem::relative(entry.path(), folder).string()] =
          ReadFile(entry.path().string());
    }
  }
  return files;
}

// A program file of this machine as a package carries one: the header of the running program
// (which tells the machine it runs on), then `marker`, which tells one version from another.
inline std::string ProgramFile(const std::string& marker) {
  std::ifstream self("/proc/self/exe", std::ios::binary);
  char header[64] = {};
  self.read(header, sizeof header);
  return std::string(header, sizeof header) + marker;
}

// Version 1 of a program folder, with the player's data beside it: the protected files, the
// working folder and a collection of the player's own.
inline void WriteProgramFolder(const TTempDir& dir) {
  dir.Write("boxhall", ProgramFile("program 1"));
  dir.Write("VERSION", std::string(kProgramVersion) + "\n");
  dir.Write("Sets/Davudevov.xml", "levels 1");
  dir.Write("Sets/Mine.xml", "the player's own levels");
  dir.Write("stowbox.dll", "records");
  dir.Write("settings.dat", "settings");
  dir.Write("@/settings.ini", "working copy");
}

// Runs a shell command; true when it exits 0.
inline bool Shell(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

inline std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// A minisign key pair without a password, made by the minisign tool.
class TMinisignKey {
 public:
  TMinisignKey() {
    ok_ = Shell("minisign -G -W -p " + Quoted(PublicFile()) + " -s " + Quoted(SecretFile()));
  }
  bool ok() const { return ok_; }
  std::string PublicFile() const { return dir_.File("key.pub"); }
  std::string SecretFile() const { return dir_.File("key.sec"); }
  std::string PublicText() const { return ReadFile(PublicFile()); }
  // Signs `file` into FILE.minisig with the trusted comment.
  bool Sign(const std::string& file, const std::string& comment, bool legacy = false) const {
    return Shell("minisign -S " + std::string(legacy ? "-l " : "") + "-s " + Quoted(SecretFile()) +
                 " -m " + Quoted(file) + " -t " + Quoted(comment));
  }

 private:
  TTempDir dir_;
  bool ok_ = false;
};

// One entry of a hand-built package.
struct TTarEntry {
  enum TKind { File, Folder, Symlink, Hardlink, Fifo } kind = File;
  std::string path;
  std::string content;  // a file's bytes, or a link's target
  int mode = 0644;
};

inline std::string MakeTarGz(const std::vector<TTarEntry>& entries) {
  std::string bytes;
  archive* a = archive_write_new();
  archive_write_add_filter_gzip(a);
  archive_write_set_format_pax_restricted(a);
  archive_write_open(
      a, &bytes, nullptr,
      [](archive*, void* out, const void* data, size_t size) -> la_ssize_t {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
        return static_cast<la_ssize_t>(size);
      },
      nullptr);
  for (const TTarEntry& e : entries) {
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, e.path.c_str());
    archive_entry_set_perm(entry, static_cast<mode_t>(e.mode));
    switch (e.kind) {
      case TTarEntry::File:
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_size(entry, static_cast<la_int64_t>(e.content.size()));
        break;
      case TTarEntry::Folder:
        archive_entry_set_filetype(entry, AE_IFDIR);
        break;
      case TTarEntry::Symlink:
        archive_entry_set_filetype(entry, AE_IFLNK);
        archive_entry_set_symlink(entry, e.content.c_str());
        break;
      case TTarEntry::Hardlink:
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_hardlink(entry, e.content.c_str());
        break;
      case TTarEntry::Fifo:
        archive_entry_set_filetype(entry, AE_IFIFO);
        break;
    }
    archive_write_header(a, entry);
    if (e.kind == TTarEntry::File) archive_write_data(a, e.content.data(), e.content.size());
    archive_entry_free(entry);
  }
  archive_write_close(a);
  archive_write_free(a);
  return bytes;
}

inline std::string Sha256Hex(const std::string& bytes) {
  return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
      .toHex()
      .toStdString();
}

// A release as the server offers it: the folder that is served as "/wuTestWU/".
struct TRelease {
  std::string version = "9.0.0";
  std::string package;                       // the .tar.gz bytes
  std::string date;                          // empty: today (UTC)
  std::string expires;                       // empty: 90 days after today (UTC)
  std::string comment;                       // empty: "boxhall VERSION"
  std::map<std::string, std::string> texts;  // file name -> text, e.g. whatsnew-en.txt
  std::string extraUpdateLines;              // more [Update] keys, such as "Arch=sparc\n"

  // Writes the package, the texts, the control file and its signature into `folder`.
  bool Publish(const std::string& folder, const TMinisignKey& key, bool legacy = false) const {
    const std::string name = "boxhall-" + version + ".tar.gz";
    std::string files = "[Files]\n" + Listed(name, package);
    std::string sections;
    WriteTo(folder + "/" + name, package);
    for (const auto& [file, text] : texts) {
      WriteTo(folder + "/" + file, text);
      files += Listed(file, text);
      const std::string kind = file.substr(0, file.find('-'));
      std::string code = file.substr(file.find('-') + 1, 2);
      for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      sections += "[" + kind + code + "]\nfile=" + file + "\n";
    }
    const std::string control = folder + "/TestWU.INF";
    WriteTo(control, "[Update]\nVersion=" + version +
                         "\nDate=" + (date.empty() ? UtcDay(0) : date) +
                         "\nExpires=" + (expires.empty() ? UtcDay(90) : expires) +
                         "\nPackage=" + name + "\n" + extraUpdateLines + files + sections);
    return key.Sign(control, comment.empty() ? "boxhall " + version : comment, legacy);
  }

  // The UTC day `days` after today, as "dd/mm/yyyy".
  static std::string UtcDay(int days) {
    return QDateTime::currentDateTimeUtc()
        .date()
        .addDays(days)
        .toString("dd/MM/yyyy")
        .toStdString();
  }
  static std::string Listed(const std::string& name, const std::string& bytes) {
    return name + "=" + std::to_string(bytes.size()) + " " + Sha256Hex(bytes) + "\n";
  }
  static void WriteTo(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
};

// An HTTPS server on 127.0.0.1 that serves the files of one folder under "/wuTestWU/", and
// answers chosen paths with a chosen status and headers. Runs on the test's event loop.
class THttpsServer {
 public:
  struct TAnswer {
    int status = 200;
    std::string headers;  // extra header lines, each ending in "\r\n"
    std::string body;
    bool stall = false;          // send the headers and half the body, then nothing more
    bool withoutLength = false;  // no Content-Length: the body ends when the connection does
    int dripMs = 0;              // send the headers, then one byte of the body every dripMs
  };

  explicit THttpsServer(std::string folder) : folder_(std::move(folder)) {
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    QFile cert(QString::fromStdString(kUpdateData + "/server.pem"));
    QFile key(QString::fromStdString(kUpdateData + "/server.key"));
    cert.open(QIODevice::ReadOnly);
    key.open(QIODevice::ReadOnly);
    ssl.setLocalCertificate(QSslCertificate(cert.readAll()));
    ssl.setPrivateKey(QSslKey(key.readAll(), QSsl::Ec));
    server_.setSslConfiguration(ssl);
    QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, &server_, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) Accept(socket);
    });
    server_.listen(QHostAddress::LocalHost, 0);
  }

  std::string BaseUrl() const {
    return "https://127.0.0.1:" + std::to_string(server_.serverPort());
  }
  // Answers `path` (such as "/wuTestWU/TestWU.INF") with `answer` instead of a file.
  void Answer(const std::string& path, TAnswer answer) { answers_[path] = std::move(answer); }
  void ClearAnswers() { answers_.clear(); }
  const std::vector<std::string>& UserAgents() const { return userAgents_; }

  static QList<QSslCertificate> TestCa() {
    return QSslCertificate::fromPath(QString::fromStdString(kUpdateData + "/ca.pem"));
  }

 private:
  void Accept(QTcpSocket* socket) {
    auto request = std::make_shared<std::string>();
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
      *request += socket->readAll().toStdString();
      const std::size_t end = request->find("\r\n\r\n");
      if (end == std::string::npos) return;
      const std::size_t space = request->find(' ');
      const std::string path =
          request->substr(space + 1, request->find(' ', space + 1) - space - 1);
      const std::size_t agent = request->find("User-Agent: ");
      if (agent != std::string::npos) {
        userAgents_.push_back(
            request->substr(agent + 12, request->find("\r\n", agent) - agent - 12));
      }
      request->clear();
      const TAnswer answer = AnswerFor(path);
      const std::string reply = "HTTP/1.1 " + std::to_string(answer.status) +
                                (answer.status < 400 ? " OK" : " Not Found") + "\r\n" +
                                answer.headers + Length(answer) + "Connection: close\r\n\r\n" +
                                answer.body;
      if (answer.dripMs > 0) {
        const std::size_t head = reply.size() - answer.body.size();
        socket->write(reply.data(), static_cast<qint64>(head));
        auto* drip = new QTimer(socket);
        auto sent = std::make_shared<std::size_t>(head);
        QObject::connect(drip, &QTimer::timeout, socket, [socket, drip, sent, reply] {
          if (*sent >= reply.size()) {
            drip->stop();
            socket->disconnectFromHost();
            return;
          }
          socket->write(reply.data() + *sent, 1);
          ++*sent;
        });
        drip->start(answer.dripMs);
        return;
      }
      if (answer.stall) {
        socket->write(reply.data(), static_cast<qint64>(reply.size() - answer.body.size() / 2));
        return;
      }
      socket->write(reply.data(), static_cast<qint64>(reply.size()));
      socket->disconnectFromHost();
    });
  }

  static std::string Length(const TAnswer& answer) {
    if (answer.withoutLength) return "";
    return "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
  }

  TAnswer AnswerFor(const std::string& path) const {
    const auto it = answers_.find(path);
    if (it != answers_.end()) return it->second;
    const std::string prefix = "/wuTestWU/";
    if (path.rfind(prefix, 0) == 0 && path.find("..") == std::string::npos &&
        std::filesystem::is_regular_file(folder_ + "/" + path.substr(prefix.size()))) {
      return {200, "", ReadFile(folder_ + "/" + path.substr(prefix.size()))};
    }
    return {404, "", "not here"};
  }

  std::string folder_;
  QSslServer server_;
  std::map<std::string, TAnswer> answers_;
  std::vector<std::string> userAgents_;
};

// A port on 127.0.0.1 where nothing listens.
inline int ClosedPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const int port = probe.serverPort();
  probe.close();
  return port;
}

}  // namespace boxhall::test
