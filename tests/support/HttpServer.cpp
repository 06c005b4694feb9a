// The test HTTP server: one acceptor thread and one thread per connection, all of them
// watching a stop pipe, so that stopping never waits for a client. Every wait on a
// client has a deadline and every socket call that could block is made only after poll
// said it will not (MSG_DONTWAIT), so no thread can hang on a silent client.
//
// Locks: countsMutex guards the request counts and nests with nothing. The list of
// connections belongs to the acceptor thread alone.
#include "tests/support/HttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/TestMedia.h"

namespace lumora::test {
namespace {

using Clock = std::chrono::steady_clock;

// While this many connection threads are alive, the acceptor stops polling the listener, and
// further clients wait in the listen backlog of 64.
constexpr std::size_t kMaxConnections = 16;
// Used as the single deadline for reading a request head, and as a fresh deadline for each wait to
// send, so a slow but steady client is not cut off while sending.
constexpr auto kIdleTimeOut = std::chrono::seconds(30);
constexpr auto kHangLimit = std::chrono::minutes(2);
constexpr int kAcceptPollMs = 100;  // how often the acceptor joins finished connections
// A head that grows past this without a blank line ends the connection without any answer.
constexpr std::size_t kMaxRequestHead = 16 * 1024;
constexpr std::size_t kChunkSize = 64 * 1024;

// Owns one file descriptor.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  // Moving leaves the source at -1, so only one object ever closes a given descriptor.
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      // The descriptor already held is closed before taking over the other one; the self-check
      // keeps self-move from closing the descriptor being kept.
      Reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  ~Descriptor() { Reset(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  void Reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

// Reads errno when called, so it must come directly after the call that failed.
[[noreturn]] void ThrowSystemError(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

enum class Wait { kReady, kStopped, kTimedOut };

// Waits until `fd` has one of `events` (or an error to report), the server stops, or
// the deadline passes. A failing poll counts as stopped: the caller gives up.
Wait WaitFor(int fd, short events, int stopFd, Clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return Wait::kTimedOut;
    pollfd fds[2] = {{stopFd, POLLIN, 0}, {fd, events, 0}};
    // The stop pipe is listed first and checked first, so a stop wins even when the socket is also
    // ready. The cap of 60000 ms keeps the int argument in range for long deadlines; the loop then
    // recomputes the time left.
    const int ready = ::poll(fds, 2, static_cast<int>(std::min<long long>(left, 60000)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0 || fds[0].revents != 0) return Wait::kStopped;
    // poll also reports POLLERR and POLLHUP without being asked, so an error counts as ready, and
    // the following recv or send reports it.
    if (fds[1].revents != 0) return Wait::kReady;
  }
}

// EINTR is grouped with the would-block errors, so callers simply retry after waiting again.
bool WouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

// Sends all of `data`; false when the client stops reading for kIdleTimeOut, goes
// away, or the server stops.
bool SendAll(int fd, int stopFd, const char* data, std::size_t size) {
  while (size > 0) {
    if (WaitFor(fd, POLLOUT, stopFd, Clock::now() + kIdleTimeOut) != Wait::kReady) return false;
    const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0) {
      if (WouldBlock(errno)) continue;
      return false;
    }
    // A partial send advances the data and waits again for the rest.
    data += sent;
    size -= static_cast<std::size_t>(sent);
  }
  return true;
}

bool SendAll(int fd, int stopFd, const std::string& text) { return SendAll(fd, stopFd, text.data(), text.size()); }

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

struct Request {
  std::string method;
  std::string path;  // the target without its query
  std::string range;  // the Range header's value, empty when there is none
};

// The head arrives without its final blank line. The request line must have two blanks, and its
// target must start with '/', so "GET /a?b=1 HTTP/1.1" gives method GET and path /a. An absolute
// URL as the target is rejected, which leads to a 400.
std::optional<Request> ParseRequest(const std::string& head) {
  std::size_t lineEnd = head.find("\r\n");
  const std::string requestLine = head.substr(0, lineEnd);
  const auto firstBlank = requestLine.find(' ');
  const auto secondBlank = requestLine.find(' ', firstBlank + 1);
  if (firstBlank == std::string::npos || secondBlank == std::string::npos) return std::nullopt;
  Request request;
  request.method = requestLine.substr(0, firstBlank);
  const std::string target = requestLine.substr(firstBlank + 1, secondBlank - firstBlank - 1);
  if (target.empty() || target[0] != '/') return std::nullopt;
  request.path = target.substr(0, target.find('?'));
  while (lineEnd != std::string::npos) {
    const std::size_t start = lineEnd + 2;
    lineEnd = head.find("\r\n", start);
    // The last header line has no CRLF after it, so npos makes the substring run to the end of the
    // head.
    const std::string line = head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
    const auto colon = line.find(':');
    // Header names are matched case-insensitively after trimming; if several Range headers are
    // present, the last one is used.
    if (colon != std::string::npos && Lower(Trim(line.substr(0, colon))) == "range") {
      request.range = Trim(line.substr(colon + 1));
    }
  }
  return request;
}

// Decimal digits only, at most 18 of them (no overflow).
std::optional<std::uint64_t> ParseNumber(const std::string& text) {
  // 18 digits stay below 10^18, well under 2^64, so the multiplication cannot overflow. Signs,
  // blanks and empty text are rejected.
  if (text.empty() || text.size() > 18) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return value;
}

struct ByteRange {
  enum Kind { kWhole, kPart, kUnsatisfiable } kind = kWhole;
  std::uint64_t first = 0;
  std::uint64_t last = 0;  // inclusive
};

// One "bytes=first-last", "bytes=first-" or "bytes=-suffix" range of a file of `size`
// bytes. What is not a single valid byte range is ignored, as HTTP allows: the whole
// file is sent.
ByteRange ParseRange(const std::string& header, std::uint64_t size) {
  ByteRange range;
  const std::string unit = "bytes=";
  // The "bytes=" unit is compared case-insensitively; any other unit yields kWhole.
  if (Lower(header.substr(0, unit.size())) != unit) return range;
  const std::string ranges = header.substr(unit.size());
  const auto dash = ranges.find('-');
  if (ranges.find(',') != std::string::npos || dash == std::string::npos) return range;
  const std::string firstText = Trim(ranges.substr(0, dash));
  const std::string lastText = Trim(ranges.substr(dash + 1));
  // For a file of 1000 bytes: "-10" gives 990-999, "-2000" gives 0-999 and "-0" gives
  // kUnsatisfiable. A bare "-" fails ParseNumber, so the whole file is sent.
  if (firstText.empty()) {
    const auto suffix = ParseNumber(lastText);
    if (!suffix) return range;
    if (*suffix == 0 || size == 0) return {ByteRange::kUnsatisfiable};
    return {ByteRange::kPart, *suffix >= size ? 0 : size - *suffix, size - 1};
  }
  const auto first = ParseNumber(firstText);
  // An open end becomes UINT64_MAX and is clamped below. For example, "100-" on 1000 bytes gives
  // 100-999.
  const auto last = lastText.empty() ? std::optional<std::uint64_t>(UINT64_MAX) : ParseNumber(lastText);
  if (!first || !last || *last < *first) return range;
  // This check comes before size - 1 is computed, so an empty file cannot underflow; for a size-0
  // file, any first byte is unsatisfiable.
  if (*first >= size) return {ByteRange::kUnsatisfiable};
  return {ByteRange::kPart, *first, std::min(*last, size - 1)};
}

const char* ReasonOf(int status) {
  switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 416: return "Range Not Satisfiable";
    default: return "Error";
  }
}

// Every answer closes the connection, which is how clients find the end of a response. Each line
// of `extraHeaders` must end in CRLF.
std::string ResponseHead(int status, const std::string& contentType, std::uint64_t length,
                         const std::string& extraHeaders = {}) {
  return "HTTP/1.1 " + std::to_string(status) + " " + ReasonOf(status) + "\r\nContent-Type: " + contentType +
         "\r\nContent-Length: " + std::to_string(length) + "\r\n" + extraHeaders + "Connection: close\r\n\r\n";
}

std::string ContentTypeOf(const std::string& name) {
  static const std::map<std::string, std::string> kTypes = {
      {".mkv", "video/x-matroska"}, {".mp3", "audio/mpeg"}, {".wav", "audio/wav"}, {".m3u", "audio/x-mpegurl"}};
  const auto dot = name.rfind('.');
  // The extension is taken from the last dot and lowercased, so "/playlist.m3u" maps to ".m3u". A
  // name without a dot looks up an empty key and falls back to octet-stream.
  const auto found = kTypes.find(Lower(dot == std::string::npos ? std::string() : name.substr(dot)));
  return found == kTypes.end() ? "application/octet-stream" : found->second;
}

// A medium's name: no folders, nothing hidden, nothing to decode.
bool IsPlainName(const std::string& name) {
  // Only letters, digits, '.', '_' and '-' are accepted, so '/', '%' and a leading dot are
  // refused; this is what turns "../x", "%2e%2e..." and ".hidden" into 404s.
  if (name.empty() || name[0] == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
  });
}

}  // namespace

// Owns the listening socket and both ends of the stop pipe. The read end is polled by every
// thread, and the write end is written only by the destructor. The counts map is shared by all
// connection threads under countsMutex.
struct HttpServer::State {
  Descriptor listener;
  Descriptor stopRead;
  Descriptor stopWrite;
  std::uint16_t port = 0;
  std::thread acceptor;
  mutable std::mutex countsMutex;
  std::map<std::string, int> counts;

  // Set to done by its own thread as its last step, after which the acceptor may join and erase
  // it.
  struct Connection {
    std::thread thread;
    std::atomic<bool> done{false};
  };

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  void AcceptLoop() {
    // A std::list is used because each thread holds a reference to its own element, and erasing
    // other elements must leave that reference valid.
    std::list<Connection> connections;
    for (;;) {
      for (auto it = connections.begin(); it != connections.end();) {
        if (!it->done) {
          ++it;
          continue;
        }
        it->thread.join();
        it = connections.erase(it);
      }
      const bool full = connections.size() >= kMaxConnections;
      // A full server polls the listener with no events, so it only waits for the stop or for the
      // 100 ms wake-up that reaps finished threads.
      pollfd fds[2] = {{stopRead.Get(), POLLIN, 0}, {listener.Get(), static_cast<short>(full ? 0 : POLLIN), 0}};
      const int ready = ::poll(fds, 2, kAcceptPollMs);
      // Once the pipe is readable the loop ends for good; the write end is never drained.
      if (ready < 0 && errno != EINTR) break;
      if (fds[0].revents != 0) break;
      if (ready <= 0 || fds[1].revents == 0) continue;
      // The accepted socket stays blocking, which is why every recv and send on it uses
      // MSG_DONTWAIT after a poll.
      Descriptor client(::accept4(listener.Get(), nullptr, nullptr, SOCK_CLOEXEC));
      if (!client.Valid()) {
        // Out of descriptors, say: wait a little rather than spin on the ready listener.
        if (!WouldBlock(errno) && errno != ECONNABORTED) PauseUnlessStopped();
        continue;
      }
      Connection& connection = connections.emplace_back();
      try {
        // The socket is closed before done is set, so by the time the acceptor joins the thread,
        // the client has already seen the close.
        connection.thread = std::thread([this, &connection, socket = std::move(client)]() mutable {
          Serve(socket.Get());
          socket.Reset();
          connection.done = true;
        });
      } catch (const std::system_error&) {
        connections.pop_back();  // no thread to spare: the client is closed unanswered
      }
    }
    // The remaining threads see the same readable stop pipe in WaitFor and return, so these joins
    // do not wait on clients.
    for (Connection& connection : connections) connection.thread.join();
  }

  // The result is ignored; if the stop arrived, the next poll of the accept loop sees it.
  void PauseUnlessStopped() {
    pollfd stop = {stopRead.Get(), POLLIN, 0};
    ::poll(&stop, 1, kAcceptPollMs);
  }

  std::optional<std::string> ReadRequestHead(int fd) const {
    // Unlike SendAll, one deadline covers the whole head, so a client that sends one byte at a
    // time still times out.
    const auto deadline = Clock::now() + kIdleTimeOut;
    std::string data;
    char buffer[4096];
    for (;;) {
      const auto end = data.find("\r\n\r\n");
      if (end != std::string::npos) return data.substr(0, end);
      // The limit is checked between reads, so a head may run past it by up to one buffer before
      // being dropped.
      if (data.size() > kMaxRequestHead) return std::nullopt;
      if (WaitFor(fd, POLLIN, stopRead.Get(), deadline) != Wait::kReady) return std::nullopt;
      const ssize_t received = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
      // recv returning zero means the client closed before finishing its head; any read error also
      // ends the connection without an answer.
      if (received == 0 || (received < 0 && !WouldBlock(errno))) return std::nullopt;
      if (received > 0) data.append(buffer, static_cast<std::size_t>(received));
    }
  }

  void Serve(int fd) {
    const auto head = ReadRequestHead(fd);
    if (!head) return;
    const auto request = ParseRequest(*head);
    if (!request) {
      // An unparsable head gets a 400 and is not counted.
      SendAll(fd, stopRead.Get(), ResponseHead(400, "text/plain", 0));
    } else {
      {
        std::lock_guard<std::mutex> lock(countsMutex);
        // The count is taken before the answer, so a hanging request is already visible to
        // RequestCount while it is being held.
        ++counts[request->path];
      }
      Answer(fd, *request);
    }
    ::shutdown(fd, SHUT_WR);
  }

  void Answer(int fd, const Request& request) {
    const int stop = stopRead.Get();
    // The method is checked before the path, so any path gets 405 for a method other than GET or
    // HEAD.
    if (request.method != "GET" && request.method != "HEAD") {
      SendAll(fd, stop, ResponseHead(405, "text/plain", 0, "Allow: GET, HEAD\r\n"));
      return;
    }
    const bool withBody = request.method == "GET";
    const std::string mediaPrefix = "/media/";
    if (request.path == "/hang") {
      Hang(fd);
    } else if (request.path == "/playlist.m3u") {
      // The playlist points back at this same server by its own port.
      const std::string body = "#EXTM3U\n" + Url("/media/clip.mkv") + "\n";
      if (SendAll(fd, stop, ResponseHead(200, ContentTypeOf(request.path), body.size())) && withBody) {
        SendAll(fd, stop, body);
      }
    } else if (request.path.compare(0, mediaPrefix.size(), mediaPrefix) == 0 &&
               IsPlainName(request.path.substr(mediaPrefix.size()))) {
      SendFile(fd, request.path.substr(mediaPrefix.size()), request.range, withBody);
    } else {
      SendAll(fd, stop, ResponseHead(404, "text/plain", 0));
    }
  }

  // Holds the connection without answering until the client closes it, the server
  // stops, or kHangLimit passes; whatever the client sends meanwhile is discarded.
  void Hang(int fd) const {
    const auto deadline = Clock::now() + kHangLimit;
    char buffer[512];
    // Nothing is ever sent here; Serve's half-close afterwards is the only signal the client gets.
    while (WaitFor(fd, POLLIN, stopRead.Get(), deadline) == Wait::kReady) {
      const ssize_t received = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
      if (received == 0 || (received < 0 && !WouldBlock(errno))) return;
    }
  }

  void SendFile(int fd, const std::string& name, const std::string& rangeHeader, bool withBody) const {
    const int stop = stopRead.Get();
    // TestMediaPath decides where the name resolves. A name that exists but is not a regular file,
    // such as a folder, is answered as not found.
    const Descriptor file(::open(TestMediaPath(name).c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (!file.Valid() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
      SendAll(fd, stop, ResponseHead(404, "text/plain", 0));
      return;
    }
    const auto size = static_cast<std::uint64_t>(info.st_size);
    const std::string type = ContentTypeOf(name);
    const ByteRange range = ParseRange(rangeHeader, size);
    const std::string acceptRanges = "Accept-Ranges: bytes\r\n";
    if (range.kind == ByteRange::kUnsatisfiable) {
      SendAll(fd, stop,
              ResponseHead(416, type, 0, acceptRanges + "Content-Range: bytes */" + std::to_string(size) + "\r\n"));
      return;
    }
    std::uint64_t first = 0;
    std::uint64_t length = size;
    std::string head;
    if (range.kind == ByteRange::kPart) {
      first = range.first;
      // For "bytes=100-199", first is 100 and length is 199 - 100 + 1 = 100.
      length = range.last - range.first + 1;
      head = ResponseHead(206, type, length,
                          acceptRanges + "Content-Range: bytes " + std::to_string(range.first) + "-" +
                              std::to_string(range.last) + "/" + std::to_string(size) + "\r\n");
    } else {
      head = ResponseHead(200, type, length, acceptRanges);
    }
    // A HEAD request stops after the head, with Content-Length still giving the full length.
    if (!SendAll(fd, stop, head) || !withBody) return;
    std::vector<char> chunk(kChunkSize);
    while (length > 0) {
      // pread reads at an explicit offset, so no file position is kept between chunks.
      const ssize_t got = ::pread(file.Get(), chunk.data(), std::min<std::uint64_t>(length, chunk.size()),
                                  static_cast<off_t>(first));
      if (got < 0 && errno == EINTR) continue;
      // A zero read, meaning the file ended before the announced length, or a failed send ends the
      // body early; the client then sees fewer bytes than Content-Length.
      if (got <= 0 || !SendAll(fd, stop, chunk.data(), static_cast<std::size_t>(got))) return;
      first += static_cast<std::uint64_t>(got);
      length -= static_cast<std::uint64_t>(got);
    }
  }
};

HttpServer::HttpServer() : state_(std::make_unique<State>()) {
  int stopPipe[2];
  // The pipe is created first, so both stop descriptors exist before any thread can poll them. If
  // a later step throws, no thread has started yet and state_ closes whatever is open.
  if (::pipe2(stopPipe, O_CLOEXEC) != 0) ThrowSystemError("HttpServer: pipe2");
  state_->stopRead = Descriptor(stopPipe[0]);
  state_->stopWrite = Descriptor(stopPipe[1]);

  state_->listener = Descriptor(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!state_->listener.Valid()) ThrowSystemError("HttpServer: socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A port of 0 lets the system choose, and getsockname below reads back the port it picked.
  address.sin_port = 0;  // the system picks a free port
  if (::bind(state_->listener.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ThrowSystemError("HttpServer: bind 127.0.0.1");
  }
  if (::listen(state_->listener.Get(), 64) != 0) ThrowSystemError("HttpServer: listen");
  socklen_t addressSize = sizeof address;
  if (::getsockname(state_->listener.Get(), reinterpret_cast<sockaddr*>(&address), &addressSize) != 0) {
    ThrowSystemError("HttpServer: getsockname");
  }
  state_->port = ntohs(address.sin_port);
  // The thread is given the raw State pointer; State outlives the thread because the destructor
  // joins the thread before state_ is released.
  state_->acceptor = std::thread([state = state_.get()] { state->AcceptLoop(); });
}

HttpServer::~HttpServer() {
  // One byte makes the stop pipe readable for every thread until it is closed.
  const char stop = 0;
  // Only EINTR is retried. The byte is never read, so the pipe stays readable for every later
  // poll.
  while (::write(state_->stopWrite.Get(), &stop, 1) < 0 && errno == EINTR) {
  }
  // The acceptor joins every connection thread before it returns. The listener and the pipe close
  // afterwards, when state_ is destroyed, which also ends any connections still waiting in the
  // listen queue.
  state_->acceptor.join();
}

std::string HttpServer::Url(const std::string& path) const { return state_->Url(path); }

std::uint16_t HttpServer::Port() const { return state_->port; }

// The lookup is made under countsMutex, because connection threads update the counts concurrently.
// A path never requested reads 0.
int HttpServer::RequestCount(const std::string& path) const {
  std::lock_guard<std::mutex> lock(state_->countsMutex);
  const auto found = state_->counts.find(path);
  return found == state_->counts.end() ? 0 : found->second;
}

}  // namespace lumora::test
