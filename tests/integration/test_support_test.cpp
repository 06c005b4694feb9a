// The integration tests' own support: the generated media and the local HTTP server,
// spoken to over plain sockets with deadlines so that a fault fails instead of hanging.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/HttpServer.h"
#include "tests/support/TestMedia.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const char* const kMediaNames[] = {"clip.mkv", "long.mkv", "song.mp3", "audio.wav"};

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// One client connection to the server on 127.0.0.1.
class Client {
 public:
  // The socket stays blocking and the connect is attempted once; if socket creation or connect
  // fails, connected_ stays false, and Send then always reports failure.
  explicit Client(std::uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~Client() {
    if (fd_ >= 0) ::close(fd_);
  }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  bool Send(const std::string& text) {
    // MSG_NOSIGNAL keeps a peer that has already closed from raising SIGPIPE in the test process.
    // A short send counts as failure, because a request is expected to fit in one send.
    return connected_ && ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
  }

  // Reads until the server closes the connection (true) or `limit` passes (false).
  bool ReadUntilClosed(std::chrono::milliseconds limit, std::string& received) {
    // One deadline covers the whole read, so a server that trickles bytes still fails once `limit`
    // has passed in total.
    const auto deadline = Clock::now() + limit;
    char buffer[65536];
    while (connected_) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      pollfd fd = {fd_, POLLIN, 0};
      // A timeout or failed poll loops back so that the remaining time is recomputed. The deadline
      // check above is what ends the wait.
      if (::poll(&fd, 1, static_cast<int>(left)) <= 0) continue;
      const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
      if (got <= 0) return true;  // end of stream, or reset
      received.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
  }

 private:
  int fd_;
  bool connected_ = false;
};

// The result of one Request; a zero status means the answer was missing, malformed or late. Bodies
// are compared byte for byte, so they are kept as raw strings.
struct Response {
  int status = 0;  // 0: no complete answer before the deadline
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
};

// Each call opens a fresh connection and reads until the server closes it; this relies on the
// server answering with Connection: close. Every line of `extraHeaders` must end in CRLF, because
// the blank line that ends the head is appended after it.
Response Request(const HttpServer& server, const std::string& path, const std::string& extraHeaders = {},
                 const std::string& method = "GET") {
  Client client(server.Port());
  Response response;
  std::string received;
  if (!client.Send(method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extraHeaders + "\r\n") ||
      !client.ReadUntilClosed(10s, received)) {
    return response;
  }
  const auto headEnd = received.find("\r\n\r\n");
  // The status is the three digits right after "HTTP/1.1 ", at offsets 9 to 11; anything not in
  // that shape leaves status 0.
  if (received.compare(0, 9, "HTTP/1.1 ") != 0 || headEnd == std::string::npos) return response;
  response.status = std::stoi(received.substr(9, 3));
  response.body = received.substr(headEnd + 4);
  std::istringstream head(received.substr(0, headEnd));
  std::string line;
  // The first line is the status line, so it is skipped before the headers are read.
  std::getline(head, line);
  while (std::getline(head, line)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string name = line.substr(0, colon);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // getline splits on LF and leaves the CR. For "Content-Length: 42\r" (size 19, colon at 14),
    // this takes substr(16, 2), which is "42".
    response.headers[name] = line.substr(colon + 2, line.size() - colon - 3);  // without ": " and CR
  }
  return response;
}

// Polls `condition` every 10 ms and reports whether it became true before `limit` ran out. It is
// used to wait on server-side counters that change on another thread.
template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds limit = 5s) {
  const auto deadline = Clock::now() + limit;
  while (!condition()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

// Every medium must exist as an absolute-path regular file larger than 1000 bytes, so the server
// tests below have real data to serve.
TEST(TestMedia, EveryMediumIsBuilt) {
  for (const char* name : kMediaNames) {
    const fs::path path = TestMediaPath(name);
    EXPECT_TRUE(path.is_absolute()) << path;
    ASSERT_TRUE(fs::is_regular_file(path)) << path;
    EXPECT_GT(fs::file_size(path), 1000u) << path;
  }
}

// Copies with different source media land in one folder of their own, apart from the shared media.
// Copying again under a name already used restores the original bytes, and names that are empty,
// climb out of the folder or refer to an unknown medium throw.
TEST(TestMedia, CopiesShareAFreshFolderOfTheTest) {
  const fs::path song = TestMediaCopy("song.mp3", "my song.mp3");
  const fs::path sound = TestMediaCopy("audio.wav", "sound.wav");
  EXPECT_EQ(song.filename(), "my song.mp3");
  EXPECT_EQ(song.parent_path(), sound.parent_path());
  EXPECT_NE(song.parent_path(), fs::path(TestMediaPath("song.mp3")).parent_path());
  EXPECT_EQ(ReadFile(song), ReadFile(TestMediaPath("song.mp3")));

  std::ofstream(song, std::ios::binary | std::ios::trunc) << "changed";
  EXPECT_EQ(ReadFile(TestMediaCopy("song.mp3", "my song.mp3")), ReadFile(TestMediaPath("song.mp3")))
      << "a second copy under the same name is fresh";
  EXPECT_GT(fs::file_size(TestMediaPath("song.mp3")), 1000u) << "the medium itself is untouched";

  EXPECT_THROW(TestMediaCopy("song.mp3", "../escape.mp3"), std::runtime_error);
  EXPECT_THROW(TestMediaCopy("song.mp3", ""), std::runtime_error);
  EXPECT_THROW(TestMediaCopy("missing.mp3", "missing.mp3"), std::runtime_error);
}

// A GET returns the file exactly, with its length, type and Accept-Ranges. A HEAD gives the same
// headers with an empty body.
TEST(HttpServerTest, ServesAMediumWholeAndItsHeadAlone) {
  const HttpServer server;
  EXPECT_EQ(server.Url("/media/song.mp3"), "http://127.0.0.1:" + std::to_string(server.Port()) + "/media/song.mp3");
  const std::string song = ReadFile(TestMediaPath("song.mp3"));

  const Response get = Request(server, "/media/song.mp3");
  ASSERT_EQ(get.status, 200);
  EXPECT_EQ(get.headers.at("content-length"), std::to_string(song.size()));
  EXPECT_EQ(get.headers.at("content-type"), "audio/mpeg");
  EXPECT_EQ(get.headers.at("accept-ranges"), "bytes");
  EXPECT_TRUE(get.body == song) << "the body differs from the file";

  const Response head = Request(server, "/media/clip.mkv", {}, "HEAD");
  ASSERT_EQ(head.status, 200);
  EXPECT_EQ(head.headers.at("content-length"), std::to_string(fs::file_size(TestMediaPath("clip.mkv"))));
  EXPECT_EQ(head.headers.at("content-type"), "video/x-matroska");
  EXPECT_TRUE(head.body.empty());
}

TEST(HttpServerTest, AnswersByteRanges) {
  const HttpServer server;
  const std::string clip = ReadFile(TestMediaPath("clip.mkv"));
  const std::size_t size = clip.size();
  const std::string sizeText = std::to_string(size);
  struct Case {
    std::string range;
    int status;
    std::size_t first, last;  // the bytes of a 200 or 206 answer
  };
  // Each case gives the expected status and byte span. A suffix larger than the file ("-" plus
  // size+5) yields the whole file as a 206. An 11-digit last byte is clamped to size-1. A first
  // byte equal to the size, or a zero suffix, gives 416. A wrong unit, a reversed range or a
  // multi-range request falls back to a plain 200.
  const Case cases[] = {
      {"bytes=100-199", 206, 100, 199},
      {"bytes=100-", 206, 100, size - 1},
      {"bytes=-10", 206, size - 10, size - 1},
      {"bytes=-" + std::to_string(size + 5), 206, 0, size - 1},
      {"bytes=" + std::to_string(size - 3) + "-99999999999", 206, size - 3, size - 1},
      {"bytes=" + sizeText + "-", 416, 0, 0},
      {"bytes=-0", 416, 0, 0},
      {"bytes=0-1,5-6", 200, 0, size - 1},  // several ranges: the whole file
      {"bytes=9-3", 200, 0, size - 1},      // not a valid range: ignored
      {"items=0-1", 200, 0, size - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    const Response response = Request(server, "/media/clip.mkv", "Range: " + c.range + "\r\n");
    ASSERT_EQ(response.status, c.status);
    if (c.status == 416) {
      EXPECT_EQ(response.headers.at("content-range"), "bytes */" + sizeText);
      EXPECT_TRUE(response.body.empty());
      continue;
    }
    // For size-3 through 99999999999, the expected length is (size-1) - (size-3) + 1 = 3.
    EXPECT_EQ(response.headers.at("content-length"), std::to_string(c.last - c.first + 1));
    EXPECT_TRUE(response.body == clip.substr(c.first, c.last - c.first + 1)) << "wrong bytes";
    if (c.status == 206) {
      EXPECT_EQ(response.headers.at("content-range"),
                "bytes " + std::to_string(c.first) + "-" + std::to_string(c.last) + "/" + sizeText);
    } else {
      // A 200 answer must carry no Content-Range, even when a Range header was sent and ignored.
      EXPECT_EQ(response.headers.count("content-range"), 0u);
    }
  }
}

TEST(HttpServerTest, PlaylistHasTheClipAsItsOnlyEntry) {
  const HttpServer server;
  const Response playlist = Request(server, "/playlist.m3u");
  ASSERT_EQ(playlist.status, 200);
  EXPECT_EQ(playlist.headers.at("content-type"), "audio/x-mpegurl");
  std::vector<std::string> entries;
  std::istringstream lines(playlist.body);
  // Only non-empty lines that are not #-comments count as entries.
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] != '#') entries.push_back(line);
  }
  ASSERT_EQ(entries, std::vector<std::string>{server.Url("/media/clip.mkv")});

  const Response clip = Request(server, entries[0].substr(server.Url("").size()));
  EXPECT_EQ(clip.status, 200);
  EXPECT_EQ(clip.body.size(), fs::file_size(TestMediaPath("clip.mkv")));
}

TEST(HttpServerTest, AnythingElseIsNotFound) {
  const HttpServer server;
  // "/hangs" differs from the hanging path by one letter, so it must not hang. The dotted,
  // percent-encoded, hidden and empty media names must all be refused rather than resolved.
  for (const char* path : {"/", "/nothing", "/media/", "/media/missing.mkv", "/media/../CMakeCache.txt",
                           "/media/%2e%2e%2fCMakeCache.txt", "/media/.hidden", "/playlist.m3u/clip.mkv", "/hangs"}) {
    EXPECT_EQ(Request(server, path).status, 404) << path;
  }
  // A disallowed method gets 405 even on a path that would otherwise be served.
  EXPECT_EQ(Request(server, "/media/clip.mkv", {}, "POST").status, 405);
}

// The count is keyed by path with the query removed, so both playlist requests add to one count.
// Range requests and unknown paths are counted too, and a path never requested reads 0.
TEST(HttpServerTest, CountsRequestsByPathWithoutQuery) {
  const HttpServer server;
  Request(server, "/playlist.m3u");
  Request(server, "/playlist.m3u?again=1");
  Request(server, "/media/song.mp3", "Range: bytes=0-9\r\n");
  Request(server, "/nothing");
  EXPECT_EQ(server.RequestCount("/playlist.m3u"), 2);
  EXPECT_EQ(server.RequestCount("/media/song.mp3"), 1);
  EXPECT_EQ(server.RequestCount("/nothing"), 1);
  EXPECT_EQ(server.RequestCount("/media/clip.mkv"), 0);
}

TEST(HttpServerTest, HangNeverAnswersYetTheServerServesOthersAndStops) {
  auto server = std::make_unique<HttpServer>();
  Client hung(server->Port());
  ASSERT_TRUE(hung.Send("GET /hang HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  // Waiting for the count ensures the server has parsed the request and is hanging, not still
  // reading it, before the short read is checked.
  ASSERT_TRUE(WaitUntil([&] { return server->RequestCount("/hang") == 1; }));
  std::string received;
  EXPECT_FALSE(hung.ReadUntilClosed(300ms, received));
  EXPECT_EQ(received, "");

  // A second request on a new connection must still be answered while the first connection is
  // held.
  EXPECT_EQ(Request(*server, "/playlist.m3u").status, 200) << "a hanging request holds up the others";

  // More clients than the server serves at once; some wait in the listen queue.
  std::vector<std::unique_ptr<Client>> more;
  for (int i = 0; i < 20; ++i) {
    more.push_back(std::make_unique<Client>(server->Port()));
    more.back()->Send("GET /hang HTTP/1.1\r\n\r\n");
  }
  // At least one of the extra hanging requests must have reached the server before it is
  // destroyed, so destruction faces live hanging connections as well as queued ones.
  ASSERT_TRUE(WaitUntil([&] { return server->RequestCount("/hang") >= 2; }));

  // Destroyed on a thread of its own, so that a destructor that does not return fails
  // the test instead of hanging it.
  auto stopped = std::make_shared<std::promise<void>>();
  std::future<void> done = stopped->get_future();
  std::thread([stopped, owned = std::move(server)]() mutable {
    owned.reset();
    stopped->set_value();
  }).detach();
  ASSERT_EQ(done.wait_for(20s), std::future_status::ready)
      << "the server's destructor did not return while clients held connections";
  // After destruction, the held connection must be closed by the server without any bytes having
  // been sent on it.
  EXPECT_TRUE(hung.ReadUntilClosed(5s, received)) << "the hanging connection stayed open";
  EXPECT_EQ(received, "");
  // Clients still waiting in the listen queue must also see their connections end once the server
  // is gone.
  for (const auto& client : more) {
    std::string ignored;
    EXPECT_TRUE(client->ReadUntilClosed(5s, ignored));
  }
}

}  // namespace
}  // namespace lumora::test
