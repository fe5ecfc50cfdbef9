// A real HTTPS server on loopback, with a certificate of its own making. It notes every request,
// and answers 404 to a path that it has been told nothing about.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct Reply {
    enum class Manner { plain, endless, silent, redirect };

    std::string body;  // of a redirect: where to
    Manner manner = Manner::plain;
};

class WebServer {
public:
    WebServer();
    ~WebServer();

    // "localhost:port", and the PEM file that vouches for it.
    std::string host() const;
    std::string certificateFile() const;
    std::string address(const std::string& path) const { return "https://" + host() + path; }

    void serve(const std::string& path, Reply reply);
    void stop();

    // For each request of that path so far: what was posted, or else its query.
    std::vector<std::string> requests(const std::string& path) const;

private:
    struct State;

    std::unique_ptr<State> state_;
};
