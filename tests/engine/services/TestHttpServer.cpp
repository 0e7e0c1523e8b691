#include "tests/engine/services/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int listenOnLoopback(int* port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 8) != 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    *port = ntohs(address.sin_port);
    return fd;
}

// Waits up to 50 ms for fd to become readable.
bool readable(int fd) {
    pollfd entry{fd, POLLIN, 0};
    return ::poll(&entry, 1, 50) > 0;
}

} // namespace

TestHttpServer::TestHttpServer(Handler handler) : m_handler(std::move(handler)) {
    m_listener = listenOnLoopback(&m_port);
    m_thread = std::thread(&TestHttpServer::serve, this);
}

TestHttpServer::~TestHttpServer() { stop(); }

void TestHttpServer::stop() {
    m_stopping = true;
    if (m_thread.joinable()) m_thread.join();
    if (m_listener >= 0) ::close(m_listener);
    m_listener = -1;
}

std::string TestHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

TestHttpServer::Reply TestHttpServer::respond(int status, const std::string& body) {
    return {"HTTP/1.1 " + std::to_string(status) + " Whatever\r\nContent-Length: " + std::to_string(body.size()) +
                "\r\nConnection: close\r\n\r\n" + body};
}

int TestHttpServer::closedPort() {
    int port = 0;
    const int fd = listenOnLoopback(&port);
    if (fd >= 0) ::close(fd);
    return port;
}

void TestHttpServer::serve() {
    while (!m_stopping && m_listener >= 0) {
        if (!readable(m_listener)) continue;
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0) continue;
        handle(client);
        ::close(client);
    }
}

void TestHttpServer::handle(int client) {
    std::string request;
    char buffer[4096];
    while (!m_stopping && request.find("\r\n\r\n") == std::string::npos) {
        if (!readable(client)) continue;
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<size_t>(n));
    }
    if (m_stopping) return;
    ++m_requests;
    const size_t start = request.find(' ') + 1;
    const Reply reply = m_handler(request.substr(start, request.find(' ', start) - start));
    if (reply.silent) {
        while (!m_stopping)
            if (readable(client) && ::recv(client, buffer, sizeof buffer, 0) <= 0) return; // client gave up
        return;
    }
    size_t sent = 0;
    while (sent < reply.raw.size()) {
        const ssize_t n = ::send(client, reply.raw.data() + sent, reply.raw.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}
