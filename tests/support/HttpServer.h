// A small HTTP/1.1 server on 127.0.0.1 for the integration tests, so that libVLC opens
// network media from a real web server. It listens on a port the system chooses and
// answers on threads of its own:
//
//   GET /media/<name>   the generated medium of that name (TestMedia.h) with its
//                       Content-Type and Content-Length; "Range: bytes=" requests are
//                       answered with 206 (416 when the range lies beyond the end)
//   GET /playlist.m3u   an M3U playlist whose one entry is Url("/media/clip.mkv")
//   GET /hang           reads the request and never answers; the connection stays open
//                       until the client closes it, the server stops or 2 minutes pass
//   anything else       404 (HEAD is answered like GET, without the body)
//
// Every answer closes its connection. At most 16 connections are served at once (more
// wait to be accepted); a client that neither sends nor reads for 30 s is dropped.
//
// Threads: any thread may call the member functions. The destructor stops the server
// and joins its threads; it returns promptly even while clients hold connections open.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace lumora::test {

class HttpServer {
 public:
  // Starts listening and serving. Throws std::system_error when the system refuses.
  HttpServer();
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // "http://127.0.0.1:<port>" followed by `path` (which starts with '/').
  std::string Url(const std::string& path) const;

  std::uint16_t Port() const;

  // How many requests for `path` (the request target without its query) the server
  // has read so far, whatever it answered.
  int RequestCount(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace lumora::test
